/*
 * Checks the calculation rules of the duel mode: fighter HP, friendship grades, point values,
 * challenge states and the order of the enemy list. These are plain functions, so most tests are
 * tables of input and expected result. The sorting draws random positions; PickScript and
 * StuckSource replace the random source to make those draws predictable.
 */
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "game/battle/dirtyfight/dirty_fight_rules.h"
#include "game/data/random_source.h"

namespace {

using namespace dirtyfight;
using teambattle::Outcome;

// The percent bonus raises MaxHP alone and is cut to a whole number, here 99 instead of 100,
// giving 1099. A tenth of the extra total goes to both MaxHP and CurHP: 500 adds 50, so 1149 and
// 650.
TEST(FighterHpTest, SinglePrecisionBonusAndExtra) {
  struct Case {
    const char* name;
    int32_t bonusPercent, extraTotal;
    int64_t maxHp, curHp;
  };
  // start 800, current 600, base 1000
  const Case cases[] = {
      {"10 % lies just below 100 in single precision", 10, 0, 1099, 600},
      {"with a maxHP_add total of 500 the extra is 50", 10, 500, 1149, 650},
      {"3 % is exactly 30", 3, 0, 1030, 600},
      {"no bonus", 0, 0, 1000, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FighterHp hp = MyFighterHp(800, 600, 1000, c.bonusPercent, c.extraTotal);
    EXPECT_EQ(hp.BaseHP, 800);
    EXPECT_EQ(hp.MaxHP, c.maxHp);
    EXPECT_EQ(hp.CurHP, c.curHp);
  }
  const FighterHp enemy = EnemyFighterHp(2000, 500);
  EXPECT_EQ(enemy.BaseHP, 2000);
  EXPECT_EQ(enemy.MaxHP, 2100);
  EXPECT_EQ(enemy.CurHP, 2100);
}

TEST(TileTest, FriendshipGradeBorders) {
  // Pairs sit on both sides of each border, because the upper value still belongs to the lower
  // grade: 50 is grade 0 and 51 is grade 1.
  const std::pair<int64_t, int32_t> cases[] = {{0, 0},   {50, 0},   {51, 1},   {100, 1},  {101, 2},  {200, 2}, {201, 3},
                                               {350, 3}, {351, 4},  {700, 4},  {701, 5},  {1000, 5}, {1001, 6}};
  for (const auto& [friendship, grade] : cases) EXPECT_EQ(FriendshipGrade(friendship), grade) << friendship;
  EXPECT_EQ(TypeIcon(0), "CharmingIcon");
  EXPECT_EQ(TypeIcon(3), "IconSense");
  EXPECT_EQ(TypeIcon(4), "");
}

// The flags in each row are double score, server period and penalty, in that order. The last two
// numbers are what state 7 pays and costs; the other states ignore them.
TEST(PointsTest, WinValueAndPointLoss) {
  struct Case {
    const char* name;
    PointInputs in;
    int64_t w, p;
  };
  // Double score triples the win value: 2 becomes 6, and 10 becomes 30. For state 5 the period
  // lifts the loss from 5 to 15, and the penalty halves that in whole numbers to 7. In state 7 the
  // penalty turns 20 into 10. Without double score, neither the period nor the penalty changes the
  // rows here.
  const Case cases[] = {
      {"plain state 0", {"0", false, false, false, 10, 20}, 2, 1},
      {"state 3", {"3", false, false, false, 10, 20}, 2, 2},
      {"unknown state counts 1", {"6", false, false, false, 10, 20}, 2, 1},
      {"double score without the server period", {"5", true, false, false, 10, 20}, 6, 5},
      {"5, double, period, penalty halves 15", {"5", true, true, true, 10, 20}, 6, 7},
      {"2 with penalty is not halved", {"2", false, false, true, 10, 20}, 2, 1},
      {"7, double, no period", {"7", true, false, false, 10, 20}, 30, 20},
      {"7, double, no period, penalty", {"7", true, false, true, 10, 20}, 30, 10},
      {"7 plain", {"7", false, false, false, 10, 20}, 10, 20},
      {"period without double score does nothing", {"3", false, true, false, 10, 20}, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WinPoints got = WinValues(c.in);
    EXPECT_EQ(got.w, c.w);
    EXPECT_EQ(got.p, c.p);
  }
}

TEST(ChallengeListTest, EntriesSortedByState) {
  // States 1 and a missing state mean used, 3 and 5 complete, 2 and 4 used with double score.
  // States 0 and -1 go to no list, and the empty entry between the two * is skipped.
  const ChallengeLists got = ClassifyChallenges("11*12#1*13#1#0*14#3#1*15#2*16#4#1*17#0*18#-1**19#5#2");
  EXPECT_EQ(got.used, (std::vector<std::string>{"11", "12", "13"}));
  EXPECT_EQ(got.complete, (std::vector<std::string>{"14", "19"}));
  EXPECT_EQ(got.usedDoubleScore, (std::vector<std::string>{"15", "16"}));
  const ChallengeLists none = ClassifyChallenges("");
  EXPECT_TRUE(none.used.empty() && none.complete.empty() && none.usedDoubleScore.empty());
}

// Only the number of powers is used. The third field, 100 + i, is the unique key; it differs per
// entry so that no two of them share a remembered power.
std::vector<std::string> Entries(const std::vector<int64_t>& powers) {
  std::vector<std::string> out;
  for (size_t i = 0; i < powers.size(); ++i) out.push_back("x#" + std::to_string(i + 1) + "#" + std::to_string(100 + i));
  return out;
}

// The scripted picks, then positions 0, 1, 2, ... of whatever range is asked.
class PickScript final : public RandomSource {
 public:
  explicit PickScript(std::vector<int32_t> picks) : picks_(std::move(picks)) {}
  // The upper bound is exclusive. Scripted picks are returned without a range check, so a script
  // has to fit the shrinking list. The guard for hi <= lo avoids a modulo by zero, and the running
  // counter gives changing positions, which lets a redraw find a new one.
  int32_t Range(int32_t lo, int32_t hi) override {
    if (next_ < picks_.size()) return picks_[next_++];
    return hi <= lo ? lo : lo + static_cast<int32_t>(after_++ % static_cast<uint32_t>(hi - lo));
  }

 private:
  std::vector<int32_t> picks_;
  size_t next_ = 0;
  uint32_t after_ = 0;
};

TEST(EnemyOrderTest, WeakestOfThreePicksEachPass) {
  const std::vector<int64_t> powers = {5, 1, 4, 2, 3};
  const std::vector<std::string> list = Entries(powers);
  // The index refers to the list as it was passed in, not to the entries still left in a later
  // pass.
  auto power = [&](size_t i) { return powers[i]; };
  struct Case {
    const char* name;
    std::vector<int32_t> picks;
    std::vector<std::string> firstTwo;
  };
  const Case cases[] = {
      // pass 0 over {5,1,4,2,3}: 0, 2, 0 again (drawn anew), 4 -> powers 5, 4, 3 -> 3
      // pass 1 over {5,1,4,2}: 0, 1, 2 -> 1
      {"a repeated pick is drawn again", {0, 2, 0, 4, 0, 1, 2}, {list[4], list[1]}},
      // pass 0: 0, 2, 3 -> powers 5, 4, 2; pass 1 over {5,1,4,3}: 0, 2, 3 -> 3
      {"the two strongest alone never come first", {0, 2, 3, 0, 2, 3}, {list[3], list[4]}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PickScript rng(c.picks);
    const std::vector<std::string> got = SortEnemies(list, power, rng);
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[0], c.firstTwo[0]);
    EXPECT_EQ(got[1], c.firstTwo[1]);
  }
}

// With three entries left a pass draws all of them, so the weakest is certain to win whatever the
// order of picks. Powers 9, 3, 6 therefore come out as 3, 6, 9 under both scripts.
TEST(EnemyOrderTest, ThreeOrFewerComeAscending) {
  const std::vector<int64_t> powers = {9, 3, 6};
  const std::vector<std::string> list = Entries(powers);
  for (const std::vector<int32_t>& picks : {std::vector<int32_t>{0, 1, 2, 0, 1, 0}, std::vector<int32_t>{2, 1, 0, 1, 0, 0}}) {
    PickScript rng(picks);
    EXPECT_EQ(SortEnemies(list, [&](size_t i) { return powers[i]; }, rng),
              (std::vector<std::string>{list[1], list[2], list[0]}));
  }
}

TEST(EnemyOrderTest, AtMostThirtyAndTheFirstPowerOfAKeyStays) {
  std::vector<std::string> list;
  // One more than the limit, each with its own key, so the shorter result comes from the limit and
  // not from shared keys.
  for (int i = 0; i < 31; ++i) list.push_back("x#1#" + std::to_string(i));
  SeededRandomSource rng(7);
  EXPECT_EQ(SortEnemies(list, [](size_t i) { return static_cast<int64_t>(i); }, rng).size(), kMaxSortedEnemies);

  // Both entries share unique index 5: the second's power 0 is not taken.
  const std::vector<std::string> shared = {"x#1#5", "x#2#5", "x#3#6"};
  const std::vector<int64_t> powers = {9, 0, 4};
  PickScript picks({0, 1, 2, 0, 1, 0});
  // Key 5 keeps its first power 9, so the powers compared are 9, 9 and 4 and the third entry
  // leads. Had the 0 counted, an entry with key 5 would have come first.
  EXPECT_EQ(SortEnemies(shared, [&](size_t i) { return powers[i]; }, picks).front(), "x#3#6");
}


}  // namespace

namespace {

// A source that always answers 0 still orders the list.
class StuckSource final : public RandomSource {
 public:
  int32_t Range(int32_t lo, int32_t) override { return lo; }
};

// Three different picks are needed per pass, and this source repeats the same one, so redrawing
// until a new position turns up would loop forever. The size check shows that the sort ends and
// loses no entry.
TEST(EnemyOrderTest, AStuckSourceStillEnds) {
  const std::vector<int64_t> powers = {9, 3, 6, 1};
  StuckSource rng;
  EXPECT_EQ(SortEnemies(Entries(powers), [&](size_t i) { return powers[i]; }, rng).size(), 4u);
}

}  // namespace
