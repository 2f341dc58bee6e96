/*
 * Checks what PvpStageHost passes on: the requests it sends and the battle speed it stores. An
 * observer collects request data by packet type, and each comparison covers the whole collected
 * list, so a repeated send would fail as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/team/pvp_stage_host.h"
#include "game/net/request_kinds.h"
#include "support/game_stage_fixture.h"
#include "support/harness/observers.h"

namespace {

using Strings = std::vector<std::string>;

class PvpStageHostTest : public GameStageFixture {
 protected:
  teambattle::PvpStageHost host;
};

TEST_F(PvpStageHostTest, RequestsCarryTheirValues) {
  test_support::RequestObserver seen;
  // The flag picks the packet type, PT_FinishPVP for false and PT_FinishPVPTotal for true; the two
  // texts are joined by a comma.
  host.SendFinish(false, "1", "rival-7");
  host.SendFinish(true, "0", "rival-8");
  // Send finds the packet type by its name and passes the data on unchanged.
  host.Send("PT_StartPVP5", "2");
  host.Send("PT_StartPVP10", "3,3");
  host.Send("PT_FinishPVP5", "1,rival-9");
  host.Send("PT_FinishPVP10", "0,rival-9,3");
  EXPECT_EQ(seen.DataOf(PACKETTYPE::PT_FinishPVP), Strings{"1,rival-7"});
  EXPECT_EQ(seen.DataOf(PACKETTYPE::PT_FinishPVPTotal), Strings{"0,rival-8"});
  EXPECT_EQ(seen.DataOf(PACKETTYPE::PT_StartPVP5), Strings{"2"});
  EXPECT_EQ(seen.DataOf(PACKETTYPE::PT_StartPVP10), Strings{"3,3"});
  EXPECT_EQ(seen.DataOf(PACKETTYPE::PT_FinishPVP5), Strings{"1,rival-9"});
  EXPECT_EQ(seen.DataOf(PACKETTYPE::PT_FinishPVP10), Strings{"0,rival-9,3"});
}

TEST_F(PvpStageHostTest, SpeedIsStoredPerAccount) {
  // Before anything is stored the result is empty, not a default speed.
  EXPECT_EQ(host.StoredSpeed(), std::nullopt);
  host.StoreSpeed(2.0f);
  EXPECT_EQ(teambattle::PvpStageHost::SpeedKey(), "local1_user-1_BattleSpeed");
  // Reads the setting directly; the fallback of 0 makes a missing key fail the check.
  EXPECT_EQ(services().settings->get_float("local1_user-1_BattleSpeed", 0), 2.0f);
  EXPECT_EQ(host.StoredSpeed(), 2.0f);
}

}  // namespace
