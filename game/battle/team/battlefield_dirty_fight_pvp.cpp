#include "game/battle/team/battlefield_dirty_fight_pvp.h"

#include "game/seams.h"

battlefieldDirtyFightPvP* battlefieldDirtyFightPvP::instance = nullptr;

void battlefieldDirtyFightPvP::RunDirtyFight(std::string enemyIndex, std::string girlIndex) {
  seams::Seam("battlefieldDirtyFightPvP::RunDirtyFight", seams::Quoted(enemyIndex), seams::Quoted(girlIndex));
}

void battlefieldDirtyFightPvP::RunDirtyFightTotal(std::string enemyIndex, std::string girlIndex) {
  seams::Seam("battlefieldDirtyFightPvP::RunDirtyFightTotal", seams::Quoted(enemyIndex), seams::Quoted(girlIndex));
}
