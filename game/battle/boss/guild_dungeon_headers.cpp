#include "game/battle/boss/guild_dungeon_battle.h"
#include "game/battle/game_manager_battle_header_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"

// The start reply opens the battle over the guild lobby; a failed one opens nothing.
void GameManagerBattleHeaderPart::Header_PT_startguilddungeon(const ReplyHeader& header) {
  if (!header.success) return;
  ProcessButtonScreensPart* screens = LivePart<ProcessButtonScreensPart>();
  battlefield* battle = battlefield::Ensure();
  if (screens == nullptr || battle == nullptr) return;
  battle->Init(screens->guildobj.get(), header.field(2), header.field(3), header.field(4));
}

// The attack reply: the result type by the success flag, then the boss's HP as the server
// holds it. Nothing while no battle is open.
void GameManagerBattleHeaderPart::Header_GuildDungeonAttack(const ReplyHeader& header) {
  battlefield* battle = battlefield::instance;
  if (battle == nullptr || !battle->PVPFieldObj.alive()) return;
  if (header.success) {
    battle->OnSuccessAttack(header.field(3));
  } else {
    battle->OnFailAttack(header.field(3));
  }
  battle->OnRefreshMonsterHP(header.field(4), header.field(5));
}
