/*
 * Drives the PvP choice screen and the two PvP lobbies through the UI parts, then reads back which
 * objects are shown, what the settings store and which packets go out. The CombatSelect fixture
 * sets the server's opening day, opens the choice screen and presses its Pvp button; PvpLobbies
 * reuses it and switches between the own-server and all-server lobbies. Several tests loop over a
 * table of cases on one running stage, so each pass must set every value it depends on again.
 * Requests and sounds left from earlier steps are cleared before the action under test, because
 * the assertions compare whole lists.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/client/sound/sound_type.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_manager_server_start_part.h"
#include "game/pvp/process_button_pvp_lobby_part.h"
#include "game/pvp/process_button_pvp_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"
#include "support/ui_recorder.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;
using GDM = GameDataManager;
using test_support::ClickBindings;
using test_support::GridRows;
using Log = std::vector<std::string>;

// Holds the choice as a number: 1 is the own server and 2 is all servers. A missing key reads as
// 0, never chosen.
constexpr const char* kChoiceKey = "local1_user-1_LastEnterPVP";

// "yyyy-MM-dd HH:mm:ss" of a device moment.
std::string TimeText(int64_t t) {
  // The % operator keeps the sign, so a day is added and the remainder taken again. A moment one
  // second before the epoch gives -1, then 86399, which prints as 23:59:59.
  const int64_t s = ((t % 86'400) + 86'400) % 86'400;
  char clock[16];
  std::snprintf(clock, sizeof clock, " %02d:%02d:%02d", static_cast<int>(s / 3600), static_cast<int>(s / 60 % 60),
                static_cast<int>(s % 60));
  return devicetime::DateText(t) + clock;
}

class CombatSelect : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    step(2);
  }
  // The server opened `days` days ago (negative: it opens later).
  void ServerOpenedDaysAgo(int64_t days) {
    // The time is cut to midnight, so 0 days means "opens today" at any hour, and -1 gives the
    // coming midnight.
    PartOf<GameManagerServerStartPart>(game()).admin_serverStartDate =
        devicetime::DateText(devicetime::Now() - days * 86'400) + " 00:00:00";
  }
  // Returns null if the screen did not open, so callers assert on it before use. Requests caused
  // by opening are dropped, which lets PressPvp report what came after.
  eng::Object* Open() {
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::CombatSelect, "");
    step(2);
    peer().clear_requests();
    return PartOf<ProcessButtonScreensPart>(ui()).combatSelectObj.get();
  }
  bool Shown(eng::Object* screen, const char* path) { return screen->find(path)->active_self(); }
  Log PressPvp() {
    click("UI Root/base/CombatSelect/Pvp");
    step(2);
    return peer().totalpackets();
  }
  playerinfo& Player() { return ::Player(game()); }
  int32_t StoredChoice() { return services().settings->get_int(kChoiceKey, 0); }
};

// Whether the all-server PvP has opened, and the stored choice: which buttons and marks the
// screen shows, what it stores, and what "Pvp" enters.
TEST_F(CombatSelect, TheChoiceFollowsTheOpeningDayAndTheStoredKind) {
  struct Case {
    const char* name;
    // When set, this text replaces the date worked out from openedDaysAgo.
    std::string startDate;  // empty: opened a day ago
    int64_t openedDaysAgo;
    bool stored;
    int32_t choice;
    bool offered;  // the own-server and all-server buttons are shown
    bool ownMark, allMark;
    int32_t storedAfter;
    // The packets that "Pvp" sends: "3,1,," enters the own-server PvP and "155,1,," the all-server
    // one. An empty list means that nothing may be sent, as for the unknown choice 7.
    Log entered;
  } cases[] = {
      {"before the opening day, never chosen", "", -1, false, 0, false, true, false, 0, {"3,1,,"}},
      {"before the opening day, all servers chosen", "", -1, true, 2, false, true, false, 2, {"155,1,,"}},
      {"opening day, never chosen", "", 0, false, 0, true, true, false, 1, {"3,1,,"}},
      {"open, own server", "", 5, true, 1, true, true, false, 1, {"3,1,,"}},
      {"open, all servers", "", 5, true, 2, true, false, true, 2, {"155,1,,"}},
      {"open, an unknown choice", "", 5, true, 7, true, true, false, 7, {}},
      {"a start date that is no date", "soon", 0, false, 0, false, true, false, 0, {"3,1,,"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.stored) {
      services().settings->set_int(kChoiceKey, c.choice);
    } else {
      // Settings last from one pass to the next, and opening or entering can store a 1, so a
      // "never chosen" case has to remove the key.
      services().settings->remove(kChoiceKey);
    }
    ServerOpenedDaysAgo(c.openedDaysAgo);
    // Must follow ServerOpenedDaysAgo, which writes the same field.
    if (!c.startDate.empty()) PartOf<GameManagerServerStartPart>(game()).admin_serverStartDate = c.startDate;
    eng::Object* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Shown(screen, "Pvp/Panel/SeverPVP"), c.offered);
    EXPECT_EQ(Shown(screen, "Pvp/Panel/AllPVP"), c.offered);
    EXPECT_EQ(Shown(screen, "Pvp/Panel/SeverPVP/Check"), c.ownMark);
    EXPECT_EQ(Shown(screen, "Pvp/Panel/AllPVP/Check"), c.allMark);
    // Opening the screen already stores 1 when the all-server PvP is open and nothing was chosen.
    // Before the opening day the value stays missing, and an unknown 7 is kept although the own
    // server is marked.
    EXPECT_EQ(StoredChoice(), c.storedAfter);
    if (c.offered) {
      EXPECT_EQ(ClickBindings(screen->find("Pvp/Panel/AllPVP")), "SelectPVPBasicOrTotal(int32 2)");
    }
    EXPECT_EQ(PressPvp(), c.entered);
    if (c.storedAfter == 0) {
      EXPECT_EQ(StoredChoice(), 1) << "entering stores the own server";
    }
  }
}

TEST_F(CombatSelect, SelectingAKindMovesTheMarkAndStoresIt) {
  ServerOpenedDaysAgo(3);
  eng::Object* screen = Open();
  ASSERT_NE(screen, nullptr);
  click("UI Root/base/CombatSelect/Pvp/Panel/AllPVP");
  EXPECT_EQ(StoredChoice(), 2);
  EXPECT_FALSE(Shown(screen, "Pvp/Panel/SeverPVP/Check"));
  EXPECT_TRUE(Shown(screen, "Pvp/Panel/AllPVP/Check"));
  click("UI Root/base/CombatSelect/Pvp/Panel/SeverPVP");
  EXPECT_EQ(StoredChoice(), 1);
  EXPECT_TRUE(Shown(screen, "Pvp/Panel/SeverPVP/Check"));
  EXPECT_FALSE(Shown(screen, "Pvp/Panel/AllPVP/Check"));
  // Nothing was cleared since Open, so a single packet here also proves that the two selections
  // sent none.
  EXPECT_EQ(PressPvp(), Log{"3,1,,"});
}

TEST_F(CombatSelect, TheAdventurePointerShowsWhileGuideMissionSevenIsOpen) {
  ServerOpenedDaysAgo(3);
  GridRows rows;
  std::vector<std::string> missions(7, "");
  // Mission 7 is the seventh row, with six empty rows before it, and needs a count of 3.
  missions[6] = GridRows::Row("7", GDM::newMissionTemplate_::max, {{GDM::newMissionTemplate_::needvalue, "3"}});
  rows.Fill(GDM::newMissionTemplate, missions);
  // The pointer needs mission 7 to be the current one with its count still below 3: a count of 2
  // shows it and 3 does not. Missions 6 and 8 do not show it even at 0.
  struct Case {
    int64_t mission, count;
    bool pointer;
  } cases[] = {{7, 2, true}, {7, 3, false}, {6, 0, false}, {8, 0, false}};
  for (const Case& c : cases) {
    // Packs both values into one number for the trace: mission 7 with count 2 reads 72.
    SCOPED_TRACE(c.mission * 10 + c.count);
    Player().Data_int[Int::guidemission_curid] = c.mission;
    Player().Data_int[Int::guidemission_curcount] = c.count;
    // Builds the flags anew, then the next line switches the mark on, so every pass proves that
    // opening turns it off.
    PartOf<ProcessButtonRedPointPart>(ui()).redpointinfo.emplace();
    (*PartOf<ProcessButtonRedPointPart>(ui()).redpointinfo)[static_cast<size_t>(ProcessButtonRedPointPart::redpointtype_::pvpRemain_new)] = true;
    eng::Object* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Shown(screen, "Adventure/Panel/tutorialeffect"), c.pointer);
    EXPECT_FALSE(Shown(screen, "Pvp/Panel/tutorialeffect"));
    // Opening the choice screen clears this mark whatever the current mission is.
    EXPECT_FALSE((*PartOf<ProcessButtonRedPointPart>(ui()).redpointinfo)[static_cast<size_t>(ProcessButtonRedPointPart::redpointtype_::pvpRemain_new)]);
    EXPECT_EQ(ClickBindings(screen->find("Adventure")), "ChangeUIClick(enum ProcessButton::UI_STATE 4)");
  }
}

// Adds nothing to the fixture; it gives the lobby tests a suite name of their own.
class PvpLobbies : public CombatSelect {};

TEST_F(PvpLobbies, TheOwnServerLobbyShowsTicketsTimerAndCovers) {
  // The local name hides the fixture's ui() from here on, even in its own initializer, so this->
  // is needed.
  ProcessButton& ui = this->ui();
  // The timer counts down 30 minutes from the last check: after 95 s, 1800 - 95 = 1705 s, shown as
  // "28:25". Numbers are not padded, so 5 s left reads "0:5", and full tickets show "0". The
  // covers on the 5 and 10 buttons come off at VIP 3 or at level 50; VIP 2 at level 49 meets
  // neither.
  struct Case {
    const char* name;
    int64_t tickets, vip, level, secondsSinceCheck;
    std::string reward;
    std::string timer, count;
    bool dot, covered, rewardDot;
  } cases[] = {
      {"full tickets", 5, 0, 10, 0, "0", "0", "5 / 5", true, true, false},
      {"no ticket", 0, 3, 10, 95, "1", "28:25", "0 / 5", false, false, true},
      {"level 50", 2, 2, 50, 1795, "0", "0:5", "2 / 5", true, false, false},
      {"VIP 2 at level 49", 1, 2, 49, 0, "0", "30:0", "1 / 5", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Player().Data_int[Int::pvpcount] = c.tickets;
    Player().Data_int[Int::vipTotalcrystallastgrade] = c.vip;
    Player().Data_int[Int::lv] = c.level;
    // Set relative to the present device time, so the expected remainder does not depend on when
    // the test runs.
    Player().Data_string[Str::pvp_checktime] = TimeText(devicetime::Now() - c.secondsSinceCheck);
    PartOf<ProcessButtonPvpPart>(ui).pvpReward = c.reward;
    PartOf<ProcessButtonSwitchPart>(ui).ChangeUI(UI::pvplobby, "");
    eng::Object* lobby = PartOf<ProcessButtonCorePart>(ui).menuTapObj[static_cast<size_t>(ProcessButtonCorePart::eMenuTap::pvp)].get();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(lobby->find<eng::ui::Label>("BtnReady/base/Fillter/Number/label")->text(), c.timer);
    EXPECT_EQ(lobby->find<eng::ui::Label>("BtnReady/base/Fillter/Number")->text(), c.count);
    EXPECT_EQ(Shown(lobby, "BtnReady/base/Fillter/Dot"), c.dot);
    EXPECT_EQ(Shown(lobby, "BtnReady5/Cover"), c.covered);
    EXPECT_EQ(Shown(lobby, "BtnReady10/Cover"), c.covered);
    EXPECT_EQ(Shown(lobby, "MyInfo/GetReward/Dot"), c.rewardDot);
  }
  // The click bindings do not vary by case, so they are read once from the lobby that the last
  // pass left.
  eng::Object* lobby = PartOf<ProcessButtonCorePart>(ui).menuTapObj[static_cast<size_t>(ProcessButtonCorePart::eMenuTap::pvp)].get();
  EXPECT_EQ(ClickBindings(lobby->find("BtnReady/base")), "askpopupcheck(object, enum ProcessButton::eAskType 151, text \"\")");
  EXPECT_EQ(ClickBindings(lobby->find("BtnReady5/base")), "askpopupcheck(object, enum ProcessButton::eAskType 56, text \"\")");
  EXPECT_EQ(ClickBindings(lobby->find("MyInfo/RewardList")), "objsetactive(object, bool true, bool true, object)");
  EXPECT_EQ(ClickBindings(lobby->find("MyInfo/GetReward")), "SendGetReward(enum Totalpacket_type 48)");
}

// The slide-in plays on the first lobby drawn after the lobby only.
TEST_F(PvpLobbies, TheSlideInPlaysOncePerVisitFromTheLobby) {
  ProcessButton& ui = this->ui();
  const auto tween = [&](ProcessButtonCorePart::eMenuTap tab) {
    return PartOf<ProcessButtonCorePart>(ui).menuTapObj[static_cast<size_t>(tab)].get()->get<eng::ui::TweenPosition>();
  };
  // The second round proves that going back to the lobby makes both slide-ins play again.
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    PartOf<ProcessButtonSwitchPart>(ui).ChangeUI(UI::lobby, "");
    PartOf<ProcessButtonSwitchPart>(ui).ChangeUI(UI::pvplobby, "");
    EXPECT_TRUE(tween(ProcessButtonCorePart::eMenuTap::pvp)->enabled());
    PartOf<ProcessButtonSwitchPart>(ui).ChangeUI(UI::pvplobby, "");
    EXPECT_FALSE(tween(ProcessButtonCorePart::eMenuTap::pvp)->enabled());
    PartOf<ProcessButtonSwitchPart>(ui).ChangeUI(UI::pvpTotalLobby, "");
    // The own-server lobby was drawn in between, but this one was not yet drawn since the lobby,
    // so its own slide-in is still due.
    EXPECT_TRUE(tween(ProcessButtonCorePart::eMenuTap::pvpTotal)->enabled());
    PartOf<ProcessButtonSwitchPart>(ui).ChangeUI(UI::pvpTotalLobby, "");
    EXPECT_FALSE(tween(ProcessButtonCorePart::eMenuTap::pvpTotal)->enabled());
  }
}

TEST_F(PvpLobbies, TheAllServerLobbysDotFollowsItsRedDotNotItsCount) {
  ProcessButton& ui = this->ui();
  // Tickets and red dot are set against each other: no tickets with the dot on, two tickets with
  // it off. A dot taken from the count would fail both rows.
  struct Case {
    int64_t tickets;
    bool redDot;
    std::string count;
  } cases[] = {{0, true, "0 / 5"}, {2, false, "2 / 5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tickets);
    Player().Data_int[Int::pvpTotalCount] = c.tickets;
    PartOf<ProcessButtonRedPointPart>(ui).redpointinfo.emplace();
    (*PartOf<ProcessButtonRedPointPart>(ui).redpointinfo)[static_cast<size_t>(ProcessButtonRedPointPart::redpointtype_::pvpTotalRemainCount)] = c.redDot;
    PartOf<ProcessButtonPvpPart>(ui).pvpTotalReward = "0";
    PartOf<ProcessButtonSwitchPart>(ui).ChangeUI(UI::pvpTotalLobby, "");
    eng::Object* lobby = PartOf<ProcessButtonCorePart>(ui).menuTapObj[static_cast<size_t>(ProcessButtonCorePart::eMenuTap::pvpTotal)].get();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(lobby->find<eng::ui::Label>("BtnReady/base/Fillter/Number")->text(), c.count);
    EXPECT_EQ(Shown(lobby, "BtnReady/base/Dot"), c.redDot);
    EXPECT_FALSE(Shown(lobby, "BtnReady/base/Fillter/Number/Sprite"));
    EXPECT_FALSE(Shown(lobby, "BtnReady/base/Fillter/Number/label"));
    EXPECT_FALSE(Shown(lobby, "MyInfo/GetReward/Dot"));
    EXPECT_EQ(ClickBindings(lobby->find("MyInfo/RewardList")), "objsetactive(object, bool true, bool true)");
  }
  // Drops what opening the lobbies sent, so the list holds the two clicks in their order: 193 for
  // the reward, 191 for the history.
  peer().clear_requests();
  click("UI Root/base/PVPLobbyServer/MyInfo/GetReward");
  click("UI Root/base/PVPLobbyServer/BtnHistory");
  step(2);
  EXPECT_EQ(peer().totalpackets(), (Log{"193,,,", "191,,,"}));
}

// The lobbies' request buttons play their own sound before they send.
TEST_F(PvpLobbies, TheRequestButtonsPlayTheirSoundAndSend) {
  ProcessButton& ui = this->ui();
  ProcessButtonPvpPart& pvp = PartOf<ProcessButtonPvpPart>(ui);
  struct Case {
    const char* name;
    std::function<void()> press;
    SoundType sound;
    // In the "enter" row the two text arguments follow the packet number: "2" and "1" give
    // "3,2,1,".
    std::string sent;
  } cases[] = {
      {"news", [&] { pvp.SendPVPTotalNewsList(); }, SoundType::Button12, "191,,,"},
      {"reward", [&] { pvp.SendGetReward(Totalpacket_type::pvpTotalRewardLastSeason); }, SoundType::Button12, "193,,,"},
      {"enter", [&] { PartOf<ProcessButtonPvpLobbyPart>(ui).SendEnterPVP(Totalpacket_type::enterpvp, "2", "1"); }, SoundType::paper01, "3,2,1,"},
  };
  RecordSounds();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Lets the previous press run out before the lists are cleared, so its packet or sound is not
    // counted for this case.
    step(2);
    peer().clear_requests();
    ClearSounds();
    c.press();
    step(2);
    // The whole list is compared, so a second sound on top of the button's own would fail too.
    EXPECT_EQ(Sounds(), (std::vector<int32_t>{static_cast<int32_t>(c.sound)}));
    EXPECT_EQ(peer().totalpackets(), (Log{c.sent}));
  }
}

}  // namespace
