// The battle choice (adventure, own-server or all-server PvP) with its stored choice, and
// the two PvP lobbies and the ranking state the lobby's menus open.
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/data/util_codec.h"
#include "game/lobby/menu_screen_kit.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/net/server_start_date.h"
#include "game/net/game_platform.h"
#include "game/net/network_manager.h"
#include "game/pvp/process_button_pvp_lobby_part.h"
#include "game/pvp/process_button_pvp_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_waiting_part.h"
#include "game/worldmap/process_button_combat_red_point_part.h"
#include "game/worldmap/process_button_contents_open_terms_part.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;
using T = Totalpacket_type;
using Ask = ProcessButtonConfirmPart::eAskType;
using Tab = ProcessButtonCorePart::eMenuTap;

// The key joins ServerID and id, so a choice stored under one pair is not picked up after
// switching to another pair. Changing the text of the key makes choices already stored on devices
// read as 0.
std::string LastEnterPVPKey() { return FileManager::ServerID + "_" + FileManager::id + "_LastEnterPVP"; }

// Gives 0 both when nothing was stored and when the settings do not exist yet, so callers read 0
// as "not chosen", not as a third kind of PvP.
int32_t StoredPVPChoice() {
  return GamePlatform::settings != nullptr ? GamePlatform::settings->get_int(LastEnterPVPKey(), 0) : 0;
}

// Without settings the write is dropped silently, and the next StoredPVPChoice answers 0 again.
void StorePVPChoice(int32_t choice) {
  if (GamePlatform::settings != nullptr) GamePlatform::settings->set_int(LastEnterPVPKey(), choice);
}

// The own-server mark for 1, the all-server mark for 2; any other value leaves both.
void MarkPVPChoice(eng::Object* screen, int32_t choice) {
  if (choice != 1 && choice != 2) return;
  ui::ShowAt(screen, "Pvp/Panel/SeverPVP/Check", choice == 1);
  ui::ShowAt(screen, "Pvp/Panel/AllPVP/Check", choice == 2);
}

// "n / 5" on a PvP lobby's ticket count.
std::string TicketCount(int64_t count) { return std::to_string(count) + " / 5"; }

// The season-reward panel both lobbies share; the own-server lobby's panel slides in.
void BindSeasonReward(ProcessButton& ui, eng::Object* screen, T reward, bool slideIn) {
  // The panel starts from two buttons: RewardList shows it through "objsetactive" with true, and
  // its own Close hides it with false.
  eng::Object* panel = ui::FindAt(screen, "MyInfo/OnOff");
  eng::Object* list = ui::FindAt(screen, "MyInfo/RewardList");
  if (slideIn) {
    // The last argument hands the panel over a second time, as the object that slides; the plain
    // variant below leaves it out.
    PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(list, "objsetactive", eng::ui::ObjectRef(panel), true, true, eng::ui::ObjectRef(panel));
  } else {
    PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(list, "objsetactive", eng::ui::ObjectRef(panel), true, true);
  }
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(ui::FindAt(screen, "MyInfo/OnOff/Close"), "objsetactive", eng::ui::ObjectRef(panel), false);
  // The packet type travels with the button, so the single SendGetReward handler serves both
  // lobbies, each asking for its own reward.
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(ui::FindAt(screen, "MyInfo/GetReward"), "SendGetReward", reward);
}

// Opens a PvP lobby tab: the slide-in plays only on the first draw after the lobby, the close
// button returns to the lobby and takes the back key.
eng::Object* OpenLobbyTab(ProcessButton& ui, Tab tab, std::string_view path, bool& first) {
  // The slot is taken by reference, so the assignment below writes into menuTapObj itself, where
  // the screen stays reachable under its tab after this call returns.
  auto& slot = PartOf<ProcessButtonCorePart>(ui).menuTapObj[static_cast<std::size_t>(tab)];
  slot = PartOf<ProcessButtonCorePart>(ui).GetPrefabs(path);
  eng::Object* screen = slot.get();
  if (screen == nullptr) return nullptr;
  // `first` is the caller's member flag. It is cleared only once a screen exists, so a failed
  // prefab lookup keeps the slide-in for the next attempt.
  menus::EnableSlideIn(screen, first);
  first = false;
  // Only the click is bound here. Each lobby builder hands the same Close object to BackKeyManager
  // itself, after it has checked for a player.
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(screen->find("Close"), "ChangeUIClick", UI::lobby);
  return screen;
}

}  // namespace

