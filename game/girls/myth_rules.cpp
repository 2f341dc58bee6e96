/*
 * Works out the myth girls' unlock count, whether a summon's requirements are met, and total
 * power, from the player record and the game data tables. CheckSummon gathers the required rows of
 * an entry, tests materials through the caller's `held` and girls against the owned copies, and
 * returns both the tallies and the request text. Nothing here changes the player.
 */
#include "game/girls/myth_rules.h"

#include <algorithm>
#include <cmath>

#include "game/data/combat/list_text.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"

namespace myth {

namespace {

using GDM = GameDataManager;
using Group = GDM::GirlMythGroup_;
using Sub = GDM::GirlMythSubGroup_;
using F = playerinfo::ST_Inventory_memory;
using combat_text::IntOr;

constexpr std::string_view kGirlItem = "23";

// A linear search keeps the kinds in first-counted order, which a sorted map would lose: kinds 3,
// 5, 3 become (3, 2), (5, 1).
void Count(std::vector<std::pair<int32_t, int32_t>>& shortfalls, int32_t kind) {
  for (auto& [k, n] : shortfalls) {
    if (k == kind) {
      ++n;
      return;
    }
  }
  shortfalls.emplace_back(kind, 1);
}

// The sum of the levels of a girl's skills whose material slot is `kind`.
int64_t SkillSum(std::string_view skilldatas, std::string_view kind) {
  int64_t sum = 0;
  combat_text::ForEachPiece(skilldatas, '*', [&](std::string_view piece, int) {
    const auto parts = combat_text::Split(piece, '_');
    // Pieces without a level and slots with skill id 0 or none add nothing. "11_4*0_0*12_3" sums
    // to 7 when both skills use `kind`.
    if (parts.size() < 2 || parts[0] == "0" || parts[0].empty()) return;
    if (GDM::girlskilltemplate(IntOr(parts[0], 0), GDM::girlskilltemplate_::upgradetype) == kind) {
      sum += IntOr(parts[1], 0);
    }
  });
  return sum;
}

struct CopyTest {
  int32_t index = 0;
  bool skill = false, friendship = false, level = false, locked = false;
  bool Met() const { return skill && friendship && level && !locked; }
};

}  // namespace

// Six distinct girls and two owned myth girls of group 1 make 6 + 2 * 6 = 18, just enough for
// kGroupOneUnlock.
int32_t UnlockCount(const playerinfo& player) {
  int32_t count = player.GetGirlCountByGroupsUniqueInMemory("1,2,3") + player.GetGirlCountByGroupsUniqueInInventory("1,2,3");
  for (const int32_t row : GroupRows(1)) {
    if (player.HaveGirl(IntOr(GDM::GirlMythGroupTemplate(row, Group::makelink), 0))) count += 6;
  }
  return count;
}

std::vector<int32_t> GroupRows(int32_t group) {
  std::vector<int32_t> rows;
  const std::string wanted = std::to_string(group);
  // Relies on a group's rows standing together: with types 1, 1, 2, 1 group 1 yields rows 1 and 2,
  // and row 4 is never reached.
  for (int32_t row = 1; row < GDM::GirlMythGroupTemplate.Rows(); ++row) {
    const std::string_view type = GDM::GirlMythGroupTemplate(row, Group::type);
    if (type.empty()) break;
    if (type == wanted) {
      rows.push_back(row);
    } else if (!rows.empty()) {
      break;
    }
  }
  return rows;
}

SummonCheck CheckSummon(const playerinfo& player, int32_t row, const std::function<int64_t(std::string_view)>& held) {
  SummonCheck check;
  check.param = std::to_string(row) + "$";
  const std::string_view link = GDM::GirlMythGroupTemplate(row, Group::link);
  std::vector<int32_t> girls, materials;
  // Unlike GroupRows, this scan starts at row 0 and steps over rows with an empty group instead of
  // ending there.
  for (int32_t r = 0; r < GDM::GirlMythSubGroupTemplate.Rows(); ++r) {
    const std::string_view group = GDM::GirlMythSubGroupTemplate(r, Sub::grouplink);
    if (group.empty()) continue;
    if (group == link) {
      (GDM::GirlMythSubGroupTemplate(r, Sub::ItemType) == kGirlItem ? girls : materials).push_back(r);
    } else if (!girls.empty() || !materials.empty()) {
      break;
    }
  }
  check.girlRows = static_cast<int32_t>(girls.size());
  check.materialRows = static_cast<int32_t>(materials.size());
  const auto cell = [](int32_t r, Sub col) { return GDM::GirlMythSubGroupTemplate(r, col); };
  for (const int32_t r : materials) {
    // A need that can't be read as a number counts as 0.
    const int64_t need = combat_text::ParseLong(cell(r, Sub::ItemVal)).value_or(0);
    if (held(cell(r, Sub::ItemType)) >= need) {
      ++check.materialsMet;
    } else {
      Count(check.shortfalls, 5);
    }
  }
  std::string indexes;
  for (const int32_t r : girls) {
    const std::string_view girl = cell(r, Sub::ItemVal);
    // The skill requirement names a goods type, whose linked value is the material slot that
    // SkillSum compares with.
    const std::string_view kind = GDM::goodstype(IntOr(cell(r, Sub::SkillLeveUpUseType), 0), GDM::goodstype_::linkintdata);
    const int64_t needSkill = IntOr(cell(r, Sub::LimitSkillPoint), 0);
    const int64_t needFriendship = IntOr(cell(r, Sub::LimitFriendShip), 0);
    const int64_t needLevel = IntOr(cell(r, Sub::GirlEnchant), 0);
    std::vector<CopyTest> copies;
    for (const auto& [index, record] : player.inventory_memory) {
      if (record[F::id] != girl) continue;
      CopyTest t;
      t.index = index;
      t.skill = SkillSum(record[F::skilldatas], kind) >= needSkill;
      t.friendship = IntOr(record[F::skillfriendship], 0) >= needFriendship;
      t.level = IntOr(record[F::level], 0) >= needLevel;
      t.locked = IntOr(record[F::Lock], 0) >= 1;
      copies.push_back(t);
    }
    // A girl not owned counts once as kind 4 and adds no index, so `param` can list fewer indexes
    // than `girlRows`.
    if (copies.empty()) {
      Count(check.shortfalls, 4);
      continue;
    }
    const CopyTest* chosen = &copies.front();
    for (const CopyTest& t : copies) {
      if (t.Met()) {
        chosen = &t;
        break;
      }
    }
    // Preferring an unlocked copy means kind 6 is counted only when every copy of the girl is
    // locked.
    if (!chosen->Met()) {
      for (const CopyTest& t : copies) {
        if (!t.locked) {
          chosen = &t;
          break;
        }
      }
    }
    // The index is added even when the copy falls short. Row 5 with copies 12 and 40 ends as
    // "5$12#40".
    indexes += (indexes.empty() ? "" : "#") + std::to_string(chosen->index);
    if (chosen->Met()) {
      ++check.girlsMet;
      continue;
    }
    // One copy can add to several kinds, so the shortfall counts may sum to more than the girls
    // missing.
    if (!chosen->skill) Count(check.shortfalls, 1);
    if (!chosen->friendship) Count(check.shortfalls, 2);
    if (!chosen->level) Count(check.shortfalls, 3);
    if (chosen->locked) Count(check.shortfalls, 6);
  }
  check.param += indexes;
  return check;
}

int64_t PowerOfTotals(const std::array<double, 3>& totals, const std::array<double, 3>& rates,
                      const std::array<int64_t, 3>& slots) {
  // Three terms held at this size still add up inside 64 bits.
  constexpr double kMax = 3.0e18;
  int64_t power = 0;
  for (size_t i = 0; i < 3; ++i) {
    // The rate applies to the slot as well as the total: rate 50, total 200 and slot 10 give 1.5 *
    // 210 = 315.
    const double term = (rates[i] + 100) / 100 * (totals[i] + static_cast<double>(slots[i]));
    // NaN would pass through clamp unchanged, and converting it or an out-of-range double to an
    // integer is undefined, so both are dealt with before the cast.
    const double held = std::isnan(term) ? 0 : std::clamp(term, -kMax, kMax);
    power += static_cast<int64_t>(std::trunc(held));
  }
  return power;
}

}  // namespace myth
