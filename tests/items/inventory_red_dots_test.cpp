/*
 * Checks when red dots light: for title entries, for treasure goods, and for the property window
 * with its lobby buttons. Two fixtures call the inventory rules directly on a bare player object;
 * the third runs on a game stage, has checkpropertydot recompute the dots and reads back which dot
 * objects are active. The tests are tables of cases over shared state, so a case writes its own
 * inputs before asking for the result. Titles are given as text entries of the form id*date#,
 * hall-of-fame records as fields joined by #.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/items/game_manager_inventory_dots_part.h"
#include "game/items/inventory_red_dots.h"
#include "game/net/game_manager_access.h"
#include "game/pvp/pvp_state.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "items/item_records.h"
#include "support/clean_statics_fixture.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"

namespace {

using GDM = GameDataManager;
using Str = playerinfo::ST_characterdata_string;
using test_support::GridRows;

// A hall-of-fame record: holder in field 4, a title number in field 5, dates in 7 and 8.
std::string Record(const std::string& user, const std::string& field5, const std::string& date7,
                   const std::string& date8 = "2026-01-01 00:00:00") {
  // Fields count from 0, and those not passed in hold their own index as filler. The default for
  // field 8 lies before the entry dates used below, so a rule that read field 8 in place of field
  // 7 would wrongly light the "held by another since later" case.
  return "0#1#2#3#" + user + "#" + field5 + "#6#" + date7 + "#" + date8;
}

class TitleDots : public CleanStaticsFixture {
 protected:
  // Replaces the whole title text on the shared player, so entries from an earlier case can't
  // carry over.
  std::vector<std::string> Dots(const std::string& owned, const inventory::HallOfFame& fame) {
    player.Data_string[Str::EmblemInventory_StartDate] = owned;
    return inventory::TitleDots(player, fame);
  }
  // The third member is the player's own name here, so a record with "me" in field 4 counts as
  // held by the player.
  inventory::HallOfFame Fame(std::map<std::string, std::string> holders, std::map<std::string, std::string> legends) {
    return {std::move(holders), std::move(legends), "me"};
  }
  playerinfo player;
};

// Title 11 is matched with holder kind 14 and title 54 with kind 1. The entry is from March: a
// rival's date in February lies before it and lights the dot, one in April does not. An empty
// record is a vacant place and lights it too, while a missing kind or a record that ends before
// its date field lights nothing. For kind 1 the two date fields disagree, 7 later and 8 earlier,
// and the lit dot shows that field 8 decides.
TEST_F(TitleDots, HolderTitlesCompareTheirDateWithTheCurrentHolders) {
  const std::string owned = "11*2026-03-01 00:00:00#";
  struct Case {
    const char* name;
    std::string entries;
    std::map<std::string, std::string> holders;
    bool dot;
  } cases[] = {
      {"held by the player", owned, {{"14", Record("me", "0", "2026-02-01 00:00:00")}}, false},
      {"held by another since earlier", owned, {{"14", Record("rival", "0", "2026-02-01 00:00:00")}}, true},
      {"held by another since later", owned, {{"14", Record("rival", "0", "2026-04-01 00:00:00")}}, false},
      {"the entry has no date", "11*#", {{"14", Record("rival", "0", "2026-02-01 00:00:00")}}, false},
      {"a vacant place", owned, {{"14", ""}}, true},
      {"no record of the kind", owned, {{"15", ""}}, false},
      {"a record too short", owned, {{"14", "0#1#2#3#rival#5#6"}}, false},
      {"date field 8 for kind 1", "54*2026-03-01 00:00:00#",
       {{"1", Record("rival", "0", "2027-01-01 00:00:00", "2026-02-01 00:00:00")}}, true},
      {"a title with no rule", "12*2026-03-01 00:00:00#", {{"14", ""}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(!Dots(c.entries, Fame(c.holders, {})).empty(), c.dot);
  }
  // A vacant place is not enough by itself: with no owned entry there is no title to light.
  EXPECT_TRUE(Dots("", Fame({{"14", ""}}, {})).empty());
}

// Title 6 is compared with field 5 of ranks 1 to 4. A 9 at all four leaves it dark, a 5 at one of
// them lights it, and so does a 6 held by someone else. A vacant or absent rank lights it as well,
// unless the player holds the title: "me" with 6 at rank 1 outweighs the vacant rank 2.
TEST_F(TitleDots, LegendTitlesCompareWithTheLegendRanks) {
  const std::string owned = "6*2026-03-01#";
  const auto place = [](const std::string& user, const std::string& title) { return Record(user, title, ""); };
  struct Case {
    const char* name;
    std::map<std::string, std::string> legends;
    bool dot;
  } cases[] = {
      {"an empty legend list", {}, true},
      {"all four ranks above the title",
       {{"1", place("a", "9")}, {"2", place("b", "9")}, {"3", place("c", "9")}, {"4", place("d", "9")}}, false},
      {"a rank below the title",
       {{"1", place("a", "9")}, {"2", place("b", "5")}, {"3", place("c", "9")}, {"4", place("d", "9")}}, true},
      {"a vacant rank", {{"1", place("a", "9")}, {"2", ""}, {"3", place("c", "9")}, {"4", place("d", "9")}}, true},
      {"a tie with another holder",
       {{"1", place("a", "9")}, {"2", place("b", "6")}, {"3", place("c", "9")}, {"4", place("d", "9")}}, true},
      {"fewer than four ranks", {{"1", place("a", "9")}, {"2", place("b", "9")}}, true},
      {"the player holds it, even with a later vacant rank",
       {{"1", place("me", "6")}, {"2", ""}, {"3", place("c", "9")}, {"4", place("d", "9")}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Compares the returned list itself, so the title must come back once, as its id without the
    // date.
    EXPECT_EQ(Dots(owned, Fame({}, c.legends)), c.dot ? std::vector<std::string>{"6"} : std::vector<std::string>{});
  }
}

class TreasureDot : public CleanStaticsFixture {};

// The count needed depends on the goods type: 10 for type 8, 5 for type 7, and 1 for the other
// types tried, the empty one included. The last case holds 2 to the power of 40, whose lower 32
// bits are all zero, so a count cut to 32 bits would read 0 and leave the dot dark.
TEST_F(TreasureDot, UsableHeldGoodsLightItWithTheirKindsThreshold) {
  using G = GDM::goodstype_;
  using Int = playerinfo::ST_characterdata_int;
  // A goods row names its counter by the index into Data_int, written as text. The row and the
  // player's count must use the same index, or the rule would look at a counter that stays unset.
  const std::string slot = std::to_string(static_cast<int32_t>(Int::AwakenStone));
  struct Case {
    const char* name;
    std::string type, ininven, isuse;
    int64_t held;
    bool dot;
  } cases[] = {
      {"type 8 held 9 times", "8", "1", "1", 9, false},
      {"type 8 held 10 times", "8", "1", "1", 10, true},
      {"type 7 held 4 times", "7", "1", "1", 4, false},
      {"type 7 held 5 times", "7", "1", "1", 5, true},
      {"another type held once", "3", "1", "1", 1, true},
      {"an empty type", "", "1", "1", 1, true},
      {"not usable", "3", "1", "0", 1, false},
      {"not in the inventory", "3", "0", "1", 1, false},
      {"none held", "3", "1", "1", 0, false},
      {"past 32 bits", "8", "1", "1", int64_t{1} << 40, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GridRows rows;
    rows.Fill(GDM::goodstype, {GridRows::Row("1", G::max, {{G::goodsid, "36"}, {G::type, c.type}, {G::linkintdata, slot},
                                                          {G::ininven, c.ininven}, {G::isuse, c.isuse}})});
    playerinfo player;
    player.Data_int[Int::AwakenStone] = c.held;
    EXPECT_EQ(inventory::TreasureDot(player), c.dot);
  }
}

// The player holds nothing that lights a dot but what a case gives her: one goods kind of
// Piece10 (counted in `AwakenStone`), grade-5 items, illustration pieces and titles.
class PropertyDots : public GameStageFixture {
 protected:
  using Int = playerinfo::ST_characterdata_int;
  void SetUp() override {
    GameStageFixture::SetUp();
    step(2);
    using I = GDM::itemTemplate_;
    using G = GDM::goodstype_;
    m_rows.Fill(GDM::itemTemplate, {GridRows::Row("1", I::max, {{I::type, "1"}, {I::bigtype, "1"}, {I::grade, "5"}})});
    m_rows.Fill(GDM::goodstype, {GridRows::Row("1", G::max, {{G::goodsid, "36"}, {G::type, "8"}, {G::ininven, "1"},
                                                            {G::isuse, "1"},
                                                            {G::linkintdata, std::to_string(static_cast<int32_t>(Int::AwakenStone))}})});
    playerinfo& player = Player(game());
    // Whatever the stage put into these records is cleared, so that an unlit result in a case
    // can't be upset by it.
    player.inventory_item.clear();
    player.inventory_memory.clear();
    player.Data_string[Str::EmblemInventory_StartDate] = "";
    PvpStateOf(ui()).hallofFameList.clear();
    // The empty legend list has a second use: it is what lights title 6 in the last case of the
    // table.
    PvpStateOf(ui()).hallofFameLegendList.clear();
  }
  // The dots shown, property root paths as they stand, the lobby's prefixed "lobby:".
  std::vector<std::string> Lit() {
    // The result follows the order of the two path lists, property first and lobby after. The
    // cases compare whole vectors, so their expected dots have to be written in that order.
    const auto& roots = PartOf<ProcessButtonCorePart>(ui()).MainUIObj;
    eng::Object* property = roots[static_cast<size_t>(ProcessButtonCorePart::eMainUI::property)].get();
    eng::Object* lobby = roots[static_cast<size_t>(ProcessButtonCorePart::eMainUI::lobby)].get();
    std::vector<std::string> lit;
    for (const char* path : {"ItemList/Dot", "memory/Dot", "treasure/Dot", "illustration/Dot",
                             "illustration/illustrationWindow/illustrationScrollview/Dot", "Title/Dot"}) {
      eng::Object* dot = property->try_find(path);
      // A path that no longer resolves fails the test by name; without this check it would pass as
      // an unlit dot.
      EXPECT_NE(dot, nullptr) << path;
      if (dot != nullptr && dot->active_self()) lit.push_back(path);
    }
    for (const char* path : {"LobbyBottom/BtnItem/On", "LobbyBottom/BtnGirlFriend/On"}) {
      eng::Object* dot = lobby->try_find(path);
      EXPECT_NE(dot, nullptr) << path;
      if (dot != nullptr && dot->active_self()) lit.push_back(std::string("lobby:") + path);
    }
    return lit;
  }
  GridRows m_rows;
};

// Ten held of the type 8 goods light the treasure tab but not the lobby button, while items,
// illustration pieces and titles light both. Nine illustration pieces are too few and ten suffice,
// and they light two dots inside the window.
TEST_F(PropertyDots, EachKindLightsItsTabAndTheLobbyItemButtonLeavesTheTreasureOut) {
  struct Case {
    const char* name;
    bool upgradable;  // a grade-5 item with a free grade-5 material
    int64_t stones, pieces;
    const char* titles;
    std::vector<std::string> lit;
  } cases[] = {
      {"nothing", false, 0, 0, "", {}},
      {"an upgradable item", true, 0, 0, "", {"ItemList/Dot", "lobby:LobbyBottom/BtnItem/On"}},
      {"a Piece10 goods held 9 times", false, 9, 0, "", {}},
      {"a Piece10 goods held 10 times", false, 10, 0, "", {"treasure/Dot"}},
      {"nine illustration pieces", false, 0, 9, "", {}},
      {"ten illustration pieces", false, 0, 10, "",
       {"illustration/Dot", "illustration/illustrationWindow/illustrationScrollview/Dot", "lobby:LobbyBottom/BtnItem/On"}},
      {"a legend title with no legend list", false, 0, 0, "6*2026-03-01#", {"Title/Dot", "lobby:LobbyBottom/BtnItem/On"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    playerinfo& player = Player(game());
    player.inventory_item.clear();
    if (c.upgradable) {
      // Number 1 is the level-3 base and number 2 the level-1 material; both have item id 1, so
      // grade and bigtype agree.
      items_test::AddItem(player, 1, 1, 3);
      items_test::AddItem(player, 2, 1, 1);
    }
    player.Data_int[Int::AwakenStone] = c.stones;
    player.Data_int[Int::illustrationpices] = c.pieces;
    player.Data_string[Str::EmblemInventory_StartDate] = c.titles;
    // The pass must also switch dots off: the case after the upgradable item expects none,
    // although the one before it left two lit.
    PartOf<GameManagerInventoryDotsPart>(game()).checkpropertydot();
    EXPECT_EQ(Lit(), c.lit);
    // The stored title list is checked beside the dot, and has to be empty exactly in the cases
    // that own no title.
    EXPECT_EQ(PartOf<GameManagerInventoryDotsPart>(game()).redDotEmblem.empty(), std::string(c.titles).empty());
  }
}

}  // namespace