// The all-server PvP opens a number of whole days after the server's start. A missing or
// unreadable start date, or a term that is not a number, answers false, so bad data keeps it
// closed.
bool ProcessButtonPvpPart::IsPvPTotalOpen() {
  ProcessButton& self = ControllerOf(*this);
  const std::string* serverStart = LiveServerStartDate();
  if (serverStart == nullptr) return false;
  const std::optional<int64_t> start = devicetime::Parse(*serverStart);
  if (!start) {
    eng::log_warning("ProcessButton: server start date \"{}\" is not a date; the all-server PvP stays closed",
                     *serverStart);
    return false;
  }
  int32_t days = 0;
  const std::string terms =
      PartOf<ProcessButtonContentsOpenTermsPart>(self).GetContentsOpenTerms(PlayerContentKinds::ContentsOpenTermCategories::pvpTotal);
  // An empty term skips the parse and leaves `days` at 0, so the PvP is then open from the
  // server's start onward.
  if (!terms.empty() && !codec::ParseInt32(terms, days)) {
    eng::log_warning("ProcessButton: opening term \"{}\" is not a number; the all-server PvP stays closed", terms);
    return false;
  }
  // With a term of "7" the opening lies 7 * 86,400 = 604,800 seconds after the start, and that
  // exact second already counts as open. The days are widened first because from 24,856 days on
  // the product no longer fits 32 bits.
  return *start + int64_t{days} * 86'400 <= devicetime::Now();
}

// Builds the choice screen in one pass: it binds the buttons, shows the stored choice, then sets
// the tutorial effects, colours and dots. The button handlers further down work from the stored
// choice, not from values kept by this method.
eng::Object* ProcessButtonPvpPart::Build_CombatSelect(std::string /*actionvalue*/) {
  ProcessButton& self = ControllerOf(*this);
  playerinfo* player = menus::Player("the combat choice");
  menus::ShowBottomBarOnly(self);
  // The flag is cleared before the prefab is fetched, so it goes out even when no screen results.
  // The check comes first because redpointinfo may be unset.
  if (PartOf<ProcessButtonRedPointPart>(self).redpointinfo) (*PartOf<ProcessButtonRedPointPart>(self).redpointinfo)[static_cast<std::size_t>(ProcessButtonRedPointPart::redpointtype_::pvpRemain_new)] = false;

  PartOf<ProcessButtonScreensPart>(self).combatSelectObj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("mainUI/CombatSelect");
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).combatSelectObj.get();
  // Without a player the screen is still returned, but with no buttons bound and no back key
  // action.
  if (screen == nullptr || player == nullptr) return screen;
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(screen->find("Adventure"), "ChangeUIClick", UI::adventure);

  int32_t choice = StoredPVPChoice();
  if (IsPvPTotalOpen()) {
    // An undecided player gets the own-server PvP, and it is stored at once so that the mark on
    // the screen and the PvP that EnterPVPBasicOrTotal enters agree.
    if (choice == 0) {
      choice = 1;
      StorePVPChoice(choice);
    }
    MarkPVPChoice(screen, choice);
    // The number is the kind that SelectPVPBasicOrTotal receives: 1 for own-server, 2 for
    // all-server.
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(screen->find("Pvp/Panel/SeverPVP"), "SelectPVPBasicOrTotal", int32_t{1});
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(screen->find("Pvp/Panel/AllPVP"), "SelectPVPBasicOrTotal", int32_t{2});
  } else {
    // While the all-server PvP is closed there is nothing to choose between, so both options
    // disappear; the surrounding Pvp button is bound below in either case.
    ui::ShowAt(screen, "Pvp/Panel/SeverPVP", false);
    ui::ShowAt(screen, "Pvp/Panel/AllPVP", false);
  }
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(screen->find("Pvp"), "EnterPVPBasicOrTotal");
  eng::Object* close = screen->find("Close");
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(close, "ChangeUIClick", UI::lobby);

  // This effect sits on the lobby's battle button, not on this screen; the player has just
  // followed it here, so it goes out.
  ui::ShowAt(menus::MainRoot(self, ProcessButtonCorePart::eMainUI::lobby), "LobbyBottom/BtnBattle/tutorialeffect", false);
  const int64_t guide = player->Data_int[Int::guidemission_curid];
  int64_t need = 0;
  codec::ParseInt64(GameDataManager::newMissionTemplate(7, GameDataManager::newMissionTemplate_::needvalue), need);
  // The hint shows only while mission 7 is the current one and still short of its goal: with a
  // need of 3 it shows at a count of 2 and is gone at 3.
  ui::ShowAt(screen, "Adventure/Panel/tutorialeffect", guide == 7 && need > player->Data_int[Int::guidemission_curcount]);
  ui::ShowAt(screen, "Pvp/Panel/tutorialeffect", false);

  const eng::ui::Color silhouette = Util::SetupSilhouette(*player, false);
  for (const char* path : {"Adventure/Panel/Texture (1)", "Adventure/Panel/Texture (2)", "Adventure/Panel/Texture (3)",
                           "Pvp/Panel/Texture", "Pvp/Panel/Texture_1"}) {
    // A texture the prefab lacks is skipped, so the paths in the list are not all required to
    // exist.
    if (auto* texture = screen->find<eng::ui::Texture>(path)) texture->set_color(silhouette);
  }
  BackKeyManager::SetBackKeyAction(close);
  // Both dots are hidden before updatePvpRedPoint runs. In the opposite order these two lines
  // would wipe out whatever that call had shown.
  ui::ShowAt(screen, "Pvp/Panel/Dot", false);
  ui::ShowAt(screen, "Adventure/Dot", false);
  PartOf<ProcessButtonCombatRedPointPart>(self).updatePvpRedPoint();
  return screen;
}

