#pragma once

// The boss battles that the reply records and the statics reset reach, in one include.
#include "game/battle/boss/dimension_crack_battle.h"
#include "game/battle/boss/guild_dungeon_battle.h"
#include "game/battle/boss/one_punch_battle.h"
