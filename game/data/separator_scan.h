#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Finding the separators of a server text 64 bytes at a time: one mask of the bytes that
// are either separator and one of the second kind, then a bit at a time. The texts are
// megabytes of short cells, so this runs at about the speed of a memchr pass.
namespace sepscan {

// Bit k set where p[k] is `C`, for the 16 bytes at `p`.
template <char C>
inline uint32_t Mask16(const char* p) {
#if defined(__SSE2__)
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(C))));
#else
  uint32_t mask = 0;
  for (int k = 0; k < 16; ++k) mask |= static_cast<uint32_t>(p[k] == C) << k;
  return mask;
#endif
}

// Bit k set where p[k] is `C`, for the n < 16 bytes at `p`, with no byte beyond them read:
// two loads of 8 (or 4) bytes that overlap in the middle, whose masks agree where they do.
template <char C>
inline uint32_t MaskShort(const char* p, std::size_t n) {
#if defined(__SSE2__)
  const __m128i c = _mm_set1_epi8(C);
  const auto mask8 = [&](const char* at) {
    const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at));
    return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, c))) & 0xFFu;
  };
  const auto mask4 = [&](const char* at) {
    int32_t word;
    std::memcpy(&word, at, sizeof word);
    return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_cvtsi32_si128(word), c))) & 0xFu;
  };
  if (n >= 8) return mask8(p) | mask8(p + n - 8) << (n - 8);
  if (n >= 4) return mask4(p) | mask4(p + n - 4) << (n - 4);
#endif
  uint32_t mask = 0;
  for (std::size_t k = 0; k < n; ++k) mask |= static_cast<uint32_t>(p[k] == C) << k;
  return mask;
}

// Calls on_sep(k, offset) for the first `Limit` `C`s of p[0, n) in order (k counting from 0),
// 16 bytes at a time; returns how many it found. No byte outside p[0, n) is read: a tail
// shorter than 16 bytes is read as the text's last 16 where there are so many, else as
// MaskShort reads it.
template <char C, std::size_t Limit, class OnSep>
inline std::size_t ForFirst(const char* p, std::size_t n, OnSep on_sep) {
  static_assert(Limit >= 1);
  std::size_t count = 0;
  // Takes every `C` of `mask` (bit k: offset base + k); true once `Limit` are found.
  const auto take = [&](uint32_t mask, std::size_t base) {
    for (; mask != 0; mask &= mask - 1) {
      on_sep(count++, base + static_cast<std::size_t>(std::countr_zero(mask)));
      if (count == Limit) return true;
    }
    return false;
  };
  bool all = false;
  std::size_t i = 0;
  for (; !all && i + 16 <= n; i += 16) all = take(Mask16<C>(p + i), i);
  if (!all && i < n) {
    const std::size_t rest = n - i;
    uint32_t mask = 0;
    if (n >= 16) {
      // The last 16 bytes of the text, of which the first 16 - rest were read already.
      mask = Mask16<C>(p + n - 16) >> (16 - rest);
    } else {
      mask = MaskShort<C>(p + i, rest);
    }
    take(mask, i);
  }
  return count;
}

// Bit i of the result is set when p[i] is `A` or `B`, the same bit of `b_bits` when it is `B`.
template <char A, char B>
inline uint64_t Block(const char* p, uint64_t& b_bits) {
  uint64_t a_bits = 0;
  b_bits = 0;
  for (int k = 0; k < 4; ++k) {
    a_bits |= static_cast<uint64_t>(Mask16<A>(p + 16 * k)) << (16 * k);
    b_bits |= static_cast<uint64_t>(Mask16<B>(p + 16 * k)) << (16 * k);
  }
  return a_bits | b_bits;
}

// Calls on_sep(offset, is_b) for every `A` or `B` of p[0, n) in order, until it returns
// false; returns false when it did. The tail goes through the same block code from a
// padded copy, so no byte is read beyond n.
template <char A, char B, class OnSep>
inline bool ForEach(const char* p, size_t n, OnSep on_sep) {
  auto take = [&](uint64_t mask, uint64_t b_bits, size_t block) {
    while (mask != 0) {
      const int bit = std::countr_zero(mask);
      if (!on_sep(block + static_cast<size_t>(bit), ((b_bits >> bit) & 1) != 0)) return false;
      mask &= mask - 1;
    }
    return true;
  };
  size_t i = 0;
  for (; i + 64 <= n; i += 64) {
    uint64_t b_bits;
    const uint64_t mask = Block<A, B>(p + i, b_bits);
    if (!take(mask, b_bits, i)) return false;
  }
  if (i < n) {
    char tail[64] = {};
    std::memcpy(tail, p + i, n - i);
    uint64_t b_bits;
    const uint64_t mask = Block<A, B>(tail, b_bits);
    if (!take(mask, b_bits, i)) return false;
  }
  return true;
}

}  // namespace sepscan
