// The item operations the inventory binds whose screens are not built yet: each only writes a
// debug line naming itself.
#include <string>

#include "game/seams.h"
