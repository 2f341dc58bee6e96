#include "game/data/game_grid.h"

#include <algorithm>

namespace {

bool Inside(int32_t row, int32_t col, int32_t rows, int32_t cols) {
  return row >= 0 && row < rows && col >= 0 && col < cols;
}

uint64_t NextGeneration() {
  static uint64_t last = 0;
  return ++last;
}

}  // namespace

std::string_view GameGridBase::Cell(int32_t row, int32_t col) const {
  if (!slots_ || !Inside(row, col, rows_, cols_)) return {};
  const Slot& s = slots_[static_cast<size_t>(row) * cols_ + col];
  if (s.offset == kAbsent) return {};
  return {text_ + s.offset, s.length};
}

void GameGridBase::Blank(std::string_view text) {
  const size_t n = static_cast<size_t>(rows_) * cols_;
  if (!slots_)
    slots_ = std::make_unique<Slot[]>(n);  // value-initialised: all empty
  else
    std::fill_n(slots_.get(), n, Slot{0, 0});
  // An empty text still needs a non-null base, or empty cells would read as absent.
  text_ = text.data() != nullptr ? text.data() : "";
  text_size_ = text.size();
  generation_ = NextGeneration();
}

void GameGridBase::Write(int32_t row, int32_t col, uint32_t offset, uint32_t length) {
  slots_[static_cast<size_t>(row) * cols_ + col] = Slot{offset, length};
}

void GameGridBase::Reset() {
  slots_.reset();
  text_ = nullptr;
  text_size_ = 0;
  generation_ = NextGeneration();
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
  texts_[i] = text;
  present_[i] = true;
  return true;
}

void GameTextGridBase::Reset() {
  texts_.reset();
  present_.reset();
}
