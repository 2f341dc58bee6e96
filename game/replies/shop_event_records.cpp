// Shop, event and mini-game refresh records: after a purchase, a mission step, a ranking
// event action or a move in one of the lobby mini games, these hand their ST or Data to the
// screen operation of the feature that owns the screen.
#include <string>
#include <vector>

#include "game/net/game_manager_fwd.h"
#include "game/net/reply_text.h"
#include "game/replies/game_manager_replies_part.h"
#include "game/replies/record_screens.h"
#include "game/shop/process_button_shop_part.h"
#include "game/ui/process_button.h"

namespace {

// A refresh that ST may delay: the empty text runs `now` at once, a decimal number of
// seconds runs `later` with it; anything else fails the record.
template <class Now, class Later>
RecordResult RefreshNowOrLater(const DataRecord& record, Now now, Later later) {
  // Stays empty for an empty ST, and that absence is what selects the immediate refresh further
  // down.
  std::optional<double> seconds;
  // The assignment sits behind `&&`, so ToSeconds runs only for a non-empty ST. "1.5" stores 1.5
  // and passes on; a text it cannot read leaves no value and fails the record, whether or not a UI
  // is live.
  if (!record.ST.empty() && !(seconds = replies::ToSeconds(record.ST))) {
    return replies::NotANumber("the delay", record.ST);
  }
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  // Tests whether a delay was given, not how long it is. A delay of zero still takes the `later`
  // path.
  if (seconds) {
    later(*ui, static_cast<float>(*seconds));
  } else {
    now(*ui);
  }
  return {};
}

// A mini-game operation with the record's Data, while the mini-game screen (the market and
// the coffee house share one) is open.
template <class Part>
RecordResult MiniGame(const DataRecord& record, void (Part::*operation)(std::string)) {
  // The operation is called on ProcessButton directly, without PartOf, so Part must be
  // ProcessButton or one of its bases. It is a template parameter because a pointer to an
  // inherited member has the type of the base that declares it. MarketObj serves both mini games,
  // so the check tells that one of them is open, not which.
  ProcessButton* ui = replies::Controller(record);
  if (ui != nullptr && replies::OpenScreen(record, ui->MarketObj, "the mini-game screen")) {
    (ui->*operation)(std::string(record.Data));
  }
  return {};
}

// The use-item sub-commands, compared as texts: "0" uses the item, "1" blocks the buttons,
// "2" plays the reward; any other ST does nothing.
template <class Part>
RecordResult MiniGameUse(const DataRecord& record, void (Part::*use)(std::string), void (Part::*block)(),
                         void (Part::*reward)(std::string)) {
  // Texts are compared, not numbers, so "00" matches no case. Uses and rewards both need the
  // record's Data, and MiniGame checks the screen for them.
  if (record.ST == "0") return MiniGame(record, use);
  if (record.ST == "2") return MiniGame(record, reward);
  // Any other ST leaves before the screen is looked for, so it adds no log line about a closed
  // screen.
  if (record.ST != "1") return {};
  ProcessButton* ui = replies::Controller(record);
  // Blocking takes no Data and so does not fit MiniGame's operation type; that is why the
  // controller and screen checks are repeated here.
  if (ui != nullptr && replies::OpenScreen(record, ui->MarketObj, "the mini-game screen")) (ui->*block)();
  return {};
}

}  // namespace

RecordResult GameManagerRepliesPart::Record_updatepostbox(const DataRecord& record) {
  return RefreshNowOrLater(
      record, [](ProcessButton& ui) { ui.UpdatePostboxList(); },
      [](ProcessButton& ui, float seconds) { ui.delayUpdatePostboxList(seconds); });
}

// The false belongs to the immediate refresh only; the delayed one receives nothing but the number
// of seconds.
RecordResult GameManagerRepliesPart::Record_updatemissionstate(const DataRecord& record) {
  return RefreshNowOrLater(
      record, [](ProcessButton& ui) { ui.updatemission(false); },
      [](ProcessButton& ui, float seconds) { ui.delayupdatemission(seconds); });
}

