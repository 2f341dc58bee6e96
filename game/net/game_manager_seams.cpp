#include "game/net/game_manager.h"
#include "game/seams.h"

void GameManager::UpdateHallOfFameList(std::string_view list) {
  seams::Seam("GameManager::UpdateHallOfFameList", fmt::format("{} bytes", list.size()));
}
