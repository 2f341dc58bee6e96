// The options screen: the switches of `binary_setup` through the server, the sound
// channels, the local-push consent and the event push, coupons, the scene replay, logout
// and the reload in another language.
#include <array>
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/stage.h"
#include "engine/core/world.h"
#include "engine/services/settings_store.h"
#include "engine/ui/arg.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/grid.h"
#include "engine/ui/handlers.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/lookups/gamedata_lookups.h"
#include "game/data/text_fields.h"
#include "game/lobby/game_manager_lobby_header_part.h"
#include "game/lobby/lobby_links.h"
#include "game/lobby/process_button_setup_part.h"
#include "game/lobby/side_screen_kit.h"
#include "game/net/client_version.h"
#include "game/net/game_manager.h"
#include "game/net/game_platform.h"
#include "game/net/header/reply_header.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using Str = playerinfo::ST_characterdata_string;
using TP = Totalpacket_type;
using side_screens::ClearClicks;
using side_screens::ClearGrid;
using side_screens::FlagAt;
using side_screens::Reposition;
using Sc = GameDataManager::ScenarioTemplate_;

// The order is a contract: index i is the character position in `binary_setup` and also the
// argument Build_setup binds to `setupmode`. Position 0 drives the music channel and position 1
// sound channel 1, so moving a path would flip another option.
constexpr const char* kSwitches[] = {"Setup/Grid/sound/Box", "Setup/Grid/se/Box", "Setup/Grid/subway/Box",
                                     "Setup/Grid/push/Box"};
// Kept on the device, not in `binary_setup`: "1" or "0", with "1" assumed while nothing is stored.
constexpr std::string_view kPushKey = "LocalAndroidPush";
// Holds the day of the month and a flag joined by '&', such as "15&1".
constexpr std::string_view kEventPushKey = "LocalEventPush";
// The event push: notification 4 with the small icon 6, at 21:50 of the day.
constexpr int32_t kEventPushId = 4;
// Passed along with the id when the push is scheduled; cancelling needs only the id.
constexpr int32_t kEventPushIcon = 6;
// Seconds since local midnight: 21 * 3600 + 50 * 60 = 78600, the same unit as the sum it is
// compared with in setupOnDayEventPush.
constexpr int64_t kEventPushAt = 21 * 3600 + 50 * 60;

// May be null, so the two helpers below check it and callers need not.
eng::services::SettingsStore* Settings() { return GamePlatform::settings; }

// Gives the fallback when there is no store, so a switch then shows its default state.
std::string Setting(std::string_view key, std::string_view fallback) {
  eng::services::SettingsStore* settings = Settings();
  return settings != nullptr ? settings->get_text(key, fallback) : std::string(fallback);
}

// Without a store the value is dropped, and the next read gives the fallback again. The result of
// the write is ignored on purpose.
void Store(std::string_view key, std::string_view value) {
  if (eng::services::SettingsStore* settings = Settings()) (void)settings->set_text(key, value);
}

// The world clock counts microseconds, so it is divided down to whole seconds before the C library
// turns it into the device's own time zone.
std::tm LocalNow() {
  const std::time_t now = static_cast<std::time_t>(eng::world().wall_clock().now_unix() / eng::k_micros_per_second);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

}  // namespace

// Compares plain character ranges, so the result does not depend on the locale; each byte of a
// multi-byte character falls outside them and is refused. An empty text has nothing to refuse and
// passes.
bool ProcessButtonSetupPart::CouponText(const std::string& text) {
  for (const char c : text) {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!letter) return false;
  }
  return true;
}

// Gives only the new value of one position, not the whole text. For "101", i = 1 finds '0' and
// gives "1", i = 2 finds '1' and gives "0"; i = 5 lies past the end, reads as '0' and gives "1".
std::string ProcessButtonSetupPart::FlipValue(const std::string& flags, int32_t i) {
  if (i < 0) return "1";
  return FlagAt(flags, i) == '0' ? "1" : "0";
}

