/*
 * Answers the menu, close and shortcut buttons that move the player between screens. Most handlers
 * play a sound, set up or reset state in sibling parts of the same controller, send any requests,
 * and then finish in ProcessButtonSwitchPart::ChangeUI, directly or through ChangeUIClick,
 * ChangeUIWithSound or ChangeUIVia. Preparation comes before the switch, so that the new screen is
 * built from the updated state. Popups and screens are reached through handles that may be empty,
 * hence the null checks. Handlers that close something on top of another screen also give the back
 * key to the Close button beneath.
 */
#include <array>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/events/process_button_event_data_part.h"
#include "game/girls/process_button_girls_part.h"
#include "game/guild/process_button_guild_part.h"
#include "game/items/game_manager_inventory_part.h"
#include "game/items/game_manager_girl_list_part.h"
#include "game/items/process_button_inventory_looks_part.h"
#include "game/items/process_button_item_dissolve_part.h"
#include "game/items/process_button_item_filters_part.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_platform.h"
#include "game/net/network_manager.h"
#include "game/shop/process_button_shop_part.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_navigation_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/process_button_waiting_part.h"
#include "game/ui/ui_state_cases.h"
#include "game/worldmap/process_button_worldmap_part.h"

namespace {

using Int = playerinfo::ST_characterdata_int;
using T = Totalpacket_type;

void Play(SoundType sound) { SoundManager::Instance().Play(sound); }

// Reads 0 while there is no player data, so callers see no current guide mission and a count of
// zero instead of having to check for a player.
int64_t PlayerInt(Int slot) {
  const playerinfo* game = Player();
  return game != nullptr ? game->Data_int[slot] : 0;
}

}  // namespace

// Besides choosing the sound by target (one for the lobby, another for the rest), this clears
// sendingItemDissolve. ChangeUIWithSound leaves that flag alone, so the two are not
// interchangeable.
void ProcessButtonNavigationPart::ChangeUIClick(UI_STATE state) {
  ProcessButton& self = ControllerOf(*this);
  Play(state == UI_STATE::lobby ? SoundType::SE_ButtonClick : SoundType::Button12);
  PartOf<ProcessButtonItemDissolvePart>(self).sendingItemDissolve = false;
  PartOf<ProcessButtonSwitchPart>(self).ChangeUI(state, "");
}

void ProcessButtonNavigationPart::ChangeUIWithSound(UI_STATE state, SoundType sound) {
  Play(sound);
  PartOf<ProcessButtonSwitchPart>(*this).ChangeUI(state, "");
}

// Opens target as if the player had come to it from via. With via WorldMap and target pointStore,
// curUIState reads WorldMap when ChangeUI(pointStore) starts, although the world map itself was
// not built.
void ProcessButtonNavigationPart::ChangeUIVia(UI_STATE via, UI_STATE target) {
  ProcessButton& self = ControllerOf(*this);
  // A screen not built yet leaves the player where they are, the recorded states included.
  if (!ui::ScreenBuilt(target)) {
    PartOf<ProcessButtonSwitchPart>(self).ChangeUI(target, "");
    return;
  }
  // What a switch to `via` would have recorded, without its build.
  PartOf<ProcessButtonSwitchPart>(self).RememberShownState();
  PartOf<ProcessButtonCorePart>(self).curUIState = via;
  PartOf<ProcessButtonSwitchPart>(self).ChangeUI(target, "");
}

// The two references are independent: either may be empty or already gone, and the other object is
// still destroyed.
void ProcessButtonNavigationPart::OnClickDestroyObj(eng::ui::ObjectRef obj, eng::ui::ObjectRef obj2,
                                                    bool onButtonClick) {
  if (onButtonClick) Play(SoundType::SE_ButtonClick);
  if (eng::Object* first = obj.get()) first->destroy();
  if (eng::Object* second = obj2.get()) second->destroy();
}

void ProcessButtonNavigationPart::CloseMyInfo() { ChangeUIWithSound(UI_STATE::lobby, SoundType::SE_ButtonClick); }

