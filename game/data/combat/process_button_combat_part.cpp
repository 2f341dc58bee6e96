/*
 * Forwards the controller's defence call to the battle formula, keeping one calculation.
 */
#include "game/data/combat/process_button_combat_part.h"

#include "game/data/combat/playerinfo_combat.h"

int64_t ProcessButtonCombatPart::getGirlDefense(int32_t friendShip, std::string_view grade) {
  return PlayerinfoCombat::getGirlDefense(friendShip, grade);
}