// The handle is stored before UpdateSetup runs, because UpdateSetup finds the screen through it.
// That call comes ahead of the null check, so the sound switches are applied even when the prefab
// gives no object.
eng::Object* ProcessButtonSetupPart::Build_setup(std::string /*actionvalue*/) {
  ProcessButton& self = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(self);
  auto& click = PartOf<ProcessButtonClickPart>(self);
  screens.setupobj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("Option/Setup");
  eng::Object* screen = screens.setupobj.get();
  UpdateSetup();
  if (screen == nullptr) return nullptr;
  eng::Object* close = screen->find("Setup/Close");
  click.AddOnClickEvent(close, "ChangeUIClick", UI::WorldMap);
  // The back key takes the same path as the close button, so both leave to the world map.
  BackKeyManager::SetBackKeyAction(close);
  // One handler serves the four boxes; the bound i tells it which flag to flip.
  for (int32_t i = 0; i < 4; ++i) click.AddOnClickEvent(screen->find(kSwitches[i]), "setupmode", i);
  eng::Object* check = screen->find("Setup/BtnCheck");
  // Any click the button already carries is removed first, so one press opens a single question.
  ClearClicks(check);
  click.AddOnClickEvent(check, "askpopup", eng::ui::Arg{}, ProcessButtonConfirmPart::eAskType::CheckNoToAsk,
                        std::string("4"));
  click.AddOnClickEvent(screen->find("Setup/BtnFAQ"), "clicklobbymenu", std::string("3"), std::string("1"));
  click.AddOnClickEvent(screen->find("Setup/BtnScenario"), "OnClickScenarioBtn");
  click.AddOnClickEvent(screen->find("Setup/Grid/PushAgree/Box"), "setLocalPush");
  click.AddOnClickEvent(screen->find("Setup/Coupon"), "SetupCoupon");
  click.AddOnClickEvent(screen->find("Setup/Logout"), "SetupLogout");
  return screen;
}

// Runs when the screen is built, after a change of the push consent and on the server's reply to a
// changed option. With the screen closed only the drawing is skipped; the sound is set either way.
void ProcessButtonSetupPart::UpdateSetup() {
  ProcessButton& self = ControllerOf(*this);
  const playerinfo* game = Player();
  if (game == nullptr) return;
  const std::string& flags = game->Data_string[Str::binary_setup];
  if (eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).setupobj.get()) {
    // The mark shows only for '1'. A `binary_setup` shorter than four characters reads '0' for the
    // rest, so those boxes show as off.
    for (size_t i = 0; i < 4; ++i) ui::ShowAt(screen, std::string(kSwitches[i]) + "/OnOff", FlagAt(flags, i) == '1');
    ui::ShowAt(screen, "Setup/Grid/PushAgree/Box/OnOff", Setting(kPushKey, "1") == "1");
    const std::array<std::string, 2> args{std::string(ClientVersion::PackageVersion), "G"};
    ui::TrySetLabelAt(screen, "Setup/Ver", Util::FormatText(ui::Text("PB_TEXT_GAMEVERSION"), args));
  }
  // Here any character but '0' means on, while a missing one still reads as '0' and means off.
  const bool music = FlagAt(flags, 0) != '0';
  // The music choice is also written to the device store, so it can be read there without the
  // player's data.
  if (eng::services::SettingsStore* settings = Settings()) SoundManager::StoreLocalBgm(*settings, music);
  SoundManager::Instance().SetSoundOnOff(music, 0);
  SoundManager::Instance().SetSoundOnOff(FlagAt(flags, 1) != '0', 1);
}

// Changes nothing locally: the new value goes to the server, and the box follows when
// Header_changesetup calls UpdateSetup. Options are counted from 1 in the request, so the first
// box (i = 0) is sent as "1".
void ProcessButtonSetupPart::setupmode(int32_t i) {
  SoundManager::Instance().Play(SoundType::Button12);
  const playerinfo* game = Player();
  if (game == nullptr || i < 0) return;
  const std::string value = FlipValue(game->Data_string[Str::binary_setup], i);
  PartOf<ProcessButtonRequestPart>(ControllerOf(*this))
      .sendtotalpacket(TP::changesetup, std::to_string(i + 1), value, false);
}

