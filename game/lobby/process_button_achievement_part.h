#pragma once

#include <cstdint>
#include <string>

#include "engine/core/routine.h"
#include "engine/ui/object_ref.h"

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonAchievementPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonAchievementPart> = true;

// The achievement list's claims: one type's current step, or every ready one at once.
class ProcessButtonAchievementPart {
 public:
  // Plays the button's press effect and claims step rewards of mission kind `kind` (3:
  // achievements) for `type` a moment later.
  void missionreward(eng::ui::ObjectRef effect, int32_t kind, int32_t type);
  void missiconclearAll();
  void AchievementsAlertPopUp();
  // The achievement tab's rows, its close button and back key.
  void updateAchieve();

  // The `id` of the first achievement row of that type and step; 0 when none.
  static int32_t GetAchieveIDByTypeValue(const std::string& type, int64_t step);

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);

 private:
  eng::Routine ClaimLater(int32_t kind, int32_t type);
  // A claim waits its short delay; taps until it is sent are dropped.
  bool claimPending_ = false;
};
