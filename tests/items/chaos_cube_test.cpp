/*
 * Drives the cube screen from recipe table to server request and back: dots, paging and its lock,
 * discounts, material picking, the make button, result windows and the fix popups. Most tests fill
 * the tables, open the screen through ChangeUI, tap objects by path, let time pass with advance
 * and compare the packets sent since a noted RequestCount. Others call the rule functions
 * directly, without the screen. State lives in the player record, the settings and the game
 * manager, so loops over cases reset what the previous case changed and redraw before they look.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/battle/boss/dimension_crack_battle.h"
#include "game/data/player/device_time.h"
#include "game/items/chaos_cube_rules.h"
#include "game/items/game_manager_items_header_part.h"
#include "game/items/game_manager_items_part.h"
#include "game/items/process_button_chaos_cube_dots_part.h"
#include "game/items/process_button_chaos_cube_fixes_part.h"
#include "game/items/process_button_chaos_cube_part.h"
#include "game/items/process_button_chaos_cube_results_part.h"
#include "game/items/process_button_item_growth_part.h"
#include "game/net/game_manager_access.h"
#include "game/items/game_manager_store_settings_part.h"
#include "game/net/header/reply_header.h"
#include "game/replies/data_record.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/worldmap/game_manager_worldmap_part.h"
#include "items/chaos_cube_fixture.h"

namespace chaos_cube_test {
namespace {

using Dots = std::map<std::string, std::string>;
using UI = ProcessButtonCorePart::UI_STATE;

// Recipe 1 (item tab) asks one item 1 at level 1; recipe 2 (girl tab) two girls 1; recipe 3
// (other tab) five stones; recipe 4 an item nobody owns.
class CubeDots : public ChaosCubeStage {
 protected:
  // Recipe 1 has canMakeDot 0 and its one item is owned. Recipe 2 has one of its two girls, and
  // recipe 3 starts with no stones.
  void SetUp() override {
    ChaosCubeStage::SetUp();
    Recipes({{1, "1", "1", "10", "5", "100", "0"}, {2, "2", "1", "20", "1"}, {3, "4", "1", "30", "1"}, {4, "1", "1", "40", "6"}},
            {{1, "10", "1", "1", "1", "1"}, {2, "20", "2", "1", "2", "1"}, {3, "30", "3", "4", "5", "1"}, {4, "40", "1", "3", "1", "1"}});
    AddItem(100, 1, 1);
    AddGirl(200, "1", "1", "5");
    player().Data_int[static_cast<Int>(20)] = 0;
  }
  // The list is text with a comma after each recipe number, such as "1,2,", kept under a key made
  // of both the server and the player id.
  void View(const std::string& list) { services().settings->set_text("chaoscube_clicked_List2" + FileManager::ServerID + FileManager::id, list); }
};

// The dot value is "2" when price and materials are covered and "1" when only part is there. With
// 1000 money recipe 1 gets "2", as its item and the price of 100 are present, and recipe 2 gets
// "1" for one girl of two. Two stones of five give recipe 3 a "1", none give no entry. Recipe 4
// has nothing owned and never appears. With 50 money recipe 1 falls to "1".
TEST_F(CubeDots, RecipesGetTheirDotsFromTheMaterialsAndTheViewedList) {
  struct Case {
    const char* name;
    int64_t money, stones;
    std::string viewed;
    Dots dots;
  } cases[] = {
      {"all present: made now; partly owned: not viewed yet", 1000, 0, "", {{"1", "2"}, {"2", "1"}}},
      {"the stones present but short", 1000, 2, "", {{"1", "2"}, {"2", "1"}, {"3", "1"}}},
      {"viewed: a canMakeDot 0 recipe stays quiet, a partly owned one too", 1000, 0, "1,2,", {}},
      {"the price goods at 0 give no dot at all", 0, 5, "", {}},
      {"too little money: partly owned", 50, 0, "", {{"1", "1"}, {"2", "1"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player().Data_int[Int::money] = c.money;
    player().Data_int[static_cast<Int>(20)] = c.stones;
    View(c.viewed);
    PartOf<ProcessButtonChaosCubeDotsPart>(ui()).ChaosCubeMaterialDotCheck(false);
    EXPECT_EQ(PartOf<ProcessButtonChaosCubeDotsPart>(ui()).CubeDotDict, c.dots);
  }
  // The world map only asks whether there is any dot: it stops at the first.
  player().Data_int[Int::money] = 1000;
  View("");
  // Recipe 2 would earn a dot as well, so its absence from the dictionary shows the early stop.
  PartOf<ProcessButtonChaosCubeDotsPart>(ui()).ChaosCubeMaterialDotCheck(true);
  EXPECT_EQ(PartOf<ProcessButtonChaosCubeDotsPart>(ui()).CubeDotDict, (Dots{{"1", "2"}}));
}

// Opening the screen draws recipe 1 first but does not count as viewing it: the dot is still there
// until the row is tapped.
TEST_F(CubeDots, ViewingARecipeDropsItsDotAndMarksTheTabs) {
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::ChaosCube, "");
  ASSERT_NE(Screen(), nullptr);
  EXPECT_TRUE(Shown(Screen(), "BgTab/TabItem/On"));
  EXPECT_TRUE(Shown(Screen(), "BgTab/TabGirl/On"));
  // Recipe 3 is the only recipe of this tab and the player has no stones, so there is nothing to
  // mark.
  EXPECT_FALSE(Shown(Screen(), "BgTab/TabETC/On"));
  ASSERT_EQ(Rows(), 2u);  // recipes 1 and 4 on page 1 of the item tab
  EXPECT_TRUE(Shown(Row(0), "On"));
  Tap(Row(0), "");
  EXPECT_FALSE(Shown(Row(0), "On")) << "canMakeDot 0: viewing removes the dot";
  EXPECT_TRUE(Shown(Row(0), "CubeMakeOff"));
  EXPECT_EQ(services().settings->get_text("chaoscube_clicked_List2" + FileManager::ServerID + FileManager::id, ""), "1,");
  // Recipe 1 held the only dot of the item tab, as recipe 4 has none, so the tab mark goes
  // together with the row's dot.
  EXPECT_FALSE(Shown(Screen(), "BgTab/TabItem/On"));
  Tap(Row(1), "");  // no dot: not added to the viewed list
  EXPECT_EQ(services().settings->get_text("chaoscube_clicked_List2" + FileManager::ServerID + FileManager::id, ""), "1,");
}

// Item pages 1 to 7; page 6 makes items 1 and 2 and needs three of them to open page 7.
class CubePages : public ChaosCubeStage {
 protected:
  // Recipes 1 to 5 fill pages 1 to 5 with one row each. Recipes 6 and 7 share page 6 with a
  // nextcount of 3, recipe 8 is page 7, and recipe 9 gives the girl tab its single page. They
  // share link 9, so one material line serves them.
  void SetUp() override {
    ChaosCubeStage::SetUp();
    std::vector<Recipe> recipes;
    for (int32_t p = 1; p <= 5; ++p) recipes.push_back({p, "1", std::to_string(p), "9", "9"});
    recipes.push_back({6, "1", "6", "9", "1", "100", "1", "3"});
    recipes.push_back({7, "1", "6", "9", "2", "100", "1", "3"});
    recipes.push_back({8, "1", "7", "9", "3"});
    recipes.push_back({9, "2", "1", "9", "1"});
    Recipes(recipes, {{1, "9", "3", "1", "1", "1"}});
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::ChaosCube, "");
  }
  void Next() { Tap(Screen(), "CubeItemList/Arrow_R"); }
};

// The lock compares the number of owned records of the page's products with nextcount. Items 1 and
// 2 make two records, which is below 3, so the arrow leaves the page at 6 and opens a message. A
// third record opens page 7.
TEST_F(CubePages, TheLockNeedsThePagesItemsAndGoingBackIsNeverLocked) {
  cube().UpdateMainChaosCube("6", "1", "0", false, "", "", "", "");
  // These are the makelinks of recipes 6 and 7, the items the lock looks for in the inventory.
  EXPECT_EQ(cube().LastCubeTabData, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(cube().NextOpenCount, 3);
  AddItem(100, 1, 1);
  AddItem(101, 2, 1);
  Next();
  EXPECT_EQ(cube().LastBigType, 6) << "two of three: the page stays";
  EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.alive());
  AddItem(102, 1, 4);  // a second record of item 1 counts too
  Next();
  EXPECT_EQ(cube().LastBigType, 7);
  EXPECT_EQ(Setting("bigtype"), "7");
  // The last page: the sealed arrow instead of the next one.
  EXPECT_FALSE(Shown(Screen(), "CubeItemList/Arrow_R"));
  EXPECT_TRUE(Shown(Screen(), "CubeItemList/Arrow_RSub"));
  // With the inventory empty the lock of page 6 would refuse, so reaching page 6 again shows that
  // the left arrow does not ask it.
  player().inventory_item.clear();
  Tap(Screen(), "CubeItemList/Arrow_L");
  EXPECT_EQ(cube().LastBigType, 6);
  EXPECT_EQ(Rows(), 2u);
}

// Starting from page 3 makes the return to page 1 visible. The girl tab has just that page, so it
// has neither a previous arrow nor a working next one.
TEST_F(CubePages, TabsStartOnPageOneAndTheSealedArrowOnlyRefuses) {
  cube().UpdateMainChaosCube("3", "1", "0", false, "", "", "", "");
  Tap(Screen(), "BgTab/TabGirl");
  EXPECT_EQ(cube().LastiType, 2);
  EXPECT_EQ(cube().LastBigType, 1);
  EXPECT_FALSE(Shown(Screen(), "CubeItemList/Arrow_L"));
  EXPECT_TRUE(Shown(Screen(), "CubeItemList/Arrow_RSub"));
  // The sealed arrow can be tapped, but it answers with a message and leaves the page number
  // alone.
  Tap(Screen(), "CubeItemList/Arrow_RSub");
  EXPECT_EQ(cube().LastBigType, 1);
  EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.alive());
}

// An entry has eight fields parted by "_": start, end, tab, recipe, icon, server range, price
// percentage and rate; "$" parts the entries. A malformed entry is passed over with one warning,
// and reading goes on with the next. An entry that is well formed but does not apply, an empty
// start and the plain "0" stay silent.
TEST(CubeDiscount, EntriesAreReadDefensively) {
  const int64_t now = devicetime::FromCivil(2026, 6, 1, 12);
  const std::string good = "2026-05-01 00:00:00_2026-07-01 00:00:00_1_5_icon_12:20_80_30";
  // The first five fields of the good entry, so a case can append its own range, percentage and
  // rate and leave the rest valid.
  const std::string window = "2026-05-01 00:00:00_2026-07-01 00:00:00_1_5_icon_";
  struct Case {
    const char* name;
    std::string all;
    int64_t server;
    bool found;
    const char* warning = nullptr;  // a skipped entry says why
  } cases[] = {
      {"inside the window and the range", good, 15, true},
      {"outside the server range", good, 21, false},
      {"outside the window", "2026-07-01 00:00:00_2026-08-01 00:00:00_1_5_icon_12:20_80_30", 15, false},
      {"an empty start is skipped, the next entry read", "_x_1_5_icon_12:20_80_30$" + good, 15, true},
      {"missing fields", "2026-05-01 00:00:00_2026-07-01 00:00:00_1_5", 15, false, "8 needed"},
      {"the server's 0 for none", "0", 15, false},
      {"a bad date", "someday_2026-07-01 00:00:00_1_5_icon_12:20_80_30", 15, false, "unreadable dates"},
      {"a reversed range", window + "20:12_80_30", 15, false, "is not from:to"},
      {"a price that is no number", window + "12:20_x_30", 15, false, "not a number"},
      {"another recipe", "2026-05-01 00:00:00_2026-07-01 00:00:00_1_6_icon_12:20_80_30", 15, false},
      {"a bad end date, then a good entry", "2026-05-01 00:00:00_soon_1_5_icon_12:20_80_30$" + good, 15, true,
       "unreadable dates"},
      {"a range without its end, then a good entry", window + "12_80_30$" + good, 15, true, "is not from:to"},
      {"a range of words", window + "a:b_80_30", 15, false, "is not from:to"},
      {"a rate that is no number, then a good entry", window + "12:20_80_x$" + good, 15, true, "not a number"},
      {"missing fields, then a good entry", "2026-05-01 00:00:00_x_1$" + good, 15, true, "8 needed"},
      {"a negative price percentage, then a good entry", window + "12:20_-9223372036854775808_30$" + good, 15, true,
       "not a number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> warnings;
    std::optional<chaos_cube::Discount> d;
    {
      // The sink lives only in this inner block, so it collects the warnings of the one call and
      // none from the checks that follow.
      eng::ScopedLogSink sink([&](const eng::LogRecord& r) {
        if (r.level >= eng::LogLevel::warning) warnings.push_back(r.text);
      });
      d = chaos_cube::ActiveDiscount(c.all, "1", "5", now, c.server);
    }
    ASSERT_EQ(d.has_value(), c.found);
    if (d) {
      // The entry comes back as its own text, not as the whole list, also where a broken entry
      // stands before it.
      EXPECT_EQ(d->entry, good);
      EXPECT_EQ(d->percent, 80);
      EXPECT_EQ(d->rate, 30);
    }
    if (c.warning == nullptr) {
      // gtest evaluates the streamed part only when the check fails, so front() is not reached on
      // an empty vector.
      EXPECT_TRUE(warnings.empty()) << warnings.front();
    } else {
      // Exactly one warning is wanted, so a broken entry must neither be reported twice nor drag
      // the good one behind it into the log.
      ASSERT_EQ(warnings.size(), 1u);
      EXPECT_NE(warnings[0].find(c.warning), std::string::npos) << warnings[0];
    }
  }
  EXPECT_EQ(chaos_cube::DiscountedPrice(1000, 80), 800);
  // 999 * 50 / 100 is 499.5; the half is dropped, not rounded up.
  EXPECT_EQ(chaos_cube::DiscountedPrice(999, 50), 499);
  // A server's outsized percentage must not wrap the price round to a negative one, which
  // the make button would take as affordable.
  constexpr int64_t most = std::numeric_limits<int64_t>::max();
  EXPECT_EQ(chaos_cube::DiscountedPrice(most, 200), most);
  // The price itself is within range here, but multiplied by the percentage it is not, so the
  // result stops at the largest value.
  EXPECT_EQ(chaos_cube::DiscountedPrice(most / 2, 999999999), most);
}

// Adds nothing to the stage: each test fills the recipes it needs.
class CubeRecipe : public ChaosCubeStage {};

// The entry names tab 1 and recipe 1's makelink 5, and server 15 lies in 12:20. The price becomes
// 1000 * 80 / 100 = 800, the event label shows the 20 taken off, and the rate shown changes from
// 50 % (rat 5000) to the entry's 30 %.
TEST_F(CubeRecipe, ADiscountChangesPriceRateAndLabel) {
  Recipes({{1, "1", "1", "10", "5", "1000"}}, {{1, "10", "3", "1", "10", "1"}});
  // The window is wide because the screen compares it with the clock and not with a time the test
  // hands in.
  PartOf<GameManagerStoreSettingsPart>(game()).admin_cubeDicount =
      "2000-01-01 00:00:00_2100-01-01 00:00:00_1_5_icon_12:20_80_30";
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::ChaosCube, "");
  ASSERT_NE(Screen(), nullptr);
  EXPECT_EQ(LabelText(Screen(), "BgCubeRun/BtnRunCube/BraveryMarkCount"), "800");
  EXPECT_TRUE(Shown(Screen(), "BgCubeRun/CubeEvent"));
  // Only the leading number is compared, so the text after it may vary.
  EXPECT_EQ(LabelText(Screen(), "BgCubeRun/CubeEvent/EventPercent").substr(0, 2), "20");
  EXPECT_NE(LabelText(Screen(), "probabilityText").find("30 %"), std::string::npos);
  EXPECT_EQ(cube().adminCubeDiscountData, PartOf<GameManagerStoreSettingsPart>(game()).admin_cubeDicount);
  // Goods kinds 1 to 3 show the need alone.
  EXPECT_EQ(LabelText(Slot(0), "MaterialCount"), "10");
  PartOf<GameManagerStoreSettingsPart>(game()).admin_cubeDicount.clear();
  // Clearing the list does not touch labels already drawn; this redraw looks the discount up again
  // and finds none.
  cube().UpdateMainChaosCube("", "", "1", false, "", "", "", "");
  EXPECT_EQ(LabelText(Screen(), "BgCubeRun/BtnRunCube/BraveryMarkCount"), "1000");
  EXPECT_NE(LabelText(Screen(), "probabilityText").find("50 %"), std::string::npos);
}

// Three units of item 5 at level 5 are asked. Record 101 matches and is free, so it fills the
// first slot. Record 103 is at level 3, so the second slot offers to upgrade it. Neither the
// equipped 102 nor the level 7 record 104 is chosen, and the third slot is left without an offer.
TEST_F(CubeRecipe, ItemSlotsTakeTheFreeCopyThenOfferTheUpgrade) {
  Recipes({{1, "1", "1", "50", "6"}}, {{7, "50", "1", "5", "3", "5"}});
  AddItem(101, 5, 5);
  AddItem(102, 5, 5, 1);  // in an equipment slot
  AddItem(103, 5, 3);
  AddItem(104, 5, 7);  // above the level: neither used nor offered
  const auto slots = chaos_cube::ResolveSlots(player(), "50", 6, {}, devicetime::Now(), [](std::string_view) { return 0; });
  ASSERT_EQ(slots.size(), 3u);
  EXPECT_EQ(slots[0].chosen, "101");
  EXPECT_EQ(slots[1].offer, chaos_cube::Slot::Offer::upgrade);
  EXPECT_EQ(slots[1].offerIndex, "103");
  EXPECT_EQ(slots[2].offer, chaos_cube::Slot::Offer::none);
  // Each unit becomes the material's row number, "*" and the chosen record, joined by "&". An
  // unfilled unit has 0, so the list keeps three entries.
  EXPECT_EQ(chaos_cube::MaterialList(slots), "7*101&7*0&7*0");
  // On screen: the upgrade cover on slot 2, none on slot 3, and the make button refuses.
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::ChaosCube, "");
  ASSERT_NE(Screen(), nullptr);
  // A slot stands for one unit, so an item material with a count of 3 shows "1 / 1" on a filled
  // slot and not "1 / 3".
  EXPECT_EQ(LabelText(Slot(0), "MaterialCount"), "1 / 1");
  EXPECT_TRUE(Shown(Slot(1), "Cover/Reinforce"));
  EXPECT_FALSE(Shown(Slot(1), "Cover/Equip"));
  EXPECT_FALSE(Shown(Slot(2), "Cover"));
  EXPECT_EQ(LabelText(Slot(1), "reinforceCount"), "+5");
  // Noted before the tap, so that the later check sees only packets sent by the tap.
  const size_t from = RequestCount();
  Tap(Screen(), "BgCubeRun/BtnRunCube");
  EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.alive());
  EXPECT_TRUE(SentTotalpackets(from).empty());
}

// Two copies of girl 1 and one accessory 77 are asked. Card 204 has the lowest friendship but is
// the main girl, and 205 is another girl. Of the rest 202 has friendship 10, 203 has 20 but wears
// an accessory, and 201 has 50. The picks are therefore 202 and then 201: wearing nothing weighs
// more than a low friendship.
TEST_F(CubeRecipe, MaterialPickingSparesWhatThePlayerStillUses) {
  Recipes({{1, "2", "1", "60", "1"}}, {{1, "60", "2", "1", "2", "1"}, {2, "60", "5", "77", "1", "2"}});
  AddGirl(201, "1", "1", "50");
  AddGirl(202, "1", "1", "10");
  AddGirl(203, "1", "1", "20", "0*905");  // wears an accessory
  AddGirl(204, "1", "1", "1");            // the lobby's main girl
  AddGirl(205, "2", "1", "1");            // another girl
  // The player record stores the main girl as 100000000 plus the card index, while the guard below
  // takes the bare index 204.
  player().Data_int[Int::maingirlindex] = 100000000 + 204;
  AddAccessory(301, "77", "2", true);  // locked
  AddAccessory(302, "77", "2");
  // The amount lookup answers 0 throughout; the slots still fill, as this recipe asks for girls
  // and an accessory and not for goods.
  const auto owned = [](std::string_view) { return int64_t{0}; };
  chaos_cube::GirlGuards guards;
  guards.mainGirlIndex = 204;
  auto slots = chaos_cube::ResolveSlots(player(), "60", 6, guards, devicetime::Now(), owned);
  ASSERT_EQ(slots.size(), 3u);
  EXPECT_EQ(slots[0].chosen, "202") << "the lowest friendship among those wearing nothing";
  EXPECT_EQ(slots[1].chosen, "201");
  EXPECT_EQ(slots[2].chosen, "302") << "never the locked accessory";
  // This guard goes by girl id and not by card index, so it rules out every copy of girl 1 at
  // once.
  guards.contentJoinIds = {"1"};
  slots = chaos_cube::ResolveSlots(player(), "60", 6, guards, devicetime::Now(), owned);
  EXPECT_EQ(slots[0].chosen, "0") << "a girl taking part in a content is not given up";
}

// A recipe of the girl tab puts a second question before the request. The packet "122,1,3*0,0"
// carries recipe 1, the material list with row 3 and slot 0 of the money goods, and the position 0
// of the row in the list.
TEST_F(CubeRecipe, TheGirlRecipeAsksTwiceAndTheRequestCarriesItsThreeFields) {
  Recipes({{1, "2", "1", "70", "1", "100"}}, {{3, "70", "3", "1", "10", "1"}});
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::ChaosCube, "");
  ASSERT_NE(Screen(), nullptr);
  Tap(Screen(), "BgTab/TabGirl");
  // The remembered state is made of the recipe's link, its number and its position on the page.
  EXPECT_EQ(Setting("strindex"), "70");
  EXPECT_EQ(Setting("mainDate"), "1");
  EXPECT_EQ(Setting("selectIndex"), "0");
  const size_t from = RequestCount();
  Tap(Screen(), "BgCubeRun/BtnRunCube");
  advance(0.3f);
  ASSERT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.alive());
  Tap(PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.get(), "Yes");
  // Time must pass between the answers, because the second question is a new popup that takes the
  // place of the first in askpopupobj.
  advance(0.5f);
  ASSERT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.alive()) << "the girl question";
  EXPECT_TRUE(SentTotalpackets(from).empty());
  Tap(PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.get(), "Yes");
  advance(0.5f);
  EXPECT_TRUE(SentTotalpackets(from).empty()) << "the wait runs 1 s";
  // Half a second has gone by since the last Yes, so this passes the 1 s mark with room to spare.
  advance(1.f);
  EXPECT_EQ(SentTotalpackets(from), std::vector<std::string>{"122,1,3*0,0"});
}

// Row 1 of the list is recipe 2, so a position of 1 goes with link 81. Tapping it writes the
// settings, and closing and reopening the screen without a parameter has to find the same row
// through them.
TEST_F(CubeRecipe, TheRememberedRecipeReopensAndARecordRedrawsIt) {
  Recipes({{1, "1", "1", "80", "5"}, {2, "1", "1", "81", "6"}}, {{1, "80", "1", "4", "1", "2"}, {2, "81", "1", "5", "1", "1"}});
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::ChaosCube, "");
  Tap(Row(1), "");
  EXPECT_EQ(Setting("strindex"), "81");
  EXPECT_EQ(Setting("selectIndex"), "1");
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::none, "");
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::ChaosCube, "");
  ASSERT_NE(Screen(), nullptr);
  EXPECT_TRUE(Shown(Row(1), "CubeMakeOff"));
  EXPECT_FALSE(Shown(Row(0), "CubeMakeOff"));
  // A fix came back (kind 260, the fixed copy as Data): the remembered recipe is redrawn and
  // the copy highlighted.
  AddItem(150, 5, 1);
  // The record carries only the copy's number. Which recipe to draw comes from the settings
  // written by the tap above, and the copy must already be in the inventory for the slot to take
  // it.
  DataRecord record{};
  record.index = 260;
  record.Data = "150";
  PartOf<GameManagerItemsPart>(game()).Record_UpdateSubChaosCube(record);
  EXPECT_TRUE(Shown(Slot(0), "OnEffect"));
  EXPECT_EQ(LabelText(Slot(0), "MaterialCount"), "1 / 1");
}

// The window opens for grade 7 and grade 4 items but not for the grade 5 one, nor for a number the
// player does not own. Only one result window exists at a time, so a new result destroys the one
// still open.
TEST_F(CubeRecipe, AMakeResultReplacesTheOpenWindowAndChecksTheItem) {
  auto& growth = PartOf<ProcessButtonItemGrowthPart>(ui());
  PartOf<ProcessButtonChaosCubeResultsPart>(ui()).ChaosCubeMake(999);
  EXPECT_FALSE(growth.evolutionafterobj.alive()) << "no such item: no window";
  AddItem(10, 8, 1);  // grade 5
  PartOf<ProcessButtonChaosCubeResultsPart>(ui()).ChaosCubeMake(10);
  EXPECT_FALSE(growth.evolutionafterobj.alive());
  AddItem(11, 7, 3);  // grade 7
  PartOf<ProcessButtonChaosCubeResultsPart>(ui()).ChaosCubeMake(11);
  eng::Object* first = growth.evolutionafterobj.get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(LabelText(first, "ItemUpgrade/Item/level"), "+3");
  EXPECT_EQ(LabelText(first, "Container/State1/BonusStat2"), "+5%");
  // A handle can still be asked after its object is destroyed, which the plain pointer taken above
  // cannot.
  const eng::Handle<eng::Object> old = growth.evolutionafterobj;
  AddItem(12, 1, 1);
  PartOf<ProcessButtonChaosCubeResultsPart>(ui()).ChaosCubeMake(12);
  EXPECT_FALSE(old.alive()) << "the older window is gone";
  ASSERT_NE(growth.evolutionafterobj.get(), nullptr);
  // Item 12 is at level 1, where the level label stays hidden; item 11 at level 3 showed "+3".
  EXPECT_FALSE(Shown(growth.evolutionafterobj.get(), "ItemUpgrade/Item/level"));
  advance(4.5f);
  EXPECT_TRUE(Shown(growth.evolutionafterobj.get(), "Container"));
}

}  // namespace
}  // namespace chaos_cube_test

namespace chaos_cube_test {
namespace {

// The last recipe field gives it rate box 7, and the list button asks the server for that box by
// number. Nothing is drawn until a successful answer arrives, and touching the background closes
// the list again.
TEST_F(CubeRecipe, TheRateListShowsWhatTheBoxGivesAndHidesWithOneAction) {
  Recipes({{1, "1", "1", "90", "5", "100", "1", "", "1", "5000", "7"}}, {{1, "90", "3", "1", "1", "1"}});
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::ChaosCube, "");
  ASSERT_NE(Screen(), nullptr);
  // A random recipe: its list button asks the server for the box.
  const size_t from = RequestCount();
  Tap(Screen(), "MakeItem/MakeItemlLIst");
  EXPECT_EQ(SentTotalpackets(from), std::vector<std::string>{"157,7,,"});
  ReplyHeader failed;
  // The list stands in fields[3], and here it is readable, so only the failure can keep the window
  // shut.
  failed.fields = {"40", "False", "157", "21#3", "", "", "", "", "", ""};
  PartOf<GameManagerItemsHeaderPart>(game()).Header_GetRateBoxList(failed);
  EXPECT_FALSE(Shown(Screen(), "MakeItem/MakeItemlLIst/Info")) << "a failed answer draws nothing";
  ReplyHeader ok = failed;
  // The copied fields[1] still reads "False": the handler goes by the success member and not by
  // that text.
  ok.success = true;
  // Entries are parted by "&" and hold a kind and a value parted by "#". Kind 23 gives a girl row,
  // 21 an item row and 2 a goods row, for which the value is the amount.
  ok.fields[3] = "23#1&21#3&2#50000";
  PartOf<GameManagerItemsHeaderPart>(game()).Header_GetRateBoxList(ok);
  // The same answer is handled twice on purpose: rows added to the old ones would make six instead
  // of three, and the background button would end up with two click entries.
  PartOf<GameManagerItemsHeaderPart>(game()).Header_GetRateBoxList(ok);
  eng::Object* info = Screen()->find("MakeItem/MakeItemlLIst/Info");
  ASSERT_TRUE(Shown(Screen(), "MakeItem/MakeItemlLIst/Info"));
  eng::Object* grid = info->find("ItemListScrollView/ItemListGrid");
  ASSERT_EQ(grid->child_count(), 3u) << "each answer rebuilds the rows";
  EXPECT_TRUE(Shown(grid->child(0), "MakeItemlList_girl"));
  EXPECT_TRUE(Shown(grid->child(1), "MakeItemlList_Item"));
  EXPECT_TRUE(Shown(grid->child(2), "MakeItemlList_goods"));
  EXPECT_NE(LabelText(grid->child(2), "MakeItemText").find(" 50000"), std::string::npos);
  EXPECT_EQ(info->find("TouchBack")->get<eng::ui::Button>()->on_click().entries().size(), 1u) << "replaced, not added to";
  Tap(info, "TouchBack");
  EXPECT_FALSE(Shown(Screen(), "MakeItem/MakeItemlLIst/Info"));
}

}  // namespace
}  // namespace chaos_cube_test

namespace chaos_cube_test {
namespace {

// Items 1 to 5: grade 7 of bigtype 8, grade 7 of bigtype 4, grade 5 of bigtype 2, grade 7 of
// bigtype 3, grade 4 of bigtype 4.
class CubeFixes : public ChaosCubeStage {
 protected:
  // Replaces the item table of the base stage, so it has to run after the base SetUp. Grade and
  // bigtype together decide which material an upgrade takes, so the five items cover the different
  // kinds. The player has 3 exArousalPiece and no AwakenStone.
  void SetUp() override {
    ChaosCubeStage::SetUp();
    const auto item = [](const char* id, const char* grade, const char* bigtype) {
      return GridRows::Row(id, Item::max, {{Item::grade, grade}, {Item::bigtype, bigtype}, {Item::profile_src, "icon"}});
    };
    m_rows.Fill(GDM::itemTemplate, {item("1", "7", "8"), item("2", "7", "4"), item("3", "5", "2"), item("4", "7", "3"),
                                    item("5", "4", "4")});
    player().Data_int[Int::exArousalPiece] = 3;
    player().Data_int[Int::AwakenStone] = 0;
  }
  eng::Object* Ask() { return PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.get(); }
  // Tells whether a message is open and closes it in the same step, so a second call gives false
  // until a new message appears. After destroy the pointer is compared with null and not followed.
  bool Boxed() {
    eng::Object* box = PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get();
    if (box != nullptr) box->destroy();
    return box != nullptr;
  }
};

// The three texts are an unknown number, an empty one and one that is no number. Item 10 is owned,
// so the refusal does not come from an empty inventory. Neither a question nor a message opens;
// the log is the only trace.
TEST_F(CubeFixes, AFixForARecordThePlayerLacksOpensNothing) {
  AddItem(10, 1, 3);
  for (const char* param : {"99", "", "ten"}) {
    SCOPED_TRACE(param);
    PartOf<ProcessButtonChaosCubeFixesPart>(ui()).OpenChaosCubeItemUpgradePopup(param);
    PartOf<ProcessButtonChaosCubeFixesPart>(ui()).OpenChaosCubeItemUnregisterPopup(param);
    PartOf<ProcessButtonChaosCubeFixesPart>(ui()).OpenChaosCubeAccessoryUpgradePopup(param);
    EXPECT_EQ(Ask(), nullptr);
    EXPECT_FALSE(Boxed());
    EXPECT_TRUE(logged(eng::LogLevel::warning, "no record \"" + std::string(param) + "\" to fix"));
  }
}

// The popup for item 10 shows the 6 pieces to the cap although the player has 3, so the number
// shown is not what the player must own to open it. Items 11, 12 and 13 are refused with a message
// for three different reasons: no second copy, no material for the kind, and an empty stock.
TEST_F(CubeFixes, TheUpgradeTakesTheMaterialOfItsKind) {
  AddItem(10, 1, 14);  // exArousalPiece: 20 - 14 = 6 to the cap
  AddItem(11, 2, 1);   // copies of itself: none free
  AddItem(12, 3, 1);   // no material at all
  AddItem(13, 4, 2);   // AwakenStone, none owned
  AddItem(14, 5, 3);
  AddItem(15, 5, 1);   // a free copy of item 5
  auto& cube = PartOf<ProcessButtonChaosCubeFixesPart>(ui());
  cube.OpenChaosCubeItemUpgradePopup("10");
  ASSERT_NE(Ask(), nullptr);
  EXPECT_EQ(LabelText(Ask(), "ItemAfter/ItemCount"), "6");
  EXPECT_EQ(LabelText(Ask(), "ItemBefore/Frame/Label"), "+14");
  for (const char* refused : {"11", "12", "13"}) {
    // A popup left open from the step before would make the null check below fail, so it is closed
    // first.
    if (eng::Object* open = Ask()) open->destroy();
    cube.OpenChaosCubeItemUpgradePopup(refused);
    EXPECT_EQ(Ask(), nullptr) << refused;
    EXPECT_TRUE(Boxed()) << refused;
  }
  cube.OpenChaosCubeItemUpgradePopup("14");
  ASSERT_NE(Ask(), nullptr);
  // The cost is one more copy of item 5, record 15, and not a number of goods, so the count label
  // stays hidden.
  EXPECT_FALSE(Shown(Ask(), "ItemAfter/ItemCount")) << "copies show the item itself";
  // Yes asks the server for the step; No sends nothing.
  const size_t from = RequestCount();
  Tap(Ask(), "BtnYES");
  advance(0.3f);
  // The packet names the record to raise, 14, and not the copy that is given up.
  EXPECT_EQ(SentTotalpackets(from), std::vector<std::string>{"320,14,,"});
}

// Item 20 is equipped at level 4, and its popup shows that level; answering No closes it. The
// accessory step costs 30 stones by its template, so 29 are refused with a message and 30 open the
// question.
TEST_F(CubeFixes, TheUnregisterAndTheAccessoryStep) {
  AddItem(20, 3, 4, 1);
  PartOf<ProcessButtonChaosCubeFixesPart>(ui()).OpenChaosCubeItemUnregisterPopup("20");
  ASSERT_NE(Ask(), nullptr);
  EXPECT_EQ(LabelText(Ask(), "ItemSolo/ItemEquip_Item/ItemLevel"), "+4");
  Tap(Ask(), "BtnNo");
  advance(0.3f);
  EXPECT_EQ(Ask(), nullptr);
  // The stage does not fill the accessory table, so the step's cost has to be supplied here.
  m_rows.Fill(GDM::AccessoryTemplate,
              {GridRows::Row("1", GDM::AccessoryTemplate_::Max, {{GDM::AccessoryTemplate_::enchantval, "30"}})});
  AddAccessory(40, "1", "3");
  player().Data_int[Int::AccessoryEnchantStone] = 29;
  PartOf<ProcessButtonChaosCubeFixesPart>(ui()).OpenChaosCubeAccessoryUpgradePopup("40");
  EXPECT_EQ(Ask(), nullptr);
  EXPECT_TRUE(Boxed());
  player().Data_int[Int::AccessoryEnchantStone] = 30;  // one step is enough, whatever is shown
  PartOf<ProcessButtonChaosCubeFixesPart>(ui()).OpenChaosCubeAccessoryUpgradePopup("40");
  ASSERT_NE(Ask(), nullptr);
  EXPECT_EQ(LabelText(Ask(), "ItemAfter/ItemCount"), "2");
}

}  // namespace
}  // namespace chaos_cube_test

namespace chaos_cube_test {
namespace {

// The other tab lists goods (3) and emblems (4) together; item page 6 locks page 7.
class CubeGoTo : public ChaosCubeStage {
 protected:
  // Recipes 1 and 3 are goods and recipe 2 between them is an emblem, which makes the position on
  // the page differ from a count of goods alone. Recipe 4 locks page 7 until three of its item are
  // owned, and the player owns none.
  void SetUp() override {
    ChaosCubeStage::SetUp();
    Recipes({{1, "3", "1", "9", "1"}, {2, "4", "1", "9", "2"}, {3, "3", "1", "9", "3"}, {4, "1", "6", "9", "1", "100", "1", "3"},
             {5, "1", "7", "9", "2"}},
            {{1, "9", "3", "1", "1", "1"}});
  }
};

// Going to recipe 3 must mark position 2. Counting only the goods rows before it would give 1 and
// mark the emblem instead.
TEST_F(CubeGoTo, TheMarkCountsTheRowsThePageListsAndTheLockStillHolds) {
  cube().GoToChaosChaosCube(3, 3);
  ASSERT_NE(Screen(), nullptr);
  EXPECT_EQ(cube().LastiType, 3);
  ASSERT_EQ(Rows(), 3u);
  EXPECT_TRUE(Shown(Row(2), "CubeMakeOff")) << "the emblem row before it counts too";
  EXPECT_EQ(Setting("selectIndex"), "2");
  // Page 7 needs three of page 6's items.
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::none, "");
  cube().GoToChaosChaosCube(5, 1);
  // The lock is asked before the screen opens, so a refusal leaves only the message.
  EXPECT_EQ(Screen(), nullptr);
  EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.alive());
  // A discount entry opens its recipe and is kept for the price.
  const std::string entry = "2000-01-01 00:00:00_2100-01-01 00:00:00_3_3_icon_1:99_50_10";
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::CubeDiscount, entry);
  ASSERT_NE(Screen(), nullptr);
  // The stage leaves the server's list empty, so the lookup finds nothing even though an entry was
  // passed in.
  EXPECT_EQ(cube().adminCubeDiscountData, "");  // the recipe view looks the entry up from the server's list
  EXPECT_TRUE(Shown(Row(2), "CubeMakeOff"));
}

// Recipe 3 can be opened and recipe 5 is behind the page lock. Both ways must destroy the field,
// so it has to go whether or not the screen opens afterwards.
TEST_F(CubeGoTo, GoingToTheCubeFromInsideTheCrackLeavesNoCrackField) {
  // Whether the cube opens or its page lock refuses, the crack's field is gone.
  for (const int32_t recipe : {3, 5}) {
    SCOPED_TRACE(recipe);
    // Closes the screen of the pass before; otherwise the last check could see that one and not
    // the result of this pass.
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::none, "");
    BattleFieldDimentionCrack* crack = BattleFieldDimentionCrack::Ensure();
    ASSERT_NE(crack, nullptr);
    eng::Object* field = PartOf<ProcessButtonCorePart>(ui()).GetPrefabs("PvpContents/monsterPVP");
    ASSERT_NE(field, nullptr);
    // The crack holds a handle, which lets the test ask after the call whether the field still
    // exists.
    crack->PVPFieldObj = field->handle();
    cube().GoToChaosChaosCube(recipe, recipe == 3 ? 3 : 1);
    EXPECT_FALSE(crack->PVPFieldObj.alive());
    EXPECT_EQ(Screen() != nullptr, recipe == 3);
  }
}

}  // namespace
}  // namespace chaos_cube_test

namespace chaos_cube_test {
namespace {

// The make button's way to the request: every question answered Yes, then the 1 s wait.
class CubeMake : public ChaosCubeStage {
 protected:
  eng::Object* Ask() { return PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.get(); }
  // Taps the make button and answers Yes to up to `questions` questions; returns what was
  // sent once the wait is over.
  std::vector<std::string> Make(int questions) {
    // Settling comes before the count is noted, so packets of an earlier case fall outside the
    // returned range.
    SettleRequests();  // one request of a kind at a time goes out
    const size_t from = RequestCount();
    Tap(Screen(), "BgCubeRun/BtnRunCube");
    for (int q = 0; q < questions; ++q) {
      advance(0.5f);
      // A refused make asks nothing, so the loop ends early and the result is an empty list.
      // Asking for too few questions also gives an empty list, because the request waits for the
      // last Yes.
      if (Ask() == nullptr) break;
      Tap(Ask(), "Yes");
    }
    advance(1.5f);
    return SentTotalpackets(from);
  }
  // Whether the make button refused with its message; the message is closed.
  bool Refused() {
    // Closes the message while reading it, so a refusal in one case is not found again in the
    // next.
    eng::Object* box = PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get();
    if (box != nullptr) box->destroy();
    return box != nullptr;
  }
  // The local server's answer to a make (a new item and its result window) is let in and
  // its window closed, so the next case starts from its own state.
  void Done() {
    // The answer must be in before the window is closed: it is the answer that opens the window,
    // and one arriving later would stay for the next case.
    SettleRequests();
    if (eng::Object* open = PartOf<ProcessButtonItemGrowthPart>(ui()).evolutionafterobj.get()) open->destroy();
  }
};

// Without a guard card 201 is given up, as its friendship of 1 is below the 5 of 202. A guard on
// the card 201 moves the choice to 202. The running content names girl 1 by id and so rules out
// both cards, which leaves the button to refuse and nothing to send.
TEST_F(CubeMake, TheScreenSparesTheGirlsThePlayerStillUses) {
  // An item recipe: one question. One unit of girl 1 at level 1; card 201 has the lowest
  // friendship, card 202 is the other copy.
  Recipes({{1, "1", "1", "60", "1"}}, {{4, "60", "2", "1", "1", "1"}});
  AddGirl(201, "1", "1", "1");
  AddGirl(202, "1", "1", "5");
  struct Case {
    const char* name;
    std::function<void()> guard;
    std::vector<std::string> sent;
  } cases[] = {
      {"nothing guarded: the lowest friendship", [] {}, {"122,1,4*201,0"}},
      {"the lobby's main girl", [this] { player().Data_int[Int::maingirlindex] = 100000000 + 201; }, {"122,1,4*202,0"}},
      {"a girl in the study room",
       [this] {
         // The second field is the card index, which ties the room to card 201 and not to girl 1
         // as a whole.
         player().Data_studyRoom[1] = {"1", "201", "2026-01-01 00:00:00"};
       },
       {"122,1,4*202,0"}},
      {"a girl wearing an exclusive item",
       [this] { player().inventory_memory[201].set(Mem::privateItem, "0*0*905*0*0*0"); },
       {"122,1,4*202,0"}},
      {"a girl wearing an accessory",
       [this] { player().inventory_memory[201].set(Mem::Accessory, "905"); },
       {"122,1,4*202,0"}},
      {"a girl of a running content",
       [this] { PartOf<GameManagerWorldmapPart>(game()).ContentJoinGirlList = {"1"}; },
       {}},
  };
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::ChaosCube, "");
  ASSERT_NE(Screen(), nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // These resets undo the guard of the case before, so that a case shows the effect of its own
    // guard alone.
    player().Data_int[Int::maingirlindex] = 0;
    player().Data_studyRoom.clear();
    player().inventory_memory[201].set(Mem::privateItem, "0");
    player().inventory_memory[201].set(Mem::Accessory, "0");
    PartOf<GameManagerWorldmapPart>(game()).ContentJoinGirlList.clear();
    c.guard();
    // The slots are filled when the recipe is drawn, so the guard must be set before this call to
    // have an effect.
    cube().UpdateMainChaosCube("1", "1", "0", false, "", "", "", "");
    EXPECT_EQ(Make(1), c.sent);
    EXPECT_EQ(Refused(), c.sent.empty()) << "no copy left: the button says so";
    Done();
  }
  // The last case leaves the list filled, and the reset in the loop runs only at the start of a
  // case.
  PartOf<GameManagerWorldmapPart>(game()).ContentJoinGirlList.clear();
}

// Both copies are needed. Card 202 comes first although its friendship is higher, because it wears
// nothing; the worn 201 fills the second unit. Wearing an accessory puts a card last but does not
// rule it out.
TEST_F(CubeMake, AWornCopyServesWhenNoOtherIsLeft) {
  Recipes({{1, "1", "1", "61", "1"}}, {{5, "61", "2", "1", "2", "1"}});
  AddGirl(201, "1", "1", "1", "905");  // wears an accessory
  AddGirl(202, "1", "1", "5");
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::ChaosCube, "");
  EXPECT_EQ(Make(1), std::vector<std::string>{"122,1,5*202&5*201,0"});
}

// Paid and free crystal are added before they are compared. In the last case 60 + 30 = 90 covers
// the material of 50 but not the price of 100, so the dot is "1" and the button refuses. In the
// second case the paid slot is 0, yet the free 120 are enough for dot and make.
TEST_F(CubeMake, CrystalCountsPaidAndFreeForTheDotTheMaterialAndThePrice) {
  // Price 100 crystal (goods 3, slot crystal), and 50 crystal as a material.
  Recipes({{1, "1", "1", "62", "1", "100", "1", "", "3"}}, {{6, "62", "3", "3", "50", "1"}});
  // Shows that money plays no part here, since the recipe's usetype makes goods 3 its price.
  player().Data_int[Int::money] = 0;
  struct Case {
    const char* name;
    int64_t paid, free;
    Dots dots;
    bool makes;
  } cases[] = {
      {"paid and free together cover it", 60, 60, {{"1", "2"}}, true},
      {"free alone covers it", 0, 120, {{"1", "2"}}, true},
      {"together short of the price", 60, 30, {{"1", "1"}}, false},
  };
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::ChaosCube, "");
  ASSERT_NE(Screen(), nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player().Data_int[Int::crystal] = c.paid;
    player().Data_int[Int::freeCrystal] = c.free;
    PartOf<ProcessButtonChaosCubeDotsPart>(ui()).ChaosCubeMaterialDotCheck(false);
    EXPECT_EQ(PartOf<ProcessButtonChaosCubeDotsPart>(ui()).CubeDotDict, c.dots);
    cube().UpdateMainChaosCube("1", "1", "0", false, "", "", "", "");
    // Row 6 is the material line and 2 the slot of goods 3; the amount of 50 is not part of the
    // packet.
    EXPECT_EQ(Make(1), c.makes ? std::vector<std::string>{"122,1,6*2,0"} : std::vector<std::string>{});
    EXPECT_EQ(Refused(), !c.makes);
    Done();
  }
}

// With 7 owned and 5 needed, goods 4 shows "7 / 5", while money, cash and crystal show just the
// "5".
TEST_F(CubeMake, GoodsSlotsShowTheNeedAloneOnlyForMoneyCashAndCrystal) {
  struct Case {
    const char* goods;
    Int slot;
    std::string shown;
  } cases[] = {
      {"1", Int::money, "5"},
      {"2", Int::cash, "5"},
      {"3", Int::crystal, "5"},
      {"4", static_cast<Int>(20), "7 / 5"},
  };
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::ChaosCube, "");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.goods);
    Recipes({{1, "1", "1", "63", "1", "1"}}, {{1, "63", "3", c.goods, "5", "1"}});
    player().Data_int[Int::money] = 1000;
    // Comes after the money line on purpose: in the first case both write the same slot, and 7 has
    // to be the final value. It still covers the price of 1.
    player().Data_int[c.slot] = 7;
    cube().UpdateMainChaosCube("1", "1", "0", false, "", "", "", "");
    EXPECT_EQ(LabelText(Slot(0), "MaterialCount"), c.shown);
  }
}

// Recipe 3 is the second row of the girl tab, so number 3, link 66 and position 1 are all
// different and cannot be mixed up unnoticed.
TEST_F(CubeMake, ThePageTabAndRecipeAreRememberedPerServer) {
  Recipes({{1, "1", "1", "64", "1"}, {2, "2", "1", "65", "2"}, {3, "2", "1", "66", "3"}},
          {{1, "64", "3", "1", "1", "1"}, {2, "65", "3", "1", "1", "1"}, {3, "66", "3", "1", "1", "1"}});
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::ChaosCube, "");
  Tap(Screen(), "BgTab/TabGirl");
  Tap(Row(1), "");
  EXPECT_EQ(Setting("subtype"), "2");
  EXPECT_EQ(Setting("bigtype"), "1");
  EXPECT_EQ(Setting("strindex"), "66");
  EXPECT_EQ(Setting("mainDate"), "3");
  EXPECT_EQ(Setting("selectIndex"), "1");
  // Written under the exact keys, so an older install's saved state is read back.
  EXPECT_EQ(services().settings->get_text("chaoscube_subtypes15", ""), "2");
  EXPECT_EQ(services().settings->get_text("chaoscube_strindexs15", ""), "66");
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::none, "");
  // Overwrites the tab kept in memory, so the 2 read after reopening can only have come from the
  // settings.
  cube().LastiType = 1;
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::ChaosCube, "");
  ASSERT_NE(Screen(), nullptr);
  EXPECT_EQ(cube().LastiType, 2);
  EXPECT_TRUE(Shown(Row(1), "CubeMakeOff"));
  // The girl recipe asks twice, hence two answers. The trailing 1 is the remembered position of
  // the row.
  EXPECT_EQ(Make(2), std::vector<std::string>{"122,3,3*0,1"}) << "the remembered girl recipe is the one armed";
  Done();
  // Another server remembers nothing yet: the item tab's first recipe.
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::none, "");
  // The server id ends each key, so with another id the lookups find nothing written and the
  // defaults apply.
  FileManager::ServerID = "s16";
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::ChaosCube, "");
  ASSERT_NE(Screen(), nullptr);
  EXPECT_EQ(cube().LastiType, 1);
  EXPECT_TRUE(Shown(Row(0), "CubeMakeOff"));
}

// Each lookup that fails must log a warning and leave the drawn recipe 1 as it is. The price label
// of 300 proves that for the view, and the final request proves it for the recipe the make button
// carries.
TEST_F(CubeMake, ALookUpOfAMissingRecipeWarnsAndLeavesTheViewAsItWas) {
  Recipes({{1, "1", "1", "67", "1", "300"}}, {{1, "67", "3", "1", "1", "1"}});
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::ChaosCube, "");
  ASSERT_NE(Screen(), nullptr);
  struct Case {
    const char* name;
    std::function<void()> call;
    const char* warning;
  } cases[] = {
      {"the recipe view", [this] { cube().UpdateSubChaosCube("67", "9", "0", "1", "", false); }, "no recipe \"9\""},
      {"the recipe view, no number", [this] { cube().UpdateSubChaosCube("67", "x", "0", "1", "", false); },
       "no recipe \"x\""},
      {"a fix record with nothing remembered", [this] {
         services().settings->set_text("chaoscube_strindexs15", "-1");
         services().settings->set_text("chaoscube_mainDates15", "-1");
         DataRecord record{};
         record.index = 260;
         record.Data = "5";
         PartOf<GameManagerItemsPart>(game()).Record_UpdateSubChaosCube(record);
       },
       "no recipe \"-1\""},
      {"go to cube", [this] { cube().GoToChaosChaosCube(9, 1); }, "no recipe 9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.call();
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(LabelText(Screen(), "BgCubeRun/BtnRunCube/BraveryMarkCount"), "300");
    EXPECT_TRUE(logged(eng::LogLevel::warning, c.warning));
  }
  // The fix case has overwritten the remembered recipe with "-1", so a request for recipe 1 shows
  // that the button uses the drawn recipe and not the settings.
  EXPECT_EQ(Make(1), std::vector<std::string>{"122,1,1*0,0"}) << "the make button still carries the drawn recipe";
}

// The two pages are the limits of a 32-bit int, where adding or subtracting 1 would overflow. The
// value is kept as it was read, the page lists no rows, and only the arrow that leads back towards
// the real pages is shown.
TEST_F(CubePages, ADamagedRememberedPageOpensAnEmptyPageWithoutWrappingRound) {
  struct Case {
    const char* page;
    bool previous, next;
  } cases[] = {
      {"2147483647", true, false},
      {"-2147483648", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    // The remembered page is read when the screen opens, so it has to be closed before the setting
    // is changed.
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::none, "");
    services().settings->set_text("chaoscube_bigtype" + FileManager::ServerID, c.page);
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::ChaosCube, "");
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Rows(), 0u);
    EXPECT_EQ(std::to_string(cube().LastBigType), c.page);
    EXPECT_EQ(Shown(Screen(), "CubeItemList/Arrow_L"), c.previous);
    EXPECT_EQ(Shown(Screen(), "CubeItemList/Arrow_R"), c.next);
    EXPECT_EQ(Shown(Screen(), "CubeItemList/Arrow_RSub"), !c.next);
  }
}

// Recipes 1 and 2 make the same item 1 and ask for two of it. One record must count once although
// two recipes name its item, so it stays at 1 of 2 and the page is locked; two records pass. Page
// 5 and the girl tab carry the same nextcount of 2 and pass with nothing owned.
TEST_F(CubePages, TheLockCountsEachItemRecordOnceAndOnlyOnItemPagesFromSix) {
  struct Case {
    const char* name;
    std::string type, page;
    std::vector<int32_t> owned;  // item ids, one record each
    bool passes;
  } cases[] = {
      {"two recipes of one item, one record", "1", "6", {1}, false},
      {"two recipes of one item, two records", "1", "6", {1, 1}, true},
      {"an item of another page does not count", "1", "6", {3}, false},
      {"page 5 never locks", "1", "5", {}, true},
      {"the girl tab never locks", "2", "6", {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The third recipe sits on the following page, so there is a page for the arrow to reach in
    // each case.
    const std::string next = std::to_string(std::stoi(c.page) + 1);
    Recipes({{1, c.type, c.page, "9", "1", "100", "1", "2"}, {2, c.type, c.page, "9", "1", "100", "1", "2"},
             {3, c.type, next, "9", "3"}},
            {{1, "9", "3", "1", "1", "1"}});
    player().inventory_item.clear();
    int32_t unique = 100;
    for (const int32_t id : c.owned) AddItem(unique++, id, 1);
    cube().UpdateMainChaosCube(c.page, c.type, "0", false, "", "", "", "");
    Next();
    EXPECT_EQ(cube().LastBigType, std::stoi(c.passes ? next : c.page));
    eng::Object* box = PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get();
    EXPECT_EQ(box != nullptr, !c.passes);
    // A message left open would make the next passing case look refused.
    if (box != nullptr) box->destroy();
  }
}

}  // namespace
}  // namespace chaos_cube_test
