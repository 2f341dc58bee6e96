/*
 * Checks how delimited text records of the duel mode become state, typed entries and tile views.
 * The first tests apply entries to a LeagueRecords and look at both the changed fields and the
 * returned follow-up, which names the screen step to take next. The record checks feed well-formed
 * and broken text to the two readers, which return an empty optional and fill the error string on
 * refusal. EnemyEntry builds the enemy text for those checks and for the tile test, so its field
 * positions have to match what the reader and TileOf expect.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/battle/dirtyfight/dirty_fight_records.h"

namespace {

using namespace dirtyfight;

TEST(DuelEntryRecordTest, SubKindTable) {
  LeagueRecords r;
  // Seeded so that the emptying done by sub kind 1 shows; an already empty list would pass without
  // it.
  r.enemyList = {"old"};
  EXPECT_EQ(ApplyDuelEntry(r, "1", "7#1#100"), EntryFollowUp::openDuelScreen);
  EXPECT_EQ(r.myGirlInfo, "7#1#100");
  EXPECT_TRUE(r.enemyList.empty());

  EXPECT_EQ(ApplyDuelEntry(r, "2", "u1#Nick#3#5#120#0#p#a&b"), EntryFollowUp::showEnemy);
  EXPECT_EQ(r.enemyInfo, "u1#Nick#3#5#120#0#p#a&b");

  // The closing & matters: an element counts once a & ends it, so "a#1&b#2&" gives two elements
  // and no empty third one.
  EXPECT_EQ(ApplyDuelEntry(r, "3", "a#1&b#2&"), EntryFollowUp::none);
  EXPECT_EQ(r.enemyList, (std::vector<std::string>{"a#1", "b#2"}));

  // The four parts between & go, in order, to my items, the enemy's items, my set and the enemy's
  // set. Each part keeps its inner # fields unsplit.
  EXPECT_EQ(ApplyDuelEntry(r, "4", "1#2#3#pm&4#5#6#pe&setmine&setenemy"), EntryFollowUp::showItems);
  EXPECT_EQ(r.myItemInfo, "1#2#3#pm");
  EXPECT_EQ(r.enemyItemInfo, "4#5#6#pe");
  EXPECT_EQ(r.mySetItemInfo, "setmine");
  EXPECT_EQ(r.enemySetItemInfo, "setenemy");

  struct FlagCase {
    const char* subKind;
    const char* data;
    bool doubleScore, penalty;
  };
  // A flag goes up on the exact text "1"; "0" and "2" both leave it down. Sub kind 9 stands for an
  // unknown one, which changes neither flag and asks for no follow-up.
  const FlagCase flags[] = {
      {"5", "1", true, false}, {"5", "0", false, false}, {"6", "1", false, true},
      {"6", "2", false, false}, {"9", "1", false, false},
  };
  for (const FlagCase& c : flags) {
    SCOPED_TRACE(std::string(c.subKind) + "/" + c.data);
    // A fresh record per row, so a flag raised by one row cannot make the next one pass or fail.
    LeagueRecords f;
    EXPECT_EQ(ApplyDuelEntry(f, c.subKind, c.data), EntryFollowUp::none);
    EXPECT_EQ(f.bDoubleScoreState, c.doubleScore);
    EXPECT_EQ(f.bSscorePenalty, c.penalty);
  }
}

// Both flags are raised first, because the point is the difference: the main screen record drops
// the double score and leaves the penalty standing.
TEST(DuelEntryRecordTest, MainScreenClearsDoubleScoreButNeverThePenalty) {
  LeagueRecords r;
  ApplyDuelEntry(r, "5", "1");
  ApplyDuelEntry(r, "6", "1");
  ApplyMainScreenRecord(r, "1", "");
  EXPECT_FALSE(r.bDoubleScoreState);
  EXPECT_TRUE(r.bSscorePenalty);
  EXPECT_TRUE(r.initFirstEnter);
  // The entry "11" has no state field and counts as used, while "12#2" carries state 2 and lands
  // in the double score list.
  ApplyMainScreenRecord(r, "4", "11*12#2");
  EXPECT_EQ(r.challenges.used, std::vector<std::string>{"11"});
  EXPECT_EQ(r.challenges.usedDoubleScore, std::vector<std::string>{"12"});
}

TEST(DuelEntryRecordTest, EnemyListNeverTakesTheLastElement) {
  // Whatever follows the last & is dropped: "a&b" gives just a, and "a" gives nothing. A lone "&"
  // closes one empty element, so the list holds one empty string instead of being empty.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"a&b&", {"a", "b"}}, {"a&b", {"a"}}, {"a", {}}, {"", {}}, {"&", {""}},
  };
  for (const auto& [data, expected] : cases) EXPECT_EQ(EnemyListOf(data), expected) << data;
}

// Builds an entry of the given field count, with "0" in every field not named here. Indexes 1 to 7
// are written unchecked, so at least 8 fields are needed; the later ones are guarded, which lets a
// test leave off the tail.
std::string EnemyEntry(size_t fields) {
  std::vector<std::string> f(fields, "0");
  f[1] = "15";      // girl id
  f[2] = "9001";    // unique index
  f[3] = "30";      // level
  f[5] = "351";     // friendship
  f[7] = "skills";
  if (fields > 20) f[20] = "5000";  // HP
  if (fields > 21) f[21] = "4";
  if (fields > 22) f[22] = "private";
  std::string out;
  for (size_t i = 0; i < f.size(); ++i) out += (i ? "#" : "") + f[i];
  return out;
}

// 21 fields, indexes 0 to 20, are the least that reads. Fields 21 and 22 are optional and fall
// back to costume 0 and an empty text; with 23 fields both are filled.
TEST(DuelRecordCheckTest, EnemyEntryFieldsAndOptionalTail) {
  std::string error;
  const std::optional<EnemyGirlEntry> plain = ReadEnemyGirlEntry(EnemyEntry(21), error);
  ASSERT_TRUE(plain) << error;
  EXPECT_EQ(plain->girlId, 15);
  EXPECT_EQ(plain->uniqueIndex, 9001);
  EXPECT_EQ(plain->friendship, 351);
  EXPECT_EQ(plain->hp, 5000);
  EXPECT_EQ(plain->skilldatas, "skills");
  EXPECT_EQ(plain->costumeId, 0);
  EXPECT_EQ(plain->privateItemInfo, "");

  const std::optional<EnemyGirlEntry> full = ReadEnemyGirlEntry(EnemyEntry(23), error);
  ASSERT_TRUE(full) << error;
  EXPECT_EQ(full->costumeId, 4);
  EXPECT_EQ(full->privateItemInfo, "private");

  struct Bad {
    const char* name;
    std::string text;
  };
  std::string badHp = EnemyEntry(21);
  // The HP text is swapped in place, so the field count stays 21 and the refusal can come from the
  // number alone.
  badHp.replace(badHp.rfind("5000"), 4, "x");
  const Bad bad[] = {
      {"too few fields", EnemyEntry(20)},
      {"empty entry", ""},
      {"HP not a number", badHp},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.name);
    error.clear();
    EXPECT_FALSE(ReadEnemyGirlEntry(b.text, error));
    EXPECT_FALSE(error.empty());
  }
}

TEST(DuelRecordCheckTest, MyGirlInfoNeedsItsFieldsAndAnOwnedGirl) {
  // Just index 7 is owned, the first field of the good record; the row starting with 8 differs in
  // nothing else and has to fail.
  auto owns = [](int64_t index) { return index == 7; };
  std::string error;
  const std::optional<MyGirlInfo> g = ReadMyGirlInfo("7#15#800#700#600#12345#1000#3#5#10#2#4", owns, error);
  ASSERT_TRUE(g) << error;
  EXPECT_EQ(g->girlId, 15);
  EXPECT_EQ(g->startHp, 800);
  EXPECT_EQ(g->currentHp, 600);
  EXPECT_EQ(g->baseHp, 1000);
  EXPECT_EQ(g->winCount, 3);
  EXPECT_EQ(g->hpBonus, 10);

  // Each row has its own reason to be refused. The oversized girl id must fail as well, since
  // cutting it down to 32 bits would quietly yield another girl.
  const std::pair<const char*, const char*> bad[] = {
      {"unknown girl", "8#15#800#700#600#12345#1000#3#5#10#2#4"},
      {"short record", "7#15#800#700#600"},
      {"empty", ""},
      {"field 6 not a number", "7#15#800#700#600#12345#abc#3#5#10#2#4"},
      {"girl id beyond 32 bits", "7#99999999999#800#700#600#12345#1000#3#5#10#2#4"},
  };
  for (const auto& [name, text] : bad) {
    SCOPED_TRACE(name);
    // Cleared each time, so that a message left by the row before cannot satisfy the check below.
    error.clear();
    EXPECT_FALSE(ReadMyGirlInfo(text, owns, error));
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace

namespace {

TEST(EnemyTileTest, TwoEntriesShowTwoTilesAndHideTheThird) {
  std::string withCostume = EnemyEntry(23);  // costume 4
  const std::vector<std::string> list = {withCostume, EnemyEntry(21)};
  auto picture = [](int32_t id, int32_t costume) {
    return costume >= 1 ? "costume" + std::to_string(costume) : "profile" + std::to_string(id);
  };
  auto type = [](int32_t) { return 2; };
  // Tile numbers count from 1: tile 1 shows list[0], and tile 3 has no entry in a list of two, so
  // it stays hidden.
  const TileView first = TileOf(1, list, picture, type);
  ASSERT_TRUE(first.shown);
  EXPECT_EQ(first.touchArgs[0], "1");
  EXPECT_EQ(first.touchArgs[1], "9001");
  EXPECT_EQ(first.picture, "Girl_15/Pcostume4");
  EXPECT_EQ(first.grade, 4);  // friendship 351
  EXPECT_EQ(first.iconType, "IconWealthy");
  EXPECT_EQ(TileOf(2, list, picture, type).picture, "Girl_15/Pprofile15");
  EXPECT_FALSE(TileOf(3, list, picture, type).shown);
  EXPECT_FALSE(TileOf(1, {"0#15"}, picture, type).shown);  // a bad entry shows nothing
}

}  // namespace
