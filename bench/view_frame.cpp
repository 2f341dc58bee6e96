// What the live view costs the client: the lobby on the real start-up path (the game stage,
// the content build's templates, the fixture player), one frame at a time, without the
// view, with the view and no page open, and with a page watching a tree that changes every
// frame (the snapshot taken, compared and published). The clock is this thread's CPU time:
// the client's own, not the server threads'. Then a click's round trip: the page's touch
// posted, applied, drawn by the next frames at 60 a second, and heard back on the page's
// event stream, in wall time.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

#include "app/view/view_server.h"
#include "bench/support/checks.h"
#include "bench/support/cpu_time.h"
#include "engine/core/cover.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/game_statics.h"
#include "support/harness/stage.h"
#include "support/harness/view_client.h"

namespace {

using bench::ThreadCpuSeconds;

// The lobby, with a counter label of the bench's own that a button of its own bumps.
struct Lobby {
  eng::World world;
  test_support::GameStage stage{world};
  eng::ui::Label* counter = nullptr;
  eng::Object* bump = nullptr;
  int count = 0;
  bool ok = false;

  Lobby() {
    stage.Build();
    ok = test_support::RunFrames(world, test_support::GameStage::Started);
    for (int i = 0; i < 30; ++i) world.frame(16'667);
    eng::Object* lobby = world.try_find_path("UI Root/base/Lobby");
    ok = ok && lobby != nullptr && lobby->active_in_hierarchy();
    if (!ok) return;
    // The scripted peer answers no picture download, and its failure notice covers the
    // lobby; the bench's clicks are for the lobby.
    while (eng::Object* notice = eng::cover_of(world, *lobby)) notice->set_active(false);
    eng::Object& c = lobby->create_child("BenchCounter");
    counter = &c.add<eng::ui::Label>();
    counter->set_text("bench-0");
    bump = &lobby->create_child("BenchBump");
    bump->add<eng::ui::Button>().on_click().append(
        eng::ui::callback_entry(nullptr, [this] { counter->set_text("bench-" + std::to_string(++count)); }));
  }
  ~Lobby() { stage.Release(); }
};

// A page: reads the event stream until told to stop, noting the last tree that mentions a
// text.
struct Page {
  std::mutex mutex;
  std::condition_variable heard;
  std::string last;
  std::atomic<bool> done{false};
  std::thread thread;

