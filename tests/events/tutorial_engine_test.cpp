/*
 * Runs tutorials from a step table built in each test: the table is sorted into one list of step
 * ids per type, StartTutorial picks a type, and taps, skips or a timer move tutorialsubindex
 * through its steps. The end of a tutorial is seen as request 17 with the type and the last step
 * reached. The tests move game time by hand and compare only the requests sent after a count they
 * took beforehand. The later tests cover the adventure report that waits for a tutorial, the
 * guide's speeches, which use the same guide object, and repeated claims.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/battle/adventure/process_button_adventure_part.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/events/process_button_tutorial_part.h"
#include "game/events/process_button_typewriter_part.h"
#include "game/events/tutorial/process_button_guide_speech_part.h"
#include "game/lobby/process_button_achievement_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "support/clean_statics_fixture.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"

namespace {

using Col = GameDataManager::tutorialTemplate_;
using Tutorial = GameDataManager::TutorialType_;
using UI = ProcessButtonCorePart::UI_STATE;
using test_support::GridRows;
using Log = std::vector<std::string>;
using Cells = std::vector<std::pair<Col, std::string>>;

// Builds one table row; columns not named in cells stay empty, which the tests use for steps
// without a duration or a template.
std::string Step(int id, int type, Cells cells = {}) {
  cells.emplace_back(Col::tutorialtype, std::to_string(type));
  return GridRows::Row(std::to_string(id), Col::max, cells);
}

class SortTutorial : public CleanStaticsFixture {};

// The lists hold step ids in row order. In the first case step 5 returns to type 2 after type 3
// has begun, so it is dropped and type 2 keeps only step 3. The scan begins at type 1, which is
// why a table starting with type 4 still yields an empty list for type 1.
TEST_F(SortTutorial, TheFirstRunOfATypeWinsAndAnEmptyTypeEndsTheScan) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::map<int32_t, std::vector<int32_t>> lists;
  } cases[] = {
      {"two runs, the second of type 2 dropped",
       {Step(1, 1), Step(2, 1), Step(3, 2), Step(4, 3), Step(5, 2)},
       {{1, {1, 2}}, {2, {3}}, {3, {4}}}},
      {"a first row of type 4: type 1 gets an empty list",
       {Step(1, 4), Step(2, 4)},
       {{1, {}}, {4, {1, 2}}}},
      {"an empty type ends the scan",
       {Step(1, 1), GridRows::Row("2", Col::max, {}), Step(3, 5)},
       {{1, {1}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GridRows rows;
    rows.Fill(GameDataManager::tutorialTemplate, c.rows);
    ASSERT_TRUE(GameDataManager::sorttutorial());
    EXPECT_EQ(GameDataManager::tutorialsortdata, c.lists);
  }
}

// The game stage with a tutorial table of its own; the guide object is "UI Root/base/Guide".
class TutorialEngine : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    for (const char* key : {"TUTO_A", "TUTO_B", "TUTO_C", "PB_TEXT_ODRAVELIN"}) {
      // All four texts equal the key, so the expected strings do not depend on the slot the game
      // reads.
      TextManager::Instance().stringTable[key] = {key, key, key, key};
    }
    SettleRequests();
  }
  // The sort has to follow each fill, since tutorials run from the sorted lists. A failed
  // assertion here leaves only this helper, not the calling test.
  void Table(const std::vector<std::string>& steps) {
    m_rows.Fill(GameDataManager::tutorialTemplate, steps);
    ASSERT_TRUE(GameDataManager::sorttutorial());
  }
  ProcessButtonTutorialPart& Part() { return PartOf<ProcessButtonTutorialPart>(ui()); }
  ProcessButtonTypewriterPart& Typewriter() { return PartOf<ProcessButtonTypewriterPart>(ui()); }
  // Looked up afresh on each call, because the guide is destroyed at the end of a tutorial and
  // replaced when it is rebuilt.
  eng::Object* Guide() { return PartOf<ProcessButtonScreensPart>(ui()).Tutorialobj.get(); }
  void Next() { click("UI Root/base/Guide/button"); }
  // Lets half a second pass so the typewriter can finish the text. That time also counts towards
  // the current step's gate.
  std::string Contents() {
    advance(0.5f);
    return Guide()->find<eng::ui::Label>("Contents")->text();
  }

  GridRows m_rows;
};

TEST_F(TutorialEngine, TheGateHoldsTapsUntilTheStepsDurationAndTheEndReportsOnce) {
  // Steps 1 to 3 form the type 5 tutorial; step 4 has another type and so marks its end.
  Table({Step(1, 5, {{Col::desc, "TUTO_A"}, {Col::prefab, "tutorial_01"}, {Col::duration, "5000"}}),
         Step(2, 5, {{Col::desc, "TUTO_B"}, {Col::duration, "3000"}}),
         Step(3, 5, {{Col::desc, "TUTO_C"}, {Col::name2, "nickname"}}), Step(4, 6)});
  // Taken before the start, because a tutorial without steps reports from inside StartTutorial.
  const size_t from = RequestCount();
  RecordSounds();
  Part().StartTutorial(Tutorial::getstat1 /* 30 */, false);
  // Type 30 has no steps here: it ends at once and says so.
  EXPECT_EQ(SentData(17, from), Log{"30,0"});
  EXPECT_EQ(Guide(), nullptr);

  Part().StartTutorial(static_cast<Tutorial>(5), false);
  EXPECT_EQ(Typewriter().tutorialtextfull, "TUTO_A");
  ASSERT_TRUE(Part().tutorialStepTemplate.alive());
  // 100 ms in: the tap is dropped and the step template stays.
  advance(0.1f);
  Next();
  EXPECT_EQ(Part().tutorialsubindex, 1);
  EXPECT_TRUE(Part().tutorialStepTemplate.alive());
  // The first step waits 900 ms, not its own five seconds.
  advance(0.8f);
  Next();
  EXPECT_EQ(Part().tutorialsubindex, 2);
  EXPECT_FALSE(Part().tutorialStepTemplate.alive());
  EXPECT_EQ(Contents(), "TUTO_B");
  // With the half second spent in Contents this makes 2.8 s, just short of the step's 3000 ms, so
  // the tap is dropped. Another 0.3 s gives 3.1 s and the next tap counts.
  advance(2.3f);
  Next();
  EXPECT_EQ(Part().tutorialsubindex, 2);
  advance(0.3f);
  Next();
  EXPECT_EQ(Part().tutorialsubindex, 3);
  // The player speaks: her nickname on "Other" and the second script sound.
  EXPECT_EQ(Guide()->find<eng::ui::Label>("Other")->text(), Player(game()).Data_string[playerinfo::ST_characterdata_string::nickname]);
  EXPECT_FALSE(Guide()->find("Opponent")->active_self());
  EXPECT_EQ(Sounds().back(), 119);
  // An empty duration holds 900 ms.
  advance(0.8f);
  Next();
  EXPECT_EQ(Part().tutorialsubindex, 3);
  const size_t before = RequestCount();
  // 0.8 s was too early; this brings the wait to 1.0 s, past the 900 ms.
  advance(0.2f);
  Next();
  // Type 5 ended on its third step. Request 46 stays unsent because no adventure stage was waiting
  // for this tutorial.
  EXPECT_EQ(SentData(17, before), Log{"5,3"});
  EXPECT_TRUE(SentData(46, before).empty());
  EXPECT_EQ(Guide(), nullptr);
  // The end resets the type and puts the index back to 1, ready for the next start.
  EXPECT_EQ(Part().curtutorialtype, Tutorial::none);
  EXPECT_EQ(Part().tutorialsubindex, 1);
  // With nothing running an advance changes nothing.
  Part().ProcessTutorial(0, false);
  EXPECT_EQ(Part().tutorialsubindex, 1);
  EXPECT_EQ(SentData(17, before), Log{"5,3"});
}

