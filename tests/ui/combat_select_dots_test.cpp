/*
 * Opens the combat choice under different open terms and checks that the all-server choice and its
 * two dots show or hide together. The term and the server's start date go into the game first,
 * then the screen is opened, and the dots are drawn last.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/object.h"
#include "game/data/player/device_time.h"
#include "game/net/game_manager_access.h"
#include "game/worldmap/game_manager_open_schedule_part.h"
#include "game/net/game_manager_server_start_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "support/game_stage_fixture.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using RP = ProcessButtonRedPointPart::redpointtype_;

class CombatSelectDots : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    step(2);
  }
};

// The PvP dots of the combat choice and the choice itself read one open term: the dots
// show exactly while the all-server choice is offered, an empty term included.
TEST_F(CombatSelectDots, TheDotsAndTheChoiceAgreeOnTheOpenTerm) {
  struct Case {
    const char* name;
    const char* terms;  // `admin_contentsOpenTerms`; the server opened ten days ago
    bool open;
  } cases[] = {
      {"an empty term waits no day", "0##0", true},
      {"a term that has passed", "0#5#0", true},
      {"a term still to come", "0#30#0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The date is counted back from the device clock, 10 * 86,400 = 864,000 s, so the cases hold
    // on whatever day the test runs: a term of 5 days has passed, one of 30 has not.
    PartOf<GameManagerServerStartPart>(game()).admin_serverStartDate =
        devicetime::DateText(devicetime::Now() - 10 * 86'400) + " 00:00:00";
    PartOf<GameManagerOpenSchedulePart>(game()).admin_contentsOpenTerms = c.terms;
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::CombatSelect, "");
    step(2);
    eng::Object* screen = PartOf<ProcessButtonScreensPart>(ui()).combatSelectObj.get();
    ASSERT_NE(screen, nullptr);
    PartOf<ProcessButtonRedPointPart>(ui()).updateredpoint();
    // Both reasons for a dot are raised by hand just before the drawing. A dot that stays hidden
    // can then only be held back by the term.
    PartOf<ProcessButtonRedPointPart>(ui()).SetRedPointInfo(RP::pvpRemain, true);
    PartOf<ProcessButtonRedPointPart>(ui()).SetRedPointInfo(RP::pvpTotalRemain, true);
    PartOf<ProcessButtonRedPointPart>(ui()).OnOffRedPoint();
    EXPECT_EQ(screen->find("Pvp/Panel/SeverPVP")->active_self(), c.open);
    EXPECT_EQ(screen->find("Pvp/Panel/Dot")->active_self(), c.open);
    EXPECT_EQ(screen->find("Pvp/Panel/Dot2")->active_self(), c.open);
  }
}

}  // namespace