// Handled on the device alone, so the screen is refreshed here rather than by a reply. Only a
// stored "0" counts as off; any other value, the default included, is switched off by the click.
void ProcessButtonSetupPart::setLocalPush() {
  SoundManager::Instance().Play(SoundType::Button12);
  if (Setting(kPushKey, "1") == "0") {
    Store(kPushKey, "1");
  } else {
    Store(kPushKey, "0");
    // Withdrawing the consent also cancels notifications already scheduled, which would otherwise
    // still appear.
    if (GameManagerCorePart* game = LivePart<GameManagerCorePart>()) game->CancelLocalNotifications(-1, true);
  }
  UpdateSetup();
}

// A popup that is still alive is used again rather than built twice. Without an options screen it
// is made on its own, and then nothing takes it down along with that screen.
void ProcessButtonSetupPart::SetupCoupon() {
  ProcessButton& self = ControllerOf(*this);
  auto& click = PartOf<ProcessButtonClickPart>(self);
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).setupobj.get();
  if (!SetupCouponObj.alive()) {
    // Under the options screen, so the screen's tear-down takes it too.
    SetupCouponObj = screen != nullptr
                         ? PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("Option/Coupon", screen, false)
                         : PartOf<ProcessButtonCorePart>(self).GetPrefabs("Option/Coupon");
  }
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  eng::Object* popup = SetupCouponObj.get();
  if (popup == nullptr) return;
  eng::Object* send = popup->find("Coupon/SendButton");
  eng::Object* block = popup->find("TouchBlock");
  // The popup may be the one from an earlier call, so its old clicks go first; otherwise one press
  // would send the coupon twice.
  ClearClicks(send);
  ClearClicks(block);
  click.AddOnClickEvent(send, "SendCoupon");
  click.AddOnClickEvent(block, "CloseSetupCoupon");
  // While the popup is open the back key closes it and not the options screen beneath.
  BackKeyManager::SetBackKeyAction(block);
}

void ProcessButtonSetupPart::CloseSetupCoupon() {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  if (eng::Object* popup = SetupCouponObj.get()) popup->destroy();
  // The back key still points at the popup's block, so it is handed back to the close button of
  // the options screen, if that screen is still there.
  if (eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).setupobj.get()) {
    BackKeyManager::SetBackKeyAction(screen->find("Setup/Close"));
  }
}

// The text is checked on the device before anything is sent. A missing input field counts as an
// empty text.
void ProcessButtonSetupPart::SendCoupon() {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* popup = SetupCouponObj.get();
  if (popup == nullptr) return;
  auto* input = popup->find<eng::ui::InputField>("Coupon");
  const std::string text = input != nullptr ? input->value() : std::string();
  // A refused text returns before the popup is destroyed, so the player can correct what was
  // typed.
  if (!CouponText(text)) {
    PartOf<ProcessButtonMessagePart>(self).MessageBox(false, "", ui::Text("PB_TEXT_COUPON"),
                                                      ui::Text("PB_TEXT_NOSYMBOLANDKOR"), "main");
    return;
  }
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(TP::registcoupon, text, "", false);
  // Closes as soon as the request is sent, without waiting for the answer.
  popup->destroy();
}

