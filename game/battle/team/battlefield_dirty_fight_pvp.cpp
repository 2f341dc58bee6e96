#include "game/battle/team/battlefield_dirty_fight_pvp.h"

#include "engine/core/log.h"

battlefieldDirtyFightPvP* battlefieldDirtyFightPvP::instance = nullptr;

void battlefieldDirtyFightPvP::RunDirtyFight(std::string enemyIndex, std::string girlIndex) {
  eng::log_debug("seam battlefieldDirtyFightPvP::RunDirtyFight(\"{}\", \"{}\")", enemyIndex, girlIndex);
}

void battlefieldDirtyFightPvP::RunDirtyFightTotal(std::string enemyIndex, std::string girlIndex) {
  eng::log_debug("seam battlefieldDirtyFightPvP::RunDirtyFightTotal(\"{}\", \"{}\")", enemyIndex, girlIndex);
}
