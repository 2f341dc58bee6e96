/*
 * Cuts one game-data reply at '|' into table texts, fills the static grids from them in list
 * order, then builds the derived lists by reading those grids' cells. Cells are offsets into
 * `reply`, so a load stores the text first, blanks the grids on it and only then fills them. A
 * step that fails leaves its message in `loadError` and ends the load with `isLoadData` false,
 * while tables already filled keep their cells.
 */
#include "game/data/game_data_manager.h"

#include <cstring>
#include <utility>

#include "engine/core/log.h"
#include "fmt/format.h"
#include "game/data/text_fields.h"
#include "game/data/util_codec.h"

namespace {

constexpr int kVersionElement = GameDataManager::kGameTableCount + 1;

// A function-local static is built on the first call, so a loader can be installed during static
// initialization, whatever order the files are initialized in.
GameDataManager::TextAssetSource& TextAssets() {
  static GameDataManager::TextAssetSource source;
  return source;
}

}  // namespace

// The result is false on every call, so a failing step can record its message and leave in one
// `return Fail(...)`.
bool GameDataManager::Fail(std::string message) {
  loadError = std::move(message);
  return false;
}

// The order of GC_GAME_TABLES ties element k of the reply to tables[k - 1]. The assert catches a
// missing or extra table, but not two that are swapped.
std::span<GameGridBase* const> GameDataManager::GameTables() {
#define GC_GAME_TABLE_ADDRESS(name, rows, cols, Col) &GameDataManager::name,
  static GameGridBase* const tables[] = {GC_GAME_TABLES(GC_GAME_TABLE_ADDRESS)};
#undef GC_GAME_TABLE_ADDRESS
  static_assert(std::size(tables) == kGameTableCount);
  return tables;
}

void GameDataManager::SetTextAssetSource(TextAssetSource source) {
  TextAssets() = std::move(source);
}

// An empty text succeeds and leaves the grid as it was blanked. The Holds check must precede Fill,
// which turns the address of `data` into a 32-bit offset from the grid's text.
bool GameDataManager::SetData(std::string_view data, GameGridBase& grid) {
  if (data.empty()) return true;
  // Cells are kept as offsets into the text the grid was blanked with.
  if (!grid.Holds(data))
    return Fail(fmt::format("{}: table text outside the loaded text", grid.Name()));
  using Kind = GameGridBase::FillError::Kind;
  // Rows count from 0 and one without a ',' writes nothing, so a 3-row grid accepts a closing '&'
  // after row 2, while "7,a" behind it gives row_beyond with e.row 3.
  const GameGridBase::FillError e = grid.Fill(data);
  switch (e.kind) {
    case Kind::none:
      return true;
    case Kind::row_beyond:
      return Fail(fmt::format("{}: text row {} is beyond its {} rows", grid.Name(), e.row, grid.Rows()));
    case Kind::cell_beyond:
      return Fail(fmt::format("{}: row {} has a cell {} beyond its {} columns", grid.Name(), e.row,
                              e.col, grid.Cols()));
  }
  return false;
}

// `out` is not cleared here, so keys it already holds also win over rows of this text.
bool GameDataManager::SetData(std::string_view data,
                              std::map<int32_t, std::vector<std::string>>& out) {
  if (data.empty()) return true;
  size_t start = 0;
  // With "1,a&2,b" (size 7) the rows start at 0 and 4; the last one sets `start` to 8, which ends
  // the loop.
  while (start <= data.size()) {
    size_t end = data.find('&', start);
    if (end == std::string_view::npos) end = data.size();
    const std::string_view row = data.substr(start, end - start);
    start = end + 1;
    if (row.find(',') == std::string_view::npos) continue;
    std::vector<std::string> cells = net::SplitCopy(row, ',');
    if (cells[0].empty()) continue;
    int32_t key = 0;
    if (!codec::ParseInt32(cells[0], key))
      return Fail(fmt::format("row key '{}' is not a number", cells[0]));
    out.try_emplace(key, std::move(cells));
  }
  return true;
}

