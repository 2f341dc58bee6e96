/*
 * Checks how click handlers are bound to a button by name and arguments, on the controller, on a
 * component or after a delay. The tests bind, click, and then compare what ran: the component
 * writes its calls into a list, while the controller's screen switches are read from the recorder.
 * The rule behind most cases is that a binding with exactly three handler arguments replaces the
 * button's list, while the other counts tried here append to it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/handlers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_screens_part.h"
#include "support/game_stage_fixture.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;

// A screen with handlers of its own, one of them named like a controller handler.
class BattleScreen : public eng::Component {
 public:
  // The order of the entries is the order of the calls, which is how the tests see what stands
  // first in the click list.
  std::vector<std::string> calls;
  // The "screen" prefix tells this handler from the controller's handler of the same name, which
  // shows up as a screen switch instead.
  void ChangeUIClick(ProcessButtonCorePart::UI_STATE s) { calls.push_back("screen ChangeUIClick " + std::to_string(int(s))); }
  void Two(int32_t a, int32_t b) { calls.push_back("Two " + std::to_string(a) + " " + std::to_string(b)); }
  void Three(int32_t a, int32_t b, int32_t c) {
    calls.push_back("Three " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c));
  }
  void Four(eng::ui::ObjectRef o, int32_t a, int32_t b, int32_t c) {
    calls.push_back("Four " + std::string(o ? o.get()->name() : "none") + " " + std::to_string(a) + " " +
                    std::to_string(b) + " " + std::to_string(c));
  }
  // Bindings look handlers up by these texts, so a handler that is missing here can't be bound by
  // name.
  static void bind_handlers(eng::ui::Handlers<BattleScreen>& t) {
    t.add<&BattleScreen::ChangeUIClick>("ChangeUIClick");
    t.add<&BattleScreen::Two>("Two");
    t.add<&BattleScreen::Three>("Three");
    t.add<&BattleScreen::Four>("Four");
  }
};

class ClickBinding : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    m_button = &world().create("TestButton");
    m_button->add<eng::ui::Button>();
    m_screen = &world().create("Battle").add<BattleScreen>();
    // Taken at the end of SetUp, so that switches made while the stage was starting are not
    // counted by Switches().
    m_switchStart = screens().switches().size();
  }
  eng::ui::Button& Button() { return *m_button->get<eng::ui::Button>(); }
  size_t Entries() { return Button().on_click().entries().size(); }
  // Switches the controller asked for, in order ("10", "20" ...).
  std::vector<std::string> Switches() const { return screens().States(m_switchStart); }

  eng::Object* m_button = nullptr;
  BattleScreen* m_screen = nullptr;
  size_t m_switchStart = 0;
};

// The second and third bindings name the same handler, so the list keeps its one entry. The third
// also brings another argument, which is dropped: the click still switches to "10", the lobby.
TEST_F(ClickBinding, AppendKeepsTheFirstArgumentsOfTheSameBinding) {
  PartOf<ProcessButtonClickPart>(ui()).AddOnClickEvent(m_button, "ChangeUIClick", UI::lobby);
  PartOf<ProcessButtonClickPart>(ui()).AddOnClickEvent(m_button, "ChangeUIClick", UI::lobby);
  PartOf<ProcessButtonClickPart>(ui()).AddOnClickEvent(m_button, "ChangeUIClick", UI::dailyreward);
  EXPECT_EQ(Entries(), 1u);
  Button().click();
  EXPECT_EQ(Switches(), (std::vector<std::string>{"10"}));
}

TEST_F(ClickBinding, ThreeArgumentsReplaceTheListAndLaterAppendsGoBehind) {
  struct Case {
    const char* name;
    std::function<void(ProcessButton&, eng::Object*, BattleScreen&)> bind;
    std::vector<std::string> calls;
  } cases[] = {
      {"three replaces two entries",
       [](ProcessButton& ui, eng::Object* b, BattleScreen& s) {
         PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(s, b, "Two", 1, 2);
         PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(s, b, "ChangeUIClick", UI::lobby);
         // Three arguments clear both entries above, the one for ChangeUIClick included, so the
         // click runs only this handler.
         PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(s, b, "Three", 1, 2, 3);
       },
       {"Three 1 2 3"}},
      {"append then three: only three",
       [](ProcessButton& ui, eng::Object* b, BattleScreen& s) {
         PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(s, b, "Two", 1, 2);
         PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(s, b, "Three", 4, 5, 6);
       },
       {"Three 4 5 6"}},
      {"three then append: both, three first",
       [](ProcessButton& ui, eng::Object* b, BattleScreen& s) {
         PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(s, b, "Three", 4, 5, 6);
         // Replacing works only on what is already in the list; a shorter binding made later goes
         // behind and both run.
         PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(s, b, "Two", 1, 2);
       },
       {"Three 4 5 6", "Two 1 2"}},
      {"an object first counts as an argument: four append",
       [](ProcessButton& ui, eng::Object* b, BattleScreen& s) {
         PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(s, b, "Two", 1, 2);
         // The object counts too, which makes four arguments, not three, so "Two" stays in front.
         PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(s, b, "Four", b, 7, 8, 9);
       },
       {"Two 1 2", "Four TestButton 7 8 9"}},
      {"component forms: three replace, fewer append",
       [](ProcessButton& ui, eng::Object* b, BattleScreen& s) {
         PartOf<ProcessButtonClickPart>(ui).AddOnClickEventMono(s, b, "Two", 1, 2);
         PartOf<ProcessButtonClickPart>(ui).AddOnClickEventMono(s, b, "Three", 3, 2, 1);
         // The second "Two" is no duplicate here, because the three arguments before it have
         // removed the first.
         PartOf<ProcessButtonClickPart>(ui).AddOnClickEventMono(s, b, "Two", 5, 6);
       },
       {"Three 3 2 1", "Two 5 6"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one button and one component. Without both clears, the entries and calls of
    // one case would show up in the next.
    Button().on_click().clear();
    m_screen->calls.clear();
    c.bind(ui(), m_button, *m_screen);
    Button().click();
    EXPECT_EQ(m_screen->calls, c.calls);
  }
}

TEST_F(ClickBinding, ControllerFormWithAnObjectAndTwoValuesReplaces) {
  eng::Object& a = world().create("A");
  eng::Object& b = world().create("B");
  PartOf<ProcessButtonClickPart>(ui()).AddOnClickEvent(m_button, "ChangeUIClick", UI::lobby);
  // obj, value, value2: three handler arguments.
  PartOf<ProcessButtonClickPart>(ui()).AddOnClickEvent(m_button, "OnClickDestroyObj", &a, eng::ui::ObjectRef(&b), false);
  // One entry means the lobby binding was replaced, not joined. The destroyed objects then show
  // that both references reached the handler, and the empty switch list that the old entry is
  // really gone.
  ASSERT_EQ(Entries(), 1u);
  Button().click();
  EXPECT_FALSE(a.alive());
  EXPECT_FALSE(b.alive());
  EXPECT_TRUE(Switches().empty());
}

// Both the controller and the component know this name; the component passed in decides which one
// runs.
TEST_F(ClickBinding, ComponentFormCallsTheComponentNotTheController) {
  PartOf<ProcessButtonClickPart>(ui()).AddOnClickEventMono(*m_screen, m_button, "ChangeUIClick", UI::lobby);
  Button().click();
  EXPECT_EQ(m_screen->calls, (std::vector<std::string>{"screen ChangeUIClick 10"}));
  EXPECT_TRUE(Switches().empty());
}

TEST_F(ClickBinding, DelayedBindingTakesPlaceAfterItsDelay) {
  eng::Object& reaction = world().create("LevelUp");
  PartOf<ProcessButtonScreensPart>(ui()).reactionobject_lvgradeup = &reaction;
  // The delay is 1.5 s. After 1.0 s the list is still empty and a click does nothing; after 0.6 s
  // more, 1.6 s in all, the entry is there and the click destroys the object.
  PartOf<ProcessButtonClickPart>(ui()).AddOnClickEventDelay(m_button, "deletepopup", 1.5f, int32_t{3});
  advance(1.0f);
  Button().click();
  EXPECT_TRUE(reaction.alive());
  EXPECT_EQ(Entries(), 0u);
  advance(0.6f);
  ASSERT_EQ(Entries(), 1u);
  Button().click();
  EXPECT_FALSE(reaction.alive());
}

// There is nothing to compare afterwards: the test is that the delay can run out on a destroyed
// button.
TEST_F(ClickBinding, DelayedBindingOnAGoneButtonDoesNothing) {
  PartOf<ProcessButtonClickPart>(ui()).AddOnClickEventDelay(m_button, "deletepopup", 0.5f, int32_t{3});
  m_button->destroy();
  advance(1.0f);
}

TEST_F(ClickBinding, ABindingThatFitsNoHandlerIsAnErrorAtOnce) {
  struct Case {
    const char* name;
    std::function<void(ProcessButton&, eng::Object*)> bind;
    const char* error;
  } cases[] = {
      {"unknown name", [](ProcessButton& ui, eng::Object* b) { PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(b, "NoSuchHandler"); }, "dead button"},
      {"wrong kind", [](ProcessButton& ui, eng::Object* b) { PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(b, "ChangeUIClick", 10); }, "ChangeUIClick"},
      {"no button", [](ProcessButton& ui, eng::Object*) { PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(nullptr, "BT_Lobby"); }, "no button object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The expected error has to be announced first, because it is logged during the bind call and
    // not at the click.
    expect_error_log(c.error);
    c.bind(ui(), m_button);
  }
  // Runs what the failed bindings may have left behind. The wrong kind is the telling one: 10 is
  // the lobby's number, but as a plain int it must not pass for a UI_STATE.
  Button().on_click().run();
  EXPECT_TRUE(Switches().empty());
}

}  // namespace
