// The lobby's operations that are not built yet: each only writes a debug line naming itself.
#include "engine/ui/click_list.h"
#include "game/lobby/process_button_lobby_part.h"
#include "game/net/game_manager.h"
#include "game/seams.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/ui_state_cases.h"

void ProcessButtonLobbyPart::OpenMarketMainPage(std::string mainData) {
  seams::Seam("ProcessButton::OpenMarketMainPage", seams::Quoted(mainData));
}
void ProcessButtonLobbyPart::StartMarketGame(std::string data) {
  seams::Seam("ProcessButton::StartMarketGame", seams::Quoted(data));
}
void ProcessButtonLobbyPart::OnUseMarketItem(std::string data) {
  seams::Seam("ProcessButton::OnUseMarketItem", seams::Quoted(data));
}
void ProcessButtonLobbyPart::BlockMarketButton() { seams::Seam("ProcessButton::BlockMarketButton"); }
void ProcessButtonLobbyPart::ReactionMarketReward(std::string data) {
  seams::Seam("ProcessButton::ReactionMarketReward", seams::Quoted(data));
}
void ProcessButtonLobbyPart::PlayMarketCookieEffect(std::string data) {
  seams::Seam("ProcessButton::PlayMarketCookieEffect", seams::Quoted(data));
}
void ProcessButtonLobbyPart::OnCheckMarketReward(std::string data) {
  seams::Seam("ProcessButton::OnCheckMarketReward", seams::Quoted(data));
}
void ProcessButtonLobbyPart::StartCoffeeHouse(std::string data) {
  seams::Seam("ProcessButton::StartCoffeeHouse", seams::Quoted(data));
}
void ProcessButtonLobbyPart::OpenCoffeeHouseMainPage(std::string mainData) {
  seams::Seam("ProcessButton::OpenCoffeeHouseMainPage", seams::Quoted(mainData));
}
void ProcessButtonLobbyPart::OnUseCoffeeHouseItem(std::string data) {
  seams::Seam("ProcessButton::OnUseCoffeeHouseItem", seams::Quoted(data));
}
void ProcessButtonLobbyPart::BlockCoffeeHouseButton() {
  seams::Seam("ProcessButton::BlockCoffeeHouseButton");
}
void ProcessButtonLobbyPart::ReactionCoffeeHouseReward(std::string data) {
  seams::Seam("ProcessButton::ReactionCoffeeHouseReward", seams::Quoted(data));
}
void ProcessButtonLobbyPart::PlayCoffeeHouseCookieEffect(std::string data) {
  seams::Seam("ProcessButton::PlayCoffeeHouseCookieEffect", seams::Quoted(data));
}
void ProcessButtonLobbyPart::OnCheckCoffeeHouseReward(std::string data) {
  seams::Seam("ProcessButton::OnCheckCoffeeHouseReward", seams::Quoted(data));
}
eng::Routine ProcessButtonLobbyPart::delayplayFX(float delay, int32_t position, eng::ui::ObjectRef /*fx*/,
                                                 std::string grid) {
  seams::Seam("ProcessButton::delayplayFX", delay, position, seams::Quoted(grid));
  co_return;
}
void ProcessButtonLobbyPart::maingirlmentrefresh() { seams::Seam("ProcessButton::maingirlmentrefresh"); }
void ProcessButtonLobbyPart::ClickMainGirlPresent() { seams::Seam("ProcessButton::ClickMainGirlPresent"); }
void ProcessButtonLobbyPart::OpenSupplyRule() { seams::Seam("ProcessButton::OpenSupplyRule"); }
void ProcessButtonLobbyPart::OpenMarket() { seams::Seam("ProcessButton::OpenMarket"); }
