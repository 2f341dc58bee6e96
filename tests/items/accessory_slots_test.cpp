/*
 * Drives the slot screen of one girl and checks what it shows, what it asks and which requests
 * leave the client. A test writes the girl's worn list with Girl, opens the screen, taps, and
 * compares the packets recorded since a remembered request count. Replies are fed in by hand, so
 * the tests can tell a press, which sends or asks, from a reply, which rebuilds. Which slot is
 * selected decides much of the behaviour: it is set when the screen opens, moved by a tap, and set
 * afresh by a rebuild. Table cases share one stage, so they remove leftover windows before the
 * next case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "accessory_fixture.h"
#include "engine/ui/controls.h"
#include "game/items/process_button_accessory_part.h"
#include "game/items/process_button_items_part.h"
#include "game/items/process_button_store_back_part.h"
#include "game/net/game_manager_access.h"
#include "game/girls/process_button_girl_state_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_navigation_part.h"
#include "game/ui/process_button_screens_part.h"
#include "support/harness/reply_entry.h"

namespace accessory_test {
namespace {

using Ask = ProcessButtonConfirmPart::eAskType;

class AccessorySlots : public AccessoryStage {
 protected:
  void SetUp() override {
    AccessoryStage::SetUp();
    for (const char* key : {"PB_TEXT_ACCESSORY_NOT_DIAOPEN", "PB_TEXT_ACCESSORY_UNEQUIP", "GM_EQUIP",
                            "PB_TEXT_ACCESSORY_EQUIP_NOT_SELETE_SLOT"}) {
      SetText(key);
    }
    // 12 and 13 are marked as worn by the girl, at levels 3 and 1, while 30 is unworn and so
    // appears in the list. Which slot they sit in comes from the list string that a test passes to
    // Girl, not from these records.
    Accessory(12, 12, 3, kGirl);
    Accessory(13, 13, 1, kGirl);
    Accessory(30, 11, 0);
  }
  // Builds the whole label of a closed slot: the intimacy text, a line break, then the threshold
  // directly followed by the "above" text.
  std::string CoverText(int32_t threshold) {
    auto& text = TextManager::Instance();
    return text.GetString("GM_INTIMACY") + "\n" + std::to_string(threshold) + text.GetString("PB_TEXT_ABOVE");
  }
  // Taps slot k until the tap is the second one on a selected slot.
  void SecondTap(int32_t k) {
    // The screen may have preselected slot k. With "12*0" slot 2 is already selected and gets one
    // tap, while slot 1 gets two.
    if (PartOf<ProcessButtonItemsPart>(ui()).iSelectSlotAccessory != k) Tap(Slot(k), "ItemIcon");
    // A failed ASSERT leaves this helper but not the calling test, which then carries on.
    ASSERT_EQ(PartOf<ProcessButtonItemsPart>(ui()).iSelectSlotAccessory, k);
    Tap(Slot(k), "ItemIcon");
  }
  void Answer(const char* button) {
    Tap(PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.get(), button);
    advance(0.25f);
  }
};

// An accessory index in the list means a worn slot, 0 an open empty one, and a slot past the end
// of the list is closed. "12*0" therefore gives slot 1 worn, slot 2 empty and slots 3 to 6 closed.
// The first empty slot is selected; "12*13" has none, so the selection is 0.
TEST_F(AccessorySlots, TheAccessoryListDecidesWornOpenAndClosedSlots) {
  enum State { worn, empty, closed };
  struct Case {
    const char* list;
    int32_t selected;
    std::vector<State> slots;  // slots 1 to 6
  } cases[] = {
      {"0", 1, {empty, closed, closed, closed, closed, closed}},
      {"12*0", 2, {worn, empty, closed, closed, closed, closed}},
      {"12*13", 0, {worn, worn, closed, closed, closed, closed}},
  };
  // Indexed by slot minus one: slot 2 asks for 50 and slot 6 for 600. Slot 1 is open in these
  // cases, so its 0 is not compared.
  const int32_t thresholds[] = {0, 50, 180, 250, 350, 600};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    Girl(kGirl, c.list);
    part().OpenGirlAccessoryInven(kGirl, false);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(PartOf<ProcessButtonItemsPart>(ui()).iSelectSlotAccessory, c.selected);
    EXPECT_EQ(part().iSelectAccessory, 0);
    for (int32_t k = 1; k <= 6; ++k) {
      SCOPED_TRACE("slot " + std::to_string(k));
      const State s = c.slots[static_cast<size_t>(k - 1)];
      EXPECT_EQ(Shown(Slot(k), "ItemName"), s == worn);
      EXPECT_EQ(Shown(Slot(k), "Cover"), s == closed);
      EXPECT_EQ(Shown(Slot(k), "Select"), k == c.selected);
      if (s == closed) {
        EXPECT_EQ(LabelText(Slot(k), "Cover/LockText"), CoverText(thresholds[k - 1]));
      }
    }
    if (c.slots[0] == worn) {
      EXPECT_EQ(LabelText(Slot(1), "ItemLevel"), "+3");
    }
    if (c.slots[1] == worn) {
      EXPECT_EQ(LabelText(Slot(2), "ItemLevel"), "") << "level 1 shows no level";
    }
  }
}

// What a second tap does depends on the slot's state. The closed slot right after the open ones is
// for sale: slot 2 with "0", slot 3 with "12*0". Closed slots further on refuse with a message, a
// worn slot opens its popup, and an empty one does nothing.
TEST_F(AccessorySlots, ASecondTapBuysOpensOrRefuses) {
  enum Outcome { buy, refuse, info, nothing };
  struct Case {
    const char* list;
    int32_t slot;
    Outcome outcome;
    const char* text;  // the dialog's price line or the popup's button label
    const char* sent;  // after Yes, for a buy
  } cases[] = {
      {"0", 2, buy, "slot 2 for 700", "292,7,2,"},
      {"12*0", 3, buy, "slot 3 for 900", "292,7,3,"},
      {"0", 4, refuse, "PB_TEXT_ACCESSORY_NOT_DIAOPEN", ""},
      {"12*13", 6, refuse, "PB_TEXT_ACCESSORY_NOT_DIAOPEN", ""},
      {"12*0", 1, info, "PB_TEXT_ACCESSORY_UNEQUIP", ""},
      {"12*0", 2, nothing, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.list) + " slot " + std::to_string(c.slot));
    Girl(kGirl, c.list);
    part().OpenGirlAccessoryInven(kGirl, false);
    ClearRecords();
    // Counted after the screen has opened, so requests made by opening it do not mix with those of
    // the tap.
    const size_t from = RequestCount();
    SecondTap(c.slot);
    step(2);
    // The three windows are checked together, so the expected one must open and the other two must
    // stay away.
    EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.alive(), c.outcome == buy);
    EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.alive(), c.outcome == refuse);
    EXPECT_EQ(Popup() != nullptr, c.outcome == info);
    if (c.outcome == buy) {
      EXPECT_TRUE(AnyLabelHas(PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.get(), c.text));
      Answer("Yes");
      EXPECT_EQ(SentTotalpackets(from), std::vector<std::string>{c.sent});
    } else {
      EXPECT_TRUE(SentTotalpackets(from).empty());
    }
    if (c.outcome == refuse) {
      EXPECT_TRUE(AnyLabelHas(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get(), c.text));
    }
    if (c.outcome == info) {
      EXPECT_EQ(LabelText(Popup(), "Container/BtnEquip/EquipText"), c.text);
    }
    // A refusal or an open popup outlives its case, and would make the next case's window checks
    // see the wrong one.
    for (auto* slot : {&PartOf<ProcessButtonScreensPart>(ui()).askpopupobj, &PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup, &PartOf<ProcessButtonScreensPart>(ui()).dailypackageitempopupobj}) {
      if (eng::Object* o = slot->get()) o->destroy();
    }
    step(2);
  }
}

// The two ways of counting, side by side: buying slot 3 sends 3, but equipping into slot 2 or
// taking off slot 2 sends 1. In "283,7,30,1" the girl is 7, the accessory 30 and the slot the
// second one.
TEST_F(AccessorySlots, RequestsCountSlotsFromOneOnScreenAndFromZeroWhenWorn) {
  struct Case {
    const char* name;
    const char* list;
    // Runs once the screen is open and the request count is taken. A failed ASSERT inside a flow
    // ends that flow alone; the packet comparison after it still runs.
    std::function<void()> flow;
    std::vector<std::string> sent;
  } cases[] = {
      {"equip into the selected empty slot 2", "12*0",
       [&] {
         // No slot is tapped: slot 2 is the first empty one and is already selected. The two taps
         // select the row and then open its popup.
         Tap(Rows()->child(0), "");
         Tap(Rows()->child(0), "");
         Tap(Popup(), "Container/BtnEquip");
         EXPECT_TRUE(Shown(Popup(), "ItemSolo"));
         Tap(Popup(), "BtnReturnYES");
       },
       {"283,7,30,1"}},
      {"equip over the accessory of slot 1", "12*0",
       [&] {
         // One tap moves the selection from empty slot 2 to worn slot 1 without opening her
         // accessory's popup. The confirmation then shows the exchange view instead of the single
         // one.
         Tap(Slot(1), "ItemIcon");
         Tap(Rows()->child(0), "");
         Tap(Rows()->child(0), "");
         Tap(Popup(), "Container/BtnEquip");
         EXPECT_TRUE(Shown(Popup(), "ItemChange"));
         Tap(Popup(), "BtnReturnYES");
       },
       {"283,7,30,0"}},
      // Taking off asks first (it may cost crystals); only Yes sends.
      {"unequip slot 2 through the dialog", "12*13",
       [&] {
         SecondTap(2);
         Tap(Popup(), "Container/BtnEquip");
         step(2);
         ASSERT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.alive());
         Answer("Yes");
       },
       {"294,7,1,"}},
      {"unequip answered No", "12*13",
       [&] {
         SecondTap(1);
         Tap(Popup(), "Container/BtnEquip");
         step(2);
         Answer("No");
       },
       {}},
      {"buy slot 3", "12*13",
       [&] {
         SecondTap(3);
         step(2);
         Answer("Yes");
       },
       {"292,7,3,"}},
      {"lock", "12*13",
       [&] {
         Tap(Rows()->child(0), "");
         Tap(Screen(), "Lock/BtnLock");
       },
       {"334,30,,"}},
      // The growth popups, from here on with enhancement up to level 5.
      {"enhance her first accessory", "12*13",
       [&] {
         Fill(GDM::systemdataTemplate, {{static_cast<int32_t>(Sys::EquipAccessoryCount), "143,EquipAccessoryCount,6,5,2,100,0"}});
         Tap(Screen(), "BtnEnhance");
         // No row is tapped first: the popup opens with her first accessory chosen, which is why
         // 12 is sent.
         Tap(PartOf<ProcessButtonScreensPart>(ui()).AccessoryEnchantObj.get(), "BtnEnhance");
         advance(0.5f);
         Answer("Yes");
       },
       {"284,7,12,0"}},
      {"disassemble the unworn one", "12*13",
       [&] {
         Tap(Screen(), "BtnDisassemble");
         eng::Object* popup = PartOf<ProcessButtonScreensPart>(ui()).AccessoryDisassembleObj.get();
         // The girl's two worn accessories come first, so the unworn 30 is the third row.
         Tap(popup->try_find("SelectScroll/Grid")->child(2), "");
         Tap(popup, "BtnDisassemble");
         advance(0.5f);
         Answer("Yes");
       },
       {"285,30#,7,"}},
      // The list order (13 has the higher subgrade) fills the slots in turn.
      {"compose three of grade 5 in slot order", "12*13",
       [&] {
         // Rewrites the three records at level 5. Accessory 30 also moves from kind 11 to kind 13,
         // because kind 11 is not of grade 5 and would be missing from the list behind BtnStar5.
         Accessory(12, 12, 5, kGirl);
         Accessory(13, 13, 5, kGirl);
         Accessory(30, 13, 5);
         Tap(Screen(), "BtnCompose");
         eng::Object* popup = PartOf<ProcessButtonScreensPart>(ui()).AccessoryEnchantObj.get();
         Tap(popup, "BtnStar5");
         // Row 0 is right all three times: a chosen accessory leaves the list and the next one
         // moves up. The grid is looked up anew for each tap.
         for (int i = 0; i < 3; ++i) Tap(popup->try_find("InventoryScrollView/Grid")->child(0), "");
         Tap(popup, "BtnEnhance");
         advance(0.5f);
         Answer("Yes");
         // The composition needs more time after Yes than Answer gives it, so the clock runs on
         // before the packets are compared.
         advance(2.1f);
       },
       {"288,13#12#30,7,"}},
      // No kind can evolve: the button offers the summon store, whose Yes resets its sale.
      {"evolve with nothing to evolve", "12*13",
       [&] {
         Tap(Screen(), "BtnEvolution");
         Tap(PartOf<ProcessButtonScreensPart>(ui()).AccessoryEnchantObj.get(), "BtnEvolutionAccessory");
         advance(0.5f);
         Answer("Yes");
       },
       {"327,,,", "316,0,5#4#3#2#1#,"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Girl(kGirl, c.list);
    part().OpenGirlAccessoryInven(kGirl, false);
    ClearRecords();
    const size_t from = RequestCount();
    c.flow();
    EXPECT_EQ(SentTotalpackets(from), c.sent);
    for (auto* slot : {&PartOf<ProcessButtonScreensPart>(ui()).askpopupobj, &PartOf<ProcessButtonScreensPart>(ui()).dailypackageitempopupobj}) {
      if (eng::Object* o = slot->get()) o->destroy();
    }
    step(2);
  }
}

// The slot screen opened from the girl state screen is the back key's first target.
TEST_F(AccessorySlots, TheBackKeyClosesTheSlotsBeforeTheGirlStateBehindThem) {
  Girl(kGirl, "12*13*0");
  PartOf<ProcessButtonGirlStatePart>(ui()).opengirlstate(kGirl, false);
  SettleRequests();
  eng::Object* state = PartOf<ProcessButtonScreensPart>(ui()).girlstateobj.get();
  ASSERT_NE(state, nullptr);
  Tap(state, "GirlProfile/ButtonGrid/BtnAccessory");
  SettleRequests();
  step(30);
  ASSERT_NE(Screen(), nullptr);
  // Sent as a key press and not as a tap, so the screens' own order decides what closes. One press
  // may take away the slot screen but must leave the girl state screen standing.
  world().input().back_key();
  step(3);
  EXPECT_EQ(Screen(), nullptr);
  EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).girlstateobj.alive());
}

TEST_F(AccessorySlots, EquipWithNoSlotSelectedOnlyTellsSo) {
  // Both open slots are worn, so no slot is selected when the screen opens, and the equip has no
  // target.
  Girl(kGirl, "12*13");
  part().OpenGirlAccessoryInven(kGirl, false);
  const size_t from = RequestCount();
  Tap(Rows()->child(0), "");
  Tap(Rows()->child(0), "");
  Tap(Popup(), "Container/BtnEquip");
  step(2);
  EXPECT_TRUE(AnyLabelHas(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get(), "PB_TEXT_ACCESSORY_EQUIP_NOT_SELETE_SLOT"));
  // The popup closes together with the refusal, so the message is not left on top of it.
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_TRUE(SentTotalpackets(from).empty());
}

// A reply rebuilds the slot screen (fresh selection) only while it is open.
TEST_F(AccessorySlots, RepliesRebuildOnlyAnOpenScreen) {
  // The flag in field 2 of the header decides success. The refused 294 leaves an open screen
  // alone, and a successful reply does not open a closed one. 283 rebuilds with or without a slot
  // number at its end.
  struct Case {
    const char* header;
    bool open;
    bool rebuilt;
  } cases[] = {
      {"40,True,294,7,1", true, true},   {"40,True,294,7,1", false, false}, {"40,True,292,7,", true, true},
      {"40,True,292,7,", false, false},  {"40,False,294,7,1", true, false}, {"40,True,283,7,1", true, true},
      {"40,True,283,7,", true, true},    {"40,True,283,7,1", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.header) + (c.open ? " open" : " closed"));
    Girl(kGirl, "12*0");
    part().OpenGirlAccessoryInven(kGirl, false);
    // Moves the selection away from slot 2, so finding 2 selected afterwards proves that it was
    // made afresh and not kept.
    Tap(Slot(1), "ItemIcon");
    eng::Object* before = Screen();
    if (!c.open) {
      PartOf<ProcessButtonNavigationPart>(ui()).CloseAccessorySlot();
      step();
    }
    test_support::ReceiveDataHeader(game(), c.header);
    // Compares addresses only, because the old screen may be gone by now. A rebuild shows as a
    // screen that exists and is a different object.
    EXPECT_EQ(Screen() != nullptr && Screen() != before, c.rebuilt);
    if (c.rebuilt) {
      EXPECT_EQ(PartOf<ProcessButtonItemsPart>(ui()).iSelectSlotAccessory, 2);
    }
    if (eng::Object* s = Screen()) s->destroy();
    step();
  }
}

TEST_F(AccessorySlots, ASuccessfulEquipPlaysTheEffectOfTheSlotItNames) {
  Girl(kGirl, "12*0");
  part().OpenGirlAccessoryInven(kGirl, false);
  // The last field counts from zero, so 1 names slot 2. The slots are looked up after the reply
  // because it replaces the screen, and the effect plays on the new one.
  test_support::ReceiveDataHeader(game(), "40,True,283,7,1");
  auto* effect = Slot(2)->try_find("OnEffect")->get<eng::ui::ParticlePlayer>();
  ASSERT_NE(effect, nullptr);
  EXPECT_TRUE(effect->playing());
  EXPECT_FALSE(Slot(1)->try_find("OnEffect")->get<eng::ui::ParticlePlayer>()->playing());
}

// The summon store's way back: to the girl left through the shop button, else the first
// owned girl.
TEST_F(AccessorySlots, GoingToAccessoriesPicksTheGirlToShow) {
  // The remembered girl counts only when the flag is set and there is one: with 0 shown, even a
  // set flag falls back to the first owned girl.
  struct Case {
    int32_t shown;
    bool last;
    int32_t opened;
  } cases[] = {{kOtherGirl, true, kOtherGirl}, {kOtherGirl, false, kGirl}, {0, true, kGirl}};
  // The memory tab the switch builds ranks the first girl first by her level.
  Player(game()).inventory_memory[kGirl].set(Mem::level, "2");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.shown) + (c.last ? " from the shop button" : ""));
    PartOf<ProcessButtonItemsPart>(ui()).g_iSelectGirlIndex = c.shown;
    PartOf<ProcessButtonStoreBackPart>(ui()).gotoLast_Accessory = c.last;
    const size_t from = RequestCount();
    PartOf<ProcessButtonAccessoryPart>(ui()).GoToAccessory();
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(PartOf<ProcessButtonItemsPart>(ui()).g_iSelectGirlIndex, c.opened);
    // The flag serves for one return: it is down afterwards whichever girl was opened, so a later
    // visit does not reuse it.
    EXPECT_FALSE(PartOf<ProcessButtonStoreBackPart>(ui()).gotoLast_Accessory);
    EXPECT_EQ(SentTotalpackets(from).front(), "327,,,");
    Screen()->destroy();
    step(2);
  }
}

TEST_F(AccessorySlots, ArrowsWalkTheOwnedGirlList) {
  struct Case {
    int32_t girl;
    bool left, right;
  } cases[] = {{kGirl, false, true}, {kOtherGirl, true, false}, {99, true, false}};
  Girl(99, "0");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.girl);
    part().OpenGirlAccessoryInven(c.girl, false);
    EXPECT_EQ(Shown(Screen(), "BtnLeft"), c.left);
    EXPECT_EQ(Shown(Screen(), "BtnRight"), c.right);
  }
  // Going left from the second girl shows the first, and the index of the shown girl must move
  // along with the screen.
  part().OpenGirlAccessoryInven(kOtherGirl, false);
  Tap(Screen(), "BtnLeft");
  EXPECT_EQ(PartOf<ProcessButtonItemsPart>(ui()).g_iSelectGirlIndex, kGirl);
}

}  // namespace
}  // namespace accessory_test
