#include "game/battle/boss/battlefield_legend_dungeon.h"

#include "engine/core/log.h"

void BattleFieldLegendDungeon::OnClickBuyAllitemOK() {
  eng::log_debug("seam BattleFieldLegendDungeon::OnClickBuyAllitemOK()");
}
void BattleFieldLegendDungeon::UpdateUserData() { eng::log_debug("seam BattleFieldLegendDungeon::UpdateUserData()"); }
void BattleFieldLegendDungeon::UpdateUserDataTotal() {
  eng::log_debug("seam BattleFieldLegendDungeon::UpdateUserDataTotal()");
}
void BattleFieldLegendDungeon::UpdateDungeonData() {
  eng::log_debug("seam BattleFieldLegendDungeon::UpdateDungeonData()");
}
void BattleFieldLegendDungeon::UpdateDungeonDataTotal() {
  eng::log_debug("seam BattleFieldLegendDungeon::UpdateDungeonDataTotal()");
}
void BattleFieldLegendDungeon::UpdateItemStore(int32_t type) {
  eng::log_debug("seam BattleFieldLegendDungeon::UpdateItemStore({})", type);
}
void BattleFieldLegendDungeon::OpenItemStore(int32_t dungeonIndex) {
  eng::log_debug("seam BattleFieldLegendDungeon::OpenItemStore({})", dungeonIndex);
}
