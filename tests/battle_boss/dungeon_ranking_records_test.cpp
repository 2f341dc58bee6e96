/*
 * Feeds the ranking records 56, 57 and 122 into an open legend dungeon or crack lobby and reads
 * the rows back as text. A record is a chain of parts joined by '$', applied in order: one clears
 * the list, others add a row or fill the player's own entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/events/running_events.h"
#include "game/worldmap/process_button_dimension_crack_part.h"
#include "tests/battle_boss/legend_stage.h"

namespace {

using namespace legend_test;

// The ranking records against an open legend dungeon and an open crack lobby.
class DungeonRankingRecordsTest : public LegendDungeonTest {
 protected:
  // The rank suffix comes from the text table, so each of its columns gets "th"; ranks then read
  // "1th" or "3th" whatever the language.
  void SetUp() override {
    LegendDungeonTest::SetUp();
    TextManager::Instance().stringTable["GM_RANKING"] = {"th", "th", "th", "th"};
  }

  ReplyBodyResult Apply(const std::string& body) { return test_support::ReceiveDataST(game(), body); }

  // "Number|VIP|Score|nickname|emblem shown" of each row of a grid, or of an own entry.
  static std::string Line(eng::Object* base, const std::string& prefix) {
    // The same labels sit in a grid row and in an own entry. An empty prefix reads a row,
    // "MyInfo/" the own entry below the screen.
    const auto text = [&](const std::string& path) { return base->find<eng::ui::Label>(prefix + path)->text(); };
    return text("Number") + "|" + text("Number/VIP") + "|" + text("Score/Label") + "|" + text("nickname") + "|" +
           (base->find(prefix + "GuildEmblem")->active_self() ? "E" : "-");
  }
  static std::vector<std::string> Lines(eng::Object* grid) {
    std::vector<std::string> out;
    for (size_t i = 0; i < grid->child_count(); ++i) out.push_back(Line(grid->child(i), ""));
    return out;
  }
};

// An entry is name, level, score and a rank counted from 0: "Rabbit#7#1234.9#0" shows as 1th with
// the score cut to 1,234, and rank -1 as a dash. The emblem appears for "1&2&3&4", not for a lone
// "1". Packet 56 labels the level VIP, 57 LEVEL.
TEST_F(DungeonRankingRecordsTest, LegendRankingsFillTheListAndTheOwnEntry) {
  Own({{40, 40, "7", "2"}});
  Legend& b = Enter(1);
  eng::Object* grid = Field("Mask/Grid");
  ASSERT_EQ(Apply("56,1,$56,2,Rabbit#7#1234.9#0$56,2,[b]Fox#3#10#-1$56,3,Me#9#99#4#1&2&3&4"),
            ReplyBodyResult::completed);
  EXPECT_EQ(Lines(grid), (std::vector<std::string>{"1th|VIP 7|1,234|Rabbit|-", "-th|VIP 3|10|[[]b]Fox|-"}))
      << "player names are shown with the markup off";
  EXPECT_EQ(Line(b.DungeonObj.get(), "MyInfo/"), "5th|VIP 9|99|Me|E");

  ASSERT_EQ(Apply("57,1,$57,2,Guild#12#5#2#1"), ReplyBodyResult::completed);
  EXPECT_EQ(Lines(grid), (std::vector<std::string>{"3th|LEVEL 12|5|Guild|-"})) << "a clear then adds: only the new rows";

  b.OpenRankRewardWindow();
  // Parts 4 to 6 do for the reward window what 1 to 3 do for the dungeon screen.
  ASSERT_EQ(Apply("57,4,$57,5,Guild#2#5#0$57,6,Mine#4#1#1"), ReplyBodyResult::completed);
  EXPECT_EQ(Lines(b.RankRewardObj.get()->find("inback/BelowScroll/Grid")), (std::vector<std::string>{"1th|LEVEL 2|5|Guild|-"}));
  EXPECT_EQ(Line(b.RankRewardObj.get(), "inback/MyInfo/"), "2th|LEVEL 4|1|Mine|-");

  EXPECT_EQ(Apply("56,2,Short#1#2"), ReplyBodyResult::failed) << "fewer than four fields";
  EXPECT_EQ(Apply("56,2,Bad#1#x#0"), ReplyBodyResult::failed);
  EXPECT_EQ(Lines(grid).size(), 1u) << "a refused entry adds no row";
  b.OnClickExit();
  EXPECT_EQ(Apply("56,2,Rabbit#7#1#0$56,9,x"), ReplyBodyResult::completed) << "a closed screen and another ST do nothing";
}

// Crack rows simply add 1 to the rank, so -1 becomes "0th" and 1 becomes "2th".
TEST_F(DungeonRankingRecordsTest, CrackRankingRowsFollowTheTabAndItsOwnEntryItsOwnRule) {
  auto& world = PartOf<ProcessButtonDimensionCrackPart>(ui());
  world.OpenDimentionCrack();
  eng::Object* lobby = PartOf<ProcessButtonScreensPart>(ui()).dimentionCrackObj.get();
  ASSERT_NE(lobby, nullptr);
  eng::Object* grid = lobby->find("ItemScrollview/Grid");
  // Hidden first, so that seeing it again shows the own entry's part switched it on.
  lobby->find("MyInfo")->set_active(false);
  // Set before the record arrives. Under this tab the rows read LEVEL, while the own entry still
  // reads VIP.
  RunningEventsOf(ui()).rankingeventplaytab = "2";
  ASSERT_EQ(Apply("122,1,$122,2,Ann#3#7#-1$122,2,Bo#4##1$122,3,Me#5#1#-1"), ReplyBodyResult::completed);
  const std::vector<std::string> rows = Lines(grid);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], "0th|LEVEL 3|7|Ann|-") << "rows have no dash rule";
  // Only the start is compared, as this row's score field was sent empty.
  EXPECT_EQ(rows[1].rfind("2th|LEVEL 4|", 0), 0u);
  EXPECT_TRUE(lobby->find("MyInfo")->active_self());
  EXPECT_EQ(Line(lobby, "MyInfo/"), "-|VIP 5|1|Me|-") << "the own entry's '-1' is a dash alone and always VIP";
}

}  // namespace
