/*
 * Checks the one-punch list and the power text on hand-made values, with no game running.
 * OnePunchList turns candidates into pairs of power and inventory index, strongest first, and
 * GetGirlPower turns a team member's damage and bonuses into the text shown for her.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "game/battle/boss/one_punch.h"
#include "tests/battle_boss/boss_fakes.h"

namespace {

using bossbattle::OnePunchCandidate;

// Puts the whole power into the first stat, so the expected sum is simply `rich`. Without an id
// the girl takes her index as id, which keeps the candidates distinct.
OnePunchCandidate Girl(int32_t index, int32_t grade, int64_t rich, int32_t id = 0) {
  OnePunchCandidate c;
  c.girlId = id > 0 ? id : index;
  c.index = index;
  c.grade = grade;
  c.type = 2;
  c.stats = {rich, 0, 0};
  return c;
}

TEST(OnePunchList, OnlyGradeSevenAndUpAndAtMostTheThirtyStrongest) {
  std::vector<OnePunchCandidate> girls{Girl(1, 6, 1'000'000)};
  // Powers rise with the index: index 49 has 4000 and index 10 has 100. The thirty strongest
  // therefore end at index 20 with 1100.
  for (int32_t i = 0; i < 40; ++i) girls.push_back(Girl(10 + i, 7, 100 * (i + 1)));
  const auto list = bossbattle::OnePunchList(girls, 5);
  ASSERT_EQ(list.size(), 30u);
  EXPECT_EQ(list.front(), (std::pair<int64_t, int32_t>{4000, 49}));
  EXPECT_EQ(list.back(), (std::pair<int64_t, int32_t>{1100, 20}));
  for (const auto& [power, index] : list) EXPECT_NE(index, 1) << "the grade 6 girl";
}

TEST(OnePunchList, EqualPowersAreKeyedOneApartAndTheMythGoesToTheTypesStat) {
  // The stat-up of 50 is added once: 400 + 50 = 450.
  OnePunchCandidate mythic = Girl(3, 8, 400);
  mythic.myth = 50;
  const auto list = bossbattle::OnePunchList({Girl(1, 7, 500), Girl(2, 7, 500), mythic}, 5);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0], (std::pair<int64_t, int32_t>{501, 2})) << "stored second, sorts first";
  EXPECT_EQ(list[1], (std::pair<int64_t, int32_t>{500, 1}));
  EXPECT_EQ(list[2], (std::pair<int64_t, int32_t>{450, 3}));
}

TEST(OnePunchPower, PastTheListReadsZeroAndAPowerUpReadsRed) {
  boss_test::Team team = boss_test::MakeTeam(2);
  team.addDamage = 300;
  team.girlObjects[1].girlPowerUpPer = 10;
  EXPECT_EQ(bossbattle::GetGirlPower(team, 2, true), "0");
  EXPECT_EQ(bossbattle::GetGirlPower(team, 0, false), "1,300");
  EXPECT_EQ(bossbattle::GetGirlPower(team, 0, true), "[FFFFFF]1,300[FFFFFF]");
  // Ten percent applies to her own 1,000 and not to the team's 300: 1,000 + 100 + 300 = 1,400.
  EXPECT_EQ(bossbattle::GetGirlPower(team, 1, true), "[FF0000]1,400[FFFFFF]");
  // Two percentages at the 32-bit limit add up past it: more power, not less.
  team.girlObjects[1].damage = 1;
  team.girlObjects[1].girlPowerUpPer = std::numeric_limits<int32_t>::max();
  team.girlObjects[1].TotalgirlPowerUpPer = std::numeric_limits<int32_t>::max();
  const std::string both = bossbattle::GetGirlPower(team, 1, true);
  team.girlObjects[1].TotalgirlPowerUpPer = 0;
  const std::string one = bossbattle::GetGirlPower(team, 1, true);
  // Both percentages on a damage of 1 give about 42,949,672, and the team's 300 is added to that.
  // A 32-bit sum of the two would wrap to -2.
  EXPECT_EQ(both, "[FF0000]42,949,972[FFFFFF]");
  EXPECT_EQ(one, "[FF0000]21,475,136[FFFFFF]");
}

}  // namespace
