/*
 * Checks the inventory rules for listing items and for telling whether an item can be upgraded,
 * against a player and tables built by hand. The fixture fills the static item and system tables
 * that the rules look up, so a test calls Table before it asks a rule anything. Records then go
 * into the fixture's player through Add, and results are compared as sort keys with unique
 * indexes, as level caps or as yes/no badges. Tests that start a new scenario on the same player
 * clear its inventory first, because records left from the one before would take part again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/items/inventory_items.h"
#include "support/clean_statics_fixture.h"
#include "items/item_records.h"
#include "support/grid_rows.h"

namespace {

using GDM = GameDataManager;
using I = GDM::itemTemplate_;
using Int = playerinfo::ST_characterdata_int;
using test_support::GridRows;

struct ItemRow {
  int32_t id;
  const char* type;
  const char* bigtype;
  const char* grade;
};

// Items 1 to 80 of type "1", bigtype "1", grade "4", with the rows a test names changed;
// grade-7 caps of 20 (value1) and 10 (value2).
class ItemRules : public CleanStaticsFixture {
 protected:
  // The last entry wins when two changed rows share an id, and an id outside 1 to 80 is ignored,
  // since the loop builds just those eighty rows. A call with an empty list still matters, because
  // it also writes the caps.
  void Table(std::vector<ItemRow> changed) {
    std::vector<std::string> rows;
    for (int32_t id = 1; id <= 80; ++id) {
      ItemRow r{id, "1", "1", "4"};
      for (const ItemRow& c : changed) {
        if (c.id == id) r = c;
      }
      rows.push_back(GridRows::Row(std::to_string(id), I::max, {{I::type, r.type}, {I::bigtype, r.bigtype}, {I::grade, r.grade}}));
    }
    m_rows.Fill(GDM::itemTemplate, rows);
    using S = GDM::systemdataTemplate_;
    std::vector<std::string> system(83, "");
    // The vector counts from 0 while table ids start at 1, so row 83 sits at index 82; the empty
    // strings before it hold that place.
    system[82] = GridRows::Row("83", S::max, {{S::value1, "20"}, {S::value2, "10"}});
    m_rows.Fill(GDM::systemdataTemplate, system);
  }
  void Add(int32_t unique, int32_t id, int32_t level, int32_t slot = 0, int32_t lock = 0) {
    items_test::AddItem(player, unique, id, level, slot, lock);
  }
  // Joins the sort key and the unique index, so "61012:3" checks the order and the key's value in
  // one comparison.
  std::vector<std::string> Order(int32_t filter) {
    std::vector<std::string> out;
    for (const auto& [key, unique] : inventory::BuildItemList(player, filter).rows) out.push_back(key + ":" + unique);
    return out;
  }

  playerinfo player;
  GridRows m_rows;
};

// A key is grade times 10000 plus level times 1000 plus id, so item 10 of grade 6 at level 1 gets
// 61010. A key already taken is raised by one until it is free: the second item 10 moves to 61011,
// which pushes item 11 on to 61012.
TEST_F(ItemRules, RaisedKeysFollowTheOrderTheRecordsAreMet) {
  Table({{10, "1", "1", "6"}, {11, "1", "1", "6"}});
  Add(1, 10, 1);
  Add(2, 10, 1);
  Add(3, 11, 1);
  EXPECT_EQ(Order(0), (std::vector<std::string>{"61012:3", "61011:2", "61010:1"}));
  player.inventory_item.clear();
  // Met first, item 11 keeps 61011, so the second copy of item 10 finds both 61010 and 61011 taken
  // and lands on 61012.
  Add(1, 11, 1);
  Add(2, 10, 1);
  Add(3, 10, 1);
  EXPECT_EQ(Order(0), (std::vector<std::string>{"61012:3", "61011:1", "61010:2"}));
  // The order the records arrived in decides, not their unique indexes: item 11 first, then
  // the two copies of item 10.
  player.inventory_item.clear();
  Add(1, 10, 1);
  Add(2, 10, 1);
  Add(3, 11, 1);
  // Add stores a record without calling NoteItemArrival, so the order 3, 1, 2 is stated here.
  // Index 2 comes last and is the one raised to 61012.
  for (int32_t unique : {3, 1, 2}) player.NoteItemArrival(unique);
  EXPECT_EQ(Order(0), (std::vector<std::string>{"61012:2", "61011:3", "61010:1"}));
}

TEST_F(ItemRules, WornFirstThenGradeLevelAndIdWithHighLevelsPassingAGrade) {
  Table({{10, "1", "1", "6"}, {20, "1", "1", "5"}, {30, "1", "1", "7"}});
  Add(1, 10, 1);      // 61010
  Add(2, 20, 12);     // 62020: level 12 outweighs one grade
  Add(3, 30, 1, 0);   // 71030
  // Grade 4, level 1 and id 5 make 41005; being worn adds 100000, which lifts it over the grade-7
  // item.
  Add(4, 5, 1, 2);    // worn: 141005
  Add(5, 0, 9);       // no item: left out
  EXPECT_EQ(Order(0), (std::vector<std::string>{"141005:4", "71030:3", "62020:2", "61010:1"}));
}

TEST_F(ItemRules, FiltersKeepTheirKindAndTheBulkListIgnoresThem) {
  Table({{2, "2", "1", "6"}, {3, "3", "1", "5"}, {4, "1", "1", "6"}, {76, "2", "1", "7"}, {77, "3", "1", "4"}});
  Add(1, 1, 1);      // type 1, grade 4
  Add(2, 2, 5);      // type 2, grade 6, level 5: bulk
  Add(3, 3, 1);      // type 3, grade 5
  Add(4, 4, 5, 1);   // grade 6 level 5 but worn: not bulk
  Add(5, 76, 1);     // id 76, grade 7
  Add(6, 77, 1);     // id 77, grade 4
  struct Case {
    // Filters 1 to 3 select by type, 4 by id, and 5, 6 and 7 by grades 6, 5 and 4; 0 and 9 let all
    // six records through.
    int32_t filter;
    std::vector<std::string> uniques;  // highest key first
  } cases[] = {
      {0, {"4", "5", "2", "3", "6", "1"}}, {1, {"4", "1"}}, {2, {"5", "2"}}, {3, {"3", "6"}},
      {4, {"5", "6"}},  // by id, not by grade
      {5, {"4", "2"}},  {6, {"3"}},       {7, {"6", "1"}}, {9, {"4", "5", "2", "3", "6", "1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filter);
    const inventory::ItemList list = inventory::BuildItemList(player, c.filter);
    std::vector<std::string> uniques;
    for (const auto& row : list.rows) uniques.push_back(row.second);
    EXPECT_EQ(uniques, c.uniques);
    // Unique 2 is the one unworn record of grade 6 at level 5, so this list holds it even under
    // filter 3, whose rows leave it out.
    EXPECT_EQ(list.grade6, std::vector<std::string>{"2"});
  }
}

// Below grade 7 the cap is 5 whatever the bigtype. In grade 7 these cases take value1, 20, except
// bigtype 4, which takes value2, 10.
TEST_F(ItemRules, OneCapForEveryGradeAndBigtype) {
  Table({});
  struct Case {
    const char* grade;
    const char* bigtype;
    int32_t cap;
  } cases[] = {{"7", "1", 20}, {"7", "4", 10}, {"7", "16", 20}, {"6", "4", 5}, {"5", "1", 5}, {"1", "1", 5}, {"1", "4", 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.grade) + "/" + c.bigtype);
    EXPECT_EQ(inventory::ItemMaxLevel(c.grade, c.bigtype), c.cap);
  }
}

TEST_F(ItemRules, UpgradeBadgeNeedsRoomBelowTheCapAndAFittingMaterial) {
  Table({{5, "1", "1", "5"}, {6, "1", "1", "5"}, {70, "1", "1", "7"}, {71, "1", "4", "7"}, {72, "1", "5", "7"},
         {73, "1", "3", "7"}, {74, "1", "1", "2"}, {75, "1", "4", "7"}, {78, "1", "16", "7"}});
  struct Case {
    const char* name;
    std::vector<std::vector<int32_t>> items;  // unique, id, level, slot, lock; the first is tested
    int64_t stones, pieces;
    bool dot;
  } cases[] = {
      {"grade 5 with a free grade-5 material", {{1, 5, 3, 0, 0}, {2, 6, 1, 0, 0}}, 0, 0, true},
      {"the material worn", {{1, 5, 3, 0, 0}, {2, 6, 1, 1, 0}}, 0, 0, false},
      {"the material locked", {{1, 5, 3, 0, 0}, {2, 6, 1, 0, 1}}, 0, 0, false},
      {"the material at level 2", {{1, 5, 3, 0, 0}, {2, 6, 2, 0, 0}}, 0, 0, false},
      {"a lone level-1 item is no material for itself", {{1, 5, 1, 0, 0}}, 0, 0, false},
      {"two level-1 items feed each other", {{1, 5, 1, 0, 0}, {2, 6, 1, 0, 0}}, 0, 0, true},
      {"a lone level-1 bigtype-4 item", {{1, 71, 1, 0, 0}}, 0, 0, false},
      {"another grade is no material", {{1, 5, 3, 0, 0}, {2, 1, 1, 0, 0}}, 0, 0, false},
      {"grade 5 at its cap of 5", {{1, 5, 5, 0, 0}, {2, 6, 1, 0, 0}}, 0, 0, false},
      {"grade 7 bigtype 1 with a stone", {{1, 70, 3, 0, 0}}, 1, 0, true},
      {"grade 7 bigtype 1 with its twin", {{1, 70, 3, 0, 0}, {2, 70, 1, 0, 0}}, 0, 0, true},
      {"grade 7 bigtype 1 at the cap", {{1, 70, 20, 0, 0}}, 5, 5, false},
      {"bigtype 4: stones do not count", {{1, 71, 3, 0, 0}}, 5, 5, false},
      {"bigtype 4: a copy of the same id", {{1, 71, 3, 0, 0}, {2, 71, 1, 0, 0}}, 0, 0, true},
      {"bigtype 4: capped at value2", {{1, 71, 10, 0, 0}, {2, 71, 1, 0, 0}}, 0, 0, false},
      {"bigtype 4: another bigtype-4 id is no material", {{1, 71, 3, 0, 0}, {2, 75, 1, 0, 0}}, 0, 0, false},
      {"bigtype 16: a copy of the same id", {{1, 78, 3, 0, 0}, {2, 78, 1, 0, 0}}, 0, 0, true},
      {"bigtype 16: stones and pieces do not count", {{1, 78, 3, 0, 0}}, 5, 5, false},
      {"bigtype 16: capped at value1", {{1, 78, 20, 0, 0}, {2, 78, 1, 0, 0}}, 0, 0, false},
      {"bigtype 5 takes pieces", {{1, 72, 3, 0, 0}}, 0, 1, true},
      {"bigtype 5 ignores stones", {{1, 72, 3, 0, 0}}, 1, 0, false},
      {"bigtype 3 takes stones, no items", {{1, 73, 3, 0, 0}, {2, 73, 1, 0, 0}}, 0, 0, false},
      {"grade 2 never matches", {{1, 74, 1, 0, 0}, {2, 74, 1, 0, 0}}, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player.inventory_item.clear();
    for (const auto& i : c.items) Add(i[0], i[1], i[2], i[3], i[4]);
    // Both amounts are written for each case, zeros included, so stones or pieces from the case
    // before cannot light a badge.
    player.Data_int[Int::AwakenStone] = c.stones;
    player.Data_int[Int::exArousalPiece] = c.pieces;
    EXPECT_EQ(inventory::CanUpgradeNow(player, 1), c.dot);
    // The tab's dot holds when some item's badge does.
    bool any = false;
    // A material is an item too and may earn a badge of its own, so the expected value asks about
    // all items of the case, not just the first.
    for (const auto& i : c.items) any = any || inventory::CanUpgradeNow(player, i[0]);
    EXPECT_EQ(inventory::AnyUpgradeNow(player), any);
  }
  // No record has index 99, and the rule answers false for it.
  EXPECT_FALSE(inventory::CanUpgradeNow(player, 99));
}

}  // namespace
