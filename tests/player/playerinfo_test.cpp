/*
 * Checks the state of a new playerinfo, its tutorial flags and crystal total, what a user data
 * clear removes, and the helpers that edit and read star-separated lists.
 */
#include <gtest/gtest.h>

#include "game/data/player/field_lists.h"
#include "game/data/playerinfo.h"

using P = playerinfo;
using Int = P::ST_characterdata_int;
using Str = P::ST_characterdata_string;

TEST(Playerinfo, StartsEmpty) {
  P p;
  // ASSERT stops at the first non-zero cell instead of reporting up to a thousand failures.
  for (int64_t v : p.Data_int) ASSERT_EQ(v, 0);
  EXPECT_EQ(p.Data_int.size(), 1000u);
  EXPECT_EQ(p.Data_string.size(), 150u);
  EXPECT_TRUE(p.inventory_memory.empty());
  EXPECT_EQ(p.Data_rankingevent.size(), 13u);
  // No tutorial text yet: no step reads as pending.
  EXPECT_FALSE(p.CheckTutorial(0));
}

TEST(Playerinfo, CheckTutorialReadsOneFlagPerStep) {
  P p;
  // A "0" means the step is pending and a "1" that it is not. Index 4 lies past the four flags and
  // -1 before them, and both read as not pending.
  p.Data_string[Str::tutorialdata] = "0110";
  struct Case {
    int32_t index;
    bool pending;
  };
  for (auto c : {Case{0, true}, Case{1, false}, Case{2, false}, Case{3, true}, Case{4, false},
                 Case{-1, false}}) {
    EXPECT_EQ(p.CheckTutorial(c.index), c.pending) << c.index;
  }
}

TEST(Playerinfo, TotalCrystalIsBoughtPlusFree) {
  P p;
  p.Data_int[Int::crystal] = 150;
  p.Data_int[Int::freeCrystal] = 25;
  EXPECT_EQ(p.GetTotalCrystalCount(), 175);
  // This value does not fit in 32 bits, so the sum must be 64-bit throughout.
  p.Data_int[Int::crystal] = 5'000'000'000LL;
  EXPECT_EQ(p.GetTotalCrystalCount(), 5'000'000'025LL);
}

TEST(Playerinfo, UserDataClearKeepsStudyRoomAndEventRecords) {
  P p;
  p.Data_int[Int::money] = 7;
  p.Data_string[Str::nickname] = "a";
  p.inventory_memory[5] = {};
  p.inventory_Accessory[3] = {};
  p.Data_studyRoom[1] = {"1", "5", "2026-01-01 00:00:00"};
  p.picnicSkillDic["x"] = 2;
  p.Data_rankingevent[P::ST_rankingeventproduct::hitcount] = "9";
  // The clear resets values, texts and inventories but leaves the study room, picnic skills and
  // ranking event record, so callers cannot rely on it to empty those.
  p.ClearForUserData();
  EXPECT_EQ(p.Data_int[Int::money], 0);
  EXPECT_EQ(p.Data_string[Str::nickname], "");
  EXPECT_TRUE(p.inventory_memory.empty());
  EXPECT_TRUE(p.inventory_Accessory.empty());
  EXPECT_EQ(p.Data_studyRoom.size(), 1u);
  EXPECT_EQ(p.picnicSkillDic.size(), 1u);
  EXPECT_EQ(p.Data_rankingevent[P::ST_rankingeventproduct::hitcount], "9");
}

TEST(FieldLists, AppendSkillSeparatesOnlyWhenNeeded) {
  struct Case {
    std::string list, want;
  };
  for (auto c : {Case{"", "501_1"}, Case{"12_3*", "12_3*501_1"}, Case{"12_3", "12_3*501_1"},
                 Case{"12_3*7_0*", "12_3*7_0*501_1"}}) {
    // The list is changed in place, and c is a copy of the case.
    playerlists::AppendSkill(c.list, 501, 1);
    EXPECT_EQ(c.list, c.want);
  }
}

TEST(FieldLists, FoodBonusByStat) {
  using S = P::girlStatType;
  struct Case {
    const char* list;
    S stat;
    int32_t want;
  };
  // The pieces stand in the order Sexy, Rich, Sense, so "120*0*35" gives 35 for Sense. A missing,
  // empty or non-numeric piece gives 0 and does not disturb the others.
  const Case cases[] = {
      {"120*0*35", S::Sexy, 120}, {"120*0*35", S::Rich, 0}, {"120*0*35", S::Sense, 35},
      {"", S::Sexy, 0},           {"120", S::Sense, 0},     {"x*5*", S::Sexy, 0},
      {"x*5*", S::Rich, 5},       {"x*5*", S::Sense, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(playerlists::FoodBonus(c.list, c.stat), c.want) << c.list;
}
