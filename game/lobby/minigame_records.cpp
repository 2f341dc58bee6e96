// The market and coffee-house records: each hands its Data to the mini-game screen's
// operation; the main-page kinds build the screen when it is not open.
#include <string>

#include "game/lobby/game_manager_lobby_part.h"
#include "game/lobby/process_button_minigame_part.h"
#include "game/replies/record_screens.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"

namespace {

using MiniGamePart = ProcessButtonMiniGamePart;

// A mini-game operation with the record's Data, while the mini-game screen (the market and
// the coffee house share one) is open.
RecordResult MiniGame(const DataRecord& record, void (MiniGamePart::*operation)(std::string)) {
  ProcessButton* ui = replies::Controller(record);
  if (ui != nullptr && replies::OpenScreen(record, PartOf<ProcessButtonScreensPart>(*ui).MarketObj, "the mini-game screen")) {
    (PartOf<MiniGamePart>(*ui).*operation)(std::string(record.Data));
  }
  return {};
}

// The use-item sub-commands, compared as texts: "0" uses the item, "1" blocks the buttons,
// "2" plays the reward; any other ST does nothing.
RecordResult MiniGameUse(const DataRecord& record, void (MiniGamePart::*use)(std::string), void (MiniGamePart::*block)(),
                         void (MiniGamePart::*reward)(std::string)) {
  if (record.ST == "0") return MiniGame(record, use);
  if (record.ST == "2") return MiniGame(record, reward);
  if (record.ST != "1") return {};
  ProcessButton* ui = replies::Controller(record);
  if (ui != nullptr && replies::OpenScreen(record, PartOf<ProcessButtonScreensPart>(*ui).MarketObj, "the mini-game screen")) {
    (PartOf<MiniGamePart>(*ui).*block)();
  }
  return {};
}

}  // namespace

RecordResult GameManagerLobbyPart::Record_GetMarketMainInfo(const DataRecord& record) {
  // Builds the market screen when it is not open.
  return replies::Call(record, &MiniGamePart::OpenMarketMainPage, std::string(record.Data));
}

RecordResult GameManagerLobbyPart::Record_startMarketGame(const DataRecord& record) {
  return MiniGame(record, &MiniGamePart::StartMarketGame);
}

RecordResult GameManagerLobbyPart::Record_useMarketItem(const DataRecord& record) {
  return MiniGameUse(record, &MiniGamePart::OnUseMarketItem, &MiniGamePart::BlockMarketButton,
                     &MiniGamePart::ReactionMarketReward);
}

RecordResult GameManagerLobbyPart::Record_reactionMarketCookie(const DataRecord& record) {
  return MiniGame(record, &MiniGamePart::PlayMarketCookieEffect);
}

RecordResult GameManagerLobbyPart::Record_CheckMarketReward(const DataRecord& record) {
  return MiniGame(record, &MiniGamePart::OnCheckMarketReward);
}

RecordResult GameManagerLobbyPart::Record_startCoffeeHouse(const DataRecord& record) {
  // Checks its screen itself.
  return replies::Call(record, &MiniGamePart::StartCoffeeHouse, std::string(record.Data));
}

RecordResult GameManagerLobbyPart::Record_GetCoffeeHouseMainInfo(const DataRecord& record) {
  // Builds the coffee-house screen when it is not open.
  return replies::Call(record, &MiniGamePart::OpenCoffeeHouseMainPage, std::string(record.Data));
}

RecordResult GameManagerLobbyPart::Record_useCoffeeHouseItem(const DataRecord& record) {
  return MiniGameUse(record, &MiniGamePart::OnUseCoffeeHouseItem, &MiniGamePart::BlockCoffeeHouseButton,
                     &MiniGamePart::ReactionCoffeeHouseReward);
}

RecordResult GameManagerLobbyPart::Record_reactionCoffeeHouseCookie(const DataRecord& record) {
  return MiniGame(record, &MiniGamePart::PlayCoffeeHouseCookieEffect);
}

RecordResult GameManagerLobbyPart::Record_CheckCoffeeHouseReward(const DataRecord& record) {
  return MiniGame(record, &MiniGamePart::OnCheckCoffeeHouseReward);
}
