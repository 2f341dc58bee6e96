#pragma once

#include "support/world_fixture.h"

// A fresh world, as WorldFixture gives, with every game static at its first-use state
// before the test and again after it (ResetGameStatics): what one test wires in (links,
// stores, sources, instances, tables, identity) never reaches the next, in any order.
// Every fixture of game code derives from it or from GameStageFixture.
class CleanStaticsFixture : public WorldFixture {
 protected:
  // The reset runs here, before the members and constructors of a derived fixture, so
  // that what they install (a random source, a clock, a catalog) stays for the test.
  CleanStaticsFixture();
  // The world goes first, then the statics.
  void TearDown() override;
};
