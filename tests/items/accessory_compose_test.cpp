/*
 * Drives the compose popup through taps and direct calls on the accessory part, then reads back
 * the slot map, the drawn list and the packets sent. The fixture fills the inventory, opens the
 * girl's accessory screen and taps its compose button, so each test starts with the popup open on
 * grade 4 and empty slots. Server replies are fed in as header text.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "accessory_growth_fixture.h"
#include "game/items/process_button_accessory_compose_part.h"
#include "game/items/process_button_accessory_part.h"
#include "game/ui/process_button_access.h"
#include "support/harness/reply_entry.h"

namespace accessory_test {
namespace {

// Indexes 12, 7, 30 and 31 are the usable grade 4 materials; 40 to 43 each break one condition,
// and 50 is the lone grade 5 one.
class AccessoryCompose : public AccessoryGrowthStage {
 protected:
  void SetUp() override {
    AccessoryGrowthStage::SetUp();
    Kinds({{.id = 20, .grade = 4}, {.id = 21, .grade = 5}, {.id = 22, .grade = 4, .notAction = "1"}});
    // Her slot text names accessory 12 and the record of 12 names her as wearer; the two sides
    // have to agree.
    Girl(kGirl, "12*0");
    Accessory(12, 20, 5, kGirl);
    Accessory(7, 20, 5);
    Accessory(30, 20, 5);
    Accessory(31, 20, 5);
    Accessory(40, 20, 4);               // below the maximum
    Accessory(41, 20, 5, 0, true);      // locked
    Accessory(42, 20, 5, kOtherGirl);  // another girl's
    Accessory(43, 22, 5);               // never a material
    Accessory(50, 21, 5);
    part().OpenGirlAccessoryInven(kGirl, false);
    Tap(Screen(), "BtnCompose");
  }
  eng::Object* Grid() { return Enchant()->try_find("InventoryScrollView/Grid"); }
  // Returns a copy, so indexing the result with [] cannot add a slot to the part; a missing key
  // just reads as 0.
  std::map<int32_t, int32_t> Slots() { return PartOf<ProcessButtonAccessoryComposePart>(ui()).mapFindEvolution; }
  // Goes straight to the part by inventory index, so a test need not know where the accessory
  // stands in the list.
  void Put(int32_t index) { part().OnClickComposeAcceesory(index, true); }
};

TEST_F(AccessoryCompose, FillsTheFirstEmptySlotAndARemovedSlotFirst) {
  ASSERT_NE(Enchant(), nullptr);
  EXPECT_EQ(PartOf<ProcessButtonAccessoryComposePart>(ui()).iGradFilter, 4);
  EXPECT_TRUE(Shown(Enchant(), "BtnStar4/BtnStarOff"));
  ASSERT_EQ(Grid()->child_count(), 4u) << "12 (hers, first), 31, 30, 7";
  EXPECT_TRUE(Shown(Grid()->child(0), "Equip"));
  Tap(Grid()->child(0), "");
  Put(7);
  Put(30);
  EXPECT_EQ(Slots(), (std::map<int32_t, int32_t>{{1, 12}, {2, 7}, {3, 30}}));
  EXPECT_EQ(Grid()->child_count(), 1u) << "slotted ones leave the list";
  Put(31);
  EXPECT_EQ(Slots()[3], 30) << "a fourth one changes nothing";
  EXPECT_EQ(LabelText(Enchant(), "Compose/MaterialItem2/ItemLevel"), "+5");
  Tap(Enchant(), "Compose/MaterialItem2/ItemIcon");
  // A removed slot keeps its key with the value 0, which marks it as empty.
  EXPECT_EQ(Slots(), (std::map<int32_t, int32_t>{{1, 12}, {2, 0}, {3, 30}}));
  EXPECT_FALSE(Shown(Enchant(), "Compose/MaterialItem2/ItemIcon"));
  Put(31);
  // Slot 2 is the hole left by 7, and 31 goes there although slot 3 is taken.
  EXPECT_EQ(Slots()[2], 31);
}

TEST_F(AccessoryCompose, TheSendOrderAfterTheWaitAndTheFewerThanThreeRefusal) {
  const size_t from = RequestCount();
  Put(12);
  Put(7);
  Tap(Enchant(), "BtnEnhance");
  Settle();
  EXPECT_TRUE(AnyLabelHas(Dialog(), "PB_TEXT_ACCESSORY_COMPOSE_NOT_MATERIAL"));
  CloseMessages();
  // The refusal left 12 and 7 in their slots, so one more makes three.
  Put(30);
  Tap(Enchant(), "BtnEnhance");
  Settle();
  Answer("Yes");
  EXPECT_TRUE(SentTotalpackets(from).empty()) << "the waiting popup comes first";
  advance(2.1f);
  // The indexes go out in slot order, joined by # with none after the last.
  EXPECT_EQ(SentTotalpackets(from), std::vector<std::string>{"288,12#7#30,7,"});
}

TEST_F(AccessoryCompose, AGradeChangeEmptiesTheSlotsAndTheSameStarKeepsThem) {
  Put(7);
  Tap(Enchant(), "BtnStar4");
  EXPECT_EQ(Slots()[1], 7);
  Tap(Enchant(), "BtnStar5");
  EXPECT_EQ(Slots(), (std::map<int32_t, int32_t>{{1, 0}, {2, 0}, {3, 0}}));
  EXPECT_EQ(Grid()->child_count(), 1u);
  EXPECT_TRUE(Shown(Enchant(), "BtnStar5/BtnStarOff"));
  EXPECT_FALSE(Shown(Enchant(), "BtnStar4/BtnStarOff"));
  Tap(Enchant(), "BtnStar6");
  EXPECT_EQ(Grid()->child_count(), 0u);
  EXPECT_EQ(LabelText(Enchant(), "NoItem"), "none of grade 6");
}

TEST_F(AccessoryCompose, ASuccessEmptiesTheSlotsAndKeepsTheGrade) {
  Put(7);
  test_support::ReceiveDataHeader(game(), "40,True,288,7");
  EXPECT_EQ(Slots()[1], 0) << "a success empties the slots";
  EXPECT_EQ(PartOf<ProcessButtonAccessoryComposePart>(ui()).iGradFilter, 4);
}

}  // namespace
}  // namespace accessory_test
