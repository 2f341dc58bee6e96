#include "app/view/view_server.h"

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/view/view_access.h"
#include "app/view/view_input.h"
#include "app/view/view_page.h"
#include "app/view/view_snapshot.h"
#include "engine/core/log.h"
#include "net_server/guarded_server.h"

namespace view {
namespace {

constexpr const char* kHost = "127.0.0.1";
// How long a request waits for the frame's thread to take it.
constexpr auto kApplyWait = std::chrono::seconds(2);
// An open event stream says something at least this often, so a closed page is noticed.
constexpr auto kKeepAlive = std::chrono::seconds(1);

struct Pending {
  std::string body;
  Reply reply;
  bool done = false;
  bool abandoned = false;
};

netserver::Limits ViewLimits() {
  netserver::Limits limits;
  limits.max_requests = kMaxOpenRequests;
  limits.max_streams = kMaxOpenStreams;
  limits.max_body = kMaxRequestBytes;
  return limits;
}

// Refusals noted between two frames beyond this many are only counted.
constexpr size_t kMaxNotes = 64;

// The changes kept for pages that are behind: a page further behind gets the whole tree.
constexpr size_t kMaxKeptChanges = 64;
constexpr size_t kMaxKeptChangeBytes = 8 << 20;

// No version sent yet.
constexpr std::uint64_t kNone = ~std::uint64_t{0};

}  // namespace

struct ViewServer::State {
  State()
      : http(ViewLimits(), {[this](std::string_view line) { Note(std::string(line)); },
                            [](int, std::string_view why) {
                              return netserver::RefusalText{"application/json", ErrorBody(why)};
                            }}) {}

  ViewAccess access;

  // The shown tree as the frame's thread last read it; that thread's only.
  ShownTree shown;

  std::mutex mutex;
  std::condition_variable changed;  // a change or a whole tree published, a request applied, or the stop
  // Each frame that changed what is shown publishes its changes as the next version; the
  // whole tree is written only when a page needs it (a new page, one too far behind, /tree).
  std::uint64_t version = 0;
  std::deque<std::pair<std::uint64_t, std::string>> changes;  // consecutive versions, oldest first
  size_t change_bytes = 0;
  std::string whole = "[]";
  std::uint64_t whole_version = 0;
  std::uint64_t whole_builds = 0;
  bool stopped = false;
  std::deque<std::shared_ptr<Pending>> queue;

  std::atomic<int> watchers{0};
  std::atomic<int> askers{0};
  std::atomic<bool> queued{false};
  std::atomic<bool> whole_wanted{false};

  // The server's threads note their refusals here and the frame's thread logs them: the
  // engine's log belongs to that thread. A flood is counted, not kept.
  std::mutex notes_mutex;
  std::vector<std::string> notes;
  size_t notes_left_out = 0;
  std::atomic<bool> noted{false};

  // Last, so that its threads end before the state they use goes.
  netserver::GuardedServer http;

