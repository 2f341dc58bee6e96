#include "engine/core/log.h"
#include "game/net/game_manager.h"

void GameManager::ReceiveDataST(std::string_view body) {
  eng::log_debug("seam GameManager::ReceiveDataST({} bytes)", body.size());
}

void GameManager::ReceiveDataHeader(std::string_view header) {
  eng::log_debug("seam GameManager::ReceiveDataHeader({})", header);
}

void GameManager::UpdateInvenGirl(int32_t index) { eng::log_debug("seam GameManager::UpdateInvenGirl({})", index); }

void GameManager::UpdateInvenitem(int32_t type, int32_t index) {
  eng::log_debug("seam GameManager::UpdateInvenitem({}, {})", type, index);
}

void GameManager::UpdateDailyReward(int32_t type, std::string_view data) {
  eng::log_debug("seam GameManager::UpdateDailyReward({}, \"{}\")", type, data);
}

void GameManager::UpdateUserInfo() { eng::log_debug("seam GameManager::UpdateUserInfo()"); }

void GameManager::UpdateStat() { eng::log_debug("seam GameManager::UpdateStat()"); }

void GameManager::checkpropertydot() { eng::log_debug("seam GameManager::checkpropertydot()"); }

void GameManager::UpdateTime() { eng::log_debug("seam GameManager::UpdateTime()"); }

void GameManager::UpdateHallOfFameList(std::string_view list) {
  eng::log_debug("seam GameManager::UpdateHallOfFameList({} bytes)", list.size());
}
