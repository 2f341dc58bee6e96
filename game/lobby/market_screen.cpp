// The market: entry inside its daily window, the main page's played state, and the market's
// side of the game kit.
#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/handlers.h"
#include "engine/ui/widgets.h"
#include "game/client/sound/sound_manager.h"
#include "game/data/player/device_time.h"
#include "game/lobby/minigame_kind.h"
#include "game/lobby/minigame_window.h"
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
#include "game/ui/process_button_switch_part.h"
#include "game/ui/ui_state.h"

namespace {

// A missing object or one without a Button is passed over silently, so the page code can call this
// without checks.
void SetButton(eng::Object* page, std::string_view path, bool enabled) {
  eng::Object* obj = ui::FindAt(page, path);
  if (auto* b = obj != nullptr ? obj->get<eng::ui::Button>() : nullptr) b->set_enabled(enabled);
}

// Channels are given as 0 to 255 and scaled to 0 to 1, so 212 becomes about 0.83. Alpha is set to
// 1 each time, which also undoes an earlier transparency.
void Colour(eng::Object* page, std::string_view path, int r, int g, int b) {
  eng::Object* obj = ui::FindAt(page, path);
  if (auto* s = obj != nullptr ? obj->get<eng::ui::Sprite>() : nullptr)
    s->set_color({r / 255.f, g / 255.f, b / 255.f, 1.f});
}

}  // namespace

// Hands back no object, because OpenMarket only sends a request or leaves for the world map; the
// page itself is filled by OpenMarketMainPage.
eng::Object* ProcessButtonMiniGamePart::Build_market(std::string /*actionvalue*/) {
  OpenMarket();
  return nullptr;
}

// Entry is decided on the device's clock before anything is sent. Inside the window the market's
// info is requested and the method ends there; outside it the player gets a message and is moved
// to the world map.
void ProcessButtonMiniGamePart::OpenMarket() {
  const std::string setting =
      PartOf<ProcessButtonContentPart>(*this).GetContentsOnOffData(playerinfo::ContentsOnOffCategories::Market);
  if (minigame::WindowOpen(setting, devicetime::Now(), minigame::MarketWindow())) {
    PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket(Totalpacket_type::getMarketInfo, "", "", false);
    return;
  }
  PartOf<ProcessButtonMessagePart>(*this).MessageBox_TextKey(false, "", "PB_TEXT_FAILED", "PB_TEXT_INTERIORMARKET",
                                                             "main");
  PartOf<ProcessButtonSwitchPart>(*this).ChangeUI(UI_STATE::WorldMap, "");
}

// Lays the market's played state over the page that the shared OpenMainPage prepares. With "1" as
// the first '#' field the start button shows the finished picture and is disabled, and the replay
// button appears. Other values, an empty field included, leave the start open and hide the replay.
void ProcessButtonMiniGamePart::OpenMarketMainPage(std::string mainData) {
  OpenMainPage(minigame::Market(), mainData);
  // Read after OpenMainPage, so that a page made by that call is seen; without a page there is
  // nothing to dress.
  eng::Object* page = PartOf<ProcessButtonScreensPart>(*this).MarketObj.get();
  if (page == nullptr) return;
  auto& click = PartOf<ProcessButtonClickPart>(*this);
  eng::Object* start = ui::FindAt(page, "GameStart");
  const bool played = net::FieldAt(mainData, 0, '#') == "1";
  if (auto* tex = start != nullptr ? start->get<eng::ui::Texture>() : nullptr) {
    tex->set_texture_name(played ? "ImgText/GameFinish" : "ImgText/GameStart");
  }
  SetButton(page, "GameStart", !played);
  if (played) {
    Colour(page, "BtnReplay", 212, 11, 11);
    ui::ShowAt(page, "BtnReplay", true);
    SetButton(page, "BtnReplay", true);
    // The replay button doesn't start a game directly: it opens a question of the
    // ContinueMarketPlayTicket kind.
    click.AddOnClickEvent(ui::FindAt(page, "BtnReplay"), "askpopup", eng::ui::Arg{},
                          ProcessButtonConfirmPart::eAskType::ContinueMarketPlayTicket, std::string{});
    const int64_t tickets =
        PartOf<ProcessButtonContentPart>(*this).userintdata(playerinfo::ST_characterdata_int::marketReplayTicket);
    // The mark follows the ticket count: 3 shows it and 0 hides it, while a negative count leaves
    // it as it was.
    if (tickets >= 0) ui::ShowAt(page, "BtnReplay/On", tickets > 0);
  } else {
    // Undoes colour, enabled state and visibility together, since the page may still carry what
    // the played branch set earlier.
    Colour(page, "BtnReplay", 77, 77, 77);
    SetButton(page, "BtnReplay", false);
    ui::ShowAt(page, "BtnReplay", false);
  }
  // Earlier click handlers are dropped before the new one is added, so a button kept from a
  // previous opening doesn't collect several start handlers and send the start more than once per
  // tap.
  if (auto* b = start != nullptr ? start->get<eng::ui::Button>() : nullptr) b->on_click().clear();
  click.AddOnClickEvent(start, "OnClickMarketGameStart", mainData);
}

// The page data bound to the click is ignored: the request goes out with empty arguments, and this
// method changes nothing on the page.
void ProcessButtonMiniGamePart::OnClickMarketGameStart(std::string /*data*/) {
  SoundManager::Instance().Play(SoundType::Button12);
  PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket(Totalpacket_type::startMarketGame, "", "", false);
}

// This and the short methods below tie the shared mini-game steps to the market by passing
// minigame::Market(). The calls that block deals, react to a deal and animate the cookie take no
// game kind.
void ProcessButtonMiniGamePart::StartMarketGame(std::string data) { StartGame(minigame::Market(), std::move(data)); }
void ProcessButtonMiniGamePart::OnClickMarketItem(int32_t n) { ClickDeal(minigame::Market(), n); }
void ProcessButtonMiniGamePart::OnUseMarketItem(std::string data) { UseDeal(minigame::Market(), std::move(data)); }
void ProcessButtonMiniGamePart::BlockMarketButton() { BlockDeals(); }
void ProcessButtonMiniGamePart::ReactionMarketReward(std::string data) { ReactDeal(std::move(data)); }
// The animation runs as a routine on the controller's behaviour, so this call returns without
// waiting for it to finish; the text argument is unused.
void ProcessButtonMiniGamePart::PlayMarketCookieEffect(std::string /*data*/) {
  AsBehaviour(ControllerOf(*this)).start_routine(AnimationCookie(false));
}
void ProcessButtonMiniGamePart::OnCheckMarketReward(std::string data) {
  CheckReward(std::move(data), minigame::Market());
}
void ProcessButtonMiniGamePart::OnClickMarketRule() { OpenGameRule(minigame::Market()); }
