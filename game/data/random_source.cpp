/*
 * Holds the seeded generator's set-up and its general draw, along with the pointer behind the
 * process-wide source and the time-seeded fallback.
 */
#include "game/data/random_source.h"

#include <chrono>

namespace {

uint64_t SplitMix64(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

}  // namespace

SeededRandomSource::SeededRandomSource(uint64_t seed) {
  seeded_ = true;
  Seed(seed);
}

void SeededRandomSource::Seed(uint64_t seed) {
  // SplitMix64 advances `seed` through its reference, so the four words differ and can't all be
  // zero, a state xoshiro would never leave.
  for (auto& word : s_) word = SplitMix64(seed);
}

const SpanDivisor& SeededRandomSource::NewDivisor(uint64_t span) {
  SpanDivisor& slot = divisors_[nextSlot_];
  // The two slots are refilled in turn, so a returned divisor lasts until its slot comes up again.
  nextSlot_ ^= 1;
  slot = SpanDivisor(span);
  return slot;
}

int32_t SeededRandomSource::Range(int32_t lo, int32_t hi) {
  if (hi <= lo) return lo;
  // Widened before subtracting, because the full int32 range overflows 32 bits.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
  const SpanDivisor& divisor = DivisorFor(span);
  // Rejection keeps the draw exactly uniform: only the top partial block is redrawn.
  uint64_t x;
  do {
    x = Next64();
  } while (x >= divisor.limit());
  return static_cast<int32_t>(lo + static_cast<int64_t>(divisor.Remainder(x)));
}

namespace random_detail {

RandomSource* installed = nullptr;

RandomSource& Fallback() {
  static SeededRandomSource fallback(
      static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return fallback;
}

}  // namespace random_detail

void SetGameRandom(RandomSource* source) { random_detail::installed = source; }
