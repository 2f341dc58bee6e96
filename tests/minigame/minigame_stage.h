#pragma once

#include "engine/core/object.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "support/game_stage_fixture.h"

class ProcessButtonMiniGamePart;
class ProcessButtonCoffeeHouseRankingPart;

// The game stage after its start-up requests, with the mini games' parts and page at hand.
// The fixture's rows: a game of 20 s, one basket each 5 s ("/50"); deal 1 adds 2.5 s, the
// others 1 s; every cool-down is 3 s. A test that calls `part()` or `rankingPart()` includes that
// part's header.
class MiniGameStage : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    SettleRequests();
  }
  template <class Part = ProcessButtonMiniGamePart>
  Part& part() { return PartOf<Part>(ui()); }
  template <class Part = ProcessButtonCoffeeHouseRankingPart>
  Part& rankingPart() { return PartOf<Part>(ui()); }
  eng::Object* page() { return PartOf<ProcessButtonScreensPart>(ui()).MarketObj.get(); }
};
