// The game-data reply: the 114 tables, the version and the lists derived from them, and
// the keyed table form on element 0, which the load skips. The input is the reply, then
// optionally '\r' and the forbidden-word text asset.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "game/data/game_data_manager.h"
#include "game/data/util_codec.h"

namespace {

std::optional<std::string> g_words;

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::set_log_sink([](const eng::LogRecord&) {});
  GameDataManager::SetTextAssetSource([](std::string_view name) -> std::optional<std::string> {
    if (name != "ForbidenWord") return std::nullopt;
    return g_words;
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view all(reinterpret_cast<const char*>(data), size);
  const size_t cr = all.find('\r');
  g_words = cr == std::string_view::npos ? std::nullopt
                                         : std::optional<std::string>(all.substr(cr + 1));

  GameDataManager::ResetForTesting();
  GameDataManager::LoadGameData(std::string(all.substr(0, cr)));
  check(GameDataManager::IsLoadData() || !GameDataManager::LoadError().empty());

  // Every cell the load wrote lies inside the kept reply. Text row i is grid row i, so
  // only the rows a table's text has are looked at.
  size_t sum = 0;
  const std::string_view reply = all.substr(0, cr);
  size_t at = reply.find('|');
  for (GameGridBase* grid : GameDataManager::GameTables()) {
    if (at == std::string_view::npos) break;
    const size_t end = reply.find('|', at + 1);
    const std::string_view table = reply.substr(at + 1, end == reply.npos ? reply.npos : end - at - 1);
    at = end;
    const auto rows = std::min<size_t>(static_cast<size_t>(grid->Rows()),
                                       static_cast<size_t>(std::count(table.begin(), table.end(), '&')) + 1);
    for (int32_t r = 0; r < static_cast<int32_t>(rows); ++r) {
      for (int32_t c = 0; c < grid->Cols(); ++c) {
        const std::string_view cell = grid->Cell(r, c);
        check(cell.data() != nullptr && (cell.empty() || grid->Holds(cell)));
        sum += cell.size();
      }
    }
  }
  check(sum <= size);
  for (const std::string& w : GameDataManager::ForbidenWordList) check(!w.empty());

  // The load ignores element 0; the keyed table form reads it instead.
  std::map<int32_t, std::vector<std::string>> keyed;
  (void)GameDataManager::SetData(reply.substr(0, reply.find('|')), keyed);
  for (const auto& [key, cells] : keyed) {
    int32_t again = 0;
    check(cells.size() >= 2 && codec::ParseInt32(cells[0], again) && again == key);
  }
  return 0;
}
