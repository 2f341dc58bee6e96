/*
 * Feeds server records to the coffee house's main and ranking pages and checks what they show,
 * store and send. A 230 record opens the main page, and `page()` is null before it, so tests that
 * read the page send one and step first. Games start with a 229 record and receive check replies
 * as 233; scores, the reward flag and ranking rows come as 237, 235 and 234. The tests then read
 * labels, the ranking part's fields and the list of sent requests, where a 280 request is the
 * score report.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/data/player/device_time.h"
#include "game/lobby/minigame_counter.h"
#include "game/lobby/process_button_coffee_house_ranking_part.h"
#include "game/lobby/process_button_minigame_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/ui_state.h"
#include "support/harness/reply_entry.h"
#include "tests/minigame/minigame_stage.h"

namespace {

class CoffeeHouseTest : public MiniGameStage {
 protected:
  // Builds a game record whose start tick (the eighth field) equals the server time after the "&",
  // so the game has run for zero milliseconds. The clock is read once, as two reads could differ.
  static std::string Timed() {
    const int64_t now = minigame::ClientMillis();
    return "0#0#0#0#0#0#0#" + std::to_string(now) + "&" + std::to_string(now);
  }
  size_t Reports(size_t from) {
    size_t n = 0;
    // `rfind` with position 0 can match only at the very start, so this is a prefix test; its
    // result adds 1 or 0.
    for (const std::string& d : SentTotalpackets(from)) n += d.rfind("280,", 0) == 0;
    return n;
  }
};

// The second record ends in "#" and so has an empty ninth field, while the third has only eight
// fields; both must hide the score. The row with a score comes first, so the next one has to hide
// a score that was showing.
TEST_F(CoffeeHouseTest, TheRankingScoreShowsOnlyWithANinthField) {
  struct Case {
    const char* record;
    bool shown;
  } const cases[] = {{"0#0#0#0#0#2#0#0#1500", true}, {"0#0#0#0#0#2#0#0#", false}, {"0#0#0#0#0#2#0#0", false}};
  for (const Case& c : cases) {
    test_support::ReceiveDataST(game(), std::string("230,,") + c.record);
    step();
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->find("MyRank/MyRankScore")->active_self(), c.shown) << c.record;
  }
  // One basket takes 5 s and the counter runs in tenths of a second: 5 * 10 = 50.
  EXPECT_EQ(page()->find<eng::ui::Label>("TimeBg/Limit")->text(), "/50");
}

TEST_F(CoffeeHouseTest, TheScoreIsReportedOncePerGame) {
  test_support::ReceiveDataST(game(), "230,,0#0#0#0#0#0#0#0#");
  step();
  // Taken before the game starts, so the count covers the whole game, and the same index serves
  // both checks below.
  const size_t from = RequestCount();
  test_support::ReceiveDataST(game(), "229,," + Timed());
  // The 20.5 s part outlasts the 20 s game from the fixture's rows.
  advance(3.2f + 20.5f);
  // The local server answers the end's check, and that answer reports the score.
  ASSERT_TRUE(run_until([&] { return Reports(from) == 1; }));
  // With the flag down, the two 233 records that follow are ordinary check replies and must not
  // report again.
  EXPECT_FALSE(part().isCoffeeHouseEnd);
  test_support::ReceiveDataST(game(), "233,," + Timed());
  test_support::ReceiveDataST(game(), "233,," + Timed());
  step();
  EXPECT_EQ(Reports(from), 1u);
}

TEST_F(CoffeeHouseTest, ALostFinalCheckDoesNotReportInsideTheNextGame) {
  test_support::ReceiveDataST(game(), "230,,0#0#0#0#0#0#0#0#");
  step();
  part().isCoffeeHouseEnd = true;  // the last game's final check never came back
  const size_t from = RequestCount();
  // The start record has to take the flag down. If it stayed up, the 233 reply below, which
  // arrives in the middle of the game, would pass for the final check and report a score too
  // early.
  test_support::ReceiveDataST(game(), "229,," + Timed());
  advance(3.2f);
  test_support::ReceiveDataST(game(), "233,," + Timed());
  step();
  EXPECT_EQ(Reports(from), 0u);
}

TEST_F(CoffeeHouseTest, ScoreRecordAndHeaderOnAnOpenAndAClosedPage) {
  test_support::ReceiveDataST(game(), "237,,1200");  // no page: skipped
  test_support::ReceiveDataHeader(game(), "40,True,280,5000");
  // The ninth field is empty, so the score starts hidden and the 237 record has to show it as well
  // as fill it.
  test_support::ReceiveDataST(game(), "230,,0#0#0#0#0#0#0#0#");
  step();
  test_support::ReceiveDataST(game(), "237,,1200");
  EXPECT_EQ(page()->find<eng::ui::Label>("MyRank/MyRankScore")->text(), "1,200");
  // A score past 32 bits stops the body; the shown one stays.
  EXPECT_EQ(test_support::ReceiveDataST(game(), "237,,3000000000"), ReplyBodyResult::failed);
  EXPECT_EQ(page()->find<eng::ui::Label>("MyRank/MyRankScore")->text(), "1,200");
  // The score also arrives through the header of a 280 reply, in its last field, and is drawn with
  // the same grouping of thousands.
  test_support::ReceiveDataHeader(game(), "40,True,280,1234567");
  EXPECT_EQ(page()->find<eng::ui::Label>("MyRank/MyRankScore")->text(), "1,234,567");
  // A score that is no number is refused; the shown one stays.
  test_support::ReceiveDataHeader(game(), "40,True,280,12x");
  EXPECT_TRUE(logged(eng::LogLevel::warning, "score '12x' is not a number"));
  EXPECT_EQ(page()->find<eng::ui::Label>("MyRank/MyRankScore")->text(), "1,234,567");
  EXPECT_TRUE(page()->find("MyRank/MyRankScore")->active_self());
  // An empty score is not a bad one: it hides the label, where "12x" left the old score in view.
  test_support::ReceiveDataHeader(game(), "40,True,280,");
  EXPECT_FALSE(page()->find("MyRank/MyRankScore")->active_self());
  // The label is already hidden, so this checks that an empty 237 leaves it so.
  test_support::ReceiveDataST(game(), "237,,");
  EXPECT_FALSE(page()->find("MyRank/MyRankScore")->active_self());
}

TEST_F(CoffeeHouseTest, TheRewardFlagSetsTheButtonAndTheGroupFallsBackTo190) {
  EXPECT_EQ(rankingPart().CoffeeHouseRewardTypeIndex, "0");  // read as 190 until a flag arrives
  // No page is open yet. The flag is kept in the ranking part, and the page opened below takes its
  // reward button from there.
  test_support::ReceiveDataST(game(), "235,True,0");
  EXPECT_TRUE(rankingPart().CoffeeRewardFlag);
  EXPECT_EQ(rankingPart().CoffeeHouseRewardTypeIndex, "190");
  test_support::ReceiveDataST(game(), "230,,0#0#0#0#0#0#0#0#");
  step();
  EXPECT_TRUE(page()->find("BtnReward")->active_self());
  // With the page open the button follows the flag at once, and a group other than "0" or empty is
  // kept as sent.
  test_support::ReceiveDataST(game(), "235,False,205");
  EXPECT_FALSE(page()->find("BtnReward")->active_self());
  EXPECT_EQ(rankingPart().CoffeeHouseRewardTypeIndex, "205");
  // The flag in any letter case; a flag that is no boolean fails the record and keeps all.
  EXPECT_EQ(test_support::ReceiveDataST(game(), "235,TRUE,"), ReplyBodyResult::completed);
  EXPECT_TRUE(rankingPart().CoffeeRewardFlag);
  EXPECT_EQ(rankingPart().CoffeeHouseRewardTypeIndex, "190");
  // Each bad record carries group 207 while 190 is stored, and the stored flag is true. A record
  // that was applied in part, or a bad flag read as false, would therefore show in the checks
  // below.
  for (const char* bad : {"235,,207", "235,1,207", "235,yes,207"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(test_support::ReceiveDataST(game(), bad), ReplyBodyResult::failed);
    EXPECT_TRUE(rankingPart().CoffeeRewardFlag);
    EXPECT_EQ(rankingPart().CoffeeHouseRewardTypeIndex, "190");
  }
}

TEST_F(CoffeeHouseTest, TheRankingPageTakesRowsWhileOpenAndTheSwitchClosesIt) {
  // If this row were kept for later, the grid would hold three rows instead of two when the
  // ranking page is filled.
  test_support::ReceiveDataST(game(), "234,2,Aya#3#1500.7#0");  // no page: dropped
  test_support::ReceiveDataST(game(), "230,,0#0#0#0#0#0#0#0#");
  step();
  const size_t from = RequestCount();
  rankingPart().OpenCoffeeHouseRankingPage();
  step();
  EXPECT_EQ(page(), nullptr);  // the ranking page replaces the main page
  ASSERT_NE(rankingPart().CoffeeHouseRanking.get(), nullptr);
  const std::vector<std::string> sent = SentTotalpackets(from);
  EXPECT_NE(std::find(sent.begin(), sent.end(), "279,1,,"), sent.end());
  // The local server answers with two rows and the player's line
  // (fixtures/game/minigame.txt); a score with a fraction is cut to its whole part.
  eng::Object* ranking = rankingPart().CoffeeHouseRanking.get();
  eng::Object* grid = ranking->find("ItemScrollview/Grid");
  // Waits for the rows and for the player's line, since the checks below read both.
  ASSERT_TRUE(run_until([&] { return grid->child_count() == 2 && ranking->find("MyInfo")->active_self(); }));
  EXPECT_EQ(grid->child(0)->find<eng::ui::Label>("Score/Label")->text(), "25,000");
  EXPECT_EQ(grid->child(0)->find<eng::ui::Label>("Number/VIP")->text(), "VIP 3");
  EXPECT_FALSE(grid->child(0)->find("GuildEmblem")->active_self());
  EXPECT_TRUE(grid->child(1)->find("GuildEmblem")->active_self());
  // The emblem's layers are drawn from its part list.
  EXPECT_EQ(grid->child(1)->find<eng::ui::Sprite>("GuildEmblem/EmblemBG")->sprite_name(), "image_1");
  EXPECT_EQ(grid->child(1)->find<eng::ui::Sprite>("GuildEmblem/EmblemFrame")->sprite_name(), "image_2");
  EXPECT_EQ(ranking->find<eng::ui::Label>("MyInfo/Score/Label")->text(), "1,500");
  // A further 234 record adds to the rows already there. The fraction is cut and not rounded:
  // 1234567.9 gives 1,234,567, where rounding would give 1,234,568.
  test_support::ReceiveDataST(game(), "234,2,Aya#3#1234567.9#0");
  ASSERT_EQ(grid->child_count(), 3u);
  EXPECT_EQ(grid->child(2)->find<eng::ui::Label>("Score/Label")->text(), "1,234,567");
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI_STATE::lobby, "");
  step();
  EXPECT_EQ(rankingPart().CoffeeHouseRanking.get(), nullptr);
}

// Goods pass their kind to the detail popup and show their amount in "needlevel", which stays
// empty for an amount of one. The other kinds pass the value instead: kind 237 with value 2 gives
// the argument "2".
TEST_F(CoffeeHouseTest, RewardIconsAreDrawnAndBoundByKindWithTheEmblemsValue) {
  struct Case {
    const char* name;
    int32_t kind;
    int64_t value;
    const char* shown;
    const char* handler;
    const char* argument;
    // Null means that the label is not checked; an empty string means that it must be empty.
    const char* needlevel;
  } const cases[] = {
      {"goods with an icon", 2, 5, "Sprite3", "opengoodsdetailpopup", "text \"2\"", "5"},
      {"goods of one", 1, 1, "Sprite3", "opengoodsdetailpopup", "text \"1\"", ""},
      {"an emblem passes its value", 237, 2, "EmblemTitle", "openemblemdetailpopup", "text \"2\"", ""},
      {"an item", 21, 3, "ItemIcon", "OpenItemDetailPopup", "text \"3\"", nullptr},
      {"a guild emblem", 220, 1, "EmblemIcon", "OpenGuildEmblemDetailPopup", "text \"1\"", ""},
      {"an accessory", 322, 2, "EmblemTitle", "OpenAccessoryDetailPopup", "text \"2\"", ""},
  };
  for (const Case& c : cases) {
    // A new slot for each row keeps the handler count honest: a reused one could still carry the
    // last row's handler.
    eng::Object* icon = PartOf<ProcessButtonCorePart>(ui()).GetPrefabsBase("itemslot_items_dailypackage", true);
    ASSERT_NE(icon, nullptr);
    rankingPart().DrawCoffeeRewardIcon(icon, c.kind, c.value);
    EXPECT_TRUE(icon->find(c.shown)->active_self()) << c.name;
    const auto& entries = icon->get<eng::ui::Button>()->on_click().entries();
    ASSERT_EQ(entries.size(), 1u) << c.name;
    EXPECT_EQ(entries[0].method, c.handler) << c.name;
    EXPECT_EQ(entries[0].args.at(0).describe(), c.argument) << c.name;
    if (c.kind == 322) {
      EXPECT_EQ(icon->find<eng::ui::Sprite>("EmblemTitle")->sprite_name(), "icon_2");
      EXPECT_FALSE(icon->find("Sprite3")->active_self());
    }
    if (c.needlevel != nullptr) {
      EXPECT_EQ(icon->find<eng::ui::Label>("needlevel")->text(), c.needlevel) << c.name;
    }
    icon->destroy();
  }
}

TEST_F(CoffeeHouseTest, TheWeekRunsFromMondayToSundayAndOnASundayEndsThatDay) {
  // 2026-12-27 is a Sunday: the week began on Monday the 21st.
  const std::string sunday = minigame::WeekLabel(devicetime::FromCivil(2026, 12, 27, 23, 0));
  // Monday 00:00 is the first moment of the new week, only an hour after the Sunday sample, so the
  // two labels must differ.
  const std::string monday = minigame::WeekLabel(devicetime::FromCivil(2026, 12, 28, 0, 0));
  // Only the day numbers are looked up, so the label's layout and separators may change without
  // breaking the test.
  EXPECT_NE(sunday.find("21"), std::string::npos) << sunday;
  EXPECT_NE(sunday.find("27"), std::string::npos) << sunday;
  EXPECT_NE(monday.find("28"), std::string::npos) << monday;
  EXPECT_NE(monday.find("3"), std::string::npos) << monday;  // to Sunday the 3rd of January
  EXPECT_EQ(monday.find("21"), std::string::npos) << monday;
}

}  // namespace
