/*
 * Runs the client in real time and works in commands that arrive meanwhile. A reader thread puts
 * lines into a queue under a mutex; the loop takes at most one a pass and runs a frame only when
 * none is waiting. It ends on a signal, on a quit command, or once the input has ended and the
 * queue is empty, and then puts the earlier signal handlers back.
 */
#include "app/view/live_loop.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <deque>
#include <istream>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>

#include "app/driver_script.h"
#include "app/driver_session.h"
#include "app/frame_runner.h"

namespace view {
namespace {

std::atomic<bool> g_interrupted{false};

extern "C" void OnInterrupt(int) { g_interrupted = true; }

// Lines of the command input, read on a thread of their own so frames go on meanwhile.
struct Lines {
  std::mutex mutex;
  std::deque<std::string> lines;
  bool ended = false;
};

}  // namespace

bool RunLive(driver::Session& session, driver::FrameRunner& frames, std::istream* commands, std::ostream& out) {
  // Cleared so that an interrupt from an earlier run does not end this one at once.
  g_interrupted = false;
  auto* previous_int = std::signal(SIGINT, OnInterrupt);
  auto* previous_term = std::signal(SIGTERM, OnInterrupt);
  // Shared with the reader thread, which may still be blocked in getline when this function
  // returns. `commands` is a plain pointer, so the stream has to outlive that thread as well.
  auto lines = std::make_shared<Lines>();
  if (commands != nullptr) {
    out << "commands: " << driver::kCommandList << "\n"
        << "the game runs on between commands while the view is open\n> " << std::flush;
    // Detached: a read blocked on a terminal cannot be cancelled, and the lines outlive it.
    std::thread([lines, commands] {
      std::string line;
      while (std::getline(*commands, line)) {
        std::lock_guard lock(lines->mutex);
        lines->lines.push_back(line);
      }
      std::lock_guard lock(lines->mutex);
      lines->ended = true;
    }).detach();
  } else {
    out << "the client runs on for the view; interrupt it (Ctrl-C) to stop" << std::endl;
  }
  bool all_ok = true;
  int n = 0;
  const auto frame_length = std::chrono::microseconds(driver::FrameRunner::kFrame);
  auto next = std::chrono::steady_clock::now();
  while (!g_interrupted) {
    std::string line;
    bool have = false;
    bool ended = false;
    {
      std::lock_guard lock(lines->mutex);
      if (!lines->lines.empty()) {
        line = std::move(lines->lines.front());
        lines->lines.pop_front();
        have = true;
      }
      // True only when no line was taken in this pass either, so commands read before the end of
      // input still run.
      ended = lines->ended && lines->lines.empty() && !have;
    }
    if (have) {
      driver::ParseError parse;
      if (auto cmd = driver::ParseCommand(line, ++n, &parse)) {
        const driver::Session::Step step = session.Execute(*cmd);
        if (step == driver::Session::Step::quit) break;
        if (step == driver::Session::Step::failed) all_ok = false;
      } else if (parse.line != 0) {
        session.Err() << parse.message << std::endl;
        all_ok = false;
      }
      out << "> " << std::flush;
      // The schedule restarts after a command, so the time it took is not made up by a burst of
      // frames.
      next = std::chrono::steady_clock::now();
      continue;
    }
    if (commands != nullptr && ended) break;
    frames.frame();
    // A fast runner does not pace itself; a person's view runs in real time either way.
    next += frame_length;
    const auto now = std::chrono::steady_clock::now();
    if (next > now) {
      std::this_thread::sleep_until(next);
    } else {
      // A late frame drops its lag too: due at 100 ms but done at 130 ms, the schedule goes on
      // from 130.
      next = now;
    }
  }
  std::signal(SIGINT, previous_int);
  std::signal(SIGTERM, previous_term);
  return all_ok;
}

}  // namespace view
