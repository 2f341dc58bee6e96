#include "game/net/game_manager.h"
#include "game/seams.h"

void GameManager::UpdateInvenGirl(int32_t index) { seams::Seam("GameManager::UpdateInvenGirl", index); }

void GameManager::UpdateInvenitem(int32_t type, int32_t index) {
  seams::Seam("GameManager::UpdateInvenitem", type, index);
}

void GameManager::UpdateDailyReward(int32_t type, std::string_view data) {
  seams::Seam("GameManager::UpdateDailyReward", type, seams::Quoted(data));
}

void GameManager::checkpropertydot() { seams::Seam("GameManager::checkpropertydot"); }

void GameManager::UpdateHallOfFameList(std::string_view list) {
  seams::Seam("GameManager::UpdateHallOfFameList", fmt::format("{} bytes", list.size()));
}
