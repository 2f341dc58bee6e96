// A planted fault for the test of the benchmarks' own checks: the game is never wired, as
// the benchmarks once ran it, so every feature record falls to the kind that does nothing.
// A benchmark built on it must fail its checks.
#include "bench/support/game_wiring.h"

namespace bench {

void ResetAndWireGame() {}

}  // namespace bench
