/*
 * Carries out commands on the running world: a command resolves its address, checks the object,
 * gives input or waits by running frames, then prints its result to m_out or its complaint through
 * Err(). The waits for a screen or the game end early when ServerFailed sees an error popup, so a
 * dead server does not cost the whole time limit. PlayTitleRoad uses the same waits to go from the
 * title to the lobby without a script. AfterFrame, called from inside the frames, reports the seam
 * lines that the log gained, except in a step's own frame, where the step puts them in its own
 * line. That split rests on m_stepFrame and on m_seamsReported, an index into the log's lines.
 */
#include "app/driver_session.h"

#include <cmath>
#include <memory>
#include <ostream>

#include "app/handler_call.h"
#include "app/object_address.h"
#include "engine/core/cover.h"
#include "engine/core/dump.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/handlers.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"
#include "game/client/patch/patch_manager.h"
#include "game/client/title/title_manager.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager.h"
#include "game/net/network_manager.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"

namespace driver {
namespace {

// The form a command accepts as a quoted path, so an address in a message can be copied into a
// script.
std::string Quoted(const eng::Object& o) { return eng::dump_quoted(AddressOf(o)); }

// Why a found object is not shown: its own flag, or the nearest ancestor that is off.
std::string WhyHidden(const eng::Object& o) {
  // The object's own flag is looked at first, then its ancestors from the nearest up, so the
  // answer names the closest thing that has to be switched on.
  if (!o.active_self()) return "its own flag is off";
  for (const eng::Object* a = o.parent(); a != nullptr; a = a->parent()) {
    if (!a->active_self()) return "it is under " + Quoted(*a) + ", which is off";
  }
  return "it is shown";
}

// A shown object at the same names as `o` (one of its namesakes' lines), if any.
const eng::Object* ShownNamesake(const eng::World& world, const eng::Object& o) {
  for (const eng::Object* other : FindNamed(world, o.name())) {
    // Equal paths make two objects namesakes here; one of the same name in another branch is
    // passed over. Touch uses this to point to the shown one when an address picked a hidden one.
    if (other != &o && other->active_in_hierarchy() && other->path() == o.path()) return other;
  }
  return nullptr;
}

// What a tap on `o` reaches: the buttons and toggles on it, and how many are enabled.
struct Tappable {
  int found = 0;
  int enabled = 0;
};
Tappable TappableOn(const eng::Object& o) {
  Tappable t;
  for (size_t i = 0; i < o.component_count(); ++i) {
    const eng::Component* c = o.component(i);
    // A component that is no longer alive may still be listed and must not count as a button.
    if (!c->alive()) continue;
    if (dynamic_cast<const eng::ui::Button*>(c) == nullptr && dynamic_cast<const eng::ui::Toggle*>(c) == nullptr)
      continue;
    // Counted apart from the enabled ones, so Touch can say "no button" or "disabled", and Expect
    // can treat an object without buttons as ready once it is shown.
    ++t.found;
    if (c->enabled()) ++t.enabled;
  }
  return t;
}

// False while the game manager has no live part, so it can be polled from the title on.
bool InGame() {
  GameManagerCorePart* game = LivePart<GameManagerCorePart>();
  return game != nullptr && game->isInit;
}

// The controller has switched to the lobby and its root is shown.
bool LobbyShown() {
  ProcessButton* ui = LiveProcessButton();
  // The state and the root are both needed: the controller's state alone does not say that the
  // lobby's objects are on.
  if (ui == nullptr || PartOf<ProcessButtonCorePart>(*ui).CurUIState() != ProcessButtonCorePart::UI_STATE::lobby)
    return false;
  eng::Object* lobby =
      PartOf<ProcessButtonCorePart>(*ui).MainUIObj[static_cast<size_t>(ProcessButtonCorePart::eMainUI::lobby)].get();
  return lobby != nullptr && lobby->active_in_hierarchy();
}

// A manager's component, without creating it as Instance() would.
template <class T>
T* Manager(const eng::World& world, std::string_view name) {
  // Null both when there is no such object and when it lacks the component; ServerFailed runs from
  // the title on and depends on that.
  eng::Object* o = world.find_global(name);
  return o != nullptr ? o->get<T>() : nullptr;
}

}  // namespace

// Messages go through here rather than straight to m_err, so that repeats the log is holding back
// are written before the message they led up to.
std::ostream& Session::Err() {
  m_log.flush_repeats();
  return m_err;
}

// Starts with a blank because it is appended to a sentence; InFlight() adds what is still being
// waited for.
std::string Session::OverLimit() const {
  return " within " + std::to_string(static_cast<int>(m_limit)) + " s" + m_frames.InFlight();
}

// Empty when there was no problem, so callers can append it without a test.
std::string Session::LastProblem() const {
  return m_log.last_problem().empty() ? std::string() : "; last warning: " + m_log.last_problem();
}

// The stop condition of most waits. It only looks at popups, and a manager that is not there yet
// counts as no failure.
bool Session::ServerFailed() const {
  if (auto* net = Manager<NetworkManager>(m_world, "NetworkManager"); net != nullptr && net->popup) return true;
  // The patcher's own popup is either the size prompt (with "Yes") or an error.
  auto* patcher = Manager<PatchManager>(m_world, "PatchManager");
  eng::Object* popup = patcher != nullptr ? patcher->MessagePopup.get() : nullptr;
  return popup != nullptr && popup->try_find("Yes") == nullptr;
}

// Commands that can fail have a method of their own. Those handled here always succeed, and back
// and clock run one frame so that the next command sees their effect.
Session::Step Session::Execute(const Command& cmd) {
  switch (cmd.kind) {
    case Command::Kind::Touch:
      return Touch(cmd);
    case Command::Kind::Back:
      m_world.input().back_key();
      m_frames.frame();
      return Step::ok;
    case Command::Kind::Wait:
      m_frames.wait(cmd.seconds);
      return Step::ok;
    case Command::Kind::Expect:
      return Expect(cmd);
    case Command::Kind::ExpectGone:
      return ExpectGone(cmd);
    case Command::Kind::ExpectGame:
      return ExpectGame();
    case Command::Kind::Dump:
      return Dump(cmd);
    case Command::Kind::Find:
      return Find(cmd);
    case Command::Kind::ExpectFound:
      return ExpectFound(cmd);
    case Command::Kind::Clock:
      // A manual wall clock from that moment on, moving with the frames, so a script can
      // reach a content's opening hours whatever the day.
      m_world.set_wall_clock(std::make_unique<eng::ManualWallClock>(cmd.clock * eng::k_micros_per_second));
      // Set before the frame, because the callback after that same frame asks ClockSet() to decide
      // whether the clock follower runs.
      m_clockSet = true;
      m_frames.frame();
      return Step::ok;
    case Command::Kind::Log:
      // Prints all the lines kept in the log, not just those since the last log command.
      for (const std::string& line : m_log.lines()) m_out << line << "\n";
      m_out << std::flush;
      return Step::ok;
    case Command::Kind::Call:
      return Call(cmd);
    case Command::Kind::Quit:
      return Step::quit;
    case Command::Kind::Scroll:
      return Scroll(cmd);
    case Command::Kind::Type:
      return Type(cmd);
  }
  return Step::ok;
}

Session::Step Session::Touch(const Command& cmd) {
  // A player waits out the spinner: the touch lands once the game request in flight is
  // answered, so a slow reply under load cannot reorder a script's steps.
  m_frames.run_until([this] { return m_frames.Quiet(); }, m_limit);
  // The result of the wait above is not looked at: when the limit passes with a request still
  // open, the touch is tried all the same.
  Miss miss;
  eng::Object* o = Resolve(m_world, cmd.path, &miss);
  if (o == nullptr) {
    Err() << "touch: missed: " << DescribeMiss(m_world, cmd.path, miss) << std::endl;
    return Step::failed;
  }
  // The checks run from missing through hidden, no button and disabled to covered, and the first
  // that fails gives the message. Input is sent only when all of them pass.
  if (!o->active_in_hierarchy()) {
    Err() << "touch: " << Quoted(*o) << " is not shown: " << WhyHidden(*o);
    if (const eng::Object* shown = ShownNamesake(m_world, *o)) Err() << "; the shown one is " << Quoted(*shown);
    Err() << std::endl;
    return Step::failed;
  }
  const Tappable tappable = TappableOn(*o);
  if (tappable.found == 0) {
    Err() << "touch: " << Quoted(*o) << " has no button or toggle" << std::endl;
    return Step::failed;
  }
  // With several buttons or toggles on one object, one enabled is enough.
  if (tappable.enabled == 0) {
    Err() << "touch: the button at " << Quoted(*o) << " is disabled" << std::endl;
    return Step::failed;
  }
  // An object can be shown and enabled and still be out of a player's reach behind a popup; a
  // script must not press through it.
  if (const eng::Object* cover = eng::cover_of(m_world, *o)) {
    Err() << "touch: " << Quoted(*o) << " is covered by " << Quoted(*cover) << ", a shown popup's blocking background"
          << std::endl;
    return Step::failed;
  }
  // The address is taken before the touch because the touch may close the screen and destroy the
  // object; o is not used once the frame has run.
  const std::string address = AddressOf(*o);
  // Marks where the log ends now, so that the lines from this index on are those of this touch.
  const size_t logged = m_log.lines().size();
  const std::string before = eng::dump_tree(m_world);
  m_world.input().touch(o->handle());
  StepFrame();
  // A touch that changed what is shown built its screen: seams it reached are side calls.
  const bool changed = eng::dump_tree(m_world) != before;
  // A changed tree only alters the wording, from "not built yet" to "side calls not built yet";
  // the step succeeds either way.
  m_out << "touch: " << address << SeamsReachedSince(logged, changed) << std::endl;
  return Step::ok;
}

// The flag is up only while frame() runs. AfterFrame is called from within it and then leaves the
// report to the step, which would otherwise appear twice.
void Session::StepFrame() {
  m_stepFrame = true;
  m_frames.frame();
  m_stepFrame = false;
}

void Session::AfterFrame() {
  const size_t end = m_log.lines().size();
  // Kept in m_pending for comparison in the next frame.
  const std::string pending = PendingRequestName(NetworkManager::instance());
  // A step's own frame says what it reached in the step's line.
  if (!m_stepFrame && end > m_seamsReported) {
    const std::string seams = SeamsReachedSince(m_seamsReported);
    if (!seams.empty()) {
      // The request waiting before this frame and not after it was answered in it; a reply's
      // handlers are GameManager's Header_ and Record_ methods.
      const bool answered = !m_pending.empty() && pending != m_pending;
      // If no request was seen to end, the names still tell: a GameManager Header_ or Record_
      // method in the frame makes the line a "reply", and anything else is an "update".
      const bool replyHandler =
          seams.find("GameManager::Header_") != std::string::npos || seams.find("GameManager::Record_") != std::string::npos;
      m_out << (answered ? "reply: " + m_pending : replyHandler ? std::string("reply") : std::string("update")) << seams
            << std::endl;
    }
  }
  // Moved on after a step's frame as well; otherwise the next ordinary frame would report that
  // step's seams again.
  m_seamsReported = end;
  m_pending = pending;
}

// logged is an index into the log's lines taken earlier, so it holds only as long as older lines
// keep their places.
std::string Session::SeamsReachedSince(size_t logged, bool screenChanged) const {
  // A seam writes one debug line, "seam Class::Name(args)".
  constexpr std::string_view kSeam = "debug: seam ";
  std::string names;
  const std::vector<std::string>& lines = m_log.lines();
  for (size_t i = logged; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (!line.starts_with(kSeam)) continue;
    const std::string_view call = line.substr(kSeam.size());
    // The first name opens the bracket and the later ones get a comma. The line "debug: seam
    // Shop::Open(3)" alone gives " (not built yet: Shop::Open)".
    names += !names.empty() ? ", " : screenChanged ? " (side calls not built yet: " : " (not built yet: ";
    names += call.substr(0, call.find('('));
  }
  // With no seam the text stays empty, without a lone bracket; AfterFrame relies on that to print
  // nothing.
  return names.empty() ? names : names + ")";
}

Session::Step Session::Expect(const Command& cmd) {
  // Resolves the address anew at every check, because the object may be built, replaced or
  // destroyed while the frames run.
  const auto ready = [&] {
    eng::Object* o = Resolve(m_world, cmd.path);
    if (o == nullptr || !o->active_in_hierarchy()) return false;
    const Tappable t = TappableOn(*o);
    // An object without a button or toggle is ready once shown. One that has them needs at least
    // one enabled, so that a touch right after the expect finds it usable.
    return t.found == 0 || t.enabled > 0;
  };
  const auto outcome = m_frames.run_until(ready, m_limit, [this] { return ServerFailed(); });
  if (outcome == FrameRunner::Outcome::done) return Step::ok;
  Err() << "expect: " << eng::dump_quoted(cmd.path) << " not ready";
  Err() << (outcome == FrameRunner::Outcome::stopped ? " before the server failed" : OverLimit());
  Miss miss;
  // Looks once more to explain the failure. No frame has run since the last check, so an object
  // that is shown here can only have failed on its disabled buttons.
  if (eng::Object* o = Resolve(m_world, cmd.path, &miss)) {
    Err() << ": " << (o->active_in_hierarchy() ? "its button is disabled" : WhyHidden(*o));
  } else {
    Err() << ": " << DescribeMiss(m_world, cmd.path, miss);
  }
  Err() << LastProblem() << std::endl;
  return Step::failed;
}

// An address that matches nothing counts as gone, so a path that never existed passes at once. A
// misspelt path is therefore not noticed here.
Session::Step Session::ExpectGone(const Command& cmd) {
  const auto gone = [&] {
    eng::Object* o = Resolve(m_world, cmd.path);
    return o == nullptr || !o->active_in_hierarchy();
  };
  const auto outcome = m_frames.run_until(gone, m_limit, [this] { return ServerFailed(); });
  if (outcome == FrameRunner::Outcome::done) return Step::ok;
  Err() << "expect-gone: " << eng::dump_quoted(cmd.path) << " still shown"
        << (outcome == FrameRunner::Outcome::stopped ? " when the server failed"
                                                     : " after " + std::to_string(static_cast<int>(m_limit)) + " s")
        << LastProblem() << std::endl;
  return Step::failed;
}

// Waits for the game manager to be initialised, not for any screen; PlayTitleRoad checks for the
// lobby separately.
Session::Step Session::ExpectGame() {
  const auto outcome = m_frames.run_until(InGame, m_limit, [this] { return ServerFailed(); });
  if (outcome == FrameRunner::Outcome::done) return Step::ok;
  Err() << "expect-game: the game did not start"
        << (outcome == FrameRunner::Outcome::stopped ? ": the server failed" : OverLimit())
        << LastProblem() << std::endl;
  return Step::failed;
}

Session::Step Session::Dump(const Command& cmd) {
  if (cmd.path.empty()) {
    m_out << DumpAddresses(m_world) << std::flush;
    return Step::ok;
  }
  Miss miss;
  // Hidden objects can be dumped too: unlike touch, nothing here asks whether the object is shown.
  eng::Object* o = Resolve(m_world, cmd.path, &miss);
  if (o == nullptr) {
    Err() << "dump: " << DescribeMiss(m_world, cmd.path, miss) << std::endl;
    return Step::failed;
  }
  m_out << DumpAddresses(*o) << std::flush;
  return Step::ok;
}

Session::Step Session::Find(const Command& cmd) {
  // A query: finding nothing is an answer, not a failed step (expect-found checks).
  std::vector<const eng::Object*> found = FindNamed(m_world, cmd.path);
  // Exact names come first; only when there are none are the names that contain the text listed,
  // under a line that says so.
  if (found.empty()) {
    found = FindContaining(m_world, cmd.path);
    if (found.empty()) {
      m_out << "find: no object's name contains " << eng::dump_quoted(cmd.path) << std::endl;
      return Step::ok;
    }
    m_out << "find: no object is named " << eng::dump_quoted(cmd.path) << "; names containing it:\n";
  }
  for (const eng::Object* o : found) m_out << Quoted(*o) << ActivityMark(*o) << "\n";
  m_out << std::flush;
  return Step::ok;
}

Session::Step Session::ExpectFound(const Command& cmd) {
  // Hidden objects count as found; expect is the command that also wants the object shown.
  const auto found = [&] { return !FindNamed(m_world, cmd.path).empty(); };
  const auto outcome = m_frames.run_until(found, m_limit, [this] { return ServerFailed(); });
  // The exact name exists now, so Find prints its matches and returns ok.
  if (outcome == FrameRunner::Outcome::done) return Find(cmd);
  Err() << "expect-found: no object named " << eng::dump_quoted(cmd.path)
        << (outcome == FrameRunner::Outcome::stopped ? " when the server failed" : OverLimit());
  const std::vector<const eng::Object*> near = FindContaining(m_world, cmd.path);
  // Names one near match as a hint, with dots when there are more.
  if (!near.empty()) Err() << "; names containing it: " << Quoted(*near.front()) << (near.size() > 1 ? ", ..." : "");
  Err() << LastProblem() << std::endl;
  return Step::failed;
}

// As a keyboard would: the input takes the text (within its limit) and its "Label" child,
// when it has one, shows it.
Session::Step Session::Type(const Command& cmd) {
  Miss miss;
  eng::Object* o = Resolve(m_world, cmd.path, &miss);
  if (o == nullptr) {
    Err() << "type: missed: " << DescribeMiss(m_world, cmd.path, miss) << std::endl;
    return Step::failed;
  }
  auto* input = o->get<eng::ui::InputField>();
  if (!o->active_in_hierarchy() || input == nullptr || !input->enabled()) {
    // The two messages part a wrong path, where the object has no input field, from an input that
    // is hidden or disabled at the moment.
    Err() << "type: " << Quoted(*o) << (input == nullptr ? " is not an input" : " does not take typing") << std::endl;
    return Step::failed;
  }
  // ParseType always stores one text, so front() is there, though it may be empty. A Command built
  // by other means must fill args too.
  input->set_value(cmd.args.front());
  // Shows the value read back from the input, not the text typed, since the input may have
  // shortened it.
  if (auto* label = o->try_find<eng::ui::Label>("Label")) label->set_text(input->value());
  m_frames.frame();
  return Step::ok;
}

Session::Step Session::Scroll(const Command& cmd) {
  Miss miss;
  eng::Object* o = Resolve(m_world, cmd.path, &miss);
  if (o == nullptr) {
    Err() << "scroll: missed: " << DescribeMiss(m_world, cmd.path, miss) << std::endl;
    return Step::failed;
  }
  if (!o->active_in_hierarchy()) {
    Err() << "scroll: " << Quoted(*o) << " is not shown: " << WhyHidden(*o) << std::endl;
    return Step::failed;
  }
  auto* view = o->get<eng::ui::ScrollView>();
  if (view == nullptr) {
    Err() << "scroll: " << Quoted(*o) << " is not a scroll view" << std::endl;
    return Step::failed;
  }
  // The content follows the finger: up to bring later rows in, left for a horizontal list.
  const auto amount = static_cast<float>(cmd.amount);
  // A positive amount goes towards the end of the list on either axis: 600 moves the finger by (0,
  // 600) in a vertical view and by (-600, 0) in a horizontal one.
  const bool across = view->movement() == eng::ui::Movement::horizontal;
  const std::string address = AddressOf(*o);
  const eng::Handle<eng::Object> target = o->handle();
  // Handles instead of pointers, because the frames below may destroy the view, and get() then
  // gives null.
  const eng::Handle<eng::ui::ScrollView> watched = view;
  // The whole drag, from begin to end, is handed over before the next frame, so the view is not
  // left half dragged between commands.
  m_world.input().drag(target, eng::DragPhase::begin);
  m_world.input().drag(target, eng::DragPhase::move, across ? -amount : 0.0f, across ? 0.0f : amount);
  m_world.input().drag(target, eng::DragPhase::end);
  m_frames.frame();
  // Dragged past an end, the view springs back within its bounds.
  const auto settled = [&] {
    const eng::ui::ScrollView* v = watched.get();
    // A view that vanished has nothing left to settle, and it must not hold the wait until the
    // limit.
    return v == nullptr || !v->springing();
  };
  const auto outcome = m_frames.run_until(settled, m_limit, [this] { return ServerFailed(); });
  if (outcome != FrameRunner::Outcome::done) {
    Err() << "scroll: " << eng::dump_quoted(cmd.path) << " did not settle" << OverLimit() << std::endl;
    return Step::failed;
  }
  const eng::ui::ScrollView* v = watched.get();
  // The progress is a fraction, so 0.456 prints as 46%. A view that is gone prints 0%.
  m_out << "scroll: " << address << " at " << static_cast<int>(std::lround((v != nullptr ? v->progress() : 0.0f) * 100))
        << "%" << std::endl;
  return Step::ok;
}

Session::Step Session::Call(const Command& cmd) {
  const eng::ui::HandlerTable* table = eng::ui::HandlerTable::by_name("ProcessButton");
  eng::Object* owner = m_world.find_global("ProcessButton");
  // No table, no owner object and no controller on it all come down to null and share one message,
  // as each means that there is nothing to call.
  eng::Component* controller = table != nullptr && owner != nullptr ? table->find_on(*owner) : nullptr;
  if (controller == nullptr) {
    Err() << "call: no UI controller on the stage" << std::endl;
    return Step::failed;
  }
  const eng::ui::HandlerInfo* handler = table->find(cmd.path);
  if (handler == nullptr) {
    Err() << "call: the controller has no handler named " << eng::dump_quoted(cmd.path) << std::endl;
    return Step::failed;
  }
  // Lets the argument reader turn a path into an object without knowing the world, and passes on
  // the reason for a miss in the same words as the other commands.
  const ObjectLookup lookup = [this](std::string_view path, std::string* why) {
    Miss miss;
    eng::Object* o = Resolve(m_world, path, &miss);
    if (o == nullptr) *why = DescribeMiss(m_world, path, miss);
    return o;
  };
  std::string error;
  // All arguments are read before the handler is called, so a bad one leaves the game untouched.
  const std::optional<std::vector<eng::ui::Arg>> args = HandlerArgs(*handler, cmd.args, lookup, &error);
  if (!args) {
    Err() << "call: " << error << std::endl;
    return Step::failed;
  }
  // Taken before the call, so that seams reached by the handler itself and those of the frame
  // after it both land in this line. Unlike touch, nothing waits for open requests and no button
  // has to be shown.
  const size_t logged = m_log.lines().size();
  table->invoke(*controller, cmd.path, *args);
  StepFrame();
  m_out << "call: " << cmd.path << SeamsReachedSince(logged) << std::endl;
  return Step::ok;
}

// Each stage waits for a visible sign before the next tap. Returns false, having said why, at the
// first stage that does not come; objects that a run may do without, such as the terms popup, are
// skipped.
bool Session::PlayTitleRoad() {
  using Outcome = FrameRunner::Outcome;
  const auto failed = [this] { return ServerFailed(); };
  const auto title_object = [](std::string_view path) -> eng::Object* {
    // Looked up at each use, because the title manager is not there until its stage has started,
    // and may be null later.
    TitleManager* title = TitleManager::Instance();
    return title != nullptr ? title->object().try_find(path) : nullptr;
  };
  const auto shown = [&](std::string_view path) {
    eng::Object* o = title_object(path);
    return o != nullptr && o->active_in_hierarchy();
  };
  // Taps directly, without the checks of Touch; callers make sure that the target exists. The line
  // is printed before the frame, so output caused by the tap follows it.
  auto tap = [&](eng::Object* target, std::string_view what) {
    m_out << "touch: " << what << std::endl;
    m_world.input().touch(target->handle());
    StepFrame();
  };
  // Waits for `done`; on a failure says what did not come and why.
  auto step = [&](const std::function<bool()>& done, double seconds, std::string_view what) {
    // Ends in one of three ways: done, stopped by a server failure, or out of time. The last two
    // give different messages, and only a timeout lists the requests in flight.
    const Outcome outcome = m_frames.run_until(done, seconds, failed);
    if (outcome == Outcome::done) return true;
    Err() << "start-up: stopped: " << what
          << (outcome == Outcome::stopped ? ": the server failed" : " within the time limit" + m_frames.InFlight())
          << LastProblem() << std::endl;
    return false;
  };

  m_world.stages().load("Title");
  if (!step([] { return TitleManager::Instance() != nullptr; }, m_limit, "the title stage did not start")) return false;
  // The condition is never true, so this simply runs frames for 1.2 seconds. A server failure ends
  // it early, and the next step then reports that.
  m_frames.run_until([] { return false; }, 1.2, failed);  // the title's fade-in
  if (eng::Object* touch = title_object("Title/Sprite")) tap(touch, "title screen");

  if (eng::Object* agree = TitleManager::Instance()->AgreePopup.get()) {
    // The order matters: both boxes are ticked before AgreeOK is pressed.
    for (const char* path : {"Agree/Check", "Agree1/Check", "AgreeOK"}) {
      if (eng::Object* box = agree->try_find(path)) tap(box, path);
    }
    if (!step([] { return !TitleManager::Instance()->AgreePopup; }, m_limit, "the terms popup stayed open"))
      return false;
  }

  // A first run asks for the sign-in method; a later one signs in with the stored one.
  const auto signed_in = [&] { return shown("base/SelectServer"); };
  if (!step([&] { return signed_in() || shown("base/LoginPopup"); }, m_limit, "no sign-in and no server list"))
    return false;
  if (!signed_in()) {
    if (eng::Object* google = title_object("base/LoginPopup/BtnGoogle")) tap(google, "sign in");
  }
  // Passes at once when the stored sign-in has already brought up the list.
  if (!step(signed_in, m_limit, "no server list after the sign-in")) return false;
  m_out << "signed in as " << FileManager::id << ", server " << FileManager::ServerID << std::endl;

  eng::Object* enter = title_object("base/SelectServer/CurrentServer/ButtonEnterServer");
  // Unlike the optional taps before it, this one cannot be skipped: without it no game would
  // start.
  if (enter == nullptr) {
    Err() << "start-up: stopped: no enter button on the server panel" << std::endl;
    return false;
  }
  tap(enter, "enter server");

  // The size prompt of the content patch, when there is something to download.
  const auto prompt = [this]() -> eng::Object* {
    auto* patcher = Manager<PatchManager>(m_world, "PatchManager");
    eng::Object* popup = patcher != nullptr ? patcher->MessagePopup.get() : nullptr;
    // An error popup of the patcher has no "Yes" and gives null here, while ServerFailed takes
    // that same popup as a failure, so the wait below ends either way.
    return popup != nullptr ? popup->try_find("Yes") : nullptr;
  };
  // With nothing to download the game may start without a prompt, so either one ends the wait.
  if (!step([&] { return prompt() != nullptr || InGame(); }, m_limit, "no download prompt and no game start"))
    return false;
  if (eng::Object* yes = prompt()) tap(yes, "download content");
  // Three times the limit, because the content download falls into this wait: 60 seconds with the
  // default of 20.
  if (!step(InGame, 3 * m_limit, "the game did not start")) return false;
  if (!step(LobbyShown, m_limit, "the lobby did not open")) return false;
  // The lobby's own requests (its rows, banners and badges) are answered before it is
  // called shown: a quarter second of game time with nothing in flight.
  eng::Micros quietSince = m_world.clock().unscaled_time();
  // While a request is open quietSince follows the clock and the difference is 0. If the last busy
  // frame was at 10.00 s, the wait is over at the first frame from 10.25 s on; a new request in
  // between starts the count again.
  const auto settled = [&] {
    const eng::Micros now = m_world.clock().unscaled_time();
    if (!m_frames.Quiet()) quietSince = now;
    return now - quietSince >= eng::seconds_to_micros(0.25);
  };
  if (m_frames.run_until(settled, m_limit, failed) != Outcome::done) {
    // The lobby is up; what it still waits for is said, and the run goes on.
    m_out << "start-up: the lobby's requests were not all answered" << m_frames.InFlight() << std::endl;
  }
  m_out << "start-up: done; the lobby is shown" << std::endl;
  return true;
}

}  // namespace driver
