#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "game/data/random_source.h"

namespace {

// A range drawn from the generator's raw words with the two divisions of the textbook form.
// A seeded battle must replay draw for draw, so the game's draws have to give exactly these
// values.
class DividingSource {
 public:
  explicit DividingSource(uint64_t seed) : raw_(seed) {}
  int32_t Range(int32_t lo, int32_t hi) {
    if (hi <= lo) return lo;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t x;
    do {
      x = raw_.Next64();
    } while (x >= limit);
    return static_cast<int32_t>(lo + static_cast<int64_t>(x % span));
  }

 private:
  SeededRandomSource raw_;
};

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

struct Bounds {
  int32_t lo, hi;
};

// The ranges the battles draw, empty and reversed ones, and spans around every power of two
// up to the widest an int32 range has.
std::vector<Bounds> RangesToDraw() {
  std::vector<Bounds> out = {{0, 10000}, {1, 6}, {0, 2}, {0, 100}, {-50, 50}, {5, 5}, {9, 3},
                             {kMin, kMax}, {kMin, 0}, {0, kMax}, {kMin + 1, kMax}, {-1, kMax}};
  for (int bit = 1; bit < 32; ++bit) {
    const int64_t p = int64_t{1} << bit;
    for (int64_t span : {p - 1, p, p + 1}) {
      if (span <= kMax) out.push_back({0, static_cast<int32_t>(span)});
      out.push_back({kMin, static_cast<int32_t>(kMin + span)});
    }
  }
  return out;
}

TEST(SeededRandomSource, DrawsTheValuesOfTheDividingForm) {
  const std::vector<Bounds> ranges = RangesToDraw();
  for (uint64_t seed : {uint64_t{0}, uint64_t{1}, uint64_t{5}, uint64_t{7}, uint64_t{9}, uint64_t{11},
                        uint64_t{0x123456789abcdefULL}, UINT64_MAX}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    // One range at a time, many draws each.
    for (const Bounds& r : ranges) {
      SeededRandomSource source(seed);
      DividingSource expected(seed);
      for (int i = 0; i < 2000; ++i) {
        ASSERT_EQ(source.Range(r.lo, r.hi), expected.Range(r.lo, r.hi)) << "[" << r.lo << ", " << r.hi << ") draw " << i;
      }
    }
    // The ranges interleaved, as a battle mixes its chance draws with its other draws.
    SeededRandomSource source(seed);
    DividingSource expected(seed);
    for (int round = 0; round < 50; ++round) {
      for (size_t i = 0; i < ranges.size(); ++i) {
        const Bounds& r = ranges[(i * 7 + static_cast<size_t>(round)) % ranges.size()];
        ASSERT_EQ(source.Range(r.lo, r.hi), expected.Range(r.lo, r.hi)) << "[" << r.lo << ", " << r.hi << ") round " << round;
      }
    }
    // A reseed starts the same sequence again.
    source.Seed(seed);
    DividingSource again(seed);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(source.Range(0, 10000), again.Range(0, 10000));
  }
}

// A draw made only where its condition holds: there it gives the plain draw's value and moves
// the sequence on as that draw does; elsewhere the sequence stays where it was.
TEST(SeededRandomSource, ConditionalDrawMovesTheSequenceOnlyWhereItHolds) {
  for (uint64_t seed : {uint64_t{0}, uint64_t{5}, uint64_t{9}, UINT64_MAX}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    SeededRandomSource source(seed);
    DividingSource expected(seed);
    for (int i = 0; i < 5000; ++i) {
      const bool draw = (i * 7 + i / 13) % 3 != 0;
      const int32_t value = source.Draw10000If(draw);
      if (draw) {
        ASSERT_EQ(value, expected.Range(0, 10000)) << "draw " << i;
      }
      // Plain draws in between keep to the same sequence.
      if (i % 5 == 0) {
        ASSERT_EQ(source.Draw10000(), expected.Range(0, 10000)) << "draw " << i;
      }
    }
  }
}

// Any other source is asked for the draw only where the condition holds.
TEST(RandomSource, ConditionalDrawAsksOnlyWhereItHolds) {
  class Counting final : public RandomSource {
   public:
    int32_t Range(int32_t lo, int32_t hi) override {
      asked.push_back({lo, hi});
      return 1234;
    }
    std::vector<Bounds> asked;
  } source;
  EXPECT_EQ(source.Draw10000If(true), 1234);
  source.Draw10000If(false);
  ASSERT_EQ(source.asked.size(), 1u);
  EXPECT_EQ(source.asked[0].lo, 0);
  EXPECT_EQ(source.asked[0].hi, 10000);
}

// Spans beyond an int32 range too (up to UINT64_MAX), and numerators at the ends, at the
// multiples of the span and around the rejection limit.
TEST(SpanDivisor, MatchesDivisionForEverySpanAndNumerator) {
  std::vector<uint64_t> spans = {1, 2, 3, 5, 6, 7, 10, 100, 10000, UINT64_MAX, UINT64_MAX - 1, UINT64_MAX / 2,
                                 UINT64_MAX / 3, 0xfffffffbULL, 0x100000001ULL, 0x8000000000000001ULL};
  for (int bit = 1; bit < 64; ++bit) {
    const uint64_t p = uint64_t{1} << bit;
    spans.insert(spans.end(), {p - 1, p, p + 1});
  }
  uint64_t mix = 0x2545f4914f6cdd1dULL;
  for (uint64_t span : spans) {
    SCOPED_TRACE(testing::Message() << "span " << span);
    const SpanDivisor divisor(span);
    EXPECT_EQ(divisor.span(), span);
    EXPECT_EQ(divisor.limit(), UINT64_MAX - UINT64_MAX % span);
    std::vector<uint64_t> xs = {0, 1, span - 1, span, span + 1, UINT64_MAX, UINT64_MAX - 1,
                                divisor.limit(), divisor.limit() - 1, UINT64_MAX / span * span,
                                UINT64_MAX / span * span - 1, (UINT64_MAX / span - 1) * span + span / 2};
    for (int i = 0; i < 4000; ++i) {
      mix ^= mix << 13;
      mix ^= mix >> 7;
      mix ^= mix << 17;
      xs.push_back(mix);
      xs.push_back(mix >> (i % 64));
    }
    for (uint64_t x : xs) {
      ASSERT_EQ(divisor.Quotient(x), x / span) << "x " << x;
      ASSERT_EQ(divisor.Remainder(x), x % span) << "x " << x;
    }
  }
}

}  // namespace
