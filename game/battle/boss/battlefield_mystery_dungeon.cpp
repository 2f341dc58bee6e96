#include "game/battle/boss/battlefield_mystery_dungeon.h"

battlefieldMysteryDungeon* battlefieldMysteryDungeon::Instance = nullptr;
