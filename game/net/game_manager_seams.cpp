#include "engine/core/log.h"
#include "game/net/game_manager.h"

void GameManager::UpdateInvenGirl(int32_t index) { eng::log_debug("seam GameManager::UpdateInvenGirl({})", index); }

void GameManager::UpdateInvenitem(int32_t type, int32_t index) {
  eng::log_debug("seam GameManager::UpdateInvenitem({}, {})", type, index);
}

void GameManager::UpdateDailyReward(int32_t type, std::string_view data) {
  eng::log_debug("seam GameManager::UpdateDailyReward({}, \"{}\")", type, data);
}

void GameManager::checkpropertydot() { eng::log_debug("seam GameManager::checkpropertydot()"); }

void GameManager::UpdateTime() { eng::log_debug("seam GameManager::UpdateTime()"); }

void GameManager::UpdateHallOfFameList(std::string_view list) {
  eng::log_debug("seam GameManager::UpdateHallOfFameList({} bytes)", list.size());
}
