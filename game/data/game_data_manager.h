#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/columns/battle_columns.h"
#include "game/data/columns/event_columns.h"
#include "game/data/columns/girl_item_columns.h"
#include "game/data/columns/shop_columns.h"
#include "game/data/game_grid.h"
#include "game/data/game_tables.h"
#include "game/data/lookups/gamedata_lookups.h"

// The static game tables: 114 grids filled from the game-data reply, ten ranking-event
// schedule grids written from the user data, and the lists derived from the tables.
// Everything is static and lives for the whole run; the grids change only in a load.
//
// Readers address a cell as GameDataManager::somegirlTemplate(girlId,
// GameDataManager::somegirlTemplate_::grade) and parse it where they use it.
class GameDataManager : public GirlItemColumns,
                        public BattleColumns,
                        public EventColumns,
                        public ShopColumns,
                        public GameDataLookups {
 public:
  GameDataManager() = default;

#define GC_DECLARE_GAME_TABLE(name, rows, cols, Col) \
  static inline GameGrid<Col> name{#name, rows, cols};
  GC_GAME_TABLES(GC_DECLARE_GAME_TABLE)
#undef GC_DECLARE_GAME_TABLE

  static constexpr int32_t kGameTableCount = 114;

  using ScheduleGrid = GameTextGrid<rankingeventschdule_>;
  // Written by the user data and by reply headers, never by the load; readers stop at
  // the first row whose id cell is absent or empty.
  static inline ScheduleGrid rankingeventschedule{"rankingeventschedule", 300, 20};
  static inline ScheduleGrid rankingeventschedule2{"rankingeventschedule2", 300, 20};
  static inline ScheduleGrid rankingeventschedule3{"rankingeventschedule3", 300, 20};
  static inline ScheduleGrid rankingeventschedule4{"rankingeventschedule4", 300, 20};
  static inline ScheduleGrid rankingeventschedule5{"rankingeventschedule5", 300, 20};
  static inline ScheduleGrid rankingeventschedule6{"rankingeventschedule6", 300, 20};
  static inline ScheduleGrid rankingeventschedule7{"rankingeventschedule7", 300, 20};
  static inline ScheduleGrid rankingeventschedule8{"rankingeventschedule8", 300, 20};
  static inline ScheduleGrid rankingeventschedule9{"rankingeventschedule9", 300, 20};
  static inline ScheduleGrid rankingeventschedule10{"rankingeventschedule10", 300, 20};

  // Game servers keyed by address, each record laid out by `serverlist_`.
  static inline std::map<std::string, std::vector<std::string>> serverlist;
  // Tutorial type -> row ids of its steps, in table order.
  static inline std::map<int32_t, std::vector<int32_t>> tutorialsortdata;
  // The lobby girl's general talk lines; slots 0 to 10 are used.
  static inline std::array<std::optional<std::string>, 100> maingirlment;
  // The forbidden words, in file order.
  static inline std::vector<std::string> ForbidenWordList;
  // Girl group -> [group, useGoodsID].
  static inline std::map<std::string, std::array<std::string, 2>> DungeonPowerUpMaterialData;
  // Power-up steps [grade, useGoodsCount, powerUpPer, upgradeNeedCount], in row order.
  static inline std::vector<std::array<std::string, 4>> DungeonPowerUpEffectData;
  // Girl id -> row id of her first costume.
  static inline std::map<int32_t, int32_t> CostumeList;
  // True after a load that ran to its end.
  static inline bool isLoadData = false;
  static inline int32_t dataversion = 0;
  static inline int32_t iCurrentEventMentPosition = 0;

  // Applies one game-data reply (already cut at its first carriage return). The text
  // is kept, and the cells point into it. The outcome is left in `isLoadData`; on
  // failure `LoadError` says where the reply went wrong.
  static void LoadGameData(std::string data);
  static bool IsLoadData() { return isLoadData; }
  static const std::string& LoadError() { return loadError; }

  // Fills `grid` from one table text: rows at '&', cells at ','. Text row i goes to grid
  // row i; a row of fewer than two cells is skipped. A row or cell beyond the grid's
  // size stops the fill with false; what was written before stays. `data` must lie in
  // the text last given to grid.Blank.
  static bool SetData(std::string_view data, GameGridBase& grid);
  // The keyed form: each row with a non-empty first cell is stored under that cell's
  // number (the first row of a number wins). False when a first cell is not a number.
  static bool SetData(std::string_view data, std::map<int32_t, std::vector<std::string>>& out);

  // Builders of the derived lists; false when a cell they parse is not a number (the
  // list keeps what was stored before that row).
  static bool sorttutorial();
  static void SetDungeonPowerUpData();
  static bool SetCostumeList();
  // Reads the text asset "ForbidenWord" through the text-asset source; false when the
  // asset is missing.
  static bool LoadForbidenWord();

  // Where text assets come from. The resource loader installs its loader here; until one
  // is installed the asset counts as missing.
  using TextAssetSource = std::function<std::optional<std::string>(std::string_view name)>;
  static void SetTextAssetSource(TextAssetSource source);

  // The 114 grids of the reply, in reply order.
  static std::span<GameGridBase* const> GameTables();

  // Back to the first-use state (every cell absent, lists empty); for tests and
  // ResetGameStatics.
  static void ResetForTesting();

 private:
  static bool Fail(std::string message);

  static inline std::string reply;
  static inline std::string loadError;
};
