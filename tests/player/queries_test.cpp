/*
 * Feeds a playerinfo small delimited strings and numbers and checks what its query methods read
 * back. In the study room, costume and emblem texts '#' ends a record and '*' parts its fields.
 * The study room tests share a fixture that pins device time and parses through Load, while the
 * costume and emblem tests write the raw text and query at once. Later tests cover event records
 * copied by position and the comparers that order girls by power.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/data/playerinfo.h"
#include "support/clean_statics_fixture.h"
#include "tests/player/clock_fixture.h"

using P = playerinfo;
using Str = P::ST_characterdata_string;
using Int = P::ST_characterdata_int;

class StudyRoom : public CleanStaticsFixture {
 protected:
  FixedDeviceTime clock{devicetime::FromCivil(2026, 3, 10, 12)};
  P p;
  void Load(const char* data) {
    // A room that already has chairs is not filled again by SetStudyRoomData, so the old ones must
    // go before new text is parsed.
    p.Data_studyRoom.clear();
    p.Data_string[Str::StudyRoomData] = data;
    p.SetStudyRoomData();
  }
};

TEST_F(StudyRoom, ChairsOfMixedState) {
  // At noon, chair 1 (girl 501) ended an hour ago, chair 2 is free and chair 3 (girl 502) runs
  // until midnight: three records, two girls sitting, one finished.
  Load("1*501*2026-03-10 11:00:00#2*#3*502*2026-03-11 00:00:00#");
  EXPECT_EQ(p.Data_studyRoom.size(), 3u);
  EXPECT_EQ(p.GetSitChairCount(), 2);
  EXPECT_TRUE(p.IsOneStudyComplate());
  EXPECT_TRUE(p.IsStudyCharirEmpty());
  EXPECT_EQ(p.GetUnUseChairInStudyRoom(1), 2);
  // Chair 4 has no record at all, yet it is the answer after 3, so an absent chair counts as
  // unused.
  EXPECT_EQ(p.GetUnUseChairInStudyRoom(3), 4);
  EXPECT_TRUE(p.IsStudyGirlInStudyRoom(502));
  EXPECT_FALSE(p.IsStudyGirlInStudyRoom(503));
  EXPECT_TRUE(p.IsUseChairInStudyRoom(1));
  EXPECT_FALSE(p.IsUseChairInStudyRoom(2));
  EXPECT_FALSE(p.IsUseChairInStudyRoom(9));
}

TEST_F(StudyRoom, EndTimeThatIsNowCountsAndOneInTheFutureDoesNot) {
  Load("1*501*2026-03-10 12:00:00");
  EXPECT_TRUE(p.IsOneStudyComplate());
  // One second before the end the girl is still studying. Her chair is the sole record, so no
  // chair counts as empty either.
  clock.Set(devicetime::FromCivil(2026, 3, 10, 11, 59, 59));
  EXPECT_FALSE(p.IsOneStudyComplate());
  EXPECT_FALSE(p.IsStudyCharirEmpty());
}

TEST_F(StudyRoom, BadFieldsNeitherCrashNorCount) {
  // A chair of one field is free; a chair number that is not a number is left out;
  // the first record of a chair number wins; an end time that is no date is not due.
  Load("4#x*7*2026-01-01#5*9*soon#4*8*2020-01-01");
  // Chairs 4 and 5 remain. The second record of 4 ended in 2020 and would count as finished if it
  // replaced the first.
  EXPECT_EQ(p.Data_studyRoom.size(), 2u);
  EXPECT_EQ(p.GetSitChairCount(), 1);
  EXPECT_FALSE(p.IsOneStudyComplate());
  EXPECT_TRUE(p.IsStudyCharirEmpty());
}

TEST_F(StudyRoom, FilledOnceUntilCleared) {
  Load("1*501*2026-03-10 11:00:00");
  p.Data_string[Str::StudyRoomData] = "";
  p.SetStudyRoomData();
  // The text is empty by now, so the 1 can only come from the chair parsed before.
  EXPECT_EQ(p.GetSitChairCount(), 1);
  p.ClearForUserData();
  EXPECT_EQ(p.GetSitChairCount(), 1);
}

TEST(Costumes, WornAndOwned) {
  P p;
  // Costume 7 is worn by girl 33. Costume 8 has girl 0, which means nobody, so asking for girl 0
  // must not find it.
  p.Data_string[Str::CostumeData] = "7*33##8*0#";
  EXPECT_EQ(p.GetEquipCostume(33), 7);
  EXPECT_EQ(p.GetEquipCostume(0), 0);
  EXPECT_EQ(p.GetEquipCostume(34), 0);
  EXPECT_TRUE(p.IsEquipCostume(33, 7));
  EXPECT_FALSE(p.IsEquipCostume(33, 8));
  EXPECT_FALSE(p.IsEquipCostume(0, 7));
  EXPECT_FALSE(p.IsEquipCostume(33, 9));
  EXPECT_EQ(p.GetEquipCostumeGirlIndex(7), 33);
  EXPECT_EQ(p.GetEquipCostumeGirlIndex(8), 0);
  EXPECT_EQ(p.GetEquipCostumeGirlIndex(9), 0);
}

TEST(Emblems, OwnedAndWorn) {
  P p;
  p.Data_string[Str::EmblemInventory_StartDate] = "12*2026-01-01#3*2026-02-01#";
  EXPECT_TRUE(p.IsExistEmblem(12));
  EXPECT_TRUE(p.IsExistEmblem(3));
  // 1 is a prefix of 12, so ids must be compared whole.
  EXPECT_FALSE(p.IsExistEmblem(1));

  struct Case {
    int64_t worn, expiring;
    const char* sprite;
    bool want;
  };
  // A worn emblem hides the expiring one: with 5 worn, 12 no longer matches. With both at 0
  // nothing is worn, so even "EmblemGoods0" fails.
  const Case cases[] = {
      {0, 12, "EmblemGoods12", true}, {5, 12, "EmblemGoods12", false},
      {5, 12, "EmblemGoods5", true},  {0, 0, "EmblemGoods0", false},
      {0, 12, "EmblemGoods", false},  {0, 12, "EmblemGoodsX", false},
      {0, 12, "", false},
  };
  for (const auto& c : cases) {
    p.Data_int[Int::currentEmblem] = c.worn;
    p.Data_int[Int::currentExpireEmblem] = c.expiring;
    EXPECT_EQ(p.CurrentEquipEmblemStringCompare(c.sprite), c.want) << c.sprite;
  }
}

TEST(EventRecords, CopiedFromPositionZeroWithinTheirLength) {
  P p;
  p.Data_rankingevent[P::ST_rankingeventproduct::rewardServerFlag] = "old";
  p.setrankingeventdataa("1#2#3#");
  EXPECT_EQ(p.Data_rankingevent[P::ST_rankingeventproduct::item1count], "1");
  // item2count is position 2, so "2" lands between the two counts, and three fields do not reach
  // rewardServerFlag.
  EXPECT_EQ(p.Data_rankingevent[P::ST_rankingeventproduct::item2count], "3");
  EXPECT_EQ(p.Data_rankingevent[P::ST_rankingeventproduct::rewardServerFlag], "old");
  p.setrankingeventdataa("a#b#c#d#e#f#g#h#i#j#k#l#m#n#o#");
  EXPECT_EQ(p.Data_rankingevent[P::ST_rankingeventproduct::rewardServerFlag], "m");

  p.Data_DimentionCrackUser = {"a", "b", "c", "d", "e"};
  p.SetDimentionCrackUserData("1#2##4");
  // The copy stops at the empty third field, so "4" never reaches position 3 and "c", "d" and "e"
  // stay.
  EXPECT_EQ(p.Data_DimentionCrackUser, (std::array<std::string, 5>{"1", "2", "c", "d", "e"}));
  p.SetDimentionCrackUserTotalPowerUpData("7#8#9#10");
  EXPECT_EQ(p.Data_DimentionCrackUserTotalPowerUp, (std::array<std::string, 3>{"7", "8", "9"}));
}

TEST(EventRecords, Flags) {
  P p;
  EXPECT_FALSE(p.IsDirtyfightReWardOn());
  // False without data and true after a stored "0", so an unset record does not read as "not
  // entered".
  EXPECT_FALSE(p.IsDirtyfightTotalNotEnter());
  p.SetDirtyFightRewardOnData("1");
  p.SetDirtyFightTotalRewardOnData("0");
  p.SetOnePunchTotalRewardOnData("1");
  p.SetDirtyFightTotalEnter("0");
  EXPECT_TRUE(p.IsDirtyfightReWardOn());
  EXPECT_FALSE(p.IsDirtyfightTotalReWardOn());
  EXPECT_TRUE(p.IsOnePunchTotalReWardOn());
  EXPECT_TRUE(p.IsDirtyfightTotalNotEnter());
  p.SetOnePunchTotalPowerUpData("a#b");
  EXPECT_EQ(p.Data_OnePunchTotalPowerUp, "a#b");
}

TEST(GirlPowerOrder, BothDirections) {
  P::MemoryRecord rec{};
  std::vector<P::GirlPowerSort> list{{300, rec, 1}, {100, rec, 2}, {200, rec, 3}};
  std::sort(list.begin(), list.end(), P::GirlPowerSortComparer());
  EXPECT_EQ(list[0].girlPower, 300);
  EXPECT_EQ(list[1].girlPower, 200);
  EXPECT_EQ(list[2].girlPower, 100);
  std::sort(list.begin(), list.end(), P::GirlPowerSortComparerReverse());
  EXPECT_EQ(list[0].girlPower, 100);
  EXPECT_EQ(list[2].girlPower, 300);
}

TEST(GirlPowerOrder, EqualPowersStayBehindHigherAndCompareNeverZero) {
  P::MemoryRecord rec{};
  P::GirlPowerSort a{100, rec, 1}, b{100, rec, 2}, c{200, rec, 3};
  std::vector<P::GirlPowerSort> list{a, c, b};
  std::sort(list.begin(), list.end(), P::GirlPowerSortComparer());
  EXPECT_EQ(list[0].girlIndex, 3);
  // -1 means the first entry goes ahead. Equal powers give 1 both ways, so neither goes ahead of
  // the other, as std::sort's strict ordering requires.
  EXPECT_EQ(P::GirlPowerSortComparer().Compare(a, b), 1);
  EXPECT_EQ(P::GirlPowerSortComparer().Compare(b, a), 1);
  EXPECT_EQ(P::GirlPowerSortComparerReverse().Compare(a, b), 1);
  EXPECT_EQ(P::GirlPowerSortComparer().Compare(c, a), -1);
}

TEST(GirlPowerOrder, EntryKeepsItsOwnCopy) {
  P::MemoryRecord rec{};
  rec.set(P::ST_Inventory_memory::level, "5");
  P::GirlPowerSort entry{1, rec, 7};
  rec.set(P::ST_Inventory_memory::level, "6");
  EXPECT_EQ(entry.girlData.size(), 19u);
  EXPECT_EQ(entry.girlData[2], "5");
}