TEST_F(TutorialEngine, SkipAdvancesAtOnceAndARebuiltGuideKeepsItsButtons) {
  Table({Step(1, 5, {{Col::desc, "TUTO_A"}}), Step(2, 5, {{Col::desc, "TUTO_B"}}),
         Step(3, 5, {{Col::desc, "TUTO_C"}})});
  Part().StartTutorial(static_cast<Tutorial>(5), false);
  // Clicked with no time passed since the start: unlike the button, skip does not wait for the
  // gate.
  click("UI Root/base/Guide/skip");
  EXPECT_EQ(Part().tutorialsubindex, 2);
  EXPECT_EQ(Contents(), "TUTO_B");
  // The tutorial screen builds a fresh guide object showing the next step; its buttons work.
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::tutorial, "");
  // The index goes from 2 to 3 without a tap, as the rebuilt guide shows the following step.
  step(2);
  EXPECT_EQ(Part().tutorialsubindex, 3);
  const size_t before = RequestCount();
  // The step now shown has no duration, so a full second takes it past the 900 ms gate, and the
  // tap then ends the tutorial.
  advance(1.0f);
  Next();
  EXPECT_EQ(SentData(17, before), Log{"5,3"});
}

TEST_F(TutorialEngine, StepTemplatesNamedOutsideTheirFolderAreNotOpened) {
  // Separators of either kind and the parent folder name are refused. The tutorial itself still
  // starts and stays on its first step, only without a template.
  for (const char* name : {"../Lobby", "a/b", "a\\b", ".."}) {
    SCOPED_TRACE(name);
    Table({Step(1, 5, {{Col::desc, "TUTO_A"}, {Col::prefab, name}}), Step(2, 5)});
    Part().StartTutorial(static_cast<Tutorial>(5), false);
    EXPECT_FALSE(Part().tutorialStepTemplate.alive());
    EXPECT_TRUE(logged(eng::LogLevel::warning, "is not a plain name"));
    EXPECT_EQ(Part().tutorialsubindex, 1);
  }
}

