#include <gtest/gtest.h>

#include <string>

#include "game/battle/team/pvp_power_inputs.h"
#include "game/battle/team/pvp_roster.h"
#include "game/battle/team/team_battle_kernel.h"
#include "tests/combat/tables_support.h"

namespace {

using K = PlayerContentKinds::skillconditiontype;
using teambattle::GirlObject;
using teambattle::SideRates;

class LiveRosterTest : public combat_test::TablesTest {
 protected:
  void SetUp() override {
    for (int32_t type = 0; type <= 3; ++type) {
      Girl(1 + type, {.grade = "5", .type = std::to_string(type), .rich = "1000", .manner = "2000", .sexy = "3000"});
    }
    SkillRow(5, K::critical_rate, 300);
    Apply();
  }
};

TEST_F(LiveRosterTest, AttackPowerOverTypeMythAndRates) {
  struct Case {
    int32_t type;
    const char* myth;
    SideRates rates;
    int32_t buffRich;
    int64_t damage, rich;
  };
  const Case cases[] = {
      {0, "0", {}, 0, 6000, 1000},
      {0, "100", {}, 0, 6300, 1100},
      {1, "100", {}, 0, 6100, 1000},
      {2, "100", {}, 0, 6100, 1100},
      {3, "100", {}, 0, 6100, 1000},
      {3, "100", {10, 0, -50}, 0, 4700, 1100},
      {2, "", {0, 5, 0}, 150, 1015 + 2100 + 3000, 1015},
  };
  for (const Case& c : cases) {
    GirlObject g;
    g.girlID = 1 + c.type;
    g.girlLevel = 1;
    PlayerinfoCombat::Cteambuff buff;
    buff.richrate = c.buffRich;
    teambattle::GetGirlTotalDamage(g, c.rates, &buff, {}, c.myth);
    EXPECT_EQ(g.damage, c.damage) << "type " << c.type << " myth " << c.myth;
    EXPECT_EQ(g.girlRichScore, c.rich) << "type " << c.type << " myth " << c.myth;
  }
  GirlObject empty;
  teambattle::GetGirlTotalDamage(empty, {}, nullptr, {}, "100");
  EXPECT_EQ(empty.damage, 0);
}

TEST_F(LiveRosterTest, TeamFromAListKeepsFullHpAndItsCap) {
  teambattle::TeamList l;
  l.girlIds = {0, 2, 4};
  l.levels = {1, 1, 1};
  l.hp = 1'000'000;
  l.userId = "rival";
  const teambattle::Team t = teambattle::BuildTeam(l, {}, 1, 10);
  EXPECT_EQ(t.MaxHP, 1'000'000);
  EXPECT_EQ(t.CurHP, t.MaxHP);
  EXPECT_EQ(t.addDamage, 100'000);
  EXPECT_EQ(t.bestgirldamageturn, 1);  // equal powers: the lower filled index
  EXPECT_EQ(t.girls[0].damage, 0);
  EXPECT_EQ(t.FilledSlots(), 2);

  // The animated fight: two of three slots, and the cap follows the scaled HP.
  teambattle::Team animated = t;
  teambattle::ScaleForAnimatedFight(animated, 1, 10);
  EXPECT_EQ(animated.MaxHP, 666'666);
  EXPECT_EQ(animated.CurHP2, 666'666);
  EXPECT_EQ(animated.addDamage, 66'666);
}

TEST_F(LiveRosterTest, OpponentInputsComeFromTheList) {
  teambattle::TeamList l;
  l.girlIds = {1, 0, 3};
  l.addStatUp = {"12", "40", ""};
  l.multiTotalStatUp = {"", "7", "300"};
  P player;
  const auto in = teambattle::OpponentPowerInputs(player, l);
  EXPECT_EQ(in[0].addStatUp, 12);
  EXPECT_EQ(in[0].multiTotalStatUp, 0);
  EXPECT_EQ(in[1].addStatUp, 0);  // an empty slot reads nothing
  EXPECT_EQ(in[2].addStatUp, 0);
  EXPECT_EQ(in[2].multiTotalStatUp, 300);
}

TEST_F(LiveRosterTest, LiveModelFeedsTheCriticalRollFromSkills) {
  struct Case {
    int32_t roll;
    teambattle::CriticalRoll expected;
  };
  const Case cases[] = {{299, teambattle::CriticalRoll::critical}, {300, teambattle::CriticalRoll::normal}};
  for (const Case& c : cases) {
    combat_test::ScriptedRandom battleRandom;
    battleRandom.script = {c.roll};
    teambattle::LiveTeamBattleModel model;
    teambattle::TeamBattleKernel kernel(model, battleRandom);
    kernel.MyTeam.girls[0].girlID = 1;
    kernel.MyTeam.girls[0].skilldatas = "5_0";
    kernel.EnemyTeam.girls[0].girlID = 2;
    EXPECT_EQ(kernel.GetCritical(true), c.expected) << c.roll;
  }
}

}  // namespace
