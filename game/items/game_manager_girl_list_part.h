#pragma once

// The girl lists are the girls'; the inventory's girl tab reads them from there.
#include "game/girls/game_manager_girl_list_part.h"
