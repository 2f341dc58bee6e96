/*
 * Drives the screen switches of a running game stage through touches, the back key and direct
 * ChangeUI calls, then reads back the recorded state and which objects are active. Each test
 * starts from the settled lobby that the fixture prepares. A touch or key press is followed by
 * step() before its result is read, because input takes effect while frames run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/client/back_key_manager.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/ui_state_cases.h"
#include "support/game_stage_fixture.h"
#include "support/ui_recorder.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using Root = ProcessButtonCorePart::eMainUI;

// The game stage in the lobby with its entry replies handled.
class ScreenExits : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    SettleRequests();
    step(2);
  }
  eng::Object* MainRoot(Root r) { return PartOf<ProcessButtonCorePart>(ui()).MainUIObj[static_cast<size_t>(r)].get(); }
  // A missing object counts as not shown, the same as an inactive one. Parents count too, so an
  // active panel under a hidden parent gives false.
  bool Shown(const std::string& path) {
    eng::Object* obj = At(path);
    return obj != nullptr && obj->active_in_hierarchy();
  }
};

// The lobby's guild button opens the guild screen, whose close takes the back key and
// returns to the lobby.
TEST_F(ScreenExits, TheGuildButtonOpensTheGuildAndItsCloseComesBack) {
  ASSERT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, UI::lobby);
  // The pointer is kept across both switches, so the final check relies on the lobby's root
  // outliving the guild screen.
  eng::Object* lobby = MainRoot(Root::lobby);
  ASSERT_NE(lobby, nullptr);
  world().input().touch(lobby->find("BtnGuild")->handle());
  step(3);
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, UI::Guild);
  eng::Object* guild = PartOf<ProcessButtonScreensPart>(ui()).guildobj.get();
  ASSERT_NE(guild, nullptr);
  eng::Object* close = guild->find("MainNameTab/Close");
  EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), close);
  world().input().touch(close->handle());
  step(3);
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, UI::lobby);
  EXPECT_TRUE(lobby->active_in_hierarchy());
}

// Every state whose screen is not built yet: the switch leaves the shown screen and its
// state, sends nothing and reaches no seam.
TEST_F(ScreenExits, AStateNotBuiltYetLeavesTheShownScreen) {
  eng::Object* lobby = MainRoot(Root::lobby);
  ASSERT_NE(lobby, nullptr);
  for (const UI state : ui::ScreensNotBuilt()) {
    SCOPED_TRACE(ProcessButtonCorePart::UIStateNameOf(state));
    // Both counts are taken anew for each state, so a request or log line is charged to the state
    // whose switch caused it.
    const size_t requests = RequestCount();
    const size_t lines = log_lines().size();
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(state, "");
    step(2);
    EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, UI::lobby);
    EXPECT_TRUE(lobby->active_self());
    EXPECT_EQ(RequestCount(), requests);
    // rfind from position 0 returns 0 only when the line begins with "seam "; a line that holds
    // the word further in passes.
    for (size_t i = lines; i < log_lines().size(); ++i) {
      EXPECT_NE(log_lines()[i].text.rfind("seam ", 0), 0u) << log_lines()[i].text;
    }
  }
}

// The relation screen: its back key leaves as its close button does.
TEST_F(ScreenExits, TheBackKeyLeavesTheRelationScreenAsItsClose) {
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::relation, "");
  step(2);
  eng::Object* relation = MainRoot(Root::relation);
  ASSERT_NE(relation, nullptr);
  ASSERT_TRUE(relation->active_self());
  EXPECT_EQ(test_support::ClickBindings(relation->find("NoItemMessage/Search")),
            "ChangeUI(enum ProcessButton::UI_STATE 7, text \"\")");
  // Set by hand so that the key press does not depend on the value the switch left in the flag.
  PartOf<GameManagerBackKeyPart>(game()).EnableBackKey = true;
  world().input().back_key();
  step(3);
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, UI::lobby);
  EXPECT_FALSE(relation->active_self());
  EXPECT_TRUE(MainRoot(Root::lobby)->active_self());
}

// The UI root's panels that the introduction and the album's lists show.
TEST_F(ScreenExits, TheIntroductionAndTheGirlListsShowTheirPanels) {
  const std::vector<std::string> panels = {"IntroD", "NormalGirlList", "SpecialGirlList", "FaceGram"};
  // The panels must exist before the cases run: the loop below calls set_active on them unchecked,
  // and Shown would report a missing panel as merely hidden.
  for (const std::string& panel : panels) {
    ASSERT_NE(At("UI Root/" + panel), nullptr) << panel;
  }
  struct Case {
    UI state;
    std::vector<std::string> shown;
  } cases[] = {
      {UI::introduction, {"IntroD"}},
      {UI::NormalGirlList, {"NormalGirlList", "FaceGram"}},
      {UI::SpecialGirlList, {"SpecialGirlList", "FaceGram"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ProcessButtonCorePart::UIStateNameOf(c.state));
    // Hiding all four first keeps one case from passing on what the last one showed. FaceGram is
    // expected in both list cases, so without this the second could pass without showing it.
    for (const std::string& panel : panels) At("UI Root/" + panel)->set_active(false);
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(c.state, "");
    for (const std::string& panel : panels) {
      const bool expected = std::find(c.shown.begin(), c.shown.end(), panel) != c.shown.end();
      EXPECT_EQ(Shown("UI Root/" + panel), expected) << panel;
    }
  }
}

}  // namespace
