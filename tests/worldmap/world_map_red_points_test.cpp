/*
 * Drives the red point refreshes of the world map and of the combat choice and reads back the
 * flags, badges and requests they leave. The fixture fixes the clock and fills the goods and
 * recipe tables, so that time windows, tickets and materials are known in advance. Most tests walk
 * a table of cases: set the state, refresh, compare entries of the flag store and sometimes
 * objects on the open screen. The cases of a test share one stage, so state left by one reaches
 * the next; the two decision tables therefore restore a quiet state before each input, while other
 * tests reset just what they judge.
 */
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
#include "game/guild/guild_screen_states.h"
#include "game/items/process_button_chaos_cube_dots_part.h"
#include "game/lobby/process_button_market_played_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_manager_contents_on_off_part.h"
#include "game/worldmap/game_manager_open_schedule_part.h"
#include "game/net/game_manager_server_start_part.h"
#include "game/pvp/pvp_state.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/worldmap/process_button_combat_red_point_part.h"
#include "game/worldmap/process_button_mystery_map_dot_part.h"
#include "game/worldmap/process_button_world_map_red_point_part.h"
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
    // Tests start with no screen chosen; those that look at badges open the map or the combat
    // choice themselves.
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::none, "");
    step(2);
    // FromCivil counts in seconds and the clock in microseconds, hence the factor. Noon lies
    // inside the 10:00 to 14:00 windows used by the dungeon cases and before the 22:00 market.
    auto clock = std::make_unique<eng::ManualWallClock>(devicetime::FromCivil(2026, 1, 4, 12) * eng::k_micros_per_second);
    world().set_wall_clock(std::move(clock));
    using Goods = GDM::goodstype_;
    // Goods 147 and 148, the dimension and dark dungeon tickets, are kept in slots 30 and 31.
    const std::map<int32_t, std::string> slots = {{1, "0"}, {4, "20"}, {147, "30"}, {148, "31"}};
    // Ids run from 1 to 150 without a gap, so a goods row stands at the position of its id. Goods
    // without a slot get an empty link: id 147 gets "30", id 5 gets "".
    std::vector<std::string> goods;
    for (int32_t id = 1; id <= 150; ++id) {
      const auto slot = slots.find(id);
      goods.push_back(GridRows::Row(std::to_string(id), Goods::max,
                                    {{Goods::goodsid, std::to_string(id)},
                                     {Goods::linkintdata, slot != slots.end() ? slot->second : ""}}));
    }
    m_rows.Fill(GDM::goodstype, goods);
    using G = GDM::ChaosGroup_;
    // Link 30 here and grouplink 30 in the sub row below join the recipe to its material. The
    // price is useval, 100, and the material is count, 5, of goods 4.
    m_rows.Fill(GDM::ChaosGroupTemplate,
                {GridRows::Row("1", G::Max, {{G::type, "4"}, {G::bigtype, "1"}, {G::link, "30"}, {G::makelink, "1"},
                                             {G::usetype, "1"}, {G::useval, "100"}, {G::canMakeDot, "1"}})});
    using Sub = GDM::ChaosSubGroup_;
    m_rows.Fill(GDM::ChaosSubGroupTemplate,
                {GridRows::Row("1", Sub::Max, {{Sub::grouplink, "30"}, {Sub::type, "3"}, {Sub::itemlink, "4"}, {Sub::count, "5"}})});
    // With the inventory emptied, what the player owns comes from the data slots that each case
    // sets.
    player().inventory_item.clear();
    player().inventory_memory.clear();
  }
  playerinfo& player() { return Player(game()); }
  ProcessButtonRedPointPart& dots() { return PartOf<ProcessButtonRedPointPart>(ui()); }
  ProcessButtonChaosCubeDotsPart& cube() { return PartOf<ProcessButtonChaosCubeDotsPart>(ui()); }
  void Refresh() { PartOf<ProcessButtonWorldMapRedPointPart>(ui()).updateWorldMapRedPoint(); }
  eng::Object* Map() { return PartOf<ProcessButtonScreensPart>(ui()).WorldMapMainObj.get(); }
  // False can mean a closed map, a missing path or an inactive object, so a case expecting false
  // does not prove that the path exists. The object's own switch is read, not that of its parents.
  bool MapShows(const char* path) {
    eng::Object* o = Map() != nullptr ? Map()->find(path) : nullptr;
    return o != nullptr && o->active_self();
  }

  GridRows m_rows;
};

