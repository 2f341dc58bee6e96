#pragma once

// The effect texts of a skill row of the girl state screen: what the skill does at its level
// and at the next one.
#include <cstdint>
#include <optional>
#include <string>

namespace girl_growth {

struct SkillEffectTexts {
  std::string current;  // at the skill's level
  std::string next;     // one level up
};

// The texts of skill `skillId` at `level` and level + 1, from V(n) = upgradevalue + n x
// upgradeaddvalue: addtype "1" writes V / 100 with one decimal and digit grouping, "2" V as
// a whole number, each followed by the skill's effect text (condition type 65 puts the
// condition value for every 'X'); skill 35 shows the effect text alone. Other addtypes give
// nullopt, and the labels keep the template's texts.
std::optional<SkillEffectTexts> SkillEffectTextsAt(int32_t skillId, int32_t level);

}  // namespace girl_growth
