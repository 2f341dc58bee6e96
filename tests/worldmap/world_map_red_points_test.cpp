#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/items/process_button_chaos_cube_part.h"
#include "game/net/game_manager_fwd.h"
#include "game/net/game_manager_settings_part.h"
#include "game/pvp/process_button_pvp_part.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/worldmap/process_button_worldmap_part.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using RP = ProcessButtonRedPointPart::redpointtype_;
using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;
using GDM = GameDataManager;
using test_support::GridRows;
using Dots = std::map<std::string, std::string>;

// Sunday 2026-01-04 at noon. One goods recipe: 100 of goods 1 (money) and five of goods 4
// (slot 20) make it.
class WorldMapRedPoints : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    SettleRequests();
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::none, "");
    step(2);
    auto clock = std::make_unique<eng::ManualWallClock>(devicetime::FromCivil(2026, 1, 4, 12) * eng::k_micros_per_second);
    world().set_wall_clock(std::move(clock));
    using Goods = GDM::goodstype_;
    // Goods 147 and 148, the dimension and dark dungeon tickets, are kept in slots 30 and 31.
    const std::map<int32_t, std::string> slots = {{1, "0"}, {4, "20"}, {147, "30"}, {148, "31"}};
    std::vector<std::string> goods;
    for (int32_t id = 1; id <= 150; ++id) {
      const auto slot = slots.find(id);
      goods.push_back(GridRows::Row(std::to_string(id), Goods::max,
                                    {{Goods::goodsid, std::to_string(id)},
                                     {Goods::linkintdata, slot != slots.end() ? slot->second : ""}}));
    }
    m_rows.Fill(GDM::goodstype, goods);
    using G = GDM::ChaosGroup_;
    m_rows.Fill(GDM::ChaosGroupTemplate,
                {GridRows::Row("1", G::Max, {{G::type, "4"}, {G::bigtype, "1"}, {G::link, "30"}, {G::makelink, "1"},
                                             {G::usetype, "1"}, {G::useval, "100"}, {G::canMakeDot, "1"}})});
    using Sub = GDM::ChaosSubGroup_;
    m_rows.Fill(GDM::ChaosSubGroupTemplate,
                {GridRows::Row("1", Sub::Max, {{Sub::grouplink, "30"}, {Sub::type, "3"}, {Sub::itemlink, "4"}, {Sub::count, "5"}})});
    player().inventory_item.clear();
    player().inventory_memory.clear();
  }
  playerinfo& player() { return Player(game()); }
  ProcessButtonRedPointPart& dots() { return PartOf<ProcessButtonRedPointPart>(ui()); }
  ProcessButtonChaosCubePart& cube() { return PartOf<ProcessButtonChaosCubePart>(ui()); }
  void Refresh() { PartOf<ProcessButtonWorldmapPart>(ui()).updateWorldMapRedPoint(); }
  eng::Object* Map() { return PartOf<ProcessButtonScreensPart>(ui()).WorldMapMainObj.get(); }
  bool MapShows(const char* path) {
    eng::Object* o = Map() != nullptr ? Map()->find(path) : nullptr;
    return o != nullptr && o->active_self();
  }

  GridRows m_rows;
};

TEST_F(WorldMapRedPoints, TheFlagsAreMadeWhenAbsentAndTheGuildDungeonIsAsked) {
  dots().redpointinfo.reset();
  const size_t from = RequestCount();
  Refresh();
  ASSERT_TRUE(dots().redpointinfo.has_value());
  EXPECT_EQ(dots().redpointinfo->size(), static_cast<size_t>(Idx(RP::max)));
  EXPECT_EQ(SentTotalpackets(from), (std::vector<std::string>{"19,ForRedPoint,,"}));
}

TEST_F(WorldMapRedPoints, TheCubeDotFollowsTheMaterialCheckWhileTheCubeIsClosed) {
  struct Case {
    const char* name;
    int64_t money, stones;
    Dots dots;
  } cases[] = {
      {"everything owned", 1000, 5, {{"1", "2"}}},
      {"part of the materials", 1000, 2, {{"1", "1"}}},
      {"none of the materials", 1000, 0, {}},
      {"nothing to pay with", 0, 5, {}},
  };
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::WorldMap, "");
  ASSERT_NE(Map(), nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player().Data_int[Int::money] = c.money;
    player().Data_int[static_cast<Int>(20)] = c.stones;
    dots().SetRedPointInfo(RP::worldMap, false);
    Refresh();
    EXPECT_EQ(cube().CubeDotDict, c.dots);
    EXPECT_EQ(MapShows("ChaosCube/On"), !c.dots.empty());
    if (!c.dots.empty()) {
      EXPECT_TRUE(dots().GetRedPointInfo(RP::worldMap));
    }
  }
  // On the cube's own screen its dots are its own: the refresh reads them as they are.
  player().Data_int[Int::money] = 0;
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::ChaosCube, "");
  ASSERT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).ChaosCube.alive());
  cube().CubeDotDict = {{"7", "2"}};
  dots().SetRedPointInfo(RP::worldMap, false);
  Refresh();
  EXPECT_EQ(cube().CubeDotDict, (Dots{{"7", "2"}}));
  EXPECT_TRUE(dots().GetRedPointInfo(RP::worldMap));
}

