// The breakers: my team rebuilt after the damage formula has returned, with the fight's
// counters kept, the countdown icons, and the real formula breaking items mid-fight.
#include <algorithm>

#include "tests/battle_adventure/adventure_support.h"

namespace adventure_test {
namespace {

using S = battlefieldstate;
using K = combat::SkillKind;

class BreakerTest : public AdventureTest {};

TEST_F(BreakerTest, ARebuildAskedForInsideTheFormulaRunsAfterItAndKeepsTheFightsCounters) {
  battlefieldadventure& b = Start(Stage({{"1001", "100000"}}));
  Team& my = b.MyTeam();
  ASSERT_TRUE(RunUntil(S::enemyturn));
  // The fight's counters as a few hits would have left them.
  my.teambuff.damagePassCount = 2;
  my.addtionalShield = true;
  for (GirlObject& g : my.girls) {
    g.girlBuff.chainAttack_2_count = 0;
    g.girlBuff.damage_pass_count_private = 1;
    g.NudeStep = 2;
  }
  Team weaker = Roster({1, 2, 3}, 1500);
  for (GirlObject& g : weaker.girls) g.damage = 400;
  weaker.teambuff.crirate = 77;
  weaker.teambuff.damagePassCount = 9;
  weaker.itemPassive = "";
  source.rebuilt = weaker;
  bool rebuiltInside = true;
  source.onRebuild = [&] { rebuiltInside = b.InDamageCall(); };
  const PlayerinfoCombat::CBuff* heldBuff = nullptr;
  model.inside = [&](GirlObject&, GirlObject& defender) {
    heldBuff = &defender.girlBuff;
    my.teambuff.itembroken = 1;
    b.resetMyGirlData();
    // Nothing moved under the formula's references.
    EXPECT_EQ(source.rebuilds, 0);
    EXPECT_EQ(heldBuff, &my.GetMyTurn().girlBuff);
    EXPECT_EQ(heldBuff->damage_pass_count_private, 1);
  };
  my.CurHP = my.CurHP2 = 2500;
  for (int i = 0; i < 200 && source.rebuilds == 0; ++i) b.Frame(0.05f);
  model.inside = nullptr;
  ASSERT_EQ(source.rebuilds, 1);
  EXPECT_FALSE(rebuiltInside);
  EXPECT_EQ(source.brokenFlags.back(), std::make_pair(true, false));
  EXPECT_EQ(heldBuff, &my.GetMyTurn().girlBuff);
  EXPECT_EQ(my.teambuff.damagePassCount, 2);
  EXPECT_TRUE(my.addtionalShield);
  EXPECT_EQ(my.teambuff.crirate, 77);
  for (const GirlObject& g : my.girls) {
    EXPECT_EQ(g.girlBuff.chainAttack_2_count, 0);
    EXPECT_EQ(g.girlBuff.damage_pass_count_private, 1);
    EXPECT_EQ(g.NudeStep, 2);
    EXPECT_EQ(g.damage, 400);
  }
  EXPECT_EQ(my.MaxHP, 1500);
  EXPECT_EQ(my.CurHP, 1500);
  EXPECT_EQ(my.addDamage, 15);
}

TEST_F(BreakerTest, AFiveSecondItemBreakerCountsDownAndRestoresPowerWithoutHealing) {
  battlefieldadventure& b = Start(Stage({{"1001", "100000"}}));
  Team& my = b.MyTeam();
  ASSERT_TRUE(RunUntil(S::myturn));
  // As the break left it: weaker, HP cap lowered.
  my.teambuff.itembroken = 1;
  my.teambuff.validtime_debuff_team = "1#5";
  my.MaxHP = 2400;
  my.CurHP = my.CurHP2 = 2000;
  for (GirlObject& g : my.girls) g.damage = 400;
  host.log.clear();
  auto gone = [&] { return std::count(host.log.begin(), host.log.end(), "itembroken gone") > 0; };
  for (int i = 0; i < 400 && !gone(); ++i) b.Frame(0.05f);
  ASSERT_TRUE(gone());
  std::vector<std::string> shown;
  for (const std::string& l : host.log) {
    if (l.rfind("itembroken", 0) == 0 && (shown.empty() || shown.back() != l)) shown.push_back(l);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"itembroken 5", "itembroken 4", "itembroken 3", "itembroken 2",
                                             "itembroken 1", "itembroken 0", "itembroken gone"}));
  EXPECT_EQ(my.teambuff.itembroken, 0);
  EXPECT_EQ(my.teambuff.validtime_debuff_team, "");
  EXPECT_TRUE(b.debufftimecheck.empty());
  ASSERT_EQ(source.rebuilds, 1);
  EXPECT_EQ(source.brokenFlags.back(), std::make_pair(false, false));
  EXPECT_EQ(my.MaxHP, 3000);
  EXPECT_EQ(my.CurHP, 2000);
  EXPECT_EQ(my.girls[0].damage, 1000);
}

// The countdown starts inside a frame's update; its second is counted from that frame's end.
TEST_F(BreakerTest, AOneSecondBreakerLastsOneSecondOfGameTime) {
  battlefieldadventure& b = Start(Stage({{"1001", "100000"}}));
  Team& my = b.MyTeam();
  ASSERT_TRUE(RunUntil(S::myturn));
  b.timeScale = 1;
  my.teambuff.itembroken = 1;
  my.teambuff.validtime_debuff_team = "1#1";
  b.Frame(0.25f);
  ASSERT_EQ(b.debufftimecheck.count(1), 1u);
  for (int i = 0; i < 3; ++i) b.Frame(0.25f);
  ASSERT_EQ(b.debufftimecheck.count(1), 1u);
  EXPECT_EQ(b.debufftimecheck.at(1), 1) << "three quarters of a second in";
  b.Frame(0.25f);
  EXPECT_TRUE(!b.debufftimecheck.contains(1) || b.debufftimecheck.at(1) == 0) << "a second in";
}

