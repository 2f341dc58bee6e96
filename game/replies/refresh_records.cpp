// Player, inventory and girl refresh records: after the slot and inventory records of a
// reply, these tell the client which panels to redraw from the new state. Each calls one or
// two screen operations of the feature that owns the panel and changes no server-owned
// state itself.
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/events/process_button_tutorial_part.h"
#include "game/girls/process_button_girls_part.h"
#include "game/items/game_manager_inventory_part.h"
#include "game/items/game_manager_items_part.h"
#include "game/items/process_button_chaos_cube_part.h"
#include "game/items/process_button_items_part.h"
#include "game/lobby/game_manager_lobby_part.h"
#include "game/lobby/process_button_study_room_part.h"
#include "game/net/game_manager_fwd.h"
#include "game/net/reply_text.h"
#include "game/replies/game_manager_replies_part.h"
#include "game/replies/record_screens.h"
#include "game/replies/ui_states.h"
#include "game/shop/process_button_shop_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/topbar/game_manager_topbar_part.h"
#include "game/worldmap/process_button_worldmap_part.h"

namespace {

// The inventory window's own tab numbers that these kinds pass on.
constexpr int32_t kInvenItems = 1;
// These numbers go out as the first argument of UpdateInvenitem. Record_updateinven fills the same
// argument from the record's ST, so the constants and the numbers the server sends have to stay in
// one numbering.
constexpr int32_t kInvenMemory = 2;
constexpr int32_t kInvenGoods = 3;
constexpr int32_t kInvenTitles = 5;

// Kind 101: marks an inventory entry as new by its index text, once.
enum class NewMark : int32_t { firstTimeGirl = 2, evolvedGirl = 3, item = 4 };

}  // namespace

// Works through the GameManager's top-bar part rather than the UI controller, so there is no
// controller check here. Neither ST nor Data is read, and the record cannot fail.
RecordResult GameManagerRepliesPart::Record_updateuserinfo(const DataRecord& /*record*/) {
  PartOf<GameManagerTopBarPart>(Game()).UpdateUserInfo();
  return {};
}

RecordResult GameManagerRepliesPart::Record_updatestat(const DataRecord& /*record*/) {
  PartOf<GameManagerTopBarPart>(Game()).UpdateStat();
  return {};
}

RecordResult GameManagerRepliesPart::Record_updateinvengirl(const DataRecord& /*record*/) {
  PartOf<GameManagerInventoryPart>(Game()).UpdateInvenGirl(0);  // no screen change
  return {};
}

RecordResult GameManagerRepliesPart::Record_updateinvenitem(const DataRecord& /*record*/) {
  PartOf<GameManagerInventoryPart>(Game()).UpdateInvenitem(kInvenItems, 0);
  return {};
}

// Runs the after-upgrade refresh when three things hold in turn: a live controller, an open
// upgrade screen, and the item still in the player's inventory. A missing one leaves a log line
// and an empty result, so the records after this one still run.
RecordResult GameManagerRepliesPart::Record_updateupgradeitem(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  // The order inside the condition matters: `||` stops at a null controller, so the screen
  // reference is read only through a valid `ui`.
  if (ui == nullptr || replies::OpenScreen(record, PartOf<ProcessButtonScreensPart>(*ui).itemupgradeobj,
                                           "the item-upgrade screen") == nullptr)
    return {};
  // afterupgradeitem takes no index, so the check uses the one the items part remembers,
  // itemupgradeOrgItemIndex. The lookup is by key in inventory_item, which means inventory records
  // earlier in the body already count.
  if (!replies::Require(
          record,
          Player(Game()).inventory_item.contains(PartOf<ProcessButtonItemsPart>(*ui).itemupgradeOrgItemIndex),
          "the upgraded item")) {
    return {};
  }
  PartOf<ProcessButtonItemsPart>(*ui).afterupgradeitem();
  return {};
}

