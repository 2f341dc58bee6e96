/*
 * Builds a skill's two effect texts from the game data tables. The addtype settles the number
 * format, the effect text is prepared once, and one lambda then writes the number for each level
 * in front of it. Nothing is stored between calls.
 */
#include "game/girls/girl_skill_effect_text.h"

#include <string_view>

#include "game/data/combat/list_text.h"
#include "game/data/combat/stat_formula.h"
#include "game/data/game_data_manager.h"
#include "game/ui/ui_text.h"

namespace girl_growth {
namespace {

using GDM = GameDataManager;
using Skill = GDM::girlskilltemplate_;

std::string ReplaceEveryX(std::string text, std::string_view value) {
  // Resumes behind the inserted value, so an 'X' inside it is not replaced again.
  for (size_t at = text.find('X'); at != std::string::npos; at = text.find('X', at + value.size())) {
    text.replace(at, 1, value);
  }
  return text;
}

}  // namespace

std::optional<SkillEffectTexts> SkillEffectTextsAt(int32_t skillId, int32_t level) {
  const std::string_view addtype = GDM::girlskilltemplate(skillId, Skill::addtype);
  const bool tenths = addtype == "1";
  if (!tenths && addtype != "2") return std::nullopt;
  const int64_t base = combat_text::ParseLong(GDM::girlskilltemplate(skillId, Skill::upgradevalue)).value_or(0);
  const int64_t step = combat_text::ParseLong(GDM::girlskilltemplate(skillId, Skill::upgradeaddvalue)).value_or(0);
  std::string desc = ui::Text(GDM::girlskilltemplate(skillId, Skill::desc_key));
  if (!tenths && GDM::girlskilltemplate(skillId, Skill::conditiontype) == "65") {
    desc = ReplaceEveryX(std::move(desc), GDM::girlskilltemplate(skillId, Skill::conditionvalue));
  }
  if (skillId == 35) return SkillEffectTexts{desc, desc};
  const auto at = [&](int64_t n) {
    // With base 150, step 50 and level 2, the value is 250: "2.5" for addtype 1, "250" for addtype
    // 2.
    const int64_t value = base + n * step;
    const std::string number =
        tenths ? UtilStatFormula::FormatN1(static_cast<double>(value) / 100.0) : std::to_string(value);
    return number + desc;
  };
  // Widened before adding 1, so the highest int32 level cannot overflow.
  return SkillEffectTexts{at(level), at(static_cast<int64_t>(level) + 1)};
}

}  // namespace girl_growth
