#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/object_ref.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

namespace eng {
class Object;
}

class ProcessButtonGirlDatePart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonGirlDatePart> = true;

// The dates of the UI controller: the date screen's girl panel and course list, the date
// reactions, and the automatic dates' popup, batch date and switch.
class ProcessButtonGirlDatePart {
 public:
  // The course click sound has played since the last date reply.
  bool onClickDateItemSoundOnce = false;
  // The star grade of the girl on the date screen.
  int32_t dategirlgrade = 0;
  // Ends the open date reaction.
  eng::RoutineRef DateReactionRoutine;
  // The automatic-date popup's price cut in percent; 0 = none.
  int32_t salePercent = 0;
  // The running automatic date's stop overlay.
  eng::Handle<eng::Object> offautodate;

  // The girl panel of found girl `index` (her inventory key); nothing while the date screen
  // is closed or she is not found.
  void LoaddataGirlData(int32_t index);
  void LoaddataGirlData();
  // Rebuilds the course list of tab `grade` for a girl of star grade `girlgrade`.
  void SetDateData(eng::ui::ObjectRef tran, int32_t girlgrade, int32_t grade);
  // A course's button: the click sound once a reply, its effect, and the date after 0.4 s.
  void onClickDateItem(eng::ui::ObjectRef obj, ProcessButtonConfirmPart::eAskType asktype, std::string param);
  // Ends a reaction popup after `time` seconds.
  eng::Routine Reaction(ProcessButtonCorePart::ReactionType reactiontype, float time, std::string param);
  // Closes a date reaction at once: 2 the date reaction, 1 the girlfriend reaction.
  void deleteuichangeui(int32_t type);
  // Announces one chance reward of the queue; the rest wait for the next reaction to close.
  void showdatereawrd();
  // The date and girlfriend reactions of a date reply; none while one is open.
  void ShowDateReaction(std::string_view data);
  void ShowGirlfriendReaction(std::string_view data);

  // The automatic dates' popup on the relation screen, its tabs and course checks.
  void onclickautodatePopUp();
  void onclickDatePopUpTab(int32_t tab);
  void UpdateDateAutoPopup();
  void OnClickCheckItem(eng::ui::ObjectRef obj, int32_t Item);
  void OnClickCheckItemNormal(eng::ui::ObjectRef obj, int32_t Item);
  void OpenDateRewardList();
  // The batch date's reply: the waiting popup goes.
  void autodateOnceResult();
  // The back key's stop of the automatic dates: switches them off while they run.
  void offauto();
  // Shows "Auto/On" on the relation screen while the automatic date runs.
  void updateautodate();

  // The settings key of a tab's checked courses: 1 normal, else special.
  static std::string AutoDateKey(int32_t tab);
  // The event text's percent for a course whose `auto` differs from `defaultauto`: 100 less
  // the share, at least 10, else cut down to a multiple of 10; 0 when `defaultauto` is 0.
  static int32_t AutoSalePercent(int64_t autoUnits, int64_t defaultAuto);

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);

 private:
  void CheckCourse(eng::ui::ObjectRef obj, int32_t item, std::vector<std::string>& list, int32_t tab);
};
