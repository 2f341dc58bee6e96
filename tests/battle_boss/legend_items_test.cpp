/*
 * Tests the two ways to spend many attacks at once: the one-kill, which plays the remaining hits
 * of the team and sends one report, and the dungeon items. The plan of a one-kill is checked first
 * as a plain function of the list, the team, the turn and the type. The pane tests then play such
 * plans against the clock, counting hit sounds and reading the damage objects to compare them with
 * the report. They also check that locked buttons return after a reply, a refusal or a wait
 * without an answer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/boss/legend_rules.h"
#include "game/net/game_manager_back_key_part.h"
#include "tests/battle_boss/legend_stage.h"

namespace {

using namespace legend_test;
using Slot = playerinfo::ST_characterdata_int;

// Adds readers for sounds, damage numbers and the back key to the dungeon fixture, so the tests
// can compare what was played and shown with what was sent.
class LegendItemsTest : public LegendDungeonTest {
 protected:
  int HitSounds() { return Count(S::SE_HitSound); }

  // The item sounds played so far, in order.
  std::vector<int32_t> ItemSounds() {
    std::vector<int32_t> out;
    for (int32_t s : Sounds()) {
      // Relies on the four item sounds having consecutive numbers; the tests below see the first
      // as 61 and the third as 63.
      if (s >= Idx(S::SE_DimentionWeapon1) && s <= Idx(S::SE_DimentionWeapon4)) out.push_back(s);
    }
    return out;
  }

  // The numbers the one-kill's damage objects show, in creation order.
  std::vector<int64_t> ShownHits() {
    std::vector<int64_t> out;
    eng::Object* main = Field("PvpMain");
    for (size_t i = 0; main != nullptr && i < main->child_count(); ++i) {
      eng::Object* c = main->child(i);
      if (c->name() != "GirlDamageAll1") continue;
      std::string digits;
      // Keeps only the digits, so separators in the label do not matter. At least one digit has to
      // be there, because stoll throws on an empty string.
      for (char ch : c->find<eng::ui::Label>("Damage")->text()) {
        if (ch >= '0' && ch <= '9') digits += ch;
      }
      out.push_back(std::stoll(digits));
    }
    return out;
  }

  bool BackKey() { return PartOf<GameManagerBackKeyPart>(game()).EnableBackKey; }
};

TEST(LegendOneKillPlan, AllowancesCapsAndTheListLimit) {
  using legend::OneKillGirl;
  // The expected pairs are a team index and the number of hits. A girl of level 3 with one attack
  // listed gives {0, 2}, as 3 - 1 = 2. The turn is the index from which the plan starts, so girls
  // before it get no pair.
  struct Case {
    const char* name;
    std::string list;
    std::vector<OneKillGirl> team;
    int32_t turn, type;
    bool total, refused;
    std::vector<std::pair<int32_t, int32_t>> girls;
  };
  // 14 listed girls of level 1 who are done, with three new girls behind them.
  std::string fourteen;
  std::vector<OneKillGirl> fourteenTeam;
  for (int uid = 101; uid <= 114; ++uid) {
    fourteen += std::to_string(uid) + "_1*";
    fourteenTeam.push_back({uid, 1, 0, false});
  }
  std::vector<OneKillGirl> withNew = fourteenTeam;
  for (int uid = 201; uid <= 203; ++uid) withNew.push_back({uid, 1, 0, false});
  std::string thirteen;
  std::vector<OneKillGirl> totalTeam;
  // Thirteen finished girls leave 15 - 13 = 2 places, so of the five new ones behind them only
  // indexes 13 and 14 get a hit.
  for (int uid = 101; uid <= 113; ++uid) {
    thirteen += std::to_string(uid) + "_1*";
    totalTeam.push_back({uid, 1, 1, true});
  }
  for (int uid = 201; uid <= 205; ++uid) totalTeam.push_back({uid, 1, 1, true});
  std::string sevenDone;
  std::vector<OneKillGirl> sevenTeam;
  for (int uid = 101; uid <= 107; ++uid) {
    sevenDone += std::to_string(uid) + "_1*";
    sevenTeam.push_back({uid, 1, 0, false});
  }
  // The allowance depends on the type: a legendary girl has five attacks outside training, so 7_2
  // leaves 3 even at level 9, while in training type 8 the same entry leaves 9 - 2 = 7.
  const std::vector<Case> cases{
      {"level 3 after one attack hits twice", "7_1", {{7, 3, 0, false}}, 0, 1, false, false, {{0, 2}}},
      {"a legendary girl outside training has five", "7_2", {{7, 9, 1, true}}, 0, 1, false, false, {{0, 3}}},
      {"in training her level counts", "7_2", {{7, 9, 1, true}}, 0, 8, false, false, {{0, 7}}},
      // As recorded: a legendary girl counts as finished at five even where her level allows more.
      {"a legendary girl at five is finished in training", "7_5", {{7, 9, 1, true}}, 0, 8, false, false, {}},
      {"girls before the turn stay out", "", {{7, 1, 0, false}, {8, 2, 0, false}}, 1, 1, false, false, {{1, 2}}},
      {"14 entries leave room for one new girl", fourteen, withNew, 0, 1, false, false, {{14, 1}}},
      {"seven finished refuse a training one-kill", sevenDone, sevenTeam, 0, 7, false, true, {}},
      {"seven finished are fine elsewhere", sevenDone, sevenTeam, 0, 1, false, false, {}},
      {"Total: 13 finished leave two girls one hit each", thirteen, totalTeam, 0, 4, true, false, {{13, 1}, {14, 1}}},
      {"Total: a listed count of 0 is not finished", "7_0", {{7, 5, 0, false}}, 0, 4, true, false, {{0, 1}}},
  };
  for (const Case& c : cases) {
    const legend::OneKillPlan plan = legend::PlanOneKill(c.list, c.team, c.turn, c.type, c.total);
    EXPECT_EQ(plan.refused, c.refused) << c.name;
    EXPECT_EQ(plan.girls, c.girls) << c.name;
  }
  // Id 115 fills the list to 15 but belongs to no girl of this team, and the plan is still not
  // refused.
  EXPECT_EQ(legend::PlanOneKill(fourteen + "115_1", fourteenTeam, 0, 1, false).refused, false)
      << "15 listed but only 14 of them on the team";
}

TEST_F(LegendItemsTest, TheOneKillPlaysEveryHitOnScheduleAndReportsOnce) {
  // Levels 2, 1 and 3 give six hits, played in order of power: two by girl 40, one by 41 and three
  // by 42.
  Own({{40, 40, "7", "2", "0", "0", "300", "2"}, {41, 41, "7", "2", "0", "0", "200", "1"},
       {42, 42, "7", "2", "0", "0", "100", "3"}});
  Legend& b = Enter(1, UserData(""), "2#500#1000");
  ASSERT_EQ(b.OnKillCheckMonsterIndex, 2);
  SettleRequests();
  Reply(252, "40,True,252,1", {"54,," + UserData("40_2*41_1*42_3"), "55,,2#0#1000"});
  ClearSounds();
  b.OnClickAOnKill();
  EXPECT_TRUE(b.isOneKilling);
  EXPECT_EQ(b.OnKillCount, 1);
  EXPECT_FALSE(Enabled("Close"));
  EXPECT_FALSE(BackKey());
  EXPECT_FALSE(Shown("PvpMain/AttackButton"));
  b.OnClickAOnKill();
  EXPECT_EQ(b.OnKillCount, 1) << "a second click during the one-kill is ignored";
  struct Mark {
    float until;
    int hits;
  };
  // The marks are absolute times, so only the difference is advanced. Hits of one girl are 0.05 s
  // apart and the next girl starts 0.25 s after the last hit: 0.70, 0.75, then 1.00, then 1.25,
  // 1.30 and 1.35. Most marks stand 0.01 s before or after a hit.
  float now = 0;
  for (const Mark& m : std::vector<Mark>{{0.69f, 0}, {0.71f, 1}, {0.74f, 1}, {0.76f, 2}, {0.99f, 2}, {1.01f, 3},
                                         {1.24f, 3}, {1.26f, 4}, {1.31f, 5}, {1.34f, 5}, {1.36f, 6}}) {
    advance(m.until - now);
    now = m.until;
    EXPECT_EQ(HitSounds(), m.hits) << "at " << m.until << " s";
  }
  // The report goes out at about 2.40 s, a little over a second after the last hit, and until then
  // Close stays locked.
  advance(2.39f - now);
  EXPECT_TRUE(Sent("252,").empty());
  EXPECT_FALSE(Enabled("Close"));
  advance(0.02f);
  const std::vector<std::string> reports = Sent("252,");
  ASSERT_EQ(reports.size(), 1u);
  const std::vector<int64_t> hits = ShownHits();
  ASSERT_EQ(hits.size(), 6u);
  // Adds up the shown hits of one girl, found by her first position and her number of hits. The
  // report must hold the same sum, so the server gets what the player saw.
  const auto report = [&](int uid, size_t from, size_t n) {
    int64_t sum = 0;
    for (size_t i = from; i < from + n; ++i) sum += hits[i];
    return std::to_string(uid) + "*" + std::to_string(sum) + "*0#";
  };
  EXPECT_EQ(reports[0], "252,1," + report(40, 0, 2) + report(41, 2, 1) + report(42, 3, 3) + ",1");
  EXPECT_TRUE(Enabled("Close")) << "the report gives back the close button";
  EXPECT_TRUE(BackKey());
  EXPECT_EQ(Count(S::Voice_GirlOnAttack), 1);

  SettleRequests();
  step(2);
  EXPECT_FALSE(b.isOneKilling);
  EXPECT_EQ(b.OnKillCount, 0);
  EXPECT_EQ(Sent("61,").back(), "61,1,1,") << "the rank after the reply";
  EXPECT_TRUE(Enabled("PvpMain/ButtonAuto"));
  advance(3.0f);
  EXPECT_EQ(Sent("252,").size(), 1u) << "one report per sequence";
}

// A girl has a single hit here, and the next girl follows 0.3 s later, at 1.0 s. The report is due
// at about 2.1 s and carries the Total request number 314; the rank is then asked with 310.
TEST_F(LegendItemsTest, TheTotalOneKillSpacesItsSingleHitsAndUsesItsOwnRequests) {
  Own({{50, 50, "7", "1", "6", "0", "300"}, {51, 51, "7", "1", "6", "0", "200"}});
  Legend& b = Enter(4, UserData(""), "2#500#1000");
  SettleRequests();
  Reply(314, "40,True,314,1");
  b.OnClickAOnKillTotal();
  advance(0.71f);
  EXPECT_EQ(HitSounds(), 1);
  advance(0.28f);
  EXPECT_EQ(HitSounds(), 1) << "0.1 s after a girl's hit and 0.2 s more for the next girl";
  advance(0.02f);
  EXPECT_EQ(HitSounds(), 2);
  advance(1.08f);
  EXPECT_TRUE(Sent("314,").empty());
  advance(0.02f);
  ASSERT_EQ(Sent("314,").size(), 1u);
  EXPECT_EQ(Sent("314,")[0].rfind("314,4,50*", 0), 0u);
  SettleRequests();
  step(2);
  EXPECT_EQ(Sent("310,").back(), "310,4,1,");
}

TEST_F(LegendItemsTest, BeforeTheLastMonsterARefusalOrNoReplyTheButtonsComeBack) {
  Own({{40, 40, "7", "2", "0", "0", "300", "2"}, {41, 41, "7", "2"}});
  Legend& b = Enter(1, UserData(""), "1#500#1000");
  b.OnClickAOnKill();
  EXPECT_NE(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get(), nullptr) << "only on the last monster";
  EXPECT_EQ(b.OnKillCount, 0);
  EXPECT_TRUE(Shown("PvpMain/AttackButton"));

  // Every girl done: the one-kill is refused and the buttons are set again at once.
  Records(false, UserData("40_2*41_1"), "2#500#1000");
  // The index used by the one-kill check follows a monster change only after a delay, so some
  // frames are run before the click.
  step(30);
  b.OnClickAOnKill();
  EXPECT_EQ(b.OnKillCount, 0);
  EXPECT_FALSE(b.isOneKilling);
  EXPECT_TRUE(Enabled("PvpMain/ButtonAuto")) << "a refusal gives the auto button back";
  advance(2.0f);
  EXPECT_TRUE(Sent("252,").empty());

  // A one-kill whose reply never comes is given up after the wait (a refusal that comes
  // first leaves the wait running).
  Reply(252, "40,False,252");
  // Now girl 40 has one attack left and girl 41 has hers, which is enough for a one-kill to start.
  Records(false, UserData("40_1"), "2#500#1000");
  step(30);
  SettleRequests();
  b.OnClickAOnKill();
  ASSERT_TRUE(b.isOneKilling);
  advance(2.1f);
  ASSERT_EQ(Sent("252,").size(), 1u);
  NeverAnswer();
  // Stops short of the full wait first, to show that the one-kill is still held open, and then
  // goes past it.
  advance(Legend::kOneKillReplyWait - 1.0f);
  EXPECT_TRUE(b.isOneKilling);
  advance(1.5f);
  EXPECT_FALSE(b.isOneKilling);
  EXPECT_EQ(b.OnKillCount, 0);
  EXPECT_TRUE(logged(eng::LogLevel::warning, "one-kill had no reply"));
  EXPECT_TRUE(Shown("PvpMain/AttackButton"));
}

// Items 1 and 3 are owned and 2 is not, so the sounds are 61 and 63 and the second effect stays
// hidden. Both items go out in a single request 251.
TEST_F(LegendItemsTest, UseAllPlaysTheUsableItemsInOrderAndRestoresTheButtons) {
  playerinfo& p = Player(game());
  p.Data_int[Slot::DimentionAttackItem1] = 1;
  p.Data_int[Slot::DimentionAttackItem3] = 2;
  Own({{40, 40, "7", "2"}});
  Legend& b = Enter(1);
  ASSERT_TRUE(b.IsChoiceAttackItem);
  EXPECT_EQ(Idx(b.CurrentAttackItem), 96);
  SettleRequests();
  // Locked by hand before the items play, to show that the buttons get their earlier state back
  // and are not all enabled.
  Field("Close")->get<eng::ui::Button>()->set_enabled(false);
  ClearSounds();
  click("UI Root/base/LegendDungeonPvp/BtnAll");
  EXPECT_FALSE(b.IsChoiceAttackItem);
  EXPECT_FALSE(Enabled("BtnAll")) << "locked while the items play";
  b.OnClickAttackitemAll(false);
  advance(0.5f);
  EXPECT_EQ(ItemSounds(), (std::vector<int32_t>{61, 63})) << "a second click adds nothing";
  EXPECT_TRUE(Shown("PvpMain/FX_Dungeon1"));
  EXPECT_TRUE(Shown("PvpMain/FX_Dungeon1/01_First"));
  EXPECT_FALSE(Shown("PvpMain/FX_Dungeon1/02_Second"));
  EXPECT_TRUE(Shown("PvpMain/FX_Dungeon1/03_Third"));
  EXPECT_EQ(Sent("251,"), (std::vector<std::string>{"251,1,2,"}));
  EXPECT_TRUE(Enabled("BtnAll"));
  EXPECT_FALSE(Enabled("Close")) << "a button locked before stays locked";

  // Not while a hit is on its way.
  Records(false, UserData(""), "0#1000#1000");
  // The new records have selected an item again, so the refusal that follows can only come from
  // the hit in progress.
  ASSERT_TRUE(b.IsChoiceAttackItem);
  b.IsPlayAttack = true;
  b.OnClickAttackitemAll(false);
  advance(0.5f);
  EXPECT_EQ(Sent("251,").size(), 1u);
  EXPECT_TRUE(b.IsChoiceAttackItem);
}

TEST_F(LegendItemsTest, TheItemAttackPlaysItsItemAndReportsIt) {
  Own({{40, 40, "7", "2"}});
  Legend& b = Enter(1);
  // 110 is none of the four item kinds with a picture of their own. The first item is played for
  // it, but the report still names 110.
  b.CurrentAttackItem = static_cast<PlayerGoodsKinds::goodsType>(110);
  SettleRequests();
  Reply(60, "40,True,60,2");
  ClearSounds();
  b.OnClickAttack(2, false);
  EXPECT_TRUE(b.IsPlayAttack);
  // The sound starts within 0.06 s, the effect is visible by 0.51 s and the report follows by 1.01
  // s. In the request the third field is 2 for an item, where a girl's attack sends 1.
  advance(0.06f);
  EXPECT_EQ(ItemSounds(), (std::vector<int32_t>{61})) << "any other kind plays the first item";
  advance(0.45f);
  EXPECT_TRUE(Shown("PvpMain/FX_Dungeon1/01_First"));
  EXPECT_TRUE(Sent("60,").empty());
  advance(0.5f);
  EXPECT_EQ(Sent("60,"), (std::vector<std::string>{"60,1,2,110"}));
  SettleRequests();
  step(2);
  EXPECT_FALSE(b.IsPlayAttack);
}

}  // namespace
