// The operations of the UI controller's own parts that are not built yet: each only writes
// a debug line naming itself.
#include <string>

#include "engine/core/object.h"
#include "game/data/player/slot_array.h"
#include "game/net/game_manager.h"
#include "game/seams.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_fwd.h"

void ProcessButtonFramePart::offauto() { seams::Seam("ProcessButton::offauto"); }
