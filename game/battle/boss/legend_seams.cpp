// The legend dungeon's calls into what is not built yet: the attack items and the one-kill,
// the stores, and the ranks, rank rewards and explanation panels.
#include "game/battle/boss/battlefield_legend_dungeon.h"
#include "game/data/player/slot_array.h"
#include "game/seams.h"

// Forwards the dungeon's button actions to `seams::Seam`. Each body passes its own qualified name
// as text, followed by its arguments if it has any, and reads or changes no member of the dungeon.
// The name is a plain string, so renaming a method means changing its text by hand as well.
void BattleFieldLegendDungeon::OnClickBuyAllitemOK() { seams::Seam("BattleFieldLegendDungeon::OnClickBuyAllitemOK"); }
void BattleFieldLegendDungeon::UpdateItemStore(int32_t type) {
  seams::Seam("BattleFieldLegendDungeon::UpdateItemStore", type);
}
void BattleFieldLegendDungeon::OpenItemStore(int32_t dungeonIndex) {
  seams::Seam("BattleFieldLegendDungeon::OpenItemStore", dungeonIndex);
}
void BattleFieldLegendDungeon::OnClickAttackitemAll(bool isTotal) {
  seams::Seam("BattleFieldLegendDungeon::OnClickAttackitemAll", isTotal);
}
void BattleFieldLegendDungeon::OnClickAOnKill() { seams::Seam("BattleFieldLegendDungeon::OnClickAOnKill"); }
void BattleFieldLegendDungeon::OnClickAOnKillTotal() { seams::Seam("BattleFieldLegendDungeon::OnClickAOnKillTotal"); }
// `Type` tells which rank button was pressed: `SetBattleFieldFor` binds 1 to the player's own rank
// and 2 to the guild's.
void BattleFieldLegendDungeon::OnClickRank(int32_t Type, bool isTotal) {
  seams::Seam("BattleFieldLegendDungeon::OnClickRank", Type, isTotal);
}
void BattleFieldLegendDungeon::OpenRankRewardWindow() { seams::Seam("BattleFieldLegendDungeon::OpenRankRewardWindow"); }
void BattleFieldLegendDungeon::OpenRankRewardWindowTotal() {
  seams::Seam("BattleFieldLegendDungeon::OpenRankRewardWindowTotal");
}
void BattleFieldLegendDungeon::OnClickOpenShop(int32_t Type) { seams::Seam("BattleFieldLegendDungeon::OnClickOpenShop", Type); }
void BattleFieldLegendDungeon::OnClickCloseShop(int32_t Type) {
  seams::Seam("BattleFieldLegendDungeon::OnClickCloseShop", Type);
}
// The enum goes out as its number through `Idx`, next to the flag that opens or closes the panel.
void BattleFieldLegendDungeon::OnClickExplain(bool Active, Type type) {
  seams::Seam("BattleFieldLegendDungeon::OnClickExplain", Active, Idx(type));
}
void BattleFieldLegendDungeon::pcHitStartItem(bool isTotal) {
  seams::Seam("BattleFieldLegendDungeon::pcHitStartItem", isTotal);
}
