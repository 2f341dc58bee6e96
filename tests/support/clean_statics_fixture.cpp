#include "support/clean_statics_fixture.h"

#include "game/game_statics.h"

void CleanStaticsFixture::SetUp() {
  ResetGameStatics();
  WorldFixture::SetUp();
}

void CleanStaticsFixture::TearDown() {
  WorldFixture::TearDown();
  ResetGameStatics();
}
