#pragma once

#include "engine/core/object.h"
#include "game/lobby/process_button_minigame_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "support/game_stage_fixture.h"

// The game stage after its start-up requests, with the mini games' part and page at hand.
// The fixture's rows: a game of 20 s, one basket each 5 s ("/50"); deal 1 adds 2.5 s, the
// others 1 s; every cool-down is 3 s.
class MiniGameStage : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    SettleRequests();
  }
  ProcessButtonMiniGamePart& part() { return PartOf<ProcessButtonMiniGamePart>(ui()); }
  eng::Object* page() { return PartOf<ProcessButtonScreensPart>(ui()).MarketObj.get(); }
};
