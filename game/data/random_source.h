#pragma once

#include <cstdint>

// The one source of randomness of the game code: skill trigger chances, battle
// draws and every other chance read from it, so a battle replays under a seed.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniform integer in [lo, hi); lo when hi <= lo.
  virtual int32_t Range(int32_t lo, int32_t hi) = 0;
  // A uniform integer in [0, 10000): the draw that a rate in 1/10,000 is tested against.
  int32_t Draw10000() { return Range(0, 10000); }
};

// A small deterministic generator (xoshiro256**, seeded through splitmix64).
class SeededRandomSource final : public RandomSource {
 public:
  explicit SeededRandomSource(uint64_t seed);
  void Seed(uint64_t seed);
  int32_t Range(int32_t lo, int32_t hi) override;

 private:
  uint64_t Next64();
  uint64_t s_[4];
};

// The process-wide source. Until one is installed it is a SeededRandomSource with a
// time-based seed. `SetGameRandom(nullptr)` restores that default; the caller keeps
// an installed source alive while it is installed.
RandomSource& GameRandom();
void SetGameRandom(RandomSource* source);
