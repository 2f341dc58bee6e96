// The guide-mission popup: the current (or trigger) mission with its reward, the move to
// where it is done, the claim once it is reached; and the daily-mission rows' taps.
#include <fmt/format.h>

#include <string>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/events/events_links.h"
#include "game/events/missions/mission_rows.h"
#include "game/events/missions/process_button_guide_missions_part.h"
#include "game/events/missions/process_button_mission_pointers_part.h"
#include "game/events/tutorial_calls.h"
#include "game/lobby/process_button_achievement_part.h"
#include "game/lobby/daily_mission_icons.h"
#include "game/lobby/process_button_lobby_menu_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/request_kinds.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/ui_text.h"

namespace {

using Int = playerinfo::ST_characterdata_int;
using UI = ProcessButtonCorePart::UI_STATE;
using GDM = GameDataManager;

// The kind of claim, handed to missionreward together with a number: the mission's id for guide
// and trigger claims, the daily index for daily ones.
constexpr int32_t kGuideClaim = 1, kDailyClaim = 2, kTriggerClaim = 4;
// The guide mission whose move rebuilds the lobby menu while nothing of it is counted.
constexpr int64_t kSpecialGirlMission = 12;

void SetLabel(eng::Object* root, const char* path, std::string text) { ui::SetLabelAt(root, path, std::move(text)); }

// The reward cell of a guide mission.
void ShowReward(ProcessButton& self, eng::Object& grid, const missions::MissionRow& row) {
  if (row.rewardtype.empty()) return;
  // The popup is reused while it is alive, so the grid may already hold a cell; taking that one
  // avoids a second cell beside it.
  eng::Object* cell = grid.child_count() > 0 ? grid.child(0)
                                             : PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("MainMission_items", &grid, true);
  if (cell == nullptr) return;
  eng::Object* sprite = cell->find("Item/Sprite");
  eng::Object* label = cell->find("Item/Label");
  // A reused cell may still look as reward type 12 left it, with the sprite hidden and the key
  // shown, so both are reset before the new reward is drawn.
  ui::SetActive(sprite, true);
  ui::ShowAt(cell, "Item/Key", false);
  if (GameManagerRewardPart* reward = LivePart<GameManagerRewardPart>()) {
    reward->SetSpriteAndNameForReactionReward(row.rewardtype, row.rewardvalue, sprite, label, nullptr, false,
                                              PartOf<ProcessButtonCorePart>(self).curUIState);
  }
  // Comes after the reward part has had its turn at the sprite and label, so the label set here
  // wins. With a value of "5", types 1 to 3 show "5", the types with an empty case keep the label
  // as it stands, and an unlisted type shows its goods text followed by " + 5".
  switch (net::Int32Or(row.rewardtype)) {
    case 1:
    case 2:
    case 3: SetLabel(cell, "Item/Label", row.rewardvalue); break;
    case 12:
      ui::SetActive(sprite, false);
      ui::ShowAt(cell, "Item/Key", true);
      SetLabel(cell, "Item/Label", row.rewardvalue);
      break;
    case 21:
    case 23:
    case 24:
    case 237:
    case 322: break;
    default:
      SetLabel(cell, "Item/Label",
               PartOf<ProcessButtonContentPart>(self).rewardtypegoods(row.rewardtype) + " + " + row.rewardvalue);
  }
  if (auto* layout = grid.get<eng::ui::Grid>()) layout->reposition();
}

// A trigger mission's reward value is read as a girl's id, not as an amount.
void ShowTriggerGirl(eng::Object& window, const missions::MissionRow& row) {
  const int32_t girl = net::Int32Or(row.rewardvalue);
  if (auto* texture = window.find<eng::ui::Texture>("trigger/Texture")) {
    const std::string picture(GDM::somegirlTemplate(girl, GDM::somegirlTemplate_::profile_src));
    // The load result only tells whether the picture exists; the texture is set by name, so girl 7
    // with picture "a" gives "Girl_7/a". If the load fails, the name is set to empty.
    const bool found = ResourceLoader::Load_Character(girl, picture) != nullptr;
    texture->set_texture_name(found ? fmt::format("Girl_{}/{}", girl, picture) : std::string());
    if (const playerinfo* player = Player()) texture->set_color(Util::SetupSilhouette(*player, false));
  }
  SetLabel(&window, "trigger/Label", GDM::GetSomeGirlName(std::to_string(girl)));
}

}  // namespace

// With checkNotDestroy true the call acts as a check: no click sound, the pointers stay, and the
// popup is closed if the mission is not reached. With false it acts as a tap and shows the popup
// whether the mission is reached or not.
void ProcessButtonGuideMissionsPart::ClickMission(eng::ui::ObjectRef /*obj*/, bool istriggermission, bool checkNotDestroy,
                                             float delaytime) {
  eng::log_debug("ProcessButton::ClickMission({}, {}, {})", istriggermission, checkNotDestroy, delaytime);
  ProcessButton& self = ControllerOf(*this);
  // A tutorial or a speech on screen holds the popup back.
  if (PartOf<ProcessButtonScreensPart>(self).Tutorialobj.alive()) return;
  if (!checkNotDestroy) SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  AsBehaviour(self).start_routine(delayClickMission_new(delaytime, istriggermission, checkNotDestroy));
}

