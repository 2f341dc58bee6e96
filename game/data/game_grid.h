#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

// A fixed-size grid of text cells, addressed [row id, column]. Cells are views into a
// text owned elsewhere (the game-data reply that `GameDataManager` keeps), so filling a
// grid copies no text.
//
// A cell is either absent (never written: before the first blank) or holds a text,
// possibly empty. Reading a cell outside the grid gives an absent cell, never a crash.
//
// Storage follows the table text: a row keeps where its text starts and how many cells it
// has, and each cell where it ends (the next cell starts one separator later). That is 4
// bytes a cell and 8 a row. The first blank allocates it without touching it, so a grid
// costs pages only where rows are written, and a later blank clears only the rows that
// earlier fills wrote.
class GameGridBase {
 public:
  constexpr GameGridBase(const char* name, int32_t rows, int32_t cols)
      : name_(name), rows_(rows), cols_(cols) {}
  GameGridBase(const GameGridBase&) = delete;
  GameGridBase& operator=(const GameGridBase&) = delete;

  const char* Name() const { return name_; }
  int32_t Rows() const { return rows_; }
  int32_t Cols() const { return cols_; }

  // The cell's text; a null view (data() == nullptr) when it is absent.
  std::string_view Cell(int32_t row, int32_t col) const {
    if (!heads_ || static_cast<uint32_t>(row) >= static_cast<uint32_t>(rows_) ||
        static_cast<uint32_t>(col) >= static_cast<uint32_t>(cols_))
      return {};
    const RowHead head = heads_[row];
    if (static_cast<uint32_t>(col) >= head.cells) return {text_, 0};
    const uint32_t* ends = ends_.get() + static_cast<size_t>(row) * static_cast<size_t>(cols_);
    const uint32_t start = col == 0 ? head.start : ends[col - 1] + 1;
    return {text_ + start, ends[col] - start};
  }
  bool IsAbsent(int32_t row, int32_t col) const { return Cell(row, col).data() == nullptr; }

  // Sets every cell to the empty text and makes `text` the text that later fills point
  // into. `text` must outlive the cells filled from it and be shorter than 4 GB.
  void Blank(std::string_view text);
  // The text given to the last Blank, and whether `part` lies inside it.
  const char* Text() const { return text_; }
  // A number that changes with every Blank and Reset and never comes back in the run, so a
  // cache built from the cells can tell a new fill from the one it read, even when the new
  // text happens to sit where the old one sat.
  uint64_t Generation() const { return generation_; }
  bool Holds(std::string_view part) const {
    return text_ != nullptr && part.data() >= text_ &&
           part.data() + part.size() <= text_ + text_size_;
  }

  // Where a fill stopped: the first text row at or beyond the grid's rows that has a
  // cell to write, or the first cell at or beyond its columns.
  struct FillError {
    enum class Kind : uint8_t { none, row_beyond, cell_beyond };
    Kind kind = Kind::none;
    int32_t row = 0;
    int32_t col = 0;
  };
  // Fills the grid from one table text: rows at '&', cells at ','. Text row i goes to
  // grid row i; a row of fewer than two cells leaves its grid row as it was. A row or
  // cell beyond the grid stops the fill; what was written before stays. The caller
  // blanks the grid first and keeps `table` inside Text() (see Holds).
  FillError Fill(std::string_view table);

  // Back to the first-use state: every cell absent, storage freed.
  void Reset();
  // Bytes of cell storage held (0 before the first blank).
  size_t StorageBytes() const;

 private:
  struct RowHead {
    uint32_t start;  // offset in the text of the row's first cell
    uint32_t cells;  // 0: a blank row
  };
  struct FreeDeleter {
    void operator()(void* p) const;
  };

  const char* name_;
  int32_t rows_;
  int32_t cols_;
  int32_t used_rows_ = 0;  // rows [used_rows_, rows_) are blank
  const char* text_ = nullptr;
  size_t text_size_ = 0;
  uint64_t generation_ = 0;
  std::unique_ptr<RowHead[], FreeDeleter> heads_;  // zeroed on allocation
  std::unique_ptr<uint32_t[]> ends_;               // read only below a row's cell count
};

// A grid of owned texts, for the tables that are written cell by cell from other
// replies rather than loaded as one text.
class GameTextGridBase {
 public:
  constexpr GameTextGridBase(const char* name, int32_t rows, int32_t cols)
      : name_(name), rows_(rows), cols_(cols) {}
  GameTextGridBase(const GameTextGridBase&) = delete;
  GameTextGridBase& operator=(const GameTextGridBase&) = delete;

  const char* Name() const { return name_; }
  int32_t Rows() const { return rows_; }
  int32_t Cols() const { return cols_; }

  std::string_view Cell(int32_t row, int32_t col) const;
  bool IsAbsent(int32_t row, int32_t col) const { return Cell(row, col).data() == nullptr; }
  // Stores a copy of `text`; returns false (and stores nothing) outside the grid.
  bool Set(int32_t row, int32_t col, std::string_view text);
  // Every cell absent again; the storage stays for the next writes, and only the rows
  // written since the last clear are visited.
  void Clear();
  // Every cell absent again and the storage freed.
  void Reset();

 private:
  const char* name_;
  int32_t rows_;
  int32_t cols_;
  int32_t used_rows_ = 0;  // rows [used_rows_, rows_) hold no cell
  std::unique_ptr<std::string[]> texts_;
  std::unique_ptr<bool[]> present_;
};

template <typename T>
concept GridIndex = std::is_integral_v<T> || std::is_enum_v<T>;

// An index that does not fit 32 bits becomes -1, which no grid holds.
template <GridIndex T>
constexpr int32_t ToGridIndex(T value) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<int32_t>(value);
  } else if constexpr (std::is_signed_v<T>) {
    return value < INT32_MIN || value > INT32_MAX ? -1 : static_cast<int32_t>(value);
  } else {
    return value > static_cast<uint32_t>(INT32_MAX) ? -1 : static_cast<int32_t>(value);
  }
}

// A grid whose columns are named by the enum `Col`: grid(row, Col::name). Rows are
// record ids, given as numbers or as an enum of row ids (`systemdataid`). Columns an
// enum does not name are read with Cell(row, col).
template <typename Base, typename Col>
class NamedGrid : public Base {
 public:
  using Base::Base;
  using Base::Cell;
  using Base::IsAbsent;
  using Column = Col;

  template <GridIndex R>
  std::string_view operator()(R row, Col col) const {
    return Base::Cell(ToGridIndex(row), ToGridIndex(col));
  }
  template <GridIndex R>
  bool IsAbsent(R row, Col col) const {
    return Base::IsAbsent(ToGridIndex(row), ToGridIndex(col));
  }
};

template <typename Col>
using GameGrid = NamedGrid<GameGridBase, Col>;
template <typename Col>
using GameTextGrid = NamedGrid<GameTextGridBase, Col>;
