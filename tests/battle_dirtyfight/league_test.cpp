/*
 * Plays the dirty fight league's single duels and all-clear runs against a host that writes down
 * each call instead of showing or sending anything. The host also builds the fighters, with fixed
 * damage, so the HP in the records alone decide who wins. The order of the logged calls is the
 * main check: result waits, popups, losses, packets and the freeing of the tiles. Timed steps are
 * queued and run when a test asks for it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/battle/dirtyfight/dirty_fight_league.h"
#include "game/data/random_source.h"
#include "result_log.h"

namespace {

using namespace dirtyfight;
using teambattle::DamageCall;
using teambattle::DamageOut;

// Each hit takes the attacker's `damage` off the defender; no skills.
class PlainModel final : public teambattle::TeamBattleModel {
 public:
  int32_t SideTotal(const Team&, teambattle::SkillKind) override { return 0; }
  DamageOut GetDamage(const DamageCall&, teambattle::GirlObject& a, teambattle::GirlObject&,
                      PlayerinfoCombat::Cteambuff&) override {
    DamageOut out{};
    out.damage = a.damage;
    return out;
  }
};

// Always the same draw: 1 lets me strike first, and no roll is ever a critical.
class FixedDraw final : public RandomSource {
 public:
  int32_t value = 1;
  // Stays inside the half-open range: a range with a single value gives lo, since lo + 1 would lie
  // outside.
  int32_t Range(int32_t lo, int32_t hi) override { return hi - lo > value ? lo + value : lo; }
};

// My girl hits for 100 and an enemy for 1000, more than the 500 HP she has in these tests. An
// enemy with 100 HP therefore falls at once, and one with 200 lives to strike back and win.
class Host final : public dirtyfight_test::ResultLog<LeagueHost> {
 public:
  std::vector<int32_t> enemiesBuilt;
  std::map<int32_t, int64_t> enemyHp;  // by girl id; my girl hits for 100
  std::map<int32_t, int64_t> powers;

  void ShowFailure(std::string_view key) override { calls.push_back("fail " + std::string(key)); }
  void LogWarning(std::string_view) override {}
  std::string GirlName(int32_t id) override { return "girl" + std::to_string(id); }
  bool ServerDoublePeriod() override { return false; }
  int32_t HyperValue1() override { return 10; }
  int32_t HyperValue2() override { return 20; }
  bool OwnsGirl(int64_t index) override { return index == 7; }
  std::optional<Team> MyFighter(const MyGirlInfo& g, std::string&) override {
    Team t;
    t.girls[0].girlID = g.girlId;
    t.girls[0].damage = 100;
    t.MaxHP = t.BaseHP = t.CurHP = t.CurHP2 = g.currentHp;
    return t;
  }
  std::optional<Team> EnemyFighter(const EnemyGirlEntry& e, std::string&) override {
    enemiesBuilt.push_back(e.girlId);
    Team t;
    t.girls[0].girlID = e.girlId;
    t.girls[0].damage = 1000;
    // A girl without an override keeps the HP of her entry.
    t.MaxHP = t.BaseHP = t.CurHP = t.CurHP2 = enemyHp.count(e.girlId) ? enemyHp[e.girlId] : e.hp;
    return t;
  }
  // A girl that is not listed counts as power 0.
  int64_t EnemyPower(const EnemyGirlEntry& e) override { return powers[e.girlId]; }
  // Waits are noted and run when the test says.
  std::vector<std::function<void()>> pending;
  void After(float seconds, std::function<void()> run) override {
    calls.push_back("after " + std::to_string(seconds).substr(0, 3));
    pending.push_back(std::move(run));
  }
  void RunPending() {
    // The list is swapped out first, so a step that asks for another wait adds to the next round
    // and does not change the vector being walked.
    std::vector<std::function<void()>> due;
    due.swap(pending);
    for (auto& run : due) run();
  }
};

std::string Entry(int32_t girlId, int64_t uniqueIndex, int64_t hp) {
  std::vector<std::string> f(23, "0");
  f[1] = std::to_string(girlId);
  f[2] = std::to_string(uniqueIndex);
  f[5] = "351";
  f[20] = std::to_string(hp);
  std::string out;
  for (size_t i = 0; i < f.size(); ++i) out += (i ? "#" : "") + f[i];
  return out;
}

struct World {
  World() {
    // The fifth field, 500, is the current HP the host gives my fighter, and it is what a won duel
    // reports.
    league.records.myGirlInfo = "7#15#800#800#500#12345#1000#3#0#0#0#0";
    league.records.enemyInfo = "u9#Rival#3#0#120#0";
    league.records.enemyList = {Entry(21, 9001, 100), Entry(22, 9002, 200), Entry(23, 9003, 300)};
  }
  Host host;
  PlainModel model;
  FixedDraw battle, draws;
  // Declared last because it is constructed from the host, the model and both random sources.
  DirtyFightLeague league{League::server, host, model, battle, draws};
};

using Calls = std::vector<std::string>;

// Every refusal logs one failure text and then frees the tiles, with no enemy built and no packet
// sent. A bad tile number is reported with the text for my girl, while a valid tile with no entry
// behind it gets the enemy's text.
TEST(DirtyFightLeagueTest, BadRecordsRefuseTheDuelAndFreeTheTiles) {
  struct Case {
    const char* name;
    std::string myGirlInfo;
    std::string tile;
    std::string enemyEntry;
    const char* failure;
  };
  const std::string good = "7#15#800#800#500#12345#1000#3#0#0#0#0";
  const Case cases[] = {
      {"no my girl info", "", "0", Entry(21, 9001, 100), "BF_TEXT_GIRLINFO_WRONG"},
      {"my girl info cut short", "7#15#800", "0", Entry(21, 9001, 100), "BF_TEXT_GIRLINFO_WRONG"},
      {"a girl I do not own", "8#15#800#800#500#12345#1000#3#0#0#0#0", "0", Entry(21, 9001, 100), "BF_TEXT_GIRLINFO_WRONG"},
      {"tile outside 0 to 2", good, "3", Entry(21, 9001, 100), "BF_TEXT_GIRLINFO_WRONG"},
      {"tile not a number", good, "x", Entry(21, 9001, 100), "BF_TEXT_GIRLINFO_WRONG"},
      {"enemy entry cut short", good, "0", "0#21#9001", "BF_TEXT_ENEMYINFO_WRONG"},
      {"tile without an entry", good, "2", Entry(21, 9001, 100), "BF_TEXT_ENEMYINFO_WRONG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    w.league.records.myGirlInfo = c.myGirlInfo;
    w.league.records.enemyList = {c.enemyEntry, Entry(22, 9002, 200)};
    EXPECT_FALSE(w.league.RunDirtyFight(c.tile, "9001"));
    EXPECT_EQ(w.host.calls, (Calls{std::string("fail ") + c.failure, "tiles"}));
    EXPECT_TRUE(w.host.enemiesBuilt.empty());
  }
}

// I strike first for 100 with 500 HP; every enemy girl strikes for 1000.
TEST(DirtyFightLeagueTest, DuelWonOnBackOrLostAtOnce) {
  World w;
  EXPECT_TRUE(w.league.RunDirtyFight("0", "9001"));  // 100 HP: one hit
  // The result routine waits 0.3 s before it shows anything.
  EXPECT_EQ(w.host.calls, (Calls{"after 0.3"}));
  w.host.RunPending();
  EXPECT_EQ(w.host.calls, (Calls{"after 0.3", "popup BF_TEXT_DIRTYFIGHT_MESSAGE_02 2/351/1"}));
  // The report waits for the popup's back button. My girl was never hit, so it carries her full
  // 500 HP.
  w.league.PopupBack();
  EXPECT_EQ(w.host.calls.back(), "send attackdirtypvp 1#u9#9001#500");

  w.host.calls.clear();
  EXPECT_TRUE(w.league.RunDirtyFight("1", "9002"));  // 200 HP: she answers my first hit
  w.host.RunPending();
  // A loss has no popup to wait for: the message and the packet follow each other at once, with 0
  // HP.
  EXPECT_EQ(w.host.calls, (Calls{"after 0.3", "loss Rival/girl22/3", "send attackdirtypvp 0#u9#9002#0"}));
  EXPECT_EQ(w.league.LastDuel().enemyattackcount, 1);
}

TEST(DirtyFightLeagueTest, AllClearCountsAndOrder) {
  World lost;
  lost.league.RunAllClear(5);
  // Girl 21 falls to the first hit and girl 22 with 200 HP wins, so the run stops and girl 23 is
  // never built. The packet reports the one girl beaten before.
  EXPECT_EQ(lost.host.enemiesBuilt, (std::vector<int32_t>{21, 22}));
  EXPECT_EQ(lost.host.calls, (Calls{"loss Rival/girl22/1", "send dirtyFightAllClear 0#1"}));

  World all;
  all.host.enemyHp = {{21, 100}, {22, 100}, {23, 100}};
  all.host.powers = {{21, 9}, {22, 1}, {23, 5}};
  all.league.RunAllClear(6);
  // The powers 1, 5 and 9 put girl 22 first and girl 21 last, unlike the order of the list.
  EXPECT_EQ(all.host.enemiesBuilt, (std::vector<int32_t>{22, 23, 21}));  // weakest first
  // Three wins at 2 points each make 6.
  EXPECT_EQ(all.host.calls, (Calls{"popup BF_TEXT_DIRTYFIGHT_MESSAGE_03 6/3/3"}));
  all.league.PopupBack();
  EXPECT_EQ(all.host.calls.back(), "send dirtyFightAllClear 1#3");

  World none;
  none.league.records.enemyList.clear();
  none.league.RunAllClear(7);
  // An empty list ends the run without a message, a packet or a freeing of the tiles.
  EXPECT_TRUE(none.host.calls.empty());

  World broken;
  // The first entry is still good, but the broken second one stops the run without a report.
  broken.league.records.enemyList[1] = "0#22";
  broken.league.RunAllClear(5);
  EXPECT_EQ(broken.host.calls, (Calls{"fail BF_TEXT_ENEMYINFO_WRONG", "tiles"}));  // nothing sent
}

// Each named step on its own: the set-ups, one fight of a run and the run's end.
TEST(DirtyFightLeagueTest, TheRunsStepsDecideWhenItEnds) {
  struct Case {
    const char* name;
    int64_t enemyHp;  // my girl hits for 100 and strikes first
    int32_t index;
    bool bFinish;
    bool ended;
    Calls calls;
  };
  const std::vector<Case> cases = {
      {"a won fight in the middle goes on", 100, 1, false, false, {}},
      {"a won last fight reports every girl", 100, 2, true, true, {"popup BF_TEXT_DIRTYFIGHT_MESSAGE_03 6/3/3"}},
      {"a lost fight reports the girls before it", 200, 1, false, true,
       {"loss Rival/girl22/1", "send dirtyFightAllClear 0#1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    w.host.enemyHp = {{21, c.enemyHp}, {22, c.enemyHp}, {23, c.enemyHp}};
    ASSERT_TRUE(w.league.InitBattleMyInfo(false));
    ASSERT_TRUE(w.league.InitBattleEnemyInfo(c.index));
    // The return value says whether the run is over. The index also tells how many girls were
    // beaten before: a loss at index 1 reports 1, and a win at the last index 2 reports 3.
    EXPECT_EQ(w.league.BattleAllClear(c.index, "22", c.bFinish), c.ended);
    EXPECT_EQ(w.host.calls, c.calls);
  }
  World refused;
  // With three entries, 3 is the first index past the end and -1 the first before the start. Each
  // refusal frees the tiles itself, so the caller has nothing to undo.
  EXPECT_FALSE(refused.league.InitBattleEnemyInfo(3));
  EXPECT_FALSE(refused.league.InitBattleEnemyInfo(-1));
  refused.league.records.myGirlInfo.clear();
  EXPECT_FALSE(refused.league.InitBattleMyInfo(false));
  EXPECT_EQ(refused.host.calls, (Calls{"fail BF_TEXT_ENEMYINFO_WRONG", "tiles", "fail BF_TEXT_ENEMYINFO_WRONG", "tiles",
                                       "fail BF_TEXT_GIRLINFO_WRONG", "tiles"}));
}

}  // namespace
