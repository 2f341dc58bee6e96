#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "game/data/field_write.h"
#include "game/data/player/slot_array.h"
#include "game/data/separator_scan.h"

// A fixed record of N text fields held in one text: field i is text_[Start(i), end_[i]), and
// one byte (the record's '#' as it came) stands between a field and the next. A record's
// fields are a few bytes each, so a std::string apiece costs 32 bytes a field in a map node
// that a large inventory walks by the thousand; here they take one text and N offsets, and a
// record read from its '#'-text is taken over in one copy.
//
// Fields read as `std::string_view`s into the record, valid until it is next written; a field
// is written with `set`, a whole record with `assign` (the view returned for a field is
// const, so a write through it does not compile).
template <std::size_t N, class E>
class TextSlots {
  static_assert(N >= 1);

 public:
  // What a field holds: a text.
  using value_type = std::string;

  // Every field empty.
  TextSlots() : text_(N - 1, '#') {
    for (std::size_t i = 0; i < N; ++i) end_[i] = static_cast<uint32_t>(i);
  }

  static constexpr std::size_t size() { return N; }
  static constexpr bool Has(long long index) { return index >= 0 && index < static_cast<long long>(N); }

  // Field `i`; unchecked, like std::array.
  const std::string_view operator[](std::size_t i) const {
    const uint32_t start = Start(i);
    return std::string_view(text_.data() + start, end_[i] - start);
  }
  const std::string_view operator[](E e) const { return (*this)[static_cast<std::size_t>(Idx(e))]; }

  // Writes field `i` (the text may be a view into this record).
  void set(std::size_t i, std::string_view text) {
    const uint32_t start = Start(i);
    const std::size_t old = end_[i] - start;
    text_.replace(start, old, text.data(), text.size());
    const uint32_t grown = static_cast<uint32_t>(text.size()) - static_cast<uint32_t>(old);
    for (std::size_t j = i; j < N; ++j) end_[j] += grown;  // unsigned wrap subtracts a shrink
  }
  void set(E e, std::string_view text) { set(static_cast<std::size_t>(Idx(e)), text); }

  // A '#'-text cut into the record's N fields, made by `CutText` alone, so its offsets always
  // hold: `assign` takes it in one copy without checking it again.
  class Cut {
   public:
    std::string_view field(std::size_t i) const {
      const uint32_t start = i == 0 ? 0 : end_[i - 1] + 1;
      return text_.substr(start, end_[i] - start);
    }

   private:
    friend class TextSlots;
    std::string_view text_;  // the N fields: the text up to the end of the last one
    std::array<uint32_t, N> end_;
  };

  // Cuts `text` at '#' (16 bytes at a time) into N fields, the last one ending at the N-th
  // '#' or at the text's end; what follows is not looked at. False, with the number of fields
  // found in `fields`, for a text of fewer than N fields.
  static bool CutText(std::string_view text, Cut& cut, std::size_t& fields) {
    const std::size_t n = text.size();
    fields = 0;
    if (n > std::numeric_limits<uint32_t>::max()) return false;
    std::size_t count = sepscan::ForFirst<'#', N>(text.data(), n, [&cut](std::size_t k, std::size_t at) {
      cut.end_[k] = static_cast<uint32_t>(at);
    });
    // The field after the last '#' runs to the end of the text.
    if (count < N) cut.end_[count++] = static_cast<uint32_t>(n);
    fields = count;
    if (count < N) return false;
    cut.text_ = text.substr(0, cut.end_[N - 1]);
    return true;
  }

  // Takes over the fields of `cut`, whose text is not this record's own.
  void assign(const Cut& cut) {
    net::WriteField(text_, cut.text_);
    end_ = cut.end_;
  }

  // Writes every field from `parts` (N texts, each convertible to std::string_view). Parts cut
  // from one '#'-text, one byte apart, as a record's fields come, are taken in one copy.
  template <class Parts>
  void assign(const Parts& parts) {
    const auto at = [](std::string_view part) { return reinterpret_cast<std::uintptr_t>(part.data()); };
    const std::uintptr_t base = at(parts[0]);
    // A part inside this record's own text is never taken in place.
    bool joined = base - reinterpret_cast<std::uintptr_t>(text_.data()) > text_.size();
    std::array<uint32_t, N> end;
    std::uintptr_t next = base;  // where the next part starts if the parts are joined
    for (std::size_t i = 0; i < N; ++i) {
      const std::string_view part = parts[i];
      joined &= at(part) == next;
      end[i] = static_cast<uint32_t>(at(part) + part.size() - base);
      next = at(part) + part.size() + 1;
    }
    if (joined) {
      net::WriteField(text_, std::string_view(std::string_view(parts[0]).data(), end[N - 1]));
      end_ = end;
      return;
    }
    // Built apart, so a part may be a view into this record.
    std::string text;
    for (std::size_t i = 0; i < N; ++i) {
      if (i > 0) text += '#';
      const std::string_view part = parts[i];
      text.append(part.data(), part.size());
      end[i] = static_cast<uint32_t>(text.size());
    }
    text_ = std::move(text);
    end_ = end;
  }

  friend bool operator==(const TextSlots& a, const TextSlots& b) {
    for (std::size_t i = 0; i < N; ++i) {
      if (a[i] != b[i]) return false;
    }
    return true;
  }

 private:
  uint32_t Start(std::size_t i) const { return i == 0 ? 0 : end_[i - 1] + 1; }

  std::string text_;
  std::array<uint32_t, N> end_;
};

// The number of fields of a fixed record: a std::array (or a type derived from one) or a
// TextSlots.
template <class T, std::size_t N>
constexpr std::size_t RecordWidth(const std::array<T, N>*) {
  return N;
}
template <std::size_t N, class E>
constexpr std::size_t RecordWidth(const TextSlots<N, E>*) {
  return N;
}
