#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/client/widgets/widget_sources.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/events/running_events.h"
#include "game/events/tutorial_calls.h"
#include "game/girls/game_manager_girls_part.h"
#include "game/guild/guild_social_states.h"
#include "game/items/game_manager_items_part.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/shop/game_manager_shop_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"
#include "support/ui_recorder.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;
using Tutorial = GameDataManager::TutorialType_;
using test_support::ClickBindings;
using Log = std::vector<std::string>;

class Lobby : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    SoundManager::Instance().onPlay = [this](SoundType s) { sounds.push_back(static_cast<int32_t>(s)); };
    widgets::Sources sources;
    sources.loadCharacter = [this](std::string_view path) {
      pictures.emplace_back(path);
      return AssetRef();
    };
    widgets::SetSources(std::move(sources));
    m_logStart = log_lines().size();
  }
  void TearDown() override {
    widgets::SetSources({});
    GameStageFixture::TearDown();
  }
  // The PT_Totalpacket data texts sent since the last call.
  Log Sent() {
    step(2);
    Log sent = peer().totalpackets();
    peer().clear_requests();
    return sent;
  }
  Log EnterLobby() {
    Sent();
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::lobby, "");
    return Sent();
  }
  // Enters the lobby and counts the requests of a kind it sent.
  int EnterCounting(int kind) {
    Sent();
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::lobby, "");
    step(2);
    int n = 0;
    for (const auto& r : peer().requests()) n += r.kind == kind;
    return n;
  }
  int Said(const std::string& text) const {
    int n = 0;
    for (size_t i = m_logStart; i < log_lines().size(); ++i) n += log_lines()[i].text.find(text) != std::string::npos;
    return n;
  }
  playerinfo& Player() { return ::Player(game()); }
  eng::Object* Root() { return PartOf<ProcessButtonCorePart>(ui()).MainUIObj[0].get(); }
  eng::Object* Part(const std::string& path) { return Root()->try_find(path); }

  std::vector<int32_t> sounds;
  std::vector<std::string> pictures;
  size_t m_logStart = 0;
  test_support::GridRows m_rows;
};

// An entry's requests followed by the notices icon's badge and the red-dot requests of the
// menu its lobby-menu reply builds; the world map's red-point reply then asks for the guild
// dungeon's badge once more.
Log WithMenuDots(Log log) {
  log.insert(log.end(), {"129,1,,", "312,,,", "101,,,", "242,,,", "156,,,", "19,ForRedPoint,,"});
  return log;
}

// With a guide mission the entry draws the mission line, whose red-dot refresh asks right
// after the lobby-menu request; its world-map badge comes once more at the end.
Log WithMissionLine(Log log) {
  const auto menu = std::find_if(log.begin(), log.end(), [](const std::string& r) { return r.starts_with("261,"); });
  if (menu != log.end()) log.insert(menu + 1, {"312,,,", "101,,,", "242,,,", "156,,,"});
  log.push_back("19,ForRedPoint,,");
  return log;
}

// The legend dungeons' red-point answer asks for their user data, whose answer runs the
// red-dot pass and asks for the guild dungeon's badge once more, before the last request.
Log WithLegendDots(Log log) {
  log.insert(log.empty() ? log.end() : log.end() - 1, {"269,,,", "19,ForRedPoint,,"});
  return log;
}

// What the fixture player's lobby sends, entry by entry.
// The first entry also asks for the daily charge continuity ("75").
const Log kFirstEntry = WithLegendDots(WithMissionLine(WithMenuDots({"256,0,,", "316,1,,", "261,0,1,", "75,,,", "11,0,-2,lobby",
                                                                     "235,,,", "319,1,,", "84,ForRedPoint,,", "19,ForRedPoint,,",
                                                                     "33,1,Lobby,1"})));
const Log kLaterEntry = WithLegendDots(WithMissionLine(WithMenuDots({"256,0,,", "316,1,,", "261,0,0,", "11,0,-2,lobby", "235,,,",
                                                                     "84,ForRedPoint,,", "19,ForRedPoint,,", "33,1,Lobby,1"})));

