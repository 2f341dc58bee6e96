// The dimension crack lobby's calendar texts, its count-down, the ranking-reward popup and
// the cache refresh before a start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/battle/boss/crack_lobby_texts.h"
#include "game/battle/boss/process_button_crack_lobby_part.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/worldmap/process_button_dimension_crack_part.h"
#include "tests/battle_boss/boss_stage.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using Reward = GameDataManager::DimentionCrackReward_;

// Texts whose arguments show, so a case sees which key and which values were used.
void SetLobbyTexts() {
  // The placeholders keep their separators in the result, so a swapped month and day or a missing
  // argument shows up in the text. The two count-down keys start with different words, which tells
  // a case which of them was chosen.
  for (auto [key, text] : {std::pair{"PB_TEXT_DIMENTIONCRACKTERM", "{0}.{1}~{2}.{3}"},
                           std::pair{"PB_TEXT_DIMENTIONCRACKTERM2", "{0}.{1}"}, std::pair{"PB_TEXT_HAUNTTIME", "fixed"},
                           std::pair{"PB_TEXT_UNTILTHEEND", "end {0}"}, std::pair{"PB_TEXT_UNTILTHEEND2", "day one {0}"},
                           std::pair{"PB_TEXT_RANKING", "th"}, std::pair{"PB_TEXT_FROMRANKING", "-"}}) {
    // All four entries of a key get the same text, so the result does not depend on the language
    // index.
    TextManager::Instance().stringTable[key] = {text, text, text, text};
  }
}

// Leaving out the time gives the first moment of the day, which the boundary cases rely on. The
// result counts in seconds, as the `left` values of the rotation test show.
int64_t Civil(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0) {
  return devicetime::FromCivil(year, month, day, hour, minute, second);
}

// The functions under test take the moment as an argument, so these cases need neither a clock
// source nor an open lobby.
class CrackLobbyTextsTest : public CleanStaticsFixture {
 protected:
  void SetUp() override {
    CleanStaticsFixture::SetUp();
    SetLobbyTexts();
    TextManager::Instance().mLanguageIndex = 0;
  }
};

TEST_F(CrackLobbyTextsTest, TheTermNamesTheDaysOfTheCrackThatRuns) {
  // `datesLabel` tells whether the term is written as dates or as the fixed text used before the
  // two-day rotation.
  struct Case {
    const char* what;
    int64_t now;
    bool datesLabel;
    std::string text;
  };
  // Sunday stands alone and the other days pair up as Monday-Tuesday, Wednesday-Thursday and
  // Friday-Saturday. The second day of a pair must therefore reach back to yesterday and the first
  // ahead to tomorrow, also over the end of a month or year. The moment of the switch itself still
  // reads as the old rotation.
  const std::vector<Case> cases{
      {"Sunday: one day", Civil(2026, 12, 27, 9), true, "12.27"},
      {"Monday: today and tomorrow", Civil(2026, 12, 28, 9), true, "12.28~12.29"},
      {"Tuesday: yesterday and today", Civil(2026, 12, 29, 23, 59, 59), true, "12.28~12.29"},
      {"Friday across the month's end", Civil(2027, 4, 30, 1), true, "04.30~05.01"},
      {"Saturday across the year's start", Civil(2027, 1, 2), true, "01.01~01.02"},
      {"before the two-day rotation", Civil(2019, 12, 20, 9), false, "fixed"},
      {"at the rotation's first moment", Civil(2019, 12, 22), false, "fixed"},
  };
  for (const Case& c : cases) {
    const cracklobby::Term term = cracklobby::TermAt(c.now);
    EXPECT_EQ(term.datesLabel, c.datesLabel) << c.what;
    EXPECT_EQ(term.text, c.text) << c.what;
  }
}

