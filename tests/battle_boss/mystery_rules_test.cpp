/*
 * Checks the rules of the dungeon fight as plain functions and values, with no screen, server text
 * flow or clock. Most tests run a table of cases through one rule: who attacks next, who has
 * attacked, how records are split, and how numbers are rounded and clamped. State that a rule
 * should overwrite is often preset to an impossible value, so a rule that writes nothing is
 * noticed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/boss/mystery_kernel.h"
#include "game/battle/team/pvp_roster.h"
#include "tests/combat/combat_support.h"

namespace {

using mystery::GirlObject;
using mystery::Team;

// A team strongest estimate first: girl i has id i + 1, unique index 101 + i.
Team TeamOf(const std::vector<int64_t>& estimates, const std::vector<bool>& attacked = {}) {
  // Keeps the given order and does not sort, so callers list the estimates from high to low. A
  // short or empty attacked list means the remaining girls have not attacked; the size check
  // avoids reading past its end.
  Team t;
  for (size_t i = 0; i < estimates.size(); ++i) {
    GirlObject g;
    g.girlID = static_cast<int32_t>(i) + 1;
    g.girlUniqueID = 101 + static_cast<int32_t>(i);
    g.girlTotalDamage = estimates[i];
    g.isAttackEnd = i < attacked.size() && attacked[i];
    t.girlObjects.push_back(g);
  }
  return t;
}

TEST(MysteryPowerKeys, EqualPowersTakeTheNextFreeKeyAndTheLaterGirlStandsFirst) {
  mystery::PowerKeys keys;
  // Girl 11 takes key 100. Girl 12 finds it used and gets 101, which in turn pushes girl 13, whose
  // power really is 101, on to 102. A key is therefore good for ordering but is not always the
  // girl's power.
  keys.Add(100, 11);
  keys.Add(100, 12);
  keys.Add(101, 13);
  const std::vector<std::pair<int64_t, int32_t>> want{{102, 13}, {101, 12}, {100, 11}};
  EXPECT_EQ(keys.StrongestFirst(), want);
}

TEST(MysteryTurns, BestTurnTakesTheWeakestFinisherElseTheStrongestLeft) {
  // With estimates 500, 300, 200 and 250 HP left, girls 0 and 1 would both finish. Girl 1 is
  // taken, which saves the stronger hit. If girl 1 has attacked already, girl 0 remains the one
  // finisher.
  struct Case {
    const char* name;
    std::vector<int64_t> estimates;
    std::vector<bool> attacked;
    int64_t monsterHp;
    int32_t turn;
  } cases[] = {
      {"the weakest girl that finishes", {500, 300, 200}, {}, 250, 1},
      {"an estimate equal to the HP finishes", {500, 300, 200}, {}, 200, 2},
      {"no finisher: the strongest", {500, 300, 200}, {}, 1000, 0},
      {"no finisher: the strongest who has not attacked", {500, 300, 200}, {true, false, false}, 1000, 1},
      {"a finisher who attacked is passed over", {500, 300, 200}, {false, true, true}, 250, 0},
      {"all attacked: 0", {500, 300}, {true, true}, 10, 0},
      {"one girl", {5}, {}, 10, 0},
  };
  for (const Case& c : cases) {
    Team t = TeamOf(c.estimates, c.attacked);
    // 7 lies outside each of these teams, so an expected 0 shows that the turn was written and not
    // just left alone.
    t.TurnIdex = 7;
    t.SetBestTurn(c.monsterHp);
    EXPECT_EQ(t.TurnIdex, c.turn) << c.name;
    EXPECT_EQ(t.lastAttackIndex, c.turn) << c.name;
  }
  Team empty;
  empty.SetBestTurn(10);
  EXPECT_EQ(empty.TurnIdex, 0);
  EXPECT_EQ(&empty.GetMyTurn(), &empty.GetGirlObject(3)) << "an empty team answers one empty girl";
  EXPECT_EQ(empty.GetMyTurn().girlID, 0);
}

TEST(MysteryTurns, NextTurnWrapsFromTheLastPickAndKeepsTheTurnWhenNoneIsLeft) {
  // The search begins at lastAttackIndex itself, not after it, and goes round the end. From 2 with
  // girls 1 and 2 used up it reaches 0. Without a click, a start on the last index is moved to 0
  // first.
  struct Case {
    const char* name;
    int32_t lastAttackIndex;
    bool isClick;
    std::vector<bool> attacked;
    int32_t turn;
  } cases[] = {
      {"from the last pick", 1, false, {}, 1},
      {"past girls who attacked, wrapping", 2, true, {false, true, true}, 0},
      {"a start on the last index moves to 0 without a click", 2, false, {}, 0},
      {"with a click it stays", 2, true, {}, 2},
      {"none left: unchanged", 0, false, {true, true, true}, 5},
  };
  for (const Case& c : cases) {
    Team t = TeamOf({3, 2, 1}, c.attacked);
    // 5 is no index of a three-girl team, which makes "unchanged" visible in the last case.
    t.TurnIdex = 5;
    t.lastAttackIndex = c.lastAttackIndex;
    t.SetNextTurn(c.isClick);
    EXPECT_EQ(t.TurnIdex, c.turn) << c.name;
  }
}

TEST(MysteryTurns, BaseTurnIsTheFirstOfTheLargestDamage) {
  Team t = TeamOf({0, 0, 0});
  t.SetBaseTurn();
  EXPECT_EQ(t.bestgirldamageturn, 0);
  // The comparison uses the damage field and not the estimate. With damages 0, 9, 9 the first 9
  // wins, at index 1.
  t.girlObjects[1].damage = t.girlObjects[2].damage = 9;
  t.SetBaseTurn();
  EXPECT_EQ(t.bestgirldamageturn, 1) << "a later girl must be strictly larger";
}

TEST(MysteryAttackGirls, TheListMarksMembersAndEndsTheTurnByDistinctGirls) {
  const Team team = TeamOf({3, 2});  // unique indexes 101, 102
  // The count and the end of the turn are separate rules. "101#101" counts 2 entries, as many as
  // there are girls, yet girl 102 can still attack, so comparing the count with the team size
  // would end the turn too early.
  struct Case {
    const char* list;
    bool marks101;
    int32_t count;
    bool endTurn;
  } cases[] = {
      {"", false, 0, false},
      {"0", false, 0, false},
      {"101#102", true, 2, true},
      {"12#34", false, 0, false},
      {"101#101", true, 2, false},  // one girl twice is one attack: the other may still go
      {"101#999", true, 1, false},
      {"#101##", true, 1, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(mystery::Listed(c.list, 101), c.marks101) << '"' << c.list << '"';
    EXPECT_EQ(mystery::AttackedCount(c.list, team.girlObjects), c.count) << '"' << c.list << '"';
    EXPECT_EQ(team.IsEndTurn(c.list), c.endTurn) << '"' << c.list << '"';
  }
  EXPECT_TRUE(mystery::Listed("12#34", 12));
  EXPECT_TRUE(mystery::Listed("12#34", 34));
  // Entries are compared whole; a plain text search would find 1 inside "12".
  EXPECT_FALSE(mystery::Listed("12#34", 1));
  // The girls' own attacked flags are enough to end the turn, even when the list is empty.
  EXPECT_TRUE(TeamOf({3, 2}, {true, true}).IsEndTurn("")) << "no girl may attack";
  EXPECT_TRUE(Team{}.IsEndTurn("")) << "an empty team has nothing to attack with";
}

TEST(MysteryRecords, AttackRewardsAndKillRewards) {
  // A reward needs both an id and an amount other than 0. Missing parts give no reward instead of
  // an error, so no empty window is opened.
  struct Reward {
    const char* data;
    bool shown;
  } rewards[] = {{"0", false}, {"5*0", false}, {"5", false}, {"", false}, {"0*100", false}, {"5*100", true}};
  for (const Reward& r : rewards) {
    const auto got = mystery::AttackReward(r.data);
    EXPECT_EQ(got.has_value(), r.shown) << r.data;
    if (got) {
      EXPECT_EQ(*got, (std::pair<std::string, std::string>{"5", "100"}));
    }
  }

  // The text before '*' is the killer and the rest is split at '&' with empty pieces dropped. A
  // doubled or trailing '&' therefore adds no slot, and without a '*' the whole text is the name.
  struct Kill {
    const char* data;
    const char* killer;
    size_t slots;
  } kills[] = {
      {"Ann*5#1&3#2&", "Ann", 2},
      {"Ann*5#1&&3#2&", "Ann", 2},
      {"Ann*5#1&3#2", "Ann", 2},  // without the trailing '&' the last reward is kept
      {"Ann*", "Ann", 0},
      {"Ann", "Ann", 0},
      {"", "", 0},
  };
  for (const Kill& k : kills) {
    const mystery::KillRecord got = mystery::ReadKillRecord(k.data);
    EXPECT_EQ(got.killer, k.killer) << k.data;
    EXPECT_EQ(got.rewards.size(), k.slots) << k.data;
  }
  const mystery::KillRecord two = mystery::ReadKillRecord("Ann*5#1&3#2&");
  ASSERT_EQ(two.rewards.size(), 2u);
  EXPECT_EQ(two.rewards[1], (std::pair<std::string, std::string>{"3", "2"}));
}

TEST(MysteryRecords, MonsterRecordsReadTheirFieldsAndRefuseShortOrBadOnes) {
  std::string why;
  // The fifth and seventh fields are "x" here, and the record is still accepted, so they are not
  // read as numbers. The monster's key is kept as text.
  const auto full = mystery::ReadMonsterRecord("k7#3#1000#900#x#Finder#x#Killer#4#2", &why);
  ASSERT_TRUE(full) << why;
  EXPECT_EQ(full->monsterIndex, "k7");
  EXPECT_EQ(full->monsterID, 3);
  EXPECT_EQ(full->maxHP, 1000);
  EXPECT_EQ(full->curHP, 900);
  EXPECT_EQ(full->finder, "Finder");
  EXPECT_EQ(full->executor, "Killer");
  EXPECT_EQ(full->stage, "4");
  EXPECT_EQ(full->raidShields, 2);
  // Nine fields, or a tenth that is empty, both mean no shields.
  for (const char* noShields : {"k#3#1#1#x#f#x#e#4", "k#3#1#1#x#f#x#e#4#"}) {
    const auto m = mystery::ReadMonsterRecord(noShields, &why);
    ASSERT_TRUE(m) << noShields;
    EXPECT_EQ(m->raidShields, 0) << noShields;
  }
  // Refused are eight fields, an id that is no number, and a shield field with text in it. That
  // last one differs from an empty field, which is accepted as 0.
  for (const char* bad : {"k#3#1#1#x#f#x#e", "k#three#1#1#x#f#x#e#4", "k#3#1#1#x#f#x#e#4#many"}) {
    EXPECT_FALSE(mystery::ReadMonsterRecord(bad, &why)) << bad;
  }
}

TEST(MysteryNumbers, HpBonusPointsAndGaugesKeepTheirPrecisionAndGuardAZeroMaximum) {
  // The bonus counts in ten-thousandths: 1500 is 15 %, so 200000 gains 30000.
  EXPECT_EQ(teambattle::HpWithBonus(200000, 1500), 230000);
  // The hit's share of the maximum HP times the points of a full kill: 500 of 1000 HP at 300
  // points gives 150. A maximum of 0 gives 0 points instead of a division by zero.
  EXPECT_EQ(mystery::EarnedPoints(500, 1000, 300), 150);
  EXPECT_EQ(mystery::EarnedPoints(1, 3, 100), 33) << "truncated";
  EXPECT_EQ(mystery::EarnedPoints(500, 0, 300), 0);
  EXPECT_FLOAT_EQ(mystery::Fill(50, 100), 0.5f);
  EXPECT_FLOAT_EQ(mystery::Fill(150, 100), 1.0f);
  EXPECT_FLOAT_EQ(mystery::Fill(-5, 100), 0.0f);
  EXPECT_FLOAT_EQ(mystery::Fill(5, 0), 0.0f);
  EXPECT_DOUBLE_EQ(mystery::doubleLerp(10, 20, 0.5), 15);
  // The position is clamped to 1, so an animation that runs past its end stays on the target
  // value.
  EXPECT_DOUBLE_EQ(mystery::doubleLerp(10, 20, 2), 20);
  EXPECT_EQ(mystery::HitRecord(31, 1234), "31#1234#0");
  GirlObject g;
  g.damage = 1001;
  g.ItemBuffRate = 10;
  // 1001 plus 10 % is 1101.1, cut to 1101.
  EXPECT_EQ(g.GetDamage(), 1101);
}

TEST(MysteryNumbers, LifeDrainRefillsAndReflectionIsClamped) {
  Team t;
  t.MaxHP = 1000;
  t.CurHP = 600;
  // The second argument is damage thrown back at the team, the third the life drain rate. Here 600
  // HP less 100 leaves 500, and the next 2000 would go below zero without the clamp.
  mystery::ApplyGirlHitToTeam(t, 100, 0);
  EXPECT_EQ(t.CurHP, 500);
  mystery::ApplyGirlHitToTeam(t, 2000, 0);
  EXPECT_EQ(t.CurHP, 0) << "clamped at 0";
  mystery::ApplyGirlHitToTeam(t, 0, 1);
  EXPECT_EQ(t.CurHP, 1000) << "any rate of 1 or more refills";
  t.CurHP = 0;
  t.MaxHP = INT64_MAX;
  // The refill goes to the maximum whatever the rate. Multiplying or adding with INT64_MAX would
  // overflow a signed number, which is undefined in C++.
  mystery::ApplyGirlHitToTeam(t, 0, 5000);
  EXPECT_EQ(t.CurHP, INT64_MAX) << "the refill saturates, never overflows";
}

TEST(MysteryNumbers, TheMonsterCriticalDrawsOnceAgainstTwoThousandPlusItsRates) {
  // A draw is critical when it is below 2000 plus both rates. With 2000 and 1000 added the limit
  // is 5000, so 4999 is critical and 5000 is not.
  struct Case {
    const char* name;
    int32_t draw, skill, team;
    bool critical;
  } cases[] = {
      {"20 % without rates: 1999", 1999, 0, 0, true},
      {"20 % without rates: 2000", 2000, 0, 0, false},
      {"skill and team rates add", 4999, 2000, 1000, true},
      {"just past them", 5000, 2000, 1000, false},
      {"10000 or more: always", 9999, 8000, 0, true},
  };
  for (const Case& c : cases) {
    combat_test::ScriptedRandom random;
    random.script = {c.draw};
    EXPECT_EQ(mystery::MonsterCritical(random, c.skill, c.team), c.critical) << c.name;
    // One number is drawn even when the result is certain. Skipping the draw would shift the
    // numbers that later rolls receive from the same source.
    EXPECT_EQ(random.draws, 1) << c.name;
  }
}

}  // namespace
