// The world map's refresh records: the adventure screen or the daily schedule, the small
// timed contents, the dark girl, the legend dungeon's red dots and user data kept for its
// lobby, the switch to the world map, and the mystery dungeon's fail popup.
#include <string>

#include "engine/core/object.h"
#include "engine/ui/click_list.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_access.h"
#include "game/net/reply_text.h"
#include "game/replies/record_screens.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_navigation_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/worldmap/game_manager_worldmap_part.h"
#include "game/worldmap/process_button_adventure_book_part.h"
#include "game/worldmap/process_button_adventure_mode_part.h"
#include "game/worldmap/process_button_daily_schedule_part.h"
#include "game/worldmap/process_button_killing_time_part.h"
#include "game/worldmap/process_button_special_girl_event_part.h"

namespace {

using LegendType = ::playerinfo::LegendDungeonKey;

}  // namespace

// record.ST carries the content type as text. It is parsed before the screen is called, so a text
// that is not a number returns the NotANumber result and leaves the screen alone.
RecordResult GameManagerWorldmapPart::Record_updatekillingtimecontent(const DataRecord& record) {
  const std::optional<int32_t> type = net::ReadInt32(record.ST);
  if (!type) return replies::NotANumber("the content type", record.ST);
  // The empty ObjectRef fills the method's first argument, because a record has no clicked object
  // to pass.
  return replies::Call(record, &ProcessButtonKillingTimePart::updatekillingtimecontent, eng::ui::ObjectRef{}, *type);
}

// Picks the refresh by which screens exist: the stage page comes first, then a visible adventure
// lobby. The daily schedule gets its turn only when there is no adventure object at all.
RecordResult GameManagerWorldmapPart::Record_updateadventure(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  if (eng::Object* adventure = PartOf<ProcessButtonScreensPart>(*ui).adventureobj.get()) {
    if (PartOf<ProcessButtonScreensPart>(*ui).adventureStageobj) {
      // The static state and mode decide what is redrawn; the record's own texts are not read
      // here.
      PartOf<ProcessButtonAdventureBookPart>(*ui).updateadventure(ProcessButtonAdventureModePart::adventureRecentState,
                                                             ProcessButtonAdventureModePart::adventureModType);
    } else if (adventure->active_in_hierarchy()) {
      // An adventure object that exists but is hidden gets no refresh, and the daily schedule is
      // not tried in its place.
      PartOf<ProcessButtonAdventureBookPart>(*ui).updateadventureLobby("1");
    }
  } else if (replies::OpenScreen(record, PartOf<ProcessButtonScreensPart>(*ui).DailyScheduleObj,
                                 "the adventure screen or the daily schedule")) {
    PartOf<ProcessButtonDailySchedulePart>(*ui).UpdateDailySchedule();
  }
  return {};
}

RecordResult GameManagerWorldmapPart::Record_UpdateLegendDungeonRedPoint(const DataRecord& record) {
  const std::optional<int32_t> type = net::ReadInt32(record.ST);
  if (!type) return replies::NotANumber("the dungeon type", record.ST);
  // Only the exact text 1 lights the dot; any other Data, an empty one included, clears it.
  Player(ControllerOf(*this)).LegendDungeonRewardRedDot[static_cast<LegendType>(*type)] = record.Data == "1";
  return {};
}

RecordResult GameManagerWorldmapPart::Record_UpdateAllLegendDungeonUserData(const DataRecord& record) {
  const std::optional<int32_t> type = net::ReadInt32(record.ST);
  if (!type) return replies::NotANumber("the dungeon type", record.ST);
  // The text is kept unparsed as an owned string, and a later record for the same type replaces
  // it.
  Player(ControllerOf(*this)).LegendAllUserData[static_cast<LegendType>(*type)] = std::string(record.Data);
  return {};
}

RecordResult GameManagerWorldmapPart::Record_goToWorldmap(const DataRecord& record) {
  return replies::Call(record, &ProcessButtonNavigationPart::ChangeUIClick, ProcessButtonCorePart::UI_STATE::WorldMap);
}

RecordResult GameManagerWorldmapPart::Record_UpdateDailySchedule(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  // The controller is tested first because the second operand dereferences it. The returned result
  // is empty whether or not the schedule was refreshed.
  if (ui != nullptr &&
      replies::OpenScreen(record, PartOf<ProcessButtonScreensPart>(*ui).DailyScheduleObj, "the daily schedule")) {
    PartOf<ProcessButtonDailySchedulePart>(*ui).UpdateDailySchedule();
  }
  return {};
}

RecordResult GameManagerWorldmapPart::Record_updatedarkgirl(const DataRecord& record) {
  return replies::Call(record, &ProcessButtonSpecialGirlEventPart::UpdateDarkGirl);
}

RecordResult GameManagerWorldmapPart::Record_MysteryFailPopup(const DataRecord& record) {
  // Any ST other than 0 ends here with an empty result and no popup.
  if (record.ST != "0") return {};
  // Copied because the popup's parameter needs commas where the record has stars: 3*50 becomes
  // 3,50.
  std::string param(record.Data);
  for (char& c : param) {
    if (c == '*') c = ',';
  }
  if (ProcessButton* ui = replies::Controller(record)) {
    // param is moved into the popup, so it must not be read after this call.
    PartOf<ProcessButtonConfirmPart>(*ui).askpopup(
        {}, ProcessButtonConfirmPart::eAskType::mysteryDungeonMoveStageUseCoin, std::move(param), true, 0.2f);
  }
  return {};
}
