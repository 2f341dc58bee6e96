// The battles' share of the controller's frame.
#include "game/battle/process_button_battle_part.h"
#include "game/battle/team/battlefield_adventure.h"
#include "game/battle/team/battlefield_pvp.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_screens_part.h"

void ProcessButtonBattlePart::UpdateBattles(float dt) {
  if (battlefieldPVP* pvp = battlefieldPVP::instance) pvp->update(dt);
  battlefieldadventure* adventure = battlefieldadventure::instance;
  if (adventure != nullptr && !PartOf<ProcessButtonScreensPart>(*this).Tutorialobj.alive()) adventure->update(dt);
}
