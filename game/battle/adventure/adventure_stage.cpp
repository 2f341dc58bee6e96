/*
 * Turns one row of the adventure table into a StageRow and answers questions about its HP cells.
 * The cells are copied as text and mostly parsed on use, so an empty cell can still be told from a
 * zero. The battle asks EnemyHp whether another enemy follows and FilledHpCells for its counter.
 */
#include "game/battle/adventure/adventure_stage.h"

#include "engine/core/log.h"
#include "game/data/game_data_manager.h"
#include "game/data/lookups/gamedata_lookups.h"
#include "game/data/text_fields.h"

namespace adventure {

namespace {

using GDM = GameDataManager;
using C = GDM::adventure_;

// These five tables run in parallel: index k is the same enemy in each. A column out of order
// would give one enemy the HP or skill of another.
constexpr std::array<C, kEnemySlots> kStage{C::stage1, C::stage2, C::stage3, C::stage4, C::stage5};
constexpr std::array<C, kEnemySlots> kHp{C::hp1, C::hp2, C::hp3, C::hp4, C::hp5};
constexpr std::array<C, kEnemySlots> kDamage{C::damage1, C::damage2, C::damage3, C::damage4, C::damage5};
constexpr std::array<C, kEnemySlots> kSkill{C::skillid1, C::skillid2, C::skillid3, C::skillid4, C::skillid5};
constexpr std::array<C, kEnemySlots> kGuide{C::spwandesc1, C::spwandesc2, C::spwandesc3, C::spwandesc4, C::spwandesc5};

}  // namespace

StageRow ReadStage(int32_t stageId) {
  StageRow row;
  row.id = stageId;
  row.name = GameDataLookups::GetAdventureTextData(stageId, static_cast<int32_t>(C::name));
  for (size_t k = 0; k < kEnemySlots; ++k) {
    row.stage[k] = std::string(GDM::adventure(stageId, kStage[k]));
    row.hp[k] = std::string(GDM::adventure(stageId, kHp[k]));
    row.damage[k] = std::string(GDM::adventure(stageId, kDamage[k]));
    row.skillid[k] = std::string(GDM::adventure(stageId, kSkill[k]));
    row.guide[k] = GameDataLookups::GetAdventureTextData(stageId, static_cast<int32_t>(kGuide[k]));
  }
  row.bossgirlid = net::Int32Or(GDM::adventure(stageId, C::bossgirlid));
  row.rewardtype = std::string(GDM::adventure(stageId, C::rewardtype));
  row.rewardvalue = std::string(GDM::adventure(stageId, C::rewardvalue));
  row.page = std::string(GDM::adventure(stageId, C::page));
  return row;
}

std::optional<int64_t> EnemyHp(const StageRow& row, size_t slot) {
  // The range test comes first because it protects the array read after it.
  if (slot >= kEnemySlots || row.hp[slot].empty()) return std::nullopt;
  const std::optional<int64_t> hp = net::ReadInt64(row.hp[slot]);
  // Logged as slot + 1 to match the column name: slot 2 is hp3.
  if (!hp) eng::log_error("adventure stage {}: hp{} is not a number: '{}'", row.id, slot + 1, row.hp[slot]);
  return hp;
}

// With hp1, hp2 and hp4 filled, from 0 gives 3 and from 1 gives 2.
int32_t FilledHpCells(const StageRow& row, size_t from) {
  int32_t n = 0;
  for (size_t k = from; k < kEnemySlots; ++k) n += row.hp[k].empty() ? 0 : 1;
  return n;
}

}  // namespace adventure
