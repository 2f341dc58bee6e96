// The coffee house: the market's game with its own rows and a ticket at the start, the
// ranking score on the main page, and the score reported once per game.
#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/player/device_time.h"
#include "game/lobby/lobby_windows.h"
#include "game/lobby/minigame_kind.h"
#include "game/lobby/minigame_window.h"
#include "game/lobby/process_button_coffee_house_ranking_part.h"
#include "game/lobby/process_button_minigame_part.h"
#include "game/data/text_fields.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace {

// The start button's window: 22:00 for two hours by default, every day; it runs on past
// midnight.
const minigame::WindowRule kStartWindow{22, 7200, "", false, lobby::WindowEnds::both, false};

}  // namespace

void ProcessButtonMiniGamePart::OpenCoffeeHouseMainPage(std::string mainData) {
  // The shared opening runs first because the page is looked up in MarketObj right after it; the
  // lines below then adjust that page for the coffee house.
  OpenMainPage(minigame::CoffeeHouse(), mainData);
  eng::Object* page = PartOf<ProcessButtonScreensPart>(*this).MarketObj.get();
  if (page == nullptr) return;
  ui::ShowAt(page, "BtnReplay", true);
  // The flag is kept by the ranking part, so it has to be up to date before this page opens; this
  // line reads it once.
  ui::ShowAt(page, "BtnReward", PartOf<ProcessButtonCoffeeHouseRankingPart>(*this).CoffeeRewardFlag);
  const std::vector<std::string_view> fields = net::SplitView(mainData, '#');
  // The ranking score is the ninth field. With eight fields or fewer, or an empty ninth, the label
  // is hidden instead of showing a stale or blank score. The size test must stay in front of the
  // index.
  const bool score = fields.size() >= 9 && !fields[8].empty();
  ui::ShowAt(page, "MyRank/MyRankScore", score);
  if (score) ui::SetLabelAt(page, "MyRank/MyRankScore", std::string(fields[8]));
  auto& click = PartOf<ProcessButtonClickPart>(*this);
  for (auto [path, handler] :
       {std::pair{"GameStart", "OnClickCoffeeHouseGameStart"}, std::pair{"BtnReplay", "OpenCoffeeHouseRankingPage"},
        std::pair{"BtnReward", "getCoffeeHouseRankingReward"}}) {
    eng::Object* btn = ui::FindAt(page, path);
    // Handlers already on the button are cleared before the coffee house's own is added. Otherwise
    // one click would run both, and opening the page again on the same object would add another
    // copy.
    if (auto* b = btn != nullptr ? btn->get<eng::ui::Button>() : nullptr) b->on_click().clear();
    click.AddOnClickEvent(btn, handler);
  }
}

// Runs through the conditions in order and stops at the first that fails, with its own message:
// the coffee shop is switched off, the hour is outside the window, no ticket is held. Passing them
// does not start the game; it opens the question whether to start, and StartCoffeeHouse is a
// separate step.
void ProcessButtonMiniGamePart::OnClickCoffeeHouseGameStart() {
  const std::string setting =
      PartOf<ProcessButtonContentPart>(*this).GetContentsOnOffData(playerinfo::ContentsOnOffCategories::CoffeeShop);
  auto& message = PartOf<ProcessButtonMessagePart>(*this);
  // Exactly "0" in the third field switches the coffee shop off. A setting with fewer than three
  // fields does not count as off and goes on to the time check.
  if (net::SplitView(setting, '#').size() >= 3 && net::FieldAt(setting, 2, '#') == "0") {
    message.MessageBox(false, "", ui::Text("SVR_TEXT_0446"), ui::Text("PB_TEXT_COFFEEHOUSENOOPEN"), "main");
    return;
  }
  const int64_t now = devicetime::Now();
  if (!minigame::WindowOpen(setting, now, kStartWindow)) {
    // The window is worked out from the same `now` as the test above, so the hours in the message
    // are those the player was measured against. With the default rule they come from 22:00 plus
    // 7200 seconds, which is midnight.
    const minigame::Window w = minigame::WindowOn(setting, now, kStartWindow);
    const std::string args[] = {minigame::HourMinute(w.start), minigame::HourMinute(w.end)};
    message.MessageBox(false, "", ui::Text("SVR_TEXT_0446"),
                       Util::FormatText(ui::Text("SVR_TEXT_COFFEEHOUSEWAITINGALERT"), args), "main");
    return;
  }
  // The ticket's goods number is turned into text because both the count and the icon lookup below
  // take the kind in that form.
  const std::string ticket = std::to_string(static_cast<int32_t>(playerinfo::goodsType::CoffeeHouseTicket));
  if (PartOf<ProcessButtonContentPart>(*this).getintdatacountbygoodstype(ticket) < 1) {
    message.MessageBox_TextKey(false,
                               Util::GetGoodsData(ticket, static_cast<int32_t>(GameDataManager::goodstype_::icon)),
                               "SVR_TEXT_COFFEEHOUSE", "SVR_TEXT_COFFEEHOUSETICKETNO", "main");
    return;
  }
  PartOf<ProcessButtonConfirmPart>(*this).askpopup({}, ProcessButtonConfirmPart::eAskType::startCoffeeHouse, "", true,
                                                   0.2f);
}