// Differs from Record_updatemissionstate only when ST is empty. With a delay, both kinds call
// delayupdatemission.
RecordResult GameManagerRepliesPart::Record_updatemissionstate_new(const DataRecord& record) {
  return RefreshNowOrLater(
      record, [](ProcessButton& ui) { ui.updatemission_new(false); },
      [](ProcessButton& ui, float seconds) { ui.delayupdatemission(seconds); });
}

// ST is passed on as a number without a check of which types exist. The first argument is an empty
// object reference, as a record has no object to give.
RecordResult GameManagerRepliesPart::Record_updatekillingtimecontent(const DataRecord& record) {
  const std::optional<int32_t> type = net::ReadInt32(record.ST);
  if (!type) return replies::NotANumber("the content type", record.ST);
  return replies::Call(record, &ProcessButton::updatekillingtimecontent, eng::ui::ObjectRef{}, *type);
}

RecordResult GameManagerRepliesPart::Record_updatedailypackage(const DataRecord& record) {
  return replies::Call(record, &ProcessButton::UpdateDailyCharge);
}

RecordResult GameManagerRepliesPart::Record_updaterankingeventdata(const DataRecord& record) {
  // The data is stored before the controller is looked for, so it is kept even when there is no
  // UI. It also has to precede the red-dot refresh, which receives no data of its own.
  Player(Game()).setrankingeventdataa(record.Data);
  return replies::Call(record, &ProcessButton::setMainEventReddotMainLobby);
}

RecordResult GameManagerRepliesPart::Record_updaterankingeventplayui(const DataRecord& record) {
  return replies::Call(record, &ProcessButton::updaterankingeventstore);
}

RecordResult GameManagerRepliesPart::Record_updatedailystore(const DataRecord& record) {
  return replies::Call(record, &ProcessButton::UpdatediaBuyPackage);
}

RecordResult GameManagerRepliesPart::Record_updatedailycharge(const DataRecord& record) {
  return replies::Call(record, &ProcessButton::updatedailycharge, std::string(record.Data));
}

RecordResult GameManagerRepliesPart::Record_updatelobbylasteventreward(const DataRecord& record) {
  if (ProcessButton* ui = replies::Controller(record)) {
    // The text must be in place before initMenu runs, since the call passes nothing. The field
    // lives on the controller, so without one the text is dropped too.
    ui->showrewardlastevent.assign(record.Data);
    ui->initMenu();
  }
  return {};
}

// Shared by the five package kinds that differ only in billing row and purchase event. ST is
// tested for emptiness alone: any text at all, even "0", passes false.
RecordResult GameManagerRepliesPart::RealPantiRecord(const DataRecord& record, int32_t billingRow,
                                                    PurchaseEvent purchaseEvent) {
  // An empty ST redraws an open offer in place.
  return replies::Call(record, &ProcessButton::UpdateRealpantiUpdate, record.ST.empty(), billingRow, purchaseEvent);
}

RecordResult GameManagerRepliesPart::Record_UpdateRealPantiPackage(const DataRecord& record) {
  return RealPantiRecord(record, 147, PurchaseEvent::RealPantiPackage);
}

RecordResult GameManagerRepliesPart::Record_UpdatePurePantiPackage(const DataRecord& record) {
  return RealPantiRecord(record, 148, PurchaseEvent::PurePantiPackage);
}

RecordResult GameManagerRepliesPart::Record_UpdateTPantiPackage(const DataRecord& record) {
  return RealPantiRecord(record, 149, PurchaseEvent::TPantiPackage);
}

RecordResult GameManagerRepliesPart::Record_UpdateSilverPantiPackage(const DataRecord& record) {
  return RealPantiRecord(record, 150, PurchaseEvent::SilverPantiPackage);
}

RecordResult GameManagerRepliesPart::Record_UpdateCopperPantiPackage(const DataRecord& record) {
  return RealPantiRecord(record, 152, PurchaseEvent::CopperPantiPackage);
}

