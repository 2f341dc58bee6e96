#pragma once

#include "support/world_fixture.h"

// A fresh world, as WorldFixture gives, with every game static at its first-use state
// before the test and again after it (ResetGameStatics): what one test wires in (links,
// stores, sources, instances, tables, identity) never reaches the next, in any order.
// The fixtures of the game-stage, title, top-bar and patcher tests derive from it.
class CleanStaticsFixture : public WorldFixture {
 protected:
  void SetUp() override;
  // The world goes first, then the statics.
  void TearDown() override;
};
