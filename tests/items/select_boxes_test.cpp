/*
 * Opens the selection boxes with chosen candidates, taps entries and Use, and compares the marked
 * entries, refusals and sent packets with what is expected. The boxes keep their choice in
 * selectitem_selectindex, the owned girl in selectitem_haveid, and the choice remembered between
 * goods and table boxes in saveIndex. A test opens a box, chooses by entry number, then lets UseOf
 * collect only the requests that its own tap caused. Girls are checked through the player's cards,
 * because slots and rooms hold card numbers while the boxes hold girl ids.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/items/process_button_select_boxes_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/worldmap/process_button_stored_choices_part.h"
#include "items/goods_use_fixture.h"

namespace {

using namespace goods_use_test;
using Sel = GDM::SelectItem_;
using Mem = playerinfo::ST_Inventory_memory;

class SelectBoxes : public GoodsUseStage {
 protected:
  void SetUp() override {
    GoodsUseStage::SetUp();
    KeysAsTexts({"PB_TEXT_SHEISLOBBYGIRL", "PB_TEXT_GIRLEQUIPPED", "PB_TEXT_SHEISSTUDYING"});
    // Owned girls, battle slots, lobby girl and study room all start empty, so a refusal or an
    // owned girl can come only from what the test sets.
    player().inventory_memory.clear();
    for (const Int slot : {Int::girlslot1, Int::girlslot2, Int::girlslot3}) player().Data_int[slot] = 0;
    player().Data_int[Int::maingirlindex] = 0;
    player().Data_studyRoom.clear();
  }
  // Returned by reference, so that a test can plant a remembered choice as well as read it.
  int32_t& saveIndex() { return PartOf<ProcessButtonStoredChoicesPart>(ui()).saveIndex; }
  // Puts a girl in the inventory under a card number: Card(11, 85) makes card 11 girl 85.
  void Card(int32_t index, int32_t girlId) {
    playerinfo::MemoryRecord r{};
    r.set(Mem::id, std::to_string(girlId));
    player().inventory_memory[index] = r;
  }
  void Choose(int32_t n) { Tap(Box(), "Message/Scroll/grid/" + std::to_string(n)); }
  // The requests of the box's Use, once earlier requests have their replies.
  std::vector<std::string> UseOf(int32_t kind) {
    SettleRequests();
    // The mark is taken after settling and before the tap, so requests from opening the box or
    // from earlier steps are not counted.
    const size_t from = RequestCount();
    Select(kind, 1);
    Tap(Box(), "Button");
    return SentTotalpackets(from);
  }
};

// A zero candidate adds no entry; the others keep their position as their number.
TEST_F(SelectBoxes, NumberingSkipsZeroValues) {
  Select(49, 1);
  // The second candidate is 0, so the entries are 1 and 3, and choosing 78 sends its position 3
  // rather than 2.
  PartOf<ProcessButtonSelectBoxesPart>(ui()).selectItem_3select(76, 0, 78, 49);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"select_selectitem(int32 1)", "select_selectitem(int32 3)"}));
  Choose(3);
  EXPECT_EQ(Marked(), std::vector<int32_t>{3});
  EXPECT_EQ(UseOf(49), std::vector<std::string>{"25,49,3,"});
}

// Use sends only a choice that names an entry of the box.
TEST_F(SelectBoxes, UseNeedsAChosenEntry) {
  Select(49, 1);
  PartOf<ProcessButtonSelectBoxesPart>(ui()).selectItem_3select(76, 77, 0, 49);
  EXPECT_TRUE(UseOf(49).empty()) << "nothing chosen";
  // Sets the index directly, since the third candidate is 0 and there is no entry 3 to tap. The
  // box must stay open through both refused uses, because the tap on entry 2 needs it.
  PartOf<ProcessButtonSelectBoxesPart>(ui()).selectitem_selectindex = 3;
  EXPECT_TRUE(UseOf(49).empty()) << "no entry 3";
  Choose(2);
  EXPECT_EQ(UseOf(49), std::vector<std::string>{"25,49,2,"});
}

// The goods boxes bring back the last goods or table choice when it fits the new box.
TEST_F(SelectBoxes, SavedChoiceIsRestoredOnlyInRange) {
  // A saved number is restored only if that position holds a nonzero value: 3 fails in {63, 62,
  // 0}, and 2 fails in {63, 0, 4} although the box still has two entries.
  struct Case {
    const char* name;
    int32_t saved;
    std::vector<int32_t> values;
    std::vector<int32_t> marked;
  } cases[] = {
      {"never chosen", -1, {63, 62, 4}, {}},
      {"entry 2", 2, {63, 62, 4}, {2}},
      {"past the entries", 3, {63, 62, 0}, {}},
      {"a skipped number", 2, {63, 0, 4}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    saveIndex() = c.saved;
    Select(216, 1);
    PartOf<ProcessButtonSelectBoxesPart>(ui()).selectitem_3select_goods(c.values[0], c.values[1], c.values[2], 216);
    EXPECT_EQ(Marked(), c.marked);
    // An unrestored choice must also reset the index to 0; otherwise Use could send the choice of
    // the box before.
    EXPECT_EQ(PartOf<ProcessButtonSelectBoxesPart>(ui()).selectitem_selectindex, c.marked.empty() ? 0 : c.marked[0]);
  }
  // A choice in a goods box is remembered for the next one.
  Choose(1);
  // The loop left 2 saved, so reading 1 here proves that the tap wrote it.
  EXPECT_EQ(saveIndex(), 1);
  PartOf<ProcessButtonSelectBoxesPart>(ui()).selectitem_3select_goods(63, 62, 4, 216);
  EXPECT_EQ(Marked(), std::vector<int32_t>{1});
  // An item box does not restore it.
  PartOf<ProcessButtonSelectBoxesPart>(ui()).selectItem_3select(76, 77, 78, 49);
  // saveIndex still holds 1, which would fit this box too, so the empty mark comes from the kind
  // of box and not from the range.
  EXPECT_TRUE(Marked().empty());
}

// The heroine box refuses a girl in use; the first rule broken names the refusal.
TEST_F(SelectBoxes, HeroineRefusals) {
  // Cards 11 and 12 are girls 85 and 38, both offered by the box. In the last case 85 comes first
  // and is in a battle slot, yet 38 being the lobby girl names the refusal: the lobby rule is
  // tried on all candidates before the slot rule.
  struct Case {
    const char* name;
    int64_t mainCard;
    int64_t slotCard;
    int32_t studyCard;
    std::string refusal;
  } cases[] = {
      {"free to change", 0, 0, 0, ""},
      {"the lobby girl", 11, 0, 0, "PB_TEXT_SHEISLOBBYGIRL"},
      {"in a battle slot", 0, 12, 0, "PB_TEXT_GIRLEQUIPPED"},
      {"in the study room", 0, 0, 12, "PB_TEXT_SHEISSTUDYING"},
      {"lobby before battle slot", 12, 11, 0, "PB_TEXT_SHEISLOBBYGIRL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A popup or box left from the case before would answer for this one, so both are destroyed
    // and a step is run before the new state is set.
    if (eng::Object* open = PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get()) open->destroy();
    if (eng::Object* open = Box()) open->destroy();
    step(1);
    Card(11, 85);
    Card(12, 38);
    // The lobby girl is stored as the card number plus 100000000, so card 11 becomes 100000011,
    // while 0 means none. Battle slots hold the bare card number.
    player().Data_int[Int::maingirlindex] = c.mainCard > 0 ? 100000000 + c.mainCard : 0;
    player().Data_int[Int::girlslot1] = c.slotCard;
    player().Data_studyRoom.clear();
    if (c.studyCard != 0) player().Data_studyRoom[1] = {"1", std::to_string(c.studyCard)};
    Select(195, 1);
    PartOf<ProcessButtonSelectBoxesPart>(ui()).selectitem_3select_tavirel(85, 86, 38, 195);
    EXPECT_EQ(Box() != nullptr, c.refusal.empty());
    // Exactly one of the two opens: the box when no rule is broken, the message when one is.
    EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.alive(), !c.refusal.empty());
    if (!c.refusal.empty()) {
      EXPECT_TRUE(AnyLabelHas(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get(), c.refusal));
    }
  }
}

// An owned heroine cannot be chosen and is the one the change gives back.
TEST_F(SelectBoxes, HeroineChangeNamesTheOwnedGirl) {
  Card(11, 86);
  Select(195, 1);
  PartOf<ProcessButtonSelectBoxesPart>(ui()).selectitem_3select_tavirel(85, 86, 38, 195);
  ASSERT_NE(Box(), nullptr);
  EXPECT_EQ(PartOf<ProcessButtonSelectBoxesPart>(ui()).selectitem_haveid, 86);
  // Entry 2 is girl 86, whom card 11 already holds.
  EXPECT_FALSE(Box()->find<eng::ui::Button>("Message/Scroll/grid/2")->enabled());
  EXPECT_TRUE(UseOf(195).empty()) << "nothing chosen";
  Choose(3);
  // The packet carries the goods 195, then the chosen girl 38, then the owned girl 86.
  EXPECT_EQ(UseOf(195), std::vector<std::string>{"121,195,38,86"});
  step(1);
  EXPECT_EQ(Box(), nullptr) << "the change closes its box";
  // Each open starts without an owned girl.
  player().inventory_memory.clear();
  PartOf<ProcessButtonSelectBoxesPart>(ui()).selectitem_3select_tavirel(85, 86, 38, 195);
  // Had the 86 from the first opening stayed, a later change would give back a girl the player no
  // longer holds.
  EXPECT_EQ(PartOf<ProcessButtonSelectBoxesPart>(ui()).selectitem_haveid, 0);
}

// The table box: its layout by row count, and its Use by the last row's kind.
TEST_F(SelectBoxes, TableBox) {
  struct Row {
    int32_t type, id;
  };
  // Two, three and five rows each get their own layout. Use sends the chosen row's id, not its
  // position: entry 2 of the first case sends 900. A last row of type 24 switches the packet from
  // 25 to 121, ending in 0 because no girl is owned.
  struct Case {
    const char* name;
    std::vector<Row> rows;
    std::string layout;
    int32_t choose;
    std::string sent;
  } cases[] = {
      {"goods rows", {{1, 500}, {2, 900}}, "GirlabilitySelectItem", 2, "25,46,900,7"},
      {"an accessory among three", {{1, 500}, {322, 3}, {2, 9}}, "SelectItem1", 1, "25,46,500,7"},
      {"five rows", {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}, "SelectItem", 4, "25,46,4,7"},
      {"girls end with the heroine change", {{1, 5}, {24, 71}}, "GirlabilitySelectItem", 2, "121,46,71,0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rows of select types 3 and 8 stand on either side of the type 7 rows, so the entry count
    // also shows that the box takes only its own type.
    std::vector<std::string> rows = {
        test_support::GridRows::Row("1", Sel::Max, {{Sel::type, "1"}, {Sel::selecttype, "3"}, {Sel::id, "1"}})};
    for (const Row& r : c.rows) {
      // Keys run on from the leading row: two case rows get 2 and 3, and the closing row gets 4.
      rows.push_back(test_support::GridRows::Row(std::to_string(rows.size() + 1), Sel::Max,
                                                 {{Sel::type, std::to_string(r.type)}, {Sel::selecttype, "7"},
                                                  {Sel::id, std::to_string(r.id)}}));
    }
    rows.push_back(test_support::GridRows::Row(std::to_string(rows.size() + 1), Sel::Max,
                                               {{Sel::type, "1"}, {Sel::selecttype, "8"}, {Sel::id, "1"}}));
    m_rows.Fill(GDM::SelectItem, rows);
    Select(46, 1);
    PartOf<ProcessButtonSelectBoxesPart>(ui()).OpenSelectBox("46", "7");
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->name(), c.layout);
    EXPECT_EQ(Entries().size(), c.rows.size());
    Choose(c.choose);
    EXPECT_EQ(saveIndex(), c.choose);
    EXPECT_EQ(UseOf(46), std::vector<std::string>{c.sent});
  }
}

// A girl row of a table box runs the heroine checks before the box opens.
TEST_F(SelectBoxes, TableBoxGirlRefusal) {
  m_rows.Fill(GDM::SelectItem,
              {test_support::GridRows::Row("1", Sel::Max, {{Sel::type, "24"}, {Sel::selecttype, "7"}, {Sel::id, "71"}})});
  Card(11, 71);
  // The slot holds card 11, which is girl 71, the id in the table row.
  player().Data_int[Int::girlslot2] = 11;
  Select(46, 1);
  PartOf<ProcessButtonSelectBoxesPart>(ui()).OpenSelectBox("46", "7");
  EXPECT_EQ(Box(), nullptr);
  EXPECT_TRUE(AnyLabelHas(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get(), "PB_TEXT_GIRLEQUIPPED"));
}

// Close destroys the box.
TEST_F(SelectBoxes, CloseButtonClosesTheBox) {
  Select(49, 1);
  PartOf<ProcessButtonSelectBoxesPart>(ui()).selectItem_3select(76, 77, 78, 49);
  Tap(Box(), "Close");
  step(1);
  EXPECT_EQ(Box(), nullptr);
}

}  // namespace