TEST_F(CrackLobbyTextsTest, TheCountDownRunsToTheEndOfTheTermAndStartsOverPastIt) {
  // The count always aims at the next midnight, even on the first day of a pair: Monday 10:00
  // gives 14 hours, not 38, and the "day one" text says that another day follows. Whole days are
  // dropped from the display, so exactly 24 hours reads 00:00:00 and one second later 23:59:59. In
  // the old rotation a count ends at noon and another at midnight.
  struct Case {
    const char* what;
    int64_t now;
    std::string text;
  };
  const std::vector<Case> cases{
      {"Monday: the first of two days", Civil(2026, 12, 28, 10), "day one 14:00:00"},
      {"Monday, one second left", Civil(2026, 12, 28, 23, 59, 59), "day one 00:00:01"},
      {"Tuesday's first moment: a whole day left", Civil(2026, 12, 29), "end 00:00:00"},
      {"Tuesday, one second past its start", Civil(2026, 12, 29, 0, 0, 1), "end 23:59:59"},
      {"Sunday", Civil(2026, 12, 27, 18, 30), "end 05:30:00"},
      {"old rotation, morning: until noon", Civil(2019, 12, 20, 11, 59, 59), "end 00:00:01"},
      {"old rotation, noon: until midnight", Civil(2019, 12, 20, 12), "end 12:00:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(cracklobby::CountDownText(c.now), c.text) << c.what;
}

// The clock is fixed at a Monday, 10:00, so the crack, the term and the remaining time do not
// depend on the day the tests run. Screen() and Popup() read the owner's handles and are null
// while nothing is open.
class CrackLobbyDisplayTest : public boss_test::BossStageTest {
 protected:
  void SetUp() override {
    BossStageTest::SetUp();
    SetLobbyTexts();
    devicetime::SetSource([] { return Civil(2026, 12, 28, 10); });  // a Monday
    Player(game()).Data_DimentionCrackUser = {"", "", "", "", ""};
    ClearRecords();
  }
  void TearDown() override {
    // The clock source is shared by the whole process and would otherwise carry this test's day
    // into the next one.
    devicetime::SetSource(nullptr);
    BossStageTest::TearDown();
  }
  eng::Object* Screen() override { return PartOf<ProcessButtonScreensPart>(ui()).dimentionCrackObj.get(); }
  eng::Object* Popup() { return PartOf<ProcessButtonScreensPart>(ui()).rankingeventrewardobj.get(); }
  // Tests that need their own table rows apply them before this call, so that the lobby already
  // finds them when it opens.
  void Open() {
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::DimentionCrack, "");
    step(2);
  }
  combat_test::TableWriter tables_;
};

TEST_F(CrackLobbyDisplayTest, TheLobbyShowsItsTermAndCountsDownOnceItIsOpen) {
  Open();
  ASSERT_NE(Screen(), nullptr);
  EXPECT_EQ(LabelAt("1"), "12.28~12.29");
  EXPECT_FALSE(Shown("2"));
  ASSERT_TRUE(run_until([&] { return !LabelAt("time").empty(); }));
  EXPECT_EQ(LabelAt("time"), "day one 14:00:00");

  // The count-down follows the rotation: on Tuesday Monday's crack still runs.
  devicetime::SetSource([] { return Civil(2026, 12, 29, 22); });
  // Tuesday 22:00 is the second day of the pair, so the text changes to the "end" form with two
  // hours left until midnight.
  ASSERT_TRUE(run_until([&] { return LabelAt("time") == "end 02:00:00"; }));
  auto& world = PartOf<ProcessButtonDimensionCrackPart>(ui());
  // The part keeps the running crack as a number while the lookup returns text, hence the
  // conversion.
  EXPECT_EQ(world.currentDimentionCrackEventIndex,
            std::stoi(PartOf<ProcessButtonContentPart>(ui()).GetCurrentDimentionCrack()));
  EXPECT_TRUE(world.IsCollectDimentionCrackTime);

  // Gone with its screen: the next passes leave the crack shown alone.
  Screen()->destroy();
  step(1);
  // The 0 is a marker. A count-down that survived its screen would write the running crack's index
  // over it within the 120 steps.
  world.currentDimentionCrackEventIndex = 0;
  step(120);
  EXPECT_EQ(world.currentDimentionCrackEventIndex, 0);
}

TEST_F(CrackLobbyDisplayTest, TheRankRewardButtonListsTheBandsAndAsksForTheRanking) {
  auto& bands = GameDataManager::dimentionCrackReward;
  // The rewards are alternating kind and value cells from column 3 on: {"1", "1"} fills columns 3
  // and 4, and three pairs reach column 8. The cast relies on these columns being consecutive.
  const auto band = [&](int32_t row, const char* start, const char* end, std::vector<const char*> pairs) {
    tables_.Cell(bands, row, Reward::Index, std::to_string(row));
    tables_.Cell(bands, row, Reward::StartRank, start);
    tables_.Cell(bands, row, Reward::EndRank, end);
    for (size_t i = 0; i < pairs.size(); ++i) tables_.Cell(bands, row, static_cast<Reward>(3 + i), pairs[i]);
  };
  // Goods 1 has an icon in the fixture goods table.
  band(1, "1", "1", {"1", "1"});
  // The third pair has a kind but an empty value, so this band shows two slots, not three. For
  // kind 23 the value is a girl's id and not a count: her name appears where the number would be.
  band(2, "4", "10", {"1", "2", "23", "2", "1", ""});
  // An item, an emblem and a kind the goods table gives no icon.
  band(3, "11", "20", {"21", "3", "237", "5", "999", "5"});
  // A row with an empty index is not listed, which is why the grid holds 3 rows although 4 were
  // written.
  tables_.Cell(bands, 4, Reward::Index, "");
  tables_.Apply();
  Open();
  const size_t from = SentTotalpackets().size();
  click("UI Root/base/MonsterContents/RankReward");
  eng::Object* popup = Popup();
  ASSERT_NE(popup, nullptr);
  std::vector<std::string> ranking;
  // Opening the popup may send other packets too, so only ranking requests that end in ",2," are
  // kept. Comparing the whole list also catches a request sent twice.
  for (const std::string& d : SentTotalpackets(from)) {
    if (d.starts_with("44,") && d.ends_with(",2,")) ranking.push_back(d);
  }
  EXPECT_EQ(ranking,
            std::vector<std::string>{"44," + PartOf<ProcessButtonContentPart>(ui()).GetCurrentDimentionCrack() + ",2,"});

  eng::Object* grid = popup->find("NormalScroll/Grid");
  ASSERT_EQ(grid->child_count(), 3u);
  struct Slot {
    std::string needlevel;
    std::string shownPicture;
  };
  // The names of all active pictures are joined, so a slot showing two at once gives a combined
  // name such as "Sprite3GirlIcon" and fails the comparison. Every slot must contain all five
  // children, since the lookup result is used unchecked.
  const auto slots = [](eng::Object* row) {
    std::vector<Slot> out;
    eng::Object* g = row->find("Grid");
    for (size_t i = 0; i < g->child_count(); ++i) {
      eng::Object* slot = g->child(i);
      std::string picture;
      for (const char* p : {"Sprite3", "GirlIcon", "ItemIcon", "EmblemTitle", "EventIcon"}) {
        if (slot->find(p)->active_self()) picture += p;
      }
      out.push_back({slot->find<eng::ui::Label>("needlevel")->text(), picture});
    }
    return out;
  };
  const auto text = [](eng::Object* row, const char* path) { return row->find<eng::ui::Label>(path)->text(); };
  // A band whose start and end are equal shows a single rank, 1 followed by "th". Otherwise both
  // ends are joined by the "-" text, as in 4-10th.
  EXPECT_EQ(text(grid->child(0), "st"), "1th");
  EXPECT_EQ(text(grid->child(1), "st"), "4-10th");
  const std::vector<Slot> first = slots(grid->child(0));
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].needlevel, "") << "one of a goods shows no count";
  EXPECT_EQ(first[0].shownPicture, "Sprite3");
  const std::vector<Slot> second = slots(grid->child(1));
  ASSERT_EQ(second.size(), 2u) << "a reward without its count is left out";
  EXPECT_EQ(second[0].needlevel, "2");
  EXPECT_EQ(second[1].shownPicture, "GirlIcon");
  EXPECT_EQ(second[1].needlevel, Util::GetGirlName("2"));
  const std::vector<Slot> third = slots(grid->child(2));
  ASSERT_EQ(third.size(), 3u);
  // The second value of this pair, 3, is an item id, so the slot carries the item's text rather
  // than a count; the emblem beside it carries no text at all.
  EXPECT_EQ(third[0].shownPicture, "ItemIcon");
  EXPECT_EQ(third[0].needlevel, GameDataManager::GetItemTemplateTextData(3, 4));
  EXPECT_EQ(third[1].shownPicture, "EmblemTitle");
  EXPECT_EQ(third[1].needlevel, "");
  EXPECT_EQ(third[2].shownPicture, "EventIcon");
  EXPECT_EQ(third[2].needlevel, "5") << "a goods without an icon still counts";
  EXPECT_FALSE(popup->find("Button")->active_self());

  click("UI Root/base/EventReward/MainNameTab/Close");
  step(1);
  EXPECT_EQ(Popup(), nullptr);
}

