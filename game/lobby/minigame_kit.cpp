// The game kit both mini games share: the main page, the count-down, the deals with their
// cool-downs and reactions, the basket counter on the server-corrected clock, the
// remaining-time bar that ends the game, and the basket reward effect.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/lookups/gamedata_lookups.h"
#include "game/data/random_source.h"
#include "game/lobby/lobby_windows.h"
#include "game/lobby/minigame_counter.h"
#include "game/lobby/minigame_kind.h"
#include "game/lobby/process_button_minigame_part.h"
#include "game/data/text_fields.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace minigame {

// Each kind is one static object that lives until the program ends. The routines below keep a
// pointer to it across their waits, so a kind must not be a temporary or a local of its caller.
const GameKind& Market() {
  using T = Totalpacket_type;
  // The values fill GameKind by position. The four requests share one type, so two of them in the
  // wrong order (info, start, use, check) would still compile and send the wrong packet.
  static const GameKind kind{false,
                             "Market/MarketFruit",
                             "Market/MarketRule",
                             GameDataManager::systemdataid::marketTotalPlayTime,
                             1,
                             T::getMarketInfo,
                             T::startMarketGame,
                             T::useMarketItem,
                             T::checkMarketReward,
                             "OnClickMarketItem",
                             playerinfo::ContentsOnOffCategories::Market};
  return kind;
}

const GameKind& CoffeeHouse() {
  using T = Totalpacket_type;
  // The first deal row is 5 here, so the deals 1 to 4 of this game read the rows 5 to 8, right
  // after the market's rows 1 to 4.
  static const GameKind kind{true,
                             "Bakery/BakeryMain",
                             "Bakery/BakeryRule",
                             GameDataManager::systemdataid::CoffeHousePlayTime,
                             5,
                             T::getCoffeeHouseInfo,
                             T::startCoffeeHouseGame,
                             T::useCoffeeHousetItem,
                             T::checkCoffeeHouseReward,
                             "OnClickCoffeeHouseItem",
                             playerinfo::ContentsOnOffCategories::CoffeeShop};
  return kind;
}

}  // namespace minigame

namespace {

using GDM = GameDataManager;
using MT = GameDataManager::MarketTemplate_;
using Sys = GameDataManager::systemdataTemplate_;
using minigame::GameKind;

// Maps a deal number, counted from 1, to its table row: deal 3 of the coffee house is 5 + 3 - 1 =
// row 7. The number is not checked here; callers keep it within 1 to 4.
std::string_view Deal(const GameKind& kind, int32_t n, MT column) {
  return GDM::MarketTemplate(kind.firstDealRow + n - 1, column);
}
std::string_view PlayTime(const GameKind& kind, Sys column) { return GDM::systemdataTemplate(kind.playTime, column); }
// An unreadable play time counts as 0 seconds. The remaining-time bar then ends the game on its
// first pass instead of dividing by zero.
double PlaySeconds(const GameKind& kind) { return net::ReadDouble(PlayTime(kind, Sys::value1)).value_or(0); }

// Builds the path of a deal button or of an object below it: DealPath(2, "Price/Label") gives
// "BtnGroup/BtnDeal2/Price/Label", and without a child it gives the button itself.
std::string DealPath(int32_t n, std::string_view child = {}) {
  std::string path = "BtnGroup/BtnDeal" + std::to_string(n);
  if (!child.empty()) path += "/" + std::string(child);
  return path;
}

// Returns null when either the object or its Button is missing, so EnableAt can skip a part that a
// page template does not have.
eng::ui::Button* ButtonAt(eng::Object* page, std::string_view path) {
  eng::Object* obj = ui::FindAt(page, path);
  return obj != nullptr ? obj->get<eng::ui::Button>() : nullptr;
}
void EnableAt(eng::Object* page, std::string_view path, bool on) {
  if (eng::ui::Button* b = ButtonAt(page, path)) b->set_enabled(on);
}
// Takes the channels as 0 to 255 and scales them to the engine's 0 to 1, so 212 becomes about
// 0.83. The colour is fully opaque.
void ColourAt(eng::Object* page, std::string_view path, int r, int g, int b) {
  eng::Object* obj = ui::FindAt(page, path);
  if (auto* sprite = obj != nullptr ? obj->get<eng::ui::Sprite>() : nullptr) {
    sprite->set_color({r / 255.f, g / 255.f, b / 255.f, 1.f});
  }
}
void FillAt(eng::Object* page, std::string_view path, float fill) {
  eng::Object* obj = ui::FindAt(page, path);
  if (auto* sprite = obj != nullptr ? obj->get<eng::ui::Sprite>() : nullptr) sprite->set_fill_amount(fill);
}
// Replays the tweens of the object and its children. Each is reset first, so that one that has
// already reached its end runs from the beginning again.
void ReplayTweens(eng::Object* obj) {
  if (obj == nullptr) return;
  std::vector<eng::ui::Tween*> tweens;
  obj->get_all_in_children(tweens);
  for (eng::ui::Tween* t : tweens) {
    t->reset_to_beginning();
    t->play_forward();
  }
}
void ParticlesAt(eng::Object* page, std::string_view path) {
  if (eng::Object* obj = ui::FindAt(page, path)) Util::PlayParticle(*obj);
}
// Takes the handlers away but leaves the enabled state alone. That is how "Close" stays visible
// during a game without doing anything.
void ClearClicks(eng::Object* btn) {
  if (eng::ui::Button* b = btn != nullptr ? btn->get<eng::ui::Button>() : nullptr) b->on_click().clear();
}
// Replaces the button's click list with the one handler, so it never holds two.
void BindOnly(ProcessButtonClickPart& click, eng::Object* btn, std::string name) {
  ClearClicks(btn);
  click.AddOnClickEvent(btn, std::move(name));
}
std::string Seconds(std::string value) { return value + ui::Text("PB_TEXT_SECONDS"); }

}  // namespace