// One kind with three uses, chosen by ST: empty redraws the memory tab, the number of the
// memoryGirlSlotAdd or invenitemslot player slot calls the matching slot-count operation, and a
// text that is not a number fails the record.
RecordResult GameManagerRepliesPart::Record_updateinvenmemory(const DataRecord& record) {
  GameManager& game = Game();
  // Empty ST is a command of its own here, not malformed data, so it has to be handled before the
  // number is read.
  if (record.ST.empty()) {
    PartOf<GameManagerInventoryPart>(game).UpdateInvenitem(kInvenMemory, 0);
    return {};
  }
  const std::optional<int32_t> slot = net::ReadInt32(record.ST);
  if (!slot) return replies::NotANumber("the slot index", record.ST);
  // ST carries a player slot index, not an amount. Any number other than these two slots falls
  // through both tests and the record ends normally, without a log line.
  if (*slot == Idx(PlayerSlotKinds::ST_characterdata_int::memoryGirlSlotAdd)) {
    PartOf<GameManagerItemsPart>(game).AddMemoryGirlSlotCount();
  } else if (*slot == Idx(PlayerSlotKinds::ST_characterdata_int::invenitemslot)) {
    PartOf<GameManagerItemsPart>(game).AddInvenItemSlotCount();
  }
  return {};
}

RecordResult GameManagerRepliesPart::Record_updateinvengoods(const DataRecord& /*record*/) {
  PartOf<GameManagerInventoryPart>(Game()).UpdateInvenitem(kInvenGoods, 0);
  return {};
}

RecordResult GameManagerRepliesPart::Record_updatedailyreward(const DataRecord& record) {
  // Only the exact text "1" is passed on as "1". Everything else, such as "", "0" or "01", becomes
  // "0", so this record never fails on its ST.
  PartOf<GameManagerLobbyPart>(Game()).UpdateDailyReward(1, record.ST == "1" ? "1" : "0");
  return {};
}

RecordResult GameManagerRepliesPart::Record_updatedate(const DataRecord& record) {
  // The grade comes from loadLastdategrade, which the girls part already holds; the record itself
  // names none, and its fields are not read.
  if (ProcessButton* ui = replies::Controller(record))
    PartOf<ProcessButtonGirlsPart>(*ui).dategrade(PartOf<ProcessButtonGirlsPart>(*ui).loadLastdategrade, true, false);
  return {};
}

RecordResult GameManagerRepliesPart::Record_updatevipmileage(const DataRecord& record) {
  // Call logs and returns an empty result when there is no controller, so this kind and the others
  // that end in Call never fail for want of a UI.
  return replies::Call(record, &ProcessButtonShopPart::updatevipmileage);
}

RecordResult GameManagerRepliesPart::Record_updatesearchcount(const DataRecord& record) {
  // ST is read before the controller is looked for. A malformed number therefore fails the record
  // even when no UI is live, while a good number without a UI is only skipped.
  const std::optional<int32_t> fromServer = net::ReadInt32(record.ST);
  if (!fromServer) return replies::NotANumber("ST", record.ST);
  return replies::Call(record, &ProcessButtonGirlsPart::UpdateSearchCount, *fromServer);
}

RecordResult GameManagerRepliesPart::Record_updateviptotalcrystal(const DataRecord& record) {
  return replies::Call(record, &ProcessButtonShopPart::UpdateVipTotalCrystal);
}

// Refreshes the tutorial effect for the screen that ST names. Record_updatetutorialEffect, whose
// name differs only in the case of one letter, uses the current screen instead, so check which of
// the two a change is meant for.
RecordResult GameManagerRepliesPart::Record_updateTutorialEffect(const DataRecord& record) {
  const std::optional<int32_t> state = net::ReadInt32(record.ST);
  if (!state) return replies::NotANumber("the screen state", record.ST);
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  // A number that ServerUIState does not turn into a screen yields no value. The effect is then
  // left alone and the body goes on, unlike a text that is not a number, which fails the record
  // above.
  if (const std::optional<ProcessButtonCorePart::UI_STATE> screen = replies::ServerUIState(record, *state)) {
    PartOf<ProcessButtonFramePart>(*ui).UpdateTutorialEffect(*screen);
  }
  return {};
}

RecordResult GameManagerRepliesPart::Record_updategirlstate(const DataRecord& record) {
  const std::optional<int32_t> girl = net::ReadInt32(record.ST);
  if (!girl) return replies::NotANumber("the girl index", record.ST);
  return replies::Call(record, &ProcessButtonGirlsPart::updategirlstate, *girl);
}

