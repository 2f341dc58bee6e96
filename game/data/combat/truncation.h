#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Float-to-integer truncation toward zero as the phones' (ARM) conversion does it:
// values beyond the range saturate and NaN gives 0, instead of undefined behaviour.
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

}  // namespace combat
