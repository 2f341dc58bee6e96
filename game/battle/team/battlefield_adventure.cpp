#include "game/battle/team/battlefield_adventure.h"

#include "engine/core/log.h"

battlefieldadventure* battlefieldadventure::instance = nullptr;

void battlefieldadventure::resetMyGirlData(eng::Handle<eng::Object>) {
  eng::log_debug("seam: battlefieldadventure::resetMyGirlData");
}

void battlefieldadventure::update(float dt) { eng::log_debug("seam: battlefieldadventure::update({})", dt); }
