#include "game/battle/boss/battlefield_mystery_dungeon.h"
#include "game/battle/game_manager_battle_header_part.h"

// A refused report ends the round here: the records of a good reply end it themselves.
void GameManagerBattleHeaderPart::Header_MysteryDungeonAttackMonster(const ReplyHeader& header) {
  battlefieldMysteryDungeon* battle = battlefieldMysteryDungeon::Instance;
  if (header.success || battle == nullptr) return;
  battle->OnAttackFailed();
}
