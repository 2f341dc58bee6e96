/*
 * Answers questions about the static tables by scanning rows, and works out dungeon power-up
 * figures from a list of steps. In the scans a callback returns true to stop and false to go on,
 * and leaves its answer in a local whose starting value is the not-found answer. The power-up
 * look-ups parse the step list anew on each call and walk it in stored order, spending the
 * material count as they pass each step.
 */
#include <algorithm>
#include <string>

#include "game/data/combat/list_text.h"
#include "game/data/game_data_manager.h"
#include "game/data/lookups/row_scan.h"
#include "game/data/player/device_time.h"
#include "game/data/player/field_lists.h"
#include "game/data/player/slot_array.h"
#include "game/data/table_text.h"

using GDM = GameDataManager;

using row_scan::CellIs;
using row_scan::EveryRow;
using row_scan::RowsUntilEmpty;

namespace {

std::optional<int32_t> Num(std::string_view cell) { return combat_text::ParseInt(cell); }

// Rows of a PvP tier table: rows of `pointtype` 1 hold rank ranges and count for
// players whose points reach the threshold row's start; everything else by points.
template <class Grid>
int32_t RankTier(const Grid& g, int32_t rank, int32_t point, int32_t thresholdRow, int32_t last) {
  using C = typename Grid::Column;
  // With a threshold start of 2000, a player with 2100 points and rank 7 is matched by 7 in rows
  // of pointtype 1 and by 2100 in the others. A threshold cell that is not a number turns rank
  // matching off.
  const auto threshold = Num(g(thresholdRow, C::startpoint));
  for (int32_t i = 1; i <= last; ++i) {
    const auto start = Num(g(i, C::startpoint));
    const auto end = Num(g(i, C::endpoint));
    if (!start || !end) continue;
    const bool byRank = threshold && point >= *threshold && Num(g(i, C::pointtype)) == 1;
    const int32_t value = byRank ? rank : point;
    if (*start <= value && value <= *end) return i;
  }
  // No range held the value, so the last tier is given and the result stays a tier row from 1 to
  // `last`.
  return last;
}

// The first exclusive-item row whose column `key` matches, as a number in `want`.
template <class Key>
int32_t PrivateItemCell(GDM::GirlPrivateItem_ key, Key value, GDM::GirlPrivateItem_ want) {
  // A matched row whose wanted cell is not a number also gives 0, so callers cannot tell it from
  // no match.
  int32_t found = 0;
  EveryRow(GDM::GirlPrivateItem, [&](int32_t row) {
    if (!CellIs(GDM::GirlPrivateItem(row, key), value)) return false;
    found = Num(GDM::GirlPrivateItem(row, want)).value_or(0);
    return true;
  });
  return found;
}

}  // namespace

// The girl id serves directly as the row number; text that is not a number gives an empty name
// without reading the table.
std::string GameDataLookups::GetSomeGirlName(std::string_view girlId) {
  auto id = Num(girlId);
  if (!id) return {};
  return table_text::Of(
      GDM::somegirlTemplate(*id, GDM::somegirlTemplate_::name_key));
}

int32_t GameDataLookups::GetPVPRanktemplateID(int32_t rank, int32_t point) {
  return RankTier(GDM::pvpranktemplate, rank, point, 5, 9);
}

int32_t GameDataLookups::GetPVPTotalRanktemplateID(int32_t rank, int32_t point) {
  return RankTier(GDM::pvpTotalRankTemplate, rank, point, 8, 12);
}

// The result is the number in the matched row's own index cell, not the row's position in the
// scan.
int32_t GameDataLookups::getgoodstypeindex(std::string_view goodsId) {
  using C = GDM::goodstype_;
  int32_t found = 0;
  RowsUntilEmpty(GDM::goodstype, C::index, [&](int32_t row) {
    if (!CellIs(GDM::goodstype(row, C::goodsid), goodsId)) return false;
    found = Num(GDM::goodstype(row, C::index)).value_or(0);
    return true;
  });
  return found;
}

int32_t GameDataLookups::getguildskillindex(int32_t inputskilltype, int32_t inputtypeindex) {
  using C = GDM::guildskilltemplate_;
  const auto& g = GDM::guildskilltemplate;
  int32_t found = 0;
  RowsUntilEmpty(g, C::index, [&](int32_t row) {
    if (!CellIs(g(row, C::skilltype), inputskilltype) ||
        !CellIs(g(row, C::typeindex), inputtypeindex)) {
      return false;
    }
    found = Num(g(row, C::index)).value_or(0);
    return true;
  });
  return found;
}

