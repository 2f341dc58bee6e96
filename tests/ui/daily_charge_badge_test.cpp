/*
 * Checks which daily package the charge badge is matched against when the schedule row, its
 * template index and the admin can each name one. Each case writes one running schedule row and
 * one package row, sets the admin's choice and the player's progress, has the red points
 * recomputed and reads the badge back. The same controller serves all the cases, so every input
 * that a case depends on is written again on each pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/events/running_events.h"
#include "game/lobby/lobby_menu_state.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_redpoint_part.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"

namespace {

using RP = ProcessButtonRedPointPart::redpointtype_;
using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;
using GDM = GameDataManager;
using Col = GDM::rankingeventschdule_;
using Pack = GDM::dailypackage_;
using test_support::GridRows;

// In seconds, the unit of devicetime::Now.
constexpr int64_t kDay = 86400;

class DailyChargeBadge : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    // FromCivil gives seconds and the clock takes microseconds, hence the factor. The clock is
    // replaced after the base SetUp, which creates the world it belongs to.
    world().set_wall_clock(
        std::make_unique<eng::ManualWallClock>(devicetime::FromCivil(2026, 12, 16, 10, 0) * eng::k_micros_per_second, false));
  }
  void TearDown() override {
    GDM::ResetForTesting();
    GameStageFixture::TearDown();
  }

  GridRows rows;
};

// The badge matches the package table against the controller's `dailyPackage`, which the
// schedule scan fills (with the template index as its fall-back) unless the admin set it.
TEST_F(DailyChargeBadge, MatchesThePackageTheScheduleScanChose) {
  struct Case {
    const char* name;
    const char* column;  // the schedule row's daily-package cell; its template index is "5"
    const char* admin;   // a package the admin set, or null
    // The type of the one package row in the table. The badge lights when it equals the package
    // that was chosen, so "0" against a "0" cell stays off: the choice there is "5".
    const char* packageType;
    bool on;
  } cases[] = {
      {"the row's own package", "7", nullptr, "7", true},
      {"an empty cell falls back to the template index", "", nullptr, "5", true},
      {"a \"0\" cell falls back to the template index", "0", nullptr, "5", true},
      {"a \"0\" cell is not a package of its own", "0", nullptr, "0", false},
      {"the admin's package wins over the row's", "7", "9", "9", true},
      {"the row's package is not used once the admin set one", "7", "9", "7", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GDM::ScheduleGrid& grid = GDM::rankingeventschedule;
    grid.Clear();
    // The gap is kept in microseconds and the device time in seconds, so it is divided before it
    // is subtracted.
    const int64_t now = devicetime::Now() - PartOf<ProcessButtonCorePart>(ui()).ServerTimeGap / eng::k_micros_per_second;
    grid.Set(1, Idx(Col::index), "1");
    // A day on either side of now keeps the row running whatever the hour.
    grid.Set(1, Idx(Col::startdate), devicetime::DateText(now - kDay));
    grid.Set(1, Idx(Col::enddate), devicetime::DateText(now + kDay));
    grid.Set(1, Idx(Col::templateindex), "5");
    grid.Set(1, Idx(Col::dailyPackage), c.column);
    rows.Fill(GDM::dailypackage, {GridRows::Row("1", Pack::max, {{Pack::todayindex, "0"},
                                                                 {Pack::type, c.packageType},
                                                                 {Pack::needdia, "10"}})});
    // Both fields are written in either case. A flag or package left from an admin case would
    // otherwise win over the row in the next one.
    RunningEventsOf(ui()).setDailyPackageDataAtAdmin = c.admin != nullptr;
    RunningEventsOf(ui()).dailyPackage = c.admin != nullptr ? c.admin : "";
    LobbyMenuStateOf(ui()).Menu_ChargeReward = nullptr;
    // The progress equals the row's needdia of 10 in each case, so the chosen package alone
    // decides the badge.
    Player(game()).Data_int[Int::dailychargecrystal] = 10;
    Player(game()).Data_string[Str::dailycharge] = "0";
    // GetRedPointInfo reads a stored result, so the red points have to be recomputed from this
    // case's data first.
    PartOf<ProcessButtonRedPointPart>(ui()).updateredpoint();
    EXPECT_EQ(PartOf<ProcessButtonRedPointPart>(ui()).GetRedPointInfo(RP::dailycharge), c.on);
  }
}

}  // namespace
