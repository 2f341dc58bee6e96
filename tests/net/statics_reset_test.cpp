/*
 * Checks that one call of ResetGameStatics() undoes writes to the game's process-wide statics. A
 * table pairs a setter with a predicate for each static, and a loop takes every row through the
 * same path: check, set, check, reset, check. The rows share one process and run in table order,
 * so a static that outlives its reset stays set while later rows run. The table is the test's sole
 * list of statics, so one without a row is not checked here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/battle/adventure/battlefield_adventure.h"
#include "game/battle/boss/battlefield_legend_dungeon.h"
#include "game/battle/boss/battlefield_mystery_dungeon.h"
#include "game/battle/boss/boss_battle_seams.h"
#include "game/battle/team/battlefield_dirty_fight_pvp.h"
#include "game/battle/team/battlefield_pvp.h"
#include "game/events/process_button_sub_events_part.h"
#include "game/game_statics.h"
#include "game/girls/girls_state.h"
#include "game/net/file_manager.h"
#include "game/net/game_platform.h"
#include "game/net/header/header_cases.h"
#include "game/net/request_hand_over.h"
#include "game/ui/screen_switch_hook.h"
#include "game/worldmap/process_button_adventure_mode_part.h"
#include "support/clean_statics_fixture.h"

namespace {

// Adds nothing to its base; the base supplies world(), in which the legend dungeon row creates its
// object.
class StaticsReset : public CleanStaticsFixture {};

// Each static a test may leave set goes back to its first-use state, so the next test in
// any order starts as the first did.
TEST_F(StaticsReset, EveryStaticSetByATestIsBackToItsFirstUseState) {
  struct Case {
    // Printed with a failure, since the loop's checks share their lines and would not show which
    // static broke.
    const char* what;
    // Must leave a value that `first` rejects, so setting a static to its own default fails the
    // row.
    std::function<void()> set;
    // The first-use value is not null or empty for every static: adventureModType starts as "1",
    // so its row sets "2".
    std::function<bool()> first;
  };
  // Stand-ins that are never called through: only their addresses are kept.
  alignas(8) static char standIn[64];
  // The pointer rows need a non-null address, not an object. No object of those types lives there,
  // so nothing may dereference these pointers between set and reset, ResetGameStatics() included.
  auto* any = static_cast<void*>(standIn);
  const Case cases[] = {
      {"the device", [any] { GamePlatform::device = static_cast<eng::services::Device*>(any); },
       [] { return GamePlatform::device == nullptr; }},
      {"the player id", [] { FileManager::id = "user-9"; }, [] { return FileManager::id.empty(); }},
      {"the PvP battle", [any] { battlefieldPVP::instance = static_cast<battlefieldPVP*>(any); },
       [] { return battlefieldPVP::instance == nullptr; }},
      {"the dirty-fight battle",
       [any] { battlefieldDirtyFightPvP::instance = static_cast<battlefieldDirtyFightPvP*>(any); },
       [] { return battlefieldDirtyFightPvP::instance == nullptr; }},
      {"the adventure battle", [any] { battlefieldadventure::instance = static_cast<battlefieldadventure*>(any); },
       [] { return battlefieldadventure::instance == nullptr; }},
      {"the mystery dungeon",
       [any] { battlefieldMysteryDungeon::Instance = static_cast<battlefieldMysteryDungeon*>(any); },
       [] { return battlefieldMysteryDungeon::Instance == nullptr; }},
      {"the guild dungeon", [any] { battlefield::instance = static_cast<battlefield*>(any); },
       [] { return battlefield::instance == nullptr; }},
      {"the dimension crack",
       [any] { BattleFieldDimentionCrack::Instance = static_cast<BattleFieldDimentionCrack*>(any); },
       [] { return BattleFieldDimentionCrack::Instance == nullptr; }},
      {"the one punch", [any] { BattleFieldOnePunch::Instance = static_cast<BattleFieldOnePunch*>(any); },
       [] { return BattleFieldOnePunch::Instance == nullptr; }},
      {"the legend dungeon",
       [this] { BattleFieldLegendDungeon::Instance = &world().create("Legend").add<BattleFieldLegendDungeon>(); },
       [] { return !BattleFieldLegendDungeon::Instance; }},
      {"the girl list's state", [] { GirlsState::girlstateIndex = 3; },
       [] { return GirlsState::girlstateIndex == 0; }},
      {"the adventure mode", [] { ProcessButtonAdventureModePart::adventureModType = "2"; },
       [] { return ProcessButtonAdventureModePart::adventureModType == "1"; }},
      {"the adventure's last state", [] { ProcessButtonAdventureModePart::adventureRecentState = "5"; },
       [] { return ProcessButtonAdventureModePart::adventureRecentState.empty(); }},
      {"the dimension report address", [] { ProcessButtonSubEventsPart::dimentionReportURL = "https://x"; },
       [] { return ProcessButtonSubEventsPart::dimentionReportURL.empty(); }},
      {"the request observer", [] { net::onRequestHandOver = [](const net::RequestHandOver&) {}; },
       [] { return !net::onRequestHandOver; }},
      {"the screen-switch observer", [] { ui::onScreenSwitch = [](const ui::ScreenSwitchEvent&) {}; },
       [] { return !ui::onScreenSwitch; }},
      {"the header-case observer",
       [] { net::header::onCaseEntered = [](std::string_view, const ReplyHeader&) {}; },
       [] { return !net::header::onCaseEntered; }},
  };
  for (const Case& c : cases) {
    // A failure here points to something that ran earlier, not to this row's reset. EXPECT lets
    // the row go on.
    EXPECT_TRUE(c.first()) << c.what << ": not at its first-use state when the test began";
    c.set();
    // Without this check a setter with no effect would let the last check pass with no reset at
    // all. ASSERT ends the test, so the rows after it do not run.
    ASSERT_FALSE(c.first()) << c.what << ": setting it changed nothing";
    ResetGameStatics();
    EXPECT_TRUE(c.first()) << c.what;
  }
}

}  // namespace