void ProcessButtonNavigationPart::CloseEventGirl() {
  // The index goes back to 1 before the switch, so a selection made on this screen does not
  // outlive it.
  PartOf<ProcessButtonGirlsPart>(*this).CurrentEventGirlIndex = 1;
  ChangeUIClick(UI_STATE::lobby);
}

void ProcessButtonNavigationPart::OnClickCloseToWorldMap() {
  PartOf<ProcessButtonWorldmapPart>(*this).GetWorldMapForRedPoint();
  ChangeUIClick(UI_STATE::WorldMap);
}

void ProcessButtonNavigationPart::CloseDirtyFight() { ChangeUIClick(UI_STATE::WorldMap); }
void ProcessButtonNavigationPart::CloseStudyRoom() { ChangeUIClick(UI_STATE::WorldMap); }
void ProcessButtonNavigationPart::OnClickToDirtyFight() { ChangeUIClick(UI_STATE::DirtyFight); }
void ProcessButtonNavigationPart::OnClickToDirtyFightTotal() { ChangeUIClick(UI_STATE::DirtyFightTotal); }

void ProcessButtonNavigationPart::CloseCookieMarket() {
  ProcessButton& self = ControllerOf(*this);
  // Both requests are sent before the switch to the world map starts.
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(T::GetAllWorldMapForRedPoint, "", "", false);
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(T::UpdateCookieMarketRedPoint, "", "", false);
  ChangeUIClick(UI_STATE::WorldMap);
}

void ProcessButtonNavigationPart::CloseRankingEventPlay() {
  ChangeUIWithSound(UI_STATE::rankingevent, SoundType::SE_ButtonClick);
}

void ProcessButtonNavigationPart::CloseNoticeMessage() {
  Play(SoundType::SE_ButtonClick);
  PartOf<ProcessButtonEventDataPart>(*this).UpdateNoticeMessage();
}

// The object argument is not used; delayChangeUI gets an empty reference in its place. The voice
// is stopped and the cover flag cleared here, ahead of the delayed switch, so neither lasts
// through the delay.
void ProcessButtonNavigationPart::CloseGirlDetail(eng::ui::ObjectRef /*obj*/, UI_STATE type, std::string actionvalue) {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().StopGirlVoice(PartOf<ProcessButtonGirlsPart>(self).playingFaceGramGirlVoice);
  PartOf<ProcessButtonGirlsPart>(self).GirlReactionCoverOpened = false;
  PartOf<ProcessButtonSwitchPart>(self).delayChangeUI({}, type, std::move(actionvalue));
}

void ProcessButtonNavigationPart::CloseGuildDungeon() {
  ProcessButton& self = ControllerOf(*this);
  Play(SoundType::SE_ButtonClick);
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(T::getguilddungeoninfo, "ForRedPoint", "", false);
  // Closing goes back to the guild menu with no submenu chosen, not to another UI state, so the
  // lobby music has to be started by hand below.
  PartOf<ProcessButtonGuildPart>(self).openguildmenu(ProcessButtonGuildPart::guildmenu::none, true);
  Play(SoundType::BGM_Lobby);
}

void ProcessButtonNavigationPart::CloseGuildDonate() {
  ProcessButton& self = ControllerOf(*this);
  PartOf<ProcessButtonGuildPart>(self).UpdateGuildDailyDonateRedPoint();
  PartOf<ProcessButtonGuildPart>(self).openguildmenu(ProcessButtonGuildPart::guildmenu::none, true);
}

void ProcessButtonNavigationPart::cloaseSweetstoreMessage() {
  PartOf<ProcessButtonMessagePart>(*this).MessageBox_TextKey(false, "", "GM_FAIL", "PB_TEXT_COFFEEHOUSENOOPEN", "main");
}

