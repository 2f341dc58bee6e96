#include "game/battle/team/battlefield_pvp.h"

#include "engine/core/log.h"

battlefieldPVP* battlefieldPVP::instance = nullptr;

void battlefieldPVP::update(float dt) { eng::log_debug("seam: battlefieldPVP::update({})", dt); }
