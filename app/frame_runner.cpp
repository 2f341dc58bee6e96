/*
 * Advances the world one fixed step at a time and turns what happens into text for a person. Each
 * wait goes through run_until, which calls frame until a condition, a stop or a limit in game time
 * ends it; frame then runs the one installed hook. The after_frame methods of the clock follower
 * and the milestones compare the world with what they saw last, so they rely on being called after
 * each frame. PendingRequestName supplies the request state that both Quiet and InFlight use.
 */
#include "app/frame_runner.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>
#include <thread>

#include "engine/core/world.h"
#include "engine/services/curl_http.h"
#include "game/client/patch/patch_manager.h"
#include "game/net/game_manager.h"
#include "game/net/network_manager.h"
#include "localserver/reply_script.h"

namespace driver {

// The sink is the last member, so it starts delivering records once the fields take() uses exist,
// and is removed before they are destroyed.
LogBook::LogBook(std::ostream& err, eng::LogLevel shown)
    : m_err(err), m_shown(shown), m_sink([this](const eng::LogRecord& r) { take(r); }) {}

LogBook::~LogBook() { flush_repeats(); }

void LogBook::take(const eng::LogRecord& r) {
  std::string line = std::string(eng::to_string(r.level)) + ": " + r.text;
  // Kept whatever the shown level is, so a failure message can quote a warning that was never
  // written to the stream.
  if (r.level >= eng::LogLevel::warning) m_last_problem = r.text;
  if (r.level >= m_shown) {
    if (line == m_last_shown) {
      ++m_repeats;
    } else {
      // The count must come out before the new line: A, A, A, B gives A, then "repeated 2 more
      // times", then B.
      flush_repeats();
      m_err << line << std::endl;
      m_last_shown = line;
    }
  }
  m_lines.push_back(std::move(line));
}

void LogBook::flush_repeats() {
  if (m_repeats == 0) return;
  m_err << "(the line above repeated " << m_repeats << (m_repeats == 1 ? " more time)" : " more times)") << std::endl;
  m_repeats = 0;
  // Forgetting the line makes its next occurrence print in full, since "the line above" would
  // otherwise point at this note.
  m_last_shown.clear();
}

FrameRunner::FrameRunner(eng::World& world, Pace pace, eng::services::CurlHttpClient* http)
    : m_world(world), m_pace(pace), m_http(http), m_next_frame(std::chrono::steady_clock::now()) {}

void FrameRunner::frame() {
  using namespace std::chrono;
  const microseconds length(kFrame);
  if (m_pace == Pace::fast && m_http != nullptr && m_http->in_flight() > 0) {
    // The cast drops the fraction, so 16,667 microseconds become a wait of at most 16 ms.
    m_http->wait(duration_cast<milliseconds>(length));
  }
  m_world.frame(kFrame);
  if (m_pace == Pace::real_time) {
    // Paced on the wall clock, so slow frames do not stretch the run; a run that fell
    // behind starts afresh instead of racing to catch up.
    m_next_frame += length;
    const auto now = steady_clock::now();
    if (m_next_frame > now) {
      std::this_thread::sleep_until(m_next_frame);
    } else {
      m_next_frame = now;
    }
  }
  if (m_after_frame) m_after_frame();
}

FrameRunner::Outcome FrameRunner::run_until(const std::function<bool()>& done, double seconds,
                                            const std::function<bool()>& stop) {
  // The limit is fixed on entry and measured on the unscaled game clock, so in fast pace it can
  // pass in far less real time.
  const eng::Micros end = m_world.clock().unscaled_time() + eng::seconds_to_micros(seconds);
  while (true) {
    // Testing this before the deadline lets a condition met by the very last frame still count as
    // done.
    if (done()) return Outcome::done;
    if (stop && stop()) return Outcome::stopped;
    if (m_world.clock().unscaled_time() >= end) return Outcome::timed_out;
    frame();
  }
}

void FrameRunner::wait(double seconds) {
  run_until([] { return false; }, seconds);
}

ServerClockFollower::~ServerClockFollower() {
  // Resets the reply clock only if this object installed one.
  if (m_following) localserver::SetReplyClock({});
}

void ServerClockFollower::after_frame() {
  // Stored before the clock is installed below, so a reply never reads the initial 0.
  m_now->store(m_world.wall_clock().now_unix() / eng::k_micros_per_second);
  if (m_following) return;
  m_following = true;
  // The lambda holds its own share of the counter, which therefore outlives this object for as
  // long as a copy of the lambda exists.
  localserver::SetReplyClock([now = m_now] { return now->load(); });
}

std::string PendingRequestName(const NetworkManager& net) {
  if (!net.sendPacket) return {};
  std::string name(PacketTypeName(net.brecievedpacket));
  // A kind without a name still yields text, because callers take an empty result to mean that no
  // request is waiting.
  if (name.empty()) name = "request kind " + std::to_string(static_cast<int32_t>(net.brecievedpacket));
  if (net.brecievedpacket == PACKETTYPE::PT_Totalpacket) {
    const std::string_view sub = TotalpacketTypeName(net.RecieveTotalPacket);
    name += " " + (sub.empty() ? "sub-kind " + std::to_string(static_cast<int32_t>(net.RecieveTotalPacket))
                               : std::string(sub));
  }
  return name;
}

bool FrameRunner::Quiet() const {
  if (!PendingRequestName(NetworkManager::instance()).empty()) return false;
  if (m_http == nullptr) return true;
  // Only the game server's replies fill the screens; a usage report may hang unnoticed.
  const std::string game = NetworkManager::GameServerAddress();
  const std::vector<eng::services::CurlHttpClient::Pending> pending = m_http->pending();
  return std::none_of(pending.begin(), pending.end(), [&](const auto& p) { return p.url == game; });
}

std::string FrameRunner::InFlight() const {
  if (m_http == nullptr) return {};
  std::string out;
  for (const eng::services::CurlHttpClient::Pending& p : m_http->pending()) {
    out += out.empty() ? "; in flight: " : ", ";
    out += fmt::format("{} {} for {:.1f} s", p.method, p.url, static_cast<double>(p.age.count()) / 1000.0);
    // Every game request goes to one address: the kind says which step is waiting.
    if (p.url == NetworkManager::GameServerAddress()) {
      if (const std::string name = PendingRequestName(NetworkManager::instance()); !name.empty()) out += " (" + name + ")";
    }
  }
  return out;
}

void Milestones::after_frame() {
  if (m_world.stages().current() != m_stage) {
    m_stage = m_world.stages().current();
    m_out << "stage: " << m_stage << std::endl;
  }
  patch();
  GameManagerCorePart* game = LivePart<GameManagerCorePart>();
  const bool started = game != nullptr && game->isInit;
  if (started && !m_started) m_out << "game: started" << std::endl;
  // Follows the flag both ways, so a game that goes away and starts again is announced again.
  m_started = started;
}

void Milestones::patch() {
  eng::Object* holder = m_world.find_global("PatchManager");
  PatchManager* patcher = holder != nullptr ? holder->get<PatchManager>() : nullptr;
  // Leaving on an empty list also protects the division by its size further down.
  if (patcher == nullptr || !patcher->Main.UpdateList || patcher->Main.UpdateList->empty()) return;
  const PatchDataMap& list = *patcher->Main.UpdateList;
  const std::vector<std::string>& done = patcher->Main.DownCompleteList;
  std::int64_t bytes = 0, bytes_done = 0;
  for (const PatchDataMap::Entry& e : list) {
    bytes += e->size();
    if (std::find(done.begin(), done.end(), e->url()) != done.end()) bytes_done += e->size();
  }
  if (m_patch_total != list.size()) {
    m_patch_total = list.size();
    m_patch_quarter = 0;
    m_out << "patch: " << list.size() << " bundles, " << bytes << " bytes to download" << std::endl;
  }
  const std::size_t count = std::min(done.size(), list.size());
  // Integer division rounds down: with 10 bundles, 3 done gives 12 / 10 = 1 and 5 done gives 2. A
  // jump over several quarters prints one line.
  const int quarter = static_cast<int>(4 * count / list.size());
  if (quarter < m_patch_quarter) m_patch_quarter = 0;  // a new attempt starts over
  if (quarter > m_patch_quarter) {
    m_patch_quarter = quarter;
    m_out << "patch: " << count << " of " << list.size() << " bundles, " << bytes_done << " of " << bytes
          << " bytes" << std::endl;
  }
}

}  // namespace driver
