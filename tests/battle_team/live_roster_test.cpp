/*
 * Tests team battles on real skill and girl tables instead of a fake model: attack power, teams
 * built from a server's list, and the live model behind the kernel. The last test runs the same
 * seeded fights through the live model and through one that parses the skill texts on each call.
 * Both must give the same hits and use the same number of random draws, so a stale or missing held
 * skill shows up as a difference.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/team/pvp_power_inputs.h"
#include "game/battle/team/pvp_roster.h"
#include "game/battle/team/team_battle_kernel.h"
#include "game/data/combat/fighter_skills.h"
#include "game/data/random_source.h"
#include "tests/combat/tables_support.h"

namespace {

using K = PlayerContentKinds::skillconditiontype;
using teambattle::GirlObject;
using teambattle::SideRates;

class LiveRosterTest : public combat_test::TablesTest {
 protected:
  void SetUp() override {
    // Girl ids are 1 + type, a rule the tests rely on when they pick a girl by type. The rows have
    // to be written before Apply().
    for (int32_t type = 0; type <= 3; ++type) {
      Girl(1 + type, {.grade = "5", .type = std::to_string(type), .rich = "1000", .manner = "2000", .sexy = "3000"});
    }
    SkillRow(5, K::critical_rate, 300);
    Apply();
  }
};

// The three scores sum to 6000 before any bonus. Myth 100 raises all three scores of type 0,
// giving 6300, but a single score of the other types; for type 2 that is the rich score.
TEST_F(LiveRosterTest, AttackPowerOverTypeMythAndRates) {
  struct Case {
    int32_t type;
    const char* myth;
    SideRates rates;
    int32_t buffRich;
    int64_t damage, rich;
  };
  // Side rates are whole percents, while the buff rate is in hundredths of a percent: 150 turns
  // 1000 into 1015. With rates 10, 0 and -50 the scores are 1100, 2000 and 1500, and the myth's
  // 100 makes 4700. An empty myth text adds nothing.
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
  // A slot without a girl gets no power, even with a myth value, and its buff pointer may be null.
  GirlObject empty;
  teambattle::GetGirlTotalDamage(empty, {}, nullptr, {}, "100");
  EXPECT_EQ(empty.damage, 0);
}

// An empty first slot is kept, so the filled girls stay at indices 1 and 2. The damage cap is HP *
// 1 / 10, the two numbers passed to BuildTeam.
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
  // 1,000,000 * 2 / 3 is cut to 666,666, and a tenth of that to 66,666. A cap left from the full
  // HP would still be 100,000.
  teambattle::ScaleForAnimatedFight(animated, 1, 10);
  EXPECT_EQ(animated.MaxHP, 666'666);
  EXPECT_EQ(animated.CurHP2, 666'666);
  EXPECT_EQ(animated.addDamage, 66'666);
}

// Values are matched to girls by slot index. An empty text reads as 0, and the slot with id 0
// ignores the 40 and 7 in its lists.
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

// Skill 5 gives a critical rate of 300, so the roll of 299 is critical and 300 is not. This ties
// the skill text on the girl to the kernel's threshold.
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

// Reads every list again on every call, with no cache: what the live model's prepared and
// held skills must give, total for total and draw for draw.
class TextModel final : public teambattle::TeamBattleModel {
 public:
  // The total depends on the girl whose turn it is, so it changes as the side's turn index moves.
  int32_t SideTotal(const teambattle::Team& side, teambattle::SkillKind kind) override {
    const GirlObject& g = side.GetMyTurn();
    return teambattle::TextSideTotal(g.skilldatas, side.itemPassive, side.illustration, kind);
  }
  // Parses both sides' lists again for this one hit, then calls the same damage formula with the
  // attacker's and defender's own buffs. The last argument of HitBetween tells whether the
  // attacker is her team's strongest girl.
  teambattle::DamageOut GetDamage(const teambattle::DamageCall& c, GirlObject& a, GirlObject& d,
                                  PlayerinfoCombat::Cteambuff& defenderBuff) override {
    const teambattle::Team& at = *c.attacker;
    const teambattle::Team& de = *c.defender;
    const auto in = teambattle::HitBetween(c, a, d, PlayerinfoCombat::BattleType::PVP,
                                           at.bestgirldamageturn == at.TurnIdex);
    const auto attacker = combat::FighterSkills::Build(a.skilldatas, at.itemPassive, at.illustration);
    const auto defender = combat::FighterSkills::Build(d.skilldatas, de.itemPassive, de.illustration);
    return PlayerinfoCombat::getdamage(in, attacker, defender, a.girlBuff, d.girlBuff, at.teambuff, defenderBuff);
  }
};

// Passes draws through to a seeded source and counts them. Equal hits alone would not reveal a
// model that takes one draw too many near the end of a fight.
class CountingRandom final : public RandomSource {
 public:
  explicit CountingRandom(uint64_t seed) : inner_(seed) {}
  int64_t draws = 0;
  int32_t Range(int32_t lo, int32_t hi) override {
    ++draws;
    return inner_.Range(lo, hi);
  }

 private:
  SeededRandomSource inner_;
};

// Turns each hit into one line with its side, slot, critical count, damage and both HP values, so
// comparing two vectors compares whole fights.
class HitLog final : public teambattle::HitObserver {
 public:
  std::vector<std::string> hits;
  void OnHit(const teambattle::HitRecord& h) override {
    hits.push_back(std::to_string(h.mine) + " " + std::to_string(h.girlSlot) + " " + std::to_string(h.cricount) +
                   " " + std::to_string(h.damage) + " " + std::to_string(h.attackerHp) + " " +
                   std::to_string(h.defenderHp));
  }
};

TEST_F(LiveRosterTest, LiveFightMatchesTheTextFormDrawForDraw) {
  // Chance rows of every kind a hit reads, interleaved in the lists, with item passives and
  // an illustration that counts for every kind.
  const K kinds[] = {K::critical_rate,   K::attackpower,   K::stun_rate,         K::defence,
                     K::poisondamage,    K::bombdamage,    K::bleeding,          K::bleedingforcount,
                     K::evasion_rate,    K::reflectper,    K::finishattackspawnrate, K::bloodsucking_rate,
                     K::critical_damage, K::deadlypoison,  K::poisondamage_basehpper, K::damage_decrease_rate};
  // 48 rows over 16 kinds, so each kind occurs three times.
  for (int32_t id = 10; id < 58; ++id) {
    const K kind = kinds[static_cast<size_t>(id) % std::size(kinds)];
    // Life steal would refill the attacker's HP, so its value is 0. The other values run from 100
    // to 999: id 10 gives 100 + 370 = 470.
    const int32_t value = kind == K::bloodsucking_rate ? 0 : 100 + id * 37 % 900;
    // Every third id leaves this text empty; the others get 2000 to 7999.
    SkillRow(id, kind, value, id % 5, 0, id % 3 == 0 ? "" : std::to_string(2000 + id * 97 % 6000));
  }
  Cell(GDM::illustrationTemplate, 1, GDM::illustrationTemplate_::type, "-1");
  Cell(GDM::illustrationTemplate, 1, GDM::illustrationTemplate_::link, "10");
  Apply();
  const auto team = [](int32_t seed) {
    teambattle::Team t;
    for (int32_t s = 0; s < 3; ++s) {
      GirlObject& g = t.girls[static_cast<size_t>(s)];
      g.girlID = 1 + (seed + s) % 4;
      g.damage = 90'000 + 15'000 * s;
      g.girlDefense = 1'500;
      // The ids stay within 10 to 57, the rows written above. Steps of 5 modulo 48 do not repeat
      // within twelve entries, so no girl holds the same skill twice.
      for (int32_t i = 0; i < 12; ++i) {
        if (i > 0) g.skilldatas += '*';
        g.skilldatas += std::to_string(10 + (seed * 11 + s * 7 + i * 5) % 48) + "_" + std::to_string(i % 4);
      }
    }
    t.itemPassive = std::to_string(10 + seed % 48) + "_0_" + std::to_string(11 + seed % 40) + "_0";
    t.illustration = "1_2";
    // HP far above the girls' damage keeps the fight long enough for many hits.
    t.MaxHP = t.BaseHP = t.CurHP = t.CurHP2 = 9'000'000;
    t.addDamage = 20'000;
    t.teambuff.init(false);
    return t;
  };
  struct Run {
    std::vector<std::string> hits;
    int64_t skillDraws = 0, battleDraws = 0;
  };
  // Plays one fixed script of fights with the given model. Both runs start from the same seeds and
  // teams, so the model is the one thing that differs. Skill draws and battle draws have separate
  // sources and are counted apart.
  const auto fight = [&](teambattle::TeamBattleModel& model) {
    CountingRandom skillRandom(3), battleRandom(4);
    SetGameRandom(&skillRandom);
    HitLog log;
    teambattle::TeamBattleKernel kernel(model, battleRandom);
    kernel.SetObserver(&log);
    kernel.MyTeam = team(1);
    kernel.EnemyTeam = team(2);
    kernel.ResolveHalfTurns(true, 400);
    // The animated battle's path: the roll and the hit apart.
    for (bool mine : {true, false, true}) {
      teambattle::DamageOut out;
      kernel.Hit(mine, kernel.CriticalStep(mine), out);
    }
    // A second fight of the same model over other lists in the same slots: nothing held
    // from the first may answer for them.
    kernel.MyTeam = team(3);
    kernel.EnemyTeam = team(1);
    kernel.ResolveHalfTurns(false, 60);
    // skillRandom ends with this call, so the global source must point back at the fixture's
    // before returning.
    SetGameRandom(&random_);
    return Run{log.hits, skillRandom.draws, battleRandom.draws};
  };
  teambattle::LiveTeamBattleModel live;
  TextModel text;
  const Run a = fight(live);
  const Run b = fight(text);
  // Two empty logs would also be equal, so a minimum length comes first.
  ASSERT_GT(a.hits.size(), 20u);
  EXPECT_EQ(a.hits, b.hits);
  EXPECT_EQ(a.skillDraws, b.skillDraws);
  EXPECT_EQ(a.battleDraws, b.battleDraws);
  // More than one skill draw per hit on average shows that the chance rows really were rolled.
  EXPECT_GT(a.skillDraws, static_cast<int64_t>(a.hits.size()));
}

}  // namespace
