#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace eng {
class World;
namespace services {
class CurlHttpClient;
}
}  // namespace eng

class NetworkManager;

namespace driver {

// The game request waiting for its reply by name, "PT_Totalpacket DimentionCrackAttack"
// for a combined one; empty while none is out.
std::string PendingRequestName(const NetworkManager& net);

// The log of a run. Every line is kept for the "log" command; lines at or above `shown`
// are written to `err` as they happen, a line that repeats the one before is counted
// and said once when another line comes, so nothing floods the terminal. Installs
// itself as the engine's log sink for its lifetime.
class LogBook {
 public:
  LogBook(std::ostream& err, eng::LogLevel shown);
  ~LogBook();
  LogBook(const LogBook&) = delete;
  LogBook& operator=(const LogBook&) = delete;

  const std::vector<std::string>& lines() const { return m_lines; }
  // The last warning or error, for messages; empty when there was none.
  const std::string& last_problem() const { return m_last_problem; }
  // Says how often the last shown line repeated, if it did.
  void flush_repeats();

 private:
  void take(const eng::LogRecord& record);

  std::ostream& m_err;
  eng::LogLevel m_shown;
  std::vector<std::string> m_lines;
  std::string m_last_problem;
  std::string m_last_shown;
  int m_repeats = 0;
  eng::ScopedLogSink m_sink;
};

enum class Pace {
  real_time,  // a frame every 1/60 s of the wall clock
  fast,       // frames as fast as they compute; a frame with requests in flight waits
              // for the network up to a frame's length, so game time never outruns it
};

// Runs the world's frames for the driver; the engine itself never sleeps.
class FrameRunner {
 public:
  static constexpr eng::Micros kFrame = 16'667;  // about 60 frames a second

  // `http` (may be null) is the client the world polls; fast frames wait on it.
  FrameRunner(eng::World& world, Pace pace, eng::services::CurlHttpClient* http);

  // Called after every frame (the milestones, the road's checks).
  void set_after_frame(std::function<void()> hook) { m_after_frame = std::move(hook); }

  void frame();

  enum class Outcome { done, stopped, timed_out };
  // Frames until `done` holds, `stop` (may be empty) holds or `seconds` of game time
  // have passed; `done` is checked first, before any frame.
  Outcome run_until(const std::function<bool()>& done, double seconds,
                    const std::function<bool()>& stop = {});
  void wait(double seconds);
  // "; in flight: POST {url} for 2.0 s, ..." for the requests not answered yet, oldest
  // first; empty when there are none (or no HTTP client to ask).
  std::string InFlight() const;
  // No game request waits for its reply.
  bool Quiet() const;

 private:
  eng::World& m_world;
  Pace m_pace;
  eng::services::CurlHttpClient* m_http;
  std::function<void()> m_after_frame;
  std::chrono::steady_clock::time_point m_next_frame;
};

// Once a script has set the device's clock, the built-in server's "{now}" reads it too,
// so the server's dates do not undo it: after every frame the server takes the time the
// frame left (its threads read it, never the world). The server's own clock comes back
// when this goes.
class ServerClockFollower {
 public:
  explicit ServerClockFollower(eng::World& world) : m_world(world) {}
  ~ServerClockFollower();
  ServerClockFollower(const ServerClockFollower&) = delete;
  ServerClockFollower& operator=(const ServerClockFollower&) = delete;

  void after_frame();

 private:
  eng::World& m_world;
  std::shared_ptr<std::atomic<int64_t>> m_now = std::make_shared<std::atomic<int64_t>>(0);
  bool m_following = false;
};

// Tells a person what the run does as it happens, one line each: stage loads, what the
// content patch downloads (bundles and bytes, then progress at each quarter), the start
// of the game. Reads the managers without creating them.
class Milestones {
 public:
  Milestones(eng::World& world, std::ostream& out) : m_world(world), m_out(out) {}
  void after_frame();

 private:
  void patch();

  eng::World& m_world;
  std::ostream& m_out;
  std::string m_stage;
  bool m_started = false;
  std::size_t m_patch_total = 0;   // bundles of the announced download; 0: none
  int m_patch_quarter = 0;         // quarters of it reported
};

}  // namespace driver