  explicit Page(const view::ViewServer& server) {
    thread = std::thread([this, port = server.port(), cookie = test_support::ViewCookie(server)] {
      httplib::Client client("127.0.0.1", port);
      client.set_default_headers({{"Cookie", cookie}});
      client.set_read_timeout(10, 0);
      std::string buffer;
      client.Get("/events", [&](const char* data, size_t n) {
        buffer.append(data, n);
        size_t end;
        while ((end = buffer.find("\n\n")) != std::string::npos) {
          {
            std::lock_guard lock(mutex);
            last = buffer.substr(0, end);
          }
          heard.notify_all();
          buffer.erase(0, end + 2);
        }
        return !done;
      });
    });
  }
  ~Page() {
    done = true;
    thread.join();
  }
  bool WaitFor(const std::string& text, std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex);
    return heard.wait_for(lock, limit, [&] { return last.find(text) != std::string::npos; });
  }
};

enum class Mode { no_view, view_no_page, page_open };

// Starts the view beside an open lobby; false, with the benchmark skipped, when either failed.
bool StartView(benchmark::State& state, const Lobby& lobby, view::ViewServer& server) {
  std::string why;
  if (!lobby.ok || !server.start(0, &why)) {
    state.SkipWithError(lobby.ok ? why.c_str() : "the lobby did not open");
    return false;
  }
  return true;
}

// A page on the view, once the server sees it watching.
std::unique_ptr<Page> OpenPage(view::ViewServer& server) {
  auto page = std::make_unique<Page>(server);
  while (!server.watched()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return page;
}

void BM_LobbyFrame(benchmark::State& state) {
  eng::set_log_level(eng::LogLevel::error);
  const auto mode = static_cast<Mode>(state.range(0));
  ResetGameStatics();
  {
    Lobby lobby;
    if (!lobby.ok) {
      state.SkipWithError("the lobby did not open");
      return;
    }
    view::ViewServer server;
    if (mode != Mode::no_view && !StartView(state, lobby, server)) return;
    std::unique_ptr<Page> page;
    if (mode == Mode::page_open) page = OpenPage(server);
    const std::uint64_t framesBefore = lobby.world.clock().frame_count();
    for (auto _ : state) {
      // A page open sees a tree that changed in every frame: the dearest case.
      if (mode == Mode::page_open) lobby.counter->set_text("bench-" + std::to_string(++lobby.count));
      const double t0 = ThreadCpuSeconds();
      lobby.world.frame(16'667);
      if (mode != Mode::no_view) server.after_frame(lobby.world);
      state.SetIterationTime(ThreadCpuSeconds() - t0);
    }
    state.counters["objects"] = static_cast<double>(lobby.world.object_count());
    // Every iteration ran a frame, and an open page was sent the last tree.
    if (bench::CheckCount(state, "frames run", lobby.world.clock().frame_count() - framesBefore,
                          static_cast<std::uint64_t>(state.iterations())) &&
        page != nullptr) {
      bench::Check(state, page->WaitFor("\"t\":\"bench-" + std::to_string(lobby.count) + "\"", std::chrono::seconds(2)),
                   "the page never saw the last frame's tree");
    }
    page.reset();
    server.stop();
  }
  ResetGameStatics();
}
BENCHMARK(BM_LobbyFrame)
    ->ArgName("mode")
    ->Arg(static_cast<int>(Mode::no_view))
    ->Arg(static_cast<int>(Mode::view_no_page))
    ->Arg(static_cast<int>(Mode::page_open))
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The view's own part of a frame: with no page open (page:0), what every frame of a run
// with --view pays until a page is opened; with one (page:1), the snapshot of a lobby that
// changed, compared and published.
void BM_ViewUpdate(benchmark::State& state) {
  eng::set_log_level(eng::LogLevel::error);
  const bool with_page = state.range(0) != 0;
  ResetGameStatics();
  {
    Lobby lobby;
    view::ViewServer server;
    if (!StartView(state, lobby, server)) return;
    std::unique_ptr<Page> page;
    if (with_page) page = OpenPage(server);
    // The CPU column is this thread's time: the client's, without the server threads'.
    for (auto _ : state) {
      if (with_page) lobby.counter->set_text("bench-" + std::to_string(++lobby.count));
      server.after_frame(lobby.world);
    }
    if (page != nullptr) {
      bench::Check(state, page->WaitFor("\"t\":\"bench-" + std::to_string(lobby.count) + "\"", std::chrono::seconds(2)),
                   "the page never saw the last update's tree");
    }
    page.reset();
    server.stop();
  }
  ResetGameStatics();
}
BENCHMARK(BM_ViewUpdate)->ArgName("page")->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

// A click's reply on the page: the touch posted as the page posts it, frames at 60 a second
// meanwhile, until the page's stream carries the tree the click changed. Wall time.
void BM_ClickReplyOnThePage(benchmark::State& state) {
  eng::set_log_level(eng::LogLevel::error);
  ResetGameStatics();
  {
    Lobby lobby;
    view::ViewServer server;
    if (!StartView(state, lobby, server)) return;
    auto page = std::make_unique<Page>(server);
    std::atomic<bool> running{true};
    // The client's frame loop, paced as the live loop paces it.
    std::thread frames;
    const std::string id =
        std::to_string(lobby.bump->handle().slot()) + "." + std::to_string(lobby.bump->handle().generation());
    const std::string body = R"({"op":"touch","id":")" + id + "\"}";
    httplib::Client client("127.0.0.1", server.port());
    client.set_default_headers({{"Cookie", test_support::ViewCookie(server)}});
    std::mutex world_mutex;
    frames = std::thread([&] {
      auto next = std::chrono::steady_clock::now();
      while (running) {
        {
          std::lock_guard lock(world_mutex);
          lobby.world.make_current();
          lobby.world.frame(16'667);
          server.after_frame(lobby.world);
        }
        next += std::chrono::microseconds(16'667);
        std::this_thread::sleep_until(next);
      }
    });
    int expected = 0;
    for (auto _ : state) {
      const std::string want = "\"t\":\"bench-" + std::to_string(++expected) + "\"";
      const auto t0 = std::chrono::steady_clock::now();
      auto reply = client.Post("/input", body, "application/json");
      if (!reply || reply->status != 200) {
        state.SkipWithError(("the click was refused: " + (reply ? reply->body : std::string("no answer"))).c_str());
        break;
      }
      if (!page->WaitFor(want, std::chrono::seconds(2))) {
        state.SkipWithError("the click did not come back on the page");
        break;
      }
      state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    running = false;
    frames.join();
    lobby.world.make_current();
    page.reset();
    server.stop();
  }
  ResetGameStatics();
}
BENCHMARK(BM_ClickReplyOnThePage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

// The view at bigger trees: the lobby alone, with 1,000 and 10,000 more objects (groups of a
// sprite and nine labels), and with 10,000 namesake rows under one parent. Returns the label
// that changes: the bench's counter, or a row amid the flat list.
enum class Extra { none, thousand, ten_thousand, flat_ten_thousand };

eng::ui::Label* AddExtra(Lobby& lobby, Extra extra) {
  eng::Object& screen = *lobby.world.try_find_path("UI Root/base/Lobby");
  if (extra == Extra::flat_ten_thousand) {
    eng::Object& list = screen.create_child("BenchFlat");
    eng::ui::Label* middle = nullptr;
    for (int i = 0; i < 10'000; ++i) {
      auto& row = list.create_child("Row").add<eng::ui::Label>();
      row.set_text("row");
      if (i == 5'000) middle = &row;
    }
    return middle;
  }
  if (extra != Extra::none) {
    eng::Object& more = screen.create_child("BenchMore");
    const int groups = extra == Extra::thousand ? 100 : 1'000;
    for (int g = 0; g < groups; ++g) {
      eng::Object& group = more.create_child("Group");
      group.add<eng::ui::Sprite>().set_sprite_name("cell_bg");
      for (int i = 0; i < 9; ++i) group.create_child("Cell").add<eng::ui::Label>().set_text("cell");
    }
  }
  return lobby.counter;
}

// The lobby with its extra objects and a page that has taken the whole tree; the label that
// changes, or null, with the benchmark skipped, when it could not be set up.
eng::ui::Label* WatchedLobby(benchmark::State& state, Lobby& lobby, view::ViewServer& server, Extra extra,
                             std::unique_ptr<Page>& page) {
  if (!StartView(state, lobby, server)) return nullptr;
  eng::ui::Label* changing = AddExtra(lobby, extra);
  page = OpenPage(server);
  changing->set_text("bench-ready");
  server.after_frame(lobby.world);
  if (!page->WaitFor("\"t\":\"bench-ready\"", std::chrono::seconds(10))) {
    state.SkipWithError("the page never had the tree");
    return nullptr;
  }
  return changing;
}

// Runs body(lobby, server, page, label) on a watched lobby with its extra objects, between
// resets of the game statics.
template <class Body>
void OnWatchedLobby(benchmark::State& state, Body body) {
  eng::set_log_level(eng::LogLevel::error);
  ResetGameStatics();
  {
    Lobby lobby;
    view::ViewServer server;
    std::unique_ptr<Page> page;
    if (eng::ui::Label* label = WatchedLobby(state, lobby, server, static_cast<Extra>(state.range(0)), page)) {
      body(lobby, server, *page, *label);
      state.counters["objects"] = static_cast<double>(lobby.world.object_count());
    }
    page.reset();
    server.stop();
  }
  ResetGameStatics();
}

void EverySize(benchmark::internal::Benchmark* b) {
  b->ArgName("extra");
  for (const Extra e : {Extra::none, Extra::thousand, Extra::ten_thousand, Extra::flat_ten_thousand}) {
    b->Arg(static_cast<int>(e));
  }
}

// One changed label per frame with a page watching: the view's part of the frame on the
// client's thread (CPU time), and the bytes of the event the page gets. Each event is heard
// before the next frame, as a page keeps up at 60 frames a second; outside the timed part
// each is checked to carry the change, and nothing more than its one object.
void BM_ViewOneChangedLabel(benchmark::State& state) {
  OnWatchedLobby(state, [&](Lobby& lobby, view::ViewServer& server, Page& page, eng::ui::Label& label) {
    size_t bytes = 0;
    for (auto _ : state) {
      label.set_text("bench-" + std::to_string(++lobby.count));
      const double t0 = ThreadCpuSeconds();
      server.after_frame(lobby.world);
      state.SetIterationTime(ThreadCpuSeconds() - t0);
      if (!page.WaitFor("\"t\":\"bench-" + std::to_string(lobby.count) + "\"", std::chrono::seconds(2))) {
        state.SkipWithError("the page did not hear the change");
        break;
      }
      std::lock_guard lock(page.mutex);
      bytes = page.last.size();
      if (page.last.find("\"ops\":[{\"o\":\"set\"") == std::string::npos ||
          page.last.find("\"o\":\"kids\"") != std::string::npos) {
        state.SkipWithError(("the event was not the one label: " + page.last.substr(0, 200)).c_str());
        break;
      }
    }
    state.counters["event_bytes"] = static_cast<double>(bytes);
  });
}
BENCHMARK(BM_ViewOneChangedLabel)->Apply(EverySize)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A frame in which nothing shown changed, with a page watching: the view reads the engine's
// count of changes and does nothing else; outside the timed loop, the page heard no event.
void BM_ViewUnchangedFrame(benchmark::State& state) {
  OnWatchedLobby(state, [&](Lobby& lobby, view::ViewServer& server, Page& page, eng::ui::Label&) {
    std::string before;
    {
      std::lock_guard lock(page.mutex);
      before = page.last;
    }
    for (auto _ : state) server.after_frame(lobby.world);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::lock_guard lock(page.mutex);
    if (page.last != before && !page.last.starts_with(": alive")) state.SkipWithError("an unchanged frame sent an event");
  });
}
BENCHMARK(BM_ViewUnchangedFrame)->Apply(EverySize)->Unit(benchmark::kNanosecond);

// The page's click-to-screen time in the system's Chromium, at 1,000 more objects: the
// measurement script (tests/view/click_to_screen.mjs) clicks the bench's button where the
// page draws it and times each click until the counter's new text is on the screen, while the
// client runs its frames at 60 a second. Wall time as the script measures it, the median of
// its clicks; skipped without node or a Chromium.
void BM_PageClickToScreen(benchmark::State& state) {
  eng::set_log_level(eng::LogLevel::error);
  ResetGameStatics();
  {
    Lobby lobby;
    view::ViewServer server;
    if (!StartView(state, lobby, server)) return;
    AddExtra(lobby, Extra::thousand);
    std::atomic<bool> running{true};
    std::thread frames([&] {
      lobby.world.make_current();
      for (auto next = std::chrono::steady_clock::now(); running;
           std::this_thread::sleep_until(next += std::chrono::microseconds(16'667))) {
        lobby.world.frame(16'667);
        server.after_frame(lobby.world);
      }
    });
    const std::string command = std::string("node '") + GC_SOURCE_DIR + "/tests/view/click_to_screen.mjs' '" +
                                server.address() + "' 'UI Root/base/Lobby/BenchBump' 'UI Root/base/Lobby/BenchCounter' 20";
    for (auto _ : state) {
      std::string out;
      int status = -1;
      if (FILE* script = popen(command.c_str(), "r")) {
        char buf[4096];
        for (size_t n; (n = fread(buf, 1, sizeof buf, script)) > 0;) out.append(buf, n);
        status = pclose(script);
      }
      // No browser on this machine: nothing to measure, which is no fault of the view.
      if (WIFEXITED(status) && WEXITSTATUS(status) == 77) {
        state.SetLabel("not measured: " + out);
        state.SetIterationTime(0);
        continue;
      }
      const nlohmann::json result = nlohmann::json::parse(out, nullptr, false);
      if (result.is_discarded() || !result.contains("median")) {
        state.SkipWithError(("the script measured nothing: " + out).c_str());
        break;
      }
      state.SetIterationTime(result["median"].get<double>() / 1000);
      state.counters["median_ms"] = result["median"].get<double>();
      state.counters["max_ms"] = result["max"].get<double>();
      state.counters["clicks"] = result["clicks"].get<double>();
    }
    state.counters["objects"] = static_cast<double>(lobby.world.object_count());
    running = false;
    frames.join();
    lobby.world.make_current();
    server.stop();
  }
  ResetGameStatics();
}
BENCHMARK(BM_PageClickToScreen)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
