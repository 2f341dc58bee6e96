// The girl cards' operations that are not built yet: each only writes a debug line naming itself.
#include <string>

#include "engine/ui/click_list.h"
#include "game/girls/process_button_girls_part.h"
#include "game/net/game_manager.h"
#include "game/seams.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/ui_state_cases.h"


}
