#pragma once

#include <cstdint>
#include <string_view>

#include "game/data/playerinfo.h"

// The limited goods of the package offers: a `LimitItem` row names a reward kind and value
// that one player may hold only so often, and what counts as holding it.
namespace shop {

// How a holding of a player number (any kind but items, girls and costumes) is met: the
// mini package's bonus test wants the number above the row's `count`, the lobby package's
// test at least `count`.
enum class NumberHolding { above, atLeast };

// Whether the player holds the goods of one `LimitItem` row: items, girls and costumes
// are counted up to the row's `count` (a count of 0 or less is never reached); any other
// kind is held by its player number as `rule` says.
bool LimitRowHeld(const playerinfo& player, int32_t limitRow, NumberHolding rule = NumberHolding::above);

// Whether a reward of kind `type` and value `value` is limited and already held: some
// `LimitItem` row (from row 1 up to the first without an index) names it and is held.
bool LimitedRewardHeld(const playerinfo& player, std::string_view type, std::string_view value);

// The limited-reward test of a lobby package: the rewards of billing rows `firstRow` to
// `firstRow` + 2 (slots in order, an empty type ends a row); true when one is held, a
// number holding at least its count.
bool BillingRowsHoldLimited(const playerinfo& player, int32_t firstRow);

// Whether the mini package's limited-reward test is on (`MiniPantiCondition`, the '&'
// field 18 of the package settings: a second value of 1 switches it off), and, when on,
// whether some `MiniPantiBonusReward` reward is limited and held.
bool MiniBonusHoldsLimited(const playerinfo& player, std::string_view realPantiSettings);

// Sold out: the bought count reached the most, both read as numbers. A most that is not a
// number never sells out; a count that is not one reads as nothing bought.
bool SoldOut(std::string_view bought, std::string_view most);

// The bought count of a billing row: the field at its `binaryindex` of `binary_billing`;
// "0" past the end or without a position.
std::string_view BillingBought(std::string_view binaryBilling, int32_t billingRow);
bool BillingSoldOut(std::string_view binaryBilling, int32_t billingRow);

}  // namespace shop
