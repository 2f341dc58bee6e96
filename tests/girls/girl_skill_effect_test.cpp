// The effect texts of the girl state screen's skill rows, at a skill's level and the next.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/client/text_manager.h"
#include "game/girls/girl_skill_effect_text.h"
#include "tests/combat/tables_support.h"

namespace {

class GirlSkillEffectTest : public combat_test::TablesTest {
 protected:
  void Skill(int32_t id, const char* addtype, const char* value, const char* add, const char* condition) {
    using C = GDM::girlskilltemplate_;
    auto& t = GDM::girlskilltemplate;
    Cell(t, id, C::index, std::to_string(id));
    Cell(t, id, C::addtype, addtype);
    Cell(t, id, C::upgradevalue, value);
    Cell(t, id, C::upgradeaddvalue, add);
    Cell(t, id, C::conditiontype, condition);
    Cell(t, id, C::conditionvalue, "7");
    Cell(t, id, C::desc_key, "SKILL_DESC");
  }
};

TEST_F(GirlSkillEffectTest, TextsAtTheLevelAndTheNext) {
  Skill(1, "1", "250", "50", "0");
  Skill(2, "1", "123400", "60", "0");  // digit grouping, one decimal
  Skill(3, "2", "10", "5", "65");     // every X becomes the condition value
  Skill(4, "2", "10", "5", "1");      // another condition keeps the X
  Skill(5, "1", "-150", "100", "0");
  Skill(6, "2", "x9", "", "0");       // unreadable cells count as 0
  Skill(35, "1", "250", "50", "65");  // the effect text alone
  Skill(36, "1", "250", "50", "65");  // condition 65 changes only whole-number texts
  Apply();
  TextManager::Instance().stringTable["SKILL_DESC"] = {"X up", "X up", "X up", "X up"};
  TextManager::Instance().mLanguageIndex = 0;
  struct Case {
    int32_t skill;
    int32_t level;
    std::string current, next;
  };
  const std::vector<Case> cases = {
      {1, 0, "2.5X up", "3.0X up"},
      {1, 119, "62.0X up", "62.5X up"},
      {2, 0, "1,234.0X up", "1,234.6X up"},
      {2, 1, "1,234.6X up", "1,235.2X up"},
      {3, 2, "207 up", "257 up"},
      {4, 0, "10X up", "15X up"},
      {5, 1, "-0.5X up", "0.5X up"},
      {6, 3, "0X up", "0X up"},
      {35, 4, "X up", "X up"},
      {36, 0, "2.5X up", "3.0X up"},
  };
  for (const Case& c : cases) {
    const auto texts = girl_growth::SkillEffectTextsAt(c.skill, c.level);
    ASSERT_TRUE(texts.has_value()) << c.skill;
    EXPECT_EQ(texts->current, c.current) << c.skill << " at " << c.level;
    EXPECT_EQ(texts->next, c.next) << c.skill << " at " << c.level;
  }
}

TEST_F(GirlSkillEffectTest, OtherAddTypesKeepTheTemplateTexts) {
  for (const char* addtype : {"0", "3", ""}) {
    Skill(1, addtype, "250", "50", "0");
    Apply();
    EXPECT_FALSE(girl_growth::SkillEffectTextsAt(1, 0).has_value()) << addtype;
  }
  EXPECT_FALSE(girl_growth::SkillEffectTextsAt(999, 0).has_value());  // no such skill
}

}  // namespace
