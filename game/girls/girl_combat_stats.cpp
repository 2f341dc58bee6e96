// The combat part's stats of the girl that the controller's girl screen shows: they read
// the controller, so they live with the girls rather than with the formulas.
#include "game/data/playerinfo.h"
#include "game/girls/game_manager_combat_part.h"
#include "game/girls/girls_state.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_access.h"

GameManager& GameManagerCombatPart::self() { return ControllerOf(*this); }

void GameManagerCombatPart::CalculateGirlStat(int32_t minusSkillFriendship, double& baseRich, double& baseManner,
                                              double& baseSexy, int64_t& defence, int64_t& totalDamage) {
  baseRich = baseManner = baseSexy = 0;
  defence = totalDamage = 0;
  const ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr) return;
  Player(self()).CalculateGirlStat(GirlsStateOf(*ui).lastgirlstateindex, minusSkillFriendship,
                                      baseRich, baseManner, baseSexy, defence, totalDamage);
}
