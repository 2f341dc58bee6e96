#pragma once

#include <cstdint>
#include "game/net/game_manager_part_trait.h"

class GameManager;

class GameManagerCombatPart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerCombatPart> = true;

// The part of the game stage's controller that the girl formulas give it.
class GameManagerCombatPart {
 public:
  // The stats of the girl open in the girl state screen (`ProcessButton::lastgirlstateindex`)
  // with her friendship lowered by `minusSkillFriendship`, as
  // `PlayerinfoCombat::CalculateGirlStat` computes them on the controller's player state.
  // All five outputs are 0 when no UI controller lives or no memory girl has that index.
  void CalculateGirlStat(int32_t minusSkillFriendship, double& baseRich, double& baseManner, double& baseSexy,
                         int64_t& defence, int64_t& totalDamage);

 private:
  GameManager& self();
};
