/*
 * Turns the flat adventure table into chapter cards and rates each card against a player's
 * progress. ChaptersOf walks the rows once and yields the stage ranges that ChapterState later
 * compares with the limit stage and the '#'-lists. No state is kept between calls, so each call
 * reads the table afresh.
 */
#include "game/worldmap/adventure_chapters.h"

#include <set>

#include "game/data/game_data_manager.h"
#include "game/data/text_fields.h"

namespace adventure_book {

namespace {

using GDM = GameDataManager;
using C = GameDataManager::adventure_;
constexpr int32_t kRows = 300;

std::string_view Cell(int32_t row, C column) { return GDM::adventure(row, column); }

bool HasMainGirl(int32_t row) {
  const std::string_view girl = Cell(row, C::stagemaingirl);
  return !girl.empty() && girl != "0";
}

std::string_view EntryAt(std::string_view list, int32_t index) {
  const std::vector<std::string_view> cells = net::SplitView(list, '#');
  return index >= 0 && static_cast<size_t>(index) < cells.size() ? cells[static_cast<size_t>(index)]
                                                                 : std::string_view{};
}

}  // namespace

std::vector<Chapter> ChaptersOf(std::string_view type) {
  std::vector<Chapter> chapters;
  std::set<std::string, std::less<>> carded;
  int32_t first = 0;
  // Stages without a main girl open a range, and the next main-girl row closes it as a card. If
  // rows 1 to 4 have none and row 5 has one, the card gets first 1 and last 5.
  for (int32_t row = 1; row < kRows; ++row) {
    const std::string_view page = Cell(row, C::page);
    if (Cell(row, C::modtype) != type || page.empty() || carded.contains(page)) continue;
    if (!HasMainGirl(row)) {
      if (first == 0) first = row;
      continue;
    }
    if (Cell(row, C::name).empty()) break;
    carded.emplace(page);
    chapters.push_back({.row = row, .page = std::string(page), .first = first, .last = row});
    first = 0;
  }
  return chapters;
}

char ChapterState(const Chapter& chapter, int32_t limitStage, std::string_view pieces, std::string_view forday) {
  if (chapter.first == 0) return ' ';
  const int32_t f = chapter.first, k = chapter.last, l = limitStage;
  if (k < f) return '4';
  const std::string_view need = Cell(chapter.row, C::needpiece);
  bool all = true;
  // Completion is tested before the limit, so '4' wins over the other states. Otherwise, for
  // stages 1 to 5, limit 0 gives '0', 1 gives '1', 5 gives '2' and 6 gives '3'.
  for (int32_t i = f; i <= k && all; ++i) all = EntryAt(pieces, i) == need || EntryAt(forday, i) == "1";
  if (all) return '4';
  if (l < f) return '0';
  if (k < l) return '3';
  if (f < l) return '2';
  return '1';
}

int32_t PageCount() {
  int32_t count = 5;
  for (int32_t row = 1; row < kRows; ++row) {
    const std::string_view page = Cell(row, C::page);
    if (page.empty()) break;
    count = net::Int32Or(page, count);
  }
  return count;
}

}  // namespace adventure_book
