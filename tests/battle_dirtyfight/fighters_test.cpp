/*
 * Checks how the text records of a duel become fighters: the enemy side's fields, the enemy girl's
 * team, and my own team from my girl info plus her inventory record. The fixture supplies one girl
 * and one skill from tables, and both sides use them, so the expected HP and damage can be worked
 * out by hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/battle/dirtyfight/dirty_fight_fighters.h"
#include "tests/combat/tables_support.h"

namespace {

using K = PlayerContentKinds::skillconditiontype;
using namespace dirtyfight;

class EnemyFighterTest : public combat_test::TablesTest {
 protected:
  void SetUp() override {
    Girl(15, {.grade = "5", .type = "0", .rich = "1000", .manner = "2000", .sexy = "3000"});
    // The value 500 is 5 % of the HP, so 2000 HP gain 100.
    SkillRow(7, K::maxHP_add, 500);
    Apply();
    entry.girlId = 15;
    entry.uniqueIndex = 9001;
    entry.level = 1;
    entry.friendship = 351;
    entry.skilldatas = "7_0";
    entry.hp = 2000;
    entry.mythStatup = "0";
  }
  EnemyGirlEntry entry;
};

TEST_F(EnemyFighterTest, ReadsTheEnemySideRecords) {
  const EnemySide s = ReadEnemySide("u9#Rival#3#5#120#4#p#a&b", "10#20#30#passive", "set");
  EXPECT_EQ(s.userId, "u9");
  EXPECT_EQ(s.picnicSkillIndex, 4);
  EXPECT_EQ(s.richRate, 10);
  EXPECT_EQ(s.mannerRate, 20);
  EXPECT_EQ(s.sexyRate, 30);
  EXPECT_EQ(s.itemPassive, "passive");
  EXPECT_EQ(s.setItemInfo, "set");
  // Empty records are accepted and read as zero rates and empty texts.
  const EnemySide empty = ReadEnemySide("", "", "");
  EXPECT_EQ(empty.richRate, 0);
  EXPECT_EQ(empty.itemPassive, "");
}

TEST_F(EnemyFighterTest, PrivateItemsByLeagueAndUse) {
  entry.privateItemInfo = "p1";
  const EnemySide side = ReadEnemySide("u9", "", "");
  // The flag alone decides whether the private items are taken over.
  EXPECT_EQ(EnemyTeamList(entry, side, true).privateItemInfo, "p1");
  EXPECT_EQ(EnemyTeamList(entry, side, false).privateItemInfo, "");
  EXPECT_EQ(EnemyTeamList(entry, side, false).girlIds[1], 0);  // one girl only
}

TEST_F(EnemyFighterTest, BothLeaguesGiveHpWithTheSkillExtraAndNoBonusDamage) {
  P player;
  const EnemySide side = ReadEnemySide("u9#Rival#3#5#120#0", "0#0#0#", "");
  for (const League league : {League::server, League::crossServer}) {
    SCOPED_TRACE(league == League::server ? "server" : "cross-server");
    const Team t = EnemyFighter(player, entry, side, league);
    EXPECT_EQ(t.BaseHP, 2000);
    EXPECT_EQ(t.MaxHP, 2100);
    EXPECT_EQ(t.CurHP, 2100);
    EXPECT_EQ(t.addDamage, 0);
    EXPECT_EQ(t.userid, "u9");
    // The sum of the girl's three values, 1000 + 2000 + 3000, at level 1.
    EXPECT_EQ(t.girls[0].damage, 6000);
    EXPECT_EQ(EnemyPower(player, entry, side, league), 6000);
  }
  // An entry without a girl has no power and is no error.
  entry.girlId = 0;
  EXPECT_EQ(EnemyPower(player, entry, side, League::server), 0);
}

}  // namespace

namespace {

TEST_F(EnemyFighterTest, MyFighterFromMyGirlInfoAndHerRecord) {
  Memory(7, {.id = 15, .level = 1, .friendship = 351, .skills = "7_0"});
  std::string error;
  // The ownership callback accepts every index, so it is MyFighter that has to notice a missing
  // record further down.
  const std::optional<MyGirlInfo> info =
      ReadMyGirlInfo("7#15#800#700#600#12345#1000#3#5#10#2#4", [](int64_t) { return true; }, error);
  ASSERT_TRUE(info) << error;
  const std::optional<Team> t = MyFighter(player_, *info, "0#0#0#", "", "me", error);
  ASSERT_TRUE(t) << error;
  // Taken from the record's third field, not from the 1000 that the maximum is built on.
  EXPECT_EQ(t->BaseHP, 800);
  EXPECT_EQ(t->MaxHP, 1149);  // 1000 + 99 + the skill extra 50
  // The 600 from the record plus the skill extra of 50, which is 5 % of 1000.
  EXPECT_EQ(t->CurHP, 650);
  EXPECT_EQ(t->girls[0].damage, 6000);
  EXPECT_EQ(t->girls[0].friendship, 351);
  EXPECT_EQ(t->userid, "me");
  EXPECT_TRUE(t->isFirstAttack);

  MyGirlInfo stranger = *info;
  // Slot 8 holds no girl; the error has to name the index.
  stranger.girlIndex = 8;
  EXPECT_FALSE(MyFighter(player_, stranger, "0#0#0#", "", "me", error));
  EXPECT_NE(error.find("8"), std::string::npos);
}

}  // namespace
