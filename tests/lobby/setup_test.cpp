// The options screen on the game stage: the switches and the sound channels from
// `binary_setup`, the flip requests, the local-push consent, the event push and the coupon.
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/stage.h"
#include "engine/core/world.h"
#include "engine/services/notifications.h"
#include "engine/services/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/web_links.h"
#include "game/data/playerinfo.h"
#include "game/lobby/process_button_setup_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_platform.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "support/game_stage_fixture.h"
#include "support/harness/reply_entry.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using Str = playerinfo::ST_characterdata_string;

// A local time of 27 December 2026.
eng::Micros LocalAt(int hour, int minute) {
  std::tm t{};
  // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 give December 2026.
  t.tm_year = 126;
  t.tm_mon = 11;
  t.tm_mday = 27;
  t.tm_hour = hour;
  t.tm_min = minute;
  // A value of -1 lets mktime work out daylight saving itself, so the hour stays the local hour
  // that was asked for.
  t.tm_isdst = -1;
  return static_cast<eng::Micros>(std::mktime(&t)) * eng::k_micros_per_second;
}

// Opens the options screen for every test with the flags "1011", an empty settings store and a
// notification list that can be read back. The tests then change the model or click, and compare
// the stores and the sent requests.
class Setup : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    SettleRequests();
    // Both stores go in before the screen opens: the opening alone already writes "local_bgm", as
    // the first test checks.
    GamePlatform::settings = &settings;
    GamePlatform::notifications = &notifications;
    // The stage holds a single object of the name that TitleLoaded() looks for, so a load can be
    // seen without building the real title.
    world().stages().add("Title", [](eng::World& w) { w.create("TitleStage"); });
    // The flags have to be in the model before ChangeUI, because the screen draws its switches
    // from them as it opens.
    Flags("1011");
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::setup, "");
    step(2);
    ASSERT_NE(Screen(), nullptr);
  }
  // Writes the model only. An open screen follows after the next reply, as the first test shows
  // with its "40" header.
  void Flags(const std::string& flags) { Player(game()).Data_string[Str::binary_setup] = flags; }
  eng::Object* Screen() { return PartOf<ProcessButtonScreensPart>(ui()).setupobj.get(); }
  bool Shown(const std::string& path) { return Screen()->find(path)->active_self(); }
  ProcessButtonSetupPart& Part() { return PartOf<ProcessButtonSetupPart>(ui()); }
  // Runs frames until a stand-in title stage is built; true once it is.
  bool TitleLoaded() {
    // Gives up after 30 frames, so a load that never comes fails the test instead of hanging it.
    for (int i = 0; i < 30 && At("TitleStage") == nullptr; ++i) step();
    return At("TitleStage") != nullptr;
  }

  eng::services::MemorySettingsStore settings;
  eng::services::RecordedNotifications notifications;
};

TEST_F(Setup, TheFlagsShowTheSwitchesAndSetTheSoundChannels) {
  // Each character of "1011" is one switch, read from the left: sound on, effects off, subway on,
  // push on. The consent is not among them; it comes from the settings store.
  EXPECT_TRUE(Shown("Setup/Grid/sound/Box/OnOff"));
  EXPECT_FALSE(Shown("Setup/Grid/se/Box/OnOff"));
  EXPECT_TRUE(Shown("Setup/Grid/subway/Box/OnOff"));
  EXPECT_TRUE(Shown("Setup/Grid/push/Box/OnOff"));
  EXPECT_TRUE(Shown("Setup/Grid/PushAgree/Box/OnOff")) << "the consent defaults to on";
  EXPECT_FALSE(SoundManager::Instance().BGM.mute());
  EXPECT_TRUE(SoundManager::Instance().ClickSound.mute()) << "effects are off";
  EXPECT_EQ(settings.get_text("local_bgm"), "1");

  Flags("0");  // too short for the effects: they read '0' as well
  // The reply makes the open screen read the flags again. The result follows the "0" in the model,
  // although the header itself ends in 1,1.
  test_support::ReceiveDataHeader(game(), "40,True,1,1");
  EXPECT_TRUE(SoundManager::Instance().BGM.mute());
  EXPECT_TRUE(SoundManager::Instance().ClickSound.mute());
  EXPECT_EQ(settings.get_text("local_bgm"), "0");
  EXPECT_FALSE(Shown("Setup/Grid/sound/Box/OnOff"));
}