// Choosing only stores the kind and moves the mark; nothing is sent until EnterPVPBasicOrTotal
// reads the stored value. An unknown kind still plays the click sound but changes neither store
// nor mark.
void ProcessButtonPvpPart::SelectPVPBasicOrTotal(int32_t kind) {
  SoundManager::Instance().Play(SoundType::Button12);
  if (kind != 1 && kind != 2) {
    eng::log_warning("ProcessButton: PvP kind {} is neither own-server (1) nor all-server (2)", kind);
    return;
  }
  StorePVPChoice(kind);
  MarkPVPChoice(PartOf<ProcessButtonScreensPart>(*this).combatSelectObj.get(), kind);
}

// Takes no argument from the button: the stored choice decides which packet goes out.
void ProcessButtonPvpPart::EnterPVPBasicOrTotal() {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::Button12);
  switch (StoredPVPChoice()) {
    // Reached when no choice was made, for instance because the screen offered none, and also when
    // the settings are missing. The choice becomes own-server and is entered by the next case.
    case 0:
      StorePVPChoice(1);
      [[fallthrough]];
    case 1:
      PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(T::enterpvp, "1", "", false);
      break;
    case 2:
      PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(T::enterPvPTotal, "1", "", false);
      break;
    default:
      // The methods here store only 1 and 2, so a value such as 3 was put into the settings some
      // other way; it is reported rather than replaced.
      eng::log_warning("ProcessButton: the stored PvP choice {} names no PvP; nothing is entered", StoredPVPChoice());
      break;
  }
}

// `type` is the packet type that BindSeasonReward attached to the lobby's GetReward button.
void ProcessButtonPvpPart::SendGetReward(Totalpacket_type type) {
  SoundManager::Instance().Play(SoundType::Button12);
  PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket(type, "", "", false);
}

void ProcessButtonPvpPart::SendPVPTotalNewsList() {
  SoundManager::Instance().Play(SoundType::Button12);
  PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket(T::pvpTotalNewsList, "", "", false);
}

