// The treasure, illustration and title tabs: their lists, the slots' looks and the
// selection panel's use button and badge.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/items/game_manager_inventory_part.h"
#include "game/items/game_manager_goods_tabs_part.h"
#include "game/items/goods_lists.h"
#include "game/items/process_button_goods_choice_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"
#include "support/ui_recorder.h"

namespace {

using GDM = GameDataManager;
using Goods = GDM::goodstype_;
using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;
using test_support::ClickBindings;
using test_support::GridRows;
using List = inventory::GoodsList;

constexpr int32_t kSlotBase = 600;  // goods row r counts in player slot 600 + r

// The cells of one inventory row, kept as text because the table stores text.
struct GoodsRow {
  int32_t row;
  const char* type;
  const char* sortOrder;
  const char* isuse;
  const char* isalluse;
};

// Goods rows 1 to 175 with goodsid = row; those listed below are in the inventory.
class GoodsTabs : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    step(2);
    // The sort orders run against the row numbers, so a list in row order would fail: row 3 with
    // 20 has to come before row 1 with 30. Row 2 would sort ahead of both if its type 5 did not
    // keep it out.
    const std::vector<GoodsRow> listed = {
        {1, "", "30", "1", "1"}, {2, "5", "10", "1", "0"},  {3, "8", "20", "1", "0"}, {4, "7", "5", "2", "0"},
        {60, "", "40", "0", "0"}, {82, "", "50", "1", "0"},
    };
    std::vector<std::string> rows;
    // The table runs to 175 because the title date test needs a row just past 174, its last title
    // row.
    for (int32_t r = 1; r <= 175; ++r) {
      std::vector<std::pair<Goods, std::string>> cells = {{Goods::goodsid, std::to_string(r)}, {Goods::ininven, "0"},
                                                          {Goods::linkintdata, std::to_string(kSlotBase + r)},
                                                          {Goods::desc, "DESC_" + std::to_string(r)}};
      for (const GoodsRow& g : listed) {
        if (g.row != r) continue;
        // Replaces the default cells as a whole, so that ininven is not given twice with different
        // values.
        cells = {{Goods::goodsid, std::to_string(r)}, {Goods::ininven, "1"}, {Goods::linkintdata, std::to_string(kSlotBase + r)},
                 {Goods::type, g.type}, {Goods::sortOrder, g.sortOrder}, {Goods::isuse, g.isuse}, {Goods::isalluse, g.isalluse},
                 {Goods::desc, "DESC_" + std::to_string(r)}};
      }
      // Added after the lookup above, since row 69 is not a listed row. The title list takes its
      // piece count from this row.
      if (r == 69) cells.push_back({Goods::icon, "EmblemPiece"});
      const std::string desc = "DESC_" + std::to_string(r);
      // Each description key translates to itself, so a label can be compared with the key.
      TextManager::Instance().stringTable[desc] = {desc, desc, desc, desc};
      rows.push_back(GridRows::Row(std::to_string(r), Goods::max, cells));
    }
    m_rows.Fill(GDM::goodstype, rows);
    using E = GDM::ExpireEmblem_;
    // The sort cells order the titles 2, 3, 1. Title 1 alone is flagged for the inventory, so 2
    // and 3 can enter the list just by being owned.
    m_rows.Fill(GDM::emblemexpire,
                {GridRows::Row("1", E::Max, {{E::sort, "3"}, {E::icon, "EmblemGoods1"}, {E::ininven, "1"}}),
                 GridRows::Row("2", E::Max, {{E::sort, "1"}, {E::icon, "EmblemGoods2"}, {E::ininven, "0"}}),
                 GridRows::Row("3", E::Max, {{E::sort, "2"}, {E::icon, "EmblemGoods3"}, {E::ininven, "0"}})});
    // Clears slots 601 to 775, so that no amount left in the player data adds a row to a list.
    for (int32_t r = 1; r <= 175; ++r) Player().Data_int[static_cast<Int>(kSlotBase + r)] = 0;
    Player().Data_string[Str::EmblemInventory_StartDate] = "";
    // Holds the rows the treasure list keeps after they are used up; a leftover would show a row
    // with an amount of 0.
    PartOf<GameManagerGoodsTabsPart>(game()).IncludeGoodsId.clear();
    TextManager::Instance().stringTable["GM_ENDTIMEDAY"] = {"{0} until {1}", "{0} until {1}", "{0} until {1}", "{0} until {1}"};
  }
  playerinfo& Player() { return ::Player(game()); }
  // Takes 64 bits because the tests hold 4,000,000,000, which does not fit in a signed 32-bit
  // count. Row 3 is written to slot 603.
  void Hold(int32_t row, int64_t amount) { Player().Data_int[static_cast<Int>(kSlotBase + row)] = amount; }
  eng::Object* Property() {
    return PartOf<ProcessButtonCorePart>(ui()).MainUIObj[static_cast<size_t>(ProcessButtonCorePart::eMainUI::property)].get();
  }
  // One slot per prefab, built on first use and kept. The reference into the map is what stores
  // the new object, and later calls redraw that same slot, so a state that a draw forgets to reset
  // shows up.
  eng::Object* Slot(const char* prefab) {
    eng::Object*& slot = m_slots[prefab];
    if (slot == nullptr) slot = PartOf<ProcessButtonHelpersPart>(ui()).GetPrefabsBaseWithPath(prefab, Property());
    return slot;
  }
  std::string Label(eng::Object* root, const std::string& path) { return root->find<eng::ui::Label>(path)->text(); }
  static bool Shown(eng::Object* root, const std::string& path) { return root->find(path)->active_self(); }

  GridRows m_rows;
  std::map<std::string, eng::Object*> m_slots;
};

