#pragma once

#include <bit>
#include <cstdint>

// The one source of randomness of the game code: skill trigger chances, battle
// draws and every other chance read from it, so a battle replays under a seed.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniform integer in [lo, hi); lo when hi <= lo.
  virtual int32_t Range(int32_t lo, int32_t hi) = 0;
  // A uniform integer in [0, 10000): the draw that a rate in 1/10,000 is tested against.
  // Always the value `Range(0, 10000)` gives; the seeded generator draws it inline.
  int32_t Draw10000();
  // `Draw10000()` where `draw` holds; otherwise nothing is drawn and the result means nothing.
  // The seeded generator selects its next state instead of branching, for a draw that a
  // chance row decides.
  int32_t Draw10000If(bool draw);

 private:
  friend class SeededRandomSource;
  // Set by the seeded generator alone: a battle makes a dozen of these draws a hit, and a
  // call through the table costs as much as the draw.
  bool seeded_ = false;
};

// `x % span` and `x / span` for one fixed span, by a multiply with a rounded-up reciprocal
// instead of a division: exact for every 64-bit x and every span from 1 to UINT64_MAX
// (Granlund and Montgomery's unsigned division by an invariant); a span of 0 counts as 1.
// Building one costs a division; using it costs none.
class SpanDivisor {
 public:
  constexpr explicit SpanDivisor(uint64_t span) : span_(span == 0 ? 1 : span) {
    // l = ceil(log2 span); the reciprocal m = floor(2^64 (2^l - span) / span) + 1 fits in
    // 64 bits because 2^l - span < span.
    const int l = span_ == 1 ? 0 : 64 - std::countl_zero(span_ - 1);
    const Wide excess = (Wide{1} << l) - span_;
    multiplier_ = static_cast<uint64_t>((excess << 64) / span_) + 1;
    shift1_ = l < 1 ? l : 1;
    shift2_ = l > 1 ? l - 1 : 0;
    limit_ = UINT64_MAX - Remainder(UINT64_MAX);
  }

  constexpr uint64_t span() const { return span_; }
  constexpr uint64_t Quotient(uint64_t x) const {
    const auto t = static_cast<uint64_t>((Wide{multiplier_} * x) >> 64);
    return (t + ((x - t) >> shift1_)) >> shift2_;
  }
  constexpr uint64_t Remainder(uint64_t x) const { return x - Quotient(x) * span_; }
  // `UINT64_MAX - UINT64_MAX % span`: draws at or above it fall in the partial top block.
  constexpr uint64_t limit() const { return limit_; }

 private:
  using Wide = unsigned __int128;
  uint64_t span_;
  uint64_t multiplier_ = 0;
  int shift1_ = 0;
  int shift2_ = 0;
  uint64_t limit_ = 0;
};

// A small deterministic generator (xoshiro256**, seeded through splitmix64).
class SeededRandomSource final : public RandomSource {
 public:
  explicit SeededRandomSource(uint64_t seed);
  void Seed(uint64_t seed);
  int32_t Range(int32_t lo, int32_t hi) override;
  // The generator's next raw word; every draw is made of these.
  uint64_t Next64() { return Step(s_); }
  // `Range(0, 10000)` with the span known here, so the divisor is the compiler's.
  int32_t Draw10000Seeded() { return Draw10000From(s_); }
  // The same on a copy of the state, kept only where `draw` holds.
  int32_t Draw10000SeededIf(bool draw) {
    uint64_t next[4] = {s_[0], s_[1], s_[2], s_[3]};
    const int32_t value = Draw10000From(next);
    for (int i = 0; i < 4; ++i) s_[i] = draw ? next[i] : s_[i];
    return value;
  }

 private:
  const SpanDivisor& DivisorFor(uint64_t span) {
    if (divisors_[0].span() == span) return divisors_[0];
    if (divisors_[1].span() == span) return divisors_[1];
    return NewDivisor(span);
  }
  // Out of the draw's way: a draw keeps to registers it need not save.
  [[gnu::cold, gnu::noinline]] const SpanDivisor& NewDivisor(uint64_t span);
  static uint64_t Step(uint64_t (&s)[4]) {
    const uint64_t result = std::rotl(s[1] * 5, 7) * 9;
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = std::rotl(s[3], 45);
    return result;
  }
  static int32_t Draw10000From(uint64_t (&s)[4]) {
    constexpr uint64_t kLimit = UINT64_MAX - UINT64_MAX % 10000;
    uint64_t x;
    do {
      x = Step(s);
    } while (x >= kLimit);
    return static_cast<int32_t>(x % 10000);
  }
  uint64_t s_[4];
  // The spans drawn last: a battle draws from one or two spans, so the divisors are built
  // once and the draws divide nothing.
  SpanDivisor divisors_[2] = {SpanDivisor(10000), SpanDivisor(1)};
  unsigned nextSlot_ = 1;
};

inline int32_t RandomSource::Draw10000() {
  // The seeded generator is final, so the flag names its dynamic type.
  return seeded_ ? static_cast<SeededRandomSource*>(this)->Draw10000Seeded() : Range(0, 10000);
}

inline int32_t RandomSource::Draw10000If(bool draw) {
  if (seeded_) return static_cast<SeededRandomSource*>(this)->Draw10000SeededIf(draw);
  return draw ? Range(0, 10000) : 0;
}

// The process-wide source. Until one is installed it is a SeededRandomSource with a
// time-based seed. `SetGameRandom(nullptr)` restores that default; the caller keeps
// an installed source alive while it is installed.
namespace random_detail {
extern RandomSource* installed;
RandomSource& Fallback();
}  // namespace random_detail
inline RandomSource& GameRandom() {
  return random_detail::installed != nullptr ? *random_detail::installed : random_detail::Fallback();
}
void SetGameRandom(RandomSource* source);
