#include "game/battle/boss/boss_battle_seams.h"

#include "engine/core/log.h"

void battlefield::UpdateGirlData() { eng::log_debug("seam battlefield::UpdateGirlData()"); }

void BattleFieldDimentionCrack::UpdateGirlData() { eng::log_debug("seam BattleFieldDimentionCrack::UpdateGirlData()"); }
void BattleFieldDimentionCrack::UpdateGirlData_PowerUpAll() {
  eng::log_debug("seam BattleFieldDimentionCrack::UpdateGirlData_PowerUpAll()");
}

void BattleFieldOnePunch::UpdateGirlData() { eng::log_debug("seam BattleFieldOnePunch::UpdateGirlData()"); }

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
