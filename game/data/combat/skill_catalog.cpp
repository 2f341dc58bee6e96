/*
 * Parses the skill and illustration tables into rows indexed by id and hands out one shared
 * catalog of them. Load reads cells through callbacks, so it does not depend on where the tables
 * live; Current binds those callbacks to the game grids and reloads its static catalog when a grid
 * generation or the data version has changed. Load, Clear and the two setters take a new number
 * from one file-wide counter, which is what revision() reports. Load only collects malformed rows
 * as text; Current writes them to the log after a reload.
 */
#include "game/data/combat/skill_catalog.h"

#include "engine/core/log.h"
#include "game/data/combat/list_text.h"
#include "game/data/game_data_manager.h"

namespace combat {

namespace {

// Column numbers of the two tables, as the game-table columns name them.
enum SkillColumn : int32_t {
  kSkilltype = 1,
  kConditiontype = 3,
  kConditionvalue = 4,
  kConditiontype2 = 6,
  kIcon = 13,
  kNeedfriendship = 14,
  kUpgradetype = 15,
  kUpgradevalue = 16,
  kUpgradeaddvalue = 17,
  kSkillgoper = 25,
  kSkilluse = 26,
};
enum IllustrationColumn : int32_t { kIllustrationType = 1, kIllustrationLink = 4 };

// Not owned: while it is set, Current returns this object, so it must stay alive until Override is
// called again.
const SkillCatalog* g_override = nullptr;

// Revisions are unique over all catalogs, so a copy or a new catalog never repeats one.
uint64_t g_lastRevision = 0;

}  // namespace

void SkillCatalog::Load(const CellReader& skillCells, int32_t skillRows,
                        const CellReader& illustrationCells, int32_t illustrationRows) {
  Clear();
  // A negative row count is taken as 0, because casting it to size_t would ask for an enormous
  // vector.
  skills_.resize(static_cast<size_t>(skillRows > 0 ? skillRows : 0));
  for (int32_t id = 0; id < skillRows; ++id) {
    const auto kindCell = skillCells(id, kConditiontype);
    // The slot keeps a default SkillRow, whose `usable` is false, so Skill() gives null for it and
    // no problem is recorded.
    if (!kindCell) continue;  // a row the game data never wrote
    SkillRow row;
    bool ok = true;
    // An empty number cell counts 0; a cell that is not a number spoils the row.
    const auto number = [&](int32_t column) -> int32_t {
      const auto cell = skillCells(id, column);
      if (!cell || cell->empty()) return 0;
      const auto value = combat_text::ParseInt(*cell);
      // One bad cell marks the whole row, but reading goes on with 0 in that field, so the row is
      // named once in the problems however many cells are bad.
      if (!value) ok = false;
      return value.value_or(0);
    };
    const auto text = [&](int32_t column) {
      const auto cell = skillCells(id, column);
      return cell ? std::string(*cell) : std::string();
    };
    // An empty kind cell must not go through number(), which would turn it into kind 0.
    row.conditiontype = kindCell->empty() ? SkillRow::kNoKind : number(kConditiontype);
    row.skilltype = number(kSkilltype);
    row.conditionvalue = number(kConditionvalue);
    row.conditiontype2Text = text(kConditiontype2);
    row.conditiontype2 = number(kConditiontype2);
    row.icon = text(kIcon);
    row.needfriendship = number(kNeedfriendship);
    row.upgradetypeText = text(kUpgradetype);
    row.upgradetype = number(kUpgradetype);
    row.upgradevalue = number(kUpgradevalue);
    {
      // number() gives 0 for both an empty cell and "0"; this flag keeps the difference, which the
      // five-kind getillustrationvalue needs to pass over rows without a value.
      const auto cell = skillCells(id, kUpgradevalue);
      row.upgradevalueEmpty = !cell || cell->empty();
    }
    row.upgradeaddvalueText = text(kUpgradeaddvalue);
    row.upgradeaddvalue = number(kUpgradeaddvalue);
    row.skillgoper = number(kSkillgoper);
    row.skilluse = number(kSkilluse);
    row.usable = ok;
    if (!ok) problems_.push_back("skill row " + std::to_string(id) + " has a cell that is not a number");
    skills_[static_cast<size_t>(id)] = std::move(row);
  }
  illustrations_.resize(static_cast<size_t>(illustrationRows > 0 ? illustrationRows : 0));
  for (int32_t id = 0; id < illustrationRows; ++id) {
    const auto link = illustrationCells(id, kIllustrationLink);
    if (!link) continue;
    IllustrationRow row;
    const auto linkValue = combat_text::ParseInt(*link);
    const auto typeCell = illustrationCells(id, kIllustrationType);
    // Only the link decides whether the row is present; a type that is absent or not a number just
    // becomes 0 and is not reported.
    const auto typeValue = typeCell ? combat_text::ParseInt(*typeCell) : std::nullopt;
    row.present = linkValue.has_value();
    row.link = linkValue.value_or(0);
    row.type = typeValue.value_or(0);
    if (!row.present && !link->empty()) {
      problems_.push_back("illustration row " + std::to_string(id) + " has a link that is not a number");
    }
    illustrations_[static_cast<size_t>(id)] = row;
  }
}

void SkillCatalog::SetSkill(int32_t id, const SkillRow& row) {
  if (id < 0) return;
  // Slots opened between the old end and `id` are default rows that Skill() hides: with 3 rows, id
  // 7 grows the table to 8 and leaves 3 to 6 unusable. The given row also needs `usable` set to be
  // found. Growing can move the rows, so pointers from earlier Skill() calls must not be kept.
  if (static_cast<size_t>(id) >= skills_.size()) skills_.resize(static_cast<size_t>(id) + 1);
  skills_[static_cast<size_t>(id)] = row;
  revision_ = ++g_lastRevision;
}

void SkillCatalog::SetIllustration(int32_t id, const IllustrationRow& row) {
  if (id < 0) return;
  if (static_cast<size_t>(id) >= illustrations_.size()) {
    illustrations_.resize(static_cast<size_t>(id) + 1);
  }
  illustrations_[static_cast<size_t>(id)] = row;
  revision_ = ++g_lastRevision;
}

void SkillCatalog::Clear() {
  skills_.clear();
  illustrations_.clear();
  problems_.clear();
  // Load gets its new revision from here too, as it begins with Clear and does not count up again
  // after filling the rows.
  revision_ = ++g_lastRevision;
}

void SkillCatalog::Override(const SkillCatalog* catalog) { g_override = catalog; }

// A rebuild replaces the rows, so row pointers taken from the result must not be held across a
// later call that may reload.
const SkillCatalog& SkillCatalog::Current() {
  if (g_override != nullptr) return *g_override;
  // The grids change only in a game-data load (or a reset), which gives them a new
  // generation; a new generation of either means the rows must be read again.
  static SkillCatalog current;
  static uint64_t builtFrom = 0;
  static uint64_t builtFromIllustrations = 0;
  static int32_t builtVersion = 0;
  static bool built = false;
  const auto& skills = GameDataManager::girlskilltemplate;
  const auto& illustrations = GameDataManager::illustrationTemplate;
  if (!built || builtFrom != skills.Generation() || builtFromIllustrations != illustrations.Generation() ||
      builtVersion != GameDataManager::dataversion) {
    // The inner callback holds the grid by reference and is used only during Load. A view with
    // null data means the cell is absent, which Load treats differently from a cell that is
    // present but empty.
    const auto reader = [](const GameGridBase& grid) {
      return [&grid](int32_t row, int32_t col) -> std::optional<std::string_view> {
        const std::string_view cell = grid.Cell(row, col);
        if (cell.data() == nullptr) return std::nullopt;
        return cell;
      };
    };
    current.Load(reader(skills), skills.Rows(), reader(illustrations), illustrations.Rows());
    // Entries that point to these rows are skipped; say once why.
    for (const std::string& problem : current.problems()) eng::log_warning("{}", problem);
    builtFrom = skills.Generation();
    builtFromIllustrations = illustrations.Generation();
    builtVersion = GameDataManager::dataversion;
    built = true;
  }
  return current;
}

}  // namespace combat
