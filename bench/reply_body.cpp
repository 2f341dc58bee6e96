// Applying reply bodies of 1k to 100k records (slots, inventory adds, updates and deletes,
// chat lines, kinds that do nothing) against a plain memchr pass over the same bytes (one
// memchr call per '#', the most frequent separator), with the inventories' keys in the order
// the server writes a run and shuffled.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/idle_stage.h"
#include "bench/memchr_pass.h"
#include "bench/support/checks.h"
#include "engine/core/log.h"
#include "game/data/playerinfo.h"
#include "game/guild/guild_social_states.h"
#include "game/ui/process_button_access.h"
#include "support/harness/reply_entry.h"

namespace {

// The order an inventory's records name their keys in.
enum class Keys { inOrder, shuffled };

// Which of an inventory's records a body holds.
enum Phases : unsigned { kAdds = 1, kUpdates = 2, kDeletes = 4, kAllPhases = 7 };

// The keys first .. first + count - 1 in the order the records name them; a shuffle is the
// same in every run.
std::vector<int> KeyOrder(int first, int count, Keys order, unsigned salt) {
  std::vector<int> keys(static_cast<size_t>(count));
  for (int r = 0; r < count; ++r) keys[static_cast<size_t>(r)] = first + r;
  if (order == Keys::shuffled) std::shuffle(keys.begin(), keys.end(), std::mt19937(salt));
  return keys;
}

struct InventoryKind {
  int kind;
  int fields;
  int keyField;
  int firstKey;
  int of20k;  // records of each phase in a body of 20,000
};

constexpr std::array kInventories{InventoryKind{2, 7, 1, 1000000, 2000}, InventoryKind{3, 6, 1, 2000000, 2000},
                                  InventoryKind{5, 19, 1, 4000000, 1000}, InventoryKind{238, 7, 0, 7000000, 800}};

// Records of a kind in a body of about `records` records, at least one.
int Share(int records, int of20k) { return std::max(1, of20k * records / 20000); }

// `count` records of one inventory kind of each phase asked for: adds, then updates of the same
// keys, then deletes, so that a body of every phase starts and ends with the inventory empty.
void Inventory(std::string& body, const InventoryKind& inv, int count, Keys order, unsigned phases) {
  for (const auto& [phase, action] : {std::pair{kAdds, "1"}, std::pair{kUpdates, "2"}}) {
    if ((phases & phase) == 0) continue;
    const std::vector<int> keys = KeyOrder(inv.firstKey, count, order, static_cast<unsigned>(inv.kind) * 4 + phase);
    for (int r = 0; r < count; ++r) {
      body += std::to_string(inv.kind) + ',' + action + ',';
      for (int f = 0; f < inv.fields; ++f) {
        if (f > 0) body += '#';
        body += std::to_string(f == inv.keyField ? keys[static_cast<size_t>(r)] : (r * 7 + f) % 1000);
      }
      body += '$';
    }
  }
  if ((phases & kDeletes) == 0) return;
  for (int key : KeyOrder(inv.firstKey, count, order, static_cast<unsigned>(inv.kind) * 4 + kDeletes)) {
    body += std::to_string(inv.kind) + ",3," + std::to_string(key) + '$';
  }
}

int Chats(int records) { return Share(records, 1000); }

// About `records` records in the mix of a large reply: slots, player texts, inventory records
// of four kinds, chat lines and kinds that do nothing.
std::string Body(int records, Keys order, unsigned phases = kAllPhases) {
  std::string body;
  for (int i = 0; i < Share(records, 1000); ++i) body += "0," + std::to_string(i % 1000) + ',' + std::to_string(i * 13) + '$';
  for (int i = 0; i < Share(records, 150); ++i) body += "1," + std::to_string(i % 150) + ",text" + std::to_string(i) + '$';
  for (const InventoryKind& inv : kInventories) Inventory(body, inv, Share(records, inv.of20k), order, phases);
  for (int i = 0; i < Chats(records); ++i) body += "113," + std::to_string(i) + ",0#sender#a chat line of some length$";
  for (int i = 0; i < Share(records, 500); ++i) body += "66,x,y,z$";
  return body;
}

const std::string& TheBody(int records, Keys order) {
  static std::map<std::pair<int, Keys>, std::string> bodies;
  auto [it, made] = bodies.try_emplace({records, order});
  if (made) it->second = Body(records, order);
  return it->second;
}

using Stage = bench::IdleStage;

// The sizes of the four inventories the body writes, in their order above.
std::array<size_t, kInventories.size()> Held(const playerinfo& player) {
  return {player.inventory_girl.size(), player.inventory_item.size(), player.inventory_memory.size(),
          player.inventory_Accessory.size()};
}

// Outside the timed loop: the last body left the chat holding its lines and every inventory
// empty; its records without the deletes leave each inventory holding its records, and the
// deletes then take them all away again.
void CheckApplied(benchmark::State& state, Stage& stage, int records, Keys order) {
  if (!bench::CheckCount(state, "lobby chat lines after the body", GuildChatStateOf(*stage.ui).dicChatting.size(),
                         static_cast<size_t>(Chats(records)))) {
    return;
  }
  playerinfo& player = Player(*stage.game);
  const auto apply = [&](unsigned phases, const char* what) {
    return bench::Check(state, test_support::ReceiveDataST(*stage.game, Body(records, order, phases)) ==
                                   ReplyBodyResult::completed,
                        what);
  };
  if (!apply(kAdds | kUpdates, "the adds and updates failed")) return;
  const auto held = Held(player);
  for (size_t i = 0; i < kInventories.size(); ++i) {
    const std::string what = "kind " + std::to_string(kInventories[i].kind) + " entries after its adds";
    if (!bench::CheckCount(state, what, held[i], static_cast<size_t>(Share(records, kInventories[i].of20k)))) return;
  }
  if (!apply(kDeletes, "the deletes failed")) return;
  bench::Check(state, Held(player) == decltype(held){}, "an inventory kept entries after their deletes");
}

void BM_MemchrPass(benchmark::State& state) {
  const std::string& body = TheBody(static_cast<int>(state.range(0)), Keys::inOrder);
  for (auto _ : state) benchmark::DoNotOptimize(bench::MemchrPass(body, '#'));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}

void BM_ReceiveDataST(benchmark::State& state) {
  eng::set_log_level(eng::LogLevel::warning);
  Stage stage;
  const int records = static_cast<int>(state.range(0));
  const std::string& body = TheBody(records, Keys::inOrder);
  for (auto _ : state) {
    GuildChatStateOf(*stage.ui).dicChatting.clear();
    if (test_support::ReceiveDataST(*stage.game, body) != ReplyBodyResult::completed) {
      state.SkipWithError("the body failed");
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
  CheckApplied(state, stage, records, Keys::inOrder);
}

// Both passes in turn on the same bytes, with their times and the ratio as counters.
// Arguments: records in the body; 1 when the inventories' keys come shuffled.
void BM_ApplyVsMemchr(benchmark::State& state) {
  eng::set_log_level(eng::LogLevel::warning);
  Stage stage;
  const int records = static_cast<int>(state.range(0));
  const Keys order = state.range(1) != 0 ? Keys::shuffled : Keys::inOrder;
  const std::string& body = TheBody(records, order);
  bool ok = true;
  bench::VersusMemchr(
      state, '#',
      [&] {
        GuildChatStateOf(*stage.ui).dicChatting.clear();
        return std::string_view(body);
      },
      [&] { ok = test_support::ReceiveDataST(*stage.game, body) == ReplyBodyResult::completed && ok; });
  state.counters["ns/record"] = state.counters["project_ms"] * 1e6 / static_cast<double>(records);
  if (bench::Check(state, ok, "the body failed")) CheckApplied(state, stage, records, order);
}

BENCHMARK(BM_MemchrPass)->Arg(20'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReceiveDataST)->Arg(20'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyVsMemchr)
    ->ArgNames({"records", "shuffled"})
    ->ArgsProduct({{1'000, 10'000, 100'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