std::string GameDataLookups::GetBillingData(int32_t getType, std::string_view productId) {
  std::string found;
  EveryRow(GDM::billingTemplate, [&](int32_t row) {
    if (!CellIs(GDM::billingTemplate(row, GDM::billingTemplate_::itemcode), productId))
      return false;
    found = GDM::billingTemplate.Cell(row, getType);
    return true;
  });
  return found;
}

int32_t GameDataLookups::GetNPCTextureFromCharacter(std::string_view profile_src) {
  int32_t found = 0;
  EveryRow(GDM::somegirlTemplate, [&](int32_t row) {
    if (!CellIs(GDM::somegirlTemplate(row, GDM::somegirlTemplate_::profile_src), profile_src))
      return false;
    found = row;
    return true;
  });
  return found;
}

// Reads back the same column it matches, so it gives itemID when the item is listed and 0 when it
// is not.
int32_t GameDataLookups::GetGirlPrivateItemIndex(int32_t itemID) {
  using C = GDM::GirlPrivateItem_;
  return PrivateItemCell(C::index, itemID, C::index);
}

int32_t GameDataLookups::GetGirlPrivateItemGroup(int32_t itemID) {
  using C = GDM::GirlPrivateItem_;
  return PrivateItemCell(C::index, itemID, C::group);
}

int32_t GameDataLookups::GetGirlPrivateItemGrade(int32_t itemID) {
  using C = GDM::GirlPrivateItem_;
  return PrivateItemCell(C::index, itemID, C::grade);
}

int32_t GameDataLookups::GetGirlPrivateItemIndex_GirlID(int32_t girlID) {
  using C = GDM::GirlPrivateItem_;
  return PrivateItemCell(C::girlid, girlID, C::index);
}

int32_t GameDataLookups::GetGirlPrivateItemGroup_GirlID(int32_t girlID) {
  using C = GDM::GirlPrivateItem_;
  return PrivateItemCell(C::girlid, girlID, C::group);
}

int32_t GameDataLookups::GetGirlPrivateItemGrade1GirlID_Group(int32_t group) {
  using C = GDM::GirlPrivateItem_;
  const auto& g = GDM::GirlPrivateItem;
  int32_t found = 0;
  EveryRow(g, [&](int32_t row) {
    if (!CellIs(g(row, C::group), group) || g(row, C::grade) != "1") return false;
    found = Num(g(row, C::girlid)).value_or(0);
    return true;
  });
  return found;
}

// Follows each row of the group from linkitemid to the item, from its addSkillIndex to the skill,
// and adds upgradevalue when the skill's conditiontype is 23. For grades 1, 2 and 3 worth 5, 10
// and 15, a worn grade of 2 gives 5 + 10 = 15, as the grade 3 row ends the scan.
int32_t GameDataLookups::GetGirlPrivateItemEquipItemTotalEffect(std::string_view group,
                                                                int32_t equipedGrade) {
  using C = GDM::GirlPrivateItem_;
  if (equipedGrade == 0) return 0;
  const auto& g = GDM::GirlPrivateItem;
  int32_t sum = 0;
  EveryRow(g, [&](int32_t row) {
    if (!CellIs(g(row, C::group), group)) return false;
    // The group's rows come in rising grade; the first above the worn grade ends it.
    if (Num(g(row, C::grade)).value_or(0) > equipedGrade) return true;
    auto item = Num(g(row, C::linkitemid));
    if (!item) return false;
    std::string_view skill = GDM::itemTemplate(*item, GDM::itemTemplate_::addSkillIndex);
    auto skillRow = Num(skill);
    if (skill == "0" || !skillRow) return false;
    if (Num(GDM::girlskilltemplate(*skillRow, GDM::girlskilltemplate_::conditiontype)) != 23)
      return false;
    sum +=
        Num(GDM::girlskilltemplate(*skillRow, GDM::girlskilltemplate_::upgradevalue)).value_or(0);
    return false;
  });
  return sum;
}

bool GameDataLookups::IsExistGirlPrivateItem(std::string_view group) {
  bool found = false;
  EveryRow(GDM::GirlPrivateItem, [&](int32_t row) {
    // The assignment both keeps the answer and tells the scan to stop at the first match.
    return found = CellIs(GDM::GirlPrivateItem(row, GDM::GirlPrivateItem_::group), group);
  });
  return found;
}

