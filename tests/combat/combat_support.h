#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>

#include "game/data/combat/skill_catalog.h"
#include "game/data/playerinfo.h"
#include "game/data/random_source.h"
#include "support/clean_statics_fixture.h"

namespace combat_test {

using K = PlayerContentKinds::skillconditiontype;

// Draws from a script, then a fixed value; counts the draws.
class ScriptedRandom final : public RandomSource {
 public:
  std::deque<int32_t> script;
  int32_t fallback = 9999;
  int draws = 0;
  int32_t Range(int32_t lo, int32_t hi) override {
    ++draws;
    int32_t v = fallback;
    if (!script.empty()) {
      v = script.front();
      script.pop_front();
    }
    EXPECT_TRUE(v >= lo && v < hi) << "scripted draw " << v << " outside [" << lo << ", " << hi << ")";
    return v;
  }
};

// A skill catalog of hand-made rows, read by the game code while it lives, and a
// scripted random source installed as the game's source.
class CombatTest : public CleanStaticsFixture {
 protected:
  CombatTest() {
    combat::SkillCatalog::Override(&catalog_);
    SetGameRandom(&random_);
  }
  ~CombatTest() override {
    combat::SkillCatalog::Override(nullptr);
    SetGameRandom(nullptr);
  }

  struct RowSpec {
    int32_t value = 0;  // upgradevalue
    int32_t add = 0;    // upgradeaddvalue
    int32_t chance = 0;
    int32_t key = 0;  // conditiontype2
    int32_t duration = 0;
    int32_t conditionvalue = 0;
  };
  // A new skill row of `kind`; returns its id.
  int32_t Row(K kind, RowSpec spec) { return RowAt(next_++, kind, spec); }
  int32_t RowAt(int32_t id, K kind, RowSpec spec) {
    combat::SkillRow row;
    row.usable = true;
    row.conditiontype = Idx(kind);
    row.upgradevalue = spec.value;
    row.upgradeaddvalue = spec.add;
    row.skillgoper = spec.chance;
    row.conditiontype2 = spec.key;
    row.conditiontype2Text = std::to_string(spec.key);
    row.skilluse = spec.duration;
    row.conditionvalue = spec.conditionvalue;
    catalog_.SetSkill(id, row);
    return id;
  }
  // A skill list entry "id_level" of a new row whose value at that level is `value`.
  std::string Skill(K kind, int32_t value, int32_t chance = 0, int32_t key = 0) {
    return std::to_string(Row(kind, {.value = value, .chance = chance, .key = key})) + "_0";
  }
  // An item passive part "id_0" of a new row whose passive value is `value`.
  std::string Passive(K kind, int32_t value, int32_t key = 0) {
    return std::to_string(Row(kind, {.value = value, .key = key})) + "_0";
  }
  // An illustration entry "id_count" whose value is count × add + value.
  std::string Illustration(int32_t kindValue, int32_t value, int32_t add, int32_t count) {
    combat::SkillRow row;
    row.usable = true;
    row.conditiontype = kindValue;
    row.upgradevalue = value;
    row.upgradeaddvalue = add;
    const int32_t skill = next_++;
    catalog_.SetSkill(skill, row);
    const int32_t id = nextIllustration_++;
    catalog_.SetIllustration(id, {.present = true, .type = -1, .link = skill});
    return std::to_string(id) + "_" + std::to_string(count);
  }

  combat::SkillCatalog catalog_;
  ScriptedRandom random_;
  int32_t next_ = 100;
  int32_t nextIllustration_ = 1;
};

inline std::string Join(std::initializer_list<std::string> parts, char sep = '*') {
  std::string out;
  for (const auto& p : parts) {
    if (!out.empty()) out += sep;
    out += p;
  }
  return out;
}

}  // namespace combat_test