void ProcessButtonNavigationPart::CloseAccessorySlot() {
  ProcessButton& self = ControllerOf(*this);
  PartOf<ProcessButtonInventoryLooksPart>(self).accessoryTween = true;
  if (eng::Object* slots = PartOf<ProcessButtonScreensPart>(self).girlAccessoryMainObj.get()) slots->destroy();
  // The back key goes back to the girl screen under the slots. If that screen is gone as well, the
  // back key action is left as it is.
  if (eng::Object* girlstate = PartOf<ProcessButtonScreensPart>(self).girlstateobj.get()) BackKeyManager::SetBackKeyAction(girlstate->find("Close"));
}

// True while the current guide mission has condition type 3 and its count is still short. With a
// needvalue of 5, a count of 4 holds the supply screen open and a count of 5 lets it close.
bool ProcessButtonNavigationPart::SupplyHeldByGuideMission() const {
  using Col = GameDataManager::newMissionTemplate_;
  const int64_t id = PlayerInt(Int::guidemission_curid);
  // The id is used as a table row, so it must be at least 1 and fit in 32 bits before the cast. No
  // mission, or no player data, reads as 0 and holds nothing.
  if (id < 1 || id > INT32_MAX) return false;
  const auto row = static_cast<int32_t>(id);
  return net::Int64Or(GameDataManager::newMissionTemplate(row, Col::conditiontype)) == 3 &&
         PlayerInt(Int::achieve3count) < net::Int64Or(GameDataManager::newMissionTemplate(row, Col::needvalue));
}

void ProcessButtonNavigationPart::CloseSupply(float time) {
  // A held screen ignores the click altogether: no sound and no switch.
  if (SupplyHeldByGuideMission()) return;
  Play(SoundType::SE_ButtonClick);
  // One switch to the lobby: the delayed menu switch that used to follow it built the lobby
  // (and sent its requests) a second time.
  AsBehaviour(ControllerOf(*this)).start_routine(DelayCloseSupply(time));
}

// The same close with a fixed delay of one second and no click sound. The isalready flag lets a
// single call through, so repeated calls do not start several routines that would each switch to
// the lobby.
void ProcessButtonNavigationPart::CloseSupply_newTutorial() {
  if (isalready) return;
  isalready = true;
  if (SupplyHeldByGuideMission()) return;
  AsBehaviour(ControllerOf(*this)).start_routine(DelayCloseSupply(1));
}

// The supply window stays visible through the wait and is hidden only after the lobby switch. Its
// handle is read after the wait, so a window destroyed in the meantime is simply skipped.
eng::Routine ProcessButtonNavigationPart::DelayCloseSupply(float time) {
  co_await eng::seconds(time);
  ProcessButton& self = ControllerOf(*this);
  PartOf<ProcessButtonSwitchPart>(self).ChangeUI(UI_STATE::lobby, "");
  if (eng::Object* supply = PartOf<ProcessButtonScreensPart>(self).supplyobj.get()) supply->set_active(false);
}

// Leaves the world map for another screen and saves the scroll position first. Without a live map
// it does nothing at all, the switch included.
void ProcessButtonNavigationPart::ChangeUIWithWorldMapPosition(UI_STATE state) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* map = PartOf<ProcessButtonScreensPart>(self).WorldMapMainObj.get();
  if (map == nullptr) return;
  Play(SoundType::Button11);
  auto* bar = map->find<eng::ui::ScrollBar>("Scroll/ScrollBar");
  if (bar != nullptr && GamePlatform::settings != nullptr) {
    // The key joins server and id, so positions are kept apart: ServerID 3 and id abc give
    // 3_abc_LastWorldMapPosition. The bar is read before the switch, while the map is known to be
    // there.
    GamePlatform::settings->set_float(FileManager::ServerID + "_" + FileManager::id + "_LastWorldMapPosition",
                                      bar->value());
  }
  if (state == UI_STATE::Guild) {
    // The guild has its own entry, which also sends the dungeon request and refreshes the donation
    // red point before switching.
    BT_rebirth("0");
  } else {
    PartOf<ProcessButtonSwitchPart>(self).ChangeUI(state, "");
  }
}

