/*
 * Checks the way from two # separated fight lists to rosters ready to fight. ReadFightLists checks
 * the field counts for the league and names the faulty side; SetBorders and SetUpTeams then work
 * on the lists it returned. The fixture stages three girls and the damage cells, so expected HP,
 * damage and caps follow from known table values.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "battle_fakes.h"
#include "game/battle/team/pvp_fight_setup.h"
#include "tests/combat/tables_support.h"

namespace {

using teambattle::SetupResult;

// A list with the given girls, HP and field count.
std::string List(const std::string& g1, const std::string& g2, const std::string& g3, int64_t hp, size_t fields = 41,
                 const std::string& friendship = "0#0#0") {
  // Nine fields are written here, which is why the loop starts at 9; the friendship text must hold
  // exactly three of them. Field 15 is the HP and field 17 the user id, and the others stay empty.
  std::string text = g1 + "#" + g2 + "#" + g3 + "#1#1#1#" + friendship;
  for (size_t i = 9; i < fields; ++i) {
    text += "#";
    if (i == 15) text += std::to_string(hp);
    if (i == 17) text += "rival-7";
  }
  return text;
}

class FightSetupTest : public combat_test::TablesTest {
 protected:
  void SetUp() override {
    // Three stats of 100 each go with the damage of 300 expected from a girl further down.
    for (int32_t id = 1; id <= 3; ++id) Girl(id, {.grade = "5", .type = "0", .rich = "100", .manner = "100", .sexy = "100"});
    Cell(GDM::systemdataTemplate, static_cast<int32_t>(GDM::systemdataid::statAddDamage), GDM::systemdataTemplate_::value1, "1");
    Cell(GDM::systemdataTemplate, static_cast<int32_t>(GDM::systemdataid::statAddDamage), GDM::systemdataTemplate_::value2, "10");
    Apply();
  }
  battle_test::Kernel k;
  P player;
};

// The third argument picks the league. An opponent list of 34 fields reads when it is true and is
// refused when it is false, and my own list of 36 is refused too. The message tells which list was
// at fault.
TEST_F(FightSetupTest, ListsByLeague) {
  std::string error;
  EXPECT_TRUE(teambattle::ReadFightLists(List("1", "2", "3", 900), List("1", "0", "0", 900, 34), true, error)) << error;
  EXPECT_FALSE(teambattle::ReadFightLists(List("1", "2", "3", 900), List("1", "0", "0", 900, 34), false, error));
  EXPECT_NE(error.find("opponent"), std::string::npos);
  EXPECT_FALSE(teambattle::ReadFightLists(List("1", "2", "3", 900, 36), List("1", "0", "0", 900), false, error));
  EXPECT_NE(error.find("my list"), std::string::npos);
}

TEST_F(FightSetupTest, BordersReplaceTheThreeSlots) {
  std::string error;
  const auto lists = teambattle::ReadFightLists(List("1", "2", "3", 900, 41, "4001#3000#1500"), List("1", "0", "0", 900),
                                                false, error);
  ASSERT_TRUE(lists) << error;
  // Slot 2 starts with an old border and its friendship of 3000 earns none here, so the entry must
  // disappear instead of lingering. Key 7 is outside the three slots and stays untouched.
  std::map<int32_t, std::string> borders{{2, "4000"}, {7, "keep"}};
  teambattle::SetBorders(borders, lists->mine);
  EXPECT_EQ(borders, (std::map<int32_t, std::string>{{1, "4000"}, {3, "1800"}, {7, "keep"}}));
}

TEST_F(FightSetupTest, TwoGirlsFightWithTwoThirdsOnlyWhenAnimated) {
  std::string error;
  const auto lists = teambattle::ReadFightLists(List("1", "0", "3", 900'000), List("2", "0", "0", 900'000), false, error);
  ASSERT_TRUE(lists) << error;
  struct Case {
    bool animated;
    int64_t myHp, enemyHp, myCap;
  };
  // Animated, HP shrinks by filled slots: my two of three leave 600'000 of 900'000, the enemy's
  // one leaves 300'000. The cap is a tenth of the resulting HP, so 60'000 or 90'000.
  const Case cases[] = {{true, 600'000, 300'000, 60'000}, {false, 900'000, 900'000, 90'000}};
  for (const Case& c : cases) {
    // Both rows set up the same kernel, so the second also shows that the reduced values of the
    // first are replaced.
    ASSERT_EQ(teambattle::SetUpTeams(k.kernel, player, *lists, c.animated), SetupResult::ready);
    EXPECT_EQ(k.kernel.MyTeam.MaxHP, c.myHp) << c.animated;
    EXPECT_EQ(k.kernel.EnemyTeam.CurHP, c.enemyHp) << c.animated;
    EXPECT_EQ(k.kernel.MyTeam.addDamage, c.myCap) << c.animated;
    EXPECT_EQ(k.kernel.EnemyTeam.userid, "rival-7");
    EXPECT_EQ(k.kernel.MyTeam.girls[0].damage, 300);
  }
}

// Lists without any girl still read; the refusal comes from SetUpTeams. When both rosters are
// empty, mine is the one reported.
TEST_F(FightSetupTest, EmptyRostersAreRefusedMineFirst) {
  std::string error;
  const auto both = teambattle::ReadFightLists(List("0", "0", "0", 9), List("0", "0", "0", 9), false, error);
  const auto enemy = teambattle::ReadFightLists(List("1", "0", "0", 9), List("0", "0", "0", 9), false, error);
  ASSERT_TRUE(both && enemy);
  EXPECT_EQ(teambattle::SetUpTeams(k.kernel, player, *both, true), SetupResult::myRosterEmpty);
  EXPECT_EQ(teambattle::SetUpTeams(k.kernel, player, *enemy, true), SetupResult::enemyRosterEmpty);
}

}  // namespace
