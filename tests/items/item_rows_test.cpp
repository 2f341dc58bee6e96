/*
 * Drives the inventory screen of a running game stage and checks what its item rows, tabs, slot
 * strip and labels show and which click bindings they carry. The fixture starts the stage, then
 * fills the item and system tables and empties the inventory, so that the tests decide what the
 * player owns. Tests write records and slot values straight into the player, then call
 * OnRefreshItem to redraw one row or UpdateInvenitem to rebuild a tab, or feed in a reply record,
 * before they look at the screen. The row tests go through ItemData, whose entry at the given
 * position names the record to draw.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/client/widgets/scroll_wrapper.h"
#include "game/data/game_data_manager.h"
#include "game/items/game_manager_inventory_part.h"
#include "game/items/game_manager_owned_girls_part.h"
#include "game/items/game_manager_goods_tabs_part.h"
#include "game/items/game_manager_items_part.h"
#include "game/items/process_button_goods_choice_part.h"
#include "game/items/process_button_item_filters_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "items/item_records.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"
#include "support/harness/observers.h"
#include "support/harness/reply_entry.h"
#include "support/ui_recorder.h"

namespace {

using GDM = GameDataManager;
using I = GDM::itemTemplate_;
using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;
using test_support::ClickBindings;
using test_support::GridRows;

// Item i of the table has grade and bigtype from the list below; caps 20 and 10.
class ItemsTab : public GameStageFixture {
 protected:
  // The place in SetUp's list decides the item id: the first entry is item 1, so grade 7 with
  // bigtype 16, in ninth place, is item 9.
  struct Kind {
    const char* grade;
    const char* bigtype;
  };
  void SetUp() override {
    GameStageFixture::SetUp();
    // The start of the game puts an item in slot 1 and builds the tab, so the clearing further
    // down has to come after it to hold.
    step(2);
    const std::vector<Kind> kinds = {{"4", "1"}, {"5", "1"}, {"6", "1"},  {"7", "1"}, {"7", "4"},
                                     {"7", "9"}, {"7", "14"}, {"7", "15"}, {"7", "16"}, {"7", "17"}, {"6", "6"},  {"7", "8"},  {"7", "7"}};
    std::vector<std::string> rows;
    for (size_t i = 0; i < kinds.size(); ++i) {
      // Types run 1, 2, 3 and repeat, so item 11, with i at 10, gets type 2. The icon name carries
      // the id, which lets a test tell from "icon11" which item was drawn.
      rows.push_back(GridRows::Row(std::to_string(i + 1), I::max,
                                   {{I::type, std::to_string(i % 3 + 1)}, {I::bigtype, kinds[i].bigtype},
                                    {I::grade, kinds[i].grade}, {I::profile_src, "icon" + std::to_string(i + 1)}}));
    }
    m_rows.Fill(GDM::itemTemplate, rows);
    using S = GDM::systemdataTemplate_;
    std::vector<std::string> system(83, "");
    // Row 64 supplies the level captions of closed slots; the tab test finds value2, 40, on slot
    // 5.
    system[63] = GridRows::Row("64", S::max, {{S::value1, "30"}, {S::value2, "40"}, {S::value3, "50"}});
    system[82] = GridRows::Row("83", S::max, {{S::value1, "20"}, {S::value2, "10"}});
    m_rows.Fill(GDM::systemdataTemplate, system);
    player().inventory_item.clear();
    // Counts on from itemslot_1 through its integer value, so the six slot members must stay
    // consecutive in the enum.
    for (int i = 0; i < 6; ++i) player().Data_int[static_cast<Int>(static_cast<int32_t>(Int::itemslot_1) + i)] = 0;
    // One character per slot: the first three are open, the last three closed.
    player().Data_string[Str::binary_slotopen] = "111000";
  }
  playerinfo& player() { return Player(game()); }
  void Add(int32_t unique, int32_t id, int32_t level, int32_t slot = 0, int32_t lock = 0) {
    items_test::AddItem(player(), unique, id, level, slot, lock);
  }
  eng::Object* Property() {
    return PartOf<ProcessButtonCorePart>(ui()).MainUIObj[static_cast<size_t>(ProcessButtonCorePart::eMainUI::property)].get();
  }
  // Reads the object's own flag, not the state of its parents, and the path must exist under the
  // row.
  static bool Shown(eng::Object* row, const std::string& path) { return row->find(path)->active_self(); }
  // The key wins when the label has one, so a translated caption compares as "GM_ENCHANT1" in any
  // language, while a literal such as "MAX" compares as its text.
  static std::string Caption(eng::Object* row, const std::string& button) {
    const auto* label = row->find<eng::ui::Label>(button + "/Label");
    return label->key().empty() ? label->text() : label->key();
  }

  GridRows m_rows;
};

// One row object serves all the cases, so a refresh must also remove what the case before it
// bound: the first case leaves OpenItemUpgradeWindow on the upgrade button, and the second expects
// no binding there.
TEST_F(ItemsTab, RowsBindWhatTheirGradeLevelAndCapAllow) {
  eng::Object* row = PartOf<ProcessButtonHelpersPart>(ui()).GetPrefabsBaseWithPath("mainUI/property_item_items", Property());
  ASSERT_NE(row, nullptr);
  struct Case {
    const char* name;
    // The level matters against the cap: 5 below grade 7, 10 for grade 7 of bigtype 4, and 20 for
    // the other grade-7 cases. At the cap, bigtypes 8, 9 and 14 swap the upgrade button for the
    // break button, while 4, 7 and 15 show "MAX".
    int32_t id, level, slot, lock;
    std::string upgrade;   // the caption: a key or "MAX"; empty when "Break" replaces it
    std::string upgradeBinding, breakBinding, saleBinding;
    bool lockShown;
  } cases[] = {
      {"grade 4 below 5", 1, 4, 0, 0, "GM_ENCHANT1", "OpenItemUpgradeWindow(int32 7)", "", "", false},
      {"grade 5 at 5 evolves", 2, 5, 0, 0, "MAX", "", "", "SendItemEvolution(text \"7\")", false},
      {"grade 6 at 5 opens the special upgrade", 3, 5, 0, 0, "MAX", "", "", "OpenItemUpgradeWindow(int32 7)", false},
      {"grade 7 below its cap", 4, 19, 0, 1, "GM_ENCHANT1", "OpenItemUpgradeWindow(int32 7)", "", "SendItemDissolve(text \"7\")", true},
      {"grade 7 bigtype 4 capped at value2", 5, 10, 0, 0, "MAX", "", "", "SendItemDissolve(text \"7\")", true},
      {"grade 7 bigtype 9 at the cap breaks", 6, 20, 0, 0, "", "", "OpenItemTranscendence(int32 7)", "SendItemDissolve(text \"7\")", true},
      {"grade 7 bigtype 14 at the cap breaks", 7, 20, 0, 0, "", "", "OpenItemTranscendence(int32 7)", "SendItemDissolve(text \"7\")", true},
      {"grade 7 bigtype 15 at the cap", 8, 20, 0, 0, "MAX", "", "", "SendItemDissolve(text \"7\")", true},
      {"grade 7 bigtype 8 at the cap breaks", 12, 20, 0, 0, "", "", "OpenItemTranscendence(int32 7)", "SendItemDissolve(text \"7\")", true},
      {"grade 7 bigtype 7 at the cap", 13, 20, 0, 0, "MAX", "", "", "SendItemDissolve(text \"7\")", true},
      {"grade 7 bigtype 9 below the cap upgrades", 6, 19, 0, 0, "GM_ENCHANT1", "OpenItemUpgradeWindow(int32 7)", "", "SendItemDissolve(text \"7\")", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player().inventory_item.clear();
    Add(7, c.id, c.level, c.slot, c.lock);
    // OnRefreshItem is given position 0 of this list, and the second string of the entry leads it
    // to record 7.
    PartOf<GameManagerItemsPart>(game()).ItemData = {{"1", "7"}};
    PartOf<GameManagerInventoryPart>(game()).OnRefreshItem(*row, 0);
    // With the break button in its place, the upgrade button's caption goes unchecked, but its
    // missing binding is still checked below.
    if (!c.upgrade.empty()) {
      EXPECT_EQ(Caption(row, "Upgrade"), c.upgrade);
    }
    EXPECT_EQ(ClickBindings(row->find("Upgrade")), c.upgradeBinding);
    // The expected binding doubles as the expected visibility: an empty string means the break
    // button is hidden.
    EXPECT_EQ(Shown(row, "Break"), !c.breakBinding.empty());
    EXPECT_EQ(ClickBindings(row->find("Break")), c.breakBinding);
    EXPECT_EQ(ClickBindings(row->find("Sale")), c.saleBinding);
    EXPECT_EQ(Shown(row, "Lock"), c.lockShown);
    // The lock belongs to the grade-7 cases alone. One of them has lock 1 and expects LockOn; the
    // others expect LockOff.
    if (c.lockShown) {
      EXPECT_EQ(Shown(row, "Lock/LockOn"), c.lock == 1);
      EXPECT_EQ(Shown(row, "Lock/LockOff"), c.lock != 1);
      EXPECT_EQ(ClickBindings(row->find("Lock/BtnLock")), "LockItem(int32 7)");
    }
    // All cases leave the record's slot at 0, so the row offers type 13 with "1,7"; the worn
    // record in the next test gets type 14 with "2,7".
    EXPECT_EQ(ClickBindings(row->find("EquipState")),
              "RegistItem(none, enum ProcessButton::eAskType 13, text \"1,7\")");
    EXPECT_EQ(ClickBindings(row->find("itemsprite")),
              "OpenItemDetailPopup_Lv(text \"" + std::to_string(c.id) + "\", int32 " + std::to_string(c.level) + ")");
  }
}

TEST_F(ItemsTab, RowMarksFollowBigtypeLevelWearAndNewness) {
  eng::Object* row = PartOf<ProcessButtonHelpersPart>(ui()).GetPrefabsBaseWithPath("mainUI/property_item_items", Property());
  ASSERT_NE(row, nullptr);
  // Slot 3 on the record is enough for the row to count as worn, although the player's own six
  // slot values are all 0 here.
  Add(7, 9, 2, 3);  // bigtype 16, worn
  PartOf<GameManagerItemsPart>(game()).ItemData = {{"1", "7"}};
  PartOf<GameManagerItemsPart>(game()).CheckNewItem["7"] = true;
  PartOf<GameManagerItemsPart>(game()).updateinvenitemlastindex = 7;
  PartOf<GameManagerInventoryPart>(game()).OnRefreshItem(*row, 0);
  EXPECT_TRUE(Shown(row, "BreakStar"));
  // The star number is the bigtype less 8, so bigtype 16 gives Star8.
  EXPECT_EQ(row->find<eng::ui::Sprite>("BreakStar")->sprite_name(), "11star1_Star8");
  EXPECT_EQ(row->find<eng::ui::Label>("itemsprite/level")->text(), "+2");
  EXPECT_TRUE(Shown(row, "New"));
  EXPECT_FALSE(Shown(row, "EquipState"));
  EXPECT_EQ(ClickBindings(row->find("UnEquipState")), "RegistItem(none, enum ProcessButton::eAskType 14, text \"2,7\")");
  // The new mark stays for later refreshes while the last-new index is set.
  PartOf<GameManagerInventoryPart>(game()).OnRefreshItem(*row, 0);
  EXPECT_TRUE(Shown(row, "New"));

  player().inventory_item.clear();
  Add(7, 10, 1);  // bigtype 17: no star, the tier-8 border
  PartOf<GameManagerInventoryPart>(game()).OnRefreshItem(*row, 0);
  EXPECT_FALSE(Shown(row, "BreakStar"));
  EXPECT_TRUE(Shown(row, "ItemBorder/Tier8"));
  // The level label is hidden at level 1, where level 2 above showed "+2".
  EXPECT_FALSE(Shown(row, "itemsprite/level"));

  // A record gone since the list was built leaves the row as it was.
  player().inventory_item.clear();
  // ItemData still names 7, but no such record is left. The border from the refresh before stays
  // on, which shows that the row was not redrawn as something else.
  PartOf<GameManagerInventoryPart>(game()).OnRefreshItem(*row, 0);
  EXPECT_TRUE(Shown(row, "ItemBorder/Tier8"));
}

TEST_F(ItemsTab, AHiddenNewMarkIsNotSpent) {
  eng::Object* row = PartOf<ProcessButtonHelpersPart>(ui()).GetPrefabsBaseWithPath("mainUI/property_item_items", Property());
  ASSERT_NE(row, nullptr);
  Add(7, 1, 1);
  auto& items = PartOf<GameManagerItemsPart>(game());
  items.ItemData = {{"1", "7"}};
  items.CheckNewItem["7"] = true;
  // With the last-new index at 0 the mark stays hidden even though CheckNewItem holds the item.
  // The entry has to survive that refresh, or the mark could not appear once the index is set;
  // showing it is what turns the entry false.
  items.updateinvenitemlastindex = 0;
  PartOf<GameManagerInventoryPart>(game()).OnRefreshItem(*row, 0);
  EXPECT_FALSE(Shown(row, "New"));
  EXPECT_TRUE(items.CheckNewItem["7"]);
  items.updateinvenitemlastindex = 7;
  PartOf<GameManagerInventoryPart>(game()).OnRefreshItem(*row, 0);
  EXPECT_TRUE(Shown(row, "New"));
  EXPECT_FALSE(items.CheckNewItem["7"]);
}

TEST_F(ItemsTab, TheTabListsCountsAndBindsItsBulkButtons) {
  Add(1, 3, 5);     // grade 6 level 5
  Add(2, 3, 5);     // grade 6 level 5
  Add(3, 11, 5, 1);  // grade 6 level 5, worn: not for the bulk evolution
  player().Data_int[Int::invenitemslot] = 100;
  // The strip follows this slot value, while a list row takes its worn state from the record's
  // slot, so a worn item needs both set.
  player().Data_int[Int::itemslot_1] = 3;
  PartOf<GameManagerInventoryPart>(game()).UpdateInvenitem(1, 1);
  step(1);
  eng::Object* root = Property();
  EXPECT_TRUE(Shown(root, "ItemList/ItemWindow"));
  EXPECT_FALSE(Shown(root, "memory/MemoryWindow"));
  EXPECT_TRUE(Shown(root, "Explain"));
  const std::string select = "ItemList/ItemWindow/Select/";
  // The count takes in the worn item. The limit is the slot value 100 plus the VIP extra, which is
  // asked of the player so that the test does not depend on a particular VIP level.
  EXPECT_EQ(root->find<eng::ui::Label>(select + "Label")->text(),
            "3/" + std::to_string(100 + player().GetUserVipAddSlot(playerinfo::vipAddSlotType::AddSlotInvenItem)));
  EXPECT_TRUE(Shown(root, select + "EvolutionAll"));
  // The binding joins with "#" the unique indexes of the unworn grade-6 items at level 5. Index 3
  // has the grade and the level but is worn, so it stays out.
  EXPECT_EQ(ClickBindings(root->find(select + "EvolutionAll")),
            "askpopupcheck(none, enum ProcessButton::eAskType 102, text \"1#2\")");
  EXPECT_FALSE(Shown(root, select + "NoItemMessage"));
  auto* wrapper = root->find("ItemList/ItemWindow/ItemScrollview/ProductList")->get<ScrollWrapper>();
  ASSERT_NE(wrapper, nullptr);
  EXPECT_EQ(wrapper->DataSize(), 3);
  ASSERT_NE(wrapper->GetItem(0), nullptr);
  // The worn item comes first.
  EXPECT_EQ(ClickBindings(wrapper->GetItem(0)->find("UnEquipState")),
            "RegistItem(none, enum ProcessButton::eAskType 14, text \"2,3\")");

  eng::Object* slot1 = root->find(select + "MyItemLobby/Item_1");
  EXPECT_EQ(slot1->find<eng::ui::Sprite>("Icon")->sprite_name(), "icon11");
  EXPECT_TRUE(Shown(slot1, "ItemBorder/Tier5"));
  EXPECT_EQ(ClickBindings(slot1), "RegistItem(none, enum ProcessButton::eAskType 14, text \"3,1\")");
  eng::Object* slot5 = root->find(select + "MyItemLobby/Item_5");
  EXPECT_TRUE(Shown(slot5, "lock"));
  EXPECT_EQ(slot5->find<eng::ui::Label>("needlevel")->text(), "Lv 40");
  // Slot 2 is open but empty, so a click on it has nothing to do.
  EXPECT_EQ(ClickBindings(root->find(select + "MyItemLobby/Item_2")), "");

  // The slot record rewrites the label alone; the list waits for its own record.
  Add(4, 1, 1);
  PartOf<GameManagerItemsPart>(game()).AddInvenItemSlotCount();
  // Two characters cover the count and the slash, which leaves the VIP-dependent limit out of the
  // comparison.
  EXPECT_EQ(root->find<eng::ui::Label>(select + "Label")->text().substr(0, 2), "4/");
  EXPECT_EQ(wrapper->DataSize(), 3);

  // A filter that leaves nothing shows an empty list, not the no-item message.
  PartOf<ProcessButtonItemFiltersPart>(ui()).invenItemFilterType = 6;
  PartOf<GameManagerInventoryPart>(game()).UpdateInvenitem(1, 0);
  EXPECT_EQ(wrapper->DataSize(), 0);
  EXPECT_FALSE(Shown(root, select + "NoItemMessage"));
  EXPECT_TRUE(Shown(root, select + "EvolutionAll"));
}

TEST_F(ItemsTab, OnlyAChangedFilledSlotPlaysItsEffect) {
  eng::Object* strip = Property()->find("ItemList/ItemWindow/Select/MyItemLobby");
  // The count adds up over the whole test, so the numbers expected below are running totals, not
  // plays since the last rebuild.
  const auto plays = [&](int n) {
    return strip->find("Item_" + std::to_string(n) + "/OnEffect")->get<eng::ui::ParticlePlayer>()->play_count();
  };
  // The start of the game built the tab first, with the fixture's item in slot 1: no effect.
  EXPECT_EQ(plays(1), 0);
  Add(1, 1, 1);
  Add(2, 2, 1);
  player().Data_int[Int::itemslot_1] = 1;
  player().Data_int[Int::itemslot_2] = 2;
  PartOf<GameManagerInventoryPart>(game()).UpdateInvenitem(1, 0);
  EXPECT_EQ(plays(1), 1);
  EXPECT_EQ(plays(2), 1);
  EXPECT_EQ(plays(3), 0);
  Add(3, 3, 1);
  // Going from one filled value straight to another counts as a change, so slot 1 moves from one
  // play to two.
  player().Data_int[Int::itemslot_1] = 3;
  player().Data_int[Int::itemslot_2] = 0;
  PartOf<GameManagerInventoryPart>(game()).UpdateInvenitem(1, 0);
  EXPECT_EQ(plays(1), 2);
  EXPECT_EQ(plays(2), 1);  // emptied: nothing plays
  PartOf<GameManagerInventoryPart>(game()).UpdateInvenitem(1, 0);
  EXPECT_EQ(plays(1), 2);  // unchanged
}

TEST_F(ItemsTab, ATabBuildElsewhereDropsTheGoodsSelection) {
  // Both values are planted so that the build has something to drop; at their defaults the checks
  // below could pass without any reset.
  PartOf<ProcessButtonGoodsChoicePart>(ui()).invengoodsclickgoodtype = 5;
  PartOf<GameManagerGoodsTabsPart>(game()).IncludeGoodsId = {1, 2};
  PartOf<GameManagerInventoryPart>(game()).UpdateInvenitem(4, 0);
  // The illustration tab's first build starts without a selection of its own.
  EXPECT_EQ(PartOf<ProcessButtonGoodsChoicePart>(ui()).invengoodsclickgoodtype, 0);
  EXPECT_TRUE(PartOf<GameManagerGoodsTabsPart>(game()).IncludeGoodsId.empty());
  // Tab 0 is none of the five windows. Explain is hidden for it, where tab 1 shows it.
  PartOf<GameManagerInventoryPart>(game()).UpdateInvenitem(0, 0);
  EXPECT_EQ(PartOf<ProcessButtonGoodsChoicePart>(ui()).invengoodsclickgoodtype, 0);
  EXPECT_FALSE(Shown(Property(), "Explain"));
  EXPECT_FALSE(Shown(Property(), "Punish/On"));
}

// The inventory windows' lists, by window.
using List = GameManagerItemsPart::KeyValueList& (*)(GameManager&);
// These accessors return references, so a test can plant a list through them and read it back
// after the reply. Being plain functions, they fit in a case table, with a null pointer where no
// list is to be rebuilt.
GameManagerItemsPart::KeyValueList& ItemList(GameManager& g) { return PartOf<GameManagerItemsPart>(g).ItemData; }
GameManagerItemsPart::KeyValueList& MemoryList(GameManager& g) { return PartOf<GameManagerOwnedGirlsPart>(g).MemoryData; }
GameManagerItemsPart::KeyValueList& TreasureList(GameManager& g) { return PartOf<GameManagerGoodsTabsPart>(g).TreasureData; }
GameManagerItemsPart::KeyValueList& IllustrationList(GameManager& g) {
  return PartOf<GameManagerGoodsTabsPart>(g).illustrationData;
}
GameManagerItemsPart::KeyValueList& EmblemList(GameManager& g) { return PartOf<GameManagerGoodsTabsPart>(g).EmblemData; }

// A reply record rebuilds its tab from the player state whichever tab is shown, and that tab
// becomes the shown window; the item-slot record rewrites the slot label alone.
TEST_F(ItemsTab, ReplyRecordsRebuildTheirTabWhicheverIsShown) {
  // Ordered by tab number, which starts at 1, so tab n is at index n - 1.
  const char* windows[] = {"ItemList/ItemWindow", "memory/MemoryWindow", "treasure/treasureWindow",
                           "illustration/illustrationWindow", "Title/TitleWindow"};
  struct Case {
    const char* body;
    // Except for the last case, the tab built first differs from the one expected afterwards, so a
    // reply that failed to switch would be noticed. The second field of record 153 picks the tab:
    // 4 for the illustration list, 2 for the memory list.
    int32_t shownBefore;  // the tab built first
    int32_t shownAfter;
    List rebuilt;
  } cases[] = {
      {"13,,", 3, 1, ItemList},     {"15,,", 1, 2, MemoryList},   {"16,,", 5, 3, TreasureList},
      {"153,4,", 1, 4, IllustrationList}, {"153,2,", 4, 2, MemoryList}, {"171,,", 2, 5, EmblemList},
      {"15,29,", 3, 3, nullptr},
  };
  Add(1, 1, 1);
  // Serves as a marker. A rebuilt list differs from it even when it comes out empty, so the check
  // needs to know nothing of the real contents.
  const GameManagerItemsPart::KeyValueList stale = {{"-1", "-1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    PartOf<GameManagerInventoryPart>(game()).UpdateInvenitem(c.shownBefore, 0);
    // The markers and the blank label go in after the first build, which would otherwise overwrite
    // them for its own tab.
    for (List list : {ItemList, MemoryList, TreasureList, IllustrationList, EmblemList}) list(game()) = stale;
    Property()->find<eng::ui::Label>("ItemList/ItemWindow/Select/Label")->set_text("");
    EXPECT_EQ(test_support::ReceiveDataST(game(), c.body), ReplyBodyResult::completed);
    for (int32_t tab = 1; tab <= 5; ++tab) EXPECT_EQ(Shown(Property(), windows[tab - 1]), tab == c.shownAfter) << tab;
    if (c.rebuilt != nullptr) {
      EXPECT_NE(c.rebuilt(game()), stale);
    } else {
      EXPECT_EQ(PartOf<GameManagerItemsPart>(game()).ItemData, stale);
      // The label was blanked before the reply, so "1/", for the single item added, shows that the
      // record wrote it.
      EXPECT_EQ(Property()->find<eng::ui::Label>("ItemList/ItemWindow/Select/Label")->text().substr(0, 2), "1/");
    }
  }
}

}  // namespace
