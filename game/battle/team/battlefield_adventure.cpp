/*
 * Stands in for the adventure battle: both calls only report to `seams::Seam`, and `instance`
 * starts out null.
 */
#include "game/battle/team/battlefield_adventure.h"

#include "game/seams.h"

battlefieldadventure* battlefieldadventure::instance = nullptr;

void battlefieldadventure::resetMyGirlData(eng::Handle<eng::Object>) {
  seams::Seam("battlefieldadventure::resetMyGirlData");
}

void battlefieldadventure::update(float dt) { seams::Seam("battlefieldadventure::update", dt); }
