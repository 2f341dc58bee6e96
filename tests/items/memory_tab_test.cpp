// The memory tab: the owned-girl list's order and filters, the bulk lists and totals, the
// friendship tiers of the team portraits, the rows' bindings and the friendship badge.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/battle/game_manager_battle_part.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/girls/girls_state.h"
#include "game/items/game_manager_inventory_part.h"
#include "game/items/game_manager_owned_girls_part.h"
#include "game/items/game_manager_items_part.h"
#include "game/items/inventory_memory.h"
#include "game/items/process_button_filter_lists_part.h"
#include "game/items/process_button_item_filters_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/worldmap/game_manager_worldmap_part.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"
#include "support/ui_recorder.h"

namespace {

using GDM = GameDataManager;
using G = GDM::somegirlTemplate_;
using F = playerinfo::ST_Inventory_memory;
using Int = playerinfo::ST_characterdata_int;
using test_support::ClickBindings;
using test_support::GridRows;

// The columns in which the test girls differ, as text because they go straight into a table row.
// The braces in SetUp fill the members by position, so a new member needs a value at the same
// place in each of those lines.
struct GirlKind {
  const char* type;
  const char* grade;
  const char* group;
  const char* girlClass;
  const char* legendary;
  const char* rich;
};

// Girl ids 1 to 9 of the table below; skills 1 (friendship, passive) and 2 (friendship,
// active) count for the skill-max tier, skill 3 is no friendship skill.
class MemoryTab : public GameStageFixture {
 protected:
  // Builds the tables first and then empties the player's and the game's girl state, so a test
  // sees only the cards it adds with Girl().
  void SetUp() override {
    GameStageFixture::SetUp();
    step(2);
    const std::vector<GirlKind> kinds = {
        {"1", "4", "1", "0", "0", "100"},  // 1: sexy, grade 4, evolvable
        {"2", "4", "1", "1", "0", "100"},  // 2: rich, returnable
        {"3", "5", "1", "6", "0", "100"},  // 3: manner, grade 5
        {"0", "6", "1", "0", "0", "100"},  // 4: any type, grade 6
        {"1", "8", "5", "0", "0", "100"},  // 5: group 5, grade 8
        {"1", "7", "1", "0", "0", "100"},  // 6: grade 7
        {"1", "4", "1", "0", "1", "100"},  // 7: legendary
        {"2", "4", "1", "0", "0", "0"},    // 8: no rich base
        {"1", "4", "1", "2", "0", "100"},  // 9: returnable
    };
    std::vector<std::string> girls;
    // A girl's id is her position plus one, so a kind inserted in the middle would shift the ids
    // the tests pass to Girl(). New kinds belong at the end.
    for (size_t i = 0; i < kinds.size(); ++i) {
      const GirlKind& k = kinds[i];
      // Manner and sexy have a base of 100 for all kinds; only rich varies, which makes girl 8 the
      // one girl with a missing base.
      girls.push_back(GridRows::Row(std::to_string(i + 1), G::max,
                                    {{G::type, k.type}, {G::grade, k.grade}, {G::group, k.group},
                                     {G::girlClass, k.girlClass}, {G::legendary, k.legendary}, {G::rich, k.rich},
                                     {G::manner, "100"}, {G::sexy, "100"}, {G::sameTextureGirlID, "0"}}));
    }
    m_rows.Fill(GDM::somegirlTemplate, girls);
    using S = GDM::girlskilltemplate_;
    // Skill 3 has another skill type than the first two, so its level must not matter to the
    // skill-max tier. The case with 3_1 in the portrait test relies on that.
    m_rows.Fill(GDM::girlskilltemplate,
                {GridRows::Row("1", S::max, {{S::skilltype, "3"}, {S::ispassive, "1"}, {S::upgradetype, "1"}}),
                 GridRows::Row("2", S::max, {{S::skilltype, "3"}, {S::ispassive, "0"}, {S::upgradetype, "1"}}),
                 GridRows::Row("3", S::max, {{S::skilltype, "1"}, {S::ispassive, "0"}})});
    // The lists depend on the cards, the team slots, the lobby's girl, the new marks and the
    // content list together. A leftover in one of them would move or drop a card in a later
    // comparison.
    Player().inventory_memory.clear();
    for (Int slot : {Int::girlslot1, Int::girlslot2, Int::girlslot3}) Player().Data_int[slot] = 0;
    Player().Data_int[Int::maingirlindex] = 0;
    PartOf<GameManagerItemsPart>(game()).CheckNewGirl.clear();
    PartOf<GameManagerWorldmapPart>(game()).ContentJoinGirlList.clear();
    PartOf<GameManagerItemsPart>(game()).oldGirlSlot.clear();
  }
  playerinfo& Player() { return ::Player(game()); }
  // Puts one card into the inventory under its index, with the same index as text inside the
  // record. A card already there is replaced whole, which the looping tests use to change level,
  // friendship or lock between two redraws. By default the card has no friendship, is unlocked, is
  // in no team slot and has no skills.
  void Girl(int32_t index, int32_t id, int32_t level, int32_t friendship = 0, const char* lock = "0",
            int32_t slot = 0, std::string skills = "") {
    playerinfo::MemoryRecord r{};
    r.set(F::id, std::to_string(id));
    r.set(F::index, std::to_string(index));
    r.set(F::level, std::to_string(level));
    r.set(F::invenslot, std::to_string(slot));
    r.set(F::skillfriendship, std::to_string(friendship));
    r.set(F::skilldatas, std::move(skills));
    r.set(F::Lock, lock);
    Player().inventory_memory[index] = r;
  }
  // Gives the card indexes in list order and drops the power they were ranked by. It calls the
  // list builder directly, so no UI is involved, and it passes the current new marks because
  // filter 5 sorts by them.
  std::vector<std::string> Indexes(int32_t filter) {
    std::vector<std::string> out;
    for (const auto& [power, index] :
         inventory::BuildMemoryList(Player(), filter, PartOf<GameManagerItemsPart>(game()).CheckNewGirl).rows)
      out.push_back(index);
    return out;
  }
  eng::Object* Property() {
    return PartOf<ProcessButtonCorePart>(ui()).MainUIObj[static_cast<size_t>(ProcessButtonCorePart::eMainUI::property)].get();
  }
  // The row is created once per test, under the property window, and then reused. Repeated
  // refreshes therefore draw over the looks and bindings of the case before, and a refresh that
  // failed to switch something off would show up. GoogleTest builds a new fixture object for each
  // test, so the pointer does not outlive its test.
  eng::Object* Row() {
    if (m_row == nullptr) m_row = PartOf<ProcessButtonHelpersPart>(ui()).GetPrefabsBaseWithPath("mainUI/property_Memory_items", Property());
    return m_row;
  }
  // The path must exist, since the result of find is used without a null check. Tests that are
  // unsure of a path assert on it first.
  static bool Shown(eng::Object* root, const std::string& path) { return root->find(path)->active_self(); }

