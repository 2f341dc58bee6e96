#include "app/view/view_server.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "app/view/view_input.h"
#include "app/view/view_page.h"
#include "app/view/view_snapshot.h"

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

}  // namespace

struct ViewServer::State {
  httplib::Server http;
  std::thread thread;
  int port = 0;

  std::mutex mutex;
  std::condition_variable changed;  // a new tree, a request applied, or the stop
  std::string tree = "[]";
  std::uint64_t version = 0;
  bool stopped = false;
  std::deque<std::shared_ptr<Pending>> queue;

  std::atomic<int> watchers{0};
  std::atomic<int> askers{0};
  std::atomic<bool> queued{false};

  std::string TreeMessage() const {
    return "{\"version\":" + std::to_string(version) + ",\"stopped\":" + (stopped ? "true" : "false") +
           ",\"tree\":" + tree + "}";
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
  s.http.set_payload_max_length(kMaxRequestBytes);
  s.http.Get("/", [](const httplib::Request&, httplib::Response& res) {
    res.set_header("Cache-Control", "no-store");
    res.set_content(std::string(PageHtml()), "text/html; charset=utf-8");
  });
  // The latest tree; a fresh one when a frame publishes it soon.
  s.http.Get("/tree", [&s](const httplib::Request&, httplib::Response& res) {
    ++s.askers;
    std::unique_lock lock(s.mutex);
    const std::uint64_t asked = s.version;
    s.changed.wait_for(lock, std::chrono::milliseconds(500), [&] { return s.version != asked || s.stopped; });
    --s.askers;
    res.set_header("Cache-Control", "no-store");
    res.set_content(s.TreeMessage(), "application/json");
  });
  std::weak_ptr<State> weak = m_state;
  s.http.Get("/events", [weak](const httplib::Request&, httplib::Response& res) {
    auto held = weak.lock();
    if (!held) return;
    ++held->watchers;
    auto last = std::make_shared<std::uint64_t>(~std::uint64_t{0});
    res.set_header("Cache-Control", "no-store");
    res.set_chunked_content_provider(
        "text/event-stream",
        [weak, last](size_t, httplib::DataSink& sink) {
          auto s = weak.lock();
          if (!s) return false;
          std::unique_lock lock(s->mutex);
          s->changed.wait_for(lock, kKeepAlive, [&] { return s->version != *last || s->stopped; });
          std::string message;
          if (s->version != *last) {
            *last = s->version;
            message = "event: tree\ndata: " + s->TreeMessage() + "\n\n";
          } else if (!s->stopped) {
            message = ": alive\n\n";
          }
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
  // Anything else is not the view's.
  const auto unknown = [](const httplib::Request& req, httplib::Response& res) {
    JsonError(res, 404, "no such page: " + req.method + " " + req.path.substr(0, 200));
  };
  s.http.Get(".*", unknown);
  s.http.Post(".*", unknown);
  s.http.Put(".*", unknown);
  s.http.Delete(".*", unknown);

  if (port == 0) {
    s.port = s.http.bind_to_any_port(kHost);
  } else if (s.http.bind_to_port(kHost, port)) {
    s.port = port;
  }
  if (s.port <= 0) {
    *error = "cannot listen on " + std::string(kHost) + ":" + std::to_string(port);
    return false;
  }
  s.thread = std::thread([&s] { s.http.listen_after_bind(); });
  while (!s.http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

int ViewServer::port() const { return m_state->port; }

std::string ViewServer::address() const { return "http://" + std::string(kHost) + ":" + std::to_string(port()) + "/"; }

bool ViewServer::watched() const { return m_state->watchers > 0; }

void ViewServer::after_frame(eng::World& world) {
  State& s = *m_state;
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
  std::string tree = SnapshotJson(world);
  {
    std::lock_guard lock(s.mutex);
    if (tree != s.tree) {
      s.tree = std::move(tree);
      ++s.version;
    }
  }
  s.changed.notify_all();
}

void ViewServer::client_stopped() {
  {
    std::lock_guard lock(m_state->mutex);
    if (m_state->stopped) return;
    m_state->stopped = true;
    ++m_state->version;
  }
  m_state->changed.notify_all();
}

void ViewServer::stop() {
  State& s = *m_state;
  client_stopped();
  if (!s.thread.joinable()) return;
  // Let open pages read the stop before the connections close.
  for (int i = 0; i < 50 && s.watchers > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  s.http.stop();
  s.thread.join();
}

}  // namespace view