// Draws the page in its state before a game. A page that is still alive is used again rather than
// built anew, so every text, bar and button a former game changed has to be set back here.
void ProcessButtonMiniGamePart::OpenMainPage(const GameKind& kind, std::string_view record) {
  auto& screens = PartOf<ProcessButtonScreensPart>(*this);
  if (!screens.MarketObj.alive()) screens.MarketObj = PartOf<ProcessButtonCorePart>(*this).GetPrefabs(kind.page);
  eng::Object* page = screens.MarketObj.get();
  if (page == nullptr) return;
  ui::SetLabelAt(page, "HP/Time", Seconds(std::string(PlayTime(kind, Sys::value1))));
  FillAt(page, "HP/Current", 1);
  ui::SetLabelAt(page, "TimeBg/Count", "0");
  // The limit is ten times value2, the same column the basket counter takes as its interval: 30
  // shows "/300". The product is formed in 64 bits, so a large table value cannot overflow.
  ui::SetLabelAt(page, "TimeBg/Limit", "/" + std::to_string(int64_t{net::Int32Or(PlayTime(kind, Sys::value2))} * 10));
  auto& click = PartOf<ProcessButtonClickPart>(*this);
  BindOnly(click, ui::FindAt(page, "Info"), kind.coffee ? "OnClickCoffeehouseRule" : "OnClickMarketRule");
  // This is the handler for the time before a game. The count-down removes it, and
  // SetMarketCloseActivate binds a different one once the play time has passed.
  BindOnly(click, ui::FindAt(page, "Close"), "CloseCookieMarket");
  BackKeyManager::SetBackKeyAction(ui::FindAt(page, "Close"));
  for (int32_t n = 1; n <= 4; ++n) {
    ui::SetLabelAt(page, DealPath(n, "Price/Label"), std::string(Deal(kind, n, MT::rewardValue)));
    // The label shows hundredths of the table value and drops the remainder, so 250 reads "+2".
    // The counter gets the undivided value.
    ui::SetLabelAt(page, DealPath(n, "DealText"),
                   "+" + std::to_string(net::Int32Or(Deal(kind, n, MT::decreaseTime)) / 100));
    // The deals stay disabled until the count-down is over; delayedGameStart enables them.
    EnableAt(page, DealPath(n), false);
    ui::ShowAt(page, DealPath(n, "CoolTimeBG"), false);
  }
  ui::SetLabelAt(page, "TalkBox/TalkBoxText", ui::Text("PB_TEXT_WELCOME"));
  const auto& content = PartOf<ProcessButtonContentPart>(*this);
  ui::SetLabelAt(page, "Diacount/DiacountScore",
                 std::to_string(content.userintdata(playerinfo::ST_characterdata_int::crystal)));
  // Fields count from 0, so this is the sixth one of the record. UseDeal and CheckReward draw the
  // basket score from the same field.
  ui::SetLabelAt(page, "BasketScore/BasketScoreNumb", std::string(net::FieldAt(record, 5, '#')));
}

