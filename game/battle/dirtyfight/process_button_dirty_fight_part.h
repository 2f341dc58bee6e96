#pragma once

#include <cstdint>
#include <string>

#include "engine/core/routine.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonDirtyFightPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonDirtyFightPart> = true;

// The duel screens' buttons on the controller: a tile's attack, the all-clear run, the
// result popup's "back", and the enemy tiles' timed display.
class ProcessButtonDirtyFightPart {
 public:
  static void BindHandlers(eng::ui::Handlers<ProcessButton>& t);

  // Tile `uiIndex` ("1" to "3") of the enemy girl `girlIndex`: the tiles stop taking taps
  // and, while the duel screen is open, the attack plays and then the duel runs.
  void OnClickDirtyFightPvPAttackGirl(std::string uiIndex, std::string girlIndex);
  void OnClickDirtyFightTotalPvPAttackGirl(std::string uiIndex, std::string girlIndex);
  // Asks the server for the enemy's girls of an all-clear run.
  void OnClickDirtyFightPvPAllClear();
  void OnClickDirtyFightTotalPvPAllClear();
  // The result popup's "back": the league's waiting report goes out.
  void CloseDirtyFightBattleEnd();
  void CloseDirtyFightTotalBattleEnd();
  // The league's rule popup; its "Back" closes it and takes the back key.
  void OnClickDirtyFightRule();
  void OnClickDirtyFightTotalRule();
  // The stabbing-ticket choice of a challenge closes.
  void OnClickStabbingTicketSelectClose();

  // The enemy tiles: their fireworks at once, their girls and buttons after `waitTime`;
  // each step only while the duel screen is open.
  eng::Routine delayedDisplayEnemy(float waitTime);
  eng::Routine delayedDisplayEnemyTotal(float waitTime);
  // My girl's buff labels count up one percent a step from `before` to `after`, waiting
  // `waitTime` after each; the HP recovery effect plays. Each ends once its screen is gone.
  eng::Routine delayedIncereaseHP(float waitTime, int32_t beforeHP, int32_t afterHP);
  eng::Routine delayedIncereaseHP_total(float waitTime, int32_t beforeHP, int32_t afterHP);
  eng::Routine delayedIncereasePower(float waitTime, int32_t beforePower, int32_t afterPower);
  eng::Routine delayedIncereasePower_total(float waitTime, int32_t beforePower, int32_t afterPower);
  eng::Routine delayedRecoveryHp(float waitTime);
  eng::Routine delayedRecoveryHp_total(float waitTime);

 private:
  void AttackGirl(bool total, std::string uiIndex, std::string girlIndex);
  void PopupBack(bool total);
  void OpenLeagueRule(bool total);
};
