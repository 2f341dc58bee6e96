// Applying a large reply body (thousands of records: slots, inventory adds, updates and
// deletes, chat lines, kinds that do nothing) against a plain memchr pass over the same
// bytes (one memchr call per '#', the most frequent separator).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/net/game_manager.h"
#include "game/ui/process_button.h"

namespace {

// `count` records of one inventory kind: adds, then updates of the same keys, then deletes,
// so every pass over the body starts and ends with the inventory empty.
void Inventory(std::string& body, int kind, int fields, int keyField, int firstKey, int count) {
  for (const char* action : {"1", "2"}) {
    for (int r = 0; r < count; ++r) {
      body += std::to_string(kind) + ',' + action + ',';
      for (int f = 0; f < fields; ++f) {
        if (f > 0) body += '#';
        body += std::to_string(f == keyField ? firstKey + r : (r * 7 + f) % 1000);
      }
      body += '$';
    }
  }
  for (int r = 0; r < count; ++r) body += std::to_string(kind) + ",3," + std::to_string(firstKey + r) + '$';
}

std::string Body() {
  std::string body;
  for (int i = 0; i < 1000; ++i) body += "0," + std::to_string(i) + ',' + std::to_string(i * 13) + '$';
  for (int i = 0; i < 150; ++i) body += "1," + std::to_string(i) + ",text" + std::to_string(i) + '$';
  Inventory(body, 2, 7, 1, 100000, 2000);
  Inventory(body, 3, 6, 1, 200000, 2000);
  Inventory(body, 5, 19, 1, 400000, 1000);
  Inventory(body, 238, 7, 0, 700000, 800);
  for (int i = 0; i < 1000; ++i) body += "113," + std::to_string(i) + ",0#sender#a chat line of some length$";
  for (int i = 0; i < 500; ++i) body += "66,x,y,z$";
  return body;
}

const std::string& TheBody() {
  static const std::string body = Body();
  return body;
}

size_t MemchrPass(const std::string& text) {
  size_t hits = 0;
  const char* p = text.data();
  const char* end = p + text.size();
  while (const void* hit = std::memchr(p, '#', static_cast<size_t>(end - p))) {
    ++hits;
    p = static_cast<const char*>(hit) + 1;
  }
  return hits;
}

// The two controllers on objects that never start, as the tests hold them.
struct Stage {
  eng::World world;
  ProcessButton* ui;
  GameManager* game;
  Stage() {
    eng::Object& uiHolder = world.create("ProcessButton");
    uiHolder.set_active(false);
    ui = &uiHolder.add<ProcessButton>();
    eng::Object& gameHolder = world.create("GameManager");
    gameHolder.set_active(false);
    game = &gameHolder.add<GameManager>();
  }
};

void BM_MemchrPass(benchmark::State& state) {
  const std::string& body = TheBody();
  for (auto _ : state) benchmark::DoNotOptimize(MemchrPass(body));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}

void BM_ReceiveDataST(benchmark::State& state) {
  eng::set_log_level(eng::LogLevel::warning);
  Stage stage;
  const std::string& body = TheBody();
  for (auto _ : state) {
    if (stage.game->ReceiveDataST(body) != ReplyBodyResult::completed) state.SkipWithError("the body failed");
    stage.ui->dicChatting.clear();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}

// Both passes in turn on the same bytes, with their speeds and the ratio as counters.
void BM_ApplyVsMemchr(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  eng::set_log_level(eng::LogLevel::warning);
  Stage stage;
  const std::string& body = TheBody();
  Clock::duration apply{}, scan{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    benchmark::DoNotOptimize(MemchrPass(body));
    auto t1 = Clock::now();
    if (stage.game->ReceiveDataST(body) != ReplyBodyResult::completed) state.SkipWithError("the body failed");
    auto t2 = Clock::now();
    stage.ui->dicChatting.clear();
    scan += t1 - t0;
    apply += t2 - t1;
  }
  const double mb = static_cast<double>(body.size()) * static_cast<double>(state.iterations()) / 1e6;
  const double apply_s = std::chrono::duration<double>(apply).count();
  const double scan_s = std::chrono::duration<double>(scan).count();
  state.counters["body_MB"] = static_cast<double>(body.size()) / 1e6;
  state.counters["apply_MB/s"] = mb / apply_s;
  state.counters["memchr_MB/s"] = mb / scan_s;
  state.counters["apply/memchr"] = apply_s / scan_s;
}

BENCHMARK(BM_MemchrPass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReceiveDataST)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyVsMemchr)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
