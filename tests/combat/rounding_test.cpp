#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "game/data/combat/truncation.h"

namespace {

// The formulas round with the library's nearbyint semantics; the inline form must give the
// same double bit for bit, sign of zero and NaN included.
TEST(RoundHalfEven, GivesWhatNearbyintGives) {
  constexpr double kTwo52 = 4503599627370496.0;
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<double> values = {0.0, -0.0, 0.5, 1.5, 2.5, -0.5, -1.5, -2.5, 0.49999999999999994, -0.49999999999999994,
                                1e-300, -1e-300, std::numeric_limits<double>::denorm_min(), 12345.5, 12346.5,
                                kTwo52 - 0.5, kTwo52 - 1.5, kTwo52, kTwo52 + 1, -kTwo52 + 0.5, kTwo52 * 2 + 2,
                                1e300, -1e300, inf, -inf, std::numeric_limits<double>::max()};
  // The Round2 inputs of the formulas: rates and damage tenths times 100.
  for (int32_t r = -20000; r <= 20000; r += 7) values.push_back(static_cast<double>(r) * static_cast<double>(0.0001f) * 100.0);
  for (int64_t v = 0; v < 3000000; v += 997) values.push_back(static_cast<double>(v) * 0.10000000149011612 * 100.0);
  uint64_t bits = 0x9e3779b97f4a7c15ULL;
  for (int i = 0; i < 20000; ++i) {
    bits ^= bits << 13;
    bits ^= bits >> 7;
    bits ^= bits << 17;
    values.push_back(std::bit_cast<double>(bits));
    values.push_back(static_cast<double>(static_cast<int64_t>(bits >> 10)) / 8.0);
  }
  for (double v : values) {
    const double expected = std::nearbyint(v);
    const double got = combat::RoundHalfEven(v);
    if (std::isnan(expected)) {
      EXPECT_TRUE(std::isnan(got)) << v;
    } else {
      ASSERT_EQ(std::bit_cast<uint64_t>(got), std::bit_cast<uint64_t>(expected)) << std::hexfloat << v;
    }
  }
}

}  // namespace
