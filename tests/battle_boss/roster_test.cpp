/*
 * Covers the boss roster rules that need no screen: how girls get unique power keys, how copies of
 * one girl are limited, whose turn comes next, when the attacks end, and how the boss's health bar
 * moves. Candidates pass through placing and then through ordering and limiting, while the turn
 * tests work on a ready-made team. Most tests are tables of named cases, so a failure prints the
 * case it belongs to.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "game/battle/boss/boss_roster.h"
#include "tests/battle_boss/boss_fakes.h"

namespace {

using bossbattle::Candidate;
using boss_test::MakeTeam;
using boss_test::Team;
using boss_test::Monster;

// The largest key there is. Cases near it show that a climbing key stops here instead of
// overflowing.
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

// `sums` are the powers in the order the girls are placed, and `keys` the key each one gets at the
// same position. The order matters, because an earlier girl takes the key a later one would want.
struct PlacingCase {
  const char* name;
  std::vector<int64_t> sums;
  std::vector<int64_t> keys;
};

// The guild's single walk used to leave the third girl of 101, 100, 100 out; she now takes
// the next free key, as the crack's placing does.
TEST(BossPlacing, EveryGirlGetsTheFirstFreeKeyFromHerSum) {
  const std::vector<PlacingCase> cases = {
      {"equal first and third", {100, 101, 100}, {100, 101, 102}},
      {"the walk would drop the third", {101, 100, 100}, {101, 100, 102}},
      {"a run of equal sums", {7, 7, 7, 7}, {7, 8, 9, 10}},
      {"no collision", {300, 200, 100}, {300, 200, 100}},
      // No key lies above the largest: girls there share it and keep their placing order.
      {"two at the ceiling", {kMax, kMax}, {kMax, kMax}},
      {"a run reaching the ceiling", {kMax - 1, kMax - 1, kMax - 1}, {kMax - 1, kMax, kMax}},
  };
  for (const PlacingCase& c : cases) {
    std::vector<Candidate> placed;
    std::vector<int64_t> keys;
    for (size_t i = 0; i < c.sums.size(); ++i) {
      // The index is the placing position counted from 1. Placing compares the sums, so the id and
      // the zero at the end are the same for all girls. In {101, 100, 100} the third girl finds
      // 100 and 101 taken and gets 102.
      keys.push_back(bossbattle::Place(placed, Candidate{c.sums[i], static_cast<int32_t>(i + 1), 1, 0}));
    }
    EXPECT_EQ(keys, c.keys) << c.name;
    EXPECT_EQ(placed.size(), c.sums.size()) << c.name << ": nobody is left out";
    // The set-backed placer of the long inventories places alike.
    bossbattle::Placer placer;
    std::vector<int64_t> fast;
    for (size_t i = 0; i < c.sums.size(); ++i) {
      fast.push_back(placer.Add(Candidate{c.sums[i], static_cast<int32_t>(i + 1), 1, 0}));
    }
    EXPECT_EQ(fast, c.keys) << c.name << " (placer)";
    EXPECT_EQ(placer.placed.size(), c.sums.size()) << c.name;
  }
}

// Long inventories with many equal sums: runs of taken keys grow into each other, sums land
// inside and below earlier runs, and some climb to the ceiling. The placer must hand out the
// keys the plain walk does.
TEST(BossPlacing, PlacerAgreesWithTheWalkOnCrowdedSums) {
  // Sums fall between `base` and `base + spread - 1`. A spread of 1 gives each girl the same sum,
  // and a small spread forces long runs of taken keys.
  struct Crowd {
    const char* name;
    int64_t base;
    uint32_t spread;
  };
  const std::vector<Crowd> crowds = {
      {"one sum for all", 500, 1}, {"a narrow band", 1000, 40}, {"a wide band", 0, 3000}, {"under the ceiling", kMax - 60, 50},
  };
  for (const Crowd& crowd : crowds) {
    std::vector<Candidate> walked;
    bossbattle::Placer placer;
    // A fixed start value gives the same sums on each run, so a failure can be repeated. It must
    // not be zero, since the shifts and XORs below would then yield zero forever.
    uint32_t mix = 2463534242u;
    for (int32_t i = 1; i <= 1500; ++i) {
      mix ^= mix << 13;
      mix ^= mix >> 17;
      mix ^= mix << 5;
      const Candidate c{crowd.base + static_cast<int64_t>(mix % crowd.spread), i, 1, 0};
      // Stops at the first difference. Later keys depend on the ones already taken, so anything
      // after it would only be a consequence.
      ASSERT_EQ(placer.Add(c), bossbattle::Place(walked, c)) << crowd.name << ", girl " << i;
    }
  }
}

struct LimitCase {
  const char* name;
  int32_t limit;
  std::vector<Candidate> placed;  // in placing order
  std::vector<int32_t> keptIndexes;  // strongest first
};

// The expected results fit a running total per girl id, strongest first: a copy stays while the
// kinds of the copies kept before her total less than the limit. With limit 2 and two kinds each,
// the first copy uses it up. With no kinds the total stays 0, and the strongest copy is kept even
// at limit 0.
TEST(BossTeamBuffLimit, CopiesOfOneGirlPastTheLimitGo) {
  const std::vector<LimitCase> cases = {
      {"three copies with one kind: the weakest goes", 2, {{300, 1, 7, 1}, {100, 2, 7, 1}, {200, 3, 7, 1}}, {1, 3}},
      {"copies with two kinds: only the strongest stays", 2, {{300, 1, 7, 2}, {200, 2, 7, 2}, {100, 3, 7, 2}}, {1}},
      {"no team-buff kinds: all stay", 1, {{300, 1, 7, 0}, {200, 2, 7, 0}, {100, 3, 7, 0}, {50, 4, 7, 0}}, {1, 2, 3, 4}},
      {"other ids count apart", 1, {{300, 1, 7, 1}, {200, 2, 8, 1}, {100, 3, 7, 1}}, {1, 2}},
      {"a limit of 0 still keeps the first", 0, {{100, 1, 7, 1}, {200, 2, 7, 1}}, {2}},
  };
  for (const LimitCase& c : cases) {
    std::vector<int32_t> kept;
    for (const Candidate& k : bossbattle::OrderAndLimit(c.placed, c.limit)) kept.push_back(k.index);
    EXPECT_EQ(kept, c.keptIndexes) << c.name;
  }
}

// Builds an attack list with a closing "*": Listed(3, 500) gives "500*501*502*". The closing
// separator leaves an empty entry, which must not count as an attack.
std::string Listed(int32_t n, int32_t from = 1) {
  std::string s;
  for (int32_t i = 0; i < n; ++i) s += std::to_string(from + i) + "*";
  return s;
}

// Either condition is enough on its own: thirty entries end the attacks with unmarked girls left,
// and a fully marked team ends them with one entry. A roster without girls counts as fully marked.
TEST(BossEndOfAttacks, ThirtyListedOrNoGirlLeftEndsTheAttacks) {
  Team fresh = MakeTeam(3);
  Team allMarked = MakeTeam(3);
  for (auto& g : allMarked.girlObjects) g.isAttackEnd = true;
  Team empty;
  struct Case {
    const char* name;
    const Team* team;
    std::string list;
    bool end;
  } cases[] = {
      {"30 listed with girls left", &fresh, Listed(30, 500), true},
      {"29 listed with girls left", &fresh, Listed(29, 500), false},
      {"empty entries do not count", &fresh, Listed(29, 500) + "**", false},
      {"empty list counts 0 attacks", &fresh, "", false},
      {"every girl marked", &allMarked, "101*", true},
      {"empty roster", &empty, "", true},
  };
  for (const Case& c : cases) EXPECT_EQ(c.team->IsEndTurn(c.list), c.end) << c.name;
}

TEST(BossTurn, NextTurnWrapsFromTheLastPickAndSkipsMarkedGirls) {
  Team t = MakeTeam(4);
  t.girlObjects[0].isAttackEnd = true;
  t.SetNextTurn();
  EXPECT_EQ(t.TurnIdex, 1);
  // The search begins after the last attacker. From position 3 it wraps to 0, which is marked, and
  // so settles on 1.
  t.lastAttackIndex = 3;
  t.girlObjects[3].isAttackEnd = true;
  t.SetNextTurn();
  EXPECT_EQ(t.TurnIdex, 1) << "wraps past the end to the first girl who may attack";
  for (auto& g : t.girlObjects) g.isAttackEnd = true;
  t.TurnIdex = 2;
  t.SetNextTurn();
  EXPECT_EQ(t.TurnIdex, 2) << "nobody left: the turn stays";

  Team empty;
  empty.SetNextTurn();
  // Reading the turn of an empty roster must still give a usable girl, with id 0, and not reach
  // into an empty list.
  EXPECT_EQ(empty.GetMyTurn().girlID, 0) << "an empty roster reads an empty girl";
  EXPECT_EQ(MakeTeam(2).GetGirlObject(9).girlID, 1) << "past the end reads the first girl";
}

// Positions 1 and 3 tie at 5000. A later equal value does not replace the earlier one, so 1 stays.
TEST(BossTurn, BestGirlIsTheFirstStrictlyHighest) {
  Team t = MakeTeam(4);
  t.girlObjects[1].damage = 5000;
  t.girlObjects[3].damage = 5000;
  t.setbestturn();
  EXPECT_EQ(t.bestgirldamageturn, 1);
}

// Looking for 5 must not find it inside 57, so entries are compared whole and not as a text
// search. In "**1**2*" just the two numbers count.
TEST(BossAttackList, EntriesAreMatchedWholeAndEmptiesSkipped) {
  EXPECT_TRUE(bossbattle::Listed("12*5**7", 5));
  EXPECT_FALSE(bossbattle::Listed("12*57", 5));
  EXPECT_EQ(bossbattle::AttackCount("**1**2*"), 2);
  EXPECT_EQ(bossbattle::AttackCount(""), 0);
}

// Walk 0 lets the four types through. Walk 2 admits type 2 and type 0, so a girl of type 0 passes
// in both walks.
TEST(CrackTypeFilter, WalkThroughZeroAdmitsAllElseItsTypeAndTypeZero) {
  struct Case {
    int32_t walk;
    int32_t type;
    bool admitted;
  } cases[] = {{0, 0, true}, {0, 1, true}, {0, 2, true}, {0, 3, true},
               {2, 0, true}, {2, 1, false}, {2, 2, true}, {2, 3, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(bossbattle::AdmittedByCrack(c.walk, c.type), c.admitted) << "walk " << c.walk << " type " << c.type;
  }
}

// CurHP drops at once and CurHP2 trails behind it. A gap of 15 has no whole twentieth, so the bar
// moves by the minimum of 1 and needs 15 frames after the wait. A gap of 100,000 starts with
// 5,000.
TEST(BossShadowBar, WaitsThirtyFramesThenClosesATwentiethOfTheGap) {
  struct Case {
    const char* name;
    int64_t hit;
    int64_t firstDrop;
    int framesToCatchUp;
  } cases[] = {
      {"15 HP: one a frame", 15, 1, 30 + 15},
      {"100,000 HP: 5,000 first", 100000, 5000, -1},
  };
  for (const Case& c : cases) {
    Monster m;
    m.SetData(1000000, 1000000);
    m.CurHP -= c.hit;
    for (int f = 1; f <= 30; ++f) {
      ASSERT_TRUE(bossbattle::StepShadowBar(m)) << c.name;
      ASSERT_EQ(m.CurHP2, 1000000) << c.name << " frame " << f;
    }
    ASSERT_TRUE(bossbattle::StepShadowBar(m));
    EXPECT_EQ(1000000 - m.CurHP2, c.firstDrop) << c.name;
    if (c.framesToCatchUp > 0) {
      // The first moving frame, number 31, has already run above. Each further true result is one
      // more frame, so the loop ends at 45, when the call reports nothing left to close.
      int frames = 31;
      while (bossbattle::StepShadowBar(m)) ++frames;
      EXPECT_EQ(frames, c.framesToCatchUp) << c.name;
      EXPECT_EQ(m.CurHP2, m.CurHP);
      EXPECT_EQ(m.hpTickcount, 0);
    }
  }
}

// With a maximum of 0 the label and the bar are decided apart: 0/0 reads "100.00%" over an empty
// bar, and -5/0 reads "0.00%". The label rounds to two places, so 2/3 becomes 66.67%.
TEST(BossHpLabel, ClampsAndNeverDividesByAZeroMaximum) {
  struct Case {
    int64_t cur, max;
    const char* label;
    float fill;
  } cases[] = {
      {500, 500, "100.00%", 1.0f}, {0, 500, "0.00%", 0.0f},     {250, 1000, "25.00%", 0.25f},
      {2, 3, "66.67%", 2.0f / 3}, {0, 0, "100.00%", 0.0f},      {-5, 0, "0.00%", 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(bossbattle::HpPercentLabel(c.cur, c.max), c.label) << c.cur << "/" << c.max;
    EXPECT_FLOAT_EQ(bossbattle::BarFill(c.cur, c.max), c.fill) << c.cur << "/" << c.max;
  }
}

}  // namespace
