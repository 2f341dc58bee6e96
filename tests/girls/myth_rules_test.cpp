// The myth girls' rules: the count that opens group 1, the summon panel's check with the copy
// it picks for each required girl, and the total power's truncation per stat.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "girls/myth_fixture.h"

namespace {

using Shortfalls = std::vector<std::pair<int32_t, int32_t>>;
using MythRules = myth_test::MythFixture;

// Expected counts sit on both sides of the threshold: 12 girls and one myth girl give 12 + 6 = 18,
// so a myth girl adds six in all and not six on top of her own one.
TEST_F(MythRules, GroupOneOpensAtEighteen) {
  struct Case {
    const char* name;
    int32_t owned, found, extraCopies;
    std::vector<int32_t> myth;
    int32_t count;
  } cases[] = {
      {"seventeen girls", 17, 0, 0, {}, 17},
      {"eighteen girls", 18, 0, 0, {}, 18},
      {"a second copy counts once", 17, 0, 1, {}, 17},
      {"owned and found count once each", 9, 9, 0, {}, 18},
      {"a myth girl adds six", 12, 0, 0, {50}, 18},
      {"each owned myth girl adds six once", 0, 0, 0, {50, 51, 50}, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Player().inventory_memory.clear();
    Player().inventory_girl.clear();
    // Own and Found store by index, so the index must keep rising; a reused one would overwrite an
    // earlier record and lower the count.
    int32_t index = 100;
    for (int32_t id = 1; id <= c.owned; ++id) Own(index++, id);
    for (int32_t n = 0; n < c.extraCopies; ++n) Own(index++, 1);
    // The found girls take the same ids 1 to 9 as the owned ones, which shows that the two
    // inventories are counted apart.
    for (int32_t id = 1; id <= c.found; ++id) Found(index++, id);
    for (const int32_t id : c.myth) Own(index++, id);
    EXPECT_EQ(myth::UnlockCount(Player()), c.count);
  }
  EXPECT_EQ(myth::GroupRows(1), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(myth::GroupRows(3), (std::vector<int32_t>{4, 5}));
}

// Each shortfall pairs a kind with the number of requirements that miss it: 1 skills, 2
// friendship, 3 level, 4 no copy, 5 material, 6 locked. The param is the row, a dollar sign and
// the indexes of the picked copies, so "5$14#40" takes index 14 for girl 10.
TEST_F(MythRules, SummonCheckCountsShortfallsInTheOrderFirstSeen) {
  struct Case {
    const char* name;
    std::function<void(MythRules&)> own;
    int64_t goods;
    std::string param;
    Shortfalls shortfalls;
  } cases[] = {
      {"nothing owned", [](MythRules&) {}, 100, "5$", {{4, 2}}},
      {"all met", [](MythRules& t) { t.Own(12, 10); t.Own(40, 11); }, 100, "5$12#40", {}},
      {"the material line comes first", [](MythRules& t) { t.Own(12, 10, 3, "99"); t.Own(40, 11, 3, "0"); }, 99,
       "5$12#40", {{5, 1}, {2, 2}}},
      {"exactly at every limit but locked", [](MythRules& t) { t.Own(12, 10, 3, "100", "1_2", "1"); t.Own(40, 11); }, 100,
       "5$12#40", {{6, 1}}},
      {"skills of another slot count nothing", [](MythRules& t) { t.Own(12, 10, 5, "500", "2_9"); t.Own(40, 11, 2); }, 100,
       "5$12#40", {{1, 1}, {3, 1}}},
      {"a copy that meets is picked over a locked or short one",
       [](MythRules& t) {
         t.Own(12, 10, 3, "100", "1_2", "1");
         t.Own(13, 10, 1);
         t.Own(14, 10);
         t.Own(40, 11);
       },
       100, "5$14#40", {}},
      {"with none meeting the unlocked copy is picked",
       [](MythRules& t) {
         t.Own(12, 10, 3, "100", "1_2", "1");
         t.Own(13, 10, 1);
         t.Own(40, 11);
       },
       100, "5$13#40", {{3, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Player().inventory_memory.clear();
    c.own(*this);
    const myth::SummonCheck check = Check(c.goods);
    EXPECT_EQ(check.param, c.param);
    EXPECT_EQ(check.shortfalls, c.shortfalls);
    EXPECT_EQ(check.Met(), c.shortfalls.empty());
    // The row counts come from the table alone, so they hold even when nothing is owned.
    EXPECT_EQ(check.girlRows, 2);
    EXPECT_EQ(check.materialRows, 1);
  }
}

TEST_F(MythRules, PowerTruncatesEachStatOnItsOwn) {
  // Adding first would give 601.8 and so 601; cutting each stat first gives 100 + 200 + 300.
  EXPECT_EQ(myth::PowerOfTotals({100.6, 200.6, 300.6}, {0, 0, 0}, {0, 0, 0}), 600);
  EXPECT_EQ(myth::PowerOfTotals({100.6, 0, 0}, {50, 0, 0}, {10, 0, 0}), 165);  // 1.5 x 110.6 = 165.9
  EXPECT_EQ(myth::PowerOfTotals({-0.6, 0, 0}, {0, 0, 0}, {0, 0, 0}), 0) << "toward zero";
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The sum fits NaN counting as 0 and 1e300 being held at 3e18. Three stats at that bound make
  // 9e18, which still fits in an int64_t.
  EXPECT_EQ(myth::PowerOfTotals({nan, 1e300, 1}, {0, 0, 0}, {0, 0, 0}), int64_t{3'000'000'000'000'000'001});
}

}  // namespace
