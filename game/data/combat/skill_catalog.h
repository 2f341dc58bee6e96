#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The skill rows (`girlskilltemplate`) and the illustration-to-skill links
// (`illustrationTemplate`) parsed into numbers once per game-data load, so that the
// skill-list formulas read numbers instead of parsing cells on every use.
namespace combat {

// One parsed skill row. A row whose number cells do not hold numbers is not `usable`:
// the skill-list formulas skip entries that point to it.
struct SkillRow {
  bool usable = false;
  // -1 means "every kind" (illustrations); kNoKind when the cell is empty or absent.
  static constexpr int32_t kNoKind = INT32_MIN;
  int32_t skilltype = 0;
  int32_t conditiontype = kNoKind;
  int32_t conditionvalue = 0;
  int32_t conditiontype2 = 0;  // the group or girl a group-bound skill targets
  std::string conditiontype2Text;
  int32_t needfriendship = 0;
  int32_t upgradetype = 0;
  std::string upgradetypeText;
  int32_t upgradevalue = 0;
  bool upgradevalueEmpty = false;
  int32_t upgradeaddvalue = 0;
  std::string upgradeaddvalueText;
  // 0 when the cell is empty or "0": the skill always applies.
  int32_t skillgoper = 0;
  int32_t skilluse = 0;
  std::string icon;
};

struct IllustrationRow {
  bool present = false;
  int32_t type = 0;
  int32_t link = 0;  // the skill row of the illustration's effect
};

// Reads one cell of a table: nothing when the cell is absent.
using CellReader = std::function<std::optional<std::string_view>(int32_t row, int32_t column)>;

class SkillCatalog {
 public:
  // Rebuilds from the two tables; `skillRows` and `illustrationRows` are the grid
  // capacities. A malformed row is kept as not usable and named in `problems`.
  void Load(const CellReader& skillCells, int32_t skillRows, const CellReader& illustrationCells,
            int32_t illustrationRows);

  // Null for an id outside the table or a row that is not usable.
  const SkillRow* Skill(int32_t id) const {
    if (id < 0 || static_cast<size_t>(id) >= skills_.size()) return nullptr;
    const SkillRow& row = skills_[static_cast<size_t>(id)];
    return row.usable ? &row : nullptr;
  }
  const IllustrationRow* Illustration(int32_t id) const {
    if (id < 0 || static_cast<size_t>(id) >= illustrations_.size()) return nullptr;
    const IllustrationRow& row = illustrations_[static_cast<size_t>(id)];
    return row.present ? &row : nullptr;
  }

  // For tests and tools: put one row in place, growing the table as needed.
  void SetSkill(int32_t id, const SkillRow& row);
  void SetIllustration(int32_t id, const IllustrationRow& row);
  void Clear();

  const std::vector<std::string>& problems() const { return problems_; }
  // Changes with every change of the rows (and differs between catalogs that were ever
  // changed), so what was prepared from the rows knows when to prepare again.
  uint64_t revision() const { return revision_; }

  // The catalog the game code reads. It follows the game tables: it is rebuilt
  // when their load count changes (see skill_catalog.cpp).
  static const SkillCatalog& Current();
  // For tests: a catalog to read instead of the game tables; nullptr to go back.
  static void Override(const SkillCatalog* catalog);

 private:
  std::vector<SkillRow> skills_;
  std::vector<IllustrationRow> illustrations_;
  std::vector<std::string> problems_;
  uint64_t revision_ = 0;
};

}  // namespace combat
