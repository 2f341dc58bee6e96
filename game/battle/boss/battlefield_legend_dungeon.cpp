#include "game/battle/boss/battlefield_legend_dungeon.h"

#include "engine/core/log.h"

BattleFieldLegendDungeon* BattleFieldLegendDungeon::instance = nullptr;

void BattleFieldLegendDungeon::OnClickBuyAllitemOK() {
  eng::log_debug("seam BattleFieldLegendDungeon::OnClickBuyAllitemOK()");
}
