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
