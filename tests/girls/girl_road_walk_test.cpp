#include <gtest/gtest.h>

#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/girls/game_manager_start_choice_part.h"
#include "game/girls/girls_state.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "support/game_stage_fixture.h"

namespace {

// The girl road against the local server's scripted replies: from the girl list's search
// button to a search of area 2, the found girls, a won normal try, and back out to the
// lobby by the back key.
class GirlRoadWalk : public GameStageFixture {};

TEST_F(GirlRoadWalk, SearchFindTryAndBackToTheLobby) {
  ProcessButton& ui = this->ui();
  step(2);
  PartOf<ProcessButtonSwitchPart>(ui).ChangeUI(ProcessButtonCorePart::UI_STATE::relation, "");
  step();
  // The empty list's search button: the list that shows it is not built here yet.
  eng::Object* search = At("UI Root/base/Relation/NoItemMessage/Search");
  ASSERT_NE(search, nullptr);
  search->parent()->set_active(true);
  click("UI Root/base/Relation/NoItemMessage/Search");
  ASSERT_TRUE(run_until([&] { return PartOf<ProcessButtonScreensPart>(ui).searchobj.alive(); }));
  click("UI Root/base/Search/scrollview/NumberOfCace/SearchItem_2/Search3");
  ASSERT_TRUE(run_until([&] { return PartOf<ProcessButtonScreensPart>(ui).searchChoice.alive() && GirlsStateOf(ui).searchchoiceItem[0].alive(); }));
  EXPECT_EQ(PartOf<GameManagerStartChoicePart>(game()).choicegirlids, (std::array<int32_t, 4>{1, 2, 3, 4}));
  world().input().tap(*GirlsStateOf(ui).searchchoiceItem[0].get()->find("ButtonNor"));
  ASSERT_TRUE(run_until([&] { return PartOf<ProcessButtonScreensPart>(ui).SearchChoice_Girldetail.alive(); }));
  EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui).SearchChoice_Girldetail.get()->find("Success")->active_self());
  EXPECT_TRUE(PartOf<GameManagerStartChoicePart>(game()).choicegirllistIDs[0]);
  world().input().back_key();
  ASSERT_TRUE(run_until([&] { return !PartOf<ProcessButtonScreensPart>(ui).SearchChoice_Girldetail.alive(); }));
  EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui).searchChoice.get()->active_self());
  world().input().back_key();
  ASSERT_TRUE(run_until([&] { return PartOf<ProcessButtonScreensPart>(ui).searchobj.alive() && !PartOf<ProcessButtonScreensPart>(ui).searchChoice.alive(); }));
  world().input().back_key();
  ASSERT_TRUE(run_until([&] { return PartOf<ProcessButtonCorePart>(ui).curUIState == ProcessButtonCorePart::UI_STATE::lobby; }));
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui).searchobj.alive());
}

}  // namespace
