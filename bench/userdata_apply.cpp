// Applying a large synthetic user-data reply (thousands of records in every inventory)
// against a plain memchr pass over the same bytes (one memchr call per '#').
#include <benchmark/benchmark.h>

#include <string>

#include "bench/memchr_pass.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/net/game_manager.h"

namespace {

std::string Records(int count, int fields, int keyField, int firstKey) {
  std::string out;
  for (int r = 0; r < count; ++r) {
    if (r > 0) out += ',';
    for (int f = 0; f < fields; ++f) {
      if (f > 0) out += '#';
      out += std::to_string(f == keyField ? firstKey + r : (r * 7 + f) % 1000);
    }
  }
  return out;
}

std::string Reply() {
  std::string sections[40];
  for (int i = 0; i < 1000; ++i) sections[0] += std::to_string(i * 13) + ",";
  for (int i = 0; i < 150; ++i) sections[1] += "text" + std::to_string(i) + ",";
  sections[2] = Records(3000, 7, 1, 100000);
  sections[3] = Records(2000, 6, 1, 200000);
  sections[4] = Records(2000, 6, 1, 300000);
  sections[5] = Records(1500, 19, 1, 400000);
  sections[6] = "0,41,12800";
  for (int part = 0; part < 5; ++part) {
    if (part > 0) sections[7] += '$';
    for (int row = 1; row <= 200; ++row) sections[7] += std::to_string(row) + ",a,b,c,d,e,f,g#";
  }
  sections[9] = "KEY";
  sections[19] = Records(1000, 7, 1, 500000);
  sections[22] = Records(500, 6, 1, 600000);
  sections[30] = Records(800, 7, 0, 700000);
  std::string reply = "1";
  for (const std::string& s : sections) reply += "|" + s;
  return reply;
}

const std::string& TheReply() {
  static const std::string reply = Reply();
  return reply;
}

void BM_MemchrPass(benchmark::State& state) {
  const std::string& reply = TheReply();
  for (auto _ : state) benchmark::DoNotOptimize(bench::MemchrPass(reply, '#'));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * reply.size()));
}

void BM_ReceiveUserData(benchmark::State& state) {
  eng::set_log_level(eng::LogLevel::warning);
  eng::World world;
  GameManager& game = world.create("GameManager").add<GameManager>();
  const std::string& reply = TheReply();
  for (auto _ : state) {
    if (!game.ReceiveUserData(reply)) state.SkipWithError("the synthetic reply was refused");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * reply.size()));
  state.counters["records"] = static_cast<double>(game.playerinfo.inventory_girl.size() +
                                                  game.playerinfo.inventory_memory.size());
}

// Both passes in turn on the same bytes.
void BM_ApplyVsMemchr(benchmark::State& state) {
  eng::set_log_level(eng::LogLevel::warning);
  eng::World world;
  GameManager& game = world.create("GameManager").add<GameManager>();
  const std::string& reply = TheReply();
  bool ok = true;
  bench::VersusMemchr(state, '#', [&] { return std::string_view(reply); },
                      [&] { ok = game.ReceiveUserData(reply) && ok; });
  if (!ok) state.SkipWithError("the synthetic reply was refused");
}

BENCHMARK(BM_MemchrPass);
BENCHMARK(BM_ReceiveUserData)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyVsMemchr)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
