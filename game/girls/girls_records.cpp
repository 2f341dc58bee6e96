// The girl cards' refresh records: after the slot and inventory records of a reply, these
// redraw the girl state, friendship, skill book, upgrade, stat food, date and search panels,
// note an auto date's answer, and show a newly won girl.
#include <string>
#include <vector>

#include "game/client/text_manager.h"
#include "game/data/playerinfo.h"
#include "game/girls/game_manager_girls_part.h"
#include "game/girls/girl_growth_rules.h"
#include "game/girls/girls_state.h"
#include "game/girls/process_button_date_course_part.h"
#include "game/girls/process_button_girl_level_up_part.h"
#include "game/girls/process_button_girl_panel_part.h"
#include "game/girls/process_button_girl_upgrade_part.h"
#include "game/girls/process_button_search_count_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/reply_text.h"
#include "game/replies/record_screens.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"

// Redraws the grade that was last loaded, taken from the shared state, since the record itself
// names none. Without a controller it does nothing and still reports success.
RecordResult GameManagerGirlsPart::Record_updatedate(const DataRecord& record) {
  if (ProcessButton* ui = replies::Controller(record))
    PartOf<ProcessButtonDateCoursePart>(*ui).dategrade(GirlsStateOf(*ui).loadLastdategrade, true, false);
  return {};
}

// The count comes as text in ST. Text that is not a number is reported before any screen is
// touched.
RecordResult GameManagerGirlsPart::Record_updatesearchcount(const DataRecord& record) {
  const std::optional<int32_t> fromServer = net::ReadInt32(record.ST);
  if (!fromServer) return replies::NotANumber("ST", record.ST);
  return replies::Call(record, &ProcessButtonSearchCountPart::UpdateSearchCount, *fromServer);
}

RecordResult GameManagerGirlsPart::Record_updategirlstate(const DataRecord& record) {
  const std::optional<int32_t> girl = net::ReadInt32(record.ST);
  if (!girl) return replies::NotANumber("the girl index", record.ST);
  return replies::Call(record, &ProcessButtonGirlPanelPart::updategirlstate, *girl);
}

RecordResult GameManagerGirlsPart::Record_updategirlfriendship(const DataRecord& record) {
  const std::optional<int32_t> girl = net::ReadInt32(record.ST);
  if (!girl) return replies::NotANumber("the girl index", record.ST);
  if (ProcessButton* ui = replies::Controller(record)) {
    // Raised before the level-up refresh on the next line, so that the refresh already runs with
    // the flag set.
    GirlsStateOf(*ui).ChangeGirlFriendShip = true;
    PartOf<ProcessButtonGirlLevelUpPart>(*ui).Updategirllevelup(*girl);
  }
  return {};
}

// Reads no girl from the record: it redraws the girl whose state was shown last, then the skill
// book.
RecordResult GameManagerGirlsPart::Record_updateskillbook(const DataRecord& record) {
  if (ProcessButton* ui = replies::Controller(record)) {
    PartOf<ProcessButtonGirlPanelPart>(*ui).updategirlstate(GirlsStateOf(*ui).lastgirlstateindex);
    PartOf<ProcessButtonGirlPanelPart>(*ui).updateskillbook();
  }
  return {};
}

RecordResult GameManagerGirlsPart::Record_updategirlupgrade(const DataRecord& record) {
  return replies::Call(record, &ProcessButtonGirlUpgradePart::UpdateGirlUpgrade, true);
}

// Checks run from cheap to specific: a readable girl index, then a controller with the level-up
// screen open, then a girl the player owns. The food list is rebuilt only when all three hold.
RecordResult GameManagerGirlsPart::Record_UpdateGirlFoodItem(const DataRecord& record) {
  const std::optional<int32_t> girl = net::ReadInt32(record.ST);
  if (!girl) return replies::NotANumber("the girl index", record.ST);
  ProcessButton* ui = replies::Controller(record);
  // The null test must stay first, because the screen lookup after it dereferences ui.
  if (ui == nullptr || replies::OpenScreen(record, PartOf<ProcessButtonScreensPart>(*ui).girlstatelevelupobj,
                                           "the girl level-up screen") == nullptr) {
    return {};
  }
  // UpdateFoodItemList is reached only with an index present in inventory_memory; otherwise
  // Require gets the name of what was missing.
  if (!replies::Require(record, Player(ControllerOf(*this)).inventory_memory.contains(*girl), "the owned girl")) return {};
  PartOf<ProcessButtonGirlLevelUpPart>(*ui).UpdateFoodItemList(*girl);
  return {};
}

// Only raises the flag in the shared state to mark that the answer came; nothing is redrawn here.
RecordResult GameManagerGirlsPart::Record_UpdateAutodateFlag(const DataRecord& record) {
  if (ProcessButton* ui = replies::Controller(record))
    GirlsStateOf(*ui).autodateServerReceiveFlag = true;
  return {};
}

// Data holds the level and a text key split by '#', and ST holds the girl id. With Data
// "3#some_key" and ST "12", girl 12 is shown at level 3 under the text found for some_key. Fewer
// than two parts is an error, while parts after the second are ignored.
RecordResult GameManagerGirlsPart::Record_showcallgirl(const DataRecord& record) {
  const std::vector<std::string_view> parts = net::SplitView(record.Data, '#');
  if (parts.size() < 2) return replies::TooFewParts("Data", parts.size(), 2);
  std::string title = TextManager::Instance().GetString(parts[1]);
  const std::optional<int32_t> girl = net::ReadInt32(record.ST);
  if (!girl) return replies::NotANumber("the girl id", record.ST);
  const std::optional<int32_t> level = net::ReadInt32(parts[0]);
  if (!level) return replies::NotANumber("the level", parts[0]);
  // Reached only after both numbers have parsed, so a bad record shows no popup at all.
  showcallgirl(*girl, *level, std::move(title));
  return {};
}

// Works the list out from the current player data on each call, so it keeps no copy that could go
// stale.
std::vector<playerinfo::GirlPowerSort> GameManagerGirlsPart::GetGirlPowerList() {
  return girl_growth::GirlPowerList(Player(ControllerOf(*this)));
}
