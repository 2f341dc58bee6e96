#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// Comparing and writing the short text fields of records (a few bytes each, read by the
// thousand from one reply): up to 16 bytes are handled as two overlapping words at each end,
// which costs a few instructions where a byte loop or a library call costs tens.
namespace net {

namespace detail {

template <class Word>
inline Word WordAt(const char* p) {
  Word w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

// Whether the `n` bytes at `a` and `b` are equal, for n of at most 16.
inline bool SameShortBytes(const char* a, const char* b, std::size_t n) {
  if (n >= 8) {
    return ((WordAt<uint64_t>(a) ^ WordAt<uint64_t>(b)) |
            (WordAt<uint64_t>(a + n - 8) ^ WordAt<uint64_t>(b + n - 8))) == 0;
  }
  if (n >= 4) {
    return ((WordAt<uint32_t>(a) ^ WordAt<uint32_t>(b)) |
            (WordAt<uint32_t>(a + n - 4) ^ WordAt<uint32_t>(b + n - 4))) == 0;
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

// Copies the `n` bytes at `from` to `into`, for n of at most 16.
inline void CopyShortBytes(char* into, const char* from, std::size_t n) {
  if (n >= 8) {
    const uint64_t head = WordAt<uint64_t>(from);
    const uint64_t tail = WordAt<uint64_t>(from + n - 8);
    std::memcpy(into, &head, 8);
    std::memcpy(into + n - 8, &tail, 8);
  } else if (n >= 4) {
    const uint32_t head = WordAt<uint32_t>(from);
    const uint32_t tail = WordAt<uint32_t>(from + n - 4);
    std::memcpy(into, &head, 4);
    std::memcpy(into + n - 4, &tail, 4);
  } else if (n != 0) {
    // The first, the middle and the last byte cover one to three; all are read before any is
    // written.
    const char first = from[0];
    const char middle = from[n / 2];
    const char last = from[n - 1];
    into[0] = first;
    into[n / 2] = middle;
    into[n - 1] = last;
  }
}

}  // namespace detail

// Whether a record's field holds `text`.
inline bool SameField(std::string_view field, std::string_view text) {
  const std::size_t n = field.size();
  if (n != text.size()) return false;
  if (n > 16) return std::memcmp(field.data(), text.data(), n) == 0;
  return detail::SameShortBytes(field.data(), text.data(), n);
}

// Writes `text` (never a view into `field`) into a record's field: a text of the field's
// length is written over it in place and another is appended to the emptied field, which
// spares the general replace its overlap checks on every field.
inline void WriteField(std::string& field, std::string_view text) {
  const std::size_t n = text.size();
  if (field.size() == n) {
    if (n > 16) {
      std::memcpy(field.data(), text.data(), n);
    } else {
      detail::CopyShortBytes(field.data(), text.data(), n);
    }
    return;
  }
  field.clear();
  field.append(text.data(), n);
}

}  // namespace net
