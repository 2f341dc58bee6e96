#include "game/lobby/supply_stock.h"

#include <algorithm>

#include "game/data/game_data_manager.h"
#include "game/data/text_fields.h"

namespace supply {

Stock CountStock(int64_t elapsed, int64_t perUnit, int64_t maxCount) {
  // Truncation toward zero is what the shown times are built on: a clock behind the stamp
  // waits from one to just under two units for the next.
  // A row without a unit time (or a maximum) fills nothing: no units and nothing to wait for.
  if (perUnit <= 0 || maxCount <= 0) return {};
  const int64_t q = elapsed / perUnit;
  const int64_t c = std::max<int64_t>(0, q);
  Stock stock;
  stock.count = std::min(c, maxCount);
  stock.remaining = c < maxCount ? perUnit * q + perUnit - elapsed : 0;
  return stock;
}

std::string StockTimeText(int64_t remaining) {
  return std::to_string(remaining / 60) + ":" + std::to_string(remaining % 60);
}

int32_t RowForLevel(int64_t level) {
  using Col = GameDataManager::mainPointTable_;
  const auto& table = GameDataManager::mainPointTable;
  int32_t last = 0;
  for (int32_t row = 1; row < table.Rows(); ++row) {
    if (table(row, Col::index).empty() || table(row, Col::level).empty()) break;
    last = row;
    if (net::ReadInt64(table(row, Col::level)) == level) return row;
  }
  return last;
}

std::string_view CountPart(std::string_view label) { return label.substr(0, label.find('/')); }

}  // namespace supply
