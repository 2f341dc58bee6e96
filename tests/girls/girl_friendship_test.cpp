// Friendship enchantment and stat food of the girl state screen: rates, prices and checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/girls/girl_growth_rules.h"
#include "tests/combat/tables_support.h"

namespace {

using girl_growth::EnchantCheck;
using girl_growth::EnchantKind;

// Table cells are written as text, and a test sets just the columns its rule reads. Apply() comes
// after the last cell and before the first rule is asked.
class GirlFriendshipTest : public combat_test::TablesTest {
 protected:
  // rate4 is the rate for goods 29 and rate5 the one for goods 30.
  void Row(int32_t row, const char* start, const char* grade, const char* rate4, const char* rate5,
           const char* price, const char* multiple) {
    using C = GDM::GirlFriendshipTemplate_;
    auto& t = GDM::GirlFriendshipTemplate;
    Cell(t, row, C::FriendshipValue, start);
    Cell(t, row, C::girlGrade, grade);
    Cell(t, row, C::rateFriendshipitem4, rate4);
    Cell(t, row, C::rateFriendshipitem5, rate5);
    Cell(t, row, C::moneyPrice, price);
    Cell(t, row, C::moneyMultiple, multiple);
  }
};

TEST_F(GirlFriendshipTest, RateRowScanAndPrice) {
  Row(1, "0", "5", "10", "20", "100", "500");
  // If a missing start counted as 0, this row would also fit grade 5 at friendship 99; its rate of
  // 99 and price of 9 would then expose the wrong pick.
  Row(2, "", "5", "99", "99", "9", "9");  // no start: never chosen
  Row(3, "50", "6", "30", "40", "300", "0");
  Row(4, "100", "5", "5.5", "7", "200", "1000");
  Row(5, "1000", "7", "1", "1", "1", "1");
  Apply();
  struct Case {
    const char* name;
    const char* grade;
    int32_t friendship;
    int32_t goods;
    int32_t row;
    double rate;
    int64_t price;
  };
  // The start is inclusive and the grade must match: grade 5 takes row 4 from 100 on and row 1 at
  // 99, although row 3 starts at 50. The price is price + price x friendship x multiple / 10000,
  // using the whole friendship and not the part above the start: 200 + 200 x 120 x 1000 / 10000 =
  // 2600.
  const std::vector<Case> cases = {
      {"the highest row at most the level", "5", 120, 29, 4, 5.5, 2600},
      {"the row starting at the level", "5", 100, 30, 4, 7, 2200},
      {"below it, the first row; the price is cut", "5", 99, 29, 1, 10, 595},
      {"another grade's rows are skipped", "6", 60, 30, 3, 40, 300},
      {"the grade is read as a number first", "06", 60, 29, 3, 30, 300},
      {"below every row: rate and price 0", "7", 999, 29, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(girl_growth::FriendshipRateRow(c.grade, c.friendship), c.row) << c.name;
    const auto rate = girl_growth::EnchantRateFor(c.grade, c.friendship, c.goods);
    EXPECT_DOUBLE_EQ(rate.rate, c.rate) << c.name;
    EXPECT_EQ(rate.price, c.price) << c.name;
  }
}

TEST_F(GirlFriendshipTest, OnceFiveAndManyThresholds) {
  struct Case {
    EnchantKind kind;
    bool chosen;
    int64_t held;
    EnchantCheck check;
  };
  // Once and Five send as soon as 1 or 5 items are held. Many needs one item and opens the count
  // entry instead of sending. A negative count is treated like 0.
  const std::vector<Case> cases = {
      {EnchantKind::Once, false, 10, EnchantCheck::NoChoice},  {EnchantKind::Once, true, 1, EnchantCheck::Send},
      {EnchantKind::Once, true, 0, EnchantCheck::NotEnough},   {EnchantKind::Five, false, 10, EnchantCheck::NoChoice},
      {EnchantKind::Five, true, 5, EnchantCheck::Send},        {EnchantKind::Five, true, 4, EnchantCheck::NotEnough},
      {EnchantKind::Many, false, 10, EnchantCheck::NoChoice},  {EnchantKind::Many, true, 1, EnchantCheck::OpenCount},
      {EnchantKind::Many, true, 0, EnchantCheck::NotEnough},   {EnchantKind::Many, true, -3, EnchantCheck::NotEnough},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(girl_growth::CheckEnchant(c.kind, c.chosen, c.held), c.check)
        << static_cast<int>(c.kind) << " chosen " << c.chosen << " held " << c.held;
  }
}

TEST_F(GirlFriendshipTest, FoodPointsAndMultiples) {
  using S = GDM::systemdataTemplate_;
  const auto row = [](GDM::systemdataid id) { return static_cast<int32_t>(id); };
  Cell(GDM::systemdataTemplate, row(GDM::systemdataid::FoodItemUpgradePoint1), S::value1, "1");
  Cell(GDM::systemdataTemplate, row(GDM::systemdataid::FoodItemUpgradePoint1), S::value4, "40");
  Cell(GDM::systemdataTemplate, row(GDM::systemdataid::FoodItemUpgradePoint2), S::value2, "22");
  Cell(GDM::systemdataTemplate, row(GDM::systemdataid::FoodItemUpgradePoint3), S::value3, "33");
  Apply();
  // The type picks the row and the position, counted from 0, picks the value column: position 3 of
  // type 1 reads value4, 40. Type 0 and positions -1 and 7 give 0.
  const std::vector<std::tuple<int32_t, int32_t, int32_t>> points = {
      {1, 0, 1}, {1, 3, 40}, {2, 1, 22}, {3, 2, 33}, {0, 0, 0}, {1, 7, 0}, {1, -1, 0},
  };
  for (const auto& [type, position, value] : points) {
    EXPECT_EQ(girl_growth::FoodPoints(type, position), value) << type << " " << position;
  }
  // Choices 1 to 4 stand for 1, 5, 10 and 50 feedings; 0 and 5 lie outside and give 0.
  const std::vector<std::pair<int32_t, int32_t>> multiples = {{0, 0}, {1, 1}, {2, 5}, {3, 10}, {4, 50}, {5, 0}};
  for (const auto& [choice, count] : multiples) EXPECT_EQ(girl_growth::FeedingMultiple(choice), count) << choice;
}

}  // namespace
