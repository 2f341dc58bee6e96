/*
 * Forwards an evolution reply to the evolution part of the given button controller, passing the
 * item unchanged.
 */
#include "game/girls/girls_kinds.h"
#include "game/girls/process_button_girl_evolution_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/show_reaction_steps.h"

namespace replies {

void AfterEvolution(ProcessButton& ui, int32_t item) { PartOf<ProcessButtonGirlEvolutionPart>(ui).afterevolution(item); }

}  // namespace replies
