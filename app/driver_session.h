#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

#include "app/driver_script.h"
#include "app/frame_runner.h"

namespace eng {
class World;
}

namespace driver {

// One run's commands and its built-in road over a world that the platform set-up has
// wired. Results go to `out`; every failed step says why on `err`.
class Session {
 public:
  Session(eng::World& world, FrameRunner& frames, LogBook& log, double limit_seconds,
          std::ostream& out, std::ostream& err)
      : m_world(world), m_frames(frames), m_log(log), m_limit(limit_seconds), m_out(out), m_err(err) {}

  enum class Step { ok, failed, quit };
  // Runs one command. A touch fails when it misses, or lands on an object that is not
  // shown or has no enabled button or toggle; "expect PATH" waits until the object is
  // shown and, when it has buttons or toggles, one of them is enabled, and fails when
  // that does not come within the time limit or the server fails first; find is a
  // query that never fails, expect-found waits for an object of that name like expect.
  // A touch whose frame reaches seams names them on `out`.
  Step Execute(const Command& command);

  // Plays the title as a first-time player would: touch, terms, sign-in, server choice,
  // content patch, then waits for the game to start; a later run finds the terms, the
  // sign-in and the content remembered. Each step says what it did; false (with the
  // reason on `err`) when a step does not come within the time limit or the server
  // fails, which stops it at once.
  bool PlayTitleRoad();

  // The error stream, after the log has said how often its last line repeated.
  std::ostream& Err();

  // After every frame: seams reached in a frame no step ran (a reply's handling or a
  // timer) are named on `out`, "reply: PT_X (not built yet: A::B)".
  void AfterFrame();
  // A script's clock command has set the device's clock.
  bool ClockSet() const { return m_clockSet; }

 private:
  Step Touch(const Command& command);
  Step Expect(const Command& command);
  Step ExpectGone(const Command& cmd);
  Step ExpectGame();
  Step Find(const Command& command);
  Step ExpectFound(const Command& command);
  // Drags the shown scroll view at the path by the amount along its axis (towards the
  // list's end when positive), as a finger would, then waits for it to settle.
  Step Scroll(const Command& command);
  Step Type(const Command& command);
  // Calls the controller's handler by name with the command's arguments read against its
  // parameters, then runs a frame; an unknown name or an argument that does not fit fails
  // the step and calls nothing.
  Step Call(const Command& command);
  // " (not built yet: A::B, C::D)" for the seams logged since line `logged`; else empty.
  // With `screenChanged` (the step changed what is shown) they are side calls of a built
  // screen: " (side calls not built yet: A::B)".
  std::string SeamsReachedSince(size_t logged, bool screenChanged = false) const;
  Step Dump(const Command& command);
  // A frame run by a step, which names its own seams.
  void StepFrame();
  // An error popup of the server link or of the patcher is up.
  bool ServerFailed() const;
  // " within N s", then the requests still in flight: what a step that ran out says.
  std::string OverLimit() const;
  // "; last warning: ..." when there was one.
  std::string LastProblem() const;

  eng::World& m_world;
  FrameRunner& m_frames;
  LogBook& m_log;
  double m_limit;
  std::ostream& m_out;
  std::ostream& m_err;
  bool m_stepFrame = false;
  bool m_clockSet = false;
  size_t m_seamsReported = 0;
  std::string m_pending;
};

}  // namespace driver