void GameDataManager::LoadGameData(std::string data) {
  // From here until the grids are blanked below, their cells still refer to the previous text, so
  // nothing may read them in between.
  reply = std::move(data);
  loadError.clear();

  // Element 0 is ignored; 1 to 114 are the tables, 115 the version, later ones ignored.
  std::array<std::string_view, kVersionElement + 1> elements{};
  int count = 0;
  {
    const char* p = reply.data();
    const char* end = p + reply.size();
    // The bound keeps `count` within the array and leaves text behind the version element unsplit.
    // "x|a|b" gives a count of 3, and an empty reply gives 1, which then fails at table 1.
    while (count <= kVersionElement) {
      const char* bar = static_cast<const char*>(std::memchr(p, '|', end - p));
      elements[count++] = std::string_view(p, (bar ? bar : end) - p);
      if (bar == nullptr) break;
      p = bar + 1;
    }
  }

  // Blanking covers all tables before any is filled: if table 3 fails, tables 4 to 114 read as
  // empty texts instead of showing the previous load.
  for (GameGridBase* grid : GameTables()) grid->Blank(reply);

  isLoadData = [&] {
    // Cells hold 32-bit offsets; a reply this large is not game data.
    if (reply.size() >= UINT32_MAX) return Fail("the reply is larger than 4 GB");
    auto tables = GameTables();
    // `k` numbers reply elements from 1, the span from 0. An element that is present but empty
    // leaves its table blank and passes; one that is missing fails the load.
    for (int k = 1; k <= kGameTableCount; ++k) {
      if (k >= count)
        return Fail(fmt::format("the reply ends before table {} ({})", k, tables[k - 1]->Name()));
      if (!SetData(elements[k], *tables[k - 1])) return false;
    }
    if (kVersionElement >= count) return Fail("the reply ends before the data version");
    int32_t version = 0;
    if (!codec::ParseInt32(elements[kVersionElement], version))
      return Fail(fmt::format("data version '{}' is not a number", elements[kVersionElement]));
    // Set once all tables are filled, so a failure in a table keeps the earlier version number.
    // The builders below read the filled grids and must stay after the loop.
    dataversion = version;
    if (!sorttutorial()) return false;
    SetDungeonPowerUpData();
    if (!SetCostumeList()) return false;
    // The words come from a text asset, not from the reply, so a list that already has entries is
    // kept across loads.
    if (ForbidenWordList.empty() && !LoadForbidenWord()) return false;
    return true;
  }();
  if (!isLoadData) eng::log_warning("game data not loaded: {}", loadError);
}

// Collects consecutive rows of one type: types 1, 1, 2 with ids 10, 11, 20 give 1 -> [10, 11] and
// 2 -> [20]. The first empty type cell ends the table.
bool GameDataManager::sorttutorial() {
  tutorialsortdata.clear();
  int32_t current = 1;
  std::vector<int32_t> steps;
  for (int32_t i = 1; i < tutorialTemplate.Rows(); ++i) {
    const std::string_view type_cell = tutorialTemplate(i, tutorialTemplate_::tutorialtype);
    if (type_cell.empty()) break;
    int32_t type = 0;
    int32_t id = 0;
    if (!codec::ParseInt32(type_cell, type))
      return Fail(
          fmt::format("tutorialTemplate row {}: tutorialtype '{}' is not a number", i, type_cell));
    const std::string_view id_cell = tutorialTemplate(i, tutorialTemplate_::id);
    if (!codec::ParseInt32(id_cell, id))
      return Fail(fmt::format("tutorialTemplate row {}: id '{}' is not a number", i, id_cell));
    if (type != current) {
      // A later run of a type already stored is dropped: the first run wins.
      tutorialsortdata.try_emplace(current, steps);
      steps.clear();
    }
    steps.push_back(id);
    current = type;
  }
  // The last run has no change of type after it to store it, so it is stored here.
  tutorialsortdata.try_emplace(current, std::move(steps));
  return true;
}

