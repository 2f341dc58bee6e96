#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The supply's idle stocks: how many units a stock holds and how long until the next,
// from the moment it began filling. Pure arithmetic, so the tick and its tests share it.
namespace supply {

// Seconds from 0001-01-01 to 1970-01-01: the stocks' stamps count from year 1.
inline constexpr int64_t kYear1ToUnix = 62'135'596'800;

struct Stock {
  int64_t count = 0;      // whole units ready, 0 to the maximum
  int64_t remaining = 0;  // seconds to the next unit; 0 once the stock is full
};

// A stock filling one unit every `perUnit` seconds up to `maxCount`, `elapsed` seconds
// after its stamp. A clock behind the stamp gives no units; a `perUnit` or `maxCount` of
// zero or less gives no units and no wait, and never divides.
Stock CountStock(int64_t elapsed, int64_t perUnit, int64_t maxCount);

// "minutes:seconds" as plain numbers; the minutes may pass 59 ("9:10", "0:0", "75:3").
std::string StockTimeText(int64_t remaining);

// The `mainPointTable` row for a player level: the first row of that level, else the last
// row scanned (0 when the table is empty). The scan ends at a row without index or level.
int32_t RowForLevel(int64_t level);

// The units ready before '/' of a count label ("2/12" -> "2"), as the collect buttons read them.
std::string_view CountPart(std::string_view label);

}  // namespace supply
