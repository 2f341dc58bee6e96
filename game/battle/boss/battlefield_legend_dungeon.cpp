#include "game/battle/boss/battlefield_legend_dungeon.h"

#include "game/seams.h"

BattleFieldLegendDungeon* BattleFieldLegendDungeon::instance = nullptr;

void BattleFieldLegendDungeon::OnClickBuyAllitemOK() {
  seams::Seam("BattleFieldLegendDungeon::OnClickBuyAllitemOK");
}
