#include "game/items/items_header_seams.h"

#include "game/seams.h"

}

