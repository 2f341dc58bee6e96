#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Float-to-integer truncation toward zero as the phones' (ARM) conversion does it:
// values beyond the range saturate and NaN gives 0, instead of undefined behaviour.
// Every float-to-integer conversion of the stat and damage formulas goes through these.
namespace combat {

inline int64_t TruncLong(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
  if (v <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(v);
}

// Truncated to 32 bits (then widened by the caller as the formulas sign-extend it).
inline int32_t TruncInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483648.0) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483649.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

// std::nearbyint in the default rounding mode (halves to the even neighbour), without the
// library call: below 2^52 adding and taking away 2^52 leaves the nearest integer, since the
// sum's spacing there is 1; from 2^52 on every double is an integer already. NaN, the
// infinities and the sign of zero come out as nearbyint gives them.
inline double RoundHalfEven(double v) {
  constexpr double kTwo52 = 4503599627370496.0;
  const double magnitude = std::fabs(v);
  if (!(magnitude < kTwo52)) return v;
  return std::copysign((magnitude + kTwo52) - kTwo52, v);
}

// 64-bit sums and products that wrap, as the formulas' long arithmetic does, instead of
// overflowing.
inline int64_t WrapAdd64(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
inline int64_t WrapMul64(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

// 64-bit sums that stop at the range's ends instead of overflowing.
inline int64_t SatAdd64(int64_t a, int64_t b) {
  int64_t r = 0;
  if (__builtin_add_overflow(a, b, &r)) return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  return r;
}

}  // namespace combat