TEST_F(WorldMapRedPoints, TheFlagsAreMadeWhenAbsentAndTheGuildDungeonIsAsked) {
  // Empties the optional itself, not just its flags, so the refresh has to build the store before
  // it can write an entry.
  dots().redpointinfo.reset();
  // Requests are compared from this index on, which keeps those sent during set-up out of the
  // expected list.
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
    // Recipe number to dot value. With five stones needed, 5 give "2", 2 give "1" and 0 give no
    // entry; with no money there is no entry either, even though all five stones are there.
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
    // Slot 20 holds goods 4, the recipe's material, through the link filled in SetUp.
    player().Data_int[static_cast<Int>(20)] = c.stones;
    // Cleared for each case, so that a lit flag afterwards is the work of this refresh and not
    // left from the case before.
    dots().SetRedPointInfo(RP::worldMap, false);
    Refresh();
    EXPECT_EQ(cube().CubeDotDict, c.dots);
    EXPECT_EQ(MapShows("ChaosCube/On"), !c.dots.empty());
    // Other contents light the world map flag too, for example an untaken daily reward, so without
    // a cube dot its value says nothing about the cube and is not checked.
    if (!c.dots.empty()) {
      EXPECT_TRUE(dots().GetRedPointInfo(RP::worldMap));
    }
  }
  // On the cube's own screen its dots are its own: the refresh reads them as they are.
  player().Data_int[Int::money] = 0;
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::ChaosCube, "");
  ASSERT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).ChaosCube.alive());
  // A planted entry that the recipe table cannot produce. With money at 0 a fresh check would
  // leave the dictionary empty, so finding "7" still there shows that the refresh did not
  // recompute it.
  cube().CubeDotDict = {{"7", "2"}};
  dots().SetRedPointInfo(RP::worldMap, false);
  Refresh();
  EXPECT_EQ(cube().CubeDotDict, (Dots{{"7", "2"}}));
  // The planted dot still counts for the map: the flag cleared above is lit again from the
  // dictionary as it stands.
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
      {"dirty fight on cool-down", [&] { PvpStateOf(ui()).dirtyfightPlayable = "cooldown"; }, RP::dirtyfight, false},
      {"dirty fight not playable", [&] { PvpStateOf(ui()).dirtyfightPlayable = "0"; }, RP::dirtyfight, false},
      {"dirty fight never told", [&] { PvpStateOf(ui()).dirtyfightPlayable = ""; }, RP::dirtyfight, true},
      {"album closed for the day", [&] { player().Data_int[Int::killing_facegram] = -1; }, RP::facegram, false},
      {"album open", [&] { player().Data_int[Int::killing_facegram] = 0; }, RP::facegram, true},
  };
  // Nothing is reset between these cases. Each one is judged by its own flag alone, so what
  // earlier cases left in other contents does not disturb it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.state();
    Refresh();
    EXPECT_EQ(dots().GetRedPointInfo(c.flag), c.on);
  }
  // The refresh writes its reading back: the case that set an empty state left "1" here, and the
  // album cases after it did not change that.
  EXPECT_EQ(PvpStateOf(ui()).dirtyfightPlayable, "1") << "a state never sent reads as playable";
}