// Does not go through RealPantiRecord because its operation takes no purchase event. Its row, 151,
// sits between the rows of the silver and copper kinds, so the numbering does not follow the order
// of the methods.
RecordResult GameManagerRepliesPart::Record_UpdateMiniPantiPackage(const DataRecord& record) {
  return replies::Call(record, &ProcessButton::UpdateMiniPantiUpdate, record.ST.empty(), 151);
}

RecordResult GameManagerRepliesPart::Record_UpdateDailyChargeContinuity(const DataRecord& record) {
  return replies::Call(record, &ProcessButton::UpdateDailyChargeContinuityRedPoint, std::string(record.Data));
}

RecordResult GameManagerRepliesPart::Record_vipRewardPopup(const DataRecord& record) {
  const std::vector<std::string_view> parts = net::SplitView(record.Data, '#');
  // At least four '#' parts are needed; further ones are ignored. All four are handed on as text,
  // so a part that should be a number is not checked here.
  if (parts.size() < 4) return replies::TooFewParts("Data", parts.size(), 4);
  return replies::Call(record, &ProcessButton::ShowVipRewardPopup, std::string(parts[0]), std::string(parts[1]),
                       std::string(parts[2]), std::string(parts[3]));
}

RecordResult GameManagerRepliesPart::Record_GetMarketMainInfo(const DataRecord& record) {
  // Builds the market screen when it is not open.
  return replies::Call(record, &ProcessButton::OpenMarketMainPage, std::string(record.Data));
}

// Needs the mini-game screen to be open already, so the record that opens it has to come first;
// otherwise the start is skipped with a log line.
RecordResult GameManagerRepliesPart::Record_startMarketGame(const DataRecord& record) {
  return MiniGame(record, &ProcessButton::StartMarketGame);
}

// Follows the sub-commands of MiniGameUse: ST "0" passes Data to OnUseMarketItem, "1" calls
// BlockMarketButton without it, and "2" passes it to ReactionMarketReward.
RecordResult GameManagerRepliesPart::Record_useMarketItem(const DataRecord& record) {
  return MiniGameUse(record, &ProcessButton::OnUseMarketItem, &ProcessButton::BlockMarketButton,
                     &ProcessButton::ReactionMarketReward);
}

RecordResult GameManagerRepliesPart::Record_reactionMarketCookie(const DataRecord& record) {
  return MiniGame(record, &ProcessButton::PlayMarketCookieEffect);
}

RecordResult GameManagerRepliesPart::Record_CheckMarketReward(const DataRecord& record) {
  return MiniGame(record, &ProcessButton::OnCheckMarketReward);
}

RecordResult GameManagerRepliesPart::Record_startCoffeeHouse(const DataRecord& record) {
  // Checks its screen itself.
  return replies::Call(record, &ProcessButton::StartCoffeeHouse, std::string(record.Data));
}

RecordResult GameManagerRepliesPart::Record_GetCoffeeHouseMainInfo(const DataRecord& record) {
  // Builds the coffee-house screen when it is not open.
  return replies::Call(record, &ProcessButton::OpenCoffeeHouseMainPage, std::string(record.Data));
}

// The same three sub-commands as Record_useMarketItem, bound to the coffee-house operations. A
// change to the ST texts in MiniGameUse affects both games.
RecordResult GameManagerRepliesPart::Record_useCoffeeHouseItem(const DataRecord& record) {
  return MiniGameUse(record, &ProcessButton::OnUseCoffeeHouseItem, &ProcessButton::BlockCoffeeHouseButton,
                     &ProcessButton::ReactionCoffeeHouseReward);
}

RecordResult GameManagerRepliesPart::Record_reactionCoffeeHouseCookie(const DataRecord& record) {
  return MiniGame(record, &ProcessButton::PlayCoffeeHouseCookieEffect);
}

// Goes through MiniGame, so Data is dropped with a log line when the screen has been closed before
// the reply arrives.
RecordResult GameManagerRepliesPart::Record_CheckCoffeeHouseReward(const DataRecord& record) {
  return MiniGame(record, &ProcessButton::OnCheckCoffeeHouseReward);
}
