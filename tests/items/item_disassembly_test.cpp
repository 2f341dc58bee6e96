/*
 * Tests taking items apart, first as rules and then through the window. The rule tests ask which
 * of the three tabs list an item, what it costs, what stones it gives and which tab opens first.
 * The window tests tap items and buttons, then compare the packets sent, or feed in a server reply
 * and look at the message shown. The fixture extends the shared upgrade stage and replaces its
 * item and system tables with its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/client/text_manager.h"
#include "game/items/item_growth_rules.h"
#include "game/items/process_button_item_disassembly_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_screens_part.h"
#include "items/item_growth_fixture.h"
#include "support/harness/reply_entry.h"

namespace {

using namespace item_growth_test;

// Grade-7 items: 1 of bigtype "1", 2 of "3", 3 of "5", 4 of "4", 5 of "16", 65 of "1", 68
// of "3", 75 of "5"; 6 is grade 5. One step costs 100.
class ItemDisassembly : public ItemUpgrade {
 protected:
  // The base SetUp fills the same two tables, so it has to run before the rows here are written.
  void SetUp() override {
    ItemUpgrade::SetUp();
    std::vector<std::string> items(75, "");
    const auto row = [](int32_t id, const char* grade, const char* bigtype) {
      return GridRows::Row(std::to_string(id), I::max, {{I::grade, grade}, {I::bigtype, bigtype}});
    };
    const char* bigtypes[] = {"1", "3", "5", "4", "16"};
    // Rows sit at index id - 1, so id 68 is items[67]. The order matters: this loop gives all 75
    // rows grade 7 and bigtype "1", and the lines after it overwrite the exceptions. Id 65 keeps
    // the default.
    for (int32_t id = 1; id <= 75; ++id) items[static_cast<size_t>(id - 1)] = row(id, "7", "1");
    for (int32_t id = 1; id <= 5; ++id) items[static_cast<size_t>(id - 1)] = row(id, "7", bigtypes[id - 1]);
    items[5] = row(6, "5", "1");
    items[67] = row(68, "7", "3");
    items[74] = row(75, "7", "5");
    m_rows.Fill(GDM::itemTemplate, items);
    std::vector<std::string> system(90, "");
    system[89] = GridRows::Row("90", S::max, {{S::value2, "100"}});
    m_rows.Fill(GDM::systemdataTemplate, system);
    for (const char* key : {"PB_TEXT_GOTNPIECES", "PB_TEXT_SELECTITEMDISASSEMBLE"}) {
      // The keys serve as their own texts, so a message can be compared without depending on a
      // translation.
      TextManager::Instance().stringTable[key] = {key, key, key, key};
    }
  }
  eng::Object* Disassembly() { return PartOf<ProcessButtonScreensPart>(ui()).itemdisassembleobj.get(); }
  // Prefers a label's key to its text, which lets translated labels be compared by key and prices
  // by value. A missing window or label gives "(none)", so the comparison fails with a readable
  // value instead of a null access.
  std::string Text(const std::string& path) {
    auto* label = Disassembly() != nullptr ? Disassembly()->try_find<eng::ui::Label>(path) : nullptr;
    if (label == nullptr) return "(none)";
    return label->key().empty() ? label->text() : label->key();
  }
};

// Which items are listed on which tab, what each costs there and the stones it gives.
TEST_F(ItemDisassembly, EligibilityTabsCostAndStones) {
  // Stones equal the level, except that ids 65, 68 and 75 count one level less: level 3 gives 2,
  // and id 65 at level 1 is not listed. On tab 1 the cost is 100 for each stone, so 3 stones cost
  // 300 and 2 cost 200. The bigtype 3 and 5 items cost a flat 100 on the tabs that list them.
  struct Case {
    const char* name;
    int32_t id, level, slot, lock;
    std::vector<int32_t> tabs;  // empty: not listed
    int64_t cost, stones;       // on the first of its tabs
  } cases[] = {
      {"bigtype 1", 1, 3, 0, 0, {1, 3}, 300, 3},
      {"bigtype 3 at level 1", 2, 1, 0, 0, {2}, 100, 1},
      {"bigtype 3 above level 1", 2, 2, 0, 0, {3}, 100, 2},
      {"bigtype 5 at level 1", 3, 1, 0, 0, {}, 0, 0},
      {"bigtype 5 at level 2", 3, 2, 0, 0, {3}, 100, 2},
      {"bigtype 4", 4, 3, 0, 0, {}, 0, 0},
      {"bigtype 16", 5, 3, 0, 0, {}, 0, 0},
      {"worn", 1, 3, 1, 0, {}, 0, 0},
      {"locked", 1, 3, 0, 1, {}, 0, 0},
      {"not grade 7", 6, 3, 0, 0, {}, 0, 0},
      {"id 65 at level 1", 65, 1, 0, 0, {}, 0, 0},
      {"id 65 at level 3", 65, 3, 0, 0, {1, 3}, 200, 2},
      {"id 68 at level 3", 68, 3, 0, 0, {3}, 100, 2},
      {"id 75 at level 3", 75, 3, 0, 0, {3}, 100, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player().inventory_item.clear();
    Add(41, c.id, c.level, c.slot, c.lock);
    std::vector<int32_t> tabs;
    for (int32_t tab = 1; tab <= 3; ++tab) {
      if (item_growth::OnDisassemblyTab(player(), 41, tab)) tabs.push_back(tab);
    }
    EXPECT_EQ(tabs, c.tabs);
    // An unlisted item has no tab to price it on, and c.tabs[0] below would read past the end of
    // an empty vector.
    if (c.tabs.empty()) continue;
    EXPECT_EQ(item_growth::DisassemblyCost(player(), 41, c.tabs[0], 100), c.cost);
    EXPECT_EQ(item_growth::DisassemblyStones(player(), 41), c.stones);
  }
}

// A first opening lands on the first tab with items in the order 1, 3, 2.
TEST_F(ItemDisassembly, AutomaticTabOrder) {
  struct Case {
    const char* name;
    // Counts of tabs 1, 2 and 3 in that order. {0, 1, 1} therefore has items on tabs 2 and 3, and
    // the answer 3 shows which goes first.
    int32_t counts[3];
    int32_t tab;
  } cases[] = {
      {"tab 1 has items", {2, 1, 1}, 1},
      {"tab 3 next", {0, 1, 1}, 3},
      {"then tab 2", {0, 1, 0}, 2},
      {"nothing anywhere", {0, 0, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Zero swaps marks a first opening, which may move away from the requested tab 1. It is passed
    // by reference, so it starts again at 0 for each case.
    int32_t swaps = 0;
    EXPECT_EQ(item_growth::DisassemblyTab(c.counts, 1, swaps), c.tab);
  }
  // A later change to an empty tab stays there.
  int32_t swaps = 3;
  const int32_t none[3] = {0, 0, 0};
  EXPECT_EQ(item_growth::DisassemblyTab(none, 2, swaps), 2);
}

// Items 41 and 42 are bigtype 1 at levels 3 and 2, listed on tabs 1 and 3; item 43 is bigtype 3 at
// level 1, listed on tab 2 alone. With nothing chosen the price shows one step, 100. Choosing 41
// makes it 300, and adding 42 makes it 300 + 200 = 500.
TEST_F(ItemDisassembly, ChooseSelectAllAndSend) {
  Add(41, 1, 3);
  Add(42, 1, 2);
  Add(43, 2, 1);
  PartOf<ProcessButtonItemDisassemblyPart>(ui()).ShowDisassembleAll(true);
  ASSERT_NE(Disassembly(), nullptr);
  EXPECT_EQ(PartOf<ProcessButtonItemDisassemblyPart>(ui()).iDissassembleType, 1);
  EXPECT_EQ(PartOf<ProcessButtonItemDisassemblyPart>(ui()).ItemDissassembleList, (std::vector<int32_t>{41, 42}));
  EXPECT_EQ(Text("Price/BtnDisassemble1/ItemNumb"), "( 2 )");
  EXPECT_EQ(Text("Price/BtnDisassemble2/ItemNumb"), "( 1 )");
  EXPECT_EQ(Text("Price/PriceValue"), "100");
  Tap(Disassembly(), "Scroll/Grid/disassemble41");
  EXPECT_EQ(Text("Price/PriceValue"), "300");
  Tap(Disassembly(), "Scroll/Grid/disassemble42");
  EXPECT_EQ(Text("Price/PriceValue"), "500");
  // Both items were chosen one by one, and that already turns the button into its unselect form,
  // so the next tap clears the choice.
  EXPECT_EQ(Text("BtnSelectAll/Label"), "PB_TEXT_UNSELECT");
  Tap(Disassembly(), "BtnSelectAll");
  EXPECT_TRUE(PartOf<ProcessButtonItemDisassemblyPart>(ui()).ItemDissassembleChoiceList.empty());
  EXPECT_EQ(Text("Price/PriceValue"), "100");
  Tap(Disassembly(), "BtnDisassemble");
  step(2);
  EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.alive()) << "nothing chosen";
  if (eng::Object* box = PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get()) box->destroy();
  step(1);

  // Requests are compared from this count on, which keeps the earlier ones out of the expected
  // list.
  const size_t from = RequestCount();
  Tap(Disassembly(), "BtnDisassembleAll");
  eng::Object* warning = PartOf<ProcessButtonScreensPart>(ui()).TempPopupObj.get();
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(warning->find("ItemScroll/Grid")->child_count(), 2u);
  // The stones of both listed items together: 3 for item 41 and 2 for item 42.
  EXPECT_EQ(warning->find<eng::ui::Label>("ItemReward/Count")->text(), "5");
  Tap(warning, "BtnDisassembleYES");
  // The packet holds the item numbers, each closed by #, and then the tab they were sent from. The
  // tab 3 packet below differs in that last number.
  EXPECT_EQ(SentTotalpackets(from), std::vector<std::string>{"187,41#42#,1,"});

  // Tab 3 asks through the dialog, without the warning.
  SettleRequests();
  const size_t third = RequestCount();
  Tap(Disassembly(), "Price/BtnDisassemble3");
  EXPECT_EQ(PartOf<ProcessButtonItemDisassemblyPart>(ui()).ItemDissassembleList, (std::vector<int32_t>{41, 42}));
  Tap(Disassembly(), "BtnDisassembleAll");
  step(2);
  // The dialog opens after a short delay, so time has to pass before its Yes can be tapped.
  advance(0.3f);
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).TempPopupObj.alive());
  Tap(PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.get(), "Yes");
  advance(0.3f);
  EXPECT_EQ(SentTotalpackets(third), std::vector<std::string>{"187,41#42#,3,"});
}

TEST_F(ItemDisassembly, AllOfAnEmptyTabIsRefused) {
  PartOf<ProcessButtonItemDisassemblyPart>(ui()).ShowDisassembleAll(true);
  ASSERT_NE(Disassembly(), nullptr);
  EXPECT_EQ(PartOf<ProcessButtonItemDisassemblyPart>(ui()).iDissassembleType, 1) << "no items anywhere: tab 1";
  // An empty tab shows a bare 0, without the brackets that filled tabs have around their count.
  EXPECT_EQ(Text("Price/BtnDisassemble1/ItemNumb"), "0");
  const size_t from = RequestCount();
  Tap(Disassembly(), "BtnDisassembleAll");
  step(2);
  EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.alive());
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).TempPopupObj.alive());
  EXPECT_TRUE(SentTotalpackets(from).empty());
}

// The result names every goods gained and rebuilds the window on its tab.
TEST_F(ItemDisassembly, ResultMessages) {
  // The last three numbers of the header are gains, and one above zero adds a line. The message
  // does not keep their order: 3,5,1 is shown as 5, 3, 1. The failed reply carries the same gains
  // as the case before it and still shows nothing.
  struct Case {
    const char* name;
    std::string header;
    std::string text;  // empty: no message
  } cases[] = {
      {"nothing gained", "40,True,187,0,0,0,0", ""},
      {"stones", "40,True,187,2,0,5,0", "5PB_TEXT_GOTNPIECES"},
      {"pieces", "40,True,187,2,3,0,0", "3PB_TEXT_GOTNPIECES"},
      {"both", "40,True,187,2,3,5,1", "5PB_TEXT_GOTNPIECES\n3PB_TEXT_GOTNPIECES\n1PB_TEXT_GOTNPIECES"},
      {"a failed reply", "40,False,187,2,3,5,1", ""},
  };
  // Listed on tab 2 alone, so the window opens there. The check at the end of each case would
  // catch a rebuild that falls back to tab 1.
  Add(41, 2, 1);
  PartOf<ProcessButtonItemDisassemblyPart>(ui()).ShowDisassembleAll(true);
  EXPECT_EQ(PartOf<ProcessButtonItemDisassemblyPart>(ui()).iDissassembleType, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A box left from the case before would be taken for this one's message, above all where none
    // is expected.
    if (eng::Object* box = PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get()) box->destroy();
    step(1);
    test_support::ReceiveDataHeader(game(), c.header);
    step(1);
    eng::Object* box = PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get();
    EXPECT_EQ(box != nullptr, !c.text.empty());
    if (box != nullptr) {
      std::vector<eng::ui::Label*> labels;
      box->get_all_in_children(labels);
      bool shown = false;
      for (const auto* label : labels) shown = shown || label->text() == c.text;
      EXPECT_TRUE(shown);
    }
    EXPECT_EQ(PartOf<ProcessButtonItemDisassemblyPart>(ui()).iDissassembleType, 2);
  }
}

}  // namespace