// The text moves into the routine by value, because the routine outlives this call. The kind goes
// in as a pointer to the static object.
void ProcessButtonMiniGamePart::StartGame(const GameKind& kind, std::string data) {
  AsBehaviour(ControllerOf(*this)).start_routine(delayedGameStart(&kind, std::move(data)));
}

// Runs the count-down for 3.1 seconds, then opens the deals and starts three routines side by
// side: the one that gives "Close" back, the basket counter and the remaining-time bar. The page
// is kept as a handle taken before the first wait, so a page destroyed during the count-down is
// noticed, and a page built in the meantime is not mistaken for it.
eng::Routine ProcessButtonMiniGamePart::delayedGameStart(const GameKind* kind, std::string data) {
  auto& screens = PartOf<ProcessButtonScreensPart>(*this);
  auto& click = PartOf<ProcessButtonClickPart>(*this);
  const eng::Handle<eng::Object> page = screens.MarketObj;
  // The coffee house takes "Close" away as the count-down begins, the market after it.
  if (kind->coffee) ClearClicks(ui::FindAt(page.get(), "Close"));
  screens.CountDownObj = PartOf<ProcessButtonCorePart>(*this).GetPrefabs("GlobalItem/CountDown");
  for (const char* count : {"3", "2", "1"}) {
    ui::TrySetLabelAt(screens.CountDownObj.get(), "Label", count);
    co_await eng::seconds(1.f);
  }
  co_await eng::seconds(0.1f);
  // The overlay is removed before the page is checked, so it does not stay on the screen when the
  // page has gone during the count-down.
  if (eng::Object* overlay = screens.CountDownObj.get()) overlay->destroy();
  eng::Object* p = page.get();
  if (p == nullptr) co_return;
  ui::ShowAt(p, "CountDown", false);
  if (!kind->coffee) {
    // The first field of the start data decides whether a replay is offered: "1" makes the button
    // red and clickable, anything else makes it grey and disabled. The button is hidden again
    // below and appears when delayedDisplayStartGame shows it after the game.
    if (net::FieldAt(data, 0, '#') == "1") {
      ColourAt(p, "BtnReplay", 212, 11, 11);
      EnableAt(p, "BtnReplay", true);
      click.AddOnClickEvent(ui::FindAt(p, "BtnReplay"), "askpopup", eng::ui::Arg{},
                            ProcessButtonConfirmPart::eAskType::ContinueMarketPlayTicket, std::string{});
    } else {
      ColourAt(p, "BtnReplay", 77, 77, 77);
      EnableAt(p, "BtnReplay", false);
    }
  }
  ui::ShowAt(p, "GameStart", false);
  ui::ShowAt(p, "BtnReplay", false);
  if (kind->coffee) ui::ShowAt(p, "BtnReward", false);
  // The game cannot be left by "Close" until its play time has passed.
  ClearClicks(ui::FindAt(p, "Close"));
  // The handlers are cleared before the new one is added because the page may have been through a
  // game already. With two handlers on a button, one press would use the deal twice. The number n
  // travels with the click as its argument.
  for (int32_t n = 1; n <= 4; ++n) {
    EnableAt(p, DealPath(n), true);
    ClearClicks(ui::FindAt(p, DealPath(n)));
    click.AddOnClickEvent(ui::FindAt(p, DealPath(n)), std::string(kind->dealHandler), n);
  }
  const float total = static_cast<float>(PlaySeconds(*kind));
  auto& self = AsBehaviour(ControllerOf(*this));
  // The close button and the bar both run for the same total, each on its own wait. The start data
  // is moved away in the next call, so nothing after that may read it.
  self.start_routine(SetMarketCloseActivate(total, page));
  RestartCounter(*kind, std::move(data));
  self.start_routine(AnimationGameRemainTime(kind, total));
}