TEST_F(TutorialEngine, TheIntroTemplatesSkipAdvancesOnceAndItsTimerNoMore) {
  // prefabtime is in seconds, while duration is in milliseconds.
  Table({Step(1, 1, {{Col::prefab, "tutorial_01"}, {Col::prefabtime, "3"}}), Step(2, 1, {{Col::desc, "TUTO_B"}}),
         Step(3, 1, {{Col::desc, "TUTO_C"}})});
  Part().StartTutorial(Tutorial::intro_basestat, false);
  ASSERT_TRUE(Part().tutorialStepTemplate.alive());
  click("UI Root/base/tutorial_01/skip");
  EXPECT_EQ(Part().tutorialsubindex, 2);
  // Goes past the 3 s at which the skipped template's timer would have fired; a timer still
  // running would move the index to 3.
  advance(3.5f);
  EXPECT_EQ(Part().tutorialsubindex, 2);
  // Left alone, the timer advances by itself.
  Table({Step(1, 1, {{Col::prefab, "tutorial_01"}, {Col::prefabtime, "3"}}), Step(2, 1, {{Col::desc, "TUTO_B"}})});
  Part().StartTutorial(Tutorial::intro_basestat, false);
  // 2.8 s is still short of the 3 s; the 0.4 s that follow make 3.2 s, so the step advances and
  // its template goes away.
  advance(2.8f);
  EXPECT_EQ(Part().tutorialsubindex, 1);
  advance(0.4f);
  EXPECT_EQ(Part().tutorialsubindex, 2);
  EXPECT_FALSE(Part().tutorialStepTemplate.alive());
}

