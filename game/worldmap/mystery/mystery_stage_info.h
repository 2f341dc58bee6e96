#pragma once

// The stage info lists of the floor window and the monster-reward popup: the monsters that
// can appear on a stage and every reward they can drop.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/object.h"

class ProcessButton;

namespace mysterydungeon {

// The reward groups of the monsters of `stage`, in first-seen order; with `sprites`, the
// icons to show (one per sprite).
std::vector<std::string> StageGroups(int32_t stage, std::vector<std::string>* sprites = nullptr);
// The reward entries of the groups, in the order shown: kinds from the largest down; the
// value kinds (items, girls, emblems, backgrounds, costumes, accessories) one entry per value,
// largest first (accessories by grade, sub-grade and id), every other kind one entry "1".
std::vector<std::pair<int32_t, int64_t>> StageRewards(const std::vector<std::string>& groups);
// The accessory order key: the grade outweighs the sub-grade, which outweighs the id.
int64_t AccessoryOrderKey(int64_t accessory);

// The search screen's reward list: kinds from the largest; a value kind's values without
// repeats, sorted as text (accessories by their order key) and then reversed.
std::vector<std::pair<int32_t, std::string>> SearchRewards(std::string_view mainKind, std::string_view secondKind);

// The two lists built under their grids (each emptied first and repositioned).
std::vector<std::string> FillStageMonsters(ProcessButton& ui, int32_t stage, eng::Object* grid);
size_t FillStageRewards(ProcessButton& ui, const std::vector<std::string>& groups, eng::Object* grid);

}  // namespace mysterydungeon