// Stops the running counter before it starts the next, so that two counters do not write the same
// label or send the check request twice. Game start, a used deal and a checked reward all come
// through here with a new "record&serverNow" text.
void ProcessButtonMiniGamePart::RestartCounter(const GameKind& kind, std::string timed) {
  auto& self = AsBehaviour(ControllerOf(*this));
  self.stop_routine(AnimationGainFruitTimeRoutine);
  AnimationGainFruitTimeRoutine = self.start_routine(AnimationGainFruitTime(&kind, std::move(timed)));
}

// Reads the timed text in two steps, the outer record first and the game record inside it, and
// builds a BasketCounter from them. After that it asks the counter once a frame what to show. The
// routine ends when the counter says so, when the page is gone or after it has sent one check
// request.
eng::Routine ProcessButtonMiniGamePart::AnimationGainFruitTime(const GameKind* kind, std::string timed) {
  auto& screens = PartOf<ProcessButtonScreensPart>(*this);
  if (!screens.MarketObj.alive()) co_await eng::next_frame();
  std::string error;
  const std::optional<minigame::TimedRecord> record = minigame::ReadTimedRecord(timed, error);
  std::optional<minigame::GameRecord> game;
  if (record) game = minigame::ReadGameRecord(record->record, error);
  std::array<int32_t, 4> decrease{};
  // The array counts from 0 and the deals from 1, so deal 1 lands in entry 0.
  for (int32_t n = 1; n <= 4; ++n) decrease[n - 1] = net::Int32Or(Deal(*kind, n, MT::decreaseTime));
  std::optional<minigame::BasketCounter> counter;
  if (game) {
    const double interval = net::ReadDouble(PlayTime(*kind, Sys::value2)).value_or(0);
    counter = minigame::BasketCounter::Start(*record, *game, decrease, PlaySeconds(*kind), interval,
                                             minigame::ClientMillis(), error);
  }
  // A failure in any of the three steps ends up here, since a later step is skipped once an
  // earlier one has failed and they all report through the same error text. The remaining-time bar
  // still runs and ends the game.
  if (!counter) {
    eng::log_error("the basket counter does not run: {}", error);
    co_return;
  }
  co_await eng::seconds(0.01f);
  for (;;) {
    const minigame::BasketCounter::Step step = counter->Frame(minigame::ClientMillis());
    // Without its page the game was left: nothing more to check.
    if (step.ended || !screens.MarketObj.alive()) co_return;
    ui::SetLabelAt(screens.MarketObj.get(), "TimeBg/Count", std::to_string(step.countLabel));
    // The routine ends with the request, so the next frame cannot send it again. CheckReward
    // starts a new counter from the data it is given.
    if (step.sendCheck) {
      PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket(kind->check, "", "", false);
      co_return;
    }
    co_await eng::next_frame();
  }
}

// Counts the play time down and closes the game at zero. With a total of 60 and 15 seconds passed,
// cur is 60 * (1 - 15/60) = 45, the label reads "45.00" and the next frame fills the bar to 0.75.
// If the page goes away first, the routine ends without sending the closing requests.
eng::Routine ProcessButtonMiniGamePart::AnimationGameRemainTime(const GameKind* kind, float total) {
  auto& screens = PartOf<ProcessButtonScreensPart>(*this);
  if (!screens.MarketObj.alive()) co_await eng::next_frame();
  float cur = total;
  float dt = 0;
  co_await eng::seconds(0.1f);
  while (true) {
    eng::Object* page = screens.MarketObj.get();
    if (page == nullptr) co_return;
    // The bar is drawn from the value of the pass before, so the first pass shows it full. The
    // test on total keeps a play time of 0 from being a divisor.
    FillAt(page, "HP/Current", total > 0 ? std::clamp(cur / total, 0.f, 1.f) : 0.f);
    cur = total > 0 ? std::clamp(total * (1 - dt / total), 0.f, total) : 0.f;
    dt += eng::World::current()->clock().delta_seconds();
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(cur));
    ui::SetLabelAt(page, "HP/Time", Seconds(text));
    // The test comes after the label is set, so the last text the player sees is "0.00" and not a
    // small remainder.
    if (cur <= 0) break;
    co_await eng::next_frame();
  }
  auto& self = AsBehaviour(ControllerOf(*this));
  // The counter is stopped before the final check goes out, so it cannot send a check of its own
  // in the same moment or go on counting after the end.
  self.stop_routine(AnimationGainFruitTimeRoutine);
  self.start_routine(delayedDisplayStartGame(kind->coffee));
  auto& request = PartOf<ProcessButtonRequestPart>(*this);
  request.sendtotalpacket(kind->check, "", "", false);
  // The flag is set before the info request is sent, so it already holds when the answer is
  // handled.
  if (kind->coffee) isCoffeeHouseEnd = true;
  request.sendtotalpacket(kind->info, "", "", false);
}

