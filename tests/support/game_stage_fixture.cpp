#include "support/game_stage_fixture.h"

#include "game/game_statics.h"

void GameStageFixture::SetUp() {
  ResetGameStatics();
  WorldFixture::SetUp();
}

void GameStageFixture::TearDown() {
  WorldFixture::TearDown();
  ResetGameStatics();
}