TEST_F(Lobby, GoldenRequestLogsOfTheFirstAndLaterEntries) {
  step(2);
  EXPECT_EQ(Sent(), kFirstEntry);  // the start of the game entered the lobby once
  EXPECT_EQ(EnterLobby(), kLaterEntry);
  EXPECT_EQ(EnterLobby(), kLaterEntry);

  // The sub-event schedule asks for the lobby menu's sub-event part again on the next entry;
  // its reply opens the event list, which asks for the running sub-events' dots.
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::getSubRankingEvent, "");
  EXPECT_EQ(Sent(), (Log{"295,,,", "319,,,"}));
  EXPECT_EQ(EnterLobby(), WithLegendDots(WithMissionLine(WithMenuDots({"256,0,,", "316,1,,", "261,0,1,", "11,0,-2,lobby", "235,,,",
                                                                       "84,ForRedPoint,,", "19,ForRedPoint,,", "33,1,Lobby,1"}))));
  // The main-event lobby asks for the sub-event red dots again.
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::rankingevent, "");
  EXPECT_EQ(EnterLobby(), WithLegendDots(WithMissionLine(WithMenuDots({"256,0,,", "316,1,,", "261,0,0,", "11,0,-2,lobby", "235,,,",
                                                                       "319,1,,", "84,ForRedPoint,,", "19,ForRedPoint,,",
                                                                       "33,1,Lobby,1"}))));
  EXPECT_EQ(EnterLobby(), kLaterEntry);
}

TEST_F(Lobby, RequestsThatDependOnTheEntry) {
  struct Case {
    const char* name;
    std::function<void()> set;
    Log sent;
  } cases[] = {
      {"a main-event red dot to refresh",
       [&] {
         PartOf<ProcessButtonCorePart>(ui()).needRefreshMainEventReddot = true;
         RunningEventsOf(ui()).rankingeventindex = "7";
       },
       WithLegendDots(WithMenuDots({"256,0,,", "316,1,,", "189,7,,1", "261,0,0,", "11,0,-2,lobby", "235,,,", "84,ForRedPoint,,",
                                    "19,ForRedPoint,,", "33,7,Lobby,1"}))},
      {"from guide mission 22 the lobby notice",
       [&] { Player().Data_int[Int::guidemission_curid] = 22; },
       WithLegendDots(WithMissionLine(WithMenuDots({"256,0,,", "316,1,,", "261,0,0,", "11,0,-2,lobby", "235,,,",
                                                    "84,ForRedPoint,,", "19,ForRedPoint,,", "33,1,Lobby,1", "241,,,"})))},
      {"no nickname yet: the name popup instead of the lobby",
       [&] { Player().Data_string[Str::nickname].clear(); },
       {"256,0,,", "316,1,,"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PartOf<ProcessButtonCorePart>(ui()).needRefreshMainEventReddot = false;
    RunningEventsOf(ui()).rankingeventindex.clear();
    Player().Data_int[Int::guidemission_curid] = 0;
    Player().Data_string[Str::nickname] = "Hana";
    Sent();  // the replies to the last entry's red-dot requests set the event row
    c.set();
    EXPECT_EQ(EnterLobby(), c.sent);
  }
}

TEST_F(Lobby, TheLobbyShowsItsPartsAndBindsItsButtons) {
  ProcessButton& ui = this->ui();
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui).curUIState, UI::lobby);
  EXPECT_TRUE(Root()->active_self());
  EXPECT_FALSE(At("UI Root/Title")->active_self());
  // Every lobby part is shown but the banner, the music button, the talk box and the two
  // mission panels, which keep what their features (or the template) gave them.
  for (size_t i = 0; i < 18; ++i) {
    const bool left = i == 0 || i == 7 || i == 10 || i == 14 || i == 15;
    if (!left) {
      EXPECT_TRUE(PartOf<ProcessButtonCorePart>(ui).LobbymenuObj[i].get()->active_self()) << PartOf<ProcessButtonCorePart>(ui).LobbymenuObj[i].get()->name();
    }
  }
  // The talk box follows the supply's tick (tested with the supply).
  for (size_t i : {7, 14, 15}) EXPECT_FALSE(PartOf<ProcessButtonCorePart>(ui).LobbymenuObj[i].get()->active_self()) << i;
  struct Row {
    const char* path;
    std::string bound;
  } rows[] = {
      {"Mission", "ClickMission(none, bool false)"},
      {"SuddenMission/button", "ClickMission(none, bool true)"},
      {"Rank", "ChangeUIWithSound(enum ProcessButton::UI_STATE 22, enum SoundType 38)"},
      {"Girl", "maingirlmentrefresh()"},
      {"Girl/FriendShip/4Get/Button", "ClickMainGirlPresent()"},
      {"Girl/supply", "GoToSupply()"},
      {"Girl/Girl", "maingirlmentrefresh()"},
      {"ExitButton", "askpopup(none, enum ProcessButton::eAskType 39, text \"\")"},
      {"DailyScheduleTab/BtnDailyScheduleTab", "SendDailyScheduleInfo()"},
  };
  for (const Row& row : rows) EXPECT_EQ(ClickBindings(Part(row.path)), row.bound) << row.path;
  EXPECT_EQ(Part("Girl/FriendShip/4Get/Button")->get<eng::ui::Button>()->tween_target(), nullptr);
  EXPECT_EQ(Part("Girl/Girl")->get<eng::ui::Button>()->colors().pressed, Util::SetupSilhouette(Player(), false));
  EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), Part("ExitButton"));
  EXPECT_FALSE(Part("LobbyMenu_worldmap/tutorialeffect")->active_self());
  // The fixture player is below VIP 5 and level 100: the daily schedule is covered.
  EXPECT_TRUE(Part("DailyScheduleTab/Cover")->active_self());
  Player().Data_int[Int::lv] = 100;
  const Log later = EnterLobby();
  EXPECT_FALSE(Part("DailyScheduleTab/Cover")->active_self());
  // The first entry's own work ran once: no second continuity request.
  EXPECT_EQ(std::count_if(later.begin(), later.end(), [](const std::string& r) { return r.starts_with("75,"); }), 0);
  EXPECT_FALSE(PartOf<ProcessButtonCorePart>(ui).bFirstLobby);
  // Music: the lobby's, since the opening tutorial is done.
  EXPECT_EQ(sounds.back(), 2);
}

