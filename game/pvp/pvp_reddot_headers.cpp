/*
 * Refreshes the PvP red point after a successful GetAllPvPForRedPoint reply; a failed reply or an
 * absent ProcessButton changes nothing.
 */
#include "game/pvp/game_manager_pvp_header_part.h"
#include "game/ui/process_button_access.h"
#include "game/worldmap/process_button_combat_red_point_part.h"

void GameManagerPvpHeaderPart::Header_GetAllPvPForRedPoint(const ReplyHeader& header) {
  if (!header.success) return;
  if (ProcessButton* ui = LiveProcessButton()) PartOf<ProcessButtonCombatRedPointPart>(*ui).updatePvpRedPoint();
}
