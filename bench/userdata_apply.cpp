// Applying a large synthetic user-data reply (thousands of records in every inventory)
// against a plain memchr pass over the same bytes (one memchr call per '#'): a first apply,
// the same reply again, a reply whose keys are all new, and one with the same keys whose
// other fields all changed.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/idle_stage.h"
#include "bench/memchr_pass.h"
#include "bench/support/checks.h"
#include "engine/core/log.h"
#include "game/net/game_manager.h"
#include "support/harness/reply_entry.h"

namespace {

std::string Records(int count, int fields, int keyField, int firstKey, int salt) {
  std::string out;
  for (int r = 0; r < count; ++r) {
    if (r > 0) out += ',';
    for (int f = 0; f < fields; ++f) {
      if (f > 0) out += '#';
      out += std::to_string(f == keyField ? firstKey + r : (r * 7 + f + salt) % 1000);
    }
  }
  return out;
}

// Keys are offset by `keyShift`, so two replies of different shifts share no key; `salt`
// changes every other field.
std::string Reply(int keyShift, int salt) {
  std::string sections[40];
  for (int i = 0; i < 1000; ++i) sections[0] += std::to_string(i * 13) + ",";
  for (int i = 0; i < 150; ++i) sections[1] += "text" + std::to_string(i) + ",";
  sections[2] = Records(3000, 7, 1, 100000 + keyShift, salt);
  sections[3] = Records(2000, 6, 1, 200000 + keyShift, salt);
  sections[4] = Records(2000, 6, 1, 300000 + keyShift, salt);
  sections[5] = Records(1500, 19, 1, 400000 + keyShift, salt);
  sections[6] = "0,41,12800";
  for (int part = 0; part < 5; ++part) {
    if (part > 0) sections[7] += '$';
    for (int row = 1; row <= 200; ++row) sections[7] += std::to_string(row) + ",a,b,c,d,e,f,g#";
  }
  sections[9] = "KEY";
  sections[19] = Records(1000, 7, 1, 500000 + keyShift, salt);
  sections[22] = Records(500, 6, 1, 600000 + keyShift, salt);
  sections[30] = Records(800, 7, 0, 700000 + keyShift, salt);
  std::string reply = "1";
  for (const std::string& s : sections) reply += "|" + s;
  return reply;
}

// 0: the base reply, 1: all keys new, 2: the base keys with every other field changed.
constexpr int kKeyShifts[] = {0, 50000, 0};
const std::string& TheReply(int variant = 0) {
  static const std::string replies[] = {Reply(kKeyShifts[0], 0), Reply(kKeyShifts[1], 0), Reply(kKeyShifts[2], 1)};
  return replies[variant];
}

// Outside the timed loop: the player holds the girls and owned girls of reply `variant`.
void CheckHolds(benchmark::State& state, GameManager& game, int variant) {
  const playerinfo& player = Player(game);
  if (!bench::CheckCount(state, "girls held after the reply", player.inventory_girl.size(), size_t{3000}) ||
      !bench::CheckCount(state, "owned girls held after the reply", player.inventory_memory.size(), size_t{1500})) {
    return;
  }
  bench::CheckCount(state, "the first girl's key", player.inventory_girl.begin()->first, 100000 + kKeyShifts[variant]);
}

void BM_MemchrPass(benchmark::State& state) {
  const std::string& reply = TheReply();
  for (auto _ : state) benchmark::DoNotOptimize(bench::MemchrPass(reply, '#'));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * reply.size()));
}

void BM_ReceiveUserData(benchmark::State& state) {
  eng::set_log_level(eng::LogLevel::warning);
  bench::IdleStage stage;
  GameManager& game = *stage.game;
  const std::string& reply = TheReply();
  for (auto _ : state) {
    if (!test_support::ReceiveUserData(game, reply)) state.SkipWithError("the synthetic reply was refused");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * reply.size()));
  state.counters["records"] = static_cast<double>(Player(game).inventory_girl.size() +
                                                  Player(game).inventory_memory.size());
  CheckHolds(state, game, 0);
}

// How the state stands before each apply.
enum class Before {
  empty,     // a first apply: every record is new
  same,      // the identical reply again: the merge finds nothing to change
  otherKeys,  // a reply of all-new keys: every record goes and another comes
  changed     // the same keys with other fields: every record is updated in place
};

// The apply and a memchr pass over the same bytes in turn, with the ratio as a counter.
void ApplyVsMemchr(benchmark::State& state, Before before) {
  eng::set_log_level(eng::LogLevel::warning);
  bench::IdleStage stage;
  GameManager& game = *stage.game;
  // The state holds one variant of the reply; the apply brings the variant `shift`.
  int shift = before == Before::same || before == Before::changed ? 0 : 1;
  bool ok = test_support::ReceiveUserData(game, TheReply(shift));
  bench::VersusMemchr(
      state, '#',
      [&]() -> std::string_view {
        if (before == Before::empty) PartOf<GameManagerCorePart>(game).inituserinfo();
        if (before == Before::otherKeys) shift = 1 - shift;
        if (before == Before::changed) shift = 2 - shift;
        return TheReply(shift);
      },
      [&] { ok = test_support::ReceiveUserData(game, TheReply(shift)) && ok; });
  if (bench::Check(state, ok, "the synthetic reply was refused")) CheckHolds(state, game, shift);
}

void BM_FirstApplyVsMemchr(benchmark::State& state) { ApplyVsMemchr(state, Before::empty); }
void BM_ReapplyVsMemchr(benchmark::State& state) { ApplyVsMemchr(state, Before::same); }
void BM_NewKeysVsMemchr(benchmark::State& state) { ApplyVsMemchr(state, Before::otherKeys); }
void BM_ChangedFieldsVsMemchr(benchmark::State& state) { ApplyVsMemchr(state, Before::changed); }

BENCHMARK(BM_MemchrPass);
BENCHMARK(BM_ReceiveUserData)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstApplyVsMemchr)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReapplyVsMemchr)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewKeysVsMemchr)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangedFieldsVsMemchr)->Unit(benchmark::kMillisecond);

}  // namespace
