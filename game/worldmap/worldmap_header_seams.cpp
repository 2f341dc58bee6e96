#include "game/worldmap/game_manager_worldmap_header_part.h"

#include "game/seams.h"

}