void ProcessButtonNavigationPart::ChangeUIFromWorldMapPosition(UI_STATE state) {
  if (!PartOf<ProcessButtonScreensPart>(*this).WorldMapMainObj.alive()) return;
  Play(SoundType::SE_ButtonClick);
  // The state becomes the screen to go back to without being built twice.
  ChangeUIVia(state, state);
}

void ProcessButtonNavigationPart::OnClickTitleDefenseReward() {
  ProcessButton& self = ControllerOf(*this);
  using Col = GameDataManager::titleDefenseRewardTemplate_;
  Play(SoundType::Button12);
  // A popup left open under a new one could never be closed again.
  if (eng::Object* old = PartOf<ProcessButtonScreensPart>(self).TitleDefensePopUp.get()) old->destroy();
  PartOf<ProcessButtonScreensPart>(self).TitleDefensePopUp = PartOf<ProcessButtonCorePart>(self).GetPrefabs("Reward/TitleDefensePopUp");
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(self).TitleDefensePopUp.get();
  if (popup == nullptr) return;
  eng::Object* close = popup->find("MainNameTab/Close");
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(close, "OnCloseTitleRewardWindow");
  // The back key now closes this popup; OnCloseTitleRewardWindow has to pass it on again when the
  // popup goes.
  BackKeyManager::SetBackKeyAction(close);
  eng::Object* grid = popup->find("RewardScroll/Grid");
  if (grid == nullptr) return;
  // Clears the rows that the template brings. Detaching each child is what takes it out of the
  // grid at once, so the loop ends and the final reposition sees only new rows, whenever the
  // destruction itself takes effect.
  while (grid->child_count() > 0) {
    eng::Object* old = grid->child(0);
    old->destroy();
    old->set_parent(nullptr);
  }
  const auto& table = GameDataManager::TitleDefenseReward;
  GameManagerRewardPart* game = LivePart<GameManagerRewardPart>();
  for (int32_t row = 0; row < table.Rows(); ++row) {
    // Rows without an index are gaps in the table and get no entry.
    if (table(row, Col::index).empty()) continue;
    eng::Object* item = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("Reward/TitleDefense_item", grid, false);
    // The same prefab serves all rows, so a failure ends the loop instead of being repeated. Rows
    // already built are still laid out below.
    if (item == nullptr) break;
    if (auto* label = item->find<eng::ui::Label>("st")) {
      const std::array<std::string, 1> args{std::string(table(row, Col::defenseCount))};
      label->set_text(Util::FormatText(TextManager::Instance().GetString("PB_TEXT_CONTINUOUS_WINNER"), args));
    }
    for (int k = 0; k < 3; ++k) {
      const std::string slot = "RewardItem" + std::to_string(k + 1);
      // Steps through the reward columns in pairs: for k of 0, 1 and 2 the offset from the first
      // column is 0, 2 and 4. This relies on type and value columns alternating without gaps in
      // the enum, for the rewards and for the bonuses alike, so inserting or reordering columns
      // there would read the wrong cells.
      const auto col = [&](Col first) { return static_cast<Col>(static_cast<int32_t>(first) + 2 * k); };
      const std::string type(table(row, col(Col::rewardType1)));
      const std::string value(table(row, col(Col::rewardValue1)));
      if (game != nullptr) {
        game->GetTypeReward(type, value, item->find(slot + "/IconRewardItem"), nullptr, nullptr, nullptr,
                            UI_STATE::none, "", nullptr, true, false);
      }
      const std::string bonusType(table(row, col(Col::rewardBonusType1)));
      const std::string bonusValue(table(row, col(Col::rewardBonusValue1)));
      eng::Object* bonus = item->find(slot + "/RewardItemBonus");
      // A slot without a bonus hides both the bonus icon and the plus sign, then goes on to the
      // next slot; its main reward has been drawn already.
      if (bonusType.empty()) {
        if (bonus != nullptr) bonus->set_active(false);
        if (eng::Object* plus = item->find(slot + "/Plus")) plus->set_active(false);
        continue;
      }
      if (game != nullptr) {
        game->GetTypeReward(bonusType, bonusValue, bonus, nullptr, nullptr, nullptr, UI_STATE::none, "", nullptr, true,
                            false);
      }
      if (auto* count = item->find<eng::ui::Label>(slot + "/RewardItemBonus/BonusCount")) count->set_text(bonusValue);
    }
  }
  // Runs once after all rows are in, since the rows get their places from the grid.
  if (auto* layout = grid->get<eng::ui::Grid>()) layout->reposition();
}