RecordResult GameManagerRepliesPart::Record_updategirlfriendship(const DataRecord& record) {
  const std::optional<int32_t> girl = net::ReadInt32(record.ST);
  if (!girl) return replies::NotANumber("the girl index", record.ST);
  if (ProcessButton* ui = replies::Controller(record)) {
    // The flag goes up before the call, so Updategirllevelup already runs with it set. Nothing in
    // this method lowers it again.
    PartOf<ProcessButtonGirlsPart>(*ui).ChangeGirlFriendShip = true;
    PartOf<ProcessButtonGirlsPart>(*ui).Updategirllevelup(*girl);
  }
  return {};
}

// Refreshes two views of one girl. The record names no girl, so the index is lastgirlstateindex,
// the one the girls part last kept; the girl state is refreshed first and the skill book after it.
RecordResult GameManagerRepliesPart::Record_updateskillbook(const DataRecord& record) {
  if (ProcessButton* ui = replies::Controller(record)) {
    PartOf<ProcessButtonGirlsPart>(*ui).updategirlstate(PartOf<ProcessButtonGirlsPart>(*ui).lastgirlstateindex);
    PartOf<ProcessButtonGirlsPart>(*ui).updateskillbook();
  }
  return {};
}

RecordResult GameManagerRepliesPart::Record_updatepropertyreddot(const DataRecord& /*record*/) {
  PartOf<GameManagerInventoryPart>(Game()).checkpropertydot();
  return {};
}

RecordResult GameManagerRepliesPart::Record_updategirlupgrade(const DataRecord& record) {
  return replies::Call(record, &ProcessButtonGirlsPart::UpdateGirlUpgrade, true);
}

RecordResult GameManagerRepliesPart::Record_updatedarkgirl(const DataRecord& record) {
  return replies::Call(record, &ProcessButtonWorldmapPart::UpdateDarkGirl);
}

// ST picks the kind of mark and Data gives the inventory index. Each kind updates two things: a
// "last index" field, overwritten every time, and a map of marks, which keeps its first entry.
// With ST "4" and Data "12" sent twice, updateinvenitemlastindex is set to 12 both times, but
// CheckNewItem gains the key "12" only once.
RecordResult GameManagerRepliesPart::Record_setinvennew(const DataRecord& record) {
  // Both fields are read first, whatever the mark.
  const std::optional<int32_t> mark = net::ReadInt32(record.ST);
  if (!mark) return replies::NotANumber("the mark kind", record.ST);
  // An unreadable index fails the record before anything is stored, so a last-index field and its
  // map are never left half updated.
  const std::optional<int32_t> index = net::ReadInt32(record.Data);
  if (!index) return replies::NotANumber("the inventory index", record.Data);
  GameManagerItemsPart& game = PartOf<GameManagerItemsPart>(*this);
  // Keyed by the text as received: "012" and "12" are two entries.
  const std::string key(record.Data);
  // The enum has a fixed int32_t base, so casting any int32_t to it is well defined. A number with
  // no case, such as 7, matches nothing and the record ends without a change or a log line.
  switch (static_cast<NewMark>(*mark)) {
    case NewMark::item:
      game.updateinvenitemlastindex = *index;
      // try_emplace leaves an existing entry as it is. A plain assignment would set an entry back
      // to true if its value had been changed since the first mark.
      game.CheckNewItem.try_emplace(key, true);
      break;
    case NewMark::evolvedGirl:
      game.lastevolutiongirlindex = *index;
      game.CheckNewGirl.try_emplace(key, true);
      break;
    case NewMark::firstTimeGirl:
      game.getmemoryfirsttime = *index;
      // This map holds the text "new" where the other two hold a bool, so its readers compare
      // text.
      game.CheckNewGirlFirsttime.try_emplace(key, "new");
      break;
  }
  return {};
}

RecordResult GameManagerRepliesPart::Record_processnexttutorial(const DataRecord& record) {
  // Passes the tutorial part's own tutorialsubindex back to it, because the record carries no step
  // number.
  if (ProcessButton* ui = replies::Controller(record))
    PartOf<ProcessButtonTutorialPart>(*ui).ProcessTutorial(PartOf<ProcessButtonTutorialPart>(*ui).tutorialsubindex, false);
  return {};
}

