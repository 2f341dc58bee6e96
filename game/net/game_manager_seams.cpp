#include "game/net/game_manager.h"
#include "game/seams.h"

void GameManager::UpdateInvenGirl(int32_t index) { seams::Seam("GameManager::UpdateInvenGirl", index); }

void GameManager::UpdateDailyReward(int32_t type, std::string_view data) {
  seams::Seam("GameManager::UpdateDailyReward", type, seams::Quoted(data));
}


void GameManager::UpdateHallOfFameList(std::string_view list) {
  seams::Seam("GameManager::UpdateHallOfFameList", fmt::format("{} bytes", list.size()));
}
