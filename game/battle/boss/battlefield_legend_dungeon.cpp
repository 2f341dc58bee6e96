/*
 * These operations of the legend dungeon pass their own names to `seams::Seam` and read or change
 * no member. `UpdateItemStore` and `OpenItemStore` also hand over their argument, so calls for
 * different dungeon types can be told apart.
 */
#include "game/battle/boss/battlefield_legend_dungeon.h"

#include "game/seams.h"

void BattleFieldLegendDungeon::OnClickBuyAllitemOK() {
  seams::Seam("BattleFieldLegendDungeon::OnClickBuyAllitemOK");
}
void BattleFieldLegendDungeon::UpdateUserData() { seams::Seam("BattleFieldLegendDungeon::UpdateUserData"); }
void BattleFieldLegendDungeon::UpdateUserDataTotal() {
  seams::Seam("BattleFieldLegendDungeon::UpdateUserDataTotal");
}
void BattleFieldLegendDungeon::UpdateDungeonData() {
  seams::Seam("BattleFieldLegendDungeon::UpdateDungeonData");
}
void BattleFieldLegendDungeon::UpdateDungeonDataTotal() {
  seams::Seam("BattleFieldLegendDungeon::UpdateDungeonDataTotal");
}
void BattleFieldLegendDungeon::UpdateItemStore(int32_t type) {
  seams::Seam("BattleFieldLegendDungeon::UpdateItemStore", type);
}
void BattleFieldLegendDungeon::OpenItemStore(int32_t dungeonIndex) {
  seams::Seam("BattleFieldLegendDungeon::OpenItemStore", dungeonIndex);
}
