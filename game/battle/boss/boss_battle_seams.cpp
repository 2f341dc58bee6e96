#include "game/battle/boss/boss_battle_seams.h"

#include "engine/core/log.h"

void battlefield::UpdateGirlData() { eng::log_debug("seam battlefield::UpdateGirlData()"); }

void BattleFieldDimentionCrack::UpdateGirlData() { eng::log_debug("seam BattleFieldDimentionCrack::UpdateGirlData()"); }
void BattleFieldDimentionCrack::UpdateGirlData_PowerUpAll() {
  eng::log_debug("seam BattleFieldDimentionCrack::UpdateGirlData_PowerUpAll()");
}

void BattleFieldOnePunch::UpdateGirlData() { eng::log_debug("seam BattleFieldOnePunch::UpdateGirlData()"); }
