// The driver's commands on a plain engine world: what a touch reaches and what it says
// when it reaches nothing.
#include "app/driver_session.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/cover.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"
#include "localserver/reply_script.h"
#include "support/clean_statics_fixture.h"

namespace {

using driver::Command;
using Step = driver::Session::Step;

// Holds a small world and a driver session on it, with each tap recorded in taps. Since the
// fixture is itself named Session, the driver's class has to be written driver::Session here.
class Session : public CleanStaticsFixture {
 protected:
  // The popup that is off is created first, so the plain path "UI Root/base/YesOrNoPopup/Yes"
  // leads to it and the shown button needs #2. The session is given *frames, so the runner is made
  // before it.
  void SetUp() override {
    CleanStaticsFixture::SetUp();
    eng::Object& base = world().create("UI Root").create_child("base");
    eng::Object& hidden = base.create_child("YesOrNoPopup");
    hidden.set_active(false);
    Tap(hidden.create_child("Yes"), "hidden yes");
    Tap(base.create_child("YesOrNoPopup").create_child("Yes"), "yes");
    late = &Tap(base.create_child("Late"), "late");
    late->set_enabled(false);
    base.create_child("Label").add<eng::ui::Label>().set_text("just text");
    frames = std::make_unique<driver::FrameRunner>(world(), driver::Pace::fast, nullptr);
    frames->set_after_frame([this] { ++frame_count; });
    session = std::make_unique<driver::Session>(world(), *frames, log, 1.0, out, err);
  }
  // Takes things down in reverse: the session goes before the runner it was given, and both before
  // the base fixture's own teardown.
  void TearDown() override {
    session.reset();
    frames.reset();
    CleanStaticsFixture::TearDown();
  }

  // Adds a button that records its click under the name what. The name is copied into the
  // callback, which outlives this call.
  eng::ui::Button& Tap(eng::Object& o, std::string what) {
    auto& button = o.add<eng::ui::Button>();
    button.on_click().append(eng::ui::callback_entry(nullptr, [this, what] { taps.push_back(what); }));
    return button;
  }

  Step Run(Command::Kind kind, std::string path = {}) {
    Command cmd;
    cmd.kind = kind;
    cmd.path = std::move(path);
    return session->Execute(cmd);
  }

