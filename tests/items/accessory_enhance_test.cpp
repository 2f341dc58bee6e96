/*
 * Drives the enhance popup from the girl's accessory screen: its list of accessories that can
 * still grow, the before and after cards of the chosen one, and the request sent after a question
 * is confirmed. Replies are fed in as header text; a success redraws the open popup, and a refusal
 * shows a dialog, a message box or nothing, depending on its code. The popup, the question and the
 * box are read from the screens part, which tells whether each is alive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accessory_fixture.h"
#include "game/items/process_button_accessory_enhance_part.h"
#include "game/items/process_button_accessory_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "support/harness/reply_entry.h"

namespace accessory_test {
namespace {

// Index 12 is worn by the shown girl and 30 is free, both below the maximum; 31 and 40 must stay
// out of the list.
class AccessoryEnhance : public AccessoryStage {
 protected:
  void SetUp() override {
    AccessoryStage::SetUp();
    // Six slots, enhancement up to level 5.
    Fill(GDM::systemdataTemplate, {{static_cast<int32_t>(Sys::EquipAccessoryCount), "143,EquipAccessoryCount,6,5,0,0,0"}});
    // The keys are given their own names as text, so a label can be searched for the key.
    for (const char* key : {"PB_TEXT_ACCESSORY_ENCHANT_TITLE", "SVR_TEXT_NOSTONE"}) SetText(key);
    Girl(kGirl, "12*0");
    Accessory(12, 12, 2, kGirl);
    Accessory(30, 13, 0);
    Accessory(31, 11, 5);               // at the maximum
    Accessory(40, 12, 1, kOtherGirl);  // another girl's
    part().OpenGirlAccessoryInven(kGirl, false);
    ClearRecords();
  }
  // Hides Popup() of the base stage, which returns a different popup.
  eng::Object* Popup() { return PartOf<ProcessButtonScreensPart>(ui()).AccessoryEnchantObj.get(); }
  // Needs an open popup: neither the popup nor its grid is checked for null.
  std::vector<std::string> Entries() {
    std::vector<std::string> out;
    eng::Object* grid = Popup()->try_find("InventoryScrollView/Grid");
    for (size_t i = 0; i < grid->child_count(); ++i) out.push_back(grid->child(i)->name());
    return out;
  }
};

TEST_F(AccessoryEnhance, ListsWhatCanGrowAndSendsTheChosenOne) {
  Tap(Screen(), "BtnEnhance");
  ASSERT_NE(Popup(), nullptr);
  // The girl's own accessory first (priority order), then the unworn one below the maximum.
  EXPECT_EQ(Entries(), (std::vector<std::string>{"AccessoryMaterial_Item0", "AccessoryMaterial_Item1"}));
  // The list holds inventory indexes in the order of the drawn entries, so AccessoryMaterial_Item1
  // stands for 30.
  EXPECT_EQ(PartOf<ProcessButtonAccessoryEnhancePart>(ui()).listAccessoryEnchant, (std::vector<int32_t>{12, 30}));
  EXPECT_TRUE(Shown(Popup(), "InventoryScrollView/Grid/AccessoryMaterial_Item0/Equip"));
  EXPECT_TRUE(Shown(Popup(), "InventoryScrollView/Grid/AccessoryMaterial_Item0/Select"));
  EXPECT_EQ(LabelText(Popup(), "ItemBefore/ItemLevel"), "+2");
  EXPECT_EQ(LabelText(Popup(), "ItemAfter/ItemLevel"), "+3");
  Tap(Popup(), "InventoryScrollView/Grid/AccessoryMaterial_Item1");
  EXPECT_TRUE(Shown(Popup(), "InventoryScrollView/Grid/AccessoryMaterial_Item1/Select"));
  const size_t from = RequestCount();
  Tap(Popup(), "BtnEnhance");
  // Gives the question time to open before it is answered.
  advance(0.5f);
  Tap(PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.get(), "Yes");
  advance(0.25f);
  // The request names girl 7 and accessory 30, the entry tapped last and not the one selected at
  // opening.
  EXPECT_EQ(SentTotalpackets(from), std::vector<std::string>{"284,7,30,1"});
}

// A reply raises 30 to the maximum: the redraw keeps it at its place and selects it there.
TEST_F(AccessoryEnhance, ARedrawKeepsPositionsEvenAtTheMaximum) {
  Tap(Screen(), "BtnEnhance");
  // The record changes before the reply arrives, so the redraw meets 30 at level 5. A fresh
  // opening would leave it out, as it does 31; a redraw must not, or the positions would shift.
  Accessory(30, 13, 5);
  test_support::ReceiveDataHeader(game(), "40,True,284,7,30,1");
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(PartOf<ProcessButtonAccessoryEnhancePart>(ui()).listAccessoryEnchant, (std::vector<int32_t>{12, 30}));
  EXPECT_TRUE(Shown(Popup(), "InventoryScrollView/Grid/AccessoryMaterial_Item1/Select"));
  EXPECT_EQ(LabelText(Popup(), "ItemAfter/ItemLevel"), "+5") << "the after card stops at the maximum";
}

// The last field decides: 1 and 2 open the dialog, 3 the message box, and 9 or an empty field
// nothing. An empty text key shows nothing even with code 1.
TEST_F(AccessoryEnhance, RefusalsAnswerByTheirCode) {
  struct Case {
    const char* header;
    bool dialog, box;
  } cases[] = {
      {"40,False,284,SVR_TEXT_NOSTONE,1", true, false},  {"40,False,284,SVR_TEXT_NOSTONE,2", true, false},
      {"40,False,284,SVR_TEXT_NOSTONE,3", false, true},  {"40,False,284,SVR_TEXT_NOSTONE,9", false, false},
      {"40,False,284,,1", false, false},                 {"40,False,284,SVR_TEXT_NOSTONE,", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    test_support::ReceiveDataHeader(game(), c.header);
    advance(0.5f);
    EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.alive(), c.dialog);
    EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.alive(), c.box);
    if (c.box) {
      EXPECT_TRUE(AnyLabelHas(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get(), "SVR_TEXT_NOSTONE"));
    }
    // Whatever a case opened is destroyed before the next one; otherwise alive() would still
    // report the earlier popup, and a case that expects nothing would fail.
    for (auto* slot : {&PartOf<ProcessButtonScreensPart>(ui()).askpopupobj, &PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup}) {
      if (eng::Object* o = slot->get()) o->destroy();
    }
    step(2);
  }
}

TEST_F(AccessoryEnhance, NothingToGrowOffersTheSummonStore) {
  // The accessory she wears gets no exception: at the maximum it is left out like 30, so nothing
  // remains to list.
  Accessory(12, 12, 5, kGirl);
  Accessory(30, 13, 5);
  Tap(Screen(), "BtnEnhance");
  step(2);
  EXPECT_EQ(Popup(), nullptr);
  // With an empty list the popup stays closed and a question takes its place.
  EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.alive());
}

}  // namespace
}  // namespace accessory_test