RecordResult GameManagerRepliesPart::Record_redpointPostbox(const DataRecord& record) {
  // Only ever switches the postbox mark on, as the last argument is fixed to true. Clearing it is
  // not something this record can do.
  return replies::Call(record, &ProcessButtonRedPointPart::SetRedPointInfo,
                       ProcessButtonRedPointPart::redpointtype_::postbox, true);
}

RecordResult GameManagerRepliesPart::Record_destroyui(const DataRecord& record) {
  const std::optional<int32_t> what = net::ReadInt32(record.ST);
  if (!what) return replies::NotANumber("ST", record.ST);
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  if (*what == 2) {
    if (eng::Object* mission = PartOf<ProcessButtonScreensPart>(*ui).MainMissionObj.get())
      mission->world().destroy(*mission);
  } else if (*what == 1) {
    PartOf<ProcessButtonPopupPart>(*ui).inititemupgrade();
  }
  return {};
}

// Refreshes the food list of one girl on the open level-up screen. The index is read first, so a
// malformed ST fails the record; a missing controller, a closed screen or a girl the player does
// not own only skips the refresh.
RecordResult GameManagerRepliesPart::Record_UpdateGirlFoodItem(const DataRecord& record) {
  const std::optional<int32_t> girl = net::ReadInt32(record.ST);
  if (!girl) return replies::NotANumber("the girl index", record.ST);
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr || replies::OpenScreen(record, PartOf<ProcessButtonScreensPart>(*ui).girlstatelevelupobj,
                                           "the girl level-up screen") == nullptr) {
    return {};
  }
  // The index comes straight from the server text, so it is looked up among the keys of
  // inventory_memory before the girls part is asked to work with it.
  if (!replies::Require(record, Player(Game()).inventory_memory.contains(*girl), "the owned girl")) return {};
  PartOf<ProcessButtonGirlsPart>(*ui).UpdateFoodItemList(*girl);
  return {};
}

// Raises a flag on the girls part and calls no screen operation, so whatever depends on the reply
// has to look at autodateServerReceiveFlag itself.
RecordResult GameManagerRepliesPart::Record_UpdateAutodateFlag(const DataRecord& record) {
  if (ProcessButton* ui = replies::Controller(record))
    PartOf<ProcessButtonGirlsPart>(*ui).autodateServerReceiveFlag = true;
  return {};
}

RecordResult GameManagerRepliesPart::Record_getStudyRoomInfo(const DataRecord& record) {
  // Both fields go on as raw text. Nothing is parsed here, so their layout is a matter for
  // OnRecieveStudyData alone.
  return replies::Call(record, &ProcessButtonStudyRoomPart::OnRecieveStudyData, std::string(record.ST),
                       std::string(record.Data));
}

// The general form of the inventory refreshes: ST "3" makes the same call as
// Record_updateinvengoods, and "5" the same as Record_updateinventitle. The number is passed on
// without a range check.
RecordResult GameManagerRepliesPart::Record_updateinven(const DataRecord& record) {
  const std::optional<int32_t> state = net::ReadInt32(record.ST);
  if (!state) return replies::NotANumber("the inventory state", record.ST);
  PartOf<GameManagerInventoryPart>(Game()).UpdateInvenitem(*state, 0);
  return {};
}

RecordResult GameManagerRepliesPart::Record_updateinventitle(const DataRecord& /*record*/) {
  PartOf<GameManagerInventoryPart>(Game()).UpdateInvenitem(kInvenTitles, 0);
  return {};
}

RecordResult GameManagerRepliesPart::Record_UpdateBackGround(const DataRecord& record) {
  // Leaving before the controller lookup means an empty ST writes no log line, even when no UI is
  // live.
  if (record.ST.empty()) return {};
  // The background is looked at before ST is read: a closed lobby background never fails.
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr ||
      replies::OpenScreen(record, PartOf<ProcessButtonScreensPart>(*ui).Background, "the lobby background") == nullptr)
    return {};
  const std::optional<int32_t> background = net::ReadInt32(record.ST);
  if (!background) return replies::NotANumber("the background id", record.ST);
  PartOf<GameManagerLobbyPart>(Game()).ChangeBackground(*background);
  return {};
}