TEST_F(WorldMapRedPoints, ContentFlagsFollowThePlayerState) {
  struct Case {
    const char* name;
    std::function<void()> state;
    RP flag;
    bool on;
  } cases[] = {
      {"daily reward taken today", [&] { player().Data_string[Str::lastdailyrewardtime] = "2026-01-04"; }, RP::dailyreward, false},
      {"daily reward not taken today", [&] { player().Data_string[Str::lastdailyrewardtime] = "2026-01-03"; }, RP::dailyreward, true},
      {"hall of fame with a vote left", [&] { player().Data_string[Str::hallofFame] = "k#1#0"; }, RP::hallOfFame, true},
      {"hall of fame all voted", [&] { player().Data_string[Str::hallofFame] = "k#1#1"; }, RP::hallOfFame, false},
      {"dirty fight on cool-down", [&] { PartOf<ProcessButtonPvpPart>(ui()).dirtyfightPlayable = "cooldown"; }, RP::dirtyfight, false},
      {"dirty fight never told", [&] { PartOf<ProcessButtonPvpPart>(ui()).dirtyfightPlayable = "0"; }, RP::dirtyfight, true},
      {"album closed for the day", [&] { player().Data_int[Int::killing_facegram] = -1; }, RP::facegram, false},
      {"album open", [&] { player().Data_int[Int::killing_facegram] = 0; }, RP::facegram, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.state();
    Refresh();
    EXPECT_EQ(dots().GetRedPointInfo(c.flag), c.on);
  }
  EXPECT_EQ(PartOf<ProcessButtonPvpPart>(ui()).dirtyfightPlayable, "1") << "an unknown state reads as playable";
}

TEST_F(WorldMapRedPoints, TheLegendDotAsksTheFirstOpenDungeonForItsTicket) {
  using Kind = GDM::LegendlDungeonType;
  const std::string open = "1*2026-01-04*10:00*14:00*2026-01-05*10:00*22:00*1";
  const std::string joined = "0#0#0#0#0#0#1", notJoined = "0#0#0#0#0#0#0";
  struct Case {
    const char* name;
    std::list<std::string> events;
    std::map<Kind, std::string> users;
    int64_t dimensionTickets, darkTickets;
    bool dot;
    bool firstSeenOpen;
  } cases[] = {
      {"open, not joined, a ticket", {"", open}, {{Kind::Diemntion, notJoined}}, 1, 0, true, true},
      {"open, not joined, no ticket", {"", open}, {{Kind::Diemntion, notJoined}}, 0, 1, false, true},
      {"joined: the next open dungeon decides", {"", open, open}, {{Kind::Diemntion, joined}}, 0, 1, true, true},
      {"its twin train joined", {"", open, "", "", "", "", "", ""}, {{Kind::DimensionTrain, joined}}, 1, 1, false, true},
      {"before the registration window", {"", "1*2026-01-04*13:00*14:00"}, {{Kind::Diemntion, notJoined}}, 1, 1, false, false},
      {"the window closes at its end", {"", "1*2026-01-04*10:00*12:00"}, {{Kind::Diemntion, notJoined}}, 1, 1, false, false},
      {"switched off", {"", "0*2026-01-04*10:00*14:00"}, {{Kind::Diemntion, notJoined}}, 1, 1, false, false},
      {"no player records", {"", open}, {}, 1, 1, false, false},
      {"no schedule", {}, {{Kind::Diemntion, notJoined}}, 1, 1, false, false},
  };
  auto& map = PartOf<ProcessButtonWorldmapPart>(ui());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player().LegendEventData = c.events;
    player().LegendAllUserData = c.users;
    player().Data_int[static_cast<Int>(30)] = c.dimensionTickets;
    player().Data_int[static_cast<Int>(31)] = c.darkTickets;
    map.legendDungeonState.reset();
    dots().SetRedPointInfo(RP::LegendlDungeon, !c.dot);
    Refresh();
    EXPECT_EQ(dots().GetRedPointInfo(RP::LegendlDungeon), c.dot);
    ASSERT_TRUE(map.legendDungeonState.has_value());
    EXPECT_EQ((*map.legendDungeonState)[0], c.firstSeenOpen ? 1 : 0);
  }
}

TEST_F(WorldMapRedPoints, TheOpenMapShowsTheMysteryDungeonAndInquiryDots) {
  struct Case {
    const char* name;
    std::string onOff;
    bool dot;
  } cases[] = {
      {"inside its window with the switch on", "22#7200#2#0#0#0#5#68400#1", true},
      {"the switch off", "22#7200#2#0#0#0#5#68400#0", false},
      {"before its window", "22#7200#2#0#0#0#13#3600#1", false},
      {"no setting: from 05:00 with the switch off", "", false},
  };
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::WorldMap, "");
  ASSERT_NE(Map(), nullptr);
  auto& map = PartOf<ProcessButtonWorldmapPart>(ui());
  dots().FAQReddot = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PartOf<GameManagerSettingsPart>(game()).admin_contentsOnOff = c.onOff;
    map.mysteryDungeonWorldMapReddot = true;  // the server's word; the window may take it back
    Refresh();
    EXPECT_EQ(MapShows("Scroll/Texture/MysteryDungeon/Dot"), c.dot);
    EXPECT_EQ(map.mysteryDungeonWorldMapReddot, c.dot);
    EXPECT_TRUE(MapShows("TopIconPanel/SideIcon/FAQ/On"));
  }
}

}  // namespace
