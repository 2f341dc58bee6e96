#pragma once

namespace bench {

// Puts every game static back to its first-use state and wires the layers as the client
// wires them (the reset the test fixtures run, which ends in WireGameLayers): the features'
// record rows, links and hooks are in place afterwards. Every benchmark of game code runs
// on it, through GameWiring or a stage that holds one.
void ResetAndWireGame();

// The game reset and wired for this object's life, and reset again when it goes, so what
// one benchmark installs (tables, a random source, instances) never reaches the next. Make
// it before anything the benchmark installs, and let the world go before it.
class GameWiring {
 public:
  GameWiring() { ResetAndWireGame(); }
  ~GameWiring() { ResetAndWireGame(); }
  GameWiring(const GameWiring&) = delete;
  GameWiring& operator=(const GameWiring&) = delete;
};

}  // namespace bench