RecordResult GameManagerRepliesPart::Record_UpdateCostumeData(const DataRecord& record) {
  // The girl index is in Data here, not in ST as in Record_updategirlstate and
  // Record_UpdateGirlFoodItem.
  const std::optional<int32_t> girl = net::ReadInt32(record.Data);
  if (!girl) return replies::NotANumber("the girl index", record.Data);
  return replies::Call(record, &ProcessButtonItemsPart::UpdateDressRoomPopup, *girl);
}

RecordResult GameManagerRepliesPart::Record_updateinvengirlPrivateItem(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  // This screen's reference is held by the items part, while most screens checked in these methods
  // belong to the screens part.
  if (ui != nullptr && replies::OpenScreen(record, PartOf<ProcessButtonItemsPart>(*ui).girlPrivateItemInven,
                                           "the exclusive-item inventory")) {
    PartOf<ProcessButtonItemsPart>(*ui).UpdateGirlPrivateItemInven();
  }
  return {};
}

RecordResult GameManagerRepliesPart::Record_UpdateSpeedStudy(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  // A missing controller and a closed popup both end up as a null `popup`, so one test below
  // covers the two. Each has already written its own log line.
  eng::Object* popup = ui != nullptr ? replies::OpenScreen(record, PartOf<ProcessButtonScreensPart>(*ui).StudySpeedUp,
                                                           "the study speed-up popup")
                                     : nullptr;
  if (popup == nullptr) return {};
  // The label is found by its object name in the popup's layout. Renaming it there makes the find
  // come back null, and the number then silently stops updating.
  if (auto* label = popup->find<eng::ui::Label>("Label (1)")) {
    // Shows the skillexp slot as it stands now, so the slot record that changes it must come
    // earlier in the same reply.
    label->set_text(std::to_string(Player(Game()).Data_int[PlayerSlotKinds::ST_characterdata_int::skillexp]));
  }
  return {};
}

// Refreshes the dressing room for the costume last sent and then forgets that costume. If
// sendCostumeID is 31, the first record passes 31 and leaves 0; a second record with no new send
// in between passes 0.
RecordResult GameManagerRepliesPart::Record_UpdateRefreshDressRoomInfo(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  PartOf<ProcessButtonItemsPart>(*ui).SetDressRoomGirlUserInfo(PartOf<ProcessButtonItemsPart>(*ui).sendCostumeID);
  PartOf<ProcessButtonItemsPart>(*ui).SetDressRoomShopSaleInfo();
  // Cleared last, after both refreshes. Moving this up would hand 0 to SetDressRoomGirlUserInfo.
  PartOf<ProcessButtonItemsPart>(*ui).sendCostumeID = 0;
  return {};
}

// Takes the screen from curUIState, so ST is not read and the record has nothing to fail on.
RecordResult GameManagerRepliesPart::Record_updatetutorialEffect(const DataRecord& record) {
  if (ProcessButton* ui = replies::Controller(record))
    PartOf<ProcessButtonFramePart>(*ui).UpdateTutorialEffect(PartOf<ProcessButtonCorePart>(*ui).curUIState);
  return {};
}

// ST is a '#' list of which the first three parts are used as text. For "1#0#1#9" the parts "1",
// "0" and "1" become the fifth to seventh arguments of UpdateMainChaosCube, the "9" is ignored,
// and the remaining arguments are fixed.
RecordResult GameManagerRepliesPart::Record_updateCubereddot(const DataRecord& record) {
  const std::vector<std::string_view> parts = net::SplitView(record.ST, '#');
  // Keeps parts[0] to parts[2] below within the vector; a shorter list fails the record before the
  // controller is looked for.
  if (parts.size() < 3) return replies::TooFewParts("ST", parts.size(), 3);
  return replies::Call(record, &ProcessButtonChaosCubePart::UpdateMainChaosCube, "", "", "", false,
                       std::string(parts[0]), std::string(parts[1]), std::string(parts[2]), "");
}
