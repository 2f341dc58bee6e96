#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "game/data/text_fields.h"

namespace net {

namespace detail {

// The short decimal at the start of the eight bytes of `word` (the first byte lowest), up to
// its first byte that is not a digit: its length (0 for none, 8 for no end in the word) and,
// below 8, its value in `value`.
inline int ShortDigitsInWord(uint64_t word, uint32_t& value) {
  // Each byte less '0': a digit's byte is 0 to 9. A non-digit below '0' borrows from the
  // bytes after it, which follow the number and are dropped.
  const uint64_t x = word - 0x3030303030303030u;
  const uint64_t non_digits = (x | (x + 0x7676767676767676u)) & 0x8080808080808080u;
  if (non_digits == 0) return 8;
  const int length = std::countr_zero(non_digits) / 8;
  if (length == 0) return 0;
  // The digits to the top bytes, with zeros before them, then summed in pairs, fours, eights.
  uint64_t v = x << (8 * (8 - length));
  v = v * 10 + (v >> 8);
  v = (((v & 0x000000FF000000FFu) * (100 + (1000000ull << 32))) +
       (((v >> 16) & 0x000000FF000000FFu) * (1 + (10000ull << 32)))) >> 32;
  value = static_cast<uint32_t>(v);
  return length;
}

}  // namespace detail

// Reads a short decimal at `p` (an optional '-' and 1 to 9 digits, which cannot overflow)
// up to the first byte that is not a digit, and moves `p` past it: what ReadShortDigits
// takes, found without knowing where the field ends. False (with `p` anywhere in the field)
// for no digit or more than nine. Eight bytes are read at once where the text [begin, end)
// has them: fewer than eight before `end` are read as the text's last eight, moved down.
inline bool ReadShortNumberAt(const char*& p, const char* begin, const char* end, int32_t& out) {
  const bool negative = p != end && *p == '-';
  if (negative) ++p;
  if constexpr (std::endian::native == std::endian::little) {
    const auto left = end - p;
    uint64_t word = 0;
    bool have = true;
    if (left >= 8) {
      std::memcpy(&word, p, 8);
    } else if (left > 0 && end - begin >= 8) {
      // The bytes before `p` drop out below; the top bytes past `end` become 0xFF, which is
      // no digit.
      std::memcpy(&word, end - 8, 8);
      const int drop = 8 * static_cast<int>(8 - left);
      word = (word >> drop) | (~uint64_t{0} << (64 - drop));
    } else {
      have = false;
    }
    if (have) {
      uint32_t value = 0;
      const int length = detail::ShortDigitsInWord(word, value);
      if (length == 0) return false;
      if (length < 8) {
        p += length;
        out = negative ? -static_cast<int32_t>(value) : static_cast<int32_t>(value);
        return true;
      }
    }
  }
  // Eight digits in a row, or a text of fewer than eight bytes: the run of digits (a tenth one
  // included, which refuses the number) is read as a whole field.
  const char* const from = negative ? p - 1 : p;
  const char* q = p;
  while (q != end && q - p <= 9 && static_cast<unsigned char>(*q) - unsigned{'0'} <= 9) ++q;
  if (!detail::ReadShortDigits(std::string_view(from, static_cast<size_t>(q - from)), out)) return false;
  p = q;
  return true;
}

// As above, for a text that starts at `p`.
inline bool ReadShortNumberAt(const char*& p, const char* end, int32_t& out) {
  return ReadShortNumberAt(p, p, end, out);
}

}  // namespace net