  std::string Stopped() const { return stopped ? "true" : "false"; }
  std::string WholeMessage() const {
    return "{\"version\":" + std::to_string(whole_version) + ",\"stopped\":" + Stopped() + ",\"tree\":" + whole + "}";
  }
  // The changes after version `after` as events, in order; false when they are no longer
  // all kept.
  bool ChangesAfter(std::uint64_t after, std::string& out) const {
    if (after == version) return true;
    if (changes.empty() || changes.front().first > after + 1) return false;
    for (const auto& [v, ops] : changes) {
      if (v <= after) continue;
      out += "event: tree\ndata: {\"version\":" + std::to_string(v) + ",\"stopped\":" + Stopped() +
             ",\"ops\":" + ops + "}\n\n";
    }
    return true;
  }
  // Whether the whole tree held is new enough that the changes kept lead on from it (and was
  // read from the world at all).
  bool WholeUsable() const {
    if (whole_builds == 0) return false;
    return whole_version == version || (!changes.empty() && changes.front().first <= whole_version + 1);
  }
  void Note(std::string line) {
    std::lock_guard lock(notes_mutex);
    if (notes.size() < kMaxNotes) {
      notes.push_back(std::move(line));
    } else {
      ++notes_left_out;
    }
    noted = true;
  }
  void LogNotes() {
    std::vector<std::string> lines;
    size_t left_out = 0;
    {
      std::lock_guard lock(notes_mutex);
      lines.swap(notes);
      std::swap(left_out, notes_left_out);
      noted = false;
    }
    for (const std::string& line : lines) eng::log_warning("view: {}", line);
    if (left_out > 0) eng::log_warning("view: {} more refusals since the last frame", left_out);
  }
};

namespace {

void JsonError(httplib::Response& res, int status, std::string_view text) {
  res.status = status;
  res.set_content(ErrorBody(text), "application/json");
}

}  // namespace

ViewServer::ViewServer() : m_state(std::make_shared<State>()) {}

ViewServer::~ViewServer() { stop(); }

bool ViewServer::start(int port, std::string* error) {
  State& s = *m_state;
  // Nothing is served to a request the view does not take: refused before its body is read.
  s.http.set_pre_routing_handler([&s](const httplib::Request& req, httplib::Response& res) {
    const std::string why = s.access.Refusal(req);
    if (why.empty()) return httplib::Server::HandlerResponse::Unhandled;
    s.Note(fmt::format("refused {} {}: {}", netserver::PrintableBytes(req.method, 16),
                       netserver::PrintableBytes(req.path), why));
    JsonError(res, 403, why);
    return httplib::Server::HandlerResponse::Handled;
  });
  s.http.set_exception_handler([&s](const httplib::Request& req, httplib::Response& res, std::exception_ptr) {
    s.Note("a request of " + netserver::PrintableBytes(req.path) + " failed inside the view");
    JsonError(res, 500, "the view failed to answer");
  });
  s.http.Get("/", [&s](const httplib::Request&, httplib::Response& res) {
    res.set_header("Cache-Control", "no-store");
    res.set_header("Referrer-Policy", "no-referrer");
    res.set_header("Set-Cookie", s.access.SetCookie());
    res.set_content(std::string(PageHtml()), "text/html; charset=utf-8");
  });
  // The whole tree as the next frame reads it (as it stands, when no frames run).
  s.http.Get("/tree", [&s](const httplib::Request&, httplib::Response& res) {
    ++s.askers;
    std::unique_lock lock(s.mutex);
    const std::uint64_t asked = s.whole_builds;
    s.whole_wanted = true;
    s.changed.wait_for(lock, std::chrono::milliseconds(500), [&] { return s.whole_builds != asked || s.stopped; });
    --s.askers;
    res.set_header("Cache-Control", "no-store");
    res.set_content(s.WholeMessage(), "application/json");
  });
  std::weak_ptr<State> weak = m_state;
  s.http.Stream("/events", [weak](const httplib::Request&, httplib::Response& res) {
    auto held = weak.lock();
    if (!held) return;
    ++held->watchers;
    // The version this page has: the whole tree first, then each change in turn; a page too
    // far behind for the changes kept gets the whole tree again.
    auto sent = std::make_shared<std::uint64_t>(kNone);
    res.set_header("Cache-Control", "no-store");
    res.set_chunked_content_provider(
        "text/event-stream",
        [weak, sent](size_t, httplib::DataSink& sink) {
          auto s = weak.lock();
          if (!s) return false;
          std::unique_lock lock(s->mutex);
          std::string message;
          if (*sent != kNone) {
            if (*sent == s->version) {
              s->changed.wait_for(lock, kKeepAlive, [&] { return s->version != *sent || s->stopped; });
            }
            if (s->ChangesAfter(*sent, message)) {
              *sent = s->version;
            } else {
              message.clear();
              *sent = kNone;
            }
          }
          if (*sent == kNone) {
            if (!s->WholeUsable()) {
              s->whole_wanted = true;
              s->changed.wait_for(lock, kKeepAlive, [&] { return s->WholeUsable() || s->stopped; });
            }
            if (s->WholeUsable()) {
              message = "event: tree\ndata: " + s->WholeMessage() + "\n\n";
              s->ChangesAfter(s->whole_version, message);
              *sent = s->version;
            }
          }
          if (message.empty() && !s->stopped) message = ": alive\n\n";
          const bool stopped = s->stopped;
          lock.unlock();
          if (!message.empty() && !sink.write(message.data(), message.size())) return false;
          if (stopped) {
            static constexpr std::string_view kStopped = "event: stopped\ndata: {}\n\n";
            sink.write(kStopped.data(), kStopped.size());
            sink.done();
          }
          return true;
        },
        [weak](bool) {
          if (auto s = weak.lock()) --s->watchers;
        });
  });
  s.http.Post("/input", [&s](const httplib::Request& req, httplib::Response& res) {
    auto pending = std::make_shared<Pending>();
    pending->body = req.body;
    std::unique_lock lock(s.mutex);
    if (s.stopped) return JsonError(res, 503, "the client has stopped");
    s.queue.push_back(pending);
    s.queued = true;
    if (!s.changed.wait_for(lock, kApplyWait, [&] { return pending->done || s.stopped; }) || !pending->done) {
      pending->abandoned = true;
      return JsonError(res, 503, s.stopped ? "the client has stopped" : "the client is not running frames");
    }
    res.status = pending->reply.status;
    res.set_content(pending->reply.body, "application/json");
  });
  // Anything else is not the view's. The path is shown escaped, whatever its bytes.
  const auto unknown = [](const httplib::Request& req, httplib::Response& res) {
    JsonError(res, 404, "no such page: " + netserver::PrintableBytes(req.method, 16) + " " +
                            netserver::PrintableBytes(req.path));
  };
  // Not ".": a path's line breaks must match too.
  const std::string any = R"([\s\S]*)";
  s.http.Get(any, unknown);
  s.http.Post(any, unknown);
  s.http.Put(any, unknown);
  s.http.Patch(any, unknown);
  s.http.Delete(any, unknown);
  s.http.Options(any, unknown);

  if (!s.access.MakeToken()) {
    *error = "the system gave no random bytes for the view's token";
    return false;
  }
  if (!s.http.Start(kHost, port, error)) return false;
  s.access.SetPort(s.http.port());
  return true;
}

int ViewServer::port() const { return m_state->http.port(); }

std::string ViewServer::address() const { return m_state->access.Address(); }

bool ViewServer::watched() const { return m_state->watchers > 0; }

void ViewServer::after_frame(eng::World& world) {
  State& s = *m_state;
  if (s.noted.load(std::memory_order_relaxed)) s.LogNotes();
  const bool queued = s.queued.load(std::memory_order_relaxed);
  const bool wanted = s.watchers.load(std::memory_order_relaxed) > 0 || s.askers.load(std::memory_order_relaxed) > 0;
  if (!queued && !wanted) return;
  std::deque<std::shared_ptr<Pending>> work;
  if (queued) {
    std::lock_guard lock(s.mutex);
    work.swap(s.queue);
    s.queued = false;
  }
  for (const auto& p : work) {
    if (p->abandoned) continue;
    Reply reply = ApplyInput(world, p->body);
    std::lock_guard lock(s.mutex);
    p->reply = std::move(reply);
    p->done = true;
  }
  // Nothing shown changed: the count of changes says so, and nothing else is read.
  std::string ops = s.shown.Update(world);
  const bool whole = s.whole_wanted.exchange(false);
  if (ops.empty() && !whole) {
    if (!work.empty()) s.changed.notify_all();
    return;
  }
  std::string tree;
  if (whole) tree = s.shown.Whole();
  {
    std::lock_guard lock(s.mutex);
    if (!ops.empty()) {
      ++s.version;
      s.change_bytes += ops.size();
      s.changes.emplace_back(s.version, std::move(ops));
      while (s.changes.size() > kMaxKeptChanges || (s.changes.size() > 1 && s.change_bytes > kMaxKeptChangeBytes)) {
        s.change_bytes -= s.changes.front().second.size();
        s.changes.pop_front();
      }
    }
    if (whole) {
      s.whole = std::move(tree);
      s.whole_version = s.version;
      ++s.whole_builds;
    }
  }
  s.changed.notify_all();
}

void ViewServer::client_stopped() {
  {
    std::lock_guard lock(m_state->mutex);
    if (m_state->stopped) return;
    m_state->stopped = true;
  }
  m_state->changed.notify_all();
}

void ViewServer::stop() {
  State& s = *m_state;
  client_stopped();
  // Open pages read the stop before the connections close, unless they do not read it soon.
  for (int i = 0; i < 20 && s.watchers > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  s.http.Stop();
  s.LogNotes();
}

}  // namespace view
