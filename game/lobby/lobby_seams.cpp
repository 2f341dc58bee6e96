// The lobby's operations that are not built yet: each only writes a debug line naming itself.
#include "engine/core/log.h"
#include "engine/ui/click_list.h"
#include "game/lobby/process_button_lobby_part.h"
#include "game/net/game_manager.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/ui_state_cases.h"

void ProcessButtonLobbyPart::initMenu() { eng::log_debug("seam ProcessButton::initMenu()"); }
void ProcessButtonLobbyPart::UpdateSetup() { eng::log_debug("seam ProcessButton::UpdateSetup()"); }
void ProcessButtonLobbyPart::OpenMyPower(bool open) { eng::log_debug("seam ProcessButton::OpenMyPower({})", open); }
void ProcessButtonLobbyPart::SetupLogout() { eng::log_debug("seam ProcessButton::SetupLogout()"); }
void ProcessButtonLobbyPart::setupmode(int32_t i) { eng::log_debug("seam ProcessButton::setupmode({})", i); }
void ProcessButtonLobbyPart::ChargeStudyRoom() { eng::log_debug("seam ProcessButton::ChargeStudyRoom()"); }
void ProcessButtonLobbyPart::OnRecieveStudyData(std::string status, std::string Data) {
  eng::log_debug("seam ProcessButton::OnRecieveStudyData(\"{}\", \"{}\")", status, Data);
}
void ProcessButtonLobbyPart::OpenMarketMainPage(std::string mainData) {
  eng::log_debug("seam ProcessButton::OpenMarketMainPage(\"{}\")", mainData);
}
void ProcessButtonLobbyPart::StartMarketGame(std::string data) {
  eng::log_debug("seam ProcessButton::StartMarketGame(\"{}\")", data);
}
void ProcessButtonLobbyPart::OnUseMarketItem(std::string data) {
  eng::log_debug("seam ProcessButton::OnUseMarketItem(\"{}\")", data);
}
void ProcessButtonLobbyPart::BlockMarketButton() { eng::log_debug("seam ProcessButton::BlockMarketButton()"); }
void ProcessButtonLobbyPart::ReactionMarketReward(std::string data) {
  eng::log_debug("seam ProcessButton::ReactionMarketReward(\"{}\")", data);
}
void ProcessButtonLobbyPart::PlayMarketCookieEffect(std::string data) {
  eng::log_debug("seam ProcessButton::PlayMarketCookieEffect(\"{}\")", data);
}
void ProcessButtonLobbyPart::OnCheckMarketReward(std::string data) {
  eng::log_debug("seam ProcessButton::OnCheckMarketReward(\"{}\")", data);
}
void ProcessButtonLobbyPart::StartCoffeeHouse(std::string data) {
  eng::log_debug("seam ProcessButton::StartCoffeeHouse(\"{}\")", data);
}
void ProcessButtonLobbyPart::OpenCoffeeHouseMainPage(std::string mainData) {
  eng::log_debug("seam ProcessButton::OpenCoffeeHouseMainPage(\"{}\")", mainData);
}
void ProcessButtonLobbyPart::OnUseCoffeeHouseItem(std::string data) {
  eng::log_debug("seam ProcessButton::OnUseCoffeeHouseItem(\"{}\")", data);
}
void ProcessButtonLobbyPart::BlockCoffeeHouseButton() {
  eng::log_debug("seam ProcessButton::BlockCoffeeHouseButton()");
}
void ProcessButtonLobbyPart::ReactionCoffeeHouseReward(std::string data) {
  eng::log_debug("seam ProcessButton::ReactionCoffeeHouseReward(\"{}\")", data);
}
void ProcessButtonLobbyPart::PlayCoffeeHouseCookieEffect(std::string data) {
  eng::log_debug("seam ProcessButton::PlayCoffeeHouseCookieEffect(\"{}\")", data);
}
void ProcessButtonLobbyPart::OnCheckCoffeeHouseReward(std::string data) {
  eng::log_debug("seam ProcessButton::OnCheckCoffeeHouseReward(\"{}\")", data);
}
void GameManagerLobbyPart::ChangeBackground(int32_t iSelect) {
  eng::log_debug("seam GameManager::ChangeBackground({})", iSelect);
}
void ProcessButtonLobbyPart::UpdateTalkballon() { eng::log_debug("seam ProcessButton::UpdateTalkballon()"); }
eng::Routine ProcessButtonLobbyPart::delayplayFX(float delay, int32_t position, eng::ui::ObjectRef /*fx*/,
                                                 std::string grid) {
  eng::log_debug("seam ProcessButton::delayplayFX({}, {}, \"{}\")", delay, position, grid);
  co_return;
}
void ProcessButtonLobbyPart::dailymissionboxOnOff(int32_t box, std::string name) {
  eng::log_debug("seam ProcessButton::dailymissionboxOnOff({}, \"{}\")", box, name);
}
void ProcessButtonLobbyPart::SetEventName() { eng::log_debug("seam ProcessButton::SetEventName()"); }
void ProcessButtonLobbyPart::OnClickToStudyComplate(int32_t chair, int32_t girlIndex) {
  eng::log_debug("seam ProcessButton::OnClickToStudyComplate({}, {})", chair, girlIndex);
}
void ProcessButtonLobbyPart::OnClickToStudyComplateAll() {
  eng::log_debug("seam ProcessButton::OnClickToStudyComplateAll()");
}
void ProcessButtonLobbyPart::maingirlmentrefresh() { eng::log_debug("seam ProcessButton::maingirlmentrefresh()"); }
void ProcessButtonLobbyPart::ClickMainGirlPresent() { eng::log_debug("seam ProcessButton::ClickMainGirlPresent()"); }
void ProcessButtonLobbyPart::UpdateLobbyGirlTime() { eng::log_debug("seam ProcessButton::UpdateLobbyGirlTime()"); }
void ProcessButtonLobbyPart::GoToSupply() { eng::log_debug("seam ProcessButton::GoToSupply()"); }
void ProcessButtonLobbyPart::openDailymissionboxreward(int32_t box) {
  eng::log_debug("seam ProcessButton::openDailymissionboxreward({})", box);
}
void ProcessButtonLobbyPart::updateAchieve() { eng::log_debug("seam ProcessButton::updateAchieve()"); }
void ProcessButtonLobbyPart::clicklobbymenu(std::string type, std::string desc) {
  eng::log_debug("seam ProcessButton::clicklobbymenu(\"{}\", \"{}\")", type, desc);
}
void ProcessButtonLobbyPart::OnClickScenarioBtn() { eng::log_debug("seam ProcessButton::OnClickScenarioBtn()"); }
void ProcessButtonLobbyPart::setLocalPush() { eng::log_debug("seam ProcessButton::setLocalPush()"); }
void ProcessButtonLobbyPart::SetupCoupon() { eng::log_debug("seam ProcessButton::SetupCoupon()"); }
void ProcessButtonLobbyPart::OpenSupplyRule() { eng::log_debug("seam ProcessButton::OpenSupplyRule()"); }
void GameManagerLobbyPart::UpdateFacegram() { eng::log_debug("seam GameManager::UpdateFacegram()"); }
void ProcessButtonLobbyPart::OpenStudy() { eng::log_debug("seam ProcessButton::OpenStudy()"); }
void ProcessButtonLobbyPart::OpenMarket() { eng::log_debug("seam ProcessButton::OpenMarket()"); }
void GameManagerLobbyPart::OpenBackGround() { eng::log_debug("seam GameManager::OpenBackGround()"); }
