// The skill pane's rows and the skill material return of the girl state screen.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/girls/girl_growth_rules.h"
#include "tests/combat/tables_support.h"

namespace {

using girl_growth::SkillRowInput;
using girl_growth::SkillRowLook;

class GirlSkillsTest : public combat_test::TablesTest {
 protected:
  // The defaults keep a skill plain: friendship 20 is below what the cases' girls have, an added
  // value of 10 leaves something to raise, and the skill is not passive. The upgrade type then
  // decides the look.
  struct SkillSpec {
    int32_t id;
    const char* upgradetype;
    const char* needfriendship = "20";
    const char* upgradeaddvalue = "10";
    const char* ispassive = "0";
  };
  // The fixed cells supply numbers the cases count on: conditionvalue 5 is the material needed for
  // a raise, and 100 with 5000 makes a price of 100 + 50 per skill level.
  void Skill(const SkillSpec& s) {
    using C = GDM::girlskilltemplate_;
    auto& t = GDM::girlskilltemplate;
    Cell(t, s.id, C::index, std::to_string(s.id));
    Cell(t, s.id, C::upgradetype, s.upgradetype);
    Cell(t, s.id, C::needfriendship, s.needfriendship);
    Cell(t, s.id, C::upgradeaddvalue, s.upgradeaddvalue);
    Cell(t, s.id, C::ispassive, s.ispassive);
    Cell(t, s.id, C::addtype, "2");
    Cell(t, s.id, C::conditionvalue, "5");
    Cell(t, s.id, C::upgradeTypeNeedCount, "7");
    Cell(t, s.id, C::upgradeTicketBase, "100");
    Cell(t, s.id, C::upgradeTicketMultiple, "5000");
  }
  // Folds the flags into one line, so a case states the full look and a flag that should be off
  // fails by its extra word. nextKey and nextValue are left out; the requirements test compares
  // them separately.
  static std::string Describe(const SkillRowLook& l) {
    std::string out = std::to_string(l.price) + (l.maxButtons ? " MAX" : " -");
    if (l.maxOneButton) out += " one";
    if (l.levelMax) out += " LVMAX";
    if (l.nextShown) out += " next";
    if (l.priceShown) out += " price";
    if (l.buttonsShown) out += " buttons";
    if (l.returnShown) out += " return";
    if (l.dot) out += " dot";
    if (l.coverShown) out += " cover:" + l.coverKey + "/" + l.coverValue;
    return out;
  }
};

TEST_F(GirlSkillsTest, RowsByUpgradeTypeAndLevel) {
  Skill({10, "0"});
  Skill({11, "62"});
  Skill({12, "83"});
  Skill({13, "487", "40"});
  Skill({14, "551"});
  Skill({15, "603"});
  Skill({16, "89"});
  Skill({17, "0", "20", "0"});
  Skill({18, "89", "20", "10", "1"});
  Skill({19, "205"});
  Apply();
  // Girl level 4, friendship 30; money for the level-0 price only (100 + 50 per level).
  const SkillRowInput base{.girlLevel = 4, .friendship = 30, .cash = 1000, .skillexp = 50, .materialHeld = 5,
                           .groupGirls = 3, .skillexpNeed = 100};
  struct Case {
    int32_t skill;
    int32_t level;
    std::string expected;
  };
  // Levels 0, 119 and 120 are the start, the last raise and the cap. The dot asks for the cost to
  // be in hand: skill 10 has it at level 0, where 1000 cash covers 100, and loses it at 119, where
  // 100 + 119 x 50 = 6050. Skill 16 has it because 5 of 5 materials are held. Friendship 30 is
  // below the 40 of skill 13, hence its cover. Skill 15 is at its maximum from 119 on.
  const std::vector<Case> cases = {
      {10, 0, "100 - next price buttons dot"},
      {10, 119, "6050 - next price buttons"},
      {10, 120, "6100 MAX LVMAX buttons"},
      {11, 0, "100 - next price buttons"},  // 50 skill experience of 100 needed
      {11, 119, "6050 - next price buttons"},
      {11, 120, "6100 MAX LVMAX buttons"},
      {12, 0, "100 - next"},
      {12, 119, "6050 - next"},
      {12, 120, "6100 MAX LVMAX"},
      {13, 0, "100 - next cover:PB_TEXT_FRIENDSHIPLEVEL/40"},
      {13, 119, "6050 - next cover:PB_TEXT_FRIENDSHIPLEVEL/40"},
      {13, 120, "6100 MAX LVMAX cover:PB_TEXT_FRIENDSHIPLEVEL/40"},
      {14, 0, "100 - next price buttons cover:PB_TEXT_ANCIENTHAVECOUNT/7"},
      {14, 119, "6050 - next price buttons"},
      {14, 120, "6100 MAX LVMAX buttons"},
      {15, 0, "100 - next cover:PB_TEXT_LEVELFORSKILLUP/5"},
      {15, 119, "6050 MAX LVMAX next cover:PB_TEXT_LEVELFORSKILLUP/5"},
      {15, 120, "6100 MAX LVMAX cover:PB_TEXT_LEVELFORSKILLUP/5"},
      {16, 0, "100 - next price buttons return dot"},
      {16, 119, "6050 - next price buttons return"},
      {16, 120, "6100 MAX LVMAX buttons return"},
      {17, 0, "100 MAX LVMAX next price buttons dot"},  // nothing to raise: MAX at once
      {18, 0, "100 - return dot"},                      // passive
      {19, 0, "100 - next price buttons dot"},          // a material without return
  };
  for (const Case& c : cases) {
    // A fresh copy per case leaves the skill level as the one input that varies.
    SkillRowInput in = base;
    in.skillLevel = c.level;
    EXPECT_EQ(Describe(girl_growth::LookOfSkillRow(c.skill, in)), c.expected)
        << "skill " << c.skill << " level " << c.level;
  }
}

TEST_F(GirlSkillsTest, GirlLevelAndFriendshipRequirements) {
  Skill({12, "83"});
  Skill({13, "487", "40"});
  Skill({15, "603"});
  Skill({16, "89"});
  Skill({10, "0"});
  Apply();
  struct Case {
    const char* name;
    int32_t skill, level, girlLevel, friendship, groupGirls;
    std::string nextKey, nextValue, expected;
  };
  // Skill 13 asks for friendship 50 at skill level 2, so 45 shows the requirement and 50 ends it;
  // the cover is absent in both, as the 40 is passed. A group skill at level 5 with 6 girls gets
  // the one-button maximum and loses the dot, at level 4 it does not. With 4 of 5 materials skill
  // 16 has no dot, though the cash covers its price.
  const std::vector<Case> cases = {
      {"below girl level 3", 12, 1, 2, 30, 0, "PB_TEXT_SKILLLEVEL3", "",
       "150 - next cover:PB_TEXT_LEVELFORSKILLUP/3"},
      {"girl level 5 ends the line and maxes from level 2", 12, 2, 5, 30, 0, "", "", "200 MAX LVMAX"},
      {"girl level 5 at skill level 1 is no MAX", 12, 1, 5, 30, 0, "", "", "150 -"},
      {"friendship needed grows by the level", 13, 2, 4, 45, 0, "PB_TEXT_SKILLFRENDSHIP", "50", "200 - next"},
      {"friendship reached", 13, 2, 4, 50, 0, "", "", "200 -"},
      {"girl level reached", 15, 0, 5, 30, 0, "", "", "100 -"},
      {"group skill at 5 with exactly 6 girls", 10, 5, 4, 30, 6, "", "", "350 - one next price buttons"},
      {"group skill at 4 with 6 girls can rise", 10, 4, 4, 30, 6, "", "", "300 - next price buttons dot"},
      {"not enough material", 16, 0, 4, 30, 0, "", "", "100 - next price buttons return"},
  };
  for (const Case& c : cases) {
    // The experience fields keep their defaults, since no skill here has upgrade type 62.
    const SkillRowInput in{.skillLevel = c.level, .girlLevel = c.girlLevel, .friendship = c.friendship,
                           .cash = 1000, .materialHeld = 4, .groupGirls = c.groupGirls};
    const SkillRowLook look = girl_growth::LookOfSkillRow(c.skill, in);
    EXPECT_EQ(Describe(look), c.expected) << c.name;
    EXPECT_EQ(look.nextKey, c.nextKey) << c.name;
    EXPECT_EQ(look.nextValue, c.nextValue) << c.name;
  }
}

TEST_F(GirlSkillsTest, MoneyPriceIsCutTowardZero) {
  // The price is base + base x level x multiple / 10000 with the fraction dropped: 333 + 333 x 7 x
  // 100 / 10000 = 356.31 gives 356. A base that is no number makes the price 0.
  const std::vector<std::tuple<const char*, const char*, int32_t, int64_t>> cases = {
      {"100", "5000", 3, 250}, {"333", "1", 7, 333}, {"333", "100", 7, 356}, {"", "5000", 9, 0},
      {"x", "5000", 9, 0},
  };
  for (const auto& [base, multiple, level, price] : cases) {
    EXPECT_EQ(girl_growth::SkillMoneyPrice(base, multiple, level), price) << base << " " << multiple;
  }
}

TEST_F(GirlSkillsTest, ReturnCountAndCheck) {
  // Letters are dropped, so a1b2 reads as 12. The result is held to the skill level: 12 becomes 5
  // at level 5, and a number too long for 32 bits gives 7 at level 7 instead of overflowing. Text
  // without digits gives no count, which differs from a typed 0.
  const std::vector<std::tuple<const char*, int32_t, std::optional<int32_t>>> counts = {
      {"a1b2", 20, 12}, {"a1b2", 5, 5}, {"0", 5, 0}, {"abc", 5, std::nullopt}, {"", 5, std::nullopt},
      {"99999999999999", 7, 7},
  };
  for (const auto& [typed, level, count] : counts) {
    EXPECT_EQ(girl_growth::ReturnCountFromInput(typed, level), count) << typed;
  }
  Skill({16, "89"});
  Cell(GDM::systemdataTemplate, static_cast<int32_t>(GDM::systemdataid::returnGirlSkillMaterialPrice),
       GDM::systemdataTemplate_::value1, "3");
  Apply();
  using girl_growth::ReturnCheck;
  // One unit costs 3 x 5 = 15 crystal; four cost 60.
  const std::vector<std::tuple<int32_t, int32_t, int64_t, ReturnCheck>> checks = {
      {0, 1, 1000, ReturnCheck::NoSkill},
      {3, 4, 59, ReturnCheck::NotEnoughCrystal},
      {3, 4, 60, ReturnCheck::Ask},
      {3, 1, 15, ReturnCheck::Ask},
  };
  // Level 0 is refused even with 1000 crystal. Crystal equal to the cost is enough: 60 passes
  // where 59 fails.
  for (const auto& [level, count, crystal, check] : checks) {
    EXPECT_EQ(girl_growth::CheckSkillReturn(16, level, count, crystal), check)
        << "level " << level << " count " << count << " crystal " << crystal;
  }
  EXPECT_EQ(girl_growth::SkillReturnCost(16, 4), 60);
}

TEST_F(GirlSkillsTest, MaterialGoodsByUpgradeType) {
  // Goods 0 means there is no material to give back, which is why skill 19 with upgrade type 205
  // shows no return button in the row test.
  const std::vector<std::pair<int32_t, int32_t>> cases = {
      {89, 4}, {154, 62}, {155, 63}, {165, 34}, {166, 35}, {170, 67}, {413, 242}, {624, 418}, {625, 419},
      {205, 0}, {0, 0},
  };
  for (const auto& [type, goods] : cases) EXPECT_EQ(girl_growth::SkillMaterialGoods(type), goods) << type;
}

}  // namespace