void GameDataManager::SetDungeonPowerUpData() {
  DungeonPowerUpMaterialData.clear();
  for (int32_t i = 1; i < DungeonPowerUpMaterialTemplate.Rows(); ++i) {
    using C = DungeonPowerUpMaterialTemplate_;
    const std::string_view group = DungeonPowerUpMaterialTemplate(i, C::group);
    if (group.empty()) continue;
    // The first row of a group wins; later rows of the same group are ignored.
    DungeonPowerUpMaterialData.try_emplace(
        std::string(group),
        std::array<std::string, 2>{std::string(group),
                                   std::string(DungeonPowerUpMaterialTemplate(i, C::useGoodsID))});
  }
  DungeonPowerUpEffectData.clear();
  for (int32_t i = 1; i < DungeonPowerUpEffectTemplate.Rows(); ++i) {
    using C = DungeonPowerUpEffectTemplate_;
    const auto& t = DungeonPowerUpEffectTemplate;
    if (t(i, C::grade).empty()) continue;
    DungeonPowerUpEffectData.push_back(
        {std::string(t(i, C::grade)), std::string(t(i, C::useGoodsCount)),
         std::string(t(i, C::powerUpPer)), std::string(t(i, C::upgradeNeedCount))});
  }
}

bool GameDataManager::SetCostumeList() {
  CostumeList.clear();
  for (int32_t i = 1; i < GirlCostume.Rows(); ++i) {
    const std::string_view index_cell = GirlCostume(i, GirlCostume_::index);
    if (index_cell.empty()) continue;
    const std::string_view girl_cell = GirlCostume(i, GirlCostume_::girlID);
    int32_t girl = 0;
    if (!codec::ParseInt32(girl_cell, girl))
      return Fail(fmt::format("GirlCostume row {}: girlID '{}' is not a number", i, girl_cell));
    // Tested before the index is parsed, so a malformed index fails the load only on a row that
    // would supply a girl's first costume.
    if (CostumeList.contains(girl)) continue;
    int32_t index = 0;
    if (!codec::ParseInt32(index_cell, index))
      return Fail(fmt::format("GirlCostume row {}: index '{}' is not a number", i, index_cell));
    CostumeList.emplace(girl, index);
  }
  return true;
}

bool GameDataManager::LoadForbidenWord() {
  std::optional<std::string> text;
  // Calling an empty std::function throws, so a source that was not installed is handled as a
  // missing asset.
  if (TextAssets()) {
    text = TextAssets()("ForbidenWord");
  } else {
    eng::log_debug("GameDataManager::LoadForbidenWord: no text-asset source installed");
  }
  // Returning before the clear keeps the current list when the asset is missing.
  if (!text) return Fail("text asset ForbidenWord is missing");
  ForbidenWordList.clear();
  const std::string_view all = *text;
  size_t start = 0;
  while (start < all.size()) {
    const size_t end = all.find_first_of("\r\n", start);
    const std::string_view line =
        all.substr(start, end == std::string_view::npos ? all.npos : end - start);
    // An empty line ends the list, even when more text follows.
    if (line.empty()) break;
    ForbidenWordList.emplace_back(line);
    if (end == std::string_view::npos) break;
    // "\r\n" is skipped as one break: in "ab\r\ncd" the next line starts at 4. Stepping by 1 would
    // find an empty line at 3 and stop after the first word.
    start = end + (all.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return true;
}

void GameDataManager::ResetForTesting() {
  // The grids let go of the reply text before `reply` is cleared below. The installed text-asset
  // source is not reset.
  for (GameGridBase* grid : GameTables()) grid->Reset();
  for (auto* grid : {&rankingeventschedule, &rankingeventschedule2, &rankingeventschedule3,
                     &rankingeventschedule4, &rankingeventschedule5, &rankingeventschedule6,
                     &rankingeventschedule7, &rankingeventschedule8, &rankingeventschedule9,
                     &rankingeventschedule10})
    grid->Reset();
  serverlist.clear();
  tutorialsortdata.clear();
  maingirlment = {};
  ForbidenWordList.clear();
  DungeonPowerUpMaterialData.clear();
  DungeonPowerUpEffectData.clear();
  CostumeList.clear();
  isLoadData = false;
  dataversion = 0;
  iCurrentEventMentPosition = 0;
  reply.clear();
  loadError.clear();
}