TEST_F(Lobby, OneGirlTimerHoweverOftenTheLobbyIsEntered) {
  EnterLobby();
  ASSERT_TRUE(AsBehaviour(ui()).is_invoking("UpdateLobbyGirlTime"));
  const size_t once = world().timers().count();
  EnterLobby();
  EnterLobby();
  EXPECT_EQ(world().timers().count(), once);
}

TEST_F(Lobby, TheMainGirlByItsIndex) {
  // Owned girl 5 is girl 2 of the girl table and wears costume 2.
  playerinfo::MemoryRecord girl{};
  girl.set(playerinfo::ST_Inventory_memory::id, "2");
  girl.set(playerinfo::ST_Inventory_memory::index, "5");
  Player().inventory_memory[5] = girl;
  Player().Data_string[Str::CostumeData] = "2*5#";
  struct Case {
    int64_t index;
    std::vector<std::string> loaded;  // pictures asked for; none: the guide picture
  } cases[] = {{0, {}},
               {-3, {}},
               {5, {"Girl_2/girl_2_f"}},
               {100'000'005, {"Girl_2/costume_2_f"}},
               {100'000'000, {}},
               {7, {"Girl_30/"}},  // no owned girl 7: the default girl
               {4'000'000'000, {}}};
  auto* picture = Part("Girl/Girl")->get<eng::ui::Texture>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    Player().Data_int[Int::maingirlindex] = c.index;
    pictures.clear();
    picture->set_color({1, 0, 0, 1});
    EnterLobby();
    EXPECT_EQ(pictures, c.loaded);
    if (c.loaded.empty()) {
      EXPECT_EQ(picture->color(), Util::SetupSilhouette(Player(), false));
    }
  }
}

TEST_F(Lobby, OnePendingPopupPerEntryTheVipLevelUpFirst) {
  PartOf<GameManagerShopPart>(game()).vipLevelUpQueue.push_back({2, 3, 4});
  PartOf<GameManagerGirlsPart>(game()).callgirlQueue.push_back({6});
  sounds.clear();
  EXPECT_EQ(EnterCounting(52), 1);  // the mail red point
  eng::Object* vip = PartOf<ProcessButtonScreensPart>(ui()).reactionobject_vipgradeup.get();
  ASSERT_NE(vip, nullptr);
  EXPECT_EQ(vip->find<eng::ui::Label>("Profile/Portrait_Pack/MyClass/MyClass")->text(), "VIP 3");
  EXPECT_EQ(sounds.front(), 43);
  EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), vip->find("Close"));
  EXPECT_EQ(ClickBindings(vip->find("Close")), "");
  advance(1.6f);
  EXPECT_EQ(ClickBindings(vip->find("Close")), "closevipgrade_openvipgetgirl(int32 3, int32 4)");
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).SearchChoice_Girldetail.alive());
  EXPECT_EQ(PartOf<GameManagerGirlsPart>(game()).callgirlQueue.size(), 1u);

  EnterLobby();
  ASSERT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).SearchChoice_Girldetail.alive());
  EXPECT_EQ(ClickBindings(PartOf<ProcessButtonScreensPart>(ui()).SearchChoice_Girldetail.get()->find("Success/ToLobby")),
            "deletepopupobj(object); ChangeUIClick(enum ProcessButton::UI_STATE 10)");
  EXPECT_TRUE(PartOf<GameManagerGirlsPart>(game()).callgirlQueue.empty());
  EnterLobby();
  EXPECT_EQ(ClickBindings(Part("ExitButton")), "askpopup(none, enum ProcessButton::eAskType 39, text \"\")");
}

