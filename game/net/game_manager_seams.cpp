#include "game/net/game_manager.h"
#include "game/seams.h"

void GameManager::UpdateInvenGirl(int32_t index) { seams::Seam("GameManager::UpdateInvenGirl", index); }

void GameManager::UpdateHallOfFameList(std::string_view list) {
  seams::Seam("GameManager::UpdateHallOfFameList", fmt::format("{} bytes", list.size()));
}
