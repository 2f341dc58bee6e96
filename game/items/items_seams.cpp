// The inventory's and equipment's operations that are not built yet: each only writes a
// debug line naming itself.
#include <string>

#include "game/seams.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/ui_state_cases.h"
