#include "game/battle/boss/boss_battle_seams.h"

#include "game/seams.h"

void battlefield::UpdateGirlData() { seams::Seam("battlefield::UpdateGirlData"); }

void BattleFieldDimentionCrack::UpdateGirlData() { seams::Seam("BattleFieldDimentionCrack::UpdateGirlData"); }
void BattleFieldDimentionCrack::UpdateGirlData_PowerUpAll() {
  seams::Seam("BattleFieldDimentionCrack::UpdateGirlData_PowerUpAll");
}

void BattleFieldOnePunch::UpdateGirlData() { seams::Seam("BattleFieldOnePunch::UpdateGirlData"); }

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
