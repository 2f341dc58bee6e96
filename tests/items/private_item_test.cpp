/*
 * Tests the popup in which a girl's six exclusive-item slots are filled: the equip rules, the
 * list, the set effects, the reply to an equip request and the guide. The fixture fills the tables
 * and gives the player two cards. A test then adds item records and slot texts, opens the popup
 * for a girl id and reads the objects drawn or the requests sent. Who wears an item is held twice,
 * in the item's record and in the card's slot text, so a test has to set both where both matter.
 * Requests of one kind go out one at a time, so the tests settle them before expecting another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/widgets.h"
#include "game/client/util.h"
#include "game/items/game_manager_items_header_part.h"
#include "game/items/process_button_private_item_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/header/reply_header.h"
#include "items/chaos_cube_fixture.h"

namespace chaos_cube_test {
namespace {

using PI = GDM::GirlPrivateItem_;
using PSet = GDM::GirlPrivateItemSetInfo_;
using PRec = playerinfo::ST_Inventory_girlPrivateItem;
using Girl = GDM::somegirlTemplate_;

// Girls 1 and 2 are of group 7, girl 3 of group 8 (which has no exclusive items). Items 1
// to 6 of group 7 are its grades 1 to 6, linked to item rows 1 to 6; card 50 is girl 1.
class PrivateItems : public ChaosCubeStage {
 protected:
  void SetUp() override {
    ChaosCubeStage::SetUp();
    m_rows.Fill(GDM::somegirlTemplate, {GridRows::Row("1", Girl::max, {{Girl::group, "7"}}),
                                        GridRows::Row("2", Girl::max, {{Girl::group, "7"}}),
                                        GridRows::Row("3", Girl::max, {{Girl::group, "8"}})});
    std::vector<std::string> rows;
    for (int32_t g = 1; g <= 6; ++g) {
      // The number g serves as row, grade and linked item row at once, so a sprite named item3
      // points to grade 3. Item 1 names girl 1 and the other five name girl 2.
      rows.push_back(GridRows::Row(std::to_string(g), PI::Max,
                                   {{PI::group, "7"}, {PI::grade, std::to_string(g)}, {PI::girlid, g == 1 ? "1" : "2"},
                                    {PI::linkitemid, std::to_string(g)}}));
    }
    m_rows.Fill(GDM::GirlPrivateItem, rows);
    // Two steps for the same group, so one count can reach the first and miss the second.
    m_rows.Fill(GDM::GirlPrivateItemSetInfo, {GridRows::Row("1", PSet::Max, {{PSet::group, "7"}, {PSet::setcount, "2"}}),
                                              GridRows::Row("2", PSet::Max, {{PSet::group, "7"}, {PSet::setcount, "4"}})});
    player().inventory_girlPrivateItem.clear();
    AddGirl(50, "1", "1", "0");
    AddGirl(51, "2", "1", "0");
    // Group 7 with a count of 2, which the set effects are measured against. It is stored with the
    // player and not worked out from the items worn.
    player().Data_string[playerinfo::ST_characterdata_string::GirlPrivateItemInfo] = "7_x_2";
  }
  // Adds or replaces an item record. The unique index names this one copy, the item is its table
  // row, and the wearer is a card index with 0 for nobody. The card's slot text is left as it is.
  void Own(int32_t unique, int32_t item, int32_t wearer) {
    playerinfo::PrivateItemRecord r{};
    r[PRec::id] = item;
    r[PRec::UniqueIndex] = unique;
    r[PRec::equipGirlIndex] = wearer;
    player().inventory_girlPrivateItem[unique] = r;
  }
  // The slots are unique indexes joined by stars, in order of grade, with 0 for an empty one.
  void Wears(int32_t card, const std::string& slots) { player().inventory_memory[card].set(Mem::privateItem, slots); }
  // Looked up anew on each call, so it gives null once the popup has been closed.
  eng::Object* Popup() { return PartOf<ProcessButtonPrivateItemPart>(ui()).girlPrivateItemInven.get(); }
  ProcessButtonPrivateItemPart& part() { return PartOf<ProcessButtonPrivateItemPart>(ui()); }
  eng::Object* Listed(size_t i) { return Popup()->find("ItemInventoryScrollView/Grid")->child(i); }
  size_t ListedCount() { return Popup()->find("ItemInventoryScrollView/Grid")->child_count(); }
};

// A grade above 1 needs the slot before it filled, unless its own slot already holds an item. 912
// is a copy of item 2 and serves as the filled slot 2.
TEST_F(PrivateItems, TheEquipRulesKeepTheSlotsInOrder) {
  Own(901, 1, 0);
  Own(903, 3, 0);
  Own(904, 4, 0);
  Own(912, 2, 50);
  struct Case {
    const char* name;
    std::string worn;  // the card's six slots
    int32_t item;
    bool sent;
  } cases[] = {
      {"grade 1 always goes", "0*0*0*0*0*0", 901, true},
      {"grade 3 into an empty slot with slot 2 filled", "0*912*0*0*0*0", 903, true},
      {"grade 3 with slot 2 empty is refused", "0*0*0*0*0*0", 903, false},
      {"a missing entry counts as empty", "901", 903, false},
      {"replacing a filled slot 3 goes whatever slot 2 holds", "0*0*903*0*0*0", 903, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Wears(50, c.worn);
    // Opened after the slot text is set, for girl 1. The popup finds her card, 50, by itself.
    part().ShowGirlPrivateItemInven(1);
    ASSERT_NE(Popup(), nullptr);
    ASSERT_EQ(part().selectGirlPrivateItemInvenGirlIndex, 50);
    SettleRequests();  // one request of a kind at a time goes out
    const size_t from = RequestCount();
    part().EquipGirlPrivateItemInvenSlot(c.item);
    // An accepted equip sends the unique index and the card, for example 229,901,50, and a refused
    // one sends nothing.
    const std::vector<std::string> expected =
        c.sent ? std::vector<std::string>{"229," + std::to_string(c.item) + ",50,"} : std::vector<std::string>{};
    EXPECT_EQ(SentTotalpackets(from), expected);
    EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.alive(), !c.sent);
    // The box of a refused case must go, or the next accepted case would still find one alive.
    if (eng::Object* box = PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get()) box->destroy();
  }
}

TEST_F(PrivateItems, TheListShowsTheCardsOwnFirstAndHidesOthers) {
  Own(901, 1, 0);
  Own(902, 2, 51);  // worn by another card
  Own(903, 3, 50);
  Wears(50, "0*0*903*0*0*0");
  part().ShowGirlPrivateItemInven(1);
  // Three copies are owned, but 902 is worn by card 51 and left out. 903 comes first because card
  // 50 wears it, ahead of the free 901 with its lower index.
  ASSERT_EQ(ListedCount(), 2u);
  EXPECT_EQ(Listed(0)->get<eng::ui::Sprite>()->sprite_name(), "item3");
  EXPECT_TRUE(Shown(Listed(0), "Equip"));
  EXPECT_FALSE(Shown(Listed(1), "Equip"));
  // One slot filled: its icon shows and its button re-sends.
  EXPECT_TRUE(Shown(Popup(), "ItemSlot/ItemShoes/Item"));
  EXPECT_FALSE(Shown(Popup(), "ItemSlot/ItemBraket/Item"));
  // Two clicks on one entry send; a third sends again.
  const size_t from = RequestCount();
  // The first click only selects the entry.
  Tap(Listed(1), "");
  EXPECT_TRUE(SentTotalpackets(from).empty());
  EXPECT_TRUE(Shown(Listed(1), "Select"));
  Tap(Listed(1), "");
  // Finishes the first request, so that the third click can send one of the same kind.
  SettleRequests();
  Tap(Listed(1), "");
  EXPECT_EQ(SentTotalpackets(from), (std::vector<std::string>{"229,901,50,", "229,901,50,"}));
}

TEST_F(PrivateItems, AGirlNotOwnedShowsTheGroupButEquipsNothing) {
  Own(901, 1, 0);
  // Without card 50 the player has no copy of girl 1, though the free item 901 stays in the
  // inventory.
  player().inventory_memory.erase(50);
  part().ShowGirlPrivateItemInven(1);
  ASSERT_NE(Popup(), nullptr);
  // Index 0 means that no card was found. The list still shows the item, but the two clicks that
  // would otherwise send end in a message box.
  EXPECT_EQ(part().selectGirlPrivateItemInvenGirlIndex, 0);
  EXPECT_EQ(LabelText(Popup(), "Ability/AbilityText"), "+ 0%");
  EXPECT_EQ(ListedCount(), 1u);
  const size_t from = RequestCount();
  Tap(Listed(0), "");
  Tap(Listed(0), "");
  EXPECT_TRUE(SentTotalpackets(from).empty());
  EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.alive());
}

// No items are owned here, so the count of 2 can only come from the player's stored group text.
TEST_F(PrivateItems, SetEffectsAreGreenFromTheirCount) {
  part().ShowGirlPrivateItemInven(2);
  eng::Object* grid = Popup()->find("SetEffect/SetEffectScrollView/Grid");
  ASSERT_EQ(grid->child_count(), 2u);
  EXPECT_EQ(grid->child(0)->find<eng::ui::Label>("SETEffect")->color(), Util::Getgreen()) << "count 2 of 2";
  EXPECT_EQ(grid->child(1)->find<eng::ui::Label>("SETEffect")->color(), Util::Getgray()) << "count 2 of 4";
}

TEST_F(PrivateItems, AGroupWithoutItemsFallsBackOnceThenStaysEmpty) {
  // Girl 3 is of group 8, which has no rows, so the popup takes the group of the first row, 7,
  // with its six items.
  part().ShowGirlPrivateItemInven(3);
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(Popup()->find("LegendGirlListScrollView/Grid")->child_count(), 6u) << "the first row's group";
  // A table whose first row names no girl: one fallback, an empty list, no endless loop.
  m_rows.Fill(GDM::GirlPrivateItem, {GridRows::Row("1", PI::Max, {{PI::group, "9"}})});
  // The group fallen back to, 9, has no usable entry either. A fallback that repeated until it
  // found one would not return.
  part().SetPrivateItemInvenGroup(3);
  EXPECT_EQ(Popup()->find("LegendGirlListScrollView/Grid")->child_count(), 0u);
}

TEST_F(PrivateItems, TheEquipReplyPlaysTheSlotsEffectAndTheRecordRedraws) {
  Own(901, 1, 0);
  part().ShowGirlPrivateItemInven(1);
  ReplyHeader header;
  header.success = true;
  // The field at position 3 is the grade, which picks the slot that plays its effect. Grade 3 is
  // the shoes.
  header.fields = {"40", "True", "229", "3", "", "", "", "", "", ""};
  PartOf<GameManagerItemsHeaderPart>(game()).Header_EquipGirlPrivateItem(header);
  EXPECT_TRUE(Shown(Popup(), "ItemSlot/ItemShoes/OnEffect"));
  // Not a number, one above the highest grade, and empty: each must end in a warning and not in a
  // lookup of a slot.
  for (const char* grade : {"x", "7", ""}) {
    header.fields[3] = grade;
    PartOf<GameManagerItemsHeaderPart>(game()).Header_EquipGirlPrivateItem(header);
    EXPECT_TRUE(logged(eng::LogLevel::warning, "grade '" + std::string(grade) + "' is not one of 1 to 6")) << grade;
  }
  // The record and the card are both changed, as after a successful equip. The redraw must then
  // show the item in slot 1 and mark its entry without the popup being opened again.
  Own(901, 1, 50);
  Wears(50, "901*0*0*0*0*0");
  PartOf<ProcessButtonPrivateItemPart>(ui()).UpdateGirlPrivateItemInven();
  EXPECT_TRUE(Shown(Popup(), "ItemSlot/ItemBraket/Item"));
  EXPECT_TRUE(Shown(Listed(0), "Equip"));
  part().CloseGirlPrivateItemInven();
  EXPECT_EQ(Popup(), nullptr);
}

TEST_F(PrivateItems, TheGuideListsTheGroupsItemsInOrder) {
  // The guide takes the group as text and not a girl id, so it needs no card.
  part().OnClickGirlPrivateItemInfo("7");
  eng::Object* guide = part().girlPrivateItemGuideObj.get();
  ASSERT_NE(guide, nullptr);
  eng::Object* grid = guide->find("OrderScrollView/Grid");
  ASSERT_EQ(grid->child_count(), 6u);
  EXPECT_EQ(LabelText(grid->child(0), "NumbBg/Numb"), "1");
  EXPECT_EQ(LabelText(grid->child(5), "NumbBg/Numb"), "6");
  // The third entry is grade 3, whose linked item row gives the sprite.
  EXPECT_EQ(grid->child(2)->get<eng::ui::Sprite>()->sprite_name(), "item3");
  Tap(guide, "BtnOkay");
  EXPECT_FALSE(part().girlPrivateItemGuideObj.alive());
}

}  // namespace
}  // namespace chaos_cube_test
