/*
 * Checks the mini games' two time calculations without a game stage: whether an opening window is
 * open at a given moment, and how the basket counter advances. A window comes from a setting text
 * plus a rule that supplies the defaults. A counter is built by reading the timed record, then the
 * game record inside it, and is then asked once per frame, with the client's time, for a check, a
 * label and the end. The order of the frames matters, because the counter remembers which checks
 * it has sent.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/data/player/device_time.h"
#include "game/lobby/minigame_counter.h"
#include "game/lobby/minigame_window.h"

namespace {

using lobby::WindowEnds;
using minigame::WindowRule;

// 2026-03-02 is a Monday (weekday number 2).
int64_t At(int day, int hour, int minute = 0, int second = 0) { return devicetime::FromCivil(2026, 3, day, hour, minute, second); }

TEST(MiniGameWindow, EndsMidnightWeekdaysAndDefaults) {
  // The rule holds the default start hour, length in seconds and weekdays, then whether weekdays
  // count, which ends belong to the window, and whether it is cut at midnight.
  const WindowRule market{22, 7200, "2", true, WindowEnds::both, false};
  const WindowRule cut{22, 7200, "2", true, WindowEnds::both, true};
  // 6900 s is 1 h 55 min, so the default window runs from 22:00 to 23:55, with the end itself
  // outside.
  const WindowRule marker{22, 6900, "", false, WindowEnds::startOnly, false};
  const WindowRule start{22, 7200, "", false, WindowEnds::both, false};
  // After midnight the day on which the window began decides. "23#7200#2" starts on Monday at
  // 23:00 and ends on Tuesday at 01:00, so it is open on Tuesday at 00:30; on Wednesday at 00:30
  // it would have to be Tuesday's, which is not listed. The row with the empty start hour is open
  // at 23:00, which 100 s from 22:00 would not reach, so the default length applies there too.
  struct Case {
    const char* name;
    const char* setting;
    WindowRule rule;
    int64_t now;
    bool open;
  } const cases[] = {
      {"start included", "20#3600#2", market, At(2, 20), true},
      {"end included", "20#3600#2", market, At(2, 21), true},
      {"a second past the end", "20#3600#2", market, At(2, 21, 0, 1), false},
      {"before the start", "20#3600#2", market, At(2, 19, 59, 59), false},
      {"a day not listed", "20#3600#3&4", market, At(2, 20, 30), false},
      {"missing setting: Monday", "", market, At(2, 22, 30), true},
      {"missing setting: not Tuesday", "", market, At(3, 22, 30), false},
      {"empty start hour takes the default", "#100#2", market, At(2, 23), true},
      {"the default window's end at midnight", "", market, At(3, 0), true},
      {"yesterday's window after midnight", "23#7200#2", market, At(3, 0, 30), true},
      {"yesterday's window has ended", "23#7200#2", market, At(3, 1, 0, 1), false},
      {"yesterday was not listed", "23#7200#2", market, At(4, 0, 30), false},
      {"cut at midnight", "23#7200#2", cut, At(3, 0, 30), false},
      {"cut: open before midnight", "", cut, At(2, 23, 59, 59), true},
      {"6900: the end is excluded", "", marker, At(2, 23, 55), false},
      {"6900: a second before the end", "", marker, At(2, 23, 54, 59), true},
      {"7200: open at 23:55", "", start, At(5, 23, 55), true},
      {"7200: open past midnight", "", start, At(6, 0, 0), true},
      {"7200: closed at 00:00:01", "", start, At(6, 0, 0, 1), false},
  };
  for (const Case& c : cases) EXPECT_EQ(minigame::WindowOpen(c.setting, c.now, c.rule), c.open) << c.name;
  EXPECT_EQ(minigame::HourMinute(minigame::WindowOn("", At(2, 12), marker).end), "23:55");
}

// The record: played, deal uses 1-4, rewards, charges, start tick.
std::string Record(int u1, int u2, int rewards, int64_t startTick) {
  return "0#" + std::to_string(u1) + "#" + std::to_string(u2) + "#0#0#" + std::to_string(rewards) + "#0#" +
         std::to_string(startTick);
}

struct CounterRun {
  minigame::BasketCounter counter;
  // For well-formed records only, as the results are dereferenced without a test. Play time and
  // interval are in seconds, while the clocks and the gains of the four deals are in milliseconds.
  static CounterRun Make(const std::string& record, int64_t serverNow, int64_t clientNow, double play, double interval) {
    std::string error;
    const auto timed = minigame::ReadTimedRecord(record + "&" + std::to_string(serverNow), error);
    const auto game = minigame::ReadGameRecord(timed->record, error);
    auto counter = minigame::BasketCounter::Start(*timed, *game, {2500, 1000, 0, 0}, play, interval, clientNow, error);
    return {*counter};
  }
};

TEST(BasketCounter, IntervalsDealsAndTheEndOnTheServersClock) {
  // The server's clock runs 1,000,000 ms ahead of the client's; the game started at server
  // time 5,000,000 and lasts 60 s, one basket each 5 s ("/50" on the page).
  constexpr int64_t kGap = 1'000'000, kStart = 5'000'000;
  CounterRun run = CounterRun::Make(Record(0, 0, 0, kStart), kStart + kGap, kStart, 60, 5);
  // One counter runs through all rows, so their order is part of the test: 5100 sends nothing
  // because 5000 already did. The label is the number of whole tenths into the current basket plus
  // one, so 4999 ms gives 49 + 1 = 50, and it is 0 at the end.
  struct Case {
    const char* name;
    int64_t elapsed;
    bool check;
    int32_t label;
    bool ended;
  } const cases[] = {
      {"the start", 0, false, 1, false},
      {"a tenth in", 100, false, 2, false},
      {"the last tenth", 4999, false, 50, false},
      {"the boundary sends one check", 5000, true, 1, false},
      {"the same interval sends no more", 5100, false, 2, false},
      {"a jump past two intervals sends one", 15'000, true, 1, false},
      {"just before the end", 59'999, true, 50, false},
      {"the end", 60'000, false, 0, true},
  };
  for (const Case& c : cases) {
    // Takes the client's time: 4,000,000 plus 4999 is 5,004,999 on the server's clock, or 4999 ms
    // into the game.
    const auto step = run.counter.Frame(kStart - kGap + c.elapsed);
    EXPECT_EQ(step.sendCheck, c.check) << c.name;
    EXPECT_EQ(step.countLabel, c.label) << c.name;
    EXPECT_EQ(step.ended, c.ended) << c.name;
  }
}

TEST(BasketCounter, DealsMoveItForwardButNeverLengthenTheGame) {
  // Two uses of deal 1 (2.5 s each) pass one boundary at once: one check.
  CounterRun run = CounterRun::Make(Record(2, 0, 0, 0), 1000, 1000, 60, 5);
  auto step = run.counter.Frame(1000);
  EXPECT_TRUE(step.sendCheck);
  EXPECT_EQ(step.rewardCount, 1);
  EXPECT_EQ(step.countLabel, 11);  // 6.0 s of progress: 1.0 s into the second basket
  // The 5 s gained from deals count towards baskets only; the game still ends at 60 s and not at
  // 65 s.
  EXPECT_TRUE(run.counter.Frame(60'000).ended);
  // More progress than the granted rewards cover: the first frame checks at once.
  CounterRun behind = CounterRun::Make(Record(0, 0, 1, 0), 12'000, 12'000, 60, 5);
  // 12 s is past two intervals, but only one reward is granted.
  EXPECT_TRUE(behind.counter.Frame(12'000).sendCheck);
}

TEST(BasketCounter, RefusesBadRecordsAndIntervalsUnderASecond) {
  std::string error;
  // In turn: no server time, a server time that is no number, a field that is no number, and too
  // few fields.
  EXPECT_FALSE(minigame::ReadTimedRecord(Record(0, 0, 0, 0), error));
  EXPECT_FALSE(minigame::ReadTimedRecord(Record(0, 0, 0, 0) + "&soon", error));
  EXPECT_FALSE(minigame::ReadGameRecord("1#x#0#0#0#0#0#0", error));
  EXPECT_FALSE(minigame::ReadGameRecord("1#0#0", error));
  const minigame::TimedRecord timed{Record(0, 0, 0, 0), 0};
  const minigame::GameRecord game{};
  for (double interval : {0.0, 0.5, -3.0}) {
    // Cleared each time, so that each refused interval has to write its own message.
    error.clear();
    EXPECT_FALSE(minigame::BasketCounter::Start(timed, game, {}, 60, interval, 0, error)) << interval;
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