// The owned-girl reader of the team's build: all 0 or empty unless the index names a girl.
TEST(AdventureGirlRecord, TheIndexNamesTheOwnedGirlOrNothing) {
  using M = playerinfo::ST_Inventory_memory;
  playerinfo player;
  playerinfo::MemoryRecord r{};
  r.set(M::id, "1001");
  r.set(M::level, "20");
  r.set(M::skillfriendship, "3001");
  r.set(M::skilldatas, "5_1*");
  player.inventory_memory[7] = r;
  struct Case {
    int32_t index;
    int32_t id, level, friendship;
    const char* skills;
  } const cases[] = {{7, 1001, 20, 3001, "5_1*"}, {8, 0, 0, 0, ""}, {0, 0, 0, 0, ""}, {-7, 0, 0, 0, ""}};
  for (const Case& c : cases) {
    int32_t id = -1, level = -1, friendship = -1;
    std::string skills = "stale";
    EXPECT_TRUE(battlefieldadventure::getgirlidbyindex(player, c.index, id, level, friendship, skills));
    EXPECT_EQ(id, c.id) << c.index;
    EXPECT_EQ(level, c.level) << c.index;
    EXPECT_EQ(friendship, c.friendship) << c.index;
    EXPECT_EQ(skills, c.skills) << c.index;
  }
}

TEST_F(BreakerTest, OtherKindsInTheTextStayAsTheyAre) {
  battlefieldadventure& b = Start(Stage({{"1001", "100000"}}));
  Team& my = b.MyTeam();
  ASSERT_TRUE(RunUntil(S::myturn));
  my.teambuff.itembroken = 1;
  my.teambuff.validtime_debuff_team = "2#9&1#3";
  b.Frame(0.05f);
  EXPECT_EQ(my.teambuff.validtime_debuff_team, "2#9&1#3");
  EXPECT_EQ(b.debufftimecheck.at(1), 3);
}

TEST_F(BreakerTest, AnAccessoryBreakerShowsOnlyOnItsGirlsTurnAndItsTimerRunsOn) {
  battlefieldadventure& b = Start(Stage({{"1001", "100000"}}));
  Team& my = b.MyTeam();
  ASSERT_TRUE(RunUntil(S::myturn));
  ASSERT_EQ(my.TurnIdex, 0);
  // The second girl's accessory is broken for longer than her turn lasts.
  my.girls[1].girlBuff.accbroken = 1;
  my.girls[1].girlBuff.validtime_debuff = "2#12";
  int32_t turnAtEnd = -1;
  source.onRebuild = [&] { turnAtEnd = my.TurnIdex; };
  host.log.clear();
  RunWhile([&] { return my.TurnIdex == 0; });
  EXPECT_EQ(std::count_if(host.log.begin(), host.log.end(), [](const std::string& l) { return l.rfind("accbroken", 0) == 0; }), 0);
  RunWhile([&] { return my.TurnIdex == 1 && b.battlestate != S::enemyturn; });
  EXPECT_TRUE(std::count(host.log.begin(), host.log.end(), "accbroken 12") > 0);
  EXPECT_EQ(source.rebuilds, 0);
  // Her turn ends first; the countdown goes on without her and ends on her next turn.
  RunWhile([&] { return my.TurnIdex == 1; });
  RunWhile([&] { return source.rebuilds == 0; });
  EXPECT_EQ(source.rebuilds, 1);
  EXPECT_EQ(turnAtEnd, 1);
  EXPECT_EQ(my.girls[1].girlBuff.accbroken, 0);
  EXPECT_TRUE(std::count(host.log.begin(), host.log.end(), "accbroken gone") > 0);
}

// The real formula: a monster whose item breaker always hits breaks my items on its first
// hit and my team is rebuilt once the formula is done (run under the sanitizers).
class LiveBreakerTest : public AdventureTest {};

TEST_F(LiveBreakerTest, AMonsterBreaksMyItemsMidFight) {
  const int32_t breaker = Row(K::monster_itembreaker, {.value = 10000, .duration = 5});
  StageRow row = Stage({{"1001", "100000"}});
  row.skillid[0] = std::to_string(breaker);
  battle = std::make_unique<battlefieldadventure>(host, source, rolls);
  ASSERT_TRUE(battle->Init(row, 1, 100));
  EXPECT_EQ(battle->EnemyTeam().girls[0].girlBuff.monster_itembreaker, "10000*5");
  ASSERT_TRUE(RunUntil(S::enemyturn));
  for (int i = 0; i < 200 && source.rebuilds == 0; ++i) battle->Frame(0.05f);
  ASSERT_GE(source.rebuilds, 1);
  EXPECT_EQ(source.brokenFlags.front(), std::make_pair(true, false));
  EXPECT_EQ(battle->MyTeam().teambuff.itembroken, 1);
  RunUntil(S::myturn);
  Run(0.1f);
  EXPECT_TRUE(std::count(host.log.begin(), host.log.end(), "itembroken 5") > 0);
}

}  // namespace
}  // namespace adventure_test