void ProcessButtonMiniGamePart::StartCoffeeHouse(std::string data) {
  // A start that arrives after the page has gone is dropped.
  if (!PartOf<ProcessButtonScreensPart>(*this).MarketObj.alive()) return;
  // A final check whose reply never came must not report inside this game.
  isCoffeeHouseEnd = false;
  // The shared game code is told which game it runs by the kind passed in; the item, reward and
  // rule handlers below pass the same one.
  StartGame(minigame::CoffeeHouse(), std::move(data));
}

void ProcessButtonMiniGamePart::OnClickCoffeeHouseItem(int32_t n) { ClickDeal(minigame::CoffeeHouse(), n); }
void ProcessButtonMiniGamePart::OnUseCoffeeHouseItem(std::string data) {
  UseDeal(minigame::CoffeeHouse(), std::move(data));
}
// Blocking the buttons and playing the reward reaction take no kind, as these steps have no coffee
// house variant.
void ProcessButtonMiniGamePart::BlockCoffeeHouseButton() { BlockDeals(); }
void ProcessButtonMiniGamePart::ReactionCoffeeHouseReward(std::string data) { ReactDeal(std::move(data)); }
void ProcessButtonMiniGamePart::PlayCoffeeHouseCookieEffect(std::string /*data*/) {
  // The effect runs as a routine on the controller, so this call returns without waiting for it.
  // The text that comes with the call is not used.
  AsBehaviour(ControllerOf(*this)).start_routine(AnimationCookie(true));
}

// Handles the reply to a reward check and then, if the game has ended, reports the score. The flag
// is read after CheckReward and cleared before sending, so a second reply for the same game finds
// it false and sends nothing.
void ProcessButtonMiniGamePart::OnCheckCoffeeHouseReward(std::string data) {
  CheckReward(std::move(data), minigame::CoffeeHouse());
  if (!isCoffeeHouseEnd) return;
  isCoffeeHouseEnd = false;
  PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket(Totalpacket_type::SetCoffeeHouseScore, "", "", false);
}

void ProcessButtonMiniGamePart::OnClickCoffeehouseRule() { OpenGameRule(minigame::CoffeeHouse()); }

// Serves both BtnReward on the main page and the button on the reward page. From the reward page
// the main page may already be destroyed, so the handle can yield null here. The mark on the
// button is put out before the request goes, without waiting for the reply.
void ProcessButtonCoffeeHouseRankingPart::getCoffeeHouseRankingReward() {
  SoundManager::Instance().Play(SoundType::Button12);
  ui::TryShowAt(PartOf<ProcessButtonScreensPart>(*this).MarketObj.get(), "BtnReward/On", false);
  PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket3(Totalpacket_type::GetCoffeeHouseReward, "", "", "", false);
}