TEST_F(CrackLobbyDisplayTest, TheStartRefreshesTheCachesThePowerFormulaReads) {
  Open();
  playerinfo& p = Player(game());
  // The fixture's three girls add nothing to this group, so a fresh calculation must give 0, and
  // 777 can only remain if the start skipped it. No step follows the call: the refresh has to
  // happen inside it.
  p.groupstatup.group6girl_statup = 777;  // left over from an older inventory
  PartOf<ProcessButtonDimensionCrackPart>(ui()).StartBattleDimentionCrack();
  EXPECT_EQ(p.groupstatup.group6girl_statup, 0);
}

// The rotation over two weeks, one before the two-day rotation and one after it: which
// crack runs, what the term reads and which key and end the count-down takes.
TEST_F(CrackLobbyDisplayTest, TheRotationOverTwoWeeksBeforeAndAfterTheSwitch) {
  using Crack = GameDataManager::DimentionCrackTemplate_;
  // Weekdays count from 0 for Sunday, so row 1 is Sunday's crack and row 7 Saturday's.
  for (int32_t i = 1; i <= 7; ++i) {
    tables_.Cell(GameDataManager::dimentionCrackTemplate, i, Crack::Index, std::to_string(i));
    tables_.Cell(GameDataManager::dimentionCrackTemplate, i, Crack::DayOfWeek, std::to_string(i - 1));
  }
  tables_.Apply();
  // `left` is in seconds. In the first week every day has its own crack and 10:00 is two hours
  // before noon. In the second week Tuesday, Thursday and Saturday repeat the row of the day
  // before, so rows 3, 5 and 7 do not come up, and 10:00 is 14 hours before midnight.
  struct Case {
    int64_t now;
    const char* crack;
    const char* term;
    const char* key;
    int64_t left;
  };
  const int64_t h = 3600;
  // 10:00 on every day; the crack of weekday d is row d + 1.
  const std::vector<Case> cases{
      {Civil(2019, 12, 15, 10), "1", "fixed", "PB_TEXT_UNTILTHEEND", 2 * h},
      {Civil(2019, 12, 16, 10), "2", "fixed", "PB_TEXT_UNTILTHEEND", 2 * h},
      {Civil(2019, 12, 17, 10), "3", "fixed", "PB_TEXT_UNTILTHEEND", 2 * h},
      {Civil(2019, 12, 18, 10), "4", "fixed", "PB_TEXT_UNTILTHEEND", 2 * h},
      {Civil(2019, 12, 19, 10), "5", "fixed", "PB_TEXT_UNTILTHEEND", 2 * h},
      {Civil(2019, 12, 20, 10), "6", "fixed", "PB_TEXT_UNTILTHEEND", 2 * h},
      {Civil(2019, 12, 21, 10), "7", "fixed", "PB_TEXT_UNTILTHEEND", 2 * h},
      {Civil(2026, 12, 27, 10), "1", "12.27", "PB_TEXT_UNTILTHEEND", 14 * h},
      {Civil(2026, 12, 28, 10), "2", "12.28~12.29", "PB_TEXT_UNTILTHEEND2", 14 * h},
      {Civil(2026, 12, 29, 10), "2", "12.28~12.29", "PB_TEXT_UNTILTHEEND", 14 * h},
      {Civil(2026, 12, 30, 10), "4", "12.30~12.31", "PB_TEXT_UNTILTHEEND2", 14 * h},
      {Civil(2026, 12, 31, 10), "4", "12.30~12.31", "PB_TEXT_UNTILTHEEND", 14 * h},
      {Civil(2027, 1, 1, 10), "6", "01.01~01.02", "PB_TEXT_UNTILTHEEND2", 14 * h},
      {Civil(2027, 1, 2, 10), "6", "01.01~01.02", "PB_TEXT_UNTILTHEEND", 14 * h},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(devicetime::DateText(c.now));
    // Only GetCurrentDimentionCrack() needs the clock; the two calls after it are given the moment
    // directly. The time is captured by value because the source stays installed until TearDown(),
    // after `cases` is gone.
    devicetime::SetSource([now = c.now] { return now; });
    EXPECT_EQ(PartOf<ProcessButtonContentPart>(ui()).GetCurrentDimentionCrack(), c.crack);
    EXPECT_EQ(cracklobby::TermAt(c.now).text, c.term);
    const cracklobby::CountDown end = cracklobby::CountDownAt(c.now);
    // The key is a C string, so its characters are compared and not the pointers.
    EXPECT_STREQ(end.key, c.key);
    EXPECT_EQ(end.left, c.left);
  }
}

}  // namespace
