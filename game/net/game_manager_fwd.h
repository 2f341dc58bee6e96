#pragma once

// The game controller's accessors under their first name; a source includes
// game/net/game_manager_access.h, which holds them.
#include "game/net/game_manager_access.h"
