// The item operations the inventory binds whose screens are not built yet: each only writes a
// debug line naming itself.
#include <string>

#include "game/items/process_button_inventory_part.h"
#include "game/seams.h"
