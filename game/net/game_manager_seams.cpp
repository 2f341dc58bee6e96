/*
 * Passes on the hall of fame list's byte count, not its text.
 */
#include "game/net/game_manager.h"
#include "game/seams.h"

void GameManagerCorePart::UpdateHallOfFameList(std::string_view list) {
  seams::Seam("GameManager::UpdateHallOfFameList", fmt::format("{} bytes", list.size()));
}