// Undoes what opening the popup did to the back key: when the ranking event screen is still there,
// its Close button leads to the world map and answers the back key again.
void ProcessButtonNavigationPart::OnCloseTitleRewardWindow() {
  ProcessButton& self = ControllerOf(*this);
  Play(SoundType::SE_ButtonClick);
  if (eng::Object* popup = PartOf<ProcessButtonScreensPart>(self).TitleDefensePopUp.get()) popup->destroy();
  if (eng::Object* event = PartOf<ProcessButtonScreensPart>(self).rankingeventobj.get()) {
    eng::Object* close = event->find("Close");
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(close, "delayChangeUI", eng::ui::Arg{}, UI_STATE::WorldMap);
    BackKeyManager::SetBackKeyAction(close);
  }
}

// The open popup and the purchase offers are closed first, so that none of them is left over the
// new screen.
void ProcessButtonNavigationPart::GoToFedex() {
  ProcessButton& self = ControllerOf(*this);
  PartOf<ProcessButtonPopupPart>(self).Onclick_close();
  PartOf<ProcessButtonShopPart>(self).ClosePurchaseEventAll();
  PartOf<ProcessButtonSwitchPart>(self).ChangeUI(UI_STATE::Fedex, "");
}

void ProcessButtonNavigationPart::GoToPointStore() { ChangeUIVia(UI_STATE::WorldMap, UI_STATE::pointStore); }

void ProcessButtonNavigationPart::GoToLobbyStore() { ChangeUIVia(UI_STATE::lobby, UI_STATE::diapackage); }

void ProcessButtonNavigationPart::BT_Lobby() { ChangeUIWithSound(UI_STATE::lobby, SoundType::SE_ButtonClick); }

void ProcessButtonNavigationPart::BT_relation() {
  ProcessButton& self = ControllerOf(*this);
  // The filter is set and applied before the switch, so the relation screen opens with filter 1,
  // whichever one was used last.
  PartOf<ProcessButtonInventoryLooksPart>(self).invenGirlFilterType = "1";
  SwitchInvenGirlFilter(1);
  ChangeUIWithSound(UI_STATE::relation, SoundType::SE_ButtonClick);
}

// Accepts 1 and 4 to 7. A call with 5 stores "5"; a call with 3 keeps the earlier filter. In both
// cases the drop-down list is closed and the girl list is refreshed with the stored filter.
void ProcessButtonNavigationPart::SwitchInvenGirlFilter(int32_t filterType) {
  ProcessButton& self = ControllerOf(*this);
  Play(SoundType::Button12);
  if (filterType == 1 || (filterType >= 4 && filterType <= 7))
    PartOf<ProcessButtonInventoryLooksPart>(self).invenGirlFilterType = std::to_string(filterType);
  if (eng::Object* relation = PartOf<ProcessButtonCorePart>(self).MainUIObj[static_cast<std::size_t>(ProcessButtonCorePart::eMainUI::relation)].get()) {
    if (eng::Object* list = relation->find("ListPanel/Filter/List")) list->set_active(false);
  }
  if (GameManager* game = LiveGameManager()) {
    // The filter is kept as text here and as a number in the girl list part. The number has to be
    // updated before UpdateInvenGirl is called, or the refresh would run with the old filter.
    codec::ParseInt32(PartOf<ProcessButtonInventoryLooksPart>(self).invenGirlFilterType,
                      PartOf<GameManagerGirlListPart>(*game).filterType);
    PartOf<GameManagerInventoryPart>(*game).UpdateInvenGirl(0);
  }
}