// The id, the counts and the reached flag are read before the wait and the popup is filled from
// them afterwards, so progress made during the wait does not show. Trigger and guide missions take
// the same path, each with its own fields.
eng::Routine ProcessButtonGuideMissionsPart::delayClickMission_new(float time, bool istriggermission, bool checkNotDestroy) {
  ProcessButton& self = ControllerOf(*this);
  const playerinfo* player = Player();
  if (player == nullptr) co_return;
  const int64_t id = player->Data_int[istriggermission ? Int::triggermissionid : Int::guidemission_curid];
  const int64_t count = player->Data_int[istriggermission ? Int::triggermissioncount1 : Int::guidemission_curcount];
  const int64_t count2 = player->Data_int[istriggermission ? Int::triggermissioncount2 : Int::guidemission_curcount2];
  const missions::MissionRow row = missions::ReadRow(id);
  // The number put on the label. It starts at the stored count and is handed to checkmission; for
  // server-counted conditions it is set back to the stored count further down.
  int64_t shown = count;
  const bool reached =
      checkmission(row.conditiontype, true, row.need, static_cast<int32_t>(count), row.conditionvalue, shown);
  // A check on a mission already reached skips the delay; a tap, or a mission still open, waits
  // the full time.
  co_await eng::seconds(reached && checkNotDestroy ? 0.0f : time);

  auto& screens = PartOf<ProcessButtonScreensPart>(self);
  auto& core = PartOf<ProcessButtonCorePart>(self);
  // The pointers go while the popup shows.
  if (!checkNotDestroy) PartOf<ProcessButtonMissionPointersPart>(self).RenewTutorialEffectObj();
  if (!screens.MainMissionObj.alive()) screens.MainMissionObj = core.GetPopupPrefabs("LobbyMenu/MainMission");
  eng::Object* popup = screens.MainMissionObj.get();
  if (popup == nullptr) co_return;
  SetLabel(popup, "Window/InWindow/Mission/MissionName/Label",
           row.title2.empty() ? row.title : row.title + ", " + row.title2);
  // The second goal gets a line of its own only if it has both a need and a text: the text "Win"
  // with count 1 and need "3" adds "Win (1/3)" on a new line.
  const std::string second =
      row.need2.empty() || row.desc2.empty() ? std::string() : fmt::format("\n{} ({}/{})", row.desc2, count2, row.need2);
  // This also closes a popup that was open before the call, not just one created above.
  if (!reached && checkNotDestroy) {
    popup->destroy();
    co_return;
  }
  if (missions::ServerCounted(row.conditiontype)) shown = count;
  SetLabel(popup, "Window/InWindow/Mission/Mission/Label", fmt::format("{} ({}/{}){}", row.desc, shown, row.needText, second));
  SetLabel(popup, "Window/title/Label", ui::Text("PB_TEXT_MISSION"));

  eng::Object* window = popup->find("Window");
  if (window == nullptr) co_return;
  ui::ShowAt(window, "Grid", !istriggermission);
  ui::ShowAt(window, "trigger", istriggermission);
  if (istriggermission) {
    ShowTriggerGirl(*window, row);
  } else if (eng::Object* grid = window->find("Grid")) {
    ShowReward(self, *grid, row);
  }

  auto& click = PartOf<ProcessButtonClickPart>(self);
  auto* move = window->find<eng::ui::Button>("move");
  auto* claim = window->find<eng::ui::Button>("reward");
  // If either button is absent the labels and reward stay filled in, but no taps and no back key
  // are wired.
  if (move == nullptr || claim == nullptr) co_return;
  // The popup may be a reused one, so the handlers of its last showing have to go first; otherwise
  // one tap would run the old and the new ones together.
  move->on_click().clear();
  claim->on_click().clear();
  claim->set_enabled(true);
  ui::ShowAt(window, "move/Effect (1)", false);
  // When the first goal is reached the move button can only be there for the second, so it takes
  // the second link.
  click.AddOnClickEvent(&move->object(), "missionmove", eng::ui::ObjectRef{}, reached ? row.linkui2 : row.linkui);
  click.AddOnClickEvent(&claim->object(), "missionreward", eng::ui::ObjectRef{},
                        istriggermission ? kTriggerClaim : kGuideClaim, static_cast<int32_t>(id));
  // Reaching the first goal does not open the claim while a second is unfinished. With need2 "3",
  // count2 at 1 keeps the move button and count2 at 3 brings the claim. Exactly one of the two
  // buttons is shown.
  bool showMove = !reached;
  if (reached && !row.need2.empty()) showMove = count2 < net::Int64Or(row.need2);
  move->object().set_active(showMove);
  claim->object().set_active(!showMove);
  eng::Object* back = popup->find("Back");
  click.AddOnClickEvent(back, "deletepopup_updateLobbyEffect", int32_t{1});
  // The popup closes on the back key as every popup does; a first-time player's lobby has no
  // registration under it to close it for them.
  BackKeyManager::SetBackKeyAction(back);
}