TEST_F(WorldMapRedPoints, TheLegendDotAsksTheFirstOpenDungeonForItsTicket) {
  using Kind = GDM::LegendlDungeonType;
  // The first field is the switch, then come the day and the start and end of registration. The
  // shorter entries in the cases below stop after these four fields and are still read.
  const std::string open = "1*2026-01-04*10:00*14:00*2026-01-05*10:00*22:00*1";
  // The last of the seven fields tells whether the player has joined.
  const std::string joined = "0#0#0#0#0#0#1", notJoined = "0#0#0#0#0#0#0";
  struct Case {
    const char* name;
    // The position in the list is the dungeon's kind, so {"", open, open} opens kinds 1 and 2.
    // Kind 1 asks for the ticket in slot 30 and kind 2 for the one in slot 31: with kind 1 joined
    // and one dark ticket, kind 2 lights the dot.
    std::list<std::string> events;
    std::map<Kind, std::string> users;
    int64_t dimensionTickets, darkTickets;
    bool dot;
    // Expected value of the first state slot, which belongs to kind 1 at list position 1. It is
    // independent of the dot: a dungeon that is joined or lacks its ticket still counts as seen
    // open, but with no player records at all it does not.
    bool firstSeenOpen;
  } cases[] = {
      {"open, not joined, a ticket", {"", open}, {{Kind::Diemntion, notJoined}}, 1, 0, true, true},
      {"open, not joined, no ticket", {"", open}, {{Kind::Diemntion, notJoined}}, 0, 1, false, true},
      {"joined: the next open dungeon decides", {"", open, open}, {{Kind::Diemntion, joined}}, 0, 1, true, true},
      {"its twin train joined", {"", open, "", "", "", "", "", ""}, {{Kind::DimensionTrain, joined}}, 1, 1, false, true},
      {"a later open dungeon still counts", {"", open, open}, {{Kind::DimensionTrain, joined}}, 0, 1, true, true},
      {"the first without its ticket does not hide the next", {"", open, open}, {{Kind::Diemntion, notJoined}}, 0, 1,
       true, true},
      {"before the registration window", {"", "1*2026-01-04*13:00*14:00"}, {{Kind::Diemntion, notJoined}}, 1, 1, false, false},
      {"the window closes at its end", {"", "1*2026-01-04*10:00*12:00"}, {{Kind::Diemntion, notJoined}}, 1, 1, false, false},
      {"switched off", {"", "0*2026-01-04*10:00*14:00"}, {{Kind::Diemntion, notJoined}}, 1, 1, false, false},
      {"no player records", {"", open}, {}, 1, 1, false, false},
      {"no schedule", {}, {{Kind::Diemntion, notJoined}}, 1, 1, false, false},
  };
  auto& map = PartOf<ProcessButtonWorldMapRedPointPart>(ui());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player().LegendEventData = c.events;
    player().LegendAllUserData = c.users;
    player().Data_int[static_cast<Int>(30)] = c.dimensionTickets;
    player().Data_int[static_cast<Int>(31)] = c.darkTickets;
    // Emptied for each case, so the state compared below was filled by this refresh.
    map.legendDungeonState.reset();
    // Preset to the opposite of what is expected, so the refresh has to write the flag whether it
    // ends on or off; leaving it alone would fail the case.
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
    // The seventh field is the opening hour, the eighth the length in seconds and the ninth the
    // switch. 5 and 68400 give 05:00 plus 19 hours, up to midnight, which includes noon; 13 and
    // 3600 give 13:00 to 14:00, which does not.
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
  auto& map = PartOf<ProcessButtonMysteryMapDotPart>(ui());
  // Set once for the whole table: the inquiry badge must stay lit in each case, whatever happens
  // to the mystery dungeon's dot.
  dots().FAQReddot = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PartOf<GameManagerContentsOnOffPart>(game()).admin_contentsOnOff = c.onOff;
    map.mysteryDungeonWorldMapReddot = true;  // the server's word; the window may take it back
    Refresh();
    EXPECT_EQ(MapShows("Scroll/Texture/MysteryDungeon/Dot"), c.dot);
    // The refresh changes the stored word as well as the object, which is why the loop sets it to
    // true again for each case.
    EXPECT_EQ(map.mysteryDungeonWorldMapReddot, c.dot);
    EXPECT_TRUE(MapShows("TopIconPanel/SideIcon/FAQ/On"));
  }
}