namespace {

// One power-up step: materials per press, percent per press and presses (none for
// an open-ended last step).
struct PowerUpStep {
  int64_t use;
  int64_t per;
  std::optional<int64_t> presses;
};

// Steps are spent in the order the game data holds them. An empty s[3] makes a step open-ended,
// while text there that is not a number makes it a step of no presses.
std::vector<PowerUpStep> PowerUpSteps() {
  std::vector<PowerUpStep> steps;
  for (const auto& s : GDM::DungeonPowerUpEffectData) {
    PowerUpStep step{Num(s[1]).value_or(0), Num(s[2]).value_or(0), std::nullopt};
    if (!s[3].empty()) step.presses = Num(s[3]).value_or(0);
    steps.push_back(step);
  }
  return steps;
}

// Sums are kept in 64 bits and held to the int32_t range here, so a large total stops at the limit
// instead of wrapping.
int32_t Clamp32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// The step that a material count has reached, or null after the last step.
const PowerUpStep* ReachedStep(const std::vector<PowerUpStep>& steps, int64_t n) {
  // A step that is exactly used up still counts as reached: with 10 presses of 1 material and then
  // 10 of 2, a count of 10 stays on the first step and 11 leaves 1 for the second. The returned
  // pointer refers into `steps`, so that vector must outlive it.
  for (const auto& step : steps) {
    if (!step.presses) return &step;
    const int64_t product = step.use * *step.presses;
    if (product >= n) return &step;
    n -= product;
  }
  return nullptr;
}

}  // namespace

int32_t GameDataLookups::GetDungeonPowerUpGirlMaterialData(int32_t girlGroup) {
  if (girlGroup == 0) return 0;
  auto it = GDM::DungeonPowerUpMaterialData.find(std::to_string(girlGroup));
  if (it == GDM::DungeonPowerUpMaterialData.end()) return 0;
  return Num(it->second[1]).value_or(0);
}

int32_t GameDataLookups::GetDungeonPowerUpGirlEffectData(int32_t useMaterialCount) {
  if (useMaterialCount == 0) return 0;
  int64_t sum = 0;
  // Only full presses count: at 2 materials and 3 percent a press, 5 materials pay for two presses
  // and give 6.
  int64_t remaining = useMaterialCount;
  for (const auto& step : PowerUpSteps()) {
    // An open-ended step is cut off at 1000 presses so that the loop ends.
    const int64_t presses = step.presses.value_or(1000);
    for (int64_t p = 0; p < presses; ++p) {
      remaining -= step.use;
      if (remaining < 0) return Clamp32(sum);
      sum += step.per;
    }
  }
  // 45 percent for every material beyond 1000.
  if (useMaterialCount >= 1001) sum += 45LL * useMaterialCount - 45000;
  return Clamp32(sum);
}

int32_t GameDataLookups::GetDungeonPowerUpUseMaterialCurrentEffect(int32_t useMaterialCount) {
  const auto steps = PowerUpSteps();
  if (steps.empty()) return 0;
  if (useMaterialCount == 0) return Clamp32(steps.front().per);
  const PowerUpStep* step = ReachedStep(steps, useMaterialCount);
  return step != nullptr ? Clamp32(step->per) : 0;
}

int32_t GameDataLookups::GetDungeonPowerUpUseMaterialNextEffect(int32_t useMaterialCount) {
  const auto steps = PowerUpSteps();
  if (steps.empty()) return 0;
  if (useMaterialCount == 0) return Clamp32(steps.front().per);
  // Take steps of 10 presses of 1 material at 5 percent, 10 of 2 at 8 and an open one at 12. A
  // count of 7 finds the first step, then returns 8 from the second; 15 leaves 5, finds the second
  // and returns 12.
  int64_t n = useMaterialCount;
  int64_t result = 0;
  bool found = false;
  for (const auto& step : steps) {
    if (!step.presses) return Clamp32(step.per);
    const int64_t product = step.use * *step.presses;
    if (product < n) {
      n -= product;
    } else if (found) {
      return Clamp32(step.per);
    } else {
      found = true;
      result = step.per;
    }
  }
  // No later step returned, so this is the found step's own percentage, or 0 when the count went
  // past them all.
  return Clamp32(result);
}

int32_t GameDataLookups::GetDungeonPowerUpGirlMaterialNeedCount(int32_t useMaterialCount) {
  const auto steps = PowerUpSteps();
  if (steps.empty()) return 0;
  if (useMaterialCount == 0) return Clamp32(steps.front().use);
  const PowerUpStep* step = ReachedStep(steps, useMaterialCount);
  return step != nullptr ? Clamp32(step->use) : 0;
}

int32_t GameDataLookups::tutorialtypecount() {
  using C = GDM::tutorialTemplate_;
  // Reads from the bottom up and stops at the first filled cell, so the answer is the highest type
  // only while types rise with the rows. A filled cell that is not a number gives 0 at once.
  for (int32_t row = 100; row >= 2; --row) {
    std::string_view type = GDM::tutorialTemplate(row, C::tutorialtype);
    if (!type.empty()) return Num(type).value_or(0);
  }
  return 0;
}
