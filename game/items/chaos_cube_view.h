#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/items/chaos_cube_rules.h"

// What the chaos cube's screen and recipe view share.
namespace chaos_cube {

// The cube's settings: "chaoscube_" + name + the server label, with no separator.
std::string Setting(std::string_view name, std::string_view fallback);
void StoreSetting(std::string_view name, std::string_view value);
// The goods the live player owns of a kind, crystal counting paid and free.
int64_t Owned(std::string_view goodsKind);
// The discount entry in force now on this server for a recipe's type and result.
std::optional<Discount> DiscountFor(std::string_view type, std::string_view makelink);

}  // namespace chaos_cube