  GridRows m_rows;
  eng::Object* m_row = nullptr;
};

// Six cards cover grade, level, type and a tie in one list, so each filter can be read as a subset
// or a reordering of the same set.
TEST_F(MemoryTab, ListRanksByGradeThenPowerAndFiltersByTypeLevelAndNewness) {
  Girl(10, 1, 1);  // grade 4
  Girl(11, 1, 1);  // the same power: met later, so one higher
  Girl(12, 5, 1);  // group 5 grade 8: ranks as grade 7, above grade 7 girl 6 only by power
  Girl(13, 6, 9);  // grade 7, higher level
  Girl(14, 4, 5);  // grade 6, any type
  Girl(15, 3, 5);  // grade 5 manner
  const auto rows = inventory::BuildMemoryList(Player(), 0, PartOf<GameManagerItemsPart>(game()).CheckNewGirl).rows;
  ASSERT_EQ(rows.size(), 6u);
  std::vector<std::string> order;
  for (const auto& row : rows) order.push_back(row.second);
  // Both 13 and 12 rank as grade 7, and 13 leads through its level 9. Then come 14 with grade 6,
  // 15 with grade 5 and the two cards of grade 4.
  EXPECT_EQ(order, (std::vector<std::string>{"13", "12", "14", "15", "11", "10"}));
  // The power doubles as the sort key, so two equal cards must not share a value. Card 11 finds
  // the value of card 10 taken and moves up by one, which also puts the later card in front.
  EXPECT_EQ(std::stoll(rows[4].first), std::stoll(rows[5].first) + 1);

  // Filter 1 keeps type 1 and also type 0, which fits any type filter. Only card 15, of type 3,
  // falls out, and the order of the rest is unchanged.
  EXPECT_EQ(Indexes(1), (std::vector<std::string>{"13", "12", "14", "11", "10"}));
  EXPECT_EQ(Indexes(3), (std::vector<std::string>{"14", "15"}));
  // Filter 4 asks for level 5 exactly: card 13 is out although its level is 9. The result equals
  // that of filter 3 only because 14 and 15 happen to meet both conditions.
  EXPECT_EQ(Indexes(4), (std::vector<std::string>{"14", "15"}));
  // A number that is no known filter gives the full list in its normal order, not an empty one.
  EXPECT_EQ(Indexes(9), order);
  // New girls first, the last met first, then the rest by descending index.
  PartOf<GameManagerItemsPart>(game()).CheckNewGirl["11"] = true;
  PartOf<GameManagerItemsPart>(game()).CheckNewGirl["14"] = true;
  // With 11 and 14 marked as new, 14 leads because its index is higher. Behind them grade and
  // power no longer count: 15 comes before 13, though it has the lower grade.
  EXPECT_EQ(Indexes(5), (std::vector<std::string>{"14", "11", "15", "13", "12", "10"}));
}

// With more than two equal cards a single step up is not enough. Card 90 keeps the base, 91 takes
// base + 1, 92 has to pass two taken values and 93 three.
TEST_F(MemoryTab, EqualPowersStepUpPastEveryTakenOne) {
  for (int32_t index = 90; index < 94; ++index) Girl(index, 1, 1);
  const auto rows = inventory::BuildMemoryList(Player(), 0, {}).rows;
  ASSERT_EQ(rows.size(), 4u);
  // The list runs from high to low, so its last row holds the value that was not moved. The check
  // is relative to it and does not depend on the power formula.
  const int64_t base = std::stoll(rows.back().first);
  for (size_t i = 0; i < rows.size(); ++i) {
    // For i = 0 this is base + 3 with card 93, for i = 3 it is the base with card 90.
    EXPECT_EQ(std::stoll(rows[i].first), base + 3 - static_cast<int64_t>(i));
    EXPECT_EQ(rows[i].second, std::to_string(93 - i));
  }
}

// Each card after the first breaks one condition of the bulk list, so a condition that stops
// working adds exactly its own card to the result.
TEST_F(MemoryTab, BulkListsLeaveOutTeamMainContentAndLockedGirls) {
  Girl(20, 1, 5);                  // listed
  Girl(21, 1, 5, 0, "1");          // locked
  Girl(22, 1, 5, 0, "0", 1);       // in a team slot
  Girl(23, 1, 5);                  // the lobby's girl
  Girl(24, 1, 5);                  // in a content
  Girl(25, 1, 4);                  // not level 5
  Girl(26, 4, 5);                  // grade 6
  Girl(27, 4, 5);
  // The lobby's girl is stored as 100000000 plus the card index, so this value means card 23.
  // Comparing it with the bare index would never match.
  Player().Data_int[Int::maingirlindex] = 100000023;
  PartOf<GameManagerWorldmapPart>(game()).ContentJoinGirlList = {"24"};
  const inventory::MemoryTotals totals =
      inventory::BuildMemoryList(Player(), 0, {}, PartOf<GameManagerWorldmapPart>(game()).ContentJoinGirlList).totals;
  EXPECT_EQ(totals.bulk, (std::vector<std::string>{"20"}));
  // Cards 26 and 27 are at level 5 too, but grade 6 goes into a list of its own and stays out of
  // the ordinary bulk list.
  EXPECT_EQ(totals.grade6.size(), 2u);
}

// Girl 8 (a rich girl) has no rich base: her food on rich brings nothing into the sum.
// The sums run over the listed girls only.
TEST_F(MemoryTab, TotalsAddTheListedGirlsStatsThatHaveABase) {
  Girl(30, 8, 1);
  Player().inventory_memory[30].set(F::fooddatas, "0*50*0");
  Girl(31, 1, 1);
  // The expected sums are taken from the player's own stat calculation, so the test checks which
  // stats are added and not how large they are.
  const PlayerinfoCombat::OwnedGirlStats noBase = Player().GetOwnedGirlStats(30, true);
  const PlayerinfoCombat::OwnedGirlStats other = Player().GetOwnedGirlStats(31, false);
  const inventory::MemoryTotals all = inventory::BuildMemoryList(Player(), 0, {}).totals;
  // Only card 31 contributes here. The food on card 30 gives her some rich, but without a base in
  // the table that share is left out.
  EXPECT_DOUBLE_EQ(all.rich, other.rich);
  // The base is checked for each stat by itself: the same card 30 still counts in full for manner.
  EXPECT_DOUBLE_EQ(all.manner, noBase.manner + other.manner);
  const inventory::MemoryTotals rich = inventory::BuildMemoryList(Player(), 2, {}).totals;
  // Filter 2 leaves only card 30, of type 2. The rich sum is then 0 while her sexy is still
  // counted, so a zero does not mean that the card was skipped.
  EXPECT_DOUBLE_EQ(rich.rich, 0);
  EXPECT_DOUBLE_EQ(rich.sexy, noBase.sexy);
}

// A myth stat-up at the 64-bit limits saturates the base instead of wrapping it below 1.
TEST_F(MemoryTab, ExtremeMythStatUpsKeepTheBaseSign) {
  // Adding 100 to 9223372036854775807 would wrap to -9223372036854775709, and the girl's sexy
  // would drop out of the sum as if she had no base. The lowest value does give a base below 1, so
  // there the stat is rightly left out. The case with 0 is the ordinary base of 100.
  struct Case {
    const char* myth;
    bool sexyCounted;
  } const cases[] = {
      {"9223372036854775807", true},
      {"-9223372036854775808", false},
      {"0", true},
  };
  for (const Case& c : cases) {
    // The sums run over all listed cards, so the card of the case before must go first.
    Player().inventory_memory.clear();
    Girl(32, 1, 1);  // type 1: the myth stat-up goes to the sexy base of 100
    Player().inventory_memory[32].set(F::mythStatup, c.myth);
    const PlayerinfoCombat::OwnedGirlStats stats = Player().GetOwnedGirlStats(32, false);
    const inventory::MemoryTotals all = inventory::BuildMemoryList(Player(), 0, {}).totals;
    EXPECT_DOUBLE_EQ(all.sexy, c.sexyCounted ? stats.sexy : 0) << c.myth;
    // The stat-up touches only the stat of the girl's type. Rich keeps its base of 100 and is
    // counted in all three cases.
    EXPECT_DOUBLE_EQ(all.rich, stats.rich) << c.myth;
  }
}

// The tier is checked on three routes that must agree: the function itself, the slot update and
// the redraw of the tab. The portrait is then read from that redraw.
TEST_F(MemoryTab, FriendshipTiersInThePortraitsAndTheSlotInfo) {
  // The limits shift by one between the tiers: 1500 already has the first one, but 3000 and 4000
  // still belong below the next, and exactly 3000 has none at all. The skills text is a run of
  // id_level entries, each closed by a star. An active friendship skill has to reach 120, so 2_119
  // is one short. A passive one does not block the max tier at 0 but does at 5, and having no
  // skills counts as all at max. Above 4000 skills no longer matter.
  struct Case {
    int32_t friendship;
    const char* skills;
    const char* tier;
    bool border3000, border4000;
  } cases[] = {
      {1499, "", "0", false, false},
      {1500, "", "1800", false, false},
      {2999, "", "1800", false, false},
      {3000, "", "0", false, false},
      {3001, "1_0*2_120*3_1*", "3000&Skillmax", true, false},
      {3001, "1_0*2_119*", "3000", true, false},
      {3001, "", "3000&Skillmax", true, false},
      {4000, "1_5*", "3000", true, false},
      {4001, "1_5*", "4000", false, true},
  };
  // The slot names card 40, and the card names slot 1 in turn. Both sides are set to agree.
  Player().Data_int[Int::girlslot1] = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.friendship);
    EXPECT_EQ(inventory::FriendshipTier(c.friendship, c.skills), c.tier);
    Girl(40, 1, 3, c.friendship, "0", 1, c.skills);
    // Cleared before each of the two updates, so a value left by the other route or by the case
    // before cannot satisfy the check.
    PartOf<GameManagerBattlePart>(game()).MySlotGirlBorderInfo.clear();
    PartOf<GameManagerItemsPart>(game()).UpdateMySlotGirlInfo();
    EXPECT_EQ(PartOf<GameManagerBattlePart>(game()).MySlotGirlBorderInfo[1], c.tier);
    PartOf<GameManagerBattlePart>(game()).MySlotGirlBorderInfo.clear();
    PartOf<GameManagerInventoryPart>(game()).UpdateInvenitem(2, 0);
    EXPECT_EQ(PartOf<GameManagerBattlePart>(game()).MySlotGirlBorderInfo[1], c.tier);
    eng::Object* portrait = Property()->find("memory/MemoryWindow/Select/Portrait1");
    // Tier 3000 and 3000&Skillmax share one border. Tier 1800 has neither of the two.
    EXPECT_EQ(Shown(portrait, "FriendlyBorder/Friendly3000"), c.border3000);
    EXPECT_EQ(Shown(portrait, "FriendlyBorder/Friendly4000"), c.border4000);
    EXPECT_EQ(portrait->find<eng::ui::Label>("level")->text(), "+3");
  }
  // Slot 2 is empty here. The prefix is the 11 characters up to the bracket, so the arguments are
  // left open.
  EXPECT_EQ(ClickBindings(Property()->find("memory/MemoryWindow/Select/Portrait2/UnRegistButton")).substr(0, 11),
            "RegistGirl(");
}

