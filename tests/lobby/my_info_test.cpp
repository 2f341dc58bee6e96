/*
 * Opens the player information screen over a small, fully known player and compares its item
 * slots, stat totals, emblem list and profile with that data. SetUp fills the template tables and
 * the player first; Open then enters the screen, which shows the data as it was at that moment. A
 * test that changes the player afterwards must therefore call Open again. Expected stats come from
 * the game's own level formulas, so the tests check what is added up and not how a stat grows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"
#include "support/ui_recorder.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;
using GDM = GameDataManager;
using test_support::ClickBindings;
using test_support::GridRows;

// Two girls, one item in slot 1, four emblems: the information screen over the real stage.
class MyInfo : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    step(2);
    playerinfo& p = Player(game());
    using G = GDM::somegirlTemplate_;
    // Girl 1 has no base stats, so whatever she adds comes from her myth bonus. Girl 2 brings 100
    // rich as well.
    m_rows.Fill(GDM::somegirlTemplate,
                {GridRows::Row("1", G::max, {{G::type, "4"}, {G::grade, "1"}, {G::group, "1"}, {G::rich, "0"},
                                             {G::manner, "0"}, {G::sexy, "0"}}),
                 GridRows::Row("2", G::max, {{G::type, "1"}, {G::grade, "1"}, {G::group, "1"}, {G::rich, "100"},
                                             {G::manner, "0"}, {G::sexy, "0"}})});
    p.inventory_memory.clear();
    Girl(11, 1, 50);
    Girl(12, 2, 20);
    using I = GDM::itemTemplate_;
    // The first two rows only hold the place, so that the item's id 3 is also its row.
    m_rows.Fill(GDM::itemTemplate, {"1", "2",
                                    GridRows::Row("3", I::max, {{I::bigtype, "8"}, {I::grade, "3"}, {I::profile_src, "ring"},
                                                                {I::rich, "100"}, {I::richrate, "10"}})});
    p.inventory_item.clear();
    playerinfo::ItemRecord item{};
    // The record's id 3 names the template, while 77 names this one owned piece. The slot below
    // stores 77, but the detail popup is opened with 3.
    item[playerinfo::ST_Inventory_items::id] = 3;
    item[playerinfo::ST_Inventory_items::UniqueIndex] = 77;
    item[playerinfo::ST_Inventory_items::level] = 2;
    p.inventory_item[77] = item;
    // Relies on the six slot fields following each other in the enum.
    for (int i = 0; i < 6; ++i) p.Data_int[static_cast<Int>(static_cast<int32_t>(Int::itemslot_1) + i)] = 0;
    p.Data_int[Int::itemslot_1] = 77;
    // One digit a slot from the left: slots 1, 2 and 4 are open, and 3, 5 and 6 are locked.
    p.Data_string[Str::binary_slotopen] = "110100";
    std::vector<std::string> system(64, "");
    using S = GDM::systemdataTemplate_;
    // Row 64 is at index 63. Slot 5 asks for the 40 in value2 and slot 6 for the 50 in value3.
    system[63] = GridRows::Row("64", S::max, {{S::value1, "30"}, {S::value2, "40"}, {S::value3, "50"}});
    m_rows.Fill(GDM::systemdataTemplate, system);
    using E = GDM::ExpireEmblem_;
    const auto emblem = [](const char* index, const char* sort, const char* inInventory) {
      return GridRows::Row(index, E::Max, {{E::sort, sort}, {E::icon, std::string("icon") + index}, {E::ininven, inInventory}});
    };
    m_rows.Fill(GDM::emblemexpire, {emblem("1", "5", "1"), emblem("2", "1", "0"), emblem("3", "9", "0"), emblem("4", "2", "1")});
    // Owned emblems with their start dates: 3 and 4. Emblem 1 is not owned but marked for the
    // inventory; emblem 2 is neither.
    p.Data_string[Str::EmblemInventory_StartDate] = "3*2026-01-01#4*2026-02-01#";
    p.Data_int[Int::stat_rich] = 7;
    p.Data_int[Int::stat_manner] = 8;
    p.Data_int[Int::stat_sexy] = 9;
    p.Data_int[Int::maingirlindex] = 0;
  }
  // `index` is the key in the inventory and `id` the template row, so Girl(11, 1, 50) stores girl
  // 1 under 11 with a myth bonus of 50. Level 1 and friendship 0 are the same for both girls,
  // which lets the expected totals use plain Stat calls.
  void Girl(int32_t index, int32_t id, int32_t myth) {
    using F = playerinfo::ST_Inventory_memory;
    playerinfo::MemoryRecord r{};
    r.set(F::id, std::to_string(id));
    r.set(F::index, std::to_string(index));
    r.set(F::level, "1");
    r.set(F::skillfriendship, "0");
    r.set(F::mythStatup, std::to_string(myth));
    Player(game()).inventory_memory[index] = r;
  }
  // Enters the state anew on each call, also when the screen is already open, so the result shows
  // the current player data. Use the returned pointer and not an older one.
  eng::Object* Open() {
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::MyInfo, "");
    return PartOf<ProcessButtonScreensPart>(ui()).myinfoobj.get();
  }
  static std::string LabelText(eng::Object* screen, const std::string& path) {
    return screen->find<eng::ui::Label>(path)->text();
  }
  static bool Shown(eng::Object* slot, const char* path) { return slot->find(path)->active_self(); }
  // A stat's value at a level with every other bonus left at zero or empty.
  static double Stat(int64_t value, int32_t level) {
    return Util::GetmultiplebyLevel_base(value, level, 0, 0, "", 0, 0, 0, 0, "", 0, 0);
  }

  GridRows m_rows;
};

// Slot 1 wears the level 2 item and shows "+2". Slots 2 and 4 are open but empty, with the plain
// "Slot" icon and no click; the locked ones show the level they need and open a question popup.
TEST_F(MyInfo, SlotsShowTheItemTheLocksAndTheLevelsThatOpenThem) {
  eng::Object* screen = Open();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), screen->find("Tab/Close"));
  const auto slot = [&](int i) { return screen->find(fmt::format("MyItem/Grid/itemslot_items_{}", i)); };

  eng::Object* item = slot(1);
  EXPECT_EQ(item->find<eng::ui::Sprite>("Icon")->sprite_name(), "ring");
  EXPECT_EQ(item->find<eng::ui::Sprite>("Icon")->atlas(), "item");
  EXPECT_EQ(LabelText(item, "level"), "+2");
  EXPECT_TRUE(Shown(item, "level"));
  EXPECT_TRUE(Shown(item, "BreakStar"));
  EXPECT_EQ(item->find<eng::ui::Sprite>("BreakStar")->sprite_name(), "11star1_Star0");
  EXPECT_FALSE(Shown(item, "ItemBorder/Tier8"));
  EXPECT_FALSE(Shown(item, "lock"));
  EXPECT_EQ(ClickBindings(item), "OpenItemDetailPopup(text \"3\")");

  struct Case {
    int slot;
    bool locked;
    std::string needLevel;  // empty: not checked
  } cases[] = {{2, false, ""}, {3, true, "Lv 1"}, {4, false, ""}, {5, true, "Lv 40"}, {6, true, "Lv 50"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    eng::Object* s = slot(c.slot);
    EXPECT_EQ(Shown(s, "lock"), c.locked);
    EXPECT_EQ(Shown(s, "needlevel"), c.locked);
    EXPECT_FALSE(Shown(s, "level"));
    EXPECT_FALSE(Shown(s, "BreakStar"));
    EXPECT_EQ(s->find<eng::ui::Sprite>("Icon")->sprite_name(), "Slot");
    if (!c.needLevel.empty()) {
      EXPECT_EQ(LabelText(s, "needlevel"), c.needLevel);
    }
    EXPECT_EQ(ClickBindings(s), c.locked ? "askpopupcheck(none, enum ProcessButton::eAskType 20, text \"\")" : "");
  }
}

// A type-4 girl's myth bonus raises all three stats; a type-1 girl's only Ganzi; the item
// adds its stat and its rate; the player's own stats come on top.
TEST_F(MyInfo, StatTotalsSumGirlsItemsAndTheirRates) {
  eng::Object* screen = Open();
  ASSERT_NE(screen, nullptr);
  const double rate = Util::GetmultiplebyLevelItem_base(10, 2, 8);
  // The item's rate raises the whole sum, the player's own 7 included, and not just the item's
  // share. In order: girl 1's myth bonus, girl 2's rich, the item's rich at item level 2, the
  // player's own.
  const double wealth = (Stat(50, 1) + Stat(100, 1) + Stat(100, 2) + 7) * ((rate + 100) / 100);
  // Only the type-4 girl's 50 reaches this stat; girl 2's myth bonus of 20 goes to Ganzi alone. No
  // rate applies to either.
  const double sense = Stat(50, 1) + 8;
  const double ganzi = Stat(50, 1) + Stat(20, 1) + 9;
  EXPECT_EQ(LabelText(screen, "Mystatus/Ability/Wealth/WealthScore"), ProcessButtonHelpersPart::GetOverNumString(0, wealth, "N0"));
  EXPECT_EQ(LabelText(screen, "Mystatus/Ability/Sense/SenseScore"), ProcessButtonHelpersPart::GetOverNumString(0, sense, "N0"));
  EXPECT_EQ(LabelText(screen, "Mystatus/Ability/Ganzi/GanziScore"), ProcessButtonHelpersPart::GetOverNumString(0, ganzi, "N0"));
  EXPECT_EQ(LabelText(screen, "Mystatus/Ability/Wealth/WealthPlusScore"), fmt::format("(+{}%)", rate));
  EXPECT_EQ(LabelText(screen, "Mystatus/Ability/Sense/SemsePlusScore"), "(+0%)");
  // The power is the sum of the three totals before they are formatted, not of the shown numbers.
  EXPECT_EQ(LabelText(screen, "Mystatus/PowerScore"), ProcessButtonHelpersPart::GetOverNumString(0, wealth + sense + ganzi, "N0"));

  // With no girls and no items the scores are the player's own stats.
  Player(game()).inventory_memory.clear();
  // Emptying the slot is enough: the item stays in the inventory but no longer counts. What is
  // left is 7 + 8 + 9 = 24.
  Player(game()).Data_int[Int::itemslot_1] = 0;
  screen = Open();
  EXPECT_EQ(LabelText(screen, "Mystatus/Ability/Wealth/WealthScore"), "7");
  EXPECT_EQ(LabelText(screen, "Mystatus/Ability/Ganzi/GanziScore"), "9");
  EXPECT_EQ(LabelText(screen, "Mystatus/Ability/Wealth/WealthPlusScore"), "(+0%)");
  EXPECT_EQ(LabelText(screen, "Mystatus/PowerScore"), "24");
}

// Of the owned emblems, 4 (sort 2) comes before 3 (sort 9). Emblem 1 follows under a cover
// although its sort of 5 is lower than 9, because it isn't owned. Emblem 3 shows even without the
// inventory mark, since it is owned; emblem 2 has neither and stays out.
TEST_F(MyInfo, OwnedEmblemsComeFirstAndHiddenOnesStayOut) {
  eng::Object* screen = Open();
  ASSERT_NE(screen, nullptr);
  eng::Object* grid = screen->find("TItleEmblemScrollView/Grid");
  // An assert, because the loop below reads three children.
  ASSERT_EQ(grid->child_count(), 3u);
  struct Row {
    std::string icon;
    bool cover;
    std::string bound;
  } rows[] = {{"icon4", false, "openemblemdetailpopup(text \"4\")"},
              {"icon3", false, "openemblemdetailpopup(text \"3\")"},
              {"icon1", true, "openemblemdetailpopup(text \"1\")"}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    eng::Object* item = grid->child(i);
    EXPECT_EQ(item->get<eng::ui::Sprite>()->sprite_name(), rows[i].icon);
    EXPECT_EQ(item->find("Cover")->active_self(), rows[i].cover);
    EXPECT_EQ(ClickBindings(item), rows[i].bound);
  }
  // Entering again rebuilds the list, not adds to it.
  screen = Open();
  EXPECT_EQ(screen->find("TItleEmblemScrollView/Grid")->child_count(), 3u);
}

// The title takes the current emblem first, then the expiring one, then the class of the level.
// With 12 and 5 set it is Emblem12, with only the 5 it is Emblem5. With neither, level 50 falls in
// the row from 1 to 100 and gives Class2, and level 200 in the row from 100 to 201 gives Class3.
TEST_F(MyInfo, ProfileLevelAndTitleEmblem) {
  playerinfo& p = Player(game());
  using L = GDM::LVgradetable_;
  m_rows.Fill(GDM::LVgradetable, {GridRows::Row("1", L::max, {{L::minlevel, "1"}, {L::maxlevel, "100"}, {L::grade, "2"}}),
                                  GridRows::Row("2", L::max, {{L::minlevel, "100"}, {L::maxlevel, "201"}, {L::grade, "3"}})});
  struct Case {
    int64_t level, emblem, expiring;
    std::string title;
    std::string next;  // empty: a number from the level table
  } cases[] = {{200, 0, 0, "Class3", "-"}, {50, 12, 5, "Emblem12", ""}, {50, 0, 5, "Emblem5", ""}, {50, 0, 0, "Class2", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    p.Data_int[Int::lv] = c.level;
    p.Data_int[Int::currentEmblem] = c.emblem;
    p.Data_int[Int::currentExpireEmblem] = c.expiring;
    p.Data_int[Int::vipTotalcrystallastgrade] = 3;
    eng::Object* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->find<eng::ui::Sprite>("Mystatus/TitleEmblem")->sprite_name(), c.title);
    EXPECT_EQ(screen->find<eng::ui::Sprite>("Mystatus/VipGradeSprite")->sprite_name(), "LabelVip3");
    EXPECT_EQ(LabelText(screen, "Mystatus/LVText"), std::to_string(c.level));
    // Of the four rows only level 200 fixes this text: a dash in place of a number.
    if (!c.next.empty()) {
      EXPECT_EQ(LabelText(screen, "Mystatus/LEVELUP/LevelUpEXP"), c.next);
    }
    EXPECT_EQ(screen->find<eng::ui::Texture>("Character/Girl")->color(), Util::SetupSilhouette(p, false));
  }
}

}  // namespace
