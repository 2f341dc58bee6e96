#include <gtest/gtest.h>

#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "game/replies/game_manager_replies_part.h"
#include "game/replies/record_cases.h"
#include "game/ui/process_button_access.h"
#include "replies/replies_fixture.h"

namespace {

class RecordDispatch : public RepliesFixture {};

// The kinds that do nothing, whatever their fields hold.
const std::set<int32_t>& NoOpKinds() {
  static const std::set<int32_t> kinds = [] {
    std::set<int32_t> out{6, 8, 9, 17, 48, 64, 100, 124, 132, 139, 147, 168, 182, 197, 247};
    for (int32_t k = 66; k <= 99; ++k) out.insert(k);
    return out;
  }();
  return kinds;
}

TEST_F(RecordDispatch, TheTableHoldsEveryKindOnceInKindOrder) {
  const auto& cases = replies::RecordCases();
  ASSERT_EQ(cases.size(), 274u);
  int named = 0;
  for (int32_t k = 0; k < 274; ++k) {
    const RecordCaseEntry& entry = cases[static_cast<std::size_t>(k)];
    EXPECT_EQ(entry.kind, k);
    named += !entry.name.empty();
    const bool nothing = entry.apply == &replies::ApplyRecord<&GameManagerRepliesPart::Record_Nothing>;
    EXPECT_EQ(nothing, NoOpKinds().count(k) == 1) << "kind " << k << " " << entry.name;
  }
  EXPECT_EQ(named, 238);
  EXPECT_EQ(NoOpKinds().size(), 49u);
  EXPECT_EQ(cases[0].name, "characterdata_int");
  EXPECT_EQ(cases[119].name, "reactionreward");
  EXPECT_EQ(cases[255].name, "GameCenterLink");
  EXPECT_EQ(cases[273].name, "UpdateZeroPackage");
  EXPECT_TRUE(cases[8].name.empty());
  EXPECT_TRUE(cases[99].name.empty());
}

// The table is gathered from the features' groups: every named kind comes from exactly one
// row, so a row lost or written in two features shows here rather than as a silent no-op.
TEST_F(RecordDispatch, EveryNamedKindComesFromOneFeatureRow) {
  std::map<int32_t, int> rows;
  for (std::span<const RecordCaseEntry> group : replies::RecordKindGroups()) {
    for (const RecordCaseEntry& row : group) {
      ASSERT_TRUE(row.kind >= 0 && row.kind < replies::kRecordKinds) << row.kind << " " << row.name;
      EXPECT_FALSE(row.name.empty()) << "kind " << row.kind;
      ++rows[row.kind];
    }
  }
  for (const auto& [kind, count] : rows) EXPECT_EQ(count, 1) << replies::NameOfKind(kind);
  EXPECT_EQ(rows.size(), 238u);
}

// One record of each kind reaches its own case and no other: a kind of a later feature
// writes exactly the seam line of its name, a kind built here writes none, and every kind
// with fields it cannot use either applies or fails on its own record only.
TEST_F(RecordDispatch, EveryKindReachesItsOwnCaseOnce) {
  // Kind 150 switches to the world map, whose screen needs the game stage's UI root.
  expect_error_log("UI template \"WorldMap/WorldMap\": no UI root");
  // Kinds 177 and 230 build the mini games' main pages, which need it too.
  expect_error_log("UI template \"Market/MarketFruit\": no UI root");
  expect_error_log("UI template \"Bakery/BakeryMain\": no UI root");
  // Kind 156 opens the coupon popup.
  expect_error_log("UI template \"PackageLobby/AmericanoCoupon\": no UI root");
  // Kind 135 rebuilds the picnic's special-skill popup.
  expect_error_log("UI template \"PicnicEvent/PicnicSpecialSkill\": no UI root");
  // The mystery dungeon's page records build their pages, and kind 169's lobby refuses outside
  // the dungeon's window with its message box.
  expect_error_log("UI template \"MysteryDungeon/");
  // Kind 245 without a contest record goes back to the lobby, whose nickname prompt needs it;
  // kind 254 opens the contest's entry popup.
  expect_error_log("UI template \"Option/changenickname\": no UI root");
  expect_error_log("UI template \"Contest/ContestEnterPopUp\": no UI root");
  // The dirty fight's news and list kinds build the news screen; kind 141 without it says so
  // in a message box.
  expect_error_log("UI template \"DirtyFight/DirtyScroll");
  expect_error_log("UI template \"PopUP/IntroMessage\": no UI root");
  // Kind 220 opens the scout letter's popup.
  expect_error_log("UI template \"Guild/GuildScoutMessagePopUp\": no UI root");
  const auto& cases = replies::RecordCases();
  int seamKinds = 0;
  for (int32_t k = 0; k < 274; ++k) {
    const RecordCaseEntry& entry = cases[static_cast<std::size_t>(k)];
    const std::string record = std::to_string(k) + ",,,";
    const std::vector<std::string> seams = SeamsOf(record);
    std::vector<std::string> recordSeams;
    for (const std::string& line : seams) {
      if (line.starts_with("GameManager::Record_")) recordSeams.push_back(line);
    }
    if (!recordSeams.empty()) {
      ++seamKinds;
      EXPECT_EQ(recordSeams, std::vector<std::string>{"GameManager::Record_" + std::string(entry.name) + "(" +
                                                      std::to_string(k) + "|||)"});
    }
  }
  // Kinds of the reward, ranking, ranking event coin, store and event screens.
  EXPECT_EQ(seamKinds, 0);
}

TEST_F(RecordDispatch, NoOpKindsTakeAnyFields) {
  const std::size_t from = log_lines().size();
  for (int32_t k : NoOpKinds()) {
    for (const char* fields : {",,", ",x,y,z,w", ",-1,#,&&", ",99999999999,abc"}) {
      EXPECT_EQ(Apply(std::to_string(k) + fields), ReplyBodyResult::completed) << k << fields;
    }
  }
  EXPECT_TRUE(SeamsSince(from).empty());
}

}  // namespace
