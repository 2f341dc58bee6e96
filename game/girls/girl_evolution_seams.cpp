// The evolution replies' calls into screens that are not built yet: each only writes a debug
// line naming itself.
#include "game/girls/process_button_girl_evolution_part.h"
#include "game/seams.h"

void ProcessButtonGirlEvolutionPart::afterevolution(int32_t itemIndex) { seams::Seam("ProcessButton::afterevolution", itemIndex); }