// Shows the end of the game one second after the bar has run out. The coffee house gets
// "GameStart" back as it is; the market turns it into the finish image and adds the replay button,
// whose colour and handler delayedGameStart prepared. The page is looked up again after the wait
// because it may have closed meanwhile.
eng::Routine ProcessButtonMiniGamePart::delayedDisplayStartGame(bool coffee) {
  auto& screens = PartOf<ProcessButtonScreensPart>(*this);
  if (!screens.MarketObj.alive()) co_return;
  co_await eng::seconds(1.f);
  eng::Object* page = screens.MarketObj.get();
  if (page == nullptr) co_return;
  ui::ShowAt(page, "GameStart", true);
  if (coffee) co_return;
  if (auto* tex = ui::FindAt(page, "GameStart")->get<eng::ui::Texture>()) tex->set_texture_name("ImgText/GameFinish");
  ui::ShowAt(page, "BtnReplay", true);
}

// Gives the page its way out after the play time, for the button and the back key alike. It works
// on the page the game started on; when that page is gone, no button is found and nothing is
// bound.
eng::Routine ProcessButtonMiniGamePart::SetMarketCloseActivate(float time, eng::Handle<eng::Object> page) {
  co_await eng::seconds(time);
  eng::Object* close = ui::FindAt(page.get(), "Close");
  if (close == nullptr) co_return;
  BindOnly(PartOf<ProcessButtonClickPart>(*this), close, "OnClickCloseToWorldMap");
  BackKeyManager::SetBackKeyAction(close);
}

// Sends the use request and plays the shopkeeper's answer at once, without waiting for the reply.
// The counter stops here, because the deal changes the time it counts with; UseDeal starts it
// again from the record in the reply. Numbers outside 1 to 4 have no button or row and are
// dropped.
void ProcessButtonMiniGamePart::ClickDeal(const GameKind& kind, int32_t n) {
  if (n < 1 || n > 4) return;
  SoundManager::Instance().Play(SoundType::Button10);
  AsBehaviour(ControllerOf(*this)).stop_routine(AnimationGainFruitTimeRoutine);
  eng::Object* page = PartOf<ProcessButtonScreensPart>(*this).MarketObj.get();
  const bool second = GameRandom().Range(0, 2) == 1;
  // This is the same row rule as in Deal, written out because the text lookup takes a row and a
  // column number.
  const int32_t row = kind.firstDealRow + n - 1;
  ui::TrySetLabelAt(page, "TalkBox/TalkBoxText",
                    GDM::GetMarketTemplateTextData(row, static_cast<int32_t>(second ? MT::ment2 : MT::ment1)));
  if (eng::Object* npc = ui::FindAt(page, "Npc")) {
    npc->set_active(true);
    ReplayTweens(npc);
  }
  PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket(kind.use, std::to_string(n), "", false);
}

