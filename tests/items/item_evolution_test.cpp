/*
 * Tests dissolving, evolving and the grouped upgrade of items through the requests they send. A
 * dissolve passes through checks and one or two dialogs before its packet goes out, and is held
 * back for a while after the last one. The evolve and upgrade-all calls send at once, or show a
 * message when no item qualifies. Item grades and bigtypes come from the table of the shared
 * upgrade fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/client/text_manager.h"
#include "game/items/item_growth_rules.h"
#include "game/items/process_button_item_evolution_part.h"
#include "game/net/request_kinds.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_screens_part.h"
#include "items/item_growth_fixture.h"

namespace {

using namespace item_growth_test;

class ItemEvolution : public ItemUpgrade {
 protected:
  void SetUp() override {
    ItemUpgrade::SetUp();
    for (const char* key : {"SVR_TEXT_ISLOCKITEM", "SVR_TEXT_0323", "PB_TEXT_NOITEMTOEVOLVE", "PB_TEXT_NOITEMTOUPGRADE"}) {
      TextManager::Instance().stringTable[key] = {key, key, key, key};
    }
  }
  // Gives empty text when no box is open, so a missing message fails the comparison instead of
  // stopping the test.
  std::string BoxText() {
    eng::Object* box = PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get();
    auto* label = box != nullptr ? box->try_find<eng::ui::Label>("Message2") : nullptr;
    return label != nullptr ? label->text() : "";
  }
  void CloseBoxes() {
    for (auto* slot : {&PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup, &PartOf<ProcessButtonScreensPart>(ui()).askpopupobj}) {
      if (eng::Object* open = slot->get()) open->destroy();
    }
    step(2);
  }
  // Answers Yes once the dialog has opened after its delay.
  void YesOfDialog() {
    step(2);
    advance(0.3f);
    // The second dissolve question uses the disassembly layout in a slot of its own.
    if (eng::Object* second = PartOf<ProcessButtonScreensPart>(ui()).askitemdisassemblepopupobj.get()) {
      Tap(second, "BtnReturnYES");
    } else {
      Tap(PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.get(), "Yes");
    }
    advance(0.3f);
  }
};

// Which items may be dissolved, and which ask a second time.
TEST_F(ItemEvolution, DissolveChecks) {
  // Worn and locked items are refused with different messages, and so is id 10 at level 1. The
  // second question depends on level as well as bigtype: id 7, of bigtype 3, asks twice at level 1
  // and once at level 2.
  enum Outcome { asksOnce, asksTwice, refused };
  struct Case {
    const char* name;
    int32_t id, level, slot, lock;
    Outcome outcome;
    std::string refusal;
  } cases[] = {
      {"grade 7 bigtype 1", 9, 1, 0, 0, asksOnce, ""},
      {"locked", 9, 1, 0, 1, refused, "SVR_TEXT_ISLOCKITEM"},
      {"worn", 9, 2, 2, 0, refused, "SVR_TEXT_0323"},
      {"a break tier at level 1", 10, 1, 0, 0, refused, "SVR_TEXT_0323"},
      {"a break tier at level 2", 10, 2, 0, 0, asksOnce, ""},
      {"bigtype 3 at level 1", 7, 1, 0, 0, asksTwice, ""},
      {"bigtype 3 at level 2", 7, 2, 0, 0, asksOnce, ""},
      {"bigtype 4", 5, 3, 0, 0, asksTwice, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A refused case leaves its message box open when it moves on, so closing falls to the next
    // case.
    CloseBoxes();
    advance(0.6f);  // the last case's dissolve block is over
    player().inventory_item.clear();
    Add(41, c.id, c.level, c.slot, c.lock);
    const size_t from = RequestCount();
    PartOf<ProcessButtonItemEvolutionPart>(ui()).SendItemDissolve("41");
    step(2);
    EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.alive(), c.outcome == refused);
    if (c.outcome == refused) {
      EXPECT_EQ(BoxText(), c.refusal);
      continue;
    }
    YesOfDialog();
    if (c.outcome == asksTwice) {
      // The first Yes of a double question must not send yet; the packet belongs to the second.
      EXPECT_TRUE(SentTotalpackets(from).empty());
      YesOfDialog();
    }
    EXPECT_EQ(SentTotalpackets(from), std::vector<std::string>{"58,41,,"});
  }
}

// A second Yes within half a second sends nothing more; after it the next dissolve goes.
TEST_F(ItemEvolution, OneDissolveEveryHalfSecond) {
  Add(41, 9, 1);
  Add(42, 9, 1);
  const size_t from = RequestCount();
  PartOf<ProcessButtonItemEvolutionPart>(ui()).SendItemDissolve("41");
  step(2);
  advance(0.3f);
  // The half second runs from about here. The advances below add up to 0.25, then 0.47, then 0.67
  // seconds, apart from the few frames stepped: the first two fall inside the block and the third
  // after it.
  Tap(PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.get(), "Yes");
  advance(0.25f);
  ASSERT_EQ(SentTotalpackets(from), std::vector<std::string>{"58,41,,"});
  // A dialog already open answers Yes within the half second: its send is dropped.
  PartOf<ProcessButtonConfirmPart>(ui()).askpopup({}, ProcessButtonConfirmPart::eAskType::ItemDissolve, "42", false, 0.f);
  step(2);
  Tap(PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.get(), "Yes");
  advance(0.22f);
  EXPECT_EQ(SentTotalpackets(from), std::vector<std::string>{"58,41,,"});
  PartOf<ProcessButtonItemEvolutionPart>(ui()).SendItemDissolve("42");
  step(2);
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.alive()) << "no dialog while a dissolve is under way";
  advance(0.2f);
  PartOf<ProcessButtonItemEvolutionPart>(ui()).SendItemDissolve("42");
  YesOfDialog();
  EXPECT_EQ(SentTotalpackets(from), (std::vector<std::string>{"58,41,,", "58,42,,"}));
}

TEST_F(ItemEvolution, EvolveOneAndAll) {
  const size_t from = RequestCount();
  // The inventory is still empty here: evolving a single item sends the number it is given without
  // looking the item up.
  PartOf<ProcessButtonItemEvolutionPart>(ui()).SendItemEvolution("41");
  EXPECT_EQ(SentData(static_cast<int32_t>(PACKETTYPE::PT_evolution), from), std::vector<std::string>{"1,41"});

  PartOf<ProcessButtonItemEvolutionPart>(ui()).SendItemEvolutionAll();
  step(2);
  EXPECT_EQ(BoxText(), "PB_TEXT_NOITEMTOEVOLVE");
  CloseBoxes();
  // Twelve items qualify but the request takes ten, 101 to 110. The three added after them have
  // lower numbers, so in number order they would come first if they were wrongly accepted.
  for (int32_t u = 1; u <= 12; ++u) Add(100 + u, 4, 5);
  Add(99, 4, 5, 0, 1);   // locked
  Add(98, 4, 5, 2);      // worn
  Add(97, 8, 5);         // grade 6
  SettleRequests();
  const size_t all = RequestCount();
  PartOf<ProcessButtonItemEvolutionPart>(ui()).SendItemEvolutionAll();
  EXPECT_EQ(SentTotalpackets(all),
            std::vector<std::string>{"137,101#102#103#104#105#106#107#108#109#110#,,"});
}

// The grouped upgrade-all: bases from the highest, each with the level-1 materials the single
// upgrade would offer it.
TEST_F(ItemEvolution, UpgradeAllGroups) {
  // A group is written base$material*material*#, with the highest material number first. In the
  // first case base 5123 takes 5132 and 5131, which leaves 5130 without a partner; 6001 has
  // another grade. Item 7001 has id 2 and its material id 1, so the ids may differ as long as
  // grade and bigtype agree.
  struct Item {
    int32_t unique, id, level, slot, lock;
  };
  struct Case {
    const char* name;
    std::vector<Item> items;
    std::string groups;
  } cases[] = {
      {"a level-3 base takes two; the last level-1 item forms none",
       {{5123, 1, 3, 0, 0}, {5130, 1, 1, 0, 0}, {5131, 1, 1, 0, 0}, {5132, 1, 1, 0, 0}, {6001, 4, 1, 0, 0}},
       "5123$5132*5131*#"},
      {"a lone level-1 item", {{5130, 1, 1, 0, 0}}, ""},
      {"worn first, and worn or locked materials are not taken",
       {{7001, 2, 2, 1, 0}, {5130, 1, 1, 3, 0}, {5131, 1, 1, 0, 1}, {5132, 1, 1, 0, 0}},
       "7001$5132*#"},
      {"another bigtype is no material", {{5123, 1, 3, 0, 0}, {5130, 3, 1, 0, 0}}, ""},
      {"grade 7 and level 5 are no bases", {{5123, 9, 1, 0, 0}, {5124, 9, 1, 0, 0}, {5125, 1, 5, 0, 0}}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player().inventory_item.clear();
    for (const Item& i : c.items) Add(i.unique, i.id, i.level, i.slot, i.lock);
    EXPECT_EQ(item_growth::UpgradeAllGroups(player()), c.groups);
  }
  CloseBoxes();
  const size_t from = RequestCount();
  // The items of the last case are still held and form no group, so this call must end in the
  // message and send nothing.
  PartOf<ProcessButtonItemEvolutionPart>(ui()).SendItemUpgradeAll();
  step(2);
  EXPECT_TRUE(SentTotalpackets(from).empty());
  EXPECT_EQ(BoxText(), "PB_TEXT_NOITEMTOUPGRADE");
  player().inventory_item.clear();
  for (const Item& i : cases[0].items) Add(i.unique, i.id, i.level, i.slot, i.lock);
  PartOf<ProcessButtonItemEvolutionPart>(ui()).SendItemUpgradeAll();
  EXPECT_EQ(SentTotalpackets(from), std::vector<std::string>{"138,5123$5132*5131*#,,"});
}

}  // namespace
