/*
 * Checks the run in which the whole team attacks one after another: when each step falls due,
 * which girls hit, when the collected hits go out as one request, and how the rank points add up.
 * Begin takes the list of earlier attacks and may refuse; after that, each Step handles one girl
 * and returns the request text on the step that completes it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/boss/one_kill.h"
#include "tests/battle_boss/boss_fakes.h"

namespace {

using boss_test::MakeTeam;
using boss_test::Team;

std::vector<float> Expected(float first, int n) {
  std::vector<float> v;
  // Each time is computed from the start and not by repeated adding. Ten steps from 1.3 s end at
  // 1.3 + 9 * 0.22 = 3.28 s.
  for (int i = 0; i < n; ++i) v.push_back(first + 0.22f * static_cast<float>(i));
  return v;
}

TEST(OneKillSchedule, StepsFollowEachOtherAFifthOfASecondApart) {
  // The number of steps is size minus start: from girl 5 of 12 there are 7, and a start equal to
  // the size gives an empty schedule. Without a critical the first step waits one second longer.
  struct Case {
    const char* name;
    int32_t start, size;
    bool critical;
    float first;
    int steps;
  } cases[] = {
      {"ten girls after a critical", 0, 10, true, 1.3f, 10},
      {"ten girls without one", 0, 10, false, 2.3f, 10},
      {"from girl 5 of 12", 5, 12, true, 1.3f, 7},
      {"past the end", 4, 4, true, 1.3f, 0},
  };
  for (const auto& c : cases) {
    const std::vector<float> got = bossbattle::OneKillSchedule(c.start, c.size, c.critical);
    const std::vector<float> want = Expected(c.first, c.steps);
    ASSERT_EQ(got.size(), want.size()) << c.name;
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-4) << c.name << " step " << i;
  }
  const std::vector<float> ten = bossbattle::OneKillSchedule(0, 10, true);
  EXPECT_NEAR(ten.back(), 3.28f, 1e-4);
}

// Each id is closed by '*', also the last: Listed(2, 900) gives "900*901*". Ids from 900 on match
// no girl of the test teams, so they use up attacks without marking a member.
std::string Listed(int32_t n, int32_t from) {
  std::string s;
  for (int32_t i = 0; i < n; ++i) s += std::to_string(from + i) + "*";
  return s;
}

struct KillRun {
  bossbattle::OneKill kill;
  std::vector<int32_t> hitIds;
  std::vector<std::string> requests;
  int steps = 0;

  void All(Team& team, int32_t n, int64_t sent = 5000) {
    for (int32_t s = 0; s < n; ++s) {
      ++steps;
      // The callback runs just for a girl who really hits, so hitIds shows who was skipped, while
      // the returned text shows when a request was due.
      auto r = kill.Step(team, 7, [&](bossbattle::GirlObject& g) {
        hitIds.push_back(g.girlUniqueID);
        return bossbattle::OneKill::Hit{sent, 0};
      });
      if (r) requests.push_back(*r);
    }
  }
};

TEST(OneKill, TenFreshGirlsGoOutInOneRequestAfterTheTenth) {
  Team team = MakeTeam(10);
  KillRun run;
  ASSERT_TRUE(run.kill.Begin("", team));
  run.All(team, 10);
  ASSERT_EQ(run.requests.size(), 1u);
  EXPECT_EQ(run.hitIds.size(), 10u);
  // An entry is the key passed to Step, the damage sent, the girl's unique id and the second value
  // of the hit, closed by '*'.
  EXPECT_EQ(run.requests[0].substr(0, 13), "7/5000/101/0*");
  EXPECT_EQ(run.kill.rankPoint, 50000);
}

TEST(OneKill, TwentyFiveListedSendAfterTheFifthNewEntryAndTheRestHitNothing) {
  Team team = MakeTeam(10);
  KillRun run;
  // 25 listed attacks leave 5 of the 30 allowed, so the request is due with the fifth hit and not
  // at the end of the team.
  ASSERT_TRUE(run.kill.Begin(Listed(25, 900), team));
  run.All(team, 5);
  ASSERT_EQ(run.requests.size(), 1u) << "sent with the fifth entry";
  run.All(team, 5);
  EXPECT_EQ(run.requests.size(), 1u);
  EXPECT_EQ(run.hitIds.size(), 5u);
}

TEST(OneKill, ListedGirlsAreSkippedButStillAdvanceTheTurn) {
  Team team = MakeTeam(4);
  KillRun run;
  ASSERT_TRUE(run.kill.Begin("102*", team));
  run.All(team, 4);
  EXPECT_EQ(run.hitIds, (std::vector<int32_t>{101, 103, 104}));
  ASSERT_EQ(run.requests.size(), 1u);
  // The skipped girl used up a step, so four steps still cover the team, and the turn stops on the
  // last index instead of running past it.
  EXPECT_EQ(team.TurnIdex, 3);
}

TEST(OneKill, RefusedAtThirtyListedOrWithNoAttackLeft) {
  Team team = MakeTeam(3);
  bossbattle::OneKill kill;
  EXPECT_FALSE(kill.Begin(Listed(30, 900), team));
  for (auto& g : team.girlObjects) g.isAttackEnd = true;
  EXPECT_FALSE(kill.Begin("", team));
  EXPECT_TRUE(kill.Begin("", MakeTeam(3))) << "an empty list is 0 attacks, not all used up";
}

TEST(RankPoints, EveryHitAddsWhatItSends) {
  Team team = MakeTeam(2);
  bossbattle::OneKill kill;
  // Begin must keep points that were already there: 1000000 + 5000 + 7000 = 1012000.
  kill.rankPoint = 1000000;
  ASSERT_TRUE(kill.Begin("", team));
  const int64_t sends[] = {5000, 7000};
  int i = 0;
  for (int s = 0; s < 2; ++s) {
    kill.Step(team, 1, [&](bossbattle::GirlObject&) { return bossbattle::OneKill::Hit{sends[i++], 0}; });
  }
  EXPECT_EQ(kill.rankPoint, 1012000);
}

}  // namespace
