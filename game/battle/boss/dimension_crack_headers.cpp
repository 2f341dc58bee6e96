/*
 * Passes the crack battle's server replies on to its battle object. The start reply makes that
 * object if needed and hands it the lobby object with four reply fields. The two attack replies
 * need a live battle field, so one that comes in without it changes nothing.
 */
#include "game/battle/boss/dimension_crack_battle.h"
#include "game/battle/game_manager_battle_header_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"

// The start reply opens the battle over the crack's lobby.
void GameManagerBattleHeaderPart::Header_PT_StartDimentionCrack(const ReplyHeader& header) {
  if (!header.success) return;
  ProcessButtonScreensPart* screens = LivePart<ProcessButtonScreensPart>();
  BattleFieldDimentionCrack* crack = BattleFieldDimentionCrack::Ensure();
  if (screens == nullptr || crack == nullptr) return;
  crack->Init(screens->dimentionCrackObj.get(), header.field(2), header.field(3), header.field(4), header.field(5));
}

void GameManagerBattleHeaderPart::Header_DimentionCrackAttack(const ReplyHeader& header) {
  BattleFieldDimentionCrack* crack = BattleFieldDimentionCrack::Instance;
  if (crack == nullptr || !crack->PVPFieldObj.alive()) return;
  if (header.success) {
    crack->OnSuccessAttack(header.field(3));
  } else {
    crack->OnFailAttack(header.field(3));
  }
  // Runs for a refused attack as well, so the HP bar follows the reply whichever way the attack
  // went.
  crack->OnRefreshMonsterHP(header.field(4), header.field(5));
}

// Whatever its flag: the reply's crack record (applied first) decides what the screen shows.
void GameManagerBattleHeaderPart::Header_DimentionCrackAttackOneKill(const ReplyHeader& /*header*/) {
  BattleFieldDimentionCrack* crack = BattleFieldDimentionCrack::Instance;
  if (crack == nullptr || !crack->PVPFieldObj.alive()) return;
  // The exit button comes back before the result is worked out, so it does not depend on what
  // OnekillResult finds.
  ui::ShowAt(crack->PVPFieldObj.get(), "PC/ButtonExit", true);
  crack->OnekillResult();
}