TEST_F(GoodsTabs, TreasureListKeepsAUsedUpRowUntilAnotherTabAndNeverListsType5) {
  Hold(1, 3);
  Hold(2, 9);  // type 5
  Hold(3, 4'000'000'000);
  // Row 2 is held and flagged for the inventory, yet its type keeps it out. This build also notes
  // the rows it lists in IncludeGoodsId, which the next step depends on.
  EXPECT_EQ(inventory::BuildTreasureList(Player(), PartOf<GameManagerGoodsTabsPart>(game()).IncludeGoodsId),
            (List{{"3", "4000000000"}, {"1", "3"}}));
  // Row 1 is emptied after it was listed once, so tab 3 still shows it, now with "0".
  Hold(1, 0);
  PartOf<GameManagerInventoryPart>(game()).UpdateInvenitem(3, 0);
  EXPECT_EQ(PartOf<GameManagerGoodsTabsPart>(game()).TreasureData, (List{{"3", "4000000000"}, {"1", "0"}}));
  // Opening another tab drops the remembered rows, and coming back lists just what is still held.
  PartOf<GameManagerInventoryPart>(game()).UpdateInvenitem(1, 0);
  PartOf<GameManagerInventoryPart>(game()).UpdateInvenitem(3, 0);
  EXPECT_EQ(PartOf<GameManagerGoodsTabsPart>(game()).TreasureData, (List{{"3", "4000000000"}}));
}

TEST_F(GoodsTabs, TreasureSlotsAndTheirPanel) {
  // Row 3, of type 8, gets its badge at 10 and not at 9. Row 4, of type 7, has neither badge nor
  // use-all at 1 and gets both at 5, where the binding changes to ClickUseGoodsCountAll. The
  // amounts of 4,000,000,000 would turn negative in a signed 32-bit count and lose the badge.
  struct Case {
    int32_t row;
    int64_t held;
    std::string count, binding;
    bool dot;
  } cases[] = {
      {60, 7, "7/10", "", true},  // no use button: isuse "0"
      {1, 1, "1", "ClickUseInvenItem(object)", true},
      {3, 9, "9", "ClickUseInvenItem(object)", false},
      {3, 10, "10", "ClickUseInvenItem(object)", true},
      {4, 1, "1", "ClickUseInvenItem(object)", false},
      {4, 5, "5", "ClickUseGoodsCountAll(object)", true},
      {3, 4'000'000'000, "4000000000", "ClickUseInvenItem(object)", true},  // past 32 bits
      {4, 4'000'000'000, "4000000000", "ClickUseGoodsCountAll(object)", true},
  };
  const std::string panel = "treasure/treasureWindow/Select/";
  for (const Case& c : cases) {
    // Packs row and amount into one number: row 3 with 9 reads 3009.
    SCOPED_TRACE(c.row * 1000 + c.held);
    Hold(c.row, c.held);
    // The one entry makes index 0 the row under test. Its amount matches the player slot set
    // above, so the slot's text and the panel work from the same count.
    PartOf<GameManagerGoodsTabsPart>(game()).TreasureData = {{std::to_string(c.row), std::to_string(c.held)}};
    eng::Object* slot = Slot("gridItems/treasureslot_items");
    PartOf<GameManagerInventoryPart>(game()).OnRefreshTreasure(*slot, 0);
    EXPECT_EQ(Label(slot, "needlevel"), c.count);
    // The click fills the panel and records the goods id as the choice, not the index, which is 0
    // in each case.
    PartOf<GameManagerInventoryPart>(game()).OnClickTreasureItem(*slot, 0);
    EXPECT_EQ(Label(Property(), panel + "Label"), "DESC_" + std::to_string(c.row));
    EXPECT_EQ(Shown(Property(), panel + "button"), !c.binding.empty());
    EXPECT_EQ(ClickBindings(Property()->find(panel + "button")), c.binding);
    EXPECT_EQ(Shown(Property(), panel + "button/Dot"), c.dot);
    EXPECT_EQ(PartOf<ProcessButtonGoodsChoicePart>(ui()).invengoodsclickgoodtype, c.row);
    // Empties the row again so that the next case starts with no other goods held.
    Hold(c.row, 0);
  }
  PartOf<GameManagerGoodsTabsPart>(game()).TreasureData = {{"5", "0"}};
  // The slot still shows the last case's 4000000000, so "0" proves that an amount of zero is
  // written too and not skipped.
  PartOf<GameManagerInventoryPart>(game()).OnRefreshTreasure(*Slot("gridItems/treasureslot_items"), 0);
  EXPECT_EQ(Label(Slot("gridItems/treasureslot_items"), "needlevel"), "0");
}

TEST_F(GoodsTabs, AnExpiringTitleGoodsShowsItsDateThroughTheTextKey) {
  Hold(82, 1);
  // Goods row 82 stands for title 13. That title has two dates here and the later entry wins,
  // while the entry for title 12 is passed over.
  Player().Data_string[Str::EmblemInventory_StartDate] = "13*2027-01-01 00:00:00#13*2027-02-01 00:00:00#12*x";
  PartOf<GameManagerGoodsTabsPart>(game()).TreasureData = {{"82", "1"}};
  PartOf<GameManagerInventoryPart>(game()).OnClickTreasureItem(*Slot("gridItems/treasureslot_items"), 0);
  EXPECT_EQ(Label(Property(), "treasure/treasureWindow/Select/Label"), "DESC_82 until 2027-02-01 00:00:00");
  Player().Data_string[Str::EmblemInventory_StartDate] = "";
  PartOf<GameManagerInventoryPart>(game()).OnClickTreasureItem(*Slot("gridItems/treasureslot_items"), 0);
  // Without a stored date the text key is still used. The comparison covers the 14 characters up
  // to the date and leaves the rest open.
  EXPECT_EQ(Label(Property(), "treasure/treasureWindow/Select/Label").substr(0, 14), "DESC_82 until ");

  // Rows 80-89 stand for titles 11-20 and rows 155-174 for titles 21-40; the rows next to
  // them are no expiring titles, although their titles have dates here.
  Player().Data_string[Str::EmblemInventory_StartDate] = "10*d10#11*d11#20*d20#21*d21#40*d40#41*d41#21*x";
  // The first range maps by row - 69 and the second by row - 134, so 89 gives title 20 and 155
  // gives title 21. Rows 79, 90, 154 and 175 would give 10, 21, 20 and 41, all dated above, so a
  // range one row too wide would show a date. Title 21 is listed twice, and row 155 shows the
  // later "x".
  for (const auto& [row, text] : std::vector<std::pair<int32_t, std::string>>{
           {79, "DESC_79"}, {80, "DESC_80 until d11"}, {89, "DESC_89 until d20"}, {90, "DESC_90"},
           {154, "DESC_154"}, {155, "DESC_155 until x"}, {174, "DESC_174 until d40"}, {175, "DESC_175"}}) {
    SCOPED_TRACE(row);
    PartOf<GameManagerGoodsTabsPart>(game()).TreasureData = {{std::to_string(row), "1"}};
    PartOf<GameManagerInventoryPart>(game()).OnClickTreasureItem(*Slot("gridItems/treasureslot_items"), 0);
    EXPECT_EQ(Label(Property(), "treasure/treasureWindow/Select/Label"), text);
  }
}

TEST_F(GoodsTabs, TitleListPutsThePieceRowFirstAndListsOwnedTitlesOfAnyInvenFlag) {
  Hold(69, 3);
  Player().Data_string[Str::EmblemInventory_StartDate] = "3*2027-01-01";
  // The first entry has id "0" and carries row 69's amount. Title 3 follows because it has a date,
  // and title 1 because of its inventory flag, with "0" for not owned. Title 2 has neither and is
  // left out, although it sorts first.
  EXPECT_EQ(inventory::BuildTitleList(Player()), (List{{"0", "3"}, {"3", "1"}, {"1", "0"}}));
  // Makes title 3 the worn one before the tab is built and drawn; the Equip mark and the unequip
  // label below follow from it.
  Player().Data_int[Int::currentEmblem] = 3;
  PartOf<GameManagerInventoryPart>(game()).UpdateInvenitem(5, 0);
  eng::Object* slot = Slot("PicnicEvent/TitleEmblemslot_items");
  PartOf<GameManagerInventoryPart>(game()).OnRefreshEmblem(*slot, 0);
  EXPECT_EQ(Label(slot, "needlevel"), "3/5");
  EXPECT_FALSE(Shown(slot, "Equip"));
  // The same slot drew the piece entry just before, so this draw has to hide the "3/5" again as
  // well as show the mark.
  PartOf<GameManagerInventoryPart>(game()).OnRefreshEmblem(*slot, 1);
  EXPECT_TRUE(Shown(slot, "Equip"));
  EXPECT_FALSE(Shown(slot, "needlevel"));
  EXPECT_FALSE(Shown(slot, "Cover"));
  PartOf<GameManagerInventoryPart>(game()).OnClickEmblemItem(*slot, 1);
  // The title's table row has no description cell, so the part before " until " is empty.
  EXPECT_EQ(Label(Property(), "Title/TitleWindow/Select/Label"), " until 2027-01-01");
  EXPECT_EQ(Property()->find<eng::ui::Label>("Title/TitleWindow/Select/button/Label (1)")->key(), "GM_UNEQUIP");
  // Title 1 is listed without being owned, so the draw brings the cover back and hides On.
  PartOf<GameManagerInventoryPart>(game()).OnRefreshEmblem(*slot, 2);
  EXPECT_TRUE(Shown(slot, "Cover"));
  EXPECT_FALSE(Shown(slot, "On"));
}

// A slot whose drag was left off by an interrupted redraw scrolls again once redrawn, and
// pressing it tints nothing; an index past the list leaves the slot as it was.
TEST_F(GoodsTabs, TreasureAndTitleRedrawsLeaveTheSlotDraggableWithoutPressTint) {
  // Gives the treasure list an entry; the title list has title 1 through its inventory flag. Both
  // are built up front because the cases below draw from either one.
  Hold(1, 2);
  PartOf<GameManagerInventoryPart>(game()).UpdateInvenitem(3, 0);
  PartOf<GameManagerInventoryPart>(game()).UpdateInvenitem(5, 0);
  ASSERT_FALSE(PartOf<GameManagerGoodsTabsPart>(game()).TreasureData.empty());
  ASSERT_FALSE(PartOf<GameManagerGoodsTabsPart>(game()).EmblemData.empty());
  struct Case {
    const char* prefab;
    bool treasure;
    int32_t index;
    bool redrawn;
  } cases[] = {
      {"gridItems/treasureslot_items", true, 0, true},
      {"gridItems/treasureslot_items", true, 99, false},
      {"PicnicEvent/TitleEmblemslot_items", false, 0, true},
      {"PicnicEvent/TitleEmblemslot_items", false, 99, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.prefab) + " " + std::to_string(c.index));
    eng::Object* slot = Slot(c.prefab);
    auto* drag = slot->get<eng::ui::DragScrollView>();
    auto* button = slot->get<eng::ui::Button>();
    ASSERT_NE(drag, nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->tween_target(), slot);  // as the template sets it
    // Stands in for a redraw that was cut short. An index of 99 lies past both lists, so that call
    // has to leave the drag off and the tint target in place.
    drag->set_enabled(false);
    if (c.treasure) {
      PartOf<GameManagerInventoryPart>(game()).OnRefreshTreasure(*slot, c.index);
    } else {
      PartOf<GameManagerInventoryPart>(game()).OnRefreshEmblem(*slot, c.index);
    }
    EXPECT_EQ(drag->enabled(), c.redrawn);
    EXPECT_EQ(button->tween_target(), c.redrawn ? nullptr : slot);
    // The slot is shared by the cases of one prefab, so its template state is put back; otherwise
    // the next case would fail its check of the tint target.
    drag->set_enabled(true);
    button->set_tween_target(slot);
  }
}

TEST_F(GoodsTabs, IllustrationListStartsWithLoosePiecesOnlyWhenHeld) {
  using I = playerinfo::ST_Inventory_illustration;
  Player().inventory_illustration.clear();
  // The records come out in key order, so id 7 precedes id 4. The record with id "0" is left out
  // although its count is 1.
  for (const auto& [key, id, count] : std::vector<std::tuple<int32_t, const char*, const char*>>{
           {2, "7", "1"}, {5, "4", "3"}, {9, "0", "1"}}) {
    playerinfo::IllustrationRecord r{};
    r[I::id] = id;
    r[I::count] = count;
    Player().inventory_illustration[key] = r;
  }
  Player().Data_int[Int::illustrationpices] = 0;
  EXPECT_EQ(inventory::BuildIllustrationList(Player()), (List{{"7", "1"}, {"4", "3"}}));
  // A single loose piece is enough to put the entry "190" in front, with the number of pieces as
  // its count. With 0 pieces the list began at the first illustration.
  Player().Data_int[Int::illustrationpices] = 1;
  PartOf<GameManagerInventoryPart>(game()).UpdateInvenitem(4, 0);
  EXPECT_EQ(PartOf<GameManagerGoodsTabsPart>(game()).illustrationData, (List{{"190", "1"}, {"7", "1"}, {"4", "3"}}));
  eng::Object* slot = Slot("Illust/Illustration_Item");
  PartOf<GameManagerInventoryPart>(game()).OnRefreshillustration(*slot, 0);
  EXPECT_EQ(Label(slot, "PieceCount"), "1");
  PartOf<GameManagerInventoryPart>(game()).OnRefreshillustration(*slot, 1);
  // A single copy shows no number, whereas the loose pieces at index 0 show theirs even at 1. The
  // text left by that draw has to be cleared.
  EXPECT_EQ(Label(slot, "PieceCount"), "");
  PartOf<GameManagerInventoryPart>(game()).OnRefreshillustration(*slot, 2);
  EXPECT_EQ(Label(slot, "PieceCount"), "3");
  PartOf<GameManagerInventoryPart>(game()).OnClickillustration(*slot, 2);
  // Here the choice recorded is the position in the list: the entry at 2 has id 4 and key 5. The
  // treasure tab records the goods id in the same field, so its meaning depends on the tab.
  EXPECT_EQ(PartOf<ProcessButtonGoodsChoicePart>(ui()).invengoodsclickgoodtype, 2);
  EXPECT_EQ(Property()->find<eng::ui::Label>("illustration/illustrationWindow/Select/button/Label (1)")->key(), "GM_READING");
}

}  // namespace
