// Transcendence of an owned girl: the stone limits of both paths and the friendship shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/girls/girl_growth_rules.h"
#include "tests/combat/tables_support.h"

namespace {

using girl_growth::TranscendPath;

// A test that looks a grade up writes its cells with Row and then calls Apply before asking the
// rules; the tests that pass T and h directly need neither.
class GirlTranscendenceTest : public combat_test::TablesTest {
 protected:
  void Row(int32_t row, const char* start, const char* grade, const char* perStone) {
    using C = GDM::GirlFriendshipTemplate_;
    Cell(GDM::GirlFriendshipTemplate, row, C::FriendshipValue, start);
    Cell(GDM::GirlFriendshipTemplate, row, C::girlGrade, grade);
    Cell(GDM::GirlFriendshipTemplate, row, C::transcendenceIncreaseValue, perStone);
  }
};

TEST_F(GirlTranscendenceTest, TableLimit) {
  // The expected limits fit 1000 / h + 1000 while T is below 1000, so h 5 gives 200 + 1000 = 1200,
  // and (2000 - T) / h from 1000 on, so T 1500 with h 5 gives 100 and 1000 / 3 drops to 333. An h
  // of 0 must not divide: its first part counts as nothing.
  const std::vector<std::tuple<int64_t, int64_t, int64_t>> cases = {
      {0, 5, 1200}, {1500, 5, 100}, {999, 0, 1000}, {1000, 3, 333},
  };
  for (const auto& [t, h, limit] : cases) {
    EXPECT_EQ(girl_growth::TranscendTableLimit(t, h), limit) << "T " << t << " h " << h;
  }
}

TEST_F(GirlTranscendenceTest, TableLimitReadsTheRowOfTheGradeWithinThreeThousand) {
  Row(1, "0", "5", "5");
  Row(2, "3200", "5", "0");
  Row(3, "10", "6", "2");
  Apply();
  // At T 300 rows 1 and 2 both lie within reach, since 3200 is at most 3300, and the later start
  // is the one expected.
  const std::vector<std::tuple<const char*, int64_t, int64_t>> cases = {
      {"5", 0, 1200},    // row 1: 3200 is beyond 0 + 3000
      {"5", 300, 1000},  // row 2, h 0
      {"6", 0, 1500},
      {"7", 0, 0},       // no row: nothing can be spent
  };
  for (const auto& [grade, t, limit] : cases) {
    EXPECT_EQ(girl_growth::TranscendTableLimitFor(grade, t), limit) << grade << " T " << t;
  }
}

TEST_F(GirlTranscendenceTest, FriendshipAfterOnTheTablePath) {
  // A stone adds 5 up to 4000 and 1 after it: from 3990 two stones reach 4000 and the other two
  // make 4002.
  const std::vector<std::tuple<int64_t, int64_t, int64_t>> cases = {
      {3990, 4, 4002}, {4000, 4, 4004}, {100, 3, 115}, {3980, 4, 4000},
  };
  for (const auto& [now, count, after] : cases) {
    EXPECT_EQ(girl_growth::TranscendFriendshipAfter(now, count), after) << now << " + " << count;
  }
}

TEST_F(GirlTranscendenceTest, TenStoneLimit) {
  // The gap of 3 to the cap costs ten stones a point, hence 30. With 25 stones only two full tens
  // can be spent.
  EXPECT_EQ(girl_growth::TenStoneLimit(2500, 2497, 100), 30);
  EXPECT_EQ(girl_growth::TenStoneLimit(2500, 2497, 25), 20);
  EXPECT_EQ(girl_growth::TenStoneLimit(2500, 2497, 9), 0);
}

TEST_F(GirlTranscendenceTest, PathAndRefusals) {
  Row(1, "0", "5", "5");
  Apply();
  struct Case {
    const char* name;
    int64_t stones, t, cap;
    const char* grade;
    TranscendPath path;
    int64_t most;
  };
  const std::vector<Case> cases = {
      {"no stones, even at the cap", 0, 2000, 2000, "5", TranscendPath::NoStones, 0},
      {"at the cap", 5, 2000, 2000, "5", TranscendPath::AtCap, 0},
      {"a cap of 2000 keeps the table path", 5, 1500, 2000, "5", TranscendPath::Table, 5},
      {"the table limit bounds the stones", 5000, 0, 3000, "5", TranscendPath::Table, 1200},
      {"no table row leaves nothing to spend", 5, 0, 3000, "7", TranscendPath::NoStones, 0},
      {"from 2000 the stones go in tens", 100, 2497, 2500, "5", TranscendPath::TenStones, 30},
      {"fewer than ten stones cannot make a ten", 9, 2497, 2500, "5", TranscendPath::NoStones, 0},
  };
  for (const Case& c : cases) {
    // The most is the smaller of the stones held and the path's limit, so 5 stones stay 5 although
    // T 1500 would allow 100.
    const auto plan = girl_growth::PlanTranscend(c.stones, c.t, c.cap, c.grade);
    EXPECT_EQ(plan.path, c.path) << c.name;
    EXPECT_EQ(plan.most, c.most) << c.name;
  }
}

}  // namespace
