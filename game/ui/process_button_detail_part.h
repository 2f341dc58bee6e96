#pragma once

#include <cstdint>
#include <string>

#include "engine/core/routine.h"
#include "engine/ui/object_ref.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

namespace eng {
class Object;
}

class ProcessButtonDetailPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonDetailPart> = true;

// The detail popups of rewards, in the one slot `dailypackageitempopupobj`, and the reward
// fly-ins (small tags over the object that earned something, gone half a second later) with
// the reward list window.
class ProcessButtonDetailPart {
 public:
  // Detail popups, bound by name with the thing's id as text. While the slot holds a live
  // popup they do nothing; the goods, emblem, background and costume forms also do nothing
  // for an empty id. Goods, items, girls and emblems offer the chaos-cube shortcut when a
  // recipe makes the thing.
  void opengoodsdetailpopup(std::string rewardtype);
  void OpenItemDetailPopup(std::string itemID);
  // The item at `level`: its stats grown to it and its level mark.
  void OpenItemDetailPopup_Lv(std::string itemID, int32_t level);
  void openGirlDetailpopup(std::string GirlID);
  void openemblemdetailpopup(std::string rewardtype);
  void openBackGrounddetailpopup(std::string rewardType);
  void openCostumedetailpopup(std::string rewardType);

  // Fly-ins over `targettran` (nothing without it); each enters `reaction_reward_list`
  // with the current time. The goods kind `index` decides the form: an item-like kind shows
  // its icon and name, a ranking-event item the event's icon, a goods row without icon its
  // event texture ("Event/..."), any other goods its icon with "+ n" (0 and negative
  // amounts bare). A goods row with neither icon nor texture shows nothing.
  void reactionreward(eng::Object* targettran, int32_t index, int64_t value, bool big);
  void reactionreward(eng::Object* targettran, std::string text);
  void reactionrewarditem(eng::Object* targettran, std::string goodstype, std::string goodsvalue);
  void reactionreward_Event(eng::Object* targettran, std::string _texture, int64_t value);
  void reactionreward_Event(eng::Object* targettran, std::string _texture);
  void reactionreward_noitem(eng::Object* targettran, bool big);
  // The same after `time` seconds: started on the controller at once, so it ends with it.
  eng::RoutineRef delayreactionreward(float time, eng::ui::ObjectRef targettran, int32_t index, int64_t value);
  eng::RoutineRef delayreactionreward(float time, eng::ui::ObjectRef targettran, std::string text);
  // The same routines, not started (the caller starts them on its own schedule).
  eng::Routine delayreactionreward_(float time, eng::ui::ObjectRef targettran, int32_t index, int64_t value);
  eng::Routine delayreactionreward_(float time, eng::ui::ObjectRef targettran, std::string text);
  // The friendship-bonus mark on study-room seat `rewardType` of the open study room, with
  // the jackpot sign for the kinds "4" and "6".
  void reactionreward_StudyRoom(std::string type, std::string rewardType, std::string rewardValue);
  // The girl whose full-size picture has that name, as text; empty when none.
  static std::string getIDbyFull_src(std::string Texturename);
  // The fly-in on the girl search's ticket icon, when the search is shown and its icon is
  // that goods kind's.
  void GetSearchingRewardReaction(int32_t rewardtype, int64_t rewardvalue);

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);
};
