// The list redraws of the reward reactions whose lists are not built yet: each only writes
// a debug line naming itself.
#include "game/seams.h"
#include "game/ui/process_button_reward_reactions_part.h"

void ProcessButtonRewardReactionsPart::updatedailymission_noSetScroll() {
  seams::Seam("ProcessButton::updatedailymission_noSetScroll");
}