// Both filters are reset to 0 first. During guide mission 6 the button opens the memory pieces
// instead of the items.
void ProcessButtonNavigationPart::BT_item() {
  ProcessButton& self = ControllerOf(*this);
  PartOf<ProcessButtonItemFiltersPart>(self).invenItemFilterType = 0;
  PartOf<ProcessButtonItemFiltersPart>(self).invenMemoryFilterType = 0;
  ChangeUIWithSound(PlayerInt(Int::guidemission_curid) == 6 ? UI_STATE::memorypieces : UI_STATE::item,
                    SoundType::SE_ButtonClick);
}

void ProcessButtonNavigationPart::BT_upgrade() { ChangeUIWithSound(UI_STATE::CombatSelect, SoundType::SE_ButtonClick); }

// Plays no sound itself; the world map path has already played one when it comes here. The request
// and the red point update precede the switch, and actionvalue is passed on to the guild screen
// unchanged.
void ProcessButtonNavigationPart::BT_rebirth(std::string actionvalue) {
  ProcessButton& self = ControllerOf(*this);
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(T::getguilddungeoninfo, "ForRedPoint", "", false);
  PartOf<ProcessButtonGuildPart>(self).UpdateGuildDailyDonateRedPoint();
  PartOf<ProcessButtonSwitchPart>(self).ChangeUI(UI_STATE::Guild, std::move(actionvalue));
}

void ProcessButtonNavigationPart::BT_Introduction() {
  ChangeUIWithSound(UI_STATE::introduction, SoundType::SE_ButtonClick);
}
void ProcessButtonNavigationPart::BT_NormalGirl() { PartOf<ProcessButtonSwitchPart>(*this).ChangeUI(UI_STATE::NormalGirlList, ""); }
void ProcessButtonNavigationPart::BT_SpicialGirl() { PartOf<ProcessButtonSwitchPart>(*this).ChangeUI(UI_STATE::SpecialGirlList, ""); }
void ProcessButtonNavigationPart::BT_memorypieces() { PartOf<ProcessButtonSwitchPart>(*this).ChangeUI(UI_STATE::memorypieces, ""); }

// Only sends the request; the screen is not switched or refreshed here.
void ProcessButtonNavigationPart::BT_MyRealationship_addslot() {
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_invenaddslot, 1);
}

void ProcessButtonNavigationPart::BT_layer_RewardList_Close() {
  ProcessButton& self = ControllerOf(*this);
  PartOf<ProcessButtonSwitchPart>(self).ChangeUI(UI_STATE::lobby, "");
  PartOf<ProcessButtonPopupPart>(self).ChangeLayerUI(ProcessButtonPopupPart::UI_LAYER_STATE::none, ProcessButtonWaitingPart::eWaitingType::none, "");
}

void ProcessButtonNavigationPart::BT_layer_GirlInfo() {
  PartOf<ProcessButtonPopupPart>(*this).ChangeLayerUI(ProcessButtonPopupPart::UI_LAYER_STATE::GirlInfor, ProcessButtonWaitingPart::eWaitingType::none, "");
}

// The popup is kept in testobj so that testclose, bound to its Close button, can find and destroy
// it. The number passed along with the click is not used there.
void ProcessButtonNavigationPart::BT_layer_NotEnoughMessage() {
  ProcessButton& self = ControllerOf(*this);
  testobj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("PurchaseEvent/CLassUp");
  if (eng::Object* popup = testobj.get()) PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(popup->find("Close"), "testclose", int32_t{1});
}

void ProcessButtonNavigationPart::testclose(int32_t /*value*/) {
  if (eng::Object* popup = testobj.get()) popup->destroy();
}

void ProcessButtonNavigationPart::OnWorldMap(bool on) { PartOf<ProcessButtonCorePart>(*this).UpdateUI("WorldMap", on); }

// Without player data the count reads 0, so index 0 matches and other indexes do not.
bool ProcessButtonNavigationPart::checkdailycount(int32_t index) const {
  return index == PlayerInt(Int::dailycount);
}
