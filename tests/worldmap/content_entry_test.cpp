/*
 * Enters content screens through the UI state switch and checks what each entry sends, plays,
 * shows and binds to the back key. Mark comes before an entry: it leaves the current screen and
 * moves the starting points of the request, sound and call records, so that later reads see only
 * the new entry. The local server answers the requests during the steps that follow, which is why
 * some entries list requests or sounds caused by a reply. Closing a screen is checked by the UI
 * state it ends in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/girls/girls_state.h"
#include "game/items/process_button_chaos_cube_part.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/pvp/process_button_one_punch_ranking_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/worldmap/process_button_worldmap_part.h"
#include "support/no_screen_fixture.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using Int = playerinfo::ST_characterdata_int;
using Log = std::vector<std::string>;

// The content-entry states on no screen, with a record of what each sent, said and played.
class ContentEntry : public NoScreenStage {
 protected:
  void SetUp() override {
    NoScreenStage::SetUp();
    // Sounds must be recorded from the start, as Mark only clears the record and Sounds reads it
    // later.
    RecordSounds();
  }
  void Mark() {
    // The order matters. Leaving the old screen may send or play something of its own, so the two
    // steps let that finish before the sounds are cleared and the request count is taken.
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::none, "");
    step(2);
    ClearSounds();
    m_from = RequestCount();
    MarkLog();
  }

  size_t m_from = 0;
};

TEST_F(ContentEntry, EachStateOpensItsContentOrSendsItsRequest) {
  // The requests and sounds are compared as whole lists, so an extra request, a missing one or a
  // changed order fails the case. Entries without a sound list expect silence.
  struct Case {
    UI state;
    Log sent;
    Log seams;
    std::vector<int32_t> sounds = {};
  } cases[] = {
      {UI::DimentionCrack, {"44," + PartOf<ProcessButtonContentPart>(ui()).GetCurrentDimentionCrack() + ",1,"}, {}, {9}},
      {UI::rewardlastevent, {"50,,,"}, {}},
      // The local server answers with the main screen's records, which play no music.
      {UI::DirtyFight, {"93,,,"}, {}},
      {UI::noticemessage, {"128,,,"}, {}},
      // The cross-server main screen refreshes its history at once.
      {UI::DirtyFightTotal, {"209,,,", "307,,,"}, {}},
      {UI::coffeehouse, {"275,,,"}, {}},
      {UI::PeriodEvent, {"103,,,"}, {}},
      // The reply's ranking record opens the ranking screen with its music.
      {UI::OnePunchRanking, {"243,,,"}, {}, {9}},
      {UI::OnePunchRankingReward, {"257,,,"}, {}},
      {UI::OnePunchSelectGirl, {"245,,,"}, {}, {7}},
      {UI::illustration, {}, {}},
      {UI::Title, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int32_t>(c.state));
    Mark();
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(c.state, "");
    // Three steps give the local server's answers time to arrive and act, such as the second
    // request of DirtyFightTotal or the music of OnePunchRanking.
    step(3);
    EXPECT_EQ(SentTotalpackets(m_from), c.sent);
    const Log seams = Seams();
    for (const auto& s : c.seams) EXPECT_NE(std::find(seams.begin(), seams.end(), s), seams.end()) << s;
    EXPECT_EQ(Sounds(), c.sounds);
    // The state must still be the one asked for after the replies, so no entry may move on to
    // another screen by itself.
    EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, c.state);
  }
}

TEST_F(ContentEntry, TheLegendDungeonStartsItsTutorialOnlyOnTheFirstEntry) {
  playerinfo& player = Player(game());
  for (bool first : {true, false}) {
    SCOPED_TRACE(first ? "first entry" : "later entry");
    std::string& steps = player.Data_string[playerinfo::ST_characterdata_string::tutorialdata];
    const auto index = static_cast<size_t>(GameDataManager::TutorialType_::legendDungeonContentTutorial);
    // The tutorial record holds one character per step, 0 for open and 1 for done. A record that
    // is too short is filled up with 1, so that no other step is opened by accident.
    if (steps.size() <= index) steps.resize(index + 1, '1');
    steps[index] = first ? '0' : '1';
    // Called in both rounds, so the tutorial call of the first entry is not counted again in the
    // later one.
    Mark();
    // The switch keeps the shown screen until the legend dungeon's menu is built; its entry
    // is reached straight, from empty dungeon records each time.
    player.LegendAllUserData[{}] = "stale";
    PartOf<ProcessButtonWorldmapPart>(ui()).Build_LegendGirlDungeonMenu("");
    const Log seams = Calls();
    const Log expected = first ? Log{"ProcessButton::StartTutorial(51, false)"} : Log{};
    // Other calls may be logged during the entry; only those that start a tutorial are compared.
    Log seen;
    for (const auto& s : seams) {
      if (s.find("StartTutorial") != std::string::npos) seen.push_back(s);
    }
    EXPECT_EQ(seen, expected);
    // The menu is asked for either way; its reply builds it.
    const std::vector<std::string> sent = SentTotalpackets(m_from);
    EXPECT_NE(std::find(sent.begin(), sent.end(), "84,,,"), sent.end());
    // The entry must drop the stale record before the reply comes, or old dungeon data would be
    // mixed with the new.
    EXPECT_TRUE(player.LegendAllUserData.empty());
  }
}

TEST_F(ContentEntry, TheSpecialGirlEventClosesToItsReturnState) {
  // The action value carries the state to return to: 60 is the world map, and an empty value falls
  // back to the lobby.
  struct Case {
    const char* actionvalue;
    UI to;
  } cases[] = {{"60", UI::WorldMap}, {"", UI::lobby}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.actionvalue);
    Mark();
    // A value other than the first group shows that the screen opens the remembered one: tab 3
    // must glow and tab 1 must not.
    GirlsStateOf(ui()).CurrentEventGirlIndex = 3;
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::SpecialGirlEvent, c.actionvalue);
    eng::Object* screen = PartOf<ProcessButtonScreensPart>(ui()).SpecialGirlEventObj.get();
    ASSERT_NE(screen, nullptr);
    // The last chosen group is opened: its tab glows.
    ASSERT_NE(screen->try_find("Grid/3/Fx"), nullptr);
    EXPECT_TRUE(screen->find("Grid/3/Fx")->active_self());
    EXPECT_FALSE(screen->find("Grid/1/Fx")->active_self());
    // The back key is bound to the close button itself, so both ways out run the same click.
    EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), screen->find("Container/Close"));
    screen->find<eng::ui::Button>("Container/Close")->click();
    step(40);
    EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, c.to);
  }
}

TEST_F(ContentEntry, ThePointStoreShowsTheCoinsAndReturnsToTheWorldMap) {
  // Two different amounts, so that swapped labels would be noticed. The coins are expected as
  // plain digits, 1250 without a separator.
  Player(game()).Data_int[Int::pointCoin] = 1250;
  Player(game()).Data_int[Int::Coinmileage] = 37;
  Mark();
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::pointStore, "");
  step(3);
  eng::Object* store = PartOf<ProcessButtonScreensPart>(ui()).PointStore.get();
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->find<eng::ui::Label>("IconCoinbg/CurrentCoin")->text(), "1250");
  EXPECT_EQ(store->find<eng::ui::Label>("IconMileageCoinbg/Currentmileage")->text(), "37");
  EXPECT_EQ(SentTotalpackets(m_from), Log{"201,,,"});
  EXPECT_EQ(Sounds(), std::vector<int32_t>{9});
  EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), store->find("BtnClose"));
  store->find<eng::ui::Button>("BtnClose")->click();
  step(3);
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, UI::WorldMap);
  // The world map alone is not enough: the store's object must be gone as well, or it would stay
  // behind the map.
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).PointStore.alive());
}

TEST_F(ContentEntry, TheOnePunchStatesForgetTheChosenGirl) {
  for (UI state : {UI::OnePunchRanking, UI::OnePunchSelectGirl}) {
    SCOPED_TRACE(static_cast<int32_t>(state));
    // Values that differ from the reset ones, -1 and 0; otherwise the checks would pass even if
    // the entry left them alone.
    PartOf<ProcessButtonOnePunchRankingPart>(ui()).onePunchGirlCurrentIndex = 2;
    PartOf<ProcessButtonOnePunchRankingPart>(ui()).onePunchGirlIndex = 17;
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(state, "");
    // Read right after the switch with no step between, so the reset has to come from the entry
    // itself and not from the server's reply.
    EXPECT_EQ(PartOf<ProcessButtonOnePunchRankingPart>(ui()).onePunchGirlCurrentIndex, -1);
    EXPECT_EQ(PartOf<ProcessButtonOnePunchRankingPart>(ui()).onePunchGirlIndex, 0);
    // Lets the requests of this state finish, so that a late reply does not reach the next state
    // in the loop.
    SettleRequests();
  }
}

TEST_F(ContentEntry, TheInventoriesShowOnlyTheLobbyBottomBar) {
  using Menu = ProcessButtonCorePart::eLobbyMenu;
  // All parts are switched on first, so a part found off afterwards was hidden by the switch.
  // Slots without an object are skipped here and in the check below.
  for (auto& part : PartOf<ProcessButtonCorePart>(ui()).LobbymenuObj) {
    if (eng::Object* o = part.get()) o->set_active(true);
  }
  eng::Object* banner = PartOf<ProcessButtonCorePart>(ui()).LobbymenuObj[static_cast<size_t>(Menu::LobbyBanner)].get();
  // The banner starts off, against the other parts, to show that the switch does not turn it on.
  if (banner != nullptr) banner->set_active(false);
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::illustration, "");
  for (size_t i = 0; i < PartOf<ProcessButtonCorePart>(ui()).LobbymenuObj.size(); ++i) {
    eng::Object* o = PartOf<ProcessButtonCorePart>(ui()).LobbymenuObj[i].get();
    if (o == nullptr) continue;
    if (i == static_cast<size_t>(Menu::LobbyBottom)) {
      EXPECT_TRUE(o->active_self()) << i;
    } else if (i == static_cast<size_t>(Menu::LobbyBanner)) {
      EXPECT_FALSE(o->active_self()) << "the banner stays as it was";
    } else if (i < 18) {
      EXPECT_FALSE(o->active_self()) << i;
    }
  }
  EXPECT_TRUE(PartOf<ProcessButtonCorePart>(ui()).MainUIObj[0].get()->active_self());
  EXPECT_TRUE(PartOf<ProcessButtonCorePart>(ui()).MainUIObj[2].get()->active_self());
}

TEST_F(ContentEntry, TheChaosCubeReopensTheStoredPage) {
  // The case with nothing stored has to come first, because the settings written by the second
  // case stay in the store.
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> stored;
    int32_t page, tab;
  } cases[] = {
      {"nothing stored: page 1 of the item tab", {}, 1, 1},
      {"a stored page and an unknown recipe",
       {{"strindex", "12"}, {"mainDate", "2026-01-01"}, {"selectIndex", "3"}, {"bigtype", "2"}, {"subtype", "3"}}, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& [key, value] : c.stored) {
      // The server id follows the name with no separator, unlike the adventure keys, so each
      // server keeps its own page.
      services().settings->set_text("chaoscube_" + key + FileManager::ServerID, value);
    }
    Mark();
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::ChaosCube, "back");
    for (const auto& s : Seams()) EXPECT_EQ(s.find("ChaosCube"), std::string::npos) << s;
    EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).ChaosCube.alive());
    // The page comes from bigtype and the tab from subtype, here 2 and 3. The other stored values
    // name a recipe that is not known, and that must not stop the page from opening.
    EXPECT_EQ(PartOf<ProcessButtonChaosCubePart>(ui()).LastBigType, c.page);
    EXPECT_EQ(PartOf<ProcessButtonChaosCubePart>(ui()).LastiType, c.tab);
  }
}

TEST_F(ContentEntry, TheHallOfFameAndTheContestBindTheirButtons) {
  // One table drives both screens because they follow the same pattern: requests on entry, a close
  // button bound to the back key, and a set of buttons to press.
  struct Case {
    UI state;
    Log sent;
    std::vector<int32_t> sounds;
    bool shown;
    // button -> the seam it calls or the request it sends ("306,,,"); none: a rule popup
    std::vector<std::pair<const char*, const char*>> buttons;
    const char* close;
    UI to;
  } cases[] = {
      {UI::HallofFame, {"231,,,"}, {15}, true,
       {{"BtnQuestion", nullptr},
        {"IconPanel/RespectRank/IconRespectRank", "306,,,"}},
       "BtnClose", UI::WorldMap},
      // The local server's contest runs: its record asks for the ranking, which shows the screen.
      {UI::Contest, {"296,,,", "311,,,", "297,,,"}, {}, true,
       {{"BtnQuestion", nullptr}}, "Close", UI::lobby},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int32_t>(c.state));
    Mark();
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(c.state, "");
    // Fetched before any step, so the screen object must exist as soon as the switch returns, even
    // if only the reply makes it visible.
    eng::Object* screen = c.state == UI::HallofFame ? PartOf<ProcessButtonScreensPart>(ui()).HallofFameLobby.get() : PartOf<ProcessButtonScreensPart>(ui()).ContestMainObj.get();
    ASSERT_NE(screen, nullptr);
    step(3);
    EXPECT_EQ(SentTotalpackets(m_from), c.sent);
    EXPECT_EQ(Sounds(), c.sounds);
    EXPECT_EQ(screen->active_self(), c.shown);
    EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), screen->find(c.close));
    screen->set_active(true);  // as the contest's reply would
    for (const auto& [path, seam] : c.buttons) {
      // Clicked on the button directly, so the rule popup opened by BtnQuestion does not get in
      // the way of the buttons after it.
      screen->find<eng::ui::Button>(path)->click();
      if (seam == nullptr) {
        ASSERT_NE(BackKeyManager::CurrentBackKeyAction(), nullptr) << path;
        // A rule popup takes over the back key with a button named Back, and that is how the test
        // knows it opened.
        EXPECT_EQ(BackKeyManager::CurrentBackKeyAction()->name(), "Back") << path;
        continue;
      }
      if (seam[0] >= '0' && seam[0] <= '9') {
        step(2);
        const Log sent = SentTotalpackets(m_from);
        // The list still starts at Mark and holds the entry's own requests, so the new one is
        // searched for and the whole list is not compared.
        EXPECT_NE(std::find(sent.begin(), sent.end(), seam), sent.end()) << path;
        continue;
      }
      const Log seams = Seams();
      EXPECT_NE(std::find(seams.begin(), seams.end(), seam), seams.end()) << path;
    }
    screen->find<eng::ui::Button>(c.close)->click();
    step(3);
    EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, c.to);
    // Closing leads to another screen, which may send requests of its own; they are settled before
    // the next case.
    SettleRequests();
  }
}

}  // namespace