  std::ostringstream out, err;
  // Must stay below err, because members are built in declaration order and the log book takes
  // err.
  driver::LogBook log{err, eng::LogLevel::warning};
  std::unique_ptr<driver::FrameRunner> frames;
  std::unique_ptr<driver::Session> session;
  std::vector<std::string> taps;
  eng::ui::Button* late = nullptr;
  int frame_count = 0;
};

TEST_F(Session, TouchTapsWhatIsShownAndSaysWhyOtherwise) {
  struct Case {
    const char* path;
    Step step;
    const char* said;  // on stdout for a tap, on stderr for a failure
  } cases[] = {
      {"UI Root/base/YesOrNoPopup#2/Yes", Step::ok, "touch: UI Root/base/YesOrNoPopup#2/Yes"},
      {"UI Root/base/YesOrNoPopup/Yes", Step::failed,
       "touch: \"UI Root/base/YesOrNoPopup#1/Yes\" is not shown: it is under \"UI Root/base/YesOrNoPopup#1\", "
       "which is off; the shown one is \"UI Root/base/YesOrNoPopup#2/Yes\""},
      {"UI Root/base/Late", Step::failed, "touch: the button at \"UI Root/base/Late\" is disabled"},
      {"UI Root/base/Label", Step::failed, "touch: \"UI Root/base/Label\" has no button or toggle"},
      {"UI Root/base/Nope", Step::failed, "touch: missed: \"UI Root/base/Nope\": \"UI Root/base\" has no child"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    out.str("");
    err.str("");
    taps.clear();
    EXPECT_EQ(Run(Command::Kind::Touch, c.path), c.step);
    const std::string said = c.step == Step::ok ? out.str() : err.str();
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
    // A refused touch must leave taps empty; a successful one must reach the shown button and not
    // its hidden namesake.
    EXPECT_EQ(taps, c.step == Step::ok ? std::vector<std::string>{"yes"} : std::vector<std::string>{});
  }
}

// A popup's blocking background opened over the shown button: the touch fails naming it and
// taps nothing; once the popup closes the same touch lands.
TEST_F(Session, TouchUnderAShownCoverFailsNamingIt) {
  // The cover is a sibling of the popup made after it, not a parent of the button, so the button
  // itself is still shown.
  eng::Object& cover = world().find_path("UI Root/base")->create_child("ChoiceGirl");
  cover.add<eng::TouchCover>();
  EXPECT_EQ(Run(Command::Kind::Touch, "UI Root/base/YesOrNoPopup#2/Yes"), Step::failed);
  EXPECT_NE(err.str().find("touch: \"UI Root/base/YesOrNoPopup#2/Yes\" is covered by \"UI Root/base/ChoiceGirl\""),
            std::string::npos)
      << err.str();
  EXPECT_TRUE(taps.empty());
  cover.set_active(false);
  EXPECT_EQ(Run(Command::Kind::Touch, "UI Root/base/YesOrNoPopup#2/Yes"), Step::ok);
  EXPECT_EQ(taps, std::vector<std::string>{"yes"});
}

// Typing fills a shown input and its label, as a keyboard would, and refuses anything else.
TEST_F(Session, TypeFillsAShownInputAndItsLabel) {
  eng::Object& base = *world().find_path("UI Root/base");
  eng::Object& field = base.create_child("Field");
  auto& input = field.add<eng::ui::InputField>();
  // Typing obeys the input's limit: of the twelve characters of "Hello, world" the first five are
  // kept.
  input.set_character_limit(5);
  // Nothing here ties this label to the input; being below the field's object is enough for it to
  // follow the value.
  auto& shown = field.create_child("Label").add<eng::ui::Label>();
  base.create_child("Off").add<eng::ui::InputField>();
  base.find("Off")->set_active(false);
  Command cmd;
  cmd.kind = Command::Kind::Type;
  cmd.path = "UI Root/base/Field";
  cmd.args = {"Hello, world"};
  EXPECT_EQ(session->Execute(cmd), Step::ok);
  EXPECT_EQ(input.value(), "Hello");
  EXPECT_EQ(shown.text(), "Hello");
  for (const char* path : {"UI Root/base/Off", "UI Root/base/Label", "UI Root/base/Nope"}) {
    cmd.path = path;
    err.str("");
    EXPECT_EQ(session->Execute(cmd), Step::failed) << path;
    EXPECT_NE(err.str().find("type: "), std::string::npos) << path;
  }
}

// A tap whose handler only reaches code that is not built yet says so, so a person
// knows why nothing opened.
TEST_F(Session, TouchNamesTheSeamsItsFrameReached) {
  eng::Object& base = *world().root(0)->try_find("base");
  base.create_child("Album").add<eng::ui::Button>().on_click().append(eng::ui::callback_entry(nullptr, [] {
    // The touch is to report the name between "seam " and the opening parenthesis, so the
    // arguments are dropped. Both lines come from one click and are listed in the order they were
    // logged.
    eng::log_debug("seam ProcessButton::OpenAlbum(\"\")");
    eng::log_debug("seam GameManager::Record_rankingdata(1)");
  }));
  // A tap that opens its screen and reaches only side calls (a red dot) says so apart.
  base.create_child("Shop").add<eng::ui::Button>().on_click().append(eng::ui::callback_entry(nullptr, [&base] {
    base.create_child("ShopScreen");
    eng::log_debug("seam ProcessButton::UpdateGuildDailyDonateRedPoint()");
  }));
  struct Case {
    const char* path;
    const char* said;
  } cases[] = {
      {"UI Root/base/Album",
       "touch: UI Root/base/Album (not built yet: ProcessButton::OpenAlbum, GameManager::Record_rankingdata)\n"},
      {"UI Root/base/Shop", "touch: UI Root/base/Shop (side calls not built yet: ProcessButton::UpdateGuildDailyDonateRedPoint)\n"},
      {"UI Root/base/YesOrNoPopup#2/Yes", "touch: UI Root/base/YesOrNoPopup#2/Yes\n"},
  };
  // The fixture's own log sink came after the member book; this one sees the seam lines.
  driver::LogBook book{err, eng::LogLevel::warning};
  // Seam lines are logged at debug, below the warning level of this book, yet the session reports
  // them.
  driver::Session seeing(world(), *frames, book, 1.0, out, err);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    out.str("");
    Command cmd;
    cmd.kind = Command::Kind::Touch;
    cmd.path = c.path;
    EXPECT_EQ(seeing.Execute(cmd), Step::ok);
    // Compared whole, so the last row also shows that no parentheses appear when no seam was
    // reached, and that the names of earlier rows are not carried over.
    EXPECT_EQ(out.str(), c.said);
  }
}

// Seams reached in frames no step ran are a reply's or a timer's: the frame says so.
TEST_F(Session, FramesBetweenStepsNameTheSeamsTheyReach) {
  driver::LogBook book{err, eng::LogLevel::warning};
  driver::Session seeing(world(), *frames, book, 1.0, out, err);
  // AfterFrame is called after each frame, also during the steps, so it must leave a step's own
  // seams to that step's line.
  frames->set_after_frame([&seeing] { seeing.AfterFrame(); });
  int frame = 0;
  const eng::HookId hook = world().add_pre_frame_hook([&frame] {
    ++frame;
    if (frame == 3) eng::log_debug("seam GameManager::Header_rankingdata(1)");
    if (frame == 5) eng::log_debug("seam ProcessButton::updatePvpRedPoint()");
  });
  eng::Object& base = *world().root(0)->try_find("base");
  base.create_child("Album").add<eng::ui::Button>().on_click().append(
      eng::ui::callback_entry(nullptr, [] { eng::log_debug("seam ProcessButton::OpenAlbum()"); }));
  Command touch;
  touch.kind = Command::Kind::Touch;
  touch.path = "UI Root/base/Album";
  EXPECT_EQ(seeing.Execute(touch), Step::ok);
  Command wait;
  wait.kind = Command::Kind::Wait;
  // At 60 frames a second this is 12 frames, enough to pass frames 3 and 5 of the hook.
  wait.seconds = 0.2;
  EXPECT_EQ(seeing.Execute(wait), Step::ok);
  // The touch names its own seam once; the later frames name theirs, a reply's handler apart.
  const std::string said = out.str();
  ASSERT_EQ(said.rfind("touch: UI Root/base/Album (", 0), 0u) << said;
  // Drops the touch line and compares all the rest, so a seam named twice would fail here.
  EXPECT_EQ(said.substr(said.find('\n') + 1),
            "reply (not built yet: GameManager::Header_rankingdata)\n"
            "update (not built yet: ProcessButton::updatePvpRedPoint)\n");
  // The hook and the after-frame callback hold references to locals of this test, while the world
  // and the runner outlive it, so both are removed first.
  world().remove_pre_frame_hook(hook);
  frames->set_after_frame({});
}

TEST_F(Session, TheScriptsClockReachesTheBuiltInServersNow) {
  // The {now} in the header is filled in when the reply text is asked for, so one parsed script
  // gives different times below.
  localserver::ScriptParseResult parsed = localserver::ParseReplyScripts("kind 5\nheader 5,True,{now}\n", "test");
  ASSERT_TRUE(parsed.errors.empty());
  ASSERT_EQ(parsed.scripts.size(), 1u);
  const localserver::ReplyScript& reply = parsed.scripts[0];
  Command clock;
  clock.kind = Command::Kind::Clock;
  clock.clock = 1798497000;  // 2026-12-28 22:30:00
  {
    driver::ServerClockFollower follower(world());
    frames->set_after_frame([this, &follower] {
      if (session->ClockSet()) follower.after_frame();
    });
    EXPECT_EQ(session->Execute(clock), Step::ok);
    EXPECT_EQ(reply.ReplyText(), "5,True,2026-12-28 22:30:00");
    // The device's clock moves with the frames, and the server's with it.
    frames->frame();
    // One frame is a sixtieth of a second, so the text, which has whole seconds, stays the same.
    EXPECT_EQ(reply.ReplyText(), "5,True,2026-12-28 22:30:00");
    // With the frame above this makes 61 frames, just over one second, so the text moves to the
    // next second.
    for (int i = 0; i < 60; ++i) frames->frame();
    EXPECT_EQ(reply.ReplyText(), "5,True,2026-12-28 22:30:01");
    // The callback refers to follower, so it is cleared before the block ends and destroys it.
    frames->set_after_frame({});
  }
  // Without the follower the server reads its own clock again.
  EXPECT_NE(reply.ReplyText(), "5,True,2026-12-28 22:30:01");
}

TEST_F(Session, ExpectWaitsForTheButtonUntilTheLimit) {
  // The button found here only carries the timer. The callback comes after 0.5 s, inside the
  // session's limit of 1 s, so the expect has to wait but succeeds.
  world().root(0)->get_in_children<eng::ui::Button>()->invoke("enable", 0.5f, [this] { late->set_enabled(true); });
  EXPECT_EQ(Run(Command::Kind::Expect, "UI Root/base/Late"), Step::ok);
  // The exact count would be 30 frames; 29 leaves room for rounding by one.
  EXPECT_GE(frame_count, 29);  // half a second of 60 frames a second
  EXPECT_EQ(Run(Command::Kind::Touch, "UI Root/base/Late"), Step::ok);
  EXPECT_EQ(taps, std::vector<std::string>{"late"});

  late->set_enabled(false);
  EXPECT_EQ(Run(Command::Kind::Expect, "UI Root/base/Late"), Step::failed);
  EXPECT_NE(err.str().find("expect: \"UI Root/base/Late\" not ready within 1 s: its button is disabled"),
            std::string::npos) << err.str();
  // The plain path keeps meaning the first popup, which is off, even though a shown namesake
  // exists.
  EXPECT_EQ(Run(Command::Kind::Expect, "UI Root/base/YesOrNoPopup/Yes"), Step::failed);
  EXPECT_NE(err.str().find("it is under \"UI Root/base/YesOrNoPopup#1\", which is off"), std::string::npos)
      << err.str();
}

TEST_F(Session, FindAndDumpListAddressesAndFailOnNothing) {
  EXPECT_EQ(Run(Command::Kind::Find, "Yes"), Step::ok);
  // There is one root and one base, so they carry no number; only the two popups do.
  EXPECT_EQ(out.str(),
            "\"UI Root/base/YesOrNoPopup#1/Yes\" hidden\n"
            "\"UI Root/base/YesOrNoPopup#2/Yes\"\n");
  out.str("");
  // With no exact match the search falls back to parts of names, and still counts as ok.
  EXPECT_EQ(Run(Command::Kind::Find, "OrNo"), Step::ok);
  EXPECT_EQ(out.str(),
            "find: no object is named \"OrNo\"; names containing it:\n"
            "\"UI Root/base/YesOrNoPopup#1\" off\n"
            "\"UI Root/base/YesOrNoPopup#2\"\n");
  // A query that finds nothing says so and the script goes on; expect-found is the check.
  out.str("");
  EXPECT_EQ(Run(Command::Kind::Find, "Nothing"), Step::ok);
  EXPECT_EQ(out.str(), "find: no object's name contains \"Nothing\"\n");
  EXPECT_EQ(Run(Command::Kind::ExpectFound, "Nothing"), Step::failed);
  EXPECT_NE(err.str().find("expect-found: no object named \"Nothing\" within 1 s"), std::string::npos) << err.str();
  // A part of a name is not enough for this check; the near matches are only listed in the
  // message.
  EXPECT_EQ(Run(Command::Kind::ExpectFound, "OrNo"), Step::failed);
  EXPECT_NE(err.str().find("names containing it: \"UI Root/base/YesOrNoPopup#1\""), std::string::npos) << err.str();
  out.str("");
  EXPECT_EQ(Run(Command::Kind::ExpectFound, "Late"), Step::ok);
  EXPECT_EQ(out.str(), "\"UI Root/base/Late\"\n");

  out.str("");
  EXPECT_EQ(Run(Command::Kind::Dump, "UI Root/base/YesOrNoPopup#2"), Step::ok);
  // The click was added as a plain callback with no handler name, so the dump shows "(callback)".
  EXPECT_EQ(out.str(),
            "\"UI Root/base/YesOrNoPopup#2\"\n"
            "\"UI Root/base/YesOrNoPopup#2/Yes\" click=\"(callback)\"\n");
  EXPECT_EQ(Run(Command::Kind::Dump, "UI Root/none"), Step::failed);
  EXPECT_EQ(Run(Command::Kind::Quit), Step::quit);
}

// A 100-tall view over 1000 of content has 900 to scroll.
TEST_F(Session, ScrollDragsTheViewAlongItsAxisAndSettlesWithinItsBounds) {
  eng::Object& base = *world().find_path("UI Root/base");
  auto& view = base.create_child("List").add<eng::ui::ScrollView>();
  view.set_view_size({100, 100});
  view.set_content_size({1000, 1000});
  int moves = 0;
  view.on_clipping_moved().append(eng::ui::callback_entry(nullptr, [&moves] { ++moves; }));
  auto scroll = [&](const std::string& path, double amount) {
    Command cmd;
    cmd.kind = Command::Kind::Scroll;
    cmd.path = path;
    cmd.amount = amount;
    return session->Execute(cmd);
  };
  // The rows build on one another, since the view is not reset: 450 of 900 is 0.5, then 90 back
  // leaves 360, which is 0.4. The third aims at 1860 and ends at 900, the fourth goes back past
  // the start and ends at 0. On the other axis, 225 of 900 is 0.25.
  struct Case {
    eng::ui::Movement movement;
    double amount;
    float progress;  // after the scroll, from the start of the list
  } cases[] = {
      {eng::ui::Movement::vertical, 450, 0.5f},
      {eng::ui::Movement::vertical, -90, 0.4f},
      {eng::ui::Movement::vertical, 1500, 1.0f},  // past the end: springs back to it
      {eng::ui::Movement::vertical, -2000, 0.0f},
      {eng::ui::Movement::horizontal, 225, 0.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    view.set_movement(c.movement);
    const int before = moves;
    EXPECT_EQ(scroll("UI Root/base/List", c.amount), Step::ok) << err.str();
    EXPECT_NEAR(view.progress(), c.progress, 0.01f);
    EXPECT_GT(moves, before);  // the listeners of the view (a recycled list) heard it
    // The step returns only after the spring back is over, so the next row starts from a settled
    // position.
    EXPECT_FALSE(view.springing());
  }
  EXPECT_NE(out.str().find("scroll: UI Root/base/List at 25%"), std::string::npos) << out.str();

  err.str("");
  EXPECT_EQ(scroll("UI Root/base/Label", 10), Step::failed);
  EXPECT_NE(err.str().find("is not a scroll view"), std::string::npos) << err.str();
  EXPECT_EQ(scroll("UI Root/base/Nowhere", 10), Step::failed);
  EXPECT_NE(err.str().find("scroll: missed"), std::string::npos) << err.str();
  view.object().set_active(false);
  EXPECT_EQ(scroll("UI Root/base/List", 10), Step::failed);
  EXPECT_NE(err.str().find("is not shown"), std::string::npos) << err.str();
}

}  // namespace
