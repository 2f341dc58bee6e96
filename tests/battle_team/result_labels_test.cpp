/*
 * Checks the point labels and the rank movement of a battle result against tables of before and
 * after values.
 */
#include <gtest/gtest.h>

#include "game/battle/team/pvp_result_labels.h"

namespace {

using namespace teambattle;

TEST(ResultLabelsTest, PointsByLeague) {
  struct Case {
    int64_t last, after;
    bool cross;
    const char *change, *value;
  };
  // The plus sign appears only on a gain with cross false: 1200 to 1215 reads 1215(+15) there, but
  // 1215(15) with cross true.
  const Case cases[] = {
      {1200, 1185, false, "-15", "1185(-15)"},
      {1200, 1215, false, "15", "1215(+15)"},
      {1200, 1200, false, "0", "1200(0)"},
      {1200, 1215, true, "15", "1215(15)"},
      {1200, 1185, true, "-15", "1185(-15)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PointChange(c.last, c.after), c.change);
    EXPECT_EQ(PointsValueLabel(c.last, c.after, c.cross), c.value);
  }
}

TEST(ResultLabelsTest, RankChangeDirections) {
  using K = RankChange::Kind;
  struct Case {
    int64_t last, after;
    K kind;
    int64_t places;
    std::string_view key;
  };
  // A smaller number is the better rank, so 4 to 6 is down; places is the distance without a sign,
  // 2 either way.
  const Case cases[] = {
      {4, 6, K::down, 2, "BTF_TEXT_0038"},
      {6, 4, K::up, 2, "BTF_TEXT_0037"},
      {0, 0, K::unchanged, 0, "BTF_TEXT_0036"},
  };
  for (const Case& c : cases) {
    const RankChange r = RankChangeOf(c.last, c.after);
    EXPECT_EQ(r.kind, c.kind) << c.last << "->" << c.after;
    EXPECT_EQ(r.places, c.places);
    EXPECT_EQ(r.textKey, c.key);
  }
}

}  // namespace
