/*
 * Checks the order in which duel results reach the host: messages, popups and the result text that
 * is sent. A loss is sent at once, while a win waits for the back press on its popup. Wins that
 * end while a popup is open queue up behind it. Every test compares the log of a ResultLog, so the
 * sequence counts as much as the content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/dirtyfight/dirty_fight_results.h"
#include "result_log.h"

namespace {

using namespace dirtyfight;

using ResultLog = dirtyfight_test::ResultLog<ResultHost>;

DuelReport Report(bool won, int64_t hp = 320) {
  DuelReport r;
  r.won = won;
  r.enemyNickname = "Rival";
  r.enemyId = "u9";
  r.enemyGirlName = "Mia";
  r.friendship = "351";
  r.enemyGirlIndex = 9001;
  r.remainingHp = hp;
  r.beatenSoFar = 3;
  return r;
}

using Calls = std::vector<std::string>;

TEST(DuelResultTest, LossReportsAtOnceWithZeroHp) {
  for (const League league : {League::server, League::crossServer}) {
    ResultLog log;
    DuelResults results(league, log);
    // The report carries 77 HP, yet the text sent ends in 0: a loss does not pass on the remaining
    // HP.
    results.DuelEnded(Report(false, 77), WinPoints{2, 1});
    const std::string kind(DuelResultKind(league));
    EXPECT_EQ(log.calls, (Calls{"loss Rival/Mia/3", "send " + kind + " 0#u9#9001#0"}));
    EXPECT_FALSE(results.PopupOpen());
  }
}

TEST(DuelResultTest, WinReportsWhenBackIsPressed) {
  ResultLog log;
  DuelResults results(League::server, log);
  // The popup values are win points, friendship and point loss: 6/351/7.
  results.DuelEnded(Report(true), WinPoints{6, 7});
  EXPECT_EQ(log.calls, (Calls{"popup BF_TEXT_DIRTYFIGHT_MESSAGE_02 6/351/7"}));
  results.PopupBack();
  EXPECT_EQ(log.calls.back(), "send attackdirtypvp 1#u9#9001#320");
  results.PopupBack();  // a second press finds no popup
  EXPECT_EQ(log.calls.size(), 3u);
}

TEST(DuelResultTest, WinWhilePopupOpenWaitsAndFreesTheTiles) {
  ResultLog log;
  DuelResults results(League::crossServer, log);
  results.DuelEnded(Report(true, 100), WinPoints{2, 1});
  results.DuelEnded(Report(true, 50), WinPoints{2, 1});
  EXPECT_EQ(results.Waiting(), 1u);
  EXPECT_EQ(log.calls.back(), "tiles");
  // The first press closes and sends the 100 HP win, then opens the waiting one; the second press
  // does the same for the 50 HP win.
  results.PopupBack();
  results.PopupBack();
  EXPECT_EQ(log.calls, (Calls{"popup BF_TEXT_DIRTYFIGHT_MESSAGE_02 2/351/1", "tiles", "close",
                              "send attackdirtyTotalpvp 1#u9#9001#100", "popup BF_TEXT_DIRTYFIGHT_MESSAGE_02 2/351/1",
                              "close", "send attackdirtyTotalpvp 1#u9#9001#50"}));
}

TEST(AllClearResultTest, LossAtTheThirdAndFullClear) {
  ResultLog log;
  DuelResults results(League::server, log);
  results.AllClearEnded(AllClearReport{AllClearResult{false, 2, 2}, "Rival", "Mia"}, WinPoints{2, 1});
  EXPECT_EQ(log.calls, (Calls{"loss Rival/Mia/2", "send dirtyFightAllClear 0#2"}));

  log.calls.clear();
  // Points are multiplied by the 4 wins: 6 * 4 = 24 and 5 * 4 = 20.
  results.AllClearEnded(AllClearReport{AllClearResult{true, 4, 3}, "Rival", "Mia"}, WinPoints{6, 5});
  EXPECT_EQ(log.calls, (Calls{"popup BF_TEXT_DIRTYFIGHT_MESSAGE_03 24/4/20"}));
  results.PopupBack();
  EXPECT_EQ(log.calls.back(), "send dirtyFightAllClear 1#4");
}

}  // namespace
