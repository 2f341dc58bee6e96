#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/data/columns/battle_columns.h"

namespace eng {
class Object;
}

// FIXME: seam. The legend-dungeon battle is not built yet; this holds only what the reply
// records and the confirmation road call on it. It counts as open while its instance lives
// and its screen exists. The operations only write a debug line naming themselves.
class BattleFieldLegendDungeon : public eng::Component {
 public:
  // The open legend-dungeon screen's controller; reads as none once it is destroyed.
  static inline eng::Handle<BattleFieldLegendDungeon> Instance;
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
