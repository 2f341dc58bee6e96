// The world map contents' operations that are not built yet: each only writes a debug line
// naming itself.
#include <string>

#include "engine/ui/click_list.h"
#include "engine/ui/object_ref.h"
#include "game/seams.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/ui_state_cases.h"
#include "game/worldmap/process_button_worldmap_part.h"

