#include "game/battle/boss/boss_battle_seams.h"

#include "game/seams.h"

void BattleFieldDimentionCrack::UpdateGirlData_PowerUpAll() {
  seams::Seam("BattleFieldDimentionCrack::UpdateGirlData_PowerUpAll");
}

void BattleFieldOnePunch::UpdateGirlData() { seams::Seam("BattleFieldOnePunch::UpdateGirlData"); }
