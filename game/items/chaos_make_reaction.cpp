/*
 * Passes the item number of a chaos make on to ChaosCubeMake in the controller's results part.
 */
#include "game/items/items_kinds.h"
#include "game/items/process_button_chaos_cube_results_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/show_reaction_steps.h"

namespace replies {

void ChaosMake(ProcessButton& ui, int32_t item) { PartOf<ProcessButtonChaosCubeResultsPart>(ui).ChaosCubeMake(item); }

}  // namespace replies