TEST_F(Lobby, WithoutANicknameThePopupAsksForOneOnce) {
  Player().Data_string[Str::nickname].clear();
  EXPECT_EQ(EnterCounting(63), 1);
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(ui()).changenicknameobj.get();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(ClickBindings(popup->find("Input/button (1)")), "askpopupcheck(none, enum ProcessButton::eAskType 23, text \"\")");
  EXPECT_FALSE(Root()->active_self());
  // While the popup is open another entry asks nothing new.
  EXPECT_EQ(EnterCounting(63), 0);
  EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).changenicknameobj.get(), popup);
}

TEST_F(Lobby, TutorialsAndTheFirstEntrysPopups) {
  auto pending = [&](std::initializer_list<Tutorial> open) {
    std::string flags(100, '1');
    for (Tutorial t : open) flags[static_cast<size_t>(t)] = '0';
    Player().Data_string[Str::tutorialdata] = flags;
  };
  const std::string key = FileManager::ServerID + "_" + FileManager::id + "_AttendanceReward";
  struct Case {
    const char* name;
    std::function<void()> set;
    std::vector<std::string> said, notSaid;
    int32_t music = 2;  // BGM_Lobby; the opening tutorial plays SE_Prologue
    int postbox = -1;   // whether the mail badge is asked for (1) or not (0); -1: either
  } cases[] = {
      {"the opening tutorial: it starts and the music stops",
       [&] { pending({Tutorial::intro_basestat}); },
       {"ProcessButton::StartTutorial(1, false)", "ProcessButton::updatemission(true)"},
       {},
       59},
      {"back from the first search",
       [&] { pending({Tutorial::afterhuntingtolobby}); },
       {"ProcessButton::StartTutorial(9, false)"},
       {"ProcessButton::updatemission(true)"}},
      {"guide 11 with the main event pending: a delayed tutorial",
       [&] {
         pending({Tutorial::mainevent});
         Player().Data_int[Int::guidemission_curid] = 11;
       },
       {"ProcessButton::UpdateTutorialEffect_new(10)", "ProcessButton::DelayStartTutorial(37, 1.5, false)"},
       {"ProcessButton::updatemission(true)"}},
      {"first entry from guide 13 with no attendance date: attendance",
       [&] {
         PartOf<ProcessButtonCorePart>(ui()).bFirstLobby = true;
         Player().Data_int[Int::guidemission_curid] = 13;
       },
       {"ProcessButton::DelayOpenAttendanceReward(0, \"0\")"},
       {"ProcessButton::OpenPurchaseEvent()"}, 2, 1},
      {"first entry before guide 13: no attendance",
       [&] {
         PartOf<ProcessButtonCorePart>(ui()).bFirstLobby = true;
         Player().Data_int[Int::guidemission_curid] = 12;
       },
       {},
       {"ProcessButton::DelayOpenAttendanceReward"}, 2, 1},
      {"first entry with yesterday's attendance: again",
       [&] {
         PartOf<ProcessButtonCorePart>(ui()).bFirstLobby = true;
         Player().Data_int[Int::guidemission_curid] = 13;
         ASSERT_TRUE(services().settings->set_text(key, "2025-12-31").ok());
       },
       {"ProcessButton::DelayOpenAttendanceReward(0, \"0\")"},
       {}},
      {"first entry with today's attendance: not again",
       [&] {
         PartOf<ProcessButtonCorePart>(ui()).bFirstLobby = true;
         Player().Data_int[Int::guidemission_curid] = 13;
         ASSERT_TRUE(services().settings->set_text(key, "2026-01-01").ok());
       },
       {},
       {"ProcessButton::DelayOpenAttendanceReward"}},
      {"first entry from guide 54: the purchase event",
       [&] {
         PartOf<ProcessButtonCorePart>(ui()).bFirstLobby = true;
         Player().Data_int[Int::guidemission_curid] = 54;
       },
       {"ProcessButton::OpenPurchaseEvent()"},
       {}},
      {"a later entry from guide 60 with a purchase event owed",
       [&] {
         PartOf<ProcessButtonCorePart>(ui()).tutorialLobbyPopUpWaiting = true;
         Player().Data_int[Int::guidemission_curid] = 60;
       },
       {"ProcessButton::OpenPurchaseEvent()", "ProcessButton::updatemission(true)"},
       {}, 2, 0},
  };
  // Steps for the tutorials the lobby starts here, so that none ends (and reports) at once.
  m_rows.Fill(GameDataManager::tutorialTemplate, {"1,1", "2,9"});
  ASSERT_TRUE(GameDataManager::sorttutorial());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pending({});
    Player().Data_int[Int::guidemission_curid] = 0;
    PartOf<ProcessButtonCorePart>(ui()).tutorialLobbyPopUpWaiting = false;
    // A tutorial started by an earlier case would hold back the first entry's popups.
    TutorialStateOf(ui()).curtutorialtype = Tutorial::none;
    TutorialStateOf(ui()).tutorialsubindex = 0;
    if (eng::Object* guide = PartOf<ProcessButtonScreensPart>(ui()).Tutorialobj.get()) guide->destroy();
    ASSERT_TRUE(services().settings->remove(key).ok());
    c.set();
    m_logStart = log_lines().size();
    sounds.clear();
    const size_t from = RequestCount();
    EnterLobby();
    if (c.postbox >= 0) {
      EXPECT_EQ(SentData(52, from).size(), static_cast<size_t>(c.postbox)) << "the mail badge's request";
    }
    for (const auto& text : c.said) EXPECT_EQ(Said(text), 1) << text;
    for (const auto& text : c.notSaid) EXPECT_EQ(Said(text), 0) << text;
    EXPECT_FALSE(PartOf<ProcessButtonCorePart>(ui()).bFirstLobby);
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.back(), c.music);
  }
  // After a later entry from guide 60 the owed popup is paid; below 54 it is owed again.
  EXPECT_FALSE(PartOf<ProcessButtonCorePart>(ui()).tutorialLobbyPopUpWaiting);
}