// Rebuilds the popup from the scenario table at each click. Rows of type "1" go to the adventure
// list and rows of type "2" to the contents list; another type gets no item.
void ProcessButtonSetupPart::OnClickScenarioBtn() {
  ProcessButton& self = ControllerOf(*this);
  auto& core = PartOf<ProcessButtonCorePart>(self);
  auto& click = PartOf<ProcessButtonClickPart>(self);
  SoundManager::Instance().Play(SoundType::Button12);
  if (eng::Object* old = ScenarioPopupObj.get()) old->destroy();
  ScenarioPopupObj = core.GetPrefabs("Scenario/ScenarioReplay");
  eng::Object* popup = ScenarioPopupObj.get();
  if (popup == nullptr) return;
  eng::Object* close = popup->find("Close");
  ClearClicks(close);
  click.AddOnClickEvent(close, "CloseScenarioPopup");
  BackKeyManager::SetBackKeyAction(close);
  eng::Object* adventures = popup->find("AdventureScroll/Grid");
  eng::Object* contents = popup->find("ContentsScroll/Grid");
  ClearGrid(adventures);
  ClearGrid(contents);
  const auto& table = GameDataManager::scenarioTemplate;
  // Rows count from 1, and the first one with an empty description ends the list, so a blank row
  // hides all that follow it.
  for (int32_t row = 1; row < table.Rows() && !table(row, Sc::tutorialTitleDesc).empty(); ++row) {
    const int32_t condition = net::Int32Or(table(row, Sc::openCondition));
    // Only a condition above 0 names an adventure. Without one the name stays empty and the cover
    // keeps the text of its prefab.
    const std::string name = condition > 0 ? GameDataManager::GetAdventureTextData(condition, 3) : std::string();
    const std::string title = ui::Text(table(row, Sc::tutorialTitleDesc_key));
    const int32_t step = net::Int32Or(table(row, Sc::tutorialType));
    const std::string_view type = table(row, Sc::ScenarioType);
    if (type == "1") {
      eng::Object* item = core.GetPrefabsBase("Scenario/AdventureReplay_Item", adventures, false);
      // A missing item ends the loop, but the grids are still laid out below with what was added
      // so far.
      if (item == nullptr) break;
      ui::SetLabelAt(item, "Contents_Title", title);
      eng::Object* replay = item->find("BtnSenarioReplay");
      eng::Object* cover = item->find("Cover/CoverBG");
      ClearClicks(replay);
      ClearClicks(cover);
      click.AddOnClickEvent(replay, "ReplayScenario", step);
      // The cover carries its own click, so a press on it explains the lock with the adventure's
      // name instead of starting the replay.
      click.AddOnClickEvent(cover, "ScenarioLocked", name);
      if (!name.empty()) ui::SetLabelAt(item, "Cover/CoverText", name);
    } else if (type == "2") {
      eng::Object* item = core.GetPrefabsBase("Scenario/ContentsReplay_Item", contents, false);
      if (item == nullptr) break;
      ui::SetLabelAt(item, "Contents_Title", title);
      eng::Object* replay = item->find("BtnContentsReplay");
      ClearClicks(replay);
      click.AddOnClickEvent(replay, "ReplayScenario", step);
    }
  }
  // The layout is done once, after all items are in, rather than for each one.
  Reposition(adventures);
  Reposition(contents);
}

void ProcessButtonSetupPart::CloseScenarioPopup() {
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  if (eng::Object* popup = ScenarioPopupObj.get()) popup->destroy();
}

// The number is the `tutorialType` column of the clicked row, bound to the button by
// OnClickScenarioBtn.
void ProcessButtonSetupPart::ReplayScenario(int32_t tutorialType) {
  SoundManager::Instance().Play(SoundType::Button12);
  LinksAboveLobby().StartTutorial(ControllerOf(*this), static_cast<GameDataManager::TutorialType_>(tutorialType),
                                  false);
}

// The name OnClickScenarioBtn bound to the cover fills the placeholder of the message; it is moved
// into the array and must not be read afterwards.
void ProcessButtonSetupPart::ScenarioLocked(std::string name) {
  SoundManager::Instance().Play(SoundType::Button12);
  const std::array<std::string, 1> args{std::move(name)};
  PartOf<ProcessButtonMessagePart>(ControllerOf(*this))
      .MessageBox(false, "", ui::Text("PB_TEXT_SCENARIO_TITLE"),
                  Util::FormatText(ui::Text("PB_TEXT_SCENARIO_REPLAY_FAIL"), args), "main");
}

// Leaves the lobby the same way a language change does, by loading the Title stage; no request is
// sent here.
void ProcessButtonSetupPart::SetupLogout() { AsBehaviour(ControllerOf(*this)).start_routine(ReloadTitle()); }

// The language is selected before the load starts, so the Title stage comes up with it already
// set.
void ProcessButtonSetupPart::SetLanguage(std::string language) {
  TextManager::Instance().SelectLanguage(language);
  AsBehaviour(ControllerOf(*this)).start_routine(ReloadTitle());
}

