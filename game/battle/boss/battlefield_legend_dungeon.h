#pragma once

#include <cstdint>

#include "engine/core/handle.h"
#include "game/data/columns/battle_columns.h"

namespace eng {
class Object;
}

// FIXME: seam. The legend-dungeon battle is not built yet; this holds only what the reply
// records and the confirmation road call on it, each operation writing a debug line only.
// One definition for both callers: two differing class bodies of one name break the program.
class BattleFieldLegendDungeon {
 public:
  // The open legend-dungeon screen's controller, or null; the reply records read `Instance`,
  // the confirmation road `instance`.
  static inline BattleFieldLegendDungeon* Instance = nullptr;
  static BattleFieldLegendDungeon* instance;
  // The lobby screen and the item store screen.
  eng::Handle<eng::Object> DungeonObj;
  eng::Handle<eng::Object> DungeonStoreObj;
  // The dungeon type shown.
  BattleColumns::LegendlDungeonType DungeonType = BattleColumns::LegendlDungeonType::None;

  void UpdateUserData();
  void UpdateUserDataTotal();
  void UpdateDungeonData();
  void UpdateDungeonDataTotal();
  void UpdateItemStore(int32_t type);
  void OpenItemStore(int32_t dungeonIndex);
  // Buys every checked item by one request, or asks to check some first.
  void OnClickBuyAllitemOK();
};
