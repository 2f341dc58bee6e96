// The hall of fame's king and legend records.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "game/client/back_key_manager.h"
#include "game/net/game_manager.h"
#include "game/net/game_manager_access.h"
#include "game/pvp/game_manager_pvp_part.h"
#include "game/pvp/process_button_hall_contest_part.h"
#include "game/pvp/pvp_state.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "support/game_stage_fixture.h"

namespace {

using Dict = std::map<std::string, std::string>;

// Feeds record lists to UpdateHallOfFameList and checks the two maps it writes, then opens the
// rule popups and closes them through the back key's button. Legends, category 18, are numbered by
// their order within one call, while kings keep their category as key. Both maps are emptied in
// SetUp, because the list call replaces single entries and does not clear the rest.
class HallOfFame : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    SettleRequests();
    Kings().clear();
    Legends().clear();
  }
  Dict& Kings() { return PvpStateOf(ui()).hallofFameList; }
  Dict& Legends() { return PvpStateOf(ui()).hallofFameLegendList; }
  void Update(const std::string& list) { PartOf<GameManagerPvpPart>(game()).UpdateHallOfFameList(list); }
};

TEST_F(HallOfFame, TheListReplacesEntriesAndCountsLegendsPerCall) {
  // '@' separates entries, and the text before an entry's first '#' is its category; what follows
  // is stored unchanged. So "7#King#11#0#3#u7" is kept under 7 as "King#11#0#3#u7", and the empty
  // piece between "@@" is passed over.
  Update("7#King#11#0#3#u7@18#LegendA#1#0#2#a@@#Nobody#1@18#LegendB#2#0#4#b@2#S1 Cross#5#0#1#1_x");
  EXPECT_EQ(Kings(), (Dict{{"7", "King#11#0#3#u7"}, {"2", "S1 Cross#5#0#1#1_x"}})) << "an empty category is skipped";
  EXPECT_EQ(Legends(), (Dict{{"1", "LegendA#1#0#2#a"}, {"2", "LegendB#2#0#4#b"}}));

  // A second list: legend counting starts again at 1; a category alone and an untouched key
  // keep their old records; a category with an empty record takes it.
  Update("18#LegendC#3#0#1#c@7@2#");
  EXPECT_EQ(Legends(), (Dict{{"1", "LegendC#3#0#1#c"}, {"2", "LegendB#2#0#4#b"}}));
  EXPECT_EQ(Kings(), (Dict{{"7", "King#11#0#3#u7"}, {"2", ""}}));

  Update("");
  EXPECT_EQ(Kings().size(), 2u) << "an empty list clears nothing";
}

TEST_F(HallOfFame, TheRulePopupsCloseByTheirBackButtons) {
  ProcessButtonHallContestPart& pvp = PartOf<ProcessButtonHallContestPart>(ui());
  pvp.HallofFameRule();
  eng::Object* fame = BackKeyManager::CurrentBackKeyAction();
  ASSERT_NE(fame, nullptr);
  ASSERT_EQ(fame->name(), "Back");
  // A handle turns null once its object is destroyed, so the popup's end can be tested after the
  // click.
  eng::Handle<eng::Object> popup = fame->parent()->handle();
  ASSERT_TRUE(fame->get<eng::ui::Button>()->click());
  EXPECT_EQ(popup.get(), nullptr);

  // The contest's: a second opening replaces the first; closing shows the contest screen
  // again, or switches to it when it is gone.
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(ui());
  eng::Object& contest = At("UI Root")->create_child("ContestMain");
  contest.create_child("Close");
  contest.set_active(false);
  screens.ContestMainObj = contest.handle();
  pvp.OnClickContestQuestion();
  // Kept as a handle, because the second opening destroys this popup and a plain pointer could not
  // show that.
  eng::Handle<eng::Object> first = screens.ContestQuestionObj;
  pvp.OnClickContestQuestion();
  EXPECT_EQ(first.get(), nullptr);
  ASSERT_NE(screens.ContestQuestionObj.get(), nullptr);
  ASSERT_TRUE(BackKeyManager::CurrentBackKeyAction()->get<eng::ui::Button>()->click());
  EXPECT_EQ(screens.ContestQuestionObj.get(), nullptr);
  EXPECT_TRUE(contest.active_self());
  EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), contest.find("Close"));

  // With the contest screen destroyed there is nothing to show again, so closing the popup has to
  // log a switch to screen 117.
  contest.destroy();
  const size_t before = log_lines().size();
  pvp.OnClickContestQuestion();
  pvp.CloseContestQustionPopUp();
  EXPECT_EQ(ScreenSwitches(before), std::vector<std::string>{"screen 117"});
}

}  // namespace
