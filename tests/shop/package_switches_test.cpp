/*
 * Exercises the switches that decide whether a shop package is offered, and the test for rewards
 * the player already holds at their limit. The stage tests write settings text, table rows or
 * player data first and then ask the menu part, the shop part or the limit test, so what a query
 * answers depends on what was written just before it. The tables, the server label and the clock
 * are shared static state, so the fixture pins the clock and empties its tables after a test. The
 * last test needs no stage, because it only compares two texts as numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/lobby/process_button_package_switches_part.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_manager_premium_packages_part.h"
#include "game/items/game_manager_store_settings_part.h"
#include "game/shop/limited_goods.h"
#include "game/shop/process_button_shop_part.h"
#include "game/ui/process_button_access.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"
#include "support/harness/observers.h"

namespace {

using GDM = GameDataManager;
using Sys = GDM::systemdataTemplate_;
using Bill = GDM::billingTemplate_;
using LI = GDM::LimitItem_;
using MB = GDM::MiniPantiBonusReward_;
using Str = playerinfo::ST_characterdata_string;
using test_support::GridRows;

// This number and kNowText must name the same moment. The cases with a start or an end equal to
// now depend on it, while kBefore and kAfter lie exactly one day to either side.
const int64_t kNow = devicetime::FromCivil(2027, 3, 10, 12);
constexpr const char* kNowText = "2027-03-10 12:00:00";
constexpr const char* kBefore = "2027-03-09 12:00:00";
constexpr const char* kAfter = "2027-03-11 12:00:00";

// Stage with a clock that stands still at kNow, plus helpers to write the package settings and
// fill tables. With real time the fixed dates of the windows would open and close by the day the
// test is run.
class PackageSwitches : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    devicetime::SetSource([] { return kNow; });
  }
  // The clock source and the tables are static and outlive the fixture, so rows left here would
  // still be there for the next test. They go before the base class takes down its stage.
  void TearDown() override {
    devicetime::SetSource(nullptr);
    // The tables have different types, and a braced list in a range loop needs one type, hence the
    // casts to the common base.
    for (GameGridBase* grid : {static_cast<GameGridBase*>(&GDM::systemdataTemplate),
                               static_cast<GameGridBase*>(&GDM::LimitItem),
                               static_cast<GameGridBase*>(&GDM::MiniPantiBonusReward),
                               static_cast<GameGridBase*>(&GDM::billingTemplate),
                               static_cast<GameGridBase*>(&GDM::goodstype)}) {
      grid->Reset();
    }
    GameStageFixture::TearDown();
  }
  ProcessButtonPackageSwitchesPart& Menu() { return PartOf<ProcessButtonPackageSwitchesPart>(ui()); }
  // The package settings with the given '#' fields set and the others empty.
  void SetFields(const std::vector<std::pair<int, std::string>>& fields) {
    // The text has 23 fields, so a position must lie in 0 to 22; the index is not checked. A
    // single pair {18, "0&1"} gives eighteen '#', then "0&1", then four more '#'.
    std::vector<std::string> all(23);
    for (const auto& [at, text] : fields) all[static_cast<size_t>(at)] = text;
    std::string joined;
    for (size_t i = 0; i < all.size(); ++i) joined += (i == 0 ? "" : "#") + all[i];
    PartOf<GameManagerPremiumPackagesPart>(game()).admin_realpantipackage = joined;
  }
  GridRows rows;
};

// Runs one set of settings through every query, so a case shows how the switches differ on the
// same server and clock. For the first three queries the argument is the field's position (0, 3
// and 16). The lobby query takes the row number written inside an entry of field 7, here 61.
TEST_F(PackageSwitches, WindowsServerNumbersAndRangesDecideEveryQuery) {
  // The window starts exactly at now, so the cases that use it and expect an open package also
  // check that the start counts as inside.
  const std::string open = std::string(kNowText) + "," + kAfter;
  struct Case {
    const char* name;
    std::string server;
    std::vector<std::pair<int, std::string>> fields;
    std::string cubes;
    bool real, reddot, mini, lobby;
    std::string cube;  // the icon of the open cube discount
  };
  // Entries of a list part at '$'. Field 16 holds start, end and range split by ','; field 7 and
  // the cube text hold six parts split by '_', the range last. A range "a:b" includes both ends:
  // "12:12" holds on server 12, and "0:3" holds on server 0 while "1:3" does not. The server
  // number comes from the digits of the label, so "S12" and "12-a" both give 12. An entry with an
  // empty start stops the reading, so the valid entry behind it is not reached.
  const std::vector<Case> cases = {
      {"nothing set: all closed", "S12", {}, "", false, false, false, false, ""},
      {"start equal to now opens; ranges hold on S12",
       "S12",
       {{0, open}, {3, "1,0"}, {16, open + ",10:15"}, {7, std::string(kNowText) + "_" + kAfter + "_61_5_x_10:15"}},
       std::string(kBefore) + "_" + kAfter + "_2_3_IconCube_10:15",
       true, true, true, true, "IconCube"},
      {"a label with letters after the digits reads 12", "12-a",
       {{16, open + ",10:15"}, {7, std::string(kBefore) + "_" + kAfter + "_61_5_x_12:12"}}, "",
       false, false, true, true, ""},
      {"end equal to now closes", "S12",
       {{0, std::string(kBefore) + "," + kNowText}, {16, std::string(kBefore) + "," + kNowText + ",10:15"}},
       std::string(kBefore) + "_" + kNowText + "_2_3_IconCube_10:15", false, false, false, false, ""},
      {"ranges that leave out server 12", "S12",
       {{3, "2"}, {16, open + ",13:20"}, {7, std::string(kBefore) + "_" + kAfter + "_61_5_x_13:20"}},
       std::string(kBefore) + "_" + kAfter + "_2_3_IconCube_13:20", false, false, false, false, ""},
      {"a lobby range without ':' never matches", "S13",
       {{7, std::string(kBefore) + "_" + kAfter + "_61_5_x_13"}}, "", false, false, false, false, ""},
      {"not even a lone 0 on server 0", "local",
       {{16, open + ",0"}, {7, std::string(kBefore) + "_" + kAfter + "_61_5_x_0"}},
       std::string(kBefore) + "_" + kAfter + "_2_3_IconCube_0", false, false, false, false, ""},
      {"an entry with an empty start ends the lists", "S12",
       {{16, std::string(",,") + "$" + open + ",10:15"},
        {7, std::string("_") + kAfter + "_61_5_x_10:15$" + kBefore + "_" + kAfter + "_61_5_x_10:15"}},
       std::string("_") + kAfter + "_2_3_A_10:15$" + kBefore + "_" + kAfter + "_2_3_B_10:15",
       false, false, false, false, ""},
      {"a label without digits reads as server 0", "local",
       {{16, open + ",0:3"}, {7, std::string(kBefore) + "_" + kAfter + "_61_5_x_1:3"}}, "",
       false, false, true, false, ""},
      {"a lobby entry of five fields does not match", "S12",
       {{7, std::string(kBefore) + "_" + kAfter + "_61_5_10:15"}}, "", false, false, false, false, ""},
  };
  // The stage is shared by the cases, so each round writes the server, the package fields and the
  // cube text again; a value left from the round before would leak into the next result.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FileManager::ServerID = c.server;
    SetFields(c.fields);
    // SetFields with no pairs still writes 22 '#' signs. Clearing the text afterwards makes the
    // first case test settings that are really empty.
    if (c.fields.empty()) PartOf<GameManagerPremiumPackagesPart>(game()).admin_realpantipackage.clear();
    PartOf<GameManagerStoreSettingsPart>(game()).admin_cubeDicount = c.cubes;
    EXPECT_EQ(Menu().isAdminRealPantiPackage(0), c.real);
    EXPECT_EQ(Menu().isAdminRealPantiReddot(3), c.reddot);
    EXPECT_EQ(Menu().isAdminMiniPackage(16), c.mini);
    EXPECT_EQ(Menu().isAdminLobbyTotalPackage(61), c.lobby);
    EXPECT_FALSE(Menu().isAdminLobbyTotalPackage(62));  // the entry serves row 61 only
    // The entry's text and the yes-or-no query must agree: the text is empty exactly when the
    // package is closed.
    EXPECT_EQ(Menu().AdminLobbyTotalPackage(61).empty(), !c.lobby);
    // The old value shows that a closed discount empties the icon. Were the argument left
    // untouched, the later comparison with "" would fail on "stale".
    std::string icon = "stale";
    EXPECT_EQ(Menu().AdminCubeDiscount(icon).empty(), c.cube.empty());
    EXPECT_EQ(icon, c.cube);
  }
}

// This package is governed by one system row and not by the settings text: value1 switches it on,
// value2 is the start, value3 the end and value4 the servers. An empty start is allowed, but an
// empty value1, end or server range closes it.
TEST_F(PackageSwitches, TheAlwaysOnPackageOpensOnItsServersInsideItsWindow) {
  // The flag has the sense of the query, which answers true when the package is closed.
  struct Case {
    const char* name;
    std::string value1, value2, value3, value4, server;
    bool closed;
  };
  const std::string tomorrow = kAfter;
  // A single number n covers servers 0 to n: with "5", S5 is open, S6 is closed, and the label
  // "none" reads as 0 and is open. A pair "2~4" includes both ends. A start equal to now still
  // counts as closed, unlike the windows in the settings text, which open at that moment.
  const std::vector<Case> cases = {
      {"one value: servers up to it", "1", "", tomorrow, "5", "S5", false},
      {"one value: server 0 too", "1", "", tomorrow, "5", "none", false},
      {"one value: a server above it", "1", "", tomorrow, "5", "S6", true},
      {"a pair: below it", "1", "", tomorrow, "2~4", "S1", true},
      {"a pair: its first", "1", "", tomorrow, "2~4", "S2", false},
      {"a pair: its last", "1", "", tomorrow, "2~4", "S4", false},
      {"a pair: above it", "1", "", tomorrow, "2~4", "S5", true},
      {"no first value", "", "", tomorrow, "5", "S1", true},
      {"no server range", "1", "", tomorrow, "", "S1", true},
      {"no end", "1", "", "", "5", "S1", true},
      {"an end that has passed", "1", "", kBefore, "5", "S1", true},
      {"the start is now: strict", "1", kNowText, tomorrow, "5", "S1", true},
      {"started yesterday", "1", kBefore, tomorrow, "5", "S1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rows are found by their place, counted from 1, so blank rows must fill the table up to the
    // one before the package's row.
    std::vector<std::string> system(Idx(GDM::systemdataid::AlwaysPackage) - 1);
    system.push_back(GridRows::Row("148", Sys::max, {{Sys::value1, c.value1}, {Sys::value2, c.value2},
                                                      {Sys::value3, c.value3}, {Sys::value4, c.value4}}));
    rows.Fill(GDM::systemdataTemplate, system);
    FileManager::ServerID = c.server;
    EXPECT_EQ(Menu().getPurchaseEventCloseByData_AlwaysPackage(), c.closed);
  }
}

// The first argument of the test picks where it counts: "21" counts the item records, "23" the
// memory records, "243" the costume text, and "2" reads a number slot named by the goods table.
// The last column of a LimitItem row is the limit. Records and costume entries are held once their
// count reaches it; a goods slot has to go above it.
TEST_F(PackageSwitches, LimitedRewardsCountAsHeldAtTheirLimit) {
  using Int = playerinfo::ST_characterdata_int;
  // This is a reference to the game's own player, so the writes below are what the test sees. Both
  // inventories start empty to make the counts exact.
  playerinfo& player = Player(game());
  player.inventory_item.clear();
  player.inventory_memory.clear();
  // Limited: item 900 (two copies), girl 7 (one), costume 31 (two), goods kind 2 (slot 5 above 10).
  rows.Fill(GDM::LimitItem, {"1,21,900,21,900,2", "2,23,7,23,7,1", "3,243,31,243,31,2", "4,2,1,2,1,10",
                             "5,21,901,21,901,0"});
  // Goods kind 2 belongs in the second place of the table, so the first stays blank. Its
  // linkintdata of 5 sends the test to number slot 5.
  std::vector<std::string> goods(2);
  goods[1] = GridRows::Row("2", GDM::goodstype_::max, {{GDM::goodstype_::goodsid, "2"}, {GDM::goodstype_::linkintdata, "5"}});
  rows.Fill(GDM::goodstype, goods);
  // The key only separates the records. Two keys with the same id count as two copies, while a
  // repeated key would replace the record.
  const auto addItem = [&player](int32_t key, int32_t id) {
    playerinfo::ItemRecord item{};
    item[playerinfo::ST_Inventory_items::id] = id;
    player.inventory_item[key] = item;
  };
  const auto held = shop::LimitedRewardHeld;
  addItem(1, 900);
  EXPECT_FALSE(held(player, "21", "900")) << "one copy of two";
  addItem(2, 900);
  EXPECT_TRUE(held(player, "21", "900")) << "the second copy reaches the limit";
  // Item 901 has a limit row whose limit is 0, item 902 has no limit row. Both answer false, so
  // owning an item with limit 0 never counts as held.
  addItem(3, 901);
  EXPECT_FALSE(held(player, "21", "901")) << "a limit of 0 is never reached";
  EXPECT_FALSE(held(player, "21", "902")) << "not limited";
  playerinfo::MemoryRecord girl{};
  girl.set(playerinfo::ST_Inventory_memory::id, "7");
  player.inventory_memory[1] = girl;
  EXPECT_TRUE(held(player, "23", "7"));
  // Entries part at '#', and the text before '*' is compared. "31*1" and "31*0" count whatever
  // follows the '*'; "*31" starts with nothing and does not, so the count is 2 and meets the
  // limit.
  player.Data_string[Str::CostumeData] = "31*1#*31#31*0";
  EXPECT_TRUE(held(player, "243", "31")) << "two entries start with 31";
  player.Data_string[Str::CostumeData] = "31*1#32*0";
  EXPECT_FALSE(held(player, "243", "31"));
  player.Data_int[static_cast<Int>(5)] = 10;
  EXPECT_FALSE(held(player, "2", "1")) << "a slot equal to the count is not held";
  player.Data_int[static_cast<Int>(5)] = 11;
  EXPECT_TRUE(held(player, "2", "1"));
}

// Checks that the bonus and lobby queries pass their table rows on to the limit test. Item 900 has
// limit 1 and one copy is owned, so a row that offers it is enough for a true answer.
TEST_F(PackageSwitches, TheMiniBonusAndTheLobbyPackageAskTheLimitedTest) {
  playerinfo& player = Player(game());
  player.inventory_item.clear();
  rows.Fill(GDM::LimitItem, {"1,21,900,21,900,1"});
  playerinfo::ItemRecord item{};
  item[playerinfo::ST_Inventory_items::id] = 900;
  player.inventory_item[1] = item;
  // The held item is the third slot of the second bonus row; a row whose first type is
  // empty shows nothing of its later slots.
  rows.Fill(GDM::MiniPantiBonusReward, {GridRows::Row("1", MB::Max, {{MB::rewardType2, "21"}, {MB::rewardValus2, "900"}}),
                                        GridRows::Row("2", MB::Max, {{MB::rewardType1, "1"}, {MB::rewardValus1, "5"},
                                                                     {MB::rewardType2, "1"}, {MB::rewardValus2, "5"},
                                                                     {MB::rewardType3, "21"}, {MB::rewardValus3, "900"}})});
  FileManager::ServerID = "S12";
  // These are texts for field 18. Of them only "0&1" turns the answer to false; a lone "1", or
  // "0&" with nothing behind it, leaves the item reported as held.
  const struct {
    const char* condition;
    bool held;
  } conditions[] = {{"", true}, {"0&1", false}, {"0&0", true}, {"1", true}, {"0&", true}};
  for (const auto& c : conditions) {
    SCOPED_TRACE(c.condition);
    SetFields({{18, c.condition}});
    EXPECT_EQ(Menu().IsHavePantiCheck(1), c.held);
  }
  // An empty field 18 still gave true above, but with the whole settings text empty the answer is
  // false.
  PartOf<GameManagerPremiumPackagesPart>(game()).admin_realpantipackage.clear();
  EXPECT_FALSE(Menu().IsHavePantiCheck(1));

  // The lobby entry sells billing row 5: its rows 5 to 7 are read, the held item in row 7.
  std::vector<std::string> bills(4);
  // Four blank entries stand before this loop, so billing row 5 lands in the fifth place.
  for (int row = 5; row <= 8; ++row) {
    bills.push_back(GridRows::Row(std::to_string(row), Bill::max,
                                  {{Bill::rewardtype1, row == 7 || row == 8 ? "21" : "1"},
                                   {Bill::rewardvalue1, row == 7 || row == 8 ? "900" : "10"}}));
  }
  // Replaces row 7 so that the held item is its second reward, behind an ordinary first one.
  bills[6] = GridRows::Row("7", Bill::max, {{Bill::rewardtype1, "1"}, {Bill::rewardvalue1, "10"},
                                             {Bill::rewardtype2, "21"}, {Bill::rewardvalue2, "900"}});
  rows.Fill(GDM::billingTemplate, bills);
  // The fourth part of an entry names the first of three billing rows: 61 starts at row 5, 62 at
  // row 3. The server is still S12, inside both ranges.
  SetFields({{7, std::string(kBefore) + "_" + kAfter + "_61_5_x_10:15$" + kBefore + "_" + kAfter + "_62_3_x_10:15"}});
  EXPECT_TRUE(Menu().isAdminLobbyTotalItemCheck(61));   // rows 5, 6, 7
  EXPECT_FALSE(Menu().isAdminLobbyTotalItemCheck(62));  // rows 3, 4, 5
  EXPECT_FALSE(Menu().isAdminLobbyTotalItemCheck(63));  // no entry
  // This check takes the first billing row as text. Blank rows hold nothing limited, and a text
  // that is no number also answers false.
  EXPECT_FALSE(PartOf<ProcessButtonShopPart>(ui()).IsHaveLobbyCheck("2"));  // rows 2 to 4 are empty
  EXPECT_FALSE(PartOf<ProcessButtonShopPart>(ui()).IsHaveLobbyCheck("x"));
}

// Sold out means that the count has reached the most, compared as numbers: "3" meets "03". A count
// that cannot be read acts as 0, so "x" of "0" is sold out. A most that is empty or unreadable
// sets no limit, so "1" of "x" is not.
TEST(SoldOut, CountsAndMostsAreReadAsNumbers) {
  const struct {
    const char* bought;
    const char* most;
    bool soldOut;
  } cases[] = {{"3", "03", true}, {"4", "3", true}, {"2", "3", false}, {"", "1", false},
               {"1", "", false}, {"x", "0", true}, {"1", "x", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.bought) + " of " + c.most);
    EXPECT_EQ(shop::SoldOut(c.bought, c.most), c.soldOut);
  }
}

}  // namespace
