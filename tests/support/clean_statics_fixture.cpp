/*
 * Resets the game statics on construction and again after world teardown.
 */
#include "support/clean_statics_fixture.h"

#include "game/game_statics.h"

CleanStaticsFixture::CleanStaticsFixture() { ResetGameStatics(); }

void CleanStaticsFixture::TearDown() {
  WorldFixture::TearDown();
  ResetGameStatics();
}
