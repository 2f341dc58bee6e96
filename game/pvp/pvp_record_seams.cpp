// The reply records of the ranking screens that are not built yet: each only writes a debug
// line naming itself.
#include "game/pvp/game_manager_pvp_part.h"
#include "game/seams.h"

