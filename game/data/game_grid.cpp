#include "game/data/game_grid.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "game/data/field_write.h"
#include "game/data/separator_scan.h"

namespace {

bool Inside(int32_t row, int32_t col, int32_t rows, int32_t cols) {
  return row >= 0 && row < rows && col >= 0 && col < cols;
}

uint64_t NextGeneration() {
  static uint64_t last = 0;
  return ++last;
}

}  // namespace

void GameGridBase::FreeDeleter::operator()(void* p) const { std::free(p); }

void GameGridBase::Blank(std::string_view text) {
  if (!heads_) {
    // calloc leaves fresh pages to the system's zero pages, so rows never written cost
    // nothing; the cell ends are read only below a row's count and need no start value.
    heads_.reset(static_cast<RowHead*>(std::calloc(static_cast<size_t>(rows_), sizeof(RowHead))));
    if (!heads_) throw std::bad_alloc();
    ends_ = std::make_unique_for_overwrite<uint32_t[]>(static_cast<size_t>(rows_) *
                                                       static_cast<size_t>(cols_));
  } else {
    std::fill_n(heads_.get(), used_rows_, RowHead{0, 0});
  }
  used_rows_ = 0;
  // An empty text still needs a non-null base, or empty cells would read as absent.
  text_ = text.data() != nullptr ? text.data() : "";
  text_size_ = text.size();
  generation_ = NextGeneration();
}

GameGridBase::FillError GameGridBase::Fill(std::string_view table) {
  using Kind = FillError::Kind;
  const uint32_t rows = static_cast<uint32_t>(rows_);
  const uint32_t cols = static_cast<uint32_t>(cols_);
  RowHead* const heads = heads_.get();
  uint32_t* const ends = ends_.get();
  const uint32_t origin = static_cast<uint32_t>(table.data() - text_);

  // The scan state lives in locals; a fault leaves the loop with its place, and the
  // caller words it.
  uint32_t row = 0;
  uint32_t col = 0;                      // cells of the current row closed so far
  uint32_t room = rows > 0 ? cols : 0;   // cells the current row may hold
  uint32_t row_start = origin;
  uint32_t* row_ends = ends;
  Kind fault = Kind::none;

  // Closes the current cell at `at`; false when it does not fit.
  auto close_cell = [&](uint32_t at) {
    if (col >= room) {
      fault = row >= rows ? Kind::row_beyond : Kind::cell_beyond;
      return false;
    }
    row_ends[col++] = at;
    return true;
  };
  // Ends the current row at `at` (its '&' or the end of the table).
  auto close_row = [&](uint32_t at) {
    // A row of one cell is skipped; col > 0 shows a ',' was seen, so the row is inside.
    if (col > 0) {
      if (!close_cell(at)) return false;
      heads[row] = RowHead{row_start, col};
    }
    return true;
  };
  auto next_row = [&](uint32_t at) {
    ++row;
    col = 0;
    room = row < rows ? cols : 0;
    row_start = at + 1;
    // Only rows inside the grid are written through it.
    if (row < rows) row_ends += cols;
  };
  const size_t n = table.size();
  bool ok = sepscan::ForEach<',', '&'>(table.data(), n, [&](size_t offset, bool amp) {
    const uint32_t at = origin + static_cast<uint32_t>(offset);
    if (!amp) return close_cell(at);
    if (!close_row(at)) return false;
    next_row(at);
    return true;
  });
  if (ok) ok = close_row(origin + static_cast<uint32_t>(n));
  if (!ok && fault == Kind::cell_beyond) heads[row] = RowHead{row_start, cols};  // the cells that fit
  const uint32_t touched = std::min(row + 1, rows);
  used_rows_ = std::max(used_rows_, static_cast<int32_t>(touched));
  return ok ? FillError{} : FillError{fault, static_cast<int32_t>(row), static_cast<int32_t>(col)};
}

void GameGridBase::Reset() {
  heads_.reset();
  ends_.reset();
  used_rows_ = 0;
  text_ = nullptr;
  text_size_ = 0;
  generation_ = NextGeneration();
}

size_t GameGridBase::StorageBytes() const {
  if (!heads_) return 0;
  const size_t rows = static_cast<size_t>(rows_);
  return rows * sizeof(RowHead) + rows * static_cast<size_t>(cols_) * sizeof(uint32_t);
}

std::string_view GameTextGridBase::Cell(int32_t row, int32_t col) const {
  if (!texts_ || !Inside(row, col, rows_, cols_)) return {};
  const size_t i = static_cast<size_t>(row) * cols_ + col;
  if (!present_[i]) return {};
  // An empty std::string's data() is never null, so an empty text stays apart from absent.
  return texts_[i];
}

bool GameTextGridBase::Set(int32_t row, int32_t col, std::string_view text) {
  if (!Inside(row, col, rows_, cols_)) return false;
  const size_t n = static_cast<size_t>(rows_) * cols_;
  if (!texts_) {
    texts_ = std::make_unique<std::string[]>(n);
    present_ = std::make_unique<bool[]>(n);
  }
  const size_t i = static_cast<size_t>(row) * cols_ + col;
  // A grid is mostly filled again with the texts it holds: those are compared, not copied.
  if (!net::SameField(texts_[i], text)) net::WriteField(texts_[i], text);
  present_[i] = true;
  used_rows_ = std::max(used_rows_, row + 1);
  return true;
}

void GameTextGridBase::Clear() {
  if (present_) std::fill_n(present_.get(), static_cast<size_t>(used_rows_) * cols_, false);
  used_rows_ = 0;
}

void GameTextGridBase::Reset() {
  texts_.reset();
  present_.reset();
  used_rows_ = 0;
}
