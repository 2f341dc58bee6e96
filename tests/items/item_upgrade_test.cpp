/*
 * Tests the item upgrade window from the choice of materials to the result panel. The shared
 * fixture supplies the player, the window lookup and the tapping helpers; a test adds records,
 * opens the window for a base item and chooses keys from the offered list. A key is either an
 * item's unique index or a number from 100000036 upwards that stands for one owned stone. The
 * choice gathers in ItemUpgradeVictimList, which drives the price, the level preview and the
 * request, and is emptied once a reply has been handled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/controls.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/items/item_growth_rules.h"
#include "game/items/process_button_item_growth_part.h"
#include "game/items/process_button_item_upgrade_base_part.h"
#include "game/items/process_button_item_upgrade_choice_part.h"
#include "game/net/request_kinds.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_screens_part.h"
#include "items/item_growth_fixture.h"

namespace {

using namespace item_growth_test;

// Which items the window offers a base item, over grade, bigtype, level, lock, slot and id.
TEST_F(ItemUpgrade, OfferedMaterials) {
  // The base is always unique index 1 and the candidate index 2, so the columns after the base's
  // describe the candidate alone. Level 0 passes as well as level 1 in an ordinary upgrade, while
  // the special upgrade wants level 5.
  struct Case {
    const char* name;
    int32_t baseId, baseLevel;
    int32_t id, level, slot, lock;
    bool offered;
  } cases[] = {
      {"a twin at level 1", 1, 2, 1, 1, 0, 0, true},
      {"another id of the kind", 1, 2, 2, 0, 0, 0, true},
      {"above level 1", 1, 2, 2, 2, 0, 0, false},
      {"locked", 1, 2, 2, 1, 0, 1, false},
      {"worn", 1, 2, 2, 1, 3, 0, false},
      {"another grade", 1, 2, 4, 1, 0, 0, false},
      {"another bigtype", 1, 2, 3, 1, 0, 0, false},
      {"bigtype 4 needs the same id", 5, 1, 6, 1, 0, 0, false},
      {"bigtype 4 with the same id", 5, 1, 5, 1, 0, 0, true},
      {"bigtype 3 takes no items", 7, 1, 7, 1, 0, 0, false},
      {"break tiers take no items", 10, 1, 10, 1, 0, 0, false},
      {"special upgrade takes a level-5 twin", 8, 5, 8, 5, 0, 0, true},
      {"special upgrade refuses level 1", 8, 5, 8, 1, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player().inventory_item.clear();
    Add(1, c.baseId, c.baseLevel);
    Add(2, c.id, c.level, c.slot, c.lock);
    // The base is read from the records, so it has to be taken after the case's own items are in
    // the inventory.
    const item_growth::Base base = item_growth::BaseOf(player(), 1);
    EXPECT_EQ(item_growth::Offered(player(), base, 2), c.offered);
    EXPECT_FALSE(item_growth::Offered(player(), base, 1)) << "never the base itself";
  }
}

// Two twins and a stone go out in choice order; three keys at 1,000 with 2,999 cash show red.
TEST_F(ItemUpgrade, ChoiceRequestAndPrice) {
  Add(5123, 9, 1);
  Add(5130, 9, 1);
  Add(5131, 9, 1);
  Add(5140, 9, 1, 0, 1);  // locked
  // Two stones become two keys, 100000036 and 100000037, listed after the items. The locked 5140
  // gets no key.
  player().Data_int[Int::AwakenStone] = 2;
  player().Data_int[Int::cash] = 2999;
  PartOf<ProcessButtonItemUpgradeChoicePart>(ui()).OpenItemUpgradeWindow(5123);
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(PartOf<ProcessButtonItemUpgradeChoicePart>(ui()).upgradeItemGridList,
            (std::vector<int64_t>{5130, 5131, 100000036, 100000037}));
  EXPECT_EQ(Label("Price/PriceValue"), "1,000");
  ChooseKey(5130);
  ChooseKey(5131);
  ChooseKey(100000036);
  // Keys are kept in the order they were chosen, and the request further down sends them in that
  // same order.
  EXPECT_EQ(PartOf<ProcessButtonItemUpgradeChoicePart>(ui()).ItemUpgradeVictimList,
            (std::vector<int64_t>{5130, 5131, 100000036}));
  // Three keys at 1,000 make 3000, one more than the 2999 owned, hence the red price. Each key
  // also adds a level, so the preview goes from 1 to 4.
  EXPECT_EQ(Label("UpgradeItem/Value/Value"), "3000");
  // The level after the upgrade has a blank after the plus; the current one has none.
  const std::string upgradeText = TextManager::Instance().GetString("PB_TEXT_UPGRADE");
  EXPECT_EQ(Label("BaseItem/UpgradeValue"), "[eb4345] + 4" + upgradeText);
  EXPECT_EQ(Label("BaseItem/CurrentValue"), "[eb4345]+ 1" + upgradeText);
  EXPECT_EQ(Window()->find<eng::ui::Label>("UpgradeItem/Value/Value")->color(), Util::GetPriceRed());
  // A chosen key is covered in the offered grid and takes a cell in the choice grid, where cells 0
  // to 2 are now in use and cell 3 is not.
  EXPECT_TRUE(Window()->find("Scroll/Grid/0/Cover")->active_self());
  EXPECT_TRUE(Window()->find("choiceScroll/Grid/2")->active_self());
  EXPECT_FALSE(Window()->find("choiceScroll/Grid/3")->active_self());
  const size_t from = RequestCount();
  Tap(Window(), "UpgradeItem");
  step(2);
  // The data is the base's unique index, the number of keys and then the keys themselves.
  EXPECT_EQ(SentData(static_cast<int32_t>(PACKETTYPE::PT_upgradeitem), from),
            std::vector<std::string>{"5123,3,5130,5131,100000036"});
  // The local server's reply ends the choice; the window stays for the next upgrade.
  SettleRequests();
  EXPECT_TRUE(PartOf<ProcessButtonItemUpgradeChoicePart>(ui()).ItemUpgradeVictimList.empty());
  ASSERT_NE(Window(), nullptr);
  ChooseKey(5130);
  ChooseKey(5131);
  ChooseKey(100000036);
  // A second tap takes a choice back.
  ChooseKey(5131);
  EXPECT_EQ(PartOf<ProcessButtonItemUpgradeChoicePart>(ui()).ItemUpgradeVictimList,
            (std::vector<int64_t>{5130, 100000036}));
  EXPECT_EQ(Label("AllAdd/Label"), "PB_TEXT_SELECTALL");
  // Brings the choice back to three keys, so the price is 3000 again for the comparison with
  // exactly that much cash.
  ChooseKey(5131);
  player().Data_int[Int::cash] = 3000;
  // Cash was written straight into the player, so the window has to be redrawn before its colour
  // follows. Cash equal to the price is enough.
  growth().UpdateUpgradeItem();
  EXPECT_EQ(Window()->find<eng::ui::Label>("UpgradeItem/Value/Value")->color(), Util::GetPricewhite());
}

TEST_F(ItemUpgrade, NothingChosenOrAtTheCapSendsNothing) {
  // Level 10 is this item's cap, as the choose-all test shows by filling a level-1 base with nine
  // keys.
  Add(5123, 9, 10);
  player().Data_int[Int::AwakenStone] = 1;
  PartOf<ProcessButtonItemUpgradeChoicePart>(ui()).OpenItemUpgradeWindow(5123);
  const size_t from = RequestCount();
  Tap(Window(), "UpgradeItem");
  step(2);
  EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.alive());
  // The key is put into the list by hand and ItemUpgradeSelect called directly, so the refusal at
  // the cap is tested apart from the limits on choosing.
  PartOf<ProcessButtonItemUpgradeChoicePart>(ui()).ItemUpgradeVictimList = {100000036};
  PartOf<ProcessButtonItemUpgradeChoicePart>(ui()).ItemUpgradeSelect();
  step(2);
  EXPECT_TRUE(SentData(static_cast<int32_t>(PACKETTYPE::PT_upgradeitem), from).empty());
}

// The level cap bounds the choice; the special upgrade takes exactly one material.
TEST_F(ItemUpgrade, ChoiceLimits) {
  struct Case {
    const char* name;
    int32_t baseId, baseLevel;
    // More twins are offered than may be chosen, so the limit and not the supply stops the choice.
    // At level 3 with a cap of 5, four twins leave room for two.
    int32_t twins;
    size_t chosen;  // after tapping every offered key
  } cases[] = {
      {"grade 5 at level 3 takes two", 1, 3, 4, 2},
      {"grade 7 bigtype 4 stops at its own cap", 5, 2, 4, 2},
      {"special upgrade takes one", 8, 5, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player().inventory_item.clear();
    Add(100, c.baseId, c.baseLevel);
    // Item 8 gets the special upgrade, whose materials must be at level 5; the other bases need
    // level-1 twins.
    for (int32_t t = 0; t < c.twins; ++t) Add(200 + t, c.baseId, c.baseId == 8 ? 5 : 1);
    PartOf<ProcessButtonItemUpgradeChoicePart>(ui()).OpenItemUpgradeWindow(100);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->name(), c.baseId == 8 ? "SpecialItemUpgrade" : "ItemUpgrade");
    // A copy, so the loop goes through the full offer even if choosing a key changes the member
    // list.
    const std::vector<int64_t> offered = PartOf<ProcessButtonItemUpgradeChoicePart>(ui()).upgradeItemGridList;
    for (const int64_t key : offered) ChooseKey(key);
    EXPECT_EQ(PartOf<ProcessButtonItemUpgradeChoicePart>(ui()).ItemUpgradeVictimList.size(), c.chosen);
  }
  // The window of the last case is still open here: one key for the special upgrade costs 700.
  EXPECT_EQ(Label("UpgradeItem/Value/Value"), "700");
}

// "AllAdd" fills up to the cap, items first, and clears a full choice.
TEST_F(ItemUpgrade, ChooseAll) {
  Add(1, 9, 1);
  Add(2, 9, 1);
  Add(3, 9, 1);
  player().Data_int[Int::AwakenStone] = 30;
  PartOf<ProcessButtonItemUpgradeChoicePart>(ui()).OpenItemUpgradeWindow(1);
  // Two items besides the base and 30 stones make 32 offered keys. The base at level 1 has room
  // for nine up to its cap of 10, so both items go in first and seven stones follow.
  EXPECT_EQ(PartOf<ProcessButtonItemUpgradeChoicePart>(ui()).upgradeItemGridList.size(), 32u);
  Tap(Window(), "AllAdd");
  EXPECT_EQ(PartOf<ProcessButtonItemUpgradeChoicePart>(ui()).ItemUpgradeVictimList,
            (std::vector<int64_t>{2, 3, 100000036, 100000037, 100000038, 100000039, 100000040, 100000041, 100000042}));
  EXPECT_EQ(Label("AllAdd/Label"), "PB_TEXT_UNSELECT");
  Tap(Window(), "AllAdd");
  EXPECT_TRUE(PartOf<ProcessButtonItemUpgradeChoicePart>(ui()).ItemUpgradeVictimList.empty());
  EXPECT_EQ(Label("AllAdd/Label"), "PB_TEXT_SELECTALL");
}

// The upgrade reply redraws the base at its new level; a base gone closes the window.
TEST_F(ItemUpgrade, ReplyRedrawsOrCloses) {
  Add(1, 1, 2);
  Add(2, 1, 1);
  PartOf<ProcessButtonItemUpgradeChoicePart>(ui()).OpenItemUpgradeWindow(1);
  ChooseKey(2);
  // These two writes stand in for what a successful reply does to the inventory: the material is
  // gone and the base is a level higher. The window is then told through afterupgradeitem.
  player().inventory_item.erase(2);
  player().inventory_item[1][playerinfo::ST_Inventory_items::level] = 3;
  PartOf<ProcessButtonItemUpgradeBasePart>(ui()).afterupgradeitem();
  EXPECT_TRUE(PartOf<ProcessButtonItemUpgradeChoicePart>(ui()).ItemUpgradeVictimList.empty());
  EXPECT_EQ(Label("BaseItem/level"), "+3");
  // The one material has been used up and none other fits, so nothing is offered.
  EXPECT_TRUE(PartOf<ProcessButtonItemUpgradeChoicePart>(ui()).upgradeItemGridList.empty());
  player().inventory_item.erase(1);
  // The redraw looks the base up again, finds no record, closes the window and sets the remembered
  // index to 0. The step lets the closing take effect before the check.
  growth().UpdateUpgradeItem();
  step(1);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_EQ(PartOf<ProcessButtonItemUpgradeBasePart>(ui()).itemupgradeOrgItemIndex, 0);
  PartOf<ProcessButtonItemUpgradeChoicePart>(ui()).OpenItemUpgradeWindow(1);
  step(1);
  EXPECT_EQ(Window(), nullptr) << "no window for an item the inventory lacks";
}

// The result panel shows after 4 s, or at once on skip; the window goes 0.2 s after close.
TEST_F(ItemUpgrade, ResultRevealSkipAndClose) {
  struct Case {
    const char* name;
    float skipAt;  // below 0: no skip
  } cases[] = {{"revealed after 4 s", -1.f}, {"skipped at 1 s", 1.f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The window is built by hand with just the children that the routine and the skip look for,
    // so their names and nesting must match those paths.
    eng::Object& window = world().create("ItemUpgradeResult");
    window.create_child("Container").set_active(false);
    eng::Object& effect = window.create_child("P_Evolve_01");
    effect.create_child("SkipButton");
    for (const char* name : {"Gather_01", "Gather_02"}) effect.create_child(name).add<eng::ui::AnimationPlayer>();
    growth().evolutionafterobj = &window;
    // The handle is kept in the member because the skip has to end the waiting routine, which is
    // checked through running() below.
    growth().routineItemUpgrade = AsBehaviour(ui()).start_routine(growth().RoutineUpgradeItem());
    if (c.skipAt >= 0) {
      advance(c.skipAt);
      EXPECT_FALSE(window.find("Container")->active_self());
      growth().SkipItemUpgrade(false);
      EXPECT_TRUE(window.find("Container")->active_self());
      EXPECT_EQ(window.find<eng::ui::AnimationPlayer>("P_Evolve_01/Gather_01")->clip(), "Gather_Energy_02");
    } else {
      // The checks at 3.9 s and 4.1 s bracket the 4 s wait without resting on the exact frame.
      advance(3.9f);
      EXPECT_FALSE(window.find("Container")->active_self());
      advance(0.2f);
      EXPECT_TRUE(window.find("Container")->active_self());
    }
    // Both ways of reaching the result end alike, with the skip button hidden and no routine left
    // running.
    EXPECT_FALSE(window.find("P_Evolve_01/SkipButton")->active_self());
    EXPECT_FALSE(growth().routineItemUpgrade.running());
    growth().closeitemupgradewindow({});
    // 0.1 s after the close the window still lives, and 0.25 s after it is gone, which brackets
    // the 0.2 s delay.
    advance(0.1f);
    EXPECT_TRUE(growth().evolutionafterobj.alive());
    advance(0.15f);
    EXPECT_FALSE(growth().evolutionafterobj.alive());
  }
}

}  // namespace
