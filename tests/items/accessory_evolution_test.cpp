#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accessory_growth_fixture.h"
#include "game/items/process_button_accessory_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_access.h"
#include "support/harness/reply_entry.h"

namespace accessory_test {
namespace {

using Int = playerinfo::ST_characterdata_int;

class AccessoryEvolution : public AccessoryGrowthStage {
 protected:
  void SetUp() override {
    AccessoryGrowthStage::SetUp();
    // 20 -> 21 and 22 -> 23 evolve; 24 has no successor; 25 never acts.
    Kinds({{.id = 20, .grade = 4, .next = "21", .goods = "324"},
           {.id = 21, .grade = 5, .goods = "325"},
           {.id = 22, .grade = 4, .next = "23", .goods = "324"},
           {.id = 23, .grade = 5},
           {.id = 24, .grade = 4},
           {.id = 25, .grade = 4, .next = "21", .goods = "324", .notAction = "1"},
           {.id = 26, .grade = 6, .goods = "326"}});
    Girl(kGirl, "0");
    Own(Int::AccessoryEvolutionStone1, 10);
  }
  void Open() {
    part().OpenGirlAccessoryInven(kGirl, false);
    Tap(Screen(), "BtnEvolution");
    ASSERT_NE(Enchant(), nullptr);
  }
  eng::Object* Grid() { return Enchant()->try_find("InventoryScrollView/Grid"); }
};

// Indexes 50 and 51 lie less than 10,000 apart: the one at the maximum is met first and counts,
// the one below it does not; a lone kind below the maximum is listed in red with 1.
TEST_F(AccessoryEvolution, TheFirstMetAlwaysCountsOthersOnlyAtTheMaximum) {
  Accessory(50, 20, 5);
  Accessory(51, 20, 3);
  Accessory(60, 22, 2);
  Accessory(61, 20, 5, 0, true);  // locked
  Accessory(62, 24, 5);           // no successor
  Accessory(63, 25, 5);           // never acts
  Accessory(64, 20, 5, kOtherGirl);
  Open();
  EXPECT_EQ(Labels(Grid(), "ItemCount"), (std::vector<std::string>{"1/2", "1/2"}));
  // Kind 22 weighs more than kind 20 at a few enchant levels less, so it is met first.
  EXPECT_EQ(Labels(Grid(), "ItemLevel"), (std::vector<std::string>{"[FF0000]+2[-]", "+5"}));
  EXPECT_EQ(part().evolutionIndexes[20], std::vector<int32_t>{50});
  EXPECT_EQ(LabelText(Enchant(), "AccessoryEvolution/ItemBefore/ItemCount"), "[FF0000]1 / 2[-]");
  EXPECT_TRUE(Shown(Enchant(), "AccessoryEvolution/ItemBefore/NoCover"));
  // Too few: a message, nothing sent.
  const size_t from = RequestCount();
  Tap(Enchant(), "BtnEvolutionAccessory");
  Settle();
  EXPECT_TRUE(AnyLabelHas(Box(), "SVR_TEXT_ACCESSORY_EVOLUTION_NOT"));
  EXPECT_TRUE(SentTotalpackets(from).empty());
}

// Three at the maximum with two needed: the list shows 3/2, the before card a full 2 / 2; one
// of them worn by the shown girl asks twice before 286 goes.
TEST_F(AccessoryEvolution, ASurplusShowsFullAndTheWornCaseAsksTwice) {
  Accessory(50, 20, 5);
  Accessory(51, 20, 5, kGirl);
  Accessory(52, 20, 5);
  Girl(kGirl, "51*0");
  Open();
  EXPECT_EQ(Labels(Grid(), "ItemCount"), std::vector<std::string>{"3/2"});
  EXPECT_TRUE(Shown(Grid()->child(0), "Equip"));
  EXPECT_EQ(LabelText(Enchant(), "AccessoryEvolution/ItemBefore/ItemCount"), "2 / 2");
  EXPECT_EQ(LabelText(Enchant(), "MaterialCount"), "10/10");
  EXPECT_FALSE(Shown(Enchant(), "AccessoryEvolution/ItemBefore/NoCover"));
  const size_t from = RequestCount();
  Tap(Enchant(), "BtnEvolutionAccessory");
  Settle();
  ASSERT_TRUE(AnyLabelHas(Dialog(), "PB_TEXT_ACCESSORY_EQUIP_EVOLUTION"));
  Answer("Yes");
  Settle();
  ASSERT_NE(Dialog(), nullptr) << "the second question";
  EXPECT_TRUE(SentTotalpackets(from).empty());
  Answer("Yes");
  EXPECT_EQ(SentTotalpackets(from), std::vector<std::string>{"286,20,0,7"});
}

TEST_F(AccessoryEvolution, TheButtonRefusesWithoutKindOrMaterial) {
  struct Case {
    const char* name;
    int64_t material;
    bool anyKind;
    const char* shown;
  } cases[] = {
      {"no kind at all", 10, false, "PB_TEXT_ACCESSORY_EVOLUTION_NOT_EXIST"},
      {"too little material", 9, true, "SVR_TEXT_ACCESSORY_EVOLUTION_NOT_ELEMENT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Player(game()).inventory_Accessory.clear();
    if (c.anyKind) {
      Accessory(50, 20, 5);
      Accessory(52, 20, 5);
    }
    Own(Int::AccessoryEvolutionStone1, c.material);
    Open();
    EXPECT_EQ(Shown(Enchant(), "AccessoryEvolution/IconMaterial/Cover"), c.anyKind);
    const size_t from = RequestCount();
    Tap(Enchant(), "BtnEvolutionAccessory");
    Settle();
    EXPECT_TRUE(AnyLabelHas(Dialog(), c.shown));
    EXPECT_TRUE(SentTotalpackets(from).empty());
    CloseMessages();
  }
}

TEST_F(AccessoryEvolution, ASuccessDrawsTheListAgain) {
  Accessory(50, 20, 5);
  Open();
  EXPECT_EQ(Grid()->child_count(), 1u);
  Player(game()).inventory_Accessory.erase(50);
  Accessory(70, 21, 1);
  Accessory(71, 22, 5);
  test_support::ReceiveDataHeader(game(), "40,True,286,7");
  step(1);
  EXPECT_EQ(Labels(Grid(), "ItemCount"), std::vector<std::string>{"1/2"}) << "the list is drawn again";
  EXPECT_TRUE(Shown(Grid()->child(0), "Select"));
}

class AccessoryElement : public AccessoryGrowthStage {
 protected:
  eng::Object* Grid() { return Element()->try_find("InventoryScrollView/Grid"); }
  void Open() {
    part().OpenGirlAccessoryInven(kGirl, false);
    Tap(Screen(), "BtnEvolution");
    Tap(Enchant(), "BtnEvolutionMaterial");
    ASSERT_NE(Element(), nullptr);
  }
};

// The table lists grade 5 (325) before grade 4 (324) and grade 6 (326): a successor is the
// next material in table order, the highest grade's is never listed, and a successor of 324
// leaves the button without action. Amounts past 32 bits compare as they are.
TEST_F(AccessoryElement, SuccessorsFollowTheTableOrder) {
  // The walk stops at the first row without an id: these kinds fill rows 1 to 3.
  Kinds({{.id = 1, .grade = 5, .goods = "325"}, {.id = 2, .grade = 4, .goods = "324"}, {.id = 3, .grade = 6, .goods = "326"}});
  Own(Int::AccessoryEvolutionStone1, 100);
  Own(Int::AccessoryEvolutionStone2, 3'000'000'000);
  Open();
  EXPECT_EQ(part().elementGoods, (std::vector<std::pair<int32_t, int32_t>>{{5, 325}, {4, 324}, {6, 326}}));
  EXPECT_EQ(part().ElementSuccessor(325), 324);
  EXPECT_EQ(part().ElementSuccessor(324), 326);
  EXPECT_EQ(part().ElementSuccessor(326), 0);
  EXPECT_EQ(Labels(Grid(), "ItemCount"), (std::vector<std::string>{"3000000000", "100"}));
  EXPECT_EQ(LabelText(Element(), "MaterialEvolution/IconBefore/MaterialCount"), "3000000000/100");
  // 325 would become 324: nothing to send.
  const size_t from = RequestCount();
  Tap(Element(), "BtnEnhance");
  Settle();
  EXPECT_EQ(Dialog(), nullptr);
  // 324 becomes 326 after its dialog.
  Tap(Grid()->child(1), "");
  Tap(Element(), "BtnEnhance");
  Settle();
  Answer("Yes");
  EXPECT_EQ(SentTotalpackets(from), std::vector<std::string>{"287,324,1,"});
}

TEST_F(AccessoryElement, OneGradeListsNothingAndShortAmountsOfferTheStore) {
  Kinds({{.id = 1, .grade = 4, .goods = "324"}});
  Open();
  EXPECT_EQ(Grid()->child_count(), 0u);
  part().OnClickEvolutionElement(324, 0);
  Settle();
  EXPECT_TRUE(AnyLabelHas(Dialog(), "SVR_TEXT_ACCESSORY_EVOLUTION_NOT_ELEMENT"));
  CloseMessages();
  // Closing returns to the accessory view of the evolution popup.
  Tap(Element(), "Close");
  EXPECT_EQ(Element(), nullptr);
  EXPECT_NE(Enchant(), nullptr);
}

}  // namespace
}  // namespace accessory_test

namespace accessory_test {
namespace {

// The guarded entry opens whichever view has work: two unworn at the maximum, else a
// material with an exchange's worth, else it closes with a message.
class AccessoryEvolutionEntry : public AccessoryGrowthStage {
 protected:
  void SetUp() override {
    AccessoryGrowthStage::SetUp();
    Kinds({{.id = 1, .grade = 4, .next = "2", .goods = "324"}, {.id = 2, .grade = 5, .next = "3", .goods = "325"},
           {.id = 3, .grade = 6}});
    Girl(kGirl, "0");
    SetText("PB_TEXT_ACCESSORY_EVOLUTION_NOT");
  }
};

TEST_F(AccessoryEvolutionEntry, OpensTheViewThatHasWork) {
  enum View { accessories, element, none };
  struct Case {
    const char* name;
    int32_t wornBy;
    int64_t material;
    View view;
  } cases[] = {
      {"two ready", 0, 0, accessories},
      {"one of them worn, enough material", kGirl, 100, element},
      {"one of them worn, too little material", kGirl, 99, none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Accessory(10, 1, 5);
    Accessory(11, 1, 5, c.wornBy);
    Own(playerinfo::ST_characterdata_int::AccessoryEvolutionStone1, c.material);
    part().OpenGirlAccessoryInven(kGirl, false);
    Tap(Screen(), "BtnEvolution");
    part().CheckOpenEvolutionAccessory();
    Settle();
    EXPECT_EQ(Element() != nullptr, c.view == element);
    EXPECT_EQ(Enchant() != nullptr, c.view != none);
    EXPECT_EQ(AnyLabelHas(Box(), "PB_TEXT_ACCESSORY_EVOLUTION_NOT"), c.view == none);
    if (c.view == element) {
      // Its close now shuts both popups.
      Tap(Element(), "Close");
      EXPECT_EQ(Enchant(), nullptr);
    }
    CloseMessages();
  }
}

}  // namespace
}  // namespace accessory_test