void ProcessButtonMiniGamePart::UseDeal(const GameKind& kind, std::string data) {
  // "n#crystal&record&serverNow"
  const size_t amp = data.find('&');
  // The head is the part before the first '&'. For "2#500&record&now" it is "2#500", which gives
  // deal 2 and a crystal count of 500.
  const std::string_view head = std::string_view(data).substr(0, amp);
  const std::optional<int32_t> n = net::ReadInt32(net::FieldAt(head, 0, '#'));
  // The missing '&' has to be caught before the text is cut below: npos + 1 wraps to 0, and the
  // whole reply would pass for a record.
  if (!n || *n < 1 || *n > 4 || amp == std::string::npos) {
    eng::log_error("a deal use without its deal number or record: {}", data);
    return;
  }
  eng::Object* page = PartOf<ProcessButtonScreensPart>(*this).MarketObj.get();
  ParticlesAt(page, DealPath(*n, "UseEffect"));
  EnableAt(page, DealPath(*n), false);
  ui::ShowAt(page, DealPath(*n, "CoolTimeBG"), true);
  const std::string timed = data.substr(amp + 1);
  // FieldAt gives a view into the temporary substring. It is copied into a string within the same
  // expression; a view kept in a variable would point at freed text.
  ui::SetLabelAt(page, "BasketScore/BasketScoreNumb",
                 std::string(net::FieldAt(timed.substr(0, timed.find('&')), 5, '#')));
  ui::SetLabelAt(page, "Diacount/DiacountScore", std::string(net::FieldAt(head, 1, '#')));
  // The table holds milliseconds and the routine takes seconds, so 3500 becomes 3.5.
  const float cool = static_cast<float>(net::Int32Or(Deal(kind, *n, MT::coolTime))) / 1000.f;
  AsBehaviour(ControllerOf(*this)).start_routine(AnimationCoolTime(*n, cool));
  // The restarted counter gets "record&serverNow" without the head, the same form that CheckReward
  // passes on.
  RestartCounter(kind, timed);
}

// Empties the cover over a used deal and enables its button at the end, which undoes what UseDeal
// did. With a cool-down of 2 seconds, cur is 0.75 after half a second. Each deal has its own
// routine, so several can cool down at the same time.
eng::Routine ProcessButtonMiniGamePart::AnimationCoolTime(int32_t n, float coolTime) {
  auto& screens = PartOf<ProcessButtonScreensPart>(*this);
  if (!screens.MarketObj.alive()) co_await eng::next_frame();
  float cur = 1;
  float dt = 0;
  co_await eng::seconds(0.01f);
  while (true) {
    eng::Object* page = screens.MarketObj.get();
    if (page == nullptr) co_return;
    FillAt(page, DealPath(n, "CoolTimeBG"), std::clamp(cur, 0.f, 1.f));
    // A cool-down of 0 gives 0 on the first pass, so the deal opens again at once and nothing is
    // divided by zero.
    cur = coolTime > 0 ? std::clamp(1 - dt / coolTime, 0.f, 1.f) : 0.f;
    dt += eng::World::current()->clock().delta_seconds();
    if (cur <= 0) {
      ui::ShowAt(page, DealPath(n, "CoolTimeBG"), false);
      EnableAt(page, DealPath(n), true);
      co_return;
    }
    co_await eng::next_frame();
  }
}

// Disables the four buttons but leaves their click handlers in place, so enabling a button is
// enough to make it work again.
void ProcessButtonMiniGamePart::BlockDeals() {
  eng::Object* page = PartOf<ProcessButtonScreensPart>(*this).MarketObj.get();
  for (int32_t n = 1; n <= 4; ++n) EnableAt(page, DealPath(n), false);
}

// Reads "n#kind#amount" and shows the reward over deal n, with the icon and name looked up from
// the kind text. A deal number that is missing or outside 1 to 4 is logged and nothing is drawn,
// since it would name a button that does not exist.
void ProcessButtonMiniGamePart::ReactDeal(std::string data) {
  const std::optional<int32_t> n = net::ReadInt32(net::FieldAt(data, 0, '#'));
  if (!n || *n < 1 || *n > 4) {
    eng::log_error("a deal reaction without its deal number: {}", data);
    return;
  }
  eng::Object* page = PartOf<ProcessButtonScreensPart>(*this).MarketObj.get();
  const std::string kindText(net::FieldAt(data, 1, '#'));
  const std::string reaction = DealPath(*n, "reaction_reward");
  ui::ShowAt(page, reaction, true);
  ui::SetSpriteAt(page, reaction + "/Sprite",
                  Util::GetGoodsData(kindText, static_cast<int32_t>(GDM::goodstype_::icon)));
  ui::SetLabelAt(page, reaction + "/Label",
                 Util::GetGoodsName(kindText) + "+" + std::string(net::FieldAt(data, 2, '#')));
  ReplayTweens(ui::FindAt(page, reaction));
  // The button is disabled here and the routine started below hides just the reaction, so it does
  // not enable the deal again.
  EnableAt(page, DealPath(*n), false);
  AsBehaviour(ControllerOf(*this)).start_routine(AnimationItemUseReward(*n));
}