// Loads in the background over several frames. The routine holds the load until it is done or has
// failed; a failure just ends the loop and leaves the current stage in place.
eng::Routine ProcessButtonSetupPart::ReloadTitle() {
  std::shared_ptr<eng::StageLoad> load = eng::world().stages().load_async("Title");
  // Activation is held back at first and allowed from progress 0.9 on, so the stage does not
  // switch early. The loop goes on after that, since the load still has to finish.
  load->allow_activation(false);
  while (!load->done() && !load->failed()) {
    if (load->progress() >= 0.9f) load->allow_activation(true);
    co_await eng::next_frame();
  }
}

// Each call turns the event push to its other state. With nothing stored the flag reads "1", so
// the first call switches it off.
void ProcessButtonSetupPart::setupOnDayEventPush() {
  const std::tm now = LocalNow();
  const std::string today = std::to_string(now.tm_mday);
  const std::string stored = Setting(kEventPushKey, today + "&1");
  // Takes the part after '&': "15&1" gives "1". The day is written on each call but not compared
  // here.
  const std::string flag(net::FieldAt(stored, 1, '&'));
  GameManagerCorePart* game = LivePart<GameManagerCorePart>();
  if (flag == "0") {
    Store(kEventPushKey, today + "&1");
    // Only a time still ahead today; a past one would fire at once.
    const int64_t left = kEventPushAt - (now.tm_hour * 3600 + now.tm_min * 60 + now.tm_sec);
    // At 20:00:00 the day has run 72000 seconds, so 78600 - 72000 = 6600 seconds are left. At
    // 21:50:00 sharp nothing is left and nothing is scheduled, though the flag already says on.
    if (game != nullptr && left > 0) {
      game->SendLocalNotifications(static_cast<double>(left), ui::Text("PB_TEXT_GLIMMERTON"),
                                   ui::Text("PB_TEXT_EVENTENDCLOSE"), kEventPushId, kEventPushIcon);
    }
  } else {
    Store(kEventPushKey, today + "&0");
    // Cancels by its own id, so other scheduled notifications stay.
    if (game != nullptr) game->CancelLocalNotifications(kEventPushId, false);
  }
}

// The server's answer to a changed option, and the point where a click on a box becomes visible.
// Field 3 names the option, counted from 1; an empty field reads as 0 and takes the UpdateSetup
// path.
void GameManagerLobbyHeaderPart::Header_changesetup(const ReplyHeader& header) {
  ProcessButton* ui = LiveProcessButton();
  const playerinfo* game = Player();
  if (ui == nullptr || game == nullptr) return;
  const std::string& asked = header.field(3);
  const int32_t option = asked.empty() ? 0 : net::header::NumberField(header, 3, "Header_changesetup", "read as 0").value_or(0);
  // Options above 5 have their check box elsewhere, reached through the links and counted from 0:
  // option 6 is passed on as 5.
  if (option > 5) {
    LinksAboveLobby().UpdateCheckBox(*ui, option - 1);
    return;
  }
  PartOf<ProcessButtonSetupPart>(*ui).UpdateSetup();
}

// The names must equal the strings given to AddOnClickEvent, and the bound arguments must fit the
// method, such as the int32_t for `setupmode` and the text for `ScenarioLocked`.
void ProcessButtonSetupPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonSetupPart::setupmode>("setupmode");
  t.add<&ProcessButtonSetupPart::setLocalPush>("setLocalPush");
  t.add<&ProcessButtonSetupPart::SetupCoupon>("SetupCoupon");
  t.add<&ProcessButtonSetupPart::CloseSetupCoupon>("CloseSetupCoupon");
  t.add<&ProcessButtonSetupPart::SendCoupon>("SendCoupon");
  t.add<&ProcessButtonSetupPart::OnClickScenarioBtn>("OnClickScenarioBtn");
  t.add<&ProcessButtonSetupPart::CloseScenarioPopup>("CloseScenarioPopup");
  t.add<&ProcessButtonSetupPart::ReplayScenario>("ReplayScenario");
  t.add<&ProcessButtonSetupPart::ScenarioLocked>("ScenarioLocked");
  t.add<&ProcessButtonSetupPart::SetupLogout>("SetupLogout");
  t.add<&ProcessButtonSetupPart::SetLanguage>("SetLanguage");
  t.add<&ProcessButtonSetupPart::setupOnDayEventPush>("setupOnDayEventPush");
}