// The refresh's decision table: from a quiet player state (no entry lit), one input at a time.
TEST_F(WorldMapRedPoints, TheRefreshDecisionTable) {
  using Kind = GDM::LegendlDungeonType;
  using E = std::map<RP, bool>;
  auto& pvp = PvpStateOf(ui());
  auto& market = PartOf<ProcessButtonMarketPlayedPart>(ui());
  // Replaces the whole clock. Seconds are added outside FromCivil, which is given hours and
  // minutes only; the case one second after the market's end needs them.
  const auto at = [&](int hour, int minute, int second) {
    world().set_wall_clock(std::make_unique<eng::ManualWallClock>(
        (devicetime::FromCivil(2026, 1, 4, hour, minute) + second) * eng::k_micros_per_second));
  };
  const std::string open = "1*2026-01-04*10:00*14:00";
  const std::string joined = "0#0#0#0#0#0#1", notJoined = "0#0#0#0#0#0#0";
  // Kind k's schedule entry alone open; the list's position 0 belongs to no dungeon.
  const auto only = [&](size_t k, const std::string& entry) {
    // Ten blank entries give positions 0 to 9, so k must stay below 10; only(8, open) fills the
    // ninth entry and leaves the rest blank.
    std::list<std::string> events(10);
    *std::next(events.begin(), static_cast<long>(k)) = entry;
    return events;
  };
  // Puts each input at a value that lights nothing, so a case shows the effect of its own change.
  // An input that a new case alters has to be restored here, or it leaks into the cases that
  // follow.
  const auto quiet = [&] {
    at(12, 0, 0);
    player().Data_string[Str::lastdailyrewardtime] = "2026-01-04";
    // -1 is the album closed for the day; 0 would already light its entry, as the photo upload
    // case shows.
    player().Data_int[Int::killing_facegram] = -1;
    GuildChargeStateOf(ui()).guildChargeReddot = false;
    player().LegendEventData.clear();
    player().LegendAllUserData.clear();
    player().Data_int[Int::tentCumulativeExperience] = 0;
    player().Data_int[Int::picnicExperience] = -1;
    player().Data_studyRoom.clear();
    // An empty state would not be quiet: it reads as playable and lights the dirty fight entry.
    pvp.dirtyfightPlayable = "cooldown";
    player().SetDirtyFightRewardOnData("0");
    player().Data_string[Str::hallofFame].clear();
    // 34 days before the clock's day, so a term of 0 has passed and a term of 90 has not.
    PartOf<GameManagerServerStartPart>(game()).admin_serverStartDate = "2025-12-01";
    // One term per content. The cases below use the first for the server dirty fight and the sixth
    // for one punch; the combat choice test uses the second for the server PvP.
    PartOf<GameManagerOpenSchedulePart>(game()).admin_contentsOpenTerms = "0#0#0#0#0#0#0#0#0";
    // Opening hour, length in seconds and weekdays joined by "&". 22 and 3600 give 22:00 to 23:00
    // with the end second included, and 1 covers this Sunday, while "2&3" leaves it out.
    PartOf<GameManagerContentsOnOffPart>(game()).admin_contentsOnOff = "22#3600#1";
    // The middle field lists days, and 2 leaves this Sunday out. The waiting-day case puts "1,4"
    // there and also sets the enter value to "0".
    PartOf<GameManagerOpenSchedulePart>(game()).dirtyFightServerSchedule = "1*2*3";
    player().SetDirtyFightTotalEnter("1");
    player().SetDirtyFightTotalRewardOnData("0");
    player().SetOnePunchTotalRewardOnData("0");
    // Not played, yet quiet, because noon is outside the market's hours. Inside them a played
    // market stays dark unless a replay ticket is left.
    market.marketPlayed = "0";
    player().Data_int[Int::marketReplayTicket] = 0;
    player().Data_int[static_cast<Int>(30)] = 0;
    player().Data_int[static_cast<Int>(31)] = 0;
    player().Data_int[Int::money] = 0;  // nothing for the chaos cube
    dots().FAQReddot = false;
    // Starts a new flag store, dropping what the last case lit. It has to happen before the input
    // runs, since two one punch cases light an entry by hand.
    dots().redpointinfo.emplace();
  };
  struct Case {
    const char* name;
    std::function<void()> input;
    // Holds just the entries a case is about; others may be lit without failing it.
    E expect;
  } cases[] = {
      {"a quiet state", [] {}, {{RP::worldMap, false}, {RP::DailySchedule, false}}},
      {"daily reward not taken", [&] { player().Data_string[Str::lastdailyrewardtime] = "2026-01-03"; },
       {{RP::dailyreward, true}, {RP::worldMap, true}}},
      {"photo upload runs", [&] { player().Data_int[Int::killing_facegram] = 0; },
       {{RP::facegram, true}, {RP::killing_facegram, true}, {RP::DailySchedule, true}, {RP::worldMap, true}}},
      {"guild charge reward", [&] { GuildChargeStateOf(ui()).guildChargeReddot = true; },
       {{RP::guild, true}, {RP::worldMap, true}}},
      {"tent experience", [&] { player().Data_int[Int::tentCumulativeExperience] = 5; },
       {{RP::picnic, true}, {RP::DailySchedule, true}, {RP::worldMap, true}}},
      {"an empty study chair", [&] { player().Data_studyRoom[1] = {"1", ""}; },
       {{RP::studyRoom, true}, {RP::DailySchedule, true}, {RP::worldMap, true}}},
      {"dirty fight: the server's 0", [&] { pvp.dirtyfightPlayable = "0"; }, {{RP::dirtyfight, false}, {RP::worldMap, false}}},
      {"dirty fight: never told", [&] { pvp.dirtyfightPlayable = ""; }, {{RP::dirtyfight, true}, {RP::worldMap, true}}},
      {"dirty fight reward", [&] { player().SetDirtyFightRewardOnData("1"); }, {{RP::dirtyfight, true}}},
      {"hall of fame vote left", [&] { player().Data_string[Str::hallofFame] = "k#0#1"; },
       {{RP::hallOfFame, true}, {RP::worldMap, true}, {RP::DailySchedule, false}}},
      {"market at 22:00:00", [&] { at(22, 0, 0); }, {{RP::cookiemarket, true}, {RP::DailySchedule, true}, {RP::worldMap, true}}},
      {"market at its end", [&] { at(23, 0, 0); }, {{RP::cookiemarket, true}}},
      {"market at its end + 1 s", [&] { at(23, 0, 1); }, {{RP::cookiemarket, false}, {RP::worldMap, false}}},
      {"market on another weekday", [&] { at(22, 30, 0); PartOf<GameManagerContentsOnOffPart>(game()).admin_contentsOnOff = "22#3600#2&3"; },
       {{RP::cookiemarket, false}}},
      {"market played, no ticket", [&] { at(22, 30, 0); market.marketPlayed = "1"; },
       {{RP::cookiemarket, false}, {RP::worldMap, false}}},
      {"market played, a ticket", [&] { at(22, 30, 0); market.marketPlayed = "1"; player().Data_int[Int::marketReplayTicket] = 1; },
       {{RP::cookiemarket, true}, {RP::worldMap, true}}},
      {"legend: switched off", [&] {
         // Ticket and join record are both favourable, so the 0 in the first field is what keeps
         // the dot off.
         player().LegendEventData = only(1, "0*2026-01-04*10:00*14:00");
         player().LegendAllUserData = {{Kind::Diemntion, notJoined}};
         player().Data_int[static_cast<Int>(30)] = 1;
       }, {{RP::LegendlDungeon, false}, {RP::worldMap, false}}},
      {"legend: open with its ticket", [&] {
         player().LegendEventData = only(1, open);
         player().LegendAllUserData = {{Kind::Diemntion, notJoined}};
         player().Data_int[static_cast<Int>(30)] = 1;
       }, {{RP::LegendlDungeon, true}, {RP::worldMap, true}, {RP::DailySchedule, true}}},
      {"legend: the twin joined", [&] {
         // The dungeon's own record says not joined and its ticket is there, but the joined twin
         // is enough to keep the dot off.
         player().LegendEventData = only(1, open);
         player().LegendAllUserData = {{Kind::Diemntion, notJoined}, {Kind::DimensionTrain, joined}};
         player().Data_int[static_cast<Int>(30)] = 1;
       }, {{RP::LegendlDungeon, false}}},
      {"legend: kind 8 with a dark ticket", [&] {
         // Kind 8 has no record of its own here and counts as not joined; the record of another
         // kind is there because an empty set of records would turn the dot off.
         player().LegendEventData = only(8, open);
         player().LegendAllUserData = {{Kind::Diemntion, notJoined}};
         player().Data_int[static_cast<Int>(31)] = 1;
       }, {{RP::LegendlDungeon, true}}},
      {"legend: kind 8 with a dimension ticket", [&] {
         // The mirror of the case above: the same dungeon with the ticket moved to slot 30, which
         // kind 8 does not accept.
         player().LegendEventData = only(8, open);
         player().LegendAllUserData = {{Kind::Diemntion, notJoined}};
         player().Data_int[static_cast<Int>(30)] = 1;
       }, {{RP::LegendlDungeon, false}}},
      {"server dirty fight on its waiting day", [&] { player().SetDirtyFightTotalEnter("0"); PartOf<GameManagerOpenSchedulePart>(game()).dirtyFightServerSchedule = "1*1,4*3"; },
       {{RP::dirtyfightTotal, true}, {RP::worldMap, true}, {RP::DailySchedule, false}}},
      {"server dirty fight not open yet", [&] {
         // The reward alone would light the entry, as a later case shows; the unexpired term of 90
         // overrides it.
         player().SetDirtyFightTotalRewardOnData("1");
         PartOf<GameManagerOpenSchedulePart>(game()).admin_contentsOpenTerms = "90#0#0#0#0#0#0#0#0";
       }, {{RP::dirtyfightTotal, false}, {RP::worldMap, false}}},
      {"server dirty fight reward", [&] { player().SetDirtyFightTotalRewardOnData("1"); }, {{RP::dirtyfightTotal, true}}},
      {"one punch reward", [&] { player().SetOnePunchTotalRewardOnData("1"); }, {{RP::onePunchTotal, true}, {RP::worldMap, true}}},
      {"one punch not open keeps its entry", [&] {
         // Lit by hand first. While one punch is not open the refresh leaves the entry as it is
         // and does not count it for the map either; once open without a reward, the next case, it
         // is written to false.
         dots().SetRedPointInfo(RP::onePunchTotal, true);
         PartOf<GameManagerOpenSchedulePart>(game()).admin_contentsOpenTerms = "0#0#0#0#0#90#0#0#0";
       }, {{RP::onePunchTotal, true}, {RP::worldMap, false}}},
      {"one punch open without a reward", [&] { dots().SetRedPointInfo(RP::onePunchTotal, true); },
       {{RP::onePunchTotal, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The order matters: quiet resets, the input changes one thing, then the refresh reads the
    // result. An input run before quiet would be wiped out.
    quiet();
    c.input();
    Refresh();
    for (const auto& [entry, on] : c.expect) {
      EXPECT_EQ(dots().GetRedPointInfo(entry), on) << "entry " << Idx(entry);
    }
  }
}

// The combat choice's refresh: the stage count, the adventure boxes and the server PvP panel.
TEST_F(WorldMapRedPoints, TheCombatRefreshDecisionTable) {
  using Adv = GDM::adventure_;
  // Three stages: row 4 is the first without an index.
  m_rows.Fill(GDM::adventure, {GridRows::Row("1", Adv::max, {}), GridRows::Row("2", Adv::max, {}),
                               GridRows::Row("3", Adv::max, {})});
  auto& pvp = PvpStateOf(ui());
  auto& map = PartOf<ProcessButtonCombatRedPointPart>(ui());
  // The same scheme for the combat choice: values that light nothing, restored before each case.
  const auto quiet = [&] {
    pvp.pvpReward = pvp.pvpTotalReward = "0";
    pvp.isOpenPvPTotal = false;
    // Tickets count while the server PvP is open. They then light its general entry but not the
    // count entry, which follows the tries in pvpTotalCount.
    pvp.pvpserverTicketCount_temp = 0;
    player().Data_int[Int::pvpTotalCount] = 0;
    player().Data_int[Int::pvpcount] = 0;
    // One past the three filled stages, so none is left to play; at 3 the last stage is still open
    // and lights the adventure entries.
    player().Data_int[Int::adventurelimitstage] = 4;
    // A key alone lights nothing. It is kept at 1 so that a stage left over is enough to light the
    // entry, and the case without a key has to take it away.
    player().Data_int[Int::adventurekey] = 1;
    // The boxes need 25 stones: with a closed box, 24 light nothing and 25 light the entry.
    player().Data_int[Int::adventurestone] = 0;
    // One digit per box, 1 for open. "101" leaves the middle one closed; with "111" even 25 stones
    // light nothing.
    player().Data_string[Str::binary_adventurebox] = "111";
    dots().redpointinfo.emplace();
  };
  struct Case {
    const char* name;
    std::function<void()> input;
    std::map<RP, bool> expect;
  } cases[] = {
      {"a quiet state", [] {}, {{RP::adventure, false}, {RP::CombatSelect_Adventure, false}, {RP::pvpRemain, false}}},
      {"a stage left to play", [&] { player().Data_int[Int::adventurelimitstage] = 3; },
       {{RP::adventure, true}, {RP::CombatSelect_Adventure, true}}},
      {"a stage left but no key", [&] { player().Data_int[Int::adventurelimitstage] = 3; player().Data_int[Int::adventurekey] = 0; },
       {{RP::CombatSelect_Adventure, false}}},
      {"24 stones and a closed box", [&] { player().Data_int[Int::adventurestone] = 24; player().Data_string[Str::binary_adventurebox] = "101"; },
       {{RP::CombatSelect_Adventure, false}}},
      {"25 stones and a closed box", [&] { player().Data_int[Int::adventurestone] = 25; player().Data_string[Str::binary_adventurebox] = "101"; },
       {{RP::adventure, true}, {RP::CombatSelect_Adventure, true}}},
      {"25 stones, every box open", [&] { player().Data_int[Int::adventurestone] = 25; }, {{RP::CombatSelect_Adventure, false}}},
      {"PvP reward", [&] { pvp.pvpReward = "1"; }, {{RP::pvpRemain, true}, {RP::adventure, true}}},
      {"PvP tries", [&] { player().Data_int[Int::pvpcount] = 2; }, {{RP::pvpRemain, true}}},
      {"server PvP reward", [&] { pvp.pvpTotalReward = "1"; }, {{RP::pvpTotalRemain, true}, {RP::pvpTotalRemainCount, false}}},
      {"server PvP tries", [&] { pvp.isOpenPvPTotal = true; player().Data_int[Int::pvpTotalCount] = 1; },
       {{RP::pvpTotalRemain, true}, {RP::pvpTotalRemainCount, true}}},
      {"server PvP tickets", [&] { pvp.isOpenPvPTotal = true; pvp.pvpserverTicketCount_temp = 2; },
       {{RP::pvpTotalRemain, true}, {RP::pvpTotalRemainCount, false}}},
      {"server PvP tickets while closed", [&] { pvp.pvpserverTicketCount_temp = 2; }, {{RP::pvpTotalRemain, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    quiet();
    c.input();
    // Despite its name this one call also decides the adventure entries, so stage, key and box
    // cases go through it too.
    map.updatePvpRedPoint();
    for (const auto& [entry, on] : c.expect) {
      EXPECT_EQ(dots().GetRedPointInfo(entry), on) << "entry " << Idx(entry);
    }
  }
  // Every row with an index: no stage count, so no stage is left to play.
  std::vector<std::string> full;
  // Row numbers start at 1 and Rows() is the exclusive end, so the fill leaves no row without an
  // index to mark the end of the stages.
  for (int32_t row = 1; row < GDM::adventure.Rows(); ++row) full.push_back(GridRows::Row(std::to_string(row), Adv::max, {}));
  m_rows.Fill(GDM::adventure, full);
  quiet();
  // Has to follow quiet, which sets 4. At 0 with a key in hand, a known stage count would leave
  // stages to play and light the entry.
  player().Data_int[Int::adventurelimitstage] = 0;
  map.updatePvpRedPoint();
  EXPECT_FALSE(dots().GetRedPointInfo(RP::CombatSelect_Adventure));
}

// On the open combat choice a PvP entry moves to the new-season badge while the server PvP
// panel is hidden, and its PvP badges wait for the server PvP's open term.
TEST_F(WorldMapRedPoints, TheCombatChoiceShowsItsBadges) {
  // Puts the server start 34 days before the clock's day, so that in the cases a term of 0 is open
  // and one of 90 is not.
  PartOf<GameManagerServerStartPart>(game()).admin_serverStartDate = "2025-12-01";
  auto& pvp = PvpStateOf(ui());
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::CombatSelect, "");
  step(2);
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(ui()).combatSelectObj.get();
  ASSERT_NE(screen, nullptr);
  const auto shown = [&](const char* path) { return screen->find(path)->active_self(); };
  struct Case {
    const char* name;
    const char* terms;
    bool serverPanel;
    // Expected badges "Pvp/Panel/Dot" and "Pvp/Dot3", then the entries pvpRemain and
    // pvpRemain_new. In the last case the entry is lit while both badges stay dark, because the
    // term holds back the display but not the flag.
    bool dot, dot3, entry29, entry50;
  } cases[] = {
      {"server PvP open, its panel shown", "0#0#0#0#0#0#0#0#0", true, true, false, true, false},
      {"server PvP open, its panel hidden", "0#0#0#0#0#0#0#0#0", false, false, true, false, true},
      {"server PvP not open yet", "0#90#0#0#0#0#0#0#0", true, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PartOf<GameManagerOpenSchedulePart>(game()).admin_contentsOpenTerms = c.terms;
    // Cleared by hand, so a lit dot comes from this refresh. "Pvp/Dot3" is not cleared: the second
    // case lights it, and the third passes because the refresh puts it out.
    screen->find("Pvp/Panel/Dot")->set_active(false);
    // Set before the refresh, which reads the panel's visibility to choose between the two
    // entries.
    screen->find("Pvp/Panel/SeverPVP")->set_active(c.serverPanel);
    pvp.pvpReward = "1";
    PartOf<ProcessButtonCombatRedPointPart>(ui()).updatePvpRedPoint();
    EXPECT_EQ(dots().GetRedPointInfo(RP::pvpRemain), c.entry29);
    EXPECT_EQ(dots().GetRedPointInfo(RP::pvpRemain_new), c.entry50);
    EXPECT_EQ(shown("Pvp/Panel/Dot"), c.dot);
    EXPECT_EQ(shown("Pvp/Dot3"), c.dot3);
  }
}

TEST_F(WorldMapRedPoints, TheRedPointRequestsGoInOrder) {
  auto& map = PartOf<ProcessButtonWorldMapRedPointPart>(ui());
  size_t from = RequestCount();
  map.GetWorldMapForRedPoint();
  map.CheckWorldMapRedPoint();
  // Each of the two calls sends the same three requests, so the list holds 312, 101 and 242 twice,
  // in that order.
  EXPECT_EQ(SentTotalpackets(from), (std::vector<std::string>{"312,,,", "101,,,", "242,,,", "312,,,", "101,,,", "242,,,"}));
  // The index is taken again, or the six requests above would show up in the next comparison.
  from = RequestCount();
  PartOf<ProcessButtonCombatRedPointPart>(ui()).CheckCombatSelectRedPoint();
  EXPECT_EQ(SentTotalpackets(from), (std::vector<std::string>{"156,,,"}));
}

}  // namespace
