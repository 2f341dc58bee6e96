#include "game/battle/team/battlefield_pvp.h"

#include "game/seams.h"

battlefieldPVP* battlefieldPVP::instance = nullptr;

void battlefieldPVP::update(float dt) { seams::Seam("battlefieldPVP::update", dt); }
