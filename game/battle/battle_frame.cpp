// The battles' share of the controller's frame.
#include "game/battle/process_button_battle_part.h"
#include "game/battle/adventure/battlefield_adventure.h"
#include "game/battle/team/battlefield_pvp.h"
#include "game/ui/process_button_access.h"

void ProcessButtonBattlePart::UpdateBattles(float dt) {
  if (battlefieldPVP* pvp = battlefieldPVP::instance) pvp->update(dt);
  // The adventure holds its state machine itself while a guide popup is open.
  if (battlefieldadventure* adventure = battlefieldadventure::instance) adventure->Frame(dt);
}