// The request carries the position plus one and the opposite of the flag found there. Position 2
// of "1011" holds '1', which gives "1,3,0,". Position 8 of "10110" does not exist and reads as
// '0', which gives "1,9,1,".
TEST_F(Setup, AFlipSendsTheOptionNumberAndTheNewValue) {
  struct Case {
    const char* flags;
    int32_t position;
    const char* sent;
  } cases[] = {
      {"1011", 2, "1,3,0,"},
      {"10110", 8, "1,9,1,"},  // padded with '0' up to the position
      {"1011", 1, "1,2,1,"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    Flags(c.flags);
    // Taken before the call, so that SentTotalpackets returns just what this case sent.
    const size_t before = RequestCount();
    Part().setupmode(c.position);
    EXPECT_EQ(SentTotalpackets(before), (std::vector<std::string>{c.sent}));
    SettleRequests();
    advance(1.0f);  // past the guard against a second send
  }
  const std::string flags = Player(game()).Data_string[Str::binary_setup];
  Screen()->find<eng::ui::Button>("Setup/Grid/subway/Box")->click();
  EXPECT_EQ(Player(game()).Data_string[Str::binary_setup], flags) << "the flags change only by the reply";
}

TEST_F(Setup, TheConsentTapStoresOffAndCancelsEveryNotification) {
  eng::services::LocalNotification waiting;
  // The id differs from the event push's own 4, so the empty list below shows that the consent
  // cancels other notifications too.
  waiting.id = 7;
  notifications.schedule(waiting);
  Screen()->find<eng::ui::Button>("Setup/Grid/PushAgree/Box")->click();
  EXPECT_EQ(settings.get_text("LocalAndroidPush"), "0");
  EXPECT_TRUE(notifications.scheduled().empty());
  EXPECT_FALSE(Shown("Setup/Grid/PushAgree/Box/OnOff"));
  Screen()->find<eng::ui::Button>("Setup/Grid/PushAgree/Box")->click();
  EXPECT_EQ(settings.get_text("LocalAndroidPush"), "1");
}

// The stored text is the day of the month, '&' and the new state. The calls build on each other:
// off, on and off again at 20:00, then on at 22:00.
TEST_F(Setup, TheEventPushSchedulesOnlyAheadAndCancelsWhenOff) {
  // The clock is replaced before the first call, since the stored day and the choice to schedule
  // both come from it.
  world().set_wall_clock(std::make_unique<eng::ManualWallClock>(LocalAt(20, 0), false));
  Part().setupOnDayEventPush();
  EXPECT_EQ(settings.get_text("LocalEventPush"), "27&0") << "no key reads as on: the first call turns it off";
  EXPECT_TRUE(notifications.scheduled().empty());
  Part().setupOnDayEventPush();
  EXPECT_EQ(settings.get_text("LocalEventPush"), "27&1");
  // Stops the test here if the list is empty, because the next lines read its first entry.
  ASSERT_EQ(notifications.scheduled().size(), 1u);
  EXPECT_EQ(notifications.scheduled()[0].id, 4);
  EXPECT_EQ(notifications.scheduled()[0].fire_unix_us, LocalAt(21, 50));
  Part().setupOnDayEventPush();
  EXPECT_TRUE(notifications.scheduled().empty()) << "off cancels notification 4";

  // The push is off at this point, so the next call turns it on. The setting is stored as on even
  // though nothing is left to schedule today.
  world().set_wall_clock(std::make_unique<eng::ManualWallClock>(LocalAt(22, 0), false));
  Part().setupOnDayEventPush();
  EXPECT_EQ(settings.get_text("LocalEventPush"), "27&1");
  EXPECT_TRUE(notifications.scheduled().empty()) << "21:50 has passed today";
}

// A comma in the text would add a field to the comma-separated request. The empty text holds no
// forbidden character, so it is sent, as "7,,,".
TEST_F(Setup, ACouponSendsOnlyLettersAndDigits) {
  struct Case {
    const char* text;
    bool sent;
  } cases[] = {{"AB-12", false}, {"AB12,7", false}, {"ab|1", false}, {"Ab12xY9", true}, {"", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A refused case leaves its popup open, so the pointer is read again after each click.
    Screen()->find<eng::ui::Button>("Setup/Coupon")->click();
    eng::Object* popup = Part().SetupCouponObj.get();
    ASSERT_NE(popup, nullptr);
    popup->find<eng::ui::InputField>("Coupon")->set_value(c.text);
    const size_t before = RequestCount();
    popup->find<eng::ui::Button>("Coupon/SendButton")->click();
    step();
    EXPECT_EQ(SentTotalpackets(before), c.sent ? std::vector<std::string>{"7," + std::string(c.text) + ",,"}
                                               : std::vector<std::string>{});
    EXPECT_EQ(Part().SetupCouponObj.alive(), !c.sent) << "a refused text keeps the popup";
    // A message box left by this case is removed, so that the next one starts without it.
    if (eng::Object* box = PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get()) box->destroy();
    step();
  }
}

// The social-page button opens the build's page and then goes back to the lobby; a build
// that names no page, or one on a host it does not allow, leaves the options shown.
TEST_F(Setup, TheSocialPageButtonReturnsToTheLobbyOnlyOnceThePageOpened) {
  weblinks::SetAllowedHosts({"example.com"});
  const struct {
    const char* name;
    const char* page;
    bool opens;
    const char* warning;
  } cases[] = {{"no page", "", false, nullptr},
               {"an allowed page", "https://example.com/game", true, nullptr},
               {"a page elsewhere", "https://elsewhere.test/game", false, "web link refused"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    weblinks::SetSocialPage(c.page);
    // A page that opened has left the stage in the lobby, so each case enters the options again.
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::setup, "");
    step(2);
    const size_t opened = device().opened_urls().size();
    const size_t from = log_lines().size();
    Screen()->find<eng::ui::Button>("Setup/BtnFAQ")->click();
    step(2);
    // Must hold before back() is called on the list below.
    ASSERT_EQ(device().opened_urls().size(), opened + (c.opens ? 1 : 0));
    if (c.opens) {
      EXPECT_EQ(device().opened_urls().back(), c.page);
    }
    EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, c.opens ? UI::lobby : UI::setup);
    // The screen may be destroyed or merely hidden after the return to the lobby; both count as
    // not shown.
    EXPECT_EQ(Screen() != nullptr && Screen()->active_in_hierarchy(), !c.opens);
    std::string warnings;
    // Reads only the lines logged since the click. A case that names no warning must have produced
    // none at all.
    for (size_t i = from; i < log_lines().size(); ++i) {
      if (log_lines()[i].level >= eng::LogLevel::warning) warnings += log_lines()[i].text + "\n";
    }
    if (c.warning == nullptr) {
      EXPECT_EQ(warnings, "");
    } else {
      EXPECT_NE(warnings.find(c.warning), std::string::npos) << warnings;
    }
  }
  // Both settings live outside the fixture, so they are emptied again for the tests that follow.
  weblinks::SetSocialPage("");
  weblinks::SetAllowedHosts({});
}

TEST_F(Setup, LogoutLoadsTheTitleStage) {
  Part().SetupLogout();
  EXPECT_TRUE(TitleLoaded());
}

TEST_F(Setup, AnotherLanguageReloadsTheTitleStage) {
  Part().SetLanguage("english");
  EXPECT_TRUE(TitleLoaded());
}

}  // namespace
