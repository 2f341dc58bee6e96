#include "game/battle/game_manager_battle_header_part.h"

#include "game/seams.h"

void GameManagerBattleHeaderPart::Header_LegendDungeonAttack(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_LegendDungeonAttack", header.Describe());
}

void GameManagerBattleHeaderPart::Header_LegendDungeonUseAllitem(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_LegendDungeonUseAllitem", header.Describe());
}

void GameManagerBattleHeaderPart::Header_LegendDungeonAttackAll(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_LegendDungeonAttackAll", header.Describe());
}

void GameManagerBattleHeaderPart::Header_LegendDungeonAttackTotal(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_LegendDungeonAttackTotal", header.Describe());
}

void GameManagerBattleHeaderPart::Header_LegendDungeonUseAllitemTotal(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_LegendDungeonUseAllitemTotal", header.Describe());
}

void GameManagerBattleHeaderPart::Header_LegendDungeonAttackAllTotal(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_LegendDungeonAttackAllTotal", header.Describe());
}
