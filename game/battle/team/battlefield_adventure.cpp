#include "game/battle/team/battlefield_adventure.h"

#include "game/data/combat/debug_log.h"

battlefieldadventure* battlefieldadventure::instance = nullptr;

void battlefieldadventure::resetMyGirlData(GameObject*) {
  combat::DebugLog("seam: battlefieldadventure::resetMyGirlData");
}
