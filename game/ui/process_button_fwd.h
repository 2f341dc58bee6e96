#pragma once

// The UI controller's accessors under their first name; a source includes
// game/ui/process_button_access.h, which holds them.
#include "game/ui/process_button_access.h"
