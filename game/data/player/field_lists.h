#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/player/content_kinds.h"

// Helpers for the lists that the server nests inside single record fields and text
// slots ('*' between entries, '_' or '#' inside them).
namespace playerlists {

// Splits at every `sep`; an empty text gives one empty piece, as the server's
// lists are read.
std::vector<std::string_view> Split(std::string_view text, char sep);

// A decimal number from the server (optional sign, digits only); nothing for any
// other text, so a bad field is never taken for 0 by mistake.
std::optional<int64_t> ParseNumber(std::string_view text);

// The same within 32 bits; nothing for a number outside them.
std::optional<int32_t> ParseInt32(std::string_view text);

// Appends "id_level" to a skill list: directly when the list is empty or ends
// with '*', after a '*' otherwise.
void AppendSkill(std::string& list, int64_t skillId, int64_t level);

// The food bonus of one stat from a food list (Sexy*Rich*Sense); 0 when the list
// or its field is empty or not a number.
int32_t FoodBonus(std::string_view fooddatas, PlayerContentKinds::girlStatType stat);

}  // namespace playerlists
