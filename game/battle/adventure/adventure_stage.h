#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// One adventure stage as the battle reads it: the five enemy columns, the intro girl,
// the guide lines and the reward cells. Cells stay text; they are read where used.
namespace adventure {

inline constexpr size_t kEnemySlots = 5;

struct StageRow {
  int32_t id = 0;
  std::string name;  // translated
  std::array<std::string, kEnemySlots> stage, hp, damage, skillid, guide;  // guide translated
  int32_t bossgirlid = 0;
  std::string rewardtype, rewardvalue, page;
};

// The row of `stageId` of the adventure table, names and guide lines translated.
StageRow ReadStage(int32_t stageId);

// The HP of enemy `slot` (0 to 4), or nullopt when its cell is empty. A cell that is not
// a number is logged and reads as empty, so a bad row ends the fight instead of crashing.
std::optional<int64_t> EnemyHp(const StageRow& row, size_t slot);

// Filled HP cells from `from` on. The counter counts every filled cell, gaps included,
// while the fight stops at the first empty one: hp1, hp2 and hp4 filled read "1 / 3" at
// the start and the battle is won once enemy 2 falls.
int32_t FilledHpCells(const StageRow& row, size_t from);

}  // namespace adventure
