/*
 * Each reply header handler here passes its own name and the header's description to `seams::Seam`
 * and does nothing else.
 */
#include "game/battle/game_manager_battle_header_part.h"

#include "game/seams.h"

void GameManagerBattleHeaderPart::Header_LegendDungeonAttackAll(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_LegendDungeonAttackAll", header.Describe());
}

void GameManagerBattleHeaderPart::Header_LegendDungeonAttackAllTotal(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_LegendDungeonAttackAllTotal", header.Describe());
}
