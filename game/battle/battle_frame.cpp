// The battles' share of the controller's frame.
#include "game/battle/team/battlefield_adventure.h"
#include "game/battle/team/battlefield_pvp.h"
#include "game/ui/process_button.h"

void ProcessButtonBattlePart::UpdateBattles(float dt) {
  if (battlefieldPVP* pvp = battlefieldPVP::instance) pvp->update(dt);
  battlefieldadventure* adventure = battlefieldadventure::instance;
  if (adventure != nullptr && !ControllerOf(*this).Tutorialobj.alive()) adventure->update(dt);
}
