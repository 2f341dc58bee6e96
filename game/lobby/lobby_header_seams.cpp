#include "game/lobby/lobby_header_seams.h"

#include "game/seams.h"




}
