#pragma once

#include <cstdint>

#include "engine/core/routine.h"
#include "engine/ui/object_ref.h"

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonDailyRewardPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonDailyRewardPart> = true;

// The 30-day reward board's buttons: the claim of today's day and the mileage rewards'
// detail.
class ProcessButtonDailyRewardPart {
 public:
  // Claims board day `day` a moment after the click sound.
  void senddailyreward(int32_t day);
  // Shows (flag true) or hides the mileage rewards' detail; with `obj` its scale tween
  // plays first.
  void dailyrewardrewardlistonoff(eng::ui::ObjectRef obj, bool flag);

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);

 private:
  eng::Routine SendDayLater(int32_t day);
  eng::Routine ShowDetailLater(float wait, bool flag);
};
