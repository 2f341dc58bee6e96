/*
 * Drives the disassemble popup, where tapping an entry of the upper list picks or unpicks it and
 * the picked grid, the stone and price totals and the select-all button follow. The fixture opens
 * the popup over an inventory with one entry for each reason to be left out. Tabs redraw the list
 * by grade, the button sends the picked indexes after its checks, and a reply fed in as header
 * text redraws the tab in use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accessory_growth_fixture.h"
#include "engine/core/object.h"
#include "engine/ui/grid.h"
#include "game/items/process_button_accessory_disassemble_part.h"
#include "game/items/process_button_accessory_enhance_part.h"
#include "game/items/process_button_accessory_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_access.h"
#include "support/harness/reply_entry.h"

namespace accessory_test {
namespace {

using Int = playerinfo::ST_characterdata_int;

class AccessoryDisassemble : public AccessoryGrowthStage {
 protected:
  void SetUp() override {
    AccessoryGrowthStage::SetUp();
    // Stones and price are what the totals add up. Kind 23 never acts, yet it is listed here,
    // unlike in the compose popup; kind 24 is kept out by its subgrade.
    Kinds({{.id = 20, .grade = 4, .stones = 5, .price = 100},
           {.id = 21, .grade = 5, .stones = 10, .price = 300},
           {.id = 22, .grade = 6, .stones = 50, .price = 1000},
           {.id = 23, .grade = 4, .notAction = "1", .stones = 1, .price = 1},
           {.id = 24, .grade = 4, .subgrade = 7}});
    Girl(kGirl, "12*0");
    Accessory(12, 21, 1, kGirl);
    Accessory(7, 20, 1);
    Accessory(30, 20, 1);
    Accessory(31, 21, 1);
    Accessory(32, 23, 1);
    Accessory(33, 24, 1);               // subgrade above 6
    Accessory(34, 20, 1, 0, true);      // locked
    Accessory(35, 20, 1, kOtherGirl);  // another girl's
    // Enough cash that the charge plays no part until a test sets a smaller amount.
    Own(Int::cash, 100000);
    part().OpenGirlAccessoryInven(kGirl, false);
    Tap(Screen(), "BtnDisassemble");
    // The helpers below use the popup without a null check, so a popup that failed to open must
    // end the test here.
    ASSERT_NE(Disassemble(), nullptr);
  }
  eng::Object* Listed() { return Disassemble()->try_find("SelectScroll/Grid"); }
  eng::Object* Picked() { return Disassemble()->try_find("ItemScroll/Grid"); }
  // Names come in the order of picking, not in the order of the list.
  std::vector<std::string> PickedNames() {
    std::vector<std::string> out;
    for (size_t i = 0; i < Picked()->child_count(); ++i) out.push_back(Picked()->child(i)->name());
    return out;
  }
  // Picked entries stay in the list, so a position keeps its meaning and a second Pick of it takes
  // the entry off again.
  void Pick(size_t position) { Tap(Listed()->child(position), ""); }
  std::string SelectAllText() { return LabelText(Disassemble(), "BtnSelectAll/Label"); }
  std::string Stones() { return LabelText(Disassemble(), "IconMaterial/IconNumb"); }
};

TEST_F(AccessoryDisassemble, TabsListTheirKindsAndHerOwnFirst) {
  struct Case {
    const char* tab;
    size_t listed;
    bool herOwnFirst;
  } cases[] = {
      {"Price/BtnDisassemble3", 5, true},   // every grade: 12 (hers), 31, 32, 30, 7
      {"Price/BtnDisassemble1", 3, false},  // grade 4: 32, 30, 7
      {"Price/BtnDisassemble2", 2, true},   // grade 5: 12, 31
      {"Price/BtnDisassemble4", 1, false},  // never acts: 32
  };
  // The cases run in one popup, so each tap also shows that the list of the tab before is
  // replaced.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    Tap(Disassemble(), std::string(c.tab) + "/CheckBG");
    EXPECT_TRUE(Shown(Disassemble(), std::string(c.tab) + "/CheckOn"));
    ASSERT_EQ(Listed()->child_count(), c.listed);
    EXPECT_EQ(Shown(Listed()->child(0), "Equip"), c.herOwnFirst);
  }
  // Grade 6 holds nothing: the empty tab's text, and with both lists empty the button reads
  // "unselect".
  Player(game()).inventory_Accessory.erase(32);
  // 32 was the lone entry of this tab; with it erased, redrawing through the part leaves the list
  // empty.
  part().UpdateDisassembleAccessory(eng::ui::ObjectRef(Disassemble()->try_find("Price/BtnDisassemble4")), "3", false);
  EXPECT_EQ(Listed()->child_count(), 0u);
  EXPECT_EQ(LabelText(Disassemble(), "SelectScroll/NoItem"), "nothing Special to take apart");
  EXPECT_EQ(SelectAllText(), "PB_TEXT_UNSELECT");
}

TEST_F(AccessoryDisassemble, APickedEntryGoesToTheNextCellOfThePickedGrid) {
  struct Case {
    const char* name;
    int perLine;
    size_t picks;
    eng::Vec3 last;
  } cases[] = {
      {"one line: along x", 0, 3, {200, 0, 0}},
      {"two a line: the third starts the second line", 2, 3, {0, -50, 0}},
      {"two a line: the fourth beside it", 2, 4, {100, -50, 0}},
      {"the first at the origin", 3, 1, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tap(Disassemble(), "Price/BtnDisassemble3/CheckBG");
    // The picks of the case before must be gone after this redraw, as the count below expects just
    // the picks of this case.
    part().UpdateDisassembleAccessory(eng::ui::ObjectRef(Disassemble()->try_find("Price/BtnDisassemble3")), "0", true);
    auto* cells = Picked()->get<eng::ui::Grid>();
    ASSERT_NE(cells, nullptr);
    // Line length and cell size are set before the first pick because an entry gets its position
    // when it is picked.
    cells->set_max_per_line(c.perLine);
    cells->set_cell_size(100, 50);
    for (size_t i = 0; i < c.picks; ++i) Pick(i);
    ASSERT_EQ(Picked()->child_count(), c.picks);
    EXPECT_EQ(Picked()->child(c.picks - 1)->position(), c.last);
    // Asked after the pick, the function gives the place of the last child already in the grid,
    // not of one still to come.
    EXPECT_EQ(ProcessButtonAccessoryPart::getGridNextPosition(Picked()), c.last);
  }
  EXPECT_EQ(ProcessButtonAccessoryPart::getGridNextPosition(nullptr), eng::Vec3{});
}

TEST_F(AccessoryDisassemble, PickingAndSelectAllKeepTheTotals) {
  // Every grade: 12 (hers, 10 stones), 31 (10), 32 (1), 30 (5), 7 (5).
  Pick(3);
  Pick(4);
  Pick(1);
  EXPECT_EQ(PickedNames(), (std::vector<std::string>{"30", "7", "31"}));
  // 30 and 7 give 5 stones each and 31 gives 10, which makes 20; the prices are 100, 100 and 300.
  EXPECT_EQ(Stones(), "[FFB700] +20");
  EXPECT_EQ(LabelText(Disassemble(), "Price/PriceValue"), "500");
  // Position 4 is 7, already picked, so this takes it off: 20 less 5 leaves 15, and the others
  // keep their order.
  Pick(4);
  EXPECT_EQ(PickedNames(), (std::vector<std::string>{"30", "31"}));
  EXPECT_EQ(Stones(), "[FFB700] +15");
  // Select all takes every listed one but hers; twice returns to nothing.
  Tap(Disassemble(), "BtnSelectAll");
  // 30 and 31 were picked by hand and stay in front; select all only adds the missing ones in list
  // order, 32 and then 7.
  EXPECT_EQ(PartOf<ProcessButtonAccessoryDisassemblePart>(ui()).SeletedDisassembleAccessory,
            (std::vector<int32_t>{30, 31, 32, 7}));
  EXPECT_FALSE(Shown(Listed()->child(0), "Select"));
  EXPECT_EQ(SelectAllText(), "PB_TEXT_UNSELECT");
  Tap(Disassemble(), "BtnSelectAll");
  EXPECT_TRUE(PartOf<ProcessButtonAccessoryDisassemblePart>(ui()).SeletedDisassembleAccessory.empty());
  EXPECT_EQ(SelectAllText(), "PB_TEXT_SELECTALL");
  // Unpicking one after select-all clears the state; picking it again sets it.
  Tap(Disassemble(), "BtnSelectAll");
  Pick(4);
  // The flag follows the picks themselves, not just the button: with 7 taken off, not everything
  // is selected any more.
  EXPECT_FALSE(part().SelectAllFlag);
  Pick(4);
  EXPECT_TRUE(part().SelectAllFlag);
  // Hers can be picked by hand.
  Pick(0);
  EXPECT_EQ(PartOf<ProcessButtonAccessoryDisassemblePart>(ui()).SeletedDisassembleAccessory.back(), 12);
}

TEST_F(AccessoryDisassemble, SendingChecksThenWarnsForRareOrEnhancedWornOnesIncluded) {
  // Requests are counted from here, so earlier ones do not enter the comparison.
  const size_t from = RequestCount();
  Tap(Disassemble(), "BtnDisassemble");
  Settle();
  EXPECT_TRUE(AnyLabelHas(Box(), "PB_TEXT_ACCESSORY_DISASSEMBLE_NOSELETE"));
  CloseMessages();
  Pick(3);
  Pick(4);
  // 30 and 7 cost 100 each: 199 is one short, and the 200 set further down is exactly enough.
  Own(Int::cash, 199);
  Tap(Disassemble(), "BtnDisassemble");
  Settle();
  ASSERT_NE(Dialog(), nullptr) << "the charge dialog";
  CloseMessages();
  Own(Int::cash, 200);
  Tap(Disassemble(), "BtnDisassemble");
  Settle();
  Answer("Yes");
  // Here each index is followed by #, the last one too, unlike in the compose packet.
  EXPECT_EQ(SentTotalpackets(from), std::vector<std::string>{"285,30#7#,7,"}) << "grade 4 at level 1 goes at once";

  // Her own enhanced accessory, worn, still asks the extra question.
  Accessory(12, 21, 3, kGirl);
  // 12 is of kind 21 and costs 300, more than the 200 left from before.
  Own(Int::cash, 1000);
  part().disassembleAccessory("0", true);
  Pick(0);
  // Counted afresh, so that the packet for 30 and 7 is not seen again.
  const size_t again = RequestCount();
  Tap(Disassemble(), "BtnDisassemble");
  Settle();
  Answer("Yes");
  Settle();
  ASSERT_NE(Dialog(), nullptr) << "the rare-or-enhanced question";
  // The first Yes only leads to the second question; nothing may leave before that is answered as
  // well.
  EXPECT_TRUE(SentTotalpackets(again).empty());
  Answer("Yes");
  EXPECT_EQ(SentTotalpackets(again), std::vector<std::string>{"285,12#,7,"});
}

TEST_F(AccessoryDisassemble, ASuccessReopensTheSameTabUnpicked) {
  Tap(Disassemble(), "Price/BtnDisassemble1/CheckBG");
  // Position 0 of the grade 4 tab is 32, which stays in the inventory, so its pick must be cleared
  // by the reply and not by its absence.
  Pick(0);
  Player(game()).inventory_Accessory.erase(30);
  test_support::ReceiveDataHeader(game(), "40,True,285");
  ASSERT_NE(Disassemble(), nullptr);
  EXPECT_EQ(PartOf<ProcessButtonAccessoryEnhancePart>(ui()).LastGradeType, "4");
  EXPECT_TRUE(PartOf<ProcessButtonAccessoryDisassemblePart>(ui()).SeletedDisassembleAccessory.empty());
  // 32, 30 and 7 less the erased 30.
  EXPECT_EQ(Listed()->child_count(), 2u);
  test_support::ReceiveDataHeader(game(), "40,False,285");
  // A refused request leaves the list as it was.
  EXPECT_EQ(Listed()->child_count(), 2u);
  Tap(Disassemble(), "Close");
  EXPECT_EQ(Disassemble(), nullptr);
  // Closing puts the remembered tab back to every grade, so the next opening does not start on
  // grade 4.
  EXPECT_EQ(PartOf<ProcessButtonAccessoryEnhancePart>(ui()).LastGradeType, "0");
}

}  // namespace
}  // namespace accessory_test
