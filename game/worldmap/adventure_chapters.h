#pragma once

// The adventure table read as chapters: the lobby's cards and their progress states.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace adventure_book {

// One chapter card: the table row that carries the chapter's main girl, its page, and the
// stage range (`first` 0 when the walk met no stage before the main girl's row).
struct Chapter {
  int32_t row = 0;
  std::string page;
  int32_t first = 0;
  int32_t last = 0;
};

// The chapters of difficulty `type` in table order. A main-girl row whose name is empty
// ends the walk (later chapters are not released).
std::vector<Chapter> ChaptersOf(std::string_view type);

// A chapter's state for the stars: '0' locked, '1' at its first stage, '2' in progress,
// '3' passed, '4' complete; ' ' for a chapter without a two-stage range.
// `pieces` and `forday` are the player's '#'-lists by stage index.
char ChapterState(const Chapter& chapter, int32_t limitStage, std::string_view pieces, std::string_view forday);

// The number of chapters: the page of the last row before the first row without a page
// (5 when row 1 has none).
int32_t PageCount();

}  // namespace adventure_book
