#pragma once

#include <cstdint>

#include "game/data/player/device_time.h"
#include "support/game_stage_fixture.h"

// The game stage with the device clock held at one moment, for screens that count down
// from the device's time.
class HeldClockStage : public GameStageFixture {
 protected:
  static constexpr int64_t kNow = 1'800'000'000;
  void SetUp() override {
    GameStageFixture::SetUp();
    step(2);
    devicetime::SetSource([] { return kNow; });
  }
};
