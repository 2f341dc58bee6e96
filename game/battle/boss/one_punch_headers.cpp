#include "game/battle/boss/one_punch_battle.h"
#include "game/battle/game_manager_battle_header_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"

// The start reply: the girl at the list position the request named, on the selection screen.
void GameManagerBattleHeaderPart::Header_OnePunchStart(const ReplyHeader& header) {
  if (!header.success) return;
  ProcessButtonScreensPart* screens = LivePart<ProcessButtonScreensPart>();
  BattleFieldOnePunch* punch = BattleFieldOnePunch::Ensure();
  if (screens == nullptr || punch == nullptr) return;
  punch->Init(screens->OnePunchSelectGirl.get(), header.field(3), header.field(4));
}
