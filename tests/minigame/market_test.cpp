/*
 * Plays the market mini game through its page: entry, start, basket counter, deals and the final
 * check. Sent and received records are numbered separately. The game sends 180 to start, 181 for
 * the page's record, 182 for a deal and 183 for a check, while a received 177 fills the main page
 * and a received 181 is a check reply that starts the counter anew. Some replies come from the
 * local server and others are injected, and `advance` moves the time between them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/data/player/device_time.h"
#include "game/lobby/minigame_counter.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_manager_contents_on_off_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/ui_state.h"
#include "support/harness/reply_entry.h"
#include "tests/minigame/minigame_stage.h"

namespace {

class MarketTest : public MiniGameStage {
 protected:
  std::string Label(const char* path) { return page()->find<eng::ui::Label>(path)->text(); }
  // Counts the bound handlers, so a handler bound twice is seen as well as a missing one.
  size_t ClickCount(const char* path) { return page()->find<eng::ui::Button>(path)->on_click().entries().size(); }
  // A record of a game that started now on the server's clock (which runs with the client's).
  static std::string Timed(int deal1Uses, int rewards) {
    // One clock reading serves as start tick and as server time, so the counter starts at zero
    // elapsed time.
    const int64_t now = minigame::ClientMillis();
    return "0#" + std::to_string(deal1Uses) + "#0#0#0#" + std::to_string(rewards) + "#0#" + std::to_string(now) +
           "&" + std::to_string(now);
  }
  void OpenPage(const char* played = "0") {
    // The first field is the number of games played and the sixth the baskets, which is why the
    // page shows "3".
    test_support::ReceiveDataST(game(), std::string("177,,") + played + "#0#0#0#0#3#0#0");
    step();
  }
  // The market's own requests (sub-kinds 180 to 184) from the `from`-th request on.
  std::vector<std::string> MarketSent(size_t from) {
    std::vector<std::string> out;
    for (const std::string& d : SentTotalpackets(from)) {
      // The comma at index 3 limits the match to three-digit kinds that begin with 18. The size
      // test comes first, so that `d[3]` exists.
      if (d.size() > 3 && d.compare(0, 2, "18") == 0 && d[3] == ',') out.push_back(d);
    }
    return out;
  }
  size_t Checks(size_t from) {
    size_t n = 0;
    for (const std::string& d : SentTotalpackets(from)) n += d.rfind("183,", 0) == 0;
    return n;
  }
};

TEST_F(MarketTest, TheMainPageShowsItsRowsAndOneCloseHandler) {
  OpenPage();
  ASSERT_NE(page(), nullptr);
  EXPECT_EQ(Label("TimeBg/Limit"), "/50");
  // Deal 1 adds 2.5 s, shown in tenths of a second: 25.
  EXPECT_EQ(Label("BtnGroup/BtnDeal1/DealText"), "+25");
  EXPECT_EQ(Label("BasketScore/BasketScoreNumb"), "3");
  EXPECT_FALSE(page()->find("BtnReplay")->active_self());
  // A second main-page record (the end of a game refills the page) binds "Close" again.
  OpenPage("1");
  // Filling the page has to clear the old handlers before it binds new ones; otherwise the count
  // would be 2 here.
  EXPECT_EQ(ClickCount("Close"), 1u);
  EXPECT_EQ(ClickCount("Info"), 1u);
  EXPECT_TRUE(page()->find("BtnReplay")->active_self());
  EXPECT_FALSE(page()->find<eng::ui::Button>("GameStart")->enabled());
}

// The local server answers the game's requests (fixtures/game/minigame.txt): a start, a
// deal use with 140 crystal left, and a check with the first basket.
TEST_F(MarketTest, AGameCountsBasketsChecksAndEndsAfterItsPlayTime) {
  OpenPage();
  const size_t from = RequestCount();
  page()->find<eng::ui::Button>("GameStart")->click();
  ASSERT_TRUE(run_until([&] { return page()->find<eng::ui::Button>("BtnGroup/BtnDeal1")->enabled(); }));
  EXPECT_EQ(SentTotalpackets(from).at(0), "180,,,");
  EXPECT_EQ(ClickCount("Close"), 0u);  // no way out while the game runs
  // 4.9 s stays short of the 5 s interval, and 0.3 s more passes it.
  advance(4.9f);
  EXPECT_EQ(Checks(from), 0u);
  advance(0.3f);
  EXPECT_EQ(Checks(from), 1u);  // 5 s of the counter: the first basket
  ASSERT_TRUE(run_until([&] { return Label("BasketScore/BasketScoreNumb") == "1"; }));
  // Two check replies: the second stops the first one's counter, so one check follows.
  const size_t again = RequestCount();
  test_support::ReceiveDataST(game(), "181,," + Timed(0, 1));
  test_support::ReceiveDataST(game(), "181,," + Timed(0, 1));
  // The injected records already grant one reward, which covers the basket at 5 s. The next check
  // is therefore due at 10 s: none at 9.8 s, one at 10.2 s.
  advance(9.8f);
  EXPECT_EQ(Checks(again), 0u);
  advance(0.4f);
  EXPECT_EQ(Checks(again), 1u);
  // The bar reaches 0 after the play time: a final check, then the page's record.
  advance(6.0f);
  const std::vector<std::string> sent = MarketSent(again);
  // At least three requests are needed here: the check at 10 s, the final check and the page
  // request. The guard also keeps the index `size() - 2` valid.
  ASSERT_GE(sent.size(), 3u);
  EXPECT_EQ(sent[sent.size() - 2].substr(0, 4), "183,");
  EXPECT_EQ(sent.back().substr(0, 4), "181,");
  step(10);
  EXPECT_EQ(ClickCount("Close"), 1u);
}

TEST_F(MarketTest, ADealStopsTheCounterCoolsDownAndCanBeBlocked) {
  OpenPage();
  page()->find<eng::ui::Button>("GameStart")->click();
  ASSERT_TRUE(run_until([&] { return page()->find<eng::ui::Button>("BtnGroup/BtnDeal1")->enabled(); }));
  const size_t from = RequestCount();
  page()->find<eng::ui::Button>("BtnGroup/BtnDeal1")->click();
  step();
  ASSERT_EQ(SentTotalpackets(from).size(), 1u);
  EXPECT_EQ(SentTotalpackets(from)[0], "182,1,,");
  // The crystal count comes with the server's reply, and the cool-down is looked at only after
  // that.
  ASSERT_TRUE(run_until([&] { return Label("Diacount/DiacountScore") == "140"; }));
  EXPECT_FALSE(page()->find<eng::ui::Button>("BtnGroup/BtnDeal1")->enabled());
  EXPECT_TRUE(page()->find("BtnGroup/BtnDeal1/CoolTimeBG")->active_self());
  // The cool-down lasts 3 s, so 3.2 s is just past it.
  advance(3.2f);
  EXPECT_TRUE(page()->find<eng::ui::Button>("BtnGroup/BtnDeal1")->enabled());
  EXPECT_FALSE(page()->find("BtnGroup/BtnDeal1/CoolTimeBG")->active_self());
  test_support::ReceiveDataST(game(), "179,1,");
  // The first and the last deal stand for the whole row of buttons.
  for (const char* deal : {"BtnGroup/BtnDeal1", "BtnGroup/BtnDeal4"}) {
    EXPECT_FALSE(page()->find<eng::ui::Button>(deal)->enabled()) << deal;
  }
  test_support::ReceiveDataST(game(), "179,2,2#2#30");
  EXPECT_TRUE(page()->find("BtnGroup/BtnDeal2/reaction_reward")->active_self());
  advance(1.1f);
  EXPECT_FALSE(page()->find("BtnGroup/BtnDeal2/reaction_reward")->active_self());
}

TEST_F(MarketTest, ARecordWithoutTheServersTimeStartsNoCounter) {
  OpenPage();
  expect_error_log("the basket counter does not run");
  // The "&" and the server time after it are missing, so the start tick has nothing to be measured
  // against.
  test_support::ReceiveDataST(game(), "181,,0#0#0#0#0#1#0#1000");
  step(3);
}

TEST_F(MarketTest, RecordsOnAClosedScreenDoNothing) {
  // No 177 record has opened the page, so each of these must be ignored and must not create one.
  for (const char* body : {"178,,0#0#0#0#0#0#0#0&0", "179,0,1#5&0#0#0#0#0#0#0#0&0", "181,,0#0#0#0#0#0#0#0&0",
                           "180,,", "179,2,1#3#10"}) {
    test_support::ReceiveDataST(game(), body);
    step();
    EXPECT_EQ(page(), nullptr) << body;
  }
}

TEST_F(MarketTest, EntryOutsideItsWindowGoesBackToTheWorldMap) {
  // All seven weekdays are listed, so only the hour decides: 20:00 plus 3600 s ends at 21:00.
  PartOf<GameManagerContentsOnOffPart>(game()).admin_contentsOnOff = "20#3600#1&2&3&4&5&6&7";
  devicetime::SetSource([] { return devicetime::FromCivil(2026, 3, 2, 21, 0, 1); });
  const size_t from = RequestCount();
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI_STATE::market, "");
  step(2);
  for (const std::string& d : SentTotalpackets(from)) EXPECT_NE(d.substr(0, 4), "181,");
  // The end second still counts as open, so this entry must ask for the page's record. The loop
  // above found no 181 request, so one found below belongs to this entry.
  devicetime::SetSource([] { return devicetime::FromCivil(2026, 3, 2, 21, 0, 0); });
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI_STATE::market, "");
  step(2);
  bool asked = false;
  for (const std::string& d : SentTotalpackets(from)) asked = asked || d.substr(0, 4) == "181,";
  EXPECT_TRUE(asked);
  // `MarketTest` has no teardown that resets the clock, so the test does it itself.
  devicetime::SetSource({});
}

}  // namespace
