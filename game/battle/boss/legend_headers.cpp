#include "game/battle/boss/battlefield_legend_dungeon.h"
#include "game/battle/game_manager_battle_header_part.h"

namespace {

// The hit and item-use replies end the round while the pane is up: a success by its type
// (header field 3), a refusal by setting the buttons again.
void AfterAttack(const ReplyHeader& header, bool isTotal) {
  BattleFieldLegendDungeon* legend = BattleFieldLegendDungeon::Instance.get();
  if (legend == nullptr || !legend->DungeonObj.alive()) return;
  if (header.success) {
    legend->OnAfterAttack(header.field(3), isTotal);
  } else {
    legend->OnAttackFailed(isTotal);
  }
}

// The one-kill's reply: refused, it leaves the one-kill to its reply watch.
void AfterAllAttack(const ReplyHeader& header, bool isTotal) {
  BattleFieldLegendDungeon* legend = BattleFieldLegendDungeon::Instance.get();
  if (legend == nullptr || !legend->DungeonObj.alive() || !header.success) return;
  legend->OnAfterAllAttack(header.field(3), isTotal);
}

}  // namespace

void GameManagerBattleHeaderPart::Header_LegendDungeonAttack(const ReplyHeader& header) { AfterAttack(header, false); }
void GameManagerBattleHeaderPart::Header_LegendDungeonUseAllitem(const ReplyHeader& header) { AfterAttack(header, false); }
void GameManagerBattleHeaderPart::Header_LegendDungeonAttackTotal(const ReplyHeader& header) { AfterAttack(header, true); }
void GameManagerBattleHeaderPart::Header_LegendDungeonUseAllitemTotal(const ReplyHeader& header) {
  AfterAttack(header, true);
}
void GameManagerBattleHeaderPart::Header_LegendDungeonAttackAll(const ReplyHeader& header) { AfterAllAttack(header, false); }
void GameManagerBattleHeaderPart::Header_LegendDungeonAttackAllTotal(const ReplyHeader& header) {
  AfterAllAttack(header, true);
}
