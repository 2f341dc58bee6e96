#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accessory_fixture.h"
#include "game/items/process_button_accessory_part.h"
#include "game/items/process_button_items_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_access.h"
#include "support/harness/reply_entry.h"

namespace accessory_test {
namespace {

class AccessoryOrder : public AccessoryStage {
 protected:
  std::vector<int32_t> Order(const std::string& grade, int32_t priority) {
    std::vector<int32_t> out;
    for (const AccessorySortEntry& e : part().GetAccessorySortList(grade, priority)) {
      out.push_back(std::stoi(std::string(e.record[Acc::index])));
    }
    return out;
  }
};

// The keys of one accessory (index 1234 of kind 501, grade 5, subgrade 2, enchant 3): the
// summed figures 5,025,013.1234 (plain), 305,025,010.1234 (priority) and 1,305,025,010.1234
// (priority, worn by the shown girl) become these tuples, which order alike.
TEST_F(AccessoryOrder, KeysSplitTheSummedFigureIntoItsWeights) {
  struct Case {
    const char* name;
    int32_t wearer, shown, priority;
    AccessorySortKey key;
  } cases[] = {
      {"plain", 0, kGirl, 0, {0, 0, 5, 2, 501, 3, 1234}},
      {"priority, unworn, a girl shown", 0, kGirl, 1, {0, 3, 5, 2, 501, 0, 1234}},
      {"priority, worn by the shown girl", kGirl, kGirl, 1, {1, 3, 5, 2, 501, 0, 1234}},
      // With no girl shown every unworn accessory counts as hers.
      {"priority, unworn, no girl shown", 0, 0, 1, {1, 3, 5, 2, 501, 0, 1234}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Accessory(1234, 201, 3, c.wearer);
    PartOf<ProcessButtonItemsPart>(ui()).g_iSelectGirlIndex = c.shown;
    EXPECT_EQ(part().AccessorySortKeyOf(Player(game()).inventory_Accessory[1234], c.priority), c.key);
  }
}

TEST_F(AccessoryOrder, ListsFollowTheWeightsNotTheIndexSize) {
  PartOf<ProcessButtonItemsPart>(ui()).g_iSelectGirlIndex = kGirl;
  Accessory(30, 13, 0);
  Accessory(31, 12, 2);
  // Same kind: in the summed figure both read 4,010,051.01; the enchant decides.
  Accessory(100, 5, 1);
  Accessory(10100, 5, 0);
  // A large index never outweighs an enchant level, a kind or a grade.
  Accessory(2, 11, 1);
  Accessory(1500000, 11, 0);
  Accessory(40, 12, 0, kOtherGirl);  // another girl's: never listed
  Accessory(41, 11, 0, kGirl);       // the shown girl's own
  struct Case {
    const char* grade;
    int32_t priority;
    std::vector<int32_t> order;
  } cases[] = {
      {"0", 0, {30, 31, 100, 10100, 2, 1500000, 41}},
      {"0", 1, {41, 31, 100, 2, 30, 10100, 1500000}},
      {"5", 0, {30, 31}},
      {"4", 1, {100, 10100}},
      {"9", 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("grade ") + c.grade + ", priority " + std::to_string(c.priority));
    EXPECT_EQ(Order(c.grade, c.priority), c.order);
  }
}

// The kind weighs ten times the plain enchant: below enchant 10 the larger kind comes first.
TEST_F(AccessoryOrder, TheKindOutweighsAPlainEnchantBelowTen) {
  Templates({{13, "13", 5, 3}, {14, "14", 5, 3}});
  Accessory(1, 13, 5);
  Accessory(2, 14, 0);
  Accessory(3, 14, 2);
  EXPECT_EQ(Order("0", 0), (std::vector<int32_t>{3, 2, 1}));
  // The priority order weighs the enchant above everything but the wearer.
  EXPECT_EQ(Order("0", 1), (std::vector<int32_t>{1, 3, 2}));
}

TEST_F(AccessoryOrder, TheAccessoryTabListsOnlyUnwornOnesAndTheLockMarks) {
  Girl(kGirl, "41*0");
  Accessory(41, 11, 0, kGirl);
  Accessory(30, 13, 2, 0, true);
  Accessory(31, 12, 1);
  part().OpenGirlAccessoryInven(kGirl, false);
  ASSERT_NE(Screen(), nullptr);
  eng::Object* rows = Rows();
  ASSERT_EQ(rows->child_count(), 2u);
  EXPECT_EQ(LabelText(rows->child(0), "ItemLevel"), "+2");
  EXPECT_TRUE(Shown(rows->child(0), "Lock"));
  EXPECT_EQ(LabelText(rows->child(1), "ItemLevel"), "");
  EXPECT_FALSE(Shown(rows->child(1), "Lock"));
  EXPECT_EQ(LabelText(Screen(), "InventoryNumber/InventoryNumb"),
            std::to_string(Player(game()).Data_int[playerinfo::ST_characterdata_int::AccessorySlotView]) + "/200");
}

// The lock button only asks; the marks follow the record the reply brings, so they always
// show what the server holds.
TEST_F(AccessoryOrder, LockMarksFollowTheRecordNotThePress) {
  Accessory(30, 13, 0);
  part().OpenGirlAccessoryInven(kGirl, false);
  Tap(Rows()->child(0), "");
  const size_t from = RequestCount();
  Tap(Screen(), "Lock/BtnLock");
  EXPECT_EQ(SentTotalpackets(from), (std::vector<std::string>{"334,30,,"}));
  EXPECT_FALSE(Shown(Rows()->child(0), "Lock"));
  EXPECT_FALSE(Shown(Screen(), "Lock/BtnLock/Checkon"));
  test_support::ReceiveDataST(game(), "238,2,30#13#0#0#0#0#1");
  EXPECT_TRUE(Shown(Rows()->child(0), "Lock"));
  EXPECT_TRUE(Shown(Screen(), "Lock/BtnLock/Checkon"));
  test_support::ReceiveDataST(game(), "238,2,30#13#0#0#0#0#0");
  EXPECT_FALSE(Shown(Rows()->child(0), "Lock"));
  EXPECT_FALSE(Shown(Screen(), "Lock/BtnLock/Checkon"));
}

}  // namespace
}  // namespace accessory_test