// Hides the reaction after one second. The page is fetched after the wait and not handed in, as it
// may be gone by then.
eng::Routine ProcessButtonMiniGamePart::AnimationItemUseReward(int32_t n) {
  co_await eng::seconds(1.f);
  ui::TryShowAt(PartOf<ProcessButtonScreensPart>(*this).MarketObj.get(), DealPath(n, "reaction_reward"), false);
}

// Plays the basket reward in three stages: the throw with the score labels, the cookie right after
// it, and half a second later the basket. The raw page pointer does not hold across a wait, so it
// is fetched and tested again after each one.
eng::Routine ProcessButtonMiniGamePart::AnimationCookie(bool coffee) {
  auto& screens = PartOf<ProcessButtonScreensPart>(*this);
  if (!screens.MarketObj.alive()) co_await eng::next_frame();
  eng::Object* page = screens.MarketObj.get();
  if (page == nullptr) co_return;
  if (coffee) ui::SetLabelAt(page, "GetItemBG/GetBasket/Label", lobby::TextWith("PB_TEXT_COFFEEHOUSEGETPOINT", "10"));
  ParticlesAt(page, "ThrowEffect/Fireworks_03_1");
  ParticlesAt(page, "ThrowEffect/Fireworks_03_2");
  for (const char* path : {"BasketScore/BasketScoreNumb", "TimeBg/Count"}) {
    ui::ShowAt(page, path, true);
    ReplayTweens(ui::FindAt(page, path));
  }
  co_await eng::seconds(0.01f);
  if ((page = screens.MarketObj.get()) == nullptr) co_return;
  ui::ShowAt(page, "GetItemBG/Cookie", true);
  ReplayTweens(ui::FindAt(page, "GetItemBG/Cookie"));
  co_await eng::seconds(0.5f);
  if ((page = screens.MarketObj.get()) == nullptr) co_return;
  ParticlesAt(page, "GetItemBG/ItemGetEffect/Fireworks_03 (3)");
  ParticlesAt(page, "GetItemBG/ItemGetEffect/Fireworks_03 (2)");
  ui::ShowAt(page, "GetItemBG/GetBasket", true);
  ReplayTweens(ui::FindAt(page, "GetItemBG/GetBasket"));
}

// Takes "record&serverNow". The score has to be read first, because the last line moves the text
// into the new counter. Without an '&' the whole text is read as the record.
void ProcessButtonMiniGamePart::CheckReward(std::string data, const GameKind& kind) {
  eng::Object* page = PartOf<ProcessButtonScreensPart>(*this).MarketObj.get();
  ui::SetLabelAt(page, "BasketScore/BasketScoreNumb",
                 std::string(net::FieldAt(data.substr(0, data.find('&')), 5, '#')));
  RestartCounter(kind, std::move(data));
}

void ProcessButtonMiniGamePart::OpenGameRule(const GameKind& kind) {
  SoundManager::Instance().Play(SoundType::Button12);
  auto& screens = PartOf<ProcessButtonScreensPart>(*this);
  screens.MarketRuleObj = PartOf<ProcessButtonCorePart>(*this).GetPrefabs(kind.rulePopup);
  eng::Object* back = ui::FindAt(screens.MarketRuleObj.get(), "Back");
  if (back == nullptr) return;
  // The popup itself goes along as the handler's argument, so "DestroyGameObject" knows what to
  // remove. The back key is tied to the same button and closes the popup the same way.
  PartOf<ProcessButtonClickPart>(*this).AddOnClickEvent(back, "DestroyGameObject",
                                                        eng::ui::ObjectRef(screens.MarketRuleObj), true);
  BackKeyManager::SetBackKeyAction(back);
}