// Takes the link number of a mission row, for the popup's move button as well as for the daily
// rows.
void ProcessButtonGuideMissionsPart::missionmove(eng::ui::ObjectRef /*obj*/, int32_t movetype) {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  auto& sw = PartOf<ProcessButtonSwitchPart>(self);
  const EventsLinks& shop = LinksAboveEvents();
  const auto go = [&sw](UI state) { sw.ChangeUI(state, ""); };
  // Switches to the store screen, then loads it, then picks the tab; the three store moves differ
  // only in that tab.
  const auto store = [&](int32_t tab) {
    go(UI::store);
    shop.loadstore(self, 4);
    shop.changestoretab(self, tab);
  };
  switch (movetype) {
    case 1: go(UI::lobby); break;
    case 2: go(UI::relation); break;
    case 3: go(UI::item); break;
    case 4: go(UI::adventure); break;
    case 6: go(UI::searching); break;
    case 7: go(UI::facegram); break;
    case 8: go(UI::vipstore); break;
    case 9: go(UI::memorypieces); break;
    // This move sends a request instead of changing the screen itself.
    case 10: PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(Totalpacket_type::enterpvp, "1", "", false); break;
    case 11: store(3); break;
    case 12: store(2); break;
    case 13: go(UI::Fedex); break;
    case 14: go(UI::Guild); break;
    case 15: store(1); break;
    case 16: go(UI::monthevent); break;
    case 17: go(UI::AttendanceReward); break;
    case 18: go(UI::WorldMap); break;
    case 19: go(UI::StudyRoom); break;
    case 20: go(UI::DirtyFight); break;
    case 21: go(UI::DimentionCrack); break;
    case 22: go(UI::HanRiverPicnicMain); break;
    case 23: go(UI::rankingevent); break;
    case 24: go(UI::Supply); break;
    case 25: go(UI::item2); break;
    // A number without a case, such as 5, changes no screen, yet the popup is still closed and the
    // steps after the switch still run.
    default: break;
  }
  PartOf<ProcessButtonPopupPart>(self).deletepopup(1);
  if (eng::Object* lobby = PartOf<ProcessButtonCorePart>(self).MainUIObj[0].get()) {
    // Mission 10's mark goes off on every move, because the general clearing in
    // UpdateTutorialEffect_new does not include it.
    ui::ShowAt(lobby, "LobbyMenu_worldmap/tutorialeffect", false);
  }
  const playerinfo* player = Player();
  if (player != nullptr && player->Data_int[Int::guidemission_curid] == kSpecialGirlMission &&
      player->Data_int[Int::guidemission_curcount] == 0) {
    PartOf<ProcessButtonLobbyMenuPart>(self).initMenu();
  }
}

// The first index picks the counter and names the claim, the second picks the table row with the
// need and the link, so both must describe the same mission.
void ProcessButtonGuideMissionsPart::ClickMission_daily(int32_t dailyindex, int32_t dailymissiontableindex) {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  const playerinfo* player = Player();
  if (player == nullptr) return;
  int64_t progress = 0;
  // The counters lie in three separate runs of Data_int: indexes 1 to 13 read fields 110 to 122,
  // 14 to 18 read 537 to 541, and 19 to 21 read 608 to 610. Any other index leaves progress at 0.
  // Moving those fields in the enum means changing these offsets too.
  if (dailyindex >= 1 && dailyindex <= 13) progress = player->Data_int[static_cast<Int>(dailyindex + 109)];
  if (dailyindex >= 14 && dailyindex <= 18) progress = player->Data_int[static_cast<Int>(dailyindex + 523)];
  if (dailyindex >= 19 && dailyindex <= 21) progress = player->Data_int[static_cast<Int>(dailyindex + 589)];
  // A counter of -1 ends the tap before the need is compared, with neither a claim nor a move.
  if (progress == -1) return;
  using D = GDM::dailymissionTemplate_;
  // Reaching the need exactly is enough to claim. This branch does not hide the list; only the
  // move below does so, before the screen changes.
  if (progress >= net::Int64Or(GDM::dailymissionTemplate(dailymissiontableindex, D::needvalue))) {
    PartOf<ProcessButtonAchievementPart>(self).missionreward({}, kDailyClaim, dailyindex);
    return;
  }
  if (eng::Object* list = DailyMissionIconsOf(self).Menu_DailyMissionList.get()) list->set_active(false);
  missionmove({}, net::Int32Or(GDM::dailymissionTemplate(dailymissiontableindex, D::linkui)));
}

void tutorialcalls::ClickMission(ProcessButton& ui, eng::ui::ObjectRef obj, bool istriggermission, bool checkNotDestroy,
                                 float delaytime) {
  PartOf<ProcessButtonGuideMissionsPart>(ui).ClickMission(obj, istriggermission, checkNotDestroy, delaytime);
}
