/*
 * Plays whole accessory flows by taps against the local server, then compares the player's records
 * and the redrawn screen. A flow opens a screen, taps through to a request, confirms it with Yes
 * where a dialog asks, and calls SettleRequests so that the reply is handled before the checks. A
 * successful reply can replace the screen or popup, so objects found before it must be looked up
 * again afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "accessory_fixture.h"
#include "game/girls/process_button_girl_state_part.h"
#include "game/items/process_button_accessory_disassemble_part.h"
#include "game/items/process_button_accessory_part.h"
#include "game/items/process_button_items_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"

namespace accessory_test {
namespace {

// The fixture player against the local server: girl 1001 wears 7001 in slot 1 of her three
// open slots; 7002 lies unworn.
class AccessoryServer : public NoScreenStage {
 protected:
  ProcessButtonAccessoryPart& part() { return PartOf<ProcessButtonAccessoryPart>(ui()); }
  eng::Object* Screen() { return PartOf<ProcessButtonScreensPart>(ui()).girlAccessoryMainObj.get(); }
  // Slots count from 1 here, as they do on screen.
  eng::Object* Item(int32_t k) { return Screen()->try_find("ItemSlot/Item" + std::to_string(k)); }
  // Needs the dialog to be up already; the time that follows lets its answer take effect.
  void Yes() {
    Tap(PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.get(), "Yes");
    advance(0.25f);
  }
  // One entry per open slot, joined by "*", with 0 for an empty one: "7001*0*0" is one worn
  // accessory and two free slots. The view does not own its text, so call this again after a reply
  // instead of keeping the result.
  std::string_view WornList() { return Player(game()).inventory_memory.at(1001)[Mem::Accessory]; }
};

TEST_F(AccessoryServer, EquipThenUnequipRebuildTheSlotsFromTheReplies) {
  part().OpenGirlAccessoryInven(1001, false);
  ASSERT_NE(Screen(), nullptr);
  // Slot 1 is taken by 7001, so the screen preselects slot 2, and the equip below goes there
  // without a tap on a slot.
  ASSERT_EQ(PartOf<ProcessButtonItemsPart>(ui()).iSelectSlotAccessory, 2);
  eng::Object* rows = Screen()->try_find("InventoryScrollView/Grid");
  ASSERT_EQ(rows->child_count(), 1u) << "only 7002 is unworn";
  // The first tap selects the row, the second opens its popup.
  Tap(rows->child(0), "");
  Tap(rows->child(0), "");
  // This button does not send yet: it leads to a confirmation, and BtnReturnYES is what equips.
  Tap(PartOf<ProcessButtonScreensPart>(ui()).dailypackageitempopupobj.get(), "Container/BtnEquip");
  Tap(PartOf<ProcessButtonScreensPart>(ui()).dailypackageitempopupobj.get(), "BtnReturnYES");
  SettleRequests();
  EXPECT_EQ(WornList(), "7001*7002*0");
  EXPECT_TRUE(Shown(Item(2), "ItemName"));
  EXPECT_EQ(PartOf<ProcessButtonItemsPart>(ui()).iSelectSlotAccessory, 3)
      << "the rebuilt screen selects the first empty slot";

  // The rebuilt screen has slot 3 selected, so slot 1 needs one tap to be selected and another to
  // open its popup.
  Tap(Item(1), "ItemIcon");
  Tap(Item(1), "ItemIcon");
  Tap(PartOf<ProcessButtonScreensPart>(ui()).dailypackageitempopupobj.get(), "Container/BtnEquip");
  step(2);
  Yes();
  SettleRequests();
  EXPECT_EQ(WornList(), "0*0*0");
  EXPECT_FALSE(Shown(Item(1), "ItemName"));
  EXPECT_EQ(Screen()->try_find("InventoryScrollView/Grid")->child_count(), 1u) << "7001 back in the list";
}

TEST_F(AccessoryServer, ARefusedUnequipLeavesTheScreen) {
  part().OpenGirlAccessoryInven(1001, false);
  eng::Object* before = Screen();
  Tap(Item(3), "ItemIcon");
  // Called directly because slot 3 is empty, and tapping an empty slot again opens no popup with
  // an unequip button.
  part().OnClieckUnequip(1001);
  step(2);
  Yes();
  SettleRequests();
  // The same object as before shows that the refusal did not rebuild the screen.
  EXPECT_EQ(Screen(), before);
  EXPECT_EQ(WornList(), "7001*0*0");
}


TEST_F(AccessoryServer, DisassemblyTakesTheUnwornOneAndReopensTheTab) {
  Player(game()).Data_int[playerinfo::ST_characterdata_int::cash] = 1000;
  part().OpenGirlAccessoryInven(1001, false);
  Tap(Screen(), "BtnDisassemble");
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(ui()).AccessoryDisassembleObj.get();
  ASSERT_NE(popup, nullptr);
  eng::Object* listed = popup->try_find("SelectScroll/Grid");
  ASSERT_EQ(listed->child_count(), 2u) << "her own 7001 first, then 7002";
  EXPECT_TRUE(Shown(listed->child(0), "Equip"));
  // Row 1 is 7002; row 0 is the accessory she wears.
  Tap(listed->child(1), "");
  Tap(popup, "BtnDisassemble");
  advance(0.5f);
  Yes();
  SettleRequests();
  EXPECT_FALSE(Player(game()).inventory_Accessory.contains(7002));
  // The reply reopens the popup, so the earlier pointer must not be used from here on.
  popup = PartOf<ProcessButtonScreensPart>(ui()).AccessoryDisassembleObj.get();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->try_find("SelectScroll/Grid")->child_count(), 1u);
  // The selection has to be emptied, or it would still name 7002, which no longer exists.
  EXPECT_TRUE(PartOf<ProcessButtonAccessoryDisassemblePart>(ui()).SeletedDisassembleAccessory.empty());
}


// The girl state screen's accessory button leads to her slots, where 7002 is enhanced.
TEST_F(AccessoryServer, TheGirlStateButtonLeadsToSlotsThatEnhance) {
  PartOf<ProcessButtonGirlStatePart>(ui()).opengirlstate(1001, false);
  eng::Object* state = PartOf<ProcessButtonScreensPart>(ui()).girlstateobj.get();
  ASSERT_NE(state, nullptr);
  Tap(state, "GirlProfile/ButtonGrid/BtnAccessory");
  ASSERT_NE(Screen(), nullptr);
  Tap(Screen(), "BtnEnhance");
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(ui()).AccessoryEnchantObj.get();
  ASSERT_NE(popup, nullptr);
  eng::Object* grid = popup->try_find("InventoryScrollView/Grid");
  ASSERT_EQ(grid->child_count(), 2u) << "her 7001, then 7002";
  Tap(grid->child(1), "");
  Tap(popup, "BtnEnhance");
  advance(0.5f);
  Yes();
  SettleRequests();
  EXPECT_EQ(Player(game()).inventory_Accessory.at(7002)[Acc::enchant], "2");
  popup = PartOf<ProcessButtonScreensPart>(ui()).AccessoryEnchantObj.get();
  ASSERT_NE(popup, nullptr) << "redrawn in place";
  // The selection survives the redraw, so the same accessory can be enhanced again without another
  // tap.
  EXPECT_TRUE(Shown(popup->try_find("InventoryScrollView/Grid")->child(1), "Select"));
}

}  // namespace
}  // namespace accessory_test
