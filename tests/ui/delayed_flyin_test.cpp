#include <gtest/gtest.h>

#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/ui/process_button_detail_part.h"
#include "game/ui/process_button_access.h"
#include "support/game_stage_fixture.h"

namespace {

using DelayedFlyIns = GameStageFixture;

// The delayed fly-in starts on the controller by itself; its underscore twin only builds
// the routine, for a caller that starts it on its own schedule.
TEST_F(DelayedFlyIns, TheDelayedFormStartsItselfAndTheBareFormWaitsToBeStarted) {
  eng::Object& target = world().create("Target");
  PartOf<ProcessButtonDetailPart>(ui()).delayreactionreward(0.5f, &target, std::string("Hi"));
  PartOf<ProcessButtonDetailPart>(ui()).delayreactionreward(0.3f, &target, std::string("There"));
  advance(0.2f);
  EXPECT_EQ(target.child_count(), 0u) << "nothing before its time";
  advance(0.2f);
  EXPECT_EQ(target.child_count(), 1u);
  advance(0.2f);
  EXPECT_EQ(target.child_count(), 2u);

  eng::Object& other = world().create("Other");
  eng::Routine later = PartOf<ProcessButtonDetailPart>(ui()).delayreactionreward_(0.1f, &other, std::string("Later"));
  advance(0.3f);
  EXPECT_EQ(other.child_count(), 0u) << "not started";
  AsBehaviour(ui()).start_routine(std::move(later));
  advance(0.2f);
  EXPECT_EQ(other.child_count(), 1u);
}

}  // namespace