// Builds the own-server lobby on top of OpenLobbyTab. If the player is missing, the screen comes
// back with only its Close click bound, and the first-draw flag is already used up.
eng::Object* ProcessButtonPvpPart::Build_pvplobby(std::string /*actionvalue*/) {
  ProcessButton& self = ControllerOf(*this);
  playerinfo* player = menus::Player("the PvP lobby");
  eng::Object* screen = OpenLobbyTab(self, Tab::pvp, "MenuTap/PVPLobby", firstPVPLobby);
  if (screen == nullptr || player == nullptr) return screen;
  eng::Object* ready = screen->find("BtnReady/base");
  // The two ready buttons share the "askpopupcheck" handler and differ in the question they pass,
  // while BtnReady10 goes to a popup of its own.
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(ready, "askpopupcheck", eng::ui::ObjectRef(ready), Ask::gogopvpLobby, std::string());
  eng::Object* ready5 = screen->find("BtnReady5/base");
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(ready5, "askpopupcheck", eng::ui::ObjectRef(ready5), Ask::gogopvp5, std::string());
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(screen->find("BtnReady10/base"), "OpenStartPVP10Popup");
  BindSeasonReward(self, screen, T::pvprewardlastseason, true);

  // Either condition is enough: VIP grade 3 or level 50 removes both covers, whereas grade 2 at
  // level 49 keeps them.
  const bool batchOpen =
      player->Data_int[Int::vipTotalcrystallastgrade] > 2 || player->Data_int[Int::lv] > 49;
  ui::ShowAt(screen, "BtnReady5/Cover", !batchOpen);
  ui::ShowAt(screen, "BtnReady10/Cover", !batchOpen);
  ui::ShowAt(screen, "MyInfo/GetReward/Dot", pvpReward == "1");
  BackKeyManager::SetBackKeyAction(screen->find("Close"));

  const int64_t tickets = player->Data_int[Int::pvpcount];
  // Five tickets is the full stock, so only another count shows a countdown. The full branch
  // leaves `pvptime` as it was.
  if (tickets != 5) {
    const std::optional<int64_t> checked = devicetime::Parse(player->Data_string[Str::pvp_checktime]);
    // An unreadable check time counts as "just now", which gives the whole 1800 seconds.
    const int64_t since = checked ? devicetime::Now() - *checked : 0;
    // A check made 1185 seconds ago leaves 1800 - 1185 = 615 seconds, shown as "10:15". The rest
    // is kept in a member, so it outlives this call.
    pvptime = menus::Int32Or(1800 - since, 0);
    ui::SetLabelAt(screen, "BtnReady/base/Fillter/Number/label",
                   std::to_string(pvptime / 60) + ":" + std::to_string(pvptime % 60));
  } else {
    ui::SetLabelAt(screen, "BtnReady/base/Fillter/Number/label", "0");
  }
  // This label is the parent of the countdown label written above: one shows the stock, the other
  // the time.
  ui::SetLabelAt(screen, "BtnReady/base/Fillter/Number", TicketCount(tickets));
  ui::ShowAt(screen, "BtnReady/base/Fillter/Dot", tickets >= 1);
  PartOf<ProcessButtonPvpLobbyPart>(self).Loadpvpranktemplate();
  PartOf<ProcessButtonFramePart>(self).UpdateTutorialEffect(UI::pvplobby);
  return screen;
}

// Follows the same course as the own-server lobby, but has a single ready button, a history button
// and no countdown.
eng::Object* ProcessButtonPvpPart::Build_pvpTotalLobby(std::string /*actionvalue*/) {
  ProcessButton& self = ControllerOf(*this);
  playerinfo* player = menus::Player("the all-server PvP lobby");
  eng::Object* screen = OpenLobbyTab(self, Tab::pvpTotal, "MenuTap/PVPLobbyServer", firstPVPTotalLobby);
  if (screen == nullptr || player == nullptr) return screen;
  eng::Object* ready = screen->find("BtnReady/base");
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(ready, "askpopupcheck", eng::ui::ObjectRef(ready), Ask::gogopvpTotal, std::string());
  BindSeasonReward(self, screen, T::pvpTotalRewardLastSeason, false);
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(screen->find("BtnHistory"), "SendPVPTotalNewsList");
  ui::ShowAt(screen, "MyInfo/GetReward/Dot", pvpTotalReward == "1");
  BackKeyManager::SetBackKeyAction(screen->find("Close"));

  ui::SetLabelAt(screen, "BtnReady/base/Fillter/Number", TicketCount(player->Data_int[Int::pvpTotalCount]));
  // This screen uses the same ticket layout, so the countdown's sprite and label are hidden and
  // only the "n / 5" text remains.
  ui::ShowAt(screen, "BtnReady/base/Fillter/Number/Sprite", false);
  ui::ShowAt(screen, "BtnReady/base/Fillter/Number/label", false);
  // The existence check must stay on the left, since it guards the indexing after it. Unlike the
  // own-server lobby, the dot follows a red-point flag and not the ticket count shown beside it.
  const bool dot = PartOf<ProcessButtonRedPointPart>(self).redpointinfo &&
                   (*PartOf<ProcessButtonRedPointPart>(self).redpointinfo)[static_cast<std::size_t>(ProcessButtonRedPointPart::redpointtype_::pvpTotalRemainCount)];
  ui::ShowAt(screen, "BtnReady/base/Dot", dot);
  PartOf<ProcessButtonPvpLobbyPart>(self).LoadPvPTotalRankTemplate();
  PartOf<ProcessButtonFramePart>(self).UpdateTutorialEffect(UI::pvpTotalLobby);
  return screen;
}

// Builds nothing itself: it puts up the waiting display and asks the server for the page and tab
// held by the lobby part. The null result therefore means "no screen from this call", not an
// error.
eng::Object* ProcessButtonPvpPart::Build_ranking(std::string /*actionvalue*/) {
  ProcessButton& self = ControllerOf(*this);
  PartOf<ProcessButtonWaitingPart>(self).Loading();
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_getranking, PartOf<ProcessButtonPvpLobbyPart>(self).totalrankingpage,
                                         PartOf<ProcessButtonPvpLobbyPart>(self).totalrankingtab);
  return nullptr;
}
