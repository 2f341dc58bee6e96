/*
 * Drives the instant PvP series with no screen, the tests playing the server. A start reply fights
 * the whole battle at once and sends the finish request; the result reply begins a short wait, and
 * Advance past that wait sends the next start request or closes the series. A fake host records
 * the requests and counts the closing calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle_fakes.h"
#include "game/battle/team/pvp_instant_series.h"

namespace {

using battle_test::Kernel;
using battle_test::MakeTeam;
using teambattle::DamageOut;
using teambattle::Team;

// Stores each request as its name, a space and its values, so one string comparison covers both.
// The calls are counted rather than flagged, so a double close would show.
class FakeSeriesHost final : public teambattle::SeriesHost {
 public:
  std::vector<std::string> sent;
  int64_t pvpCount = 3;
  int closed = 0;
  int empty = 0;
  void Send(std::string_view request, std::string values) override { sent.push_back(std::string(request) + " " + values); }
  int64_t PvpCount() override { return pvpCount; }
  void SeriesComplete(bool) override { ++closed; }
  void RosterEmpty(bool) override { ++empty; }
};

class InstantSeriesTest : public ::testing::Test {
 protected:
  // One reply pair of the series: start reply, then result reply and its wait.
  void Fight(bool pvp10, int32_t multiple, Team mine, Team enemy) {
    series.OnStartReply(pvp10, std::move(mine), std::move(enemy), multiple);
    series.OnResultReply(pvp10, multiple);
    series.Advance(0.3f);
  }
  Kernel k;
  FakeSeriesHost host;
  // Declared last because it is built from the kernel and the host, and members are built in order
  // of declaration.
  teambattle::PvpInstantSeries series{k.kernel, host};
};

// The fifth result must send no sixth start request, close once and clear both flags. With 600
// damage against 1,000 HP and my side striking first, my second hit wins each fight.
TEST_F(InstantSeriesTest, FifthResultEndsAPvp5Series) {
  k.model.fallback = DamageOut{600, 1, 0, 0, 0, 0};
  series.readyPVPContinuity = true;
  series.StartPVP5();
  for (int i = 0; i < 5; ++i) Fight(false, 1, MakeTeam({1}, 1'000, "me"), MakeTeam({2}, 1'000, "rival-" + std::to_string(i)));
  const std::vector<std::string> expected = {
      "PT_StartPVP5 1",           "PT_FinishPVP5 1,rival-0", "PT_StartPVP5 1", "PT_FinishPVP5 1,rival-1",
      "PT_StartPVP5 1",           "PT_FinishPVP5 1,rival-2", "PT_StartPVP5 1", "PT_FinishPVP5 1,rival-3",
      "PT_StartPVP5 1",           "PT_FinishPVP5 1,rival-4"};
  EXPECT_EQ(host.sent, expected);
  EXPECT_EQ(host.closed, 1);
  EXPECT_FALSE(series.isPVP5);
  EXPECT_FALSE(series.readyPVPContinuity);
}

TEST_F(InstantSeriesTest, Pvp10CarriesItsMultiplierEverywhere) {
  host.pvpCount = 0;
  series.StartPVP10(3);
  for (int i = 0; i < 10; ++i) Fight(true, 3, MakeTeam({1}, 1'000, "me"), MakeTeam({2}, 1'000, "r"));
  ASSERT_EQ(host.sent.size(), 20u);
  // Start and finish requests alternate, so even entries are starts. Of a finish only the
  // multiplier at its end is checked.
  for (size_t i = 0; i < host.sent.size(); i += 2) {
    EXPECT_EQ(host.sent[i], "PT_StartPVP10 3,3");
    EXPECT_EQ(host.sent[i + 1].substr(host.sent[i + 1].size() - 2), ",3") << host.sent[i + 1];
  }
  EXPECT_EQ(host.closed, 1);
  EXPECT_FALSE(series.isPVP10);
}

TEST_F(InstantSeriesTest, StartValueFollowsTheFreeFightCount) {
  // With a free fight left the start value is 1; with none it is 2.
  const std::pair<int64_t, const char*> cases[] = {{1, "PT_StartPVP10 1"}, {0, "PT_StartPVP10 2"}};
  for (const auto& [count, expected] : cases) {
    host.sent.clear();
    host.pvpCount = count;
    series.StartPVP10(1);
    EXPECT_EQ(host.sent.at(0), expected);
  }
}

TEST_F(InstantSeriesTest, WaitComesBeforeTheNextRequest) {
  series.OnStartReply(false, MakeTeam({1}, 1'000, "me"), MakeTeam({2}, 1'000, "r"), 1);
  // Drops the finish request, so an empty list below means that the wait still holds. It is over
  // by 0.31 s.
  host.sent.clear();
  series.OnResultReply(false, 1);
  series.Advance(0.2f);
  EXPECT_TRUE(host.sent.empty());
  series.Advance(0.11f);
  EXPECT_EQ(host.sent, std::vector<std::string>{"PT_StartPVP5 1"});
}

// No damage means that nobody falls, yet the fight has to end. Equal HP then counts as my win,
// sent as 1.
TEST_F(InstantSeriesTest, EndlessFightWinsOnEqualHp) {
  k.model.fallback = DamageOut{0, 1, 0, 0, 0, 0};
  series.OnStartReply(false, MakeTeam({1}, 1'000, "me"), MakeTeam({2}, 1'000, "r"), 1);
  EXPECT_EQ(host.sent.back(), "PT_FinishPVP5 1,r");
}

// The opponent's 1,000,000 HP keeps the fight going long enough for three attacks to be recorded.
TEST_F(InstantSeriesTest, FirstStrikeComesFromTheFirstFilledSlot) {
  Team mine = MakeTeam({0, 0, 7}, 1'000, "me");
  mine.girls[2].damage = 777;
  series.OnStartReply(false, std::move(mine), MakeTeam({2}, 1'000'000, "r"), 1);
  ASSERT_GE(k.model.attackerIds.size(), 3u);
  // Mine, the opponent's, mine again: never the empty slots.
  EXPECT_EQ(k.model.attackerIds[0], 7);
  EXPECT_EQ(k.model.attackerIds[2], 7);
}

// No finish request goes out, and the series flag stays set after the host is told.
TEST_F(InstantSeriesTest, EmptyRosterStopsTheSeries) {
  series.OnStartReply(false, MakeTeam({}, 1'000, "me"), MakeTeam({2}, 1'000, "r"), 1);
  EXPECT_EQ(host.empty, 1);
  EXPECT_TRUE(host.sent.empty());
  EXPECT_TRUE(series.isPVP5);
}

}  // namespace