TEST_F(Lobby, ChatOptionsNewMarksAndTheBackground) {
  ProcessButton& ui = this->ui();
  ASSERT_TRUE(services().settings->set_text("local1_user-1_ChatOption", "0#1#1").ok());
  PartOf<GameManagerItemsPart>(game()).CheckNewGirl = {{"1", true}, {"2", false}};
  PartOf<GameManagerItemsPart>(game()).CheckNewItem = {{"3", true}};
  EnterLobby();
  EXPECT_EQ(GuildChatStateOf(ui).ServerChatFlag, "0");
  EXPECT_EQ(GuildChatStateOf(ui).GuildChatFlag, "1");
  EXPECT_EQ(GuildChatStateOf(ui).TotalChatFlag, "1");
  EXPECT_TRUE(PartOf<GameManagerItemsPart>(game()).CheckNewGirl.empty());
  EXPECT_EQ(PartOf<GameManagerItemsPart>(game()).CheckNewItem.size(), 1u);

  using Bg = GameDataManager::Expirebackground_;
  m_rows.Fill(GameDataManager::Expirebackground,
              {test_support::GridRows::Row("1", Bg::Max, {{Bg::fullfile, "day"}}),
               test_support::GridRows::Row("2", Bg::Max, {{Bg::fullfile, "../../bundles/evil"}})});
  Player().Data_int[Int::selectBackGround] = 0;
  EnterLobby();
  EXPECT_EQ(Said("no lobby background LobbyBackground/day"), 1);
  Player().Data_int[Int::selectBackGround] = 2;
  EnterLobby();
  EXPECT_TRUE(logged(eng::LogLevel::warning, "lobby background \"LobbyBackground/../../bundles/evil\" is not a content name"));
}

}  // namespace
