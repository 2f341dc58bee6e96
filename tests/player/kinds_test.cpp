/*
 * Pins the sizes, chosen values and record lengths of the playerinfo enums. The three tests work
 * together: a count notices a lost name, an anchor notices names that moved while the count stayed
 * the same, and a record length notices a changed layout end.
 */
#include <gtest/gtest.h>

#include "game/data/playerinfo.h"
#include "tests/player/enum_count.h"

using P = playerinfo;
using enumcount::Named;

// The lists are long and written once; their sizes and a few anchors are pinned
// here so a lost or shifted line shows.
TEST(PlayerKinds, CountsOfTheLongLists) {
  // Both ends of the range are included, and a value with two names counts once. A max inside the
  // range counts too: skillconditiontype has max at 93 and gives 94, so 0 to 93 are all named. A
  // name above the upper end would go unnoticed, so raise the range when a list outgrows it. The
  // extra parentheses keep the macro from splitting at the template's commas.
  EXPECT_EQ((Named<P::ST_characterdata_int, 0, 1000>()), 638);
  EXPECT_EQ((Named<P::ST_characterdata_string, 0, 150>()), 105);
  EXPECT_EQ((Named<P::ST_characterdata_time, 0, 10>()), 5);
  EXPECT_EQ((Named<P::goodsType, 0, 440>()), 425);
  EXPECT_EQ((Named<P::BT_, 0, 280>()), 238);
  EXPECT_EQ((Named<P::skillconditiontype, 0, 100>()), 94);
  EXPECT_EQ((Named<P::itemPassiveType, 0, 100>()), 71);
  EXPECT_EQ((Named<P::guidemissiontype_, 0, 250>()), 84);
  EXPECT_EQ((Named<P::BillingIndex, 0, 100>()), 68);
  EXPECT_EQ((Named<P::SetModeStatue, 0, 50>()), 42);
  EXPECT_EQ((Named<P::enemyInfo, 0, 50>()), 42);
  EXPECT_EQ((Named<P::DirtyFightEnemyGirlInfo, 0, 30>()), 23);
}

TEST(PlayerKinds, AnchorValues) {
  struct Case {
    int32_t got;
    int32_t want;
  };
  // These values also serve as positions in arrays such as Data_int, so a shifted name would read
  // a neighbour's cell without a compile error.
  const Case cases[] = {
      {Idx(P::ST_characterdata_int::crystal), 2},
      {Idx(P::ST_characterdata_int::stat_manner), 11},
      {Idx(P::ST_characterdata_int::girlslot1), 37},
      {Idx(P::ST_characterdata_int::itemslot_6), 49},
      {Idx(P::ST_characterdata_int::maingirlindex), 56},
      {Idx(P::ST_characterdata_int::currentEmblem), 174},
      {Idx(P::ST_characterdata_int::currentExpireEmblem), 237},
      {Idx(P::ST_characterdata_int::freeCrystal), 595},
      {Idx(P::ST_characterdata_int::max), 1000},
      {Idx(P::ST_characterdata_string::tutorialdata), 4},
      {Idx(P::ST_characterdata_string::binary_GuildStore), 50},
      {Idx(P::ST_characterdata_string::currentPurchaseZeroPackageCashBuyList), 105},
      {Idx(P::ST_characterdata_string::max), 150},
      {Idx(P::goodsType::somegirl), 23},
      {Idx(P::goodsType::Udon), 38},
      {Idx(P::goodsType::guildpoint), 40},
      {Idx(P::goodsType::MortalFightTicket), 252},
      {Idx(P::goodsType::CoffeeItem), 313},
      {Idx(P::goodsType::freeCrystal), 397},
      {Idx(P::goodsType::max), 432},
      {Idx(P::BT_::characterdata_delpostbox), 7},
      {Idx(P::BT_::updateuserinfo), 10},
      {Idx(P::BT_::UpdateLegendDungeonExternalStore), 65},
      {Idx(P::BT_::updatemax), 100},
      {Idx(P::BT_::UpdateZeroPackage), 273},
      {Idx(P::skillconditiontype::statup_rich), 73},
      {Idx(P::skillconditiontype::max), 93},
      {Idx(P::itemPassiveType::bleedproof), 69},
      {Idx(P::guidemissiontype_::guide_pvp), 100},
      {Idx(P::guidemissiontype_::NgirlfriendshipUp), 241},
      {Idx(P::BillingIndex::BillingIndex_PowerMonthPackage1), 79},
      {Idx(P::inven_actiontype::delete_), 3},
      {Idx(P::MysteryDungeonMonsterType::bossMonster), 5},
      {Idx(P::girlStatType::Sense), 2},
  };
  // A failure prints only the two numbers, so find the row by its wanted value.
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

// Every record layout ending in max gives the length of its fixed record.
TEST(PlayerKinds, RecordLengths) {
  EXPECT_EQ(P::GirlRecord{}.size(), 7u);
  EXPECT_EQ(P::ItemRecord{}.size(), 6u);
  EXPECT_EQ(P::MemoryRecord{}.size(), 19u);
  EXPECT_EQ(P::IllustrationRecord{}.size(), 7u);
  EXPECT_EQ(P::PrivateItemRecord{}.size(), 6u);
  EXPECT_EQ(P::AccessoryRecord{}.size(), 7u);
  EXPECT_EQ(P::PostBoxRecord{}.size(), 10u);
  EXPECT_EQ(P::RankingEventRecord{}.size(), 13u);
  // These two layouts are checked through their end value itself, as no record is built from them
  // here.
  EXPECT_EQ(Idx(P::LegendDungeonUserData::Max), 9);
  EXPECT_EQ(Idx(P::dirtyFightIndividualHistoryInfo2::max), 14);
}
