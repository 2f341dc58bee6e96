#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/girls/girls_state.h"
#include "game/girls/process_button_date_course_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "support/game_stage_fixture.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;

// A date against the local server's scripted replies: from the relation screen to the date
// screen of found girl 3001, a course, the reply's gauge, reaction and rebuilt list, the
// reaction closed by a tap, and back to the relation screen by the back key.
class DateWalk : public GameStageFixture {};

TEST_F(DateWalk, RelationDateCourseReactionAndBack) {
  ProcessButton& ui = this->ui();
  step(2);
  PartOf<ProcessButtonSwitchPart>(ui).ChangeUI(UI::relation, "");
  step();
  // The girl list's row binds this with her key; the list is not built here yet.
  PartOf<ProcessButtonDateCoursePart>(ui).click_relation_date(nullptr, 3001);
  ASSERT_TRUE(run_until([&] { return PartOf<ProcessButtonScreensPart>(ui).date.alive(); }));
  eng::Object* list = PartOf<ProcessButtonScreensPart>(ui).date.get()->find("scrollview/Cources");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->child_count(), 1u) << "her grade 2 takes the normal course 1 only";
  EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui).date.get()->find<eng::ui::Label>("Tab/GageBack/Label")->text(), "2 / 10");
  world().input().tap(*list->child(0)->find("Button"));
  ASSERT_TRUE(run_until([&] { return PartOf<ProcessButtonScreensPart>(ui).reactionobject_date.alive(); }));
  EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui).reactionobject_date.get()->find("Layer/Good")->active_self());
  EXPECT_EQ(GirlsStateOf(ui).dategagepointTo, 7);
  EXPECT_TRUE(GirlsStateOf(ui).autodateServerReceiveFlag);
  world().input().tap(*PartOf<ProcessButtonScreensPart>(ui).reactionobject_date.get()->find("boxcheck"));
  ASSERT_TRUE(run_until([&] { return !PartOf<ProcessButtonScreensPart>(ui).reactionobject_date.alive(); }));
  world().input().back_key();
  ASSERT_TRUE(run_until([&] { return PartOf<ProcessButtonCorePart>(ui).curUIState == UI::relation; }));
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui).date.alive());
}

}  // namespace
