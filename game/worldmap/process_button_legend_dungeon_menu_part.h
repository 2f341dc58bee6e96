#pragma once

#include <cstdint>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "game/data/columns/battle_columns.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonLegendDungeonMenuPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonLegendDungeonMenuPart> = true;

// The legend girl dungeon menu on the UI controller (legend_dungeon_menu.cpp).
class ProcessButtonLegendDungeonMenuPart {
 public:
  // Asked for by the screen switch, built by the reply on tab 0 (kinds 1 to 6) or 1 (the
  // training kinds 7 to 9; any other tab builds no tiles), each tile kept up to date every
  // frame by its own routine.
  void OpenLegendGirlDungeonMenu();
  void UpdateLegendDugeonMenu(int32_t tabType = 0);
  eng::Routine Routine_UpdateLegendMenu(eng::Handle<eng::Object> tile, int32_t DungeonIndex, std::string linkint);
  void CloseLegendGirlDungeonMenu();
  // The tab last built ("0" or "1"); empty before the first build.
  std::string LegendDungeonTabType;
  // For every joined kind inside its entry window: whether its attacks are used up and an
  // attack item is usable; then the world map's red dots.
  void UpdateLegendDungeonAttackableRedPoint();
  // A tile's taps: the reward claim, the join, the late entry, the start or the reason why
  // not; the rank rewards and the equipment shop of a kind without entering it.
  void OnClickLegendDungeon(BattleColumns::LegendlDungeonType Type);
  void OnClickLegendDungeonRareRewardOutside(BattleColumns::LegendlDungeonType Type);
  void OnClickLegendDungeonStore(BattleColumns::LegendlDungeonType Type);
  // The equipment shop's close: the shop goes, the back key returns to the open menu.
  void OnClickCloseExternalShop();
};
