/*
 * Hands the girl-data update of one punch to seams::Seam by name.
 */
#include "game/battle/boss/boss_battle_seams.h"

#include "game/seams.h"

void BattleFieldOnePunch::UpdateGirlData() { seams::Seam("BattleFieldOnePunch::UpdateGirlData"); }