TEST_F(TutorialEngine, AWonStagesReportWaitsForItsTutorialWhichReportsFirst) {
  std::string& flags = Player(game()).Data_string[playerinfo::ST_characterdata_string::tutorialdata];
  // Each tutorial type has its own character at its number, '0' meaning not yet seen. Only 42 and
  // 44 are open, the tutorials of stages 23 and 26.
  flags = std::string(60, '1');
  flags[42] = '0';
  flags[44] = '0';
  Table({Step(1, 42, {{Col::desc, "TUTO_A"}}), Step(2, 42, {{Col::desc, "TUTO_B"}})});
  auto& adventure = PartOf<ProcessButtonAdventurePart>(ui());
  size_t before = RequestCount();
  adventure.ProcessAdventureFinishTutorial(23, "1");
  // The win is held back while the tutorial runs, so neither request has gone out yet.
  EXPECT_TRUE(SentData(46, before).empty());
  EXPECT_TRUE(SentData(17, before).empty());
  advance(1.0f);
  // One skip for each of the two steps; the second ends the tutorial and releases the stage's
  // report, which reads result, then stage.
  click("UI Root/base/Guide/skip");
  click("UI Root/base/Guide/skip");
  EXPECT_EQ(SentData(17, before), Log{"42,2"});
  EXPECT_EQ(SentData(46, before), Log{"1,23"});
  EXPECT_FALSE(adventure.isTutorial_adventure);

  // Stage 26's tutorial has no steps: it ends inside its start and still names stage 26.
  before = RequestCount();
  adventure.ProcessAdventureFinishTutorial(26, "1");
  EXPECT_EQ(SentData(17, before), Log{"44,0"});
  EXPECT_EQ(SentData(46, before), Log{"1,26"});
  // A stage without a tutorial, and a loss, report at once.
  before = RequestCount();
  adventure.ProcessAdventureFinishTutorial(24, "1");
  SettleRequests();
  adventure.ProcessAdventureFinishTutorial(6, "0");
  EXPECT_EQ(SentData(46, before), (Log{"1,24", "0,6"}));
}

TEST_F(TutorialEngine, SpeechesReplaceEachOtherAndTheirButtonsAlwaysCloseThem) {
  auto& part = PartOf<ProcessButtonGuideSpeechPart>(ui());
  part.guidesetting(0, "hello");
  eng::Object* first = Guide();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->find<eng::ui::Label>("Opponent")->text(), "PB_TEXT_ODRAVELIN");
  part.guidesetting(0, "again");
  // Only the addresses are compared; the first guide may be gone by now and must not be read
  // through this pointer.
  EXPECT_NE(Guide(), first);
  size_t guides = 0;
  eng::Object* base = At("UI Root/base");
  // Counts the guides directly under base, each match adding 1, to show that the old speech was
  // removed and not just covered by the new one.
  for (size_t i = 0; i < base->child_count(); ++i) guides += base->child(i)->name() == "Guide";
  EXPECT_EQ(guides, 1u);
  // No battle: the adventure speech's button still closes it.
  part.guidesetting(1, "line", true);
  Next();
  step();
  EXPECT_EQ(Guide(), nullptr);
  // The delayed one shows nothing before its time.
  part.guidesetting_delay(0, "later", 0.4f);
  advance(0.3f);
  // This check means something only because the previous speech was closed above. The delay is 0.4
  // s: nothing shows at 0.3 s, and the guide is there at 0.5 s.
  EXPECT_EQ(Guide(), nullptr);
  advance(0.2f);
  EXPECT_NE(Guide(), nullptr);
}

TEST_F(TutorialEngine, TwoTapsOnAClaimSendOneRequest) {
  auto& claims = PartOf<ProcessButtonAchievementPart>(ui());
  const size_t before = RequestCount();
  claims.missionreward({}, 1, 4);
  advance(0.1f);
  // The same claim 0.1 s after the first is dropped, so one request is sent for both calls.
  claims.missionreward({}, 1, 4);
  advance(0.2f);
  EXPECT_EQ(SentData(24, before), Log{"1,4"});
  // A different claim, made 0.3 s after the first, goes through, so the guard against repeated
  // taps does not block later claims.
  claims.missionreward({}, 2, 7);
  advance(0.3f);
  EXPECT_EQ(SentData(24, before), (Log{"1,4", "2,7"}));
}

}  // namespace