// The value 2 flips the current state, which is why each case sets that state first. For the other
// values only zero hides, so -1 and 5 both show.
TEST_F(MemoryTab, VisibleOnOffTogglesOnTwoAndOtherwiseFollowsTheValue) {
  struct Case {
    const char* name;
    bool shownBefore;
    std::vector<int32_t> checks;
    bool shownAfter;
  } cases[] = {
      {"2 shows a hidden object", false, {2}, true},
      {"2 hides a shown one", true, {2}, false},
      {"2 twice leaves it as it was", true, {2, 2}, true},
      {"5 shows", false, {5}, true},
      {"-1 shows", false, {-1}, true},
      {"0 hides", true, {0}, false},
      {"1 keeps a shown one", true, {1}, true},
  };
  eng::Object* target = Property()->find("memory/MemoryWindow/Select/Portrait1");
  ASSERT_NE(target, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    target->set_active(c.shownBefore);
    for (const int32_t check : c.checks) PartOf<GameManagerItemsPart>(game()).VisibleOnOff(target, check);
    EXPECT_EQ(target->active_self(), c.shownAfter);
  }
  // A missing target must be ignored: the test passes if this call returns.
  PartOf<GameManagerItemsPart>(game()).VisibleOnOff(nullptr, 2);
}

// The same row is refreshed for one card after another, so each expectation also covers undoing
// what the previous case showed.
TEST_F(MemoryTab, RowsBindTheirClassesButtonsAndFriendshipLooks) {
  struct Case {
    const char* name;
    int32_t id, friendship;
    const char* lock;
    // An empty text stands for a button without a binding, whose label then reads MAX. That holds
    // for the legendary girl and for group 5, even at level 5.
    std::string upgrade;
    bool border3000, border4000;
  } cases[] = {
      {"evolvable", 1, 3000, "0", "GirlEvolutionAskPopup(object, int32 50)", false, false},
      {"returnable", 2, 3001, "0", "GirlReturnToStone(none, int32 50, text \"\", int32 5)", true, false},
      {"returnable but locked", 2, 4000, "1", "ShowLockedGirlReturn()", true, false},
      {"legendary", 7, 4001, "0", "", false, true},
      {"group 5", 5, 0, "0", "", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Girl(50, c.id, 5, c.friendship, c.lock);
    // The refresh takes the entry at the given position, here 0, and finds the card by the second
    // part of the pair. The first part is the power, which plays no role in the checks below.
    PartOf<GameManagerOwnedGirlsPart>(game()).MemoryData = {{"1", "50"}};
    PartOf<GameManagerInventoryPart>(game()).OnRefreshMemory(*Row(), 0);
    EXPECT_EQ(ClickBindings(Row()->find("Upgrade")), c.upgrade);
    if (c.upgrade.empty()) {
      EXPECT_EQ(Row()->find<eng::ui::Label>("Upgrade/Label")->text(), "MAX");
    }
    EXPECT_EQ(Shown(Row(), "FriendlyBorder/Friendly3000"), c.border3000);
    EXPECT_EQ(Shown(Row(), "FriendlyBorder/Friendly4000"), c.border4000);
    // The portrait passes the girl's table id, while the info button below passes the card index
    // 50. Mixing them up would open the wrong girl as soon as a player owns more than a few cards.
    EXPECT_EQ(ClickBindings(Row()->find("Portrait")),
              "ClickGirlDetail(int32 " + std::to_string(c.id) +
                  ", int32 0, enum ProcessButton::UI_STATE 13, text \"\", text \"\")");
    EXPECT_EQ(ClickBindings(Row()->find("Info2")), "opengirlstate(int32 50, bool false)");
    EXPECT_TRUE(Shown(Row(), "Info"));
    // Card 50 is in no team slot, so there is nothing to take off.
    EXPECT_FALSE(Shown(Row(), "UnEquip"));
  }
  EXPECT_EQ(Row()->find<eng::ui::Label>("Item_Name/Class")->text(), "[FFF49B]+5[-]");
  EXPECT_EQ(Row()->find<eng::ui::Label>("tolobby/Label")->key(), "GM_ROBBY1");
  // This makes card 50 the lobby's girl, again as 100000000 plus its index. Only the label key
  // changes with it; the button still names card 50.
  Player().Data_int[Int::maingirlindex] = 100000050;
  PartOf<GameManagerInventoryPart>(game()).OnRefreshMemory(*Row(), 0);
  EXPECT_EQ(Row()->find<eng::ui::Label>("tolobby/Label")->key(), "GM_ROBBY");
  EXPECT_EQ(ClickBindings(Row()->find("tolobby")), "click_relation_choiemaingirl(none, int32 50, int32 2)");
  // The second card turns the remaining looks around: level 1, locked and in team slot 2.
  Girl(51, 6, 1, 0, "1", 2);
  PartOf<GameManagerOwnedGirlsPart>(game()).MemoryData = {{"1", "51"}};
  PartOf<GameManagerItemsPart>(game()).lastevolutiongirlindex = 51;
  PartOf<GameManagerItemsPart>(game()).CheckNewGirl["51"] = true;
  PartOf<GameManagerInventoryPart>(game()).OnRefreshMemory(*Row(), 0);
  EXPECT_TRUE(Shown(Row(), "New"));
  // Drawing the row uses up the new mark, so the next refresh finds none. The index operator also
  // gives false for an erased entry, so either way of clearing it passes.
  EXPECT_FALSE(PartOf<GameManagerItemsPart>(game()).CheckNewGirl["51"]);
  // Level 1 is not written as +1. The colour tags stay with nothing between them.
  EXPECT_EQ(Row()->find<eng::ui::Label>("Item_Name/Class")->text(), "[FFF49B][-]");
  EXPECT_TRUE(Shown(Row(), "BtnLock"));
  EXPECT_TRUE(Shown(Row(), "BtnLock/LockOn"));
  EXPECT_EQ(ClickBindings(Row()->find("BtnLock")), "LockGirl(int32 51)");
  EXPECT_TRUE(Shown(Row(), "UnEquip"));
}

TEST_F(MemoryTab, TheFriendshipBadgeReadsTheCurrentTier) {
  using B = GDM::GirlFriendshipTemplate_;
  // Thresholds out of order: the tier of 2500 is the 2000 row, whatever the row order.
  m_rows.Fill(GDM::GirlFriendshipTemplate,
              {GridRows::Row("1", B::Max, {{B::FriendshipValue, "0"}, {B::girlGrade, "4"}, {B::rateFriendshipitem4, "0"}}),
               GridRows::Row("2", B::Max, {{B::FriendshipValue, "2000"}, {B::girlGrade, "4"}, {B::rateFriendshipitem4, "5"},
                                           {B::moneyPrice, "100"}}),
               GridRows::Row("3", B::Max, {{B::FriendshipValue, "1000"}, {B::girlGrade, "4"}, {B::rateFriendshipitem4, "0"}}),
               GridRows::Row("4", B::Max, {{B::FriendshipValue, ""}, {B::girlGrade, "4"}})});
  using Goods = GDM::goodstype_;
  std::vector<std::string> goods;
  // The tables are read by row number, so blank rows fill the places up to the ones needed. Row 29
  // sits at position 28.
  for (int row = 1; row <= 32; ++row) goods.push_back(GridRows::Row(std::to_string(row), Goods::max, {}));
  // The link value 150 is the key in Data_int under which the player's amount of goods 29 is kept.
  // The amount is set and emptied below through that same number.
  goods[28] = GridRows::Row("29", Goods::max, {{Goods::goodsid, "29"}, {Goods::linkintdata, "150"}});
  m_rows.Fill(GDM::goodstype, goods);
  using S = GDM::systemdataTemplate_;
  std::vector<std::string> system;
  for (int row = 1; row <= 100; ++row) system.push_back(GridRows::Row(std::to_string(row), S::max, {}));
  // The enumerator is a row number counted from 1, hence the minus one. It must stay within the
  // 100 blank rows made above.
  system[static_cast<size_t>(GDM::systemdataid::skillfriendshipmax) - 1] =
      GridRows::Row(std::to_string(static_cast<int>(GDM::systemdataid::skillfriendshipmax)), S::max, {{S::value1, "3000"}});
  m_rows.Fill(GDM::systemdataTemplate, system);
  Player().Data_int[static_cast<Int>(150)] = 1;
  // Exactly the price in the row for 2000, so the badge rests on the limit itself.
  Player().Data_int[Int::money] = 100;
  Girl(60, 1, 1, 2500);
  // The highest threshold not above the value wins. 2500 passes 0, 2000 and 1000 and takes 2000 in
  // row 2, although the row for 1000 comes later. Row 4 has a blank threshold and is never the
  // answer here.
  EXPECT_EQ(inventory::FriendshipTierRow("4", 2500), 2);
  EXPECT_EQ(inventory::FriendshipTierRow("4", 1500), 3);
  EXPECT_EQ(inventory::FriendshipTierRow("4", 500), 1);
  // Row 0 means that no tier fits, either because the value is below the lowest threshold or, as
  // in the next check, because the grade has no rows.
  EXPECT_EQ(inventory::FriendshipTierRow("4", -1), 0);
  EXPECT_EQ(inventory::FriendshipTierRow("5", 1500), 0);
  EXPECT_TRUE(PartOf<GameManagerInventoryPart>(game()).checkfriendshipmemoryredpoint(60));
  Player().Data_int[Int::money] = 99;
  // One coin short of the price of 100 turns the badge off.
  EXPECT_FALSE(PartOf<GameManagerInventoryPart>(game()).checkfriendshipmemoryredpoint(60));
  Player().Data_int[Int::money] = 100;
  Player().inventory_memory[60].set(F::skillfriendship, "3000");  // at the cap
  // Money and goods are enough again, so only the friendship cap of 3000 from the system table can
  // turn the badge off.
  EXPECT_FALSE(PartOf<GameManagerInventoryPart>(game()).checkfriendshipmemoryredpoint(60));
  Player().inventory_memory[60].set(F::transcendence, "1");
  // A transcendence of 1 lifts that cap: the same 3000 is no longer the end.
  EXPECT_TRUE(PartOf<GameManagerInventoryPart>(game()).checkfriendshipmemoryredpoint(60));
  Player().Data_int[static_cast<Int>(150)] = 0;
  // Money and transcendence still allow it, so the goods at 0 alone decide this last check.
  EXPECT_FALSE(PartOf<GameManagerInventoryPart>(game()).checkfriendshipmemoryredpoint(60));
}

// Follows one filter list through opening, closing and choosing, then checks that choosing
// rebuilds the tab and that the item filter resets the memory filter.
TEST_F(MemoryTab, FiltersOpenCloseStoreAndRebuild) {
  Girl(70, 1, 1);
  Girl(71, 2, 1);
  auto& inventoryUi = PartOf<ProcessButtonFilterListsPart>(ui());
  auto& items = PartOf<ProcessButtonItemFiltersPart>(ui());
  // The tab is filled once before the list is used, with both cards in it, so the single row after
  // the choice comes from the filter.
  PartOf<GameManagerInventoryPart>(game()).UpdateInvenitem(2, 0);
  eng::Object* list = Property()->find("memory/MemoryWindow/Select/StateFromMemory/ListPanel/Filter/List");
  inventoryUi.ShowInvenMemoryFilter();
  EXPECT_TRUE(list->active_self());
  EXPECT_EQ(ClickBindings(list->find("lvup")), "SwitchMemoryFilter(int32 4)");
  // The same call opens and closes the list, depending on its current state. It is called a third
  // time below so that the choice is made with the list open.
  inventoryUi.ShowInvenMemoryFilter();
  EXPECT_FALSE(list->active_self());
  inventoryUi.ShowInvenMemoryFilter();
  inventoryUi.SwitchMemoryFilter(2);
  EXPECT_EQ(items.invenMemoryFilterType, 2);
  EXPECT_FALSE(list->active_self());
  EXPECT_FALSE(inventoryUi.isInvenMemoryFilter);
  // The power is copied from the result into the expected pair, so the comparison fixes the number
  // of rows and the card but not the power. Card 71 is the only one of type 2.
  EXPECT_EQ(PartOf<GameManagerOwnedGirlsPart>(game()).MemoryData,
            (GameManagerItemsPart::KeyValueList{{PartOf<GameManagerOwnedGirlsPart>(game()).MemoryData[0].first, "71"}}));
  // The first number is the count of listed cards, not of owned ones: two are owned and one passes
  // the filter.
  EXPECT_EQ(Property()->find<eng::ui::Label>("memory/MemoryWindow/Select/CurrentSlot/Label")->text().substr(0, 4), "1 / ");
  inventoryUi.SwitchMemoryFilter(6);  // out of range: kept, still rebuilt
  EXPECT_EQ(items.invenMemoryFilterType, 2);
  inventoryUi.SwitchItemFilter(4);
  EXPECT_EQ(items.invenItemFilterType, 4);
  // Choosing an item filter sets the memory filter back to 0, so the memory tab opens unfiltered
  // afterwards.
  EXPECT_EQ(items.invenMemoryFilterType, 0);
  inventoryUi.ShowInvenItemFilter();
  EXPECT_EQ(ClickBindings(Property()->find("ItemList/ItemWindow/ListPanel/Filter/List/4star")), "SwitchItemFilter(int32 7)");
}

// The two bulk buttons get their cards in different ways: one reads the stored list when it is
// clicked, the other carries its list in the binding.
TEST_F(MemoryTab, BulkEvolutionAsksWithTheListOrSaysThereIsNone) {
  Girl(80, 1, 5);
  Girl(81, 1, 5);
  PartOf<GameManagerInventoryPart>(game()).UpdateInvenitem(2, 0);
  EXPECT_EQ(GirlsStateOf(ui()).evolutionAllGirlList, "81#80");  // list order: equal powers, the later first
  EXPECT_EQ(ClickBindings(Property()->find("memory/MemoryWindow/Select/UpgradeAll")), "MemoryEvolutionAll()");
  // Without grade 6 cards the button is hidden, yet it is still bound, with an empty list.
  EXPECT_FALSE(Shown(Property(), "memory/MemoryWindow/Select/EvolutionAll"));
  EXPECT_EQ(ClickBindings(Property()->find("memory/MemoryWindow/Select/EvolutionAll")),
            "MemorySevenEvolutionAll(text \"\")");
  // Two cards of grade 6 at level 5 bring the button up, and its binding must be renewed with
  // them. 83 comes first for the same reason as 81 above.
  Girl(82, 4, 5);
  Girl(83, 4, 5);
  PartOf<GameManagerInventoryPart>(game()).UpdateInvenitem(2, 0);
  EXPECT_TRUE(Shown(Property(), "memory/MemoryWindow/Select/EvolutionAll"));
  EXPECT_EQ(ClickBindings(Property()->find("memory/MemoryWindow/Select/EvolutionAll")),
            "MemorySevenEvolutionAll(text \"83#82\")");
}

}  // namespace

namespace {

TEST_F(MemoryTab, AnEmptyInventoryShowsTheNoItemMessage) {
  PartOf<GameManagerInventoryPart>(game()).UpdateInvenitem(2, 0);
  // Asserted first because Shown would use a null object.
  ASSERT_NE(Property()->find("memory/MemoryWindow/Select/NoItemMessage"), nullptr);
  EXPECT_TRUE(Shown(Property(), "memory/MemoryWindow/Select/NoItemMessage"));
  EXPECT_FALSE(Shown(Property(), "memory/MemoryWindow/MemoryScrollview"));
  // One card and a second update must take the message away again.
  Girl(80, 1, 5);
  PartOf<GameManagerInventoryPart>(game()).UpdateInvenitem(2, 0);
  EXPECT_FALSE(Shown(Property(), "memory/MemoryWindow/Select/NoItemMessage"));
}

}  // namespace
