#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/data/player/content_kinds.h"

// Helpers for the lists that the server nests inside single record fields.
namespace playerlists {

// Appends "id_level" to a skill list: directly when the list is empty or ends
// with '*', after a '*' otherwise.
void AppendSkill(std::string& list, int64_t skillId, int64_t level);

// The food bonus of one stat from a food list (Sexy*Rich*Sense); 0 when the list
// or its field is empty or not a number.
int32_t FoodBonus(std::string_view fooddatas, PlayerContentKinds::girlStatType stat);

}  // namespace playerlists
