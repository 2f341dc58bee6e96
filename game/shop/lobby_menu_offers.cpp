// The two offers beside the lobby menu (the special-price package and the VIP bonus) with
// their count-downs, and the small handlers the menu's icons bind.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/handlers.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/client/web_links.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/player_slots.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/lobby/lobby_windows.h"
#include "game/lobby/daily_mission_icons.h"
#include "game/lobby/process_button_lobby_menu_offers_part.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_platform.h"
#include "game/lobby/game_manager_special_offers_part.h"
#include "game/net/request_kinds.h"
#include "game/shop/packages/package_page_kit.h"
#include "game/shop/process_button_daily_charge_part.h"
#include "game/shop/process_button_purchase_event_part.h"
#include "game/shop/purchase_event.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/time_text.h"
#include "game/ui/ui_text.h"

namespace {

using Int = PlayerSlotKinds::ST_characterdata_int;
using Str = PlayerSlotKinds::ST_characterdata_string;
using UIState = ProcessButtonCorePart::UI_STATE;
using net::FieldAt;

constexpr int64_t kDay = 24 * 3600;

// `keep` means the player's text does not settle the matter: the box stays as it is and the next
// kind may be judged.
enum class Offer { show, hide, keep };

// Whether a special-price package shows, from the player's "expiry*flag" and the
// server's window fields `first` (start, end, server range).
Offer JudgeOffer(const std::string& mine, std::string_view admin, size_t first, int64_t now) {
  if (mine.empty()) return Offer::hide;
  const size_t star = mine.find('*');
  // Without a '*' the position is npos and the whole text is read as the expiry. An expiry that
  // cannot be read does not hide the offer; only one that has passed does.
  const std::optional<int64_t> expiry = devicetime::Parse(std::string_view(mine).substr(0, star));
  if (expiry && *expiry < now) return Offer::hide;
  // Comes after the expiry test, so a passed expiry hides the offer even when the flag is missing.
  if (star == std::string::npos) return Offer::keep;
  if (net::Int64Or(std::string_view(mine).substr(star + 1)) == -1) return Offer::hide;
  if (admin.empty()) return Offer::show;
  // With `first` = 4 the window is fields 4 and 5 and the server range is field 6.
  const std::string_view start = FieldAt(admin, first, '#');
  const std::string_view end = FieldAt(admin, first + 1, '#');
  // When either end is missing the whole window is ignored, the server range included.
  if (start.empty() || end.empty()) return Offer::show;
  const std::optional<int64_t> from = devicetime::Parse(start);
  const std::optional<int64_t> to = devicetime::Parse(end);
  // Stricter than the player's own expiry: a bound that is present but unreadable hides the offer.
  // Both bounds are inclusive.
  if (!from || !to || now < *from || now > *to) return Offer::hide;
  const std::string_view range = FieldAt(admin, first + 2, '#');
  // An empty range stands for every server.
  const bool here = range.empty() || lobby::ServerRangeHolds(range, lobby::ServerNumber(FileManager::ServerID));
  return here ? Offer::show : Offer::hide;
}

// "yyyy-MM-dd HH:mm:ss" of a moment.
std::string DateTimeText(int64_t moment) {
  // The seconds since midnight are split by hand: 3725 gives 3725 / 3600 = 1, 62 % 60 = 2 and 3725
  // % 60 = 5, so "01:02:05".
  const int64_t inDay = moment - timetext::StartOfDay(moment);
  const auto two = [](int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  return devicetime::DateText(moment) + " " + two(inDay / 3600) + ":" + two(inDay / 60 % 60) + ":" + two(inDay % 60);
}

// The reference is kept across the wait, so the flag must outlive the routine; here it is a member
// of the menu part. The flag is read only when the wait ends, so two clicks in quick succession
// flip it twice and leave it as it was.
eng::Routine InvertLater(bool& flag) {
  co_await eng::seconds(0.2f);
  flag = !flag;
}

}  // namespace

// Both package kinds share one box. The monthly one is judged first and the HP one gets its turn
// only while the box is not active, so the order of `kinds` is the order of precedence.
void ProcessButtonLobbyMenuOffersPart::PlaceSpecialPricePackage() {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* box = PartOf<ProcessButtonCorePart>(ui).LobbySpecialPricePackage.get();
  const GameManagerSpecialOffersPart* game = LivePart<GameManagerSpecialOffersPart>();
  if (box == nullptr || game == nullptr) return;
  const playerinfo& player = Player(ControllerOf(*game));
  const int64_t now = devicetime::Now();
  struct Kind {
    Str slot;
    size_t first;
    bool monthly;
    const char* sprite;
    PurchaseEvent event;
  } const kinds[] = {
      {Str::specialPriceMonthPackage, 0, true, "SpecialPriceBox", PurchaseEvent::SpecialPriceMonthPackage},
      {Str::specialPriceHPPackage, 4, false, "SpecialPriceBox2", PurchaseEvent::SpecialPriceHPPackage},
  };
  for (const Kind& kind : kinds) {
    // Also covers a monthly verdict of `keep` on a box that was already showing: it then stays
    // with its present content, and the HP kind does not overwrite it.
    if (box->active_self() && !kind.monthly) break;
    const std::string& mine = player.Data_string[kind.slot];
    const Offer offer = JudgeOffer(mine, game->admin_specialPricePackageData, kind.first, now);
    if (offer == Offer::keep) continue;
    box->set_active(offer == Offer::show);
    // The box is inactive now, so the next round passes the test at the top and judges the HP
    // kind.
    if (offer == Offer::hide) continue;
    ui::ShowAt(box, "ImgText", kind.monthly);
    ui::ShowAt(box, "ImgText1", !kind.monthly);
    ui::SetSpriteAt(box, "Iconbg/Icon", kind.sprite);
    // Drops the handler of an earlier placement, which may have opened the other kind's event,
    // before the new one is bound.
    if (auto* button = box->get<eng::ui::Button>()) button->on_click().clear();
    PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(box, "OpenPurchaseEventSelect", kind.event, std::string());
    // The count-down runs to the end of the server's window when there is one, otherwise to the
    // player's own expiry. `JudgeOffer` answers `show` only for a text with a '*', so the part
    // before it is the expiry alone.
    const std::string_view end = FieldAt(game->admin_specialPricePackageData, kind.first + 1, '#');
    SpecialPricePackageRemainTimeInLobby =
        !end.empty() ? std::string(end) : mine.substr(0, mine.find('*'));
    // Placing the box again would otherwise leave the earlier repeating call running beside the
    // new one. The name must match the one the tick passes to `LeftInLobby`, which cancels by it.
    AsBehaviour(ui).cancel_invoke("UpdateSpecialPricePackageRemainTimeInLobby");
    AsBehaviour(ui).invoke_repeating("UpdateSpecialPricePackageRemainTimeInLobby", 0, 1,
                                     [&ui] { PartOf<ProcessButtonLobbyMenuOffersPart>(ui).UpdateSpecialPricePackageRemainTimeInLobby(); });
    break;
  }
}

void ProcessButtonLobbyMenuOffersPart::PlaceVipBonusTimer() {
  ProcessButton& ui = ControllerOf(*this);
  auto& core = PartOf<ProcessButtonCorePart>(ui);
  eng::Object* timer = core.LobbyVipBounsTime.get();
  const playerinfo* game = Player();
  if (timer == nullptr || game == nullptr) return;
  const eng::Object* special = core.LobbySpecialPricePackage.get();
  // The special-price box takes precedence and its active state decides here, so
  // `PlaceSpecialPricePackage` has to run first for this answer to be current.
  if (special != nullptr && special->active_self()) return;
  const playerinfo& player = *game;
  const int64_t guide = player.Data_int[Int::guidemission_curid];
  const bool guided =
      guide >= 21 || (guide == 13 && player.Data_int[Int::guidemission_curcount] >=
                                         net::Int64Or(GameDataManager::newMissionTemplate(
                                             13, GameDataManager::newMissionTemplate_::needvalue)));
  // The bonus offered is that of the grade after the last one reached, but not below 5: a last
  // grade of 2 gives 5, 7 gives 8, and 12 gives 13, for which no timer is shown.
  const int64_t grade = std::max<int64_t>(player.Data_int[Int::vipTotalcrystallastgrade] + 1, 5);
  // Hidden before the checks, so each early return below leaves no outdated timer on the screen.
  timer->set_active(false);
  if (!guided || grade >= 13) return;
  const int64_t days =
      net::Int64Or(GameDataManager::vipTemplate(grade, GameDataManager::vipTemplate_::bounsrewardterm));
  const std::optional<int64_t> since = devicetime::Parse(player.Data_string[Str::VipBounsTime]);
  const int64_t now = devicetime::Now();
  // The term is in days: 3 days put the end 259200 seconds after the start. An end equal to now
  // counts as over, and an unreadable start shows nothing.
  if (!since || *since + days * kDay <= now) return;
  // Kept as text because the tick parses it again each second; the format therefore has to stay
  // one that `devicetime::Parse` reads.
  VipremainTimeInLobby = DateTimeText(*since + days * kDay);
  timer->set_active(true);
  if (auto* icon = timer->find<eng::ui::Sprite>("Iconbg/Icon")) {
    icon->set_atlas("uilobbymenu");
    icon->set_sprite_name("LobbyVipBenefit" + std::to_string(grade));
  }
  AsBehaviour(ui).cancel_invoke("UpdateVipBounsRemainTimeInLobby");
  AsBehaviour(ui).invoke_repeating("UpdateVipBounsRemainTimeInLobby", 0, 1,
                                   [&ui] { PartOf<ProcessButtonLobbyMenuOffersPart>(ui).UpdateVipBounsRemainTimeInLobby(); });
}

namespace {

// The seconds left until `end` while the lobby lives; without a lobby the count-down
// forgets its end and stops its timer.
std::optional<int64_t> LeftInLobby(ProcessButton& ui, std::string& end, std::string_view timer) {
  // An empty result tells the tick to leave its labels alone. Clearing `end` and cancelling
  // `timer` together means that a count-down runs again only after its box has been placed anew.
  if (!PartOf<ProcessButtonCorePart>(ui).MainUIObj[static_cast<size_t>(ProcessButtonCorePart::eMainUI::lobby)].alive()) {
    end.clear();
    AsBehaviour(ui).cancel_invoke(timer);
    return std::nullopt;
  }
  const std::optional<int64_t> moment = devicetime::Parse(end);
  // An end that has passed or cannot be read gives 0, not an empty result, so the label goes on
  // being written with zero time left while the timer keeps running.
  return moment ? std::max<int64_t>(*moment - devicetime::Now(), 0) : 0;
}

}  // namespace

void ProcessButtonLobbyMenuOffersPart::UpdateSpecialPricePackageRemainTimeInLobby() {
  ProcessButton& ui = ControllerOf(*this);
  auto& core = PartOf<ProcessButtonCorePart>(ui);
  const std::optional<int64_t> remaining =
      LeftInLobby(ui, SpecialPricePackageRemainTimeInLobby, "UpdateSpecialPricePackageRemainTimeInLobby");
  if (!remaining) return;
  ui::SetLabelAt(core.LobbySpecialPricePackage.get(), "Time", packages::SpecialPriceLobbyText(*remaining));
}

void ProcessButtonLobbyMenuOffersPart::UpdateVipBounsRemainTimeInLobby() {
  ProcessButton& ui = ControllerOf(*this);
  auto& core = PartOf<ProcessButtonCorePart>(ui);
  const std::optional<int64_t> remaining = LeftInLobby(ui, VipremainTimeInLobby, "UpdateVipBounsRemainTimeInLobby");
  if (!remaining) return;
  // One reading of the clock feeds both labels, so the lobby and the popup cannot disagree within
  // a tick.
  const packages::LobbyAndPopup texts = packages::VipBonusTexts(*remaining);
  ui::SetLabelAt(core.LobbyVipBounsTime.get(), "Time", texts.lobby);
  ui::TrySetLabelAt(PartOf<ProcessButtonScreensPart>(ui).VipBounsPopUpObj.get(), "ProductWindow/Time", texts.popup);
}

void ProcessButtonLobbyMenuOffersPart::clicklobbymenu(std::string type, std::string desc) {
  ProcessButton& ui = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::Button12);
  // Types other than "3" only report: `desc` is then the message itself. For type "3" `desc` is a
  // choice, and only "1" leads on to the social page.
  if (type != "3") {
    PartOf<ProcessButtonMessagePart>(ui).MessageBox(false, "", ui::Text("PB_TEXT_FAILED"), desc, "main");
    return;
  }
  if (desc != "1") return;
  // The way back to the lobby follows the page that opened; without one the player stays
  // on the screen that holds the button.
  const std::string& page = weblinks::SocialPage();
  if (page.empty()) {
    eng::log_info("clicklobbymenu: this build names no social page to open");
    return;
  }
  if (!weblinks::Open(GamePlatform::device, page)) return;
  PartOf<ProcessButtonSwitchPart>(ui).ChangeUI(UIState::lobby, "");
}

void ProcessButtonLobbyMenuOffersPart::click_lobbyetc(int32_t type) {
  ProcessButton& ui = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  if (type != 1) return;
  eng::Object* list = DailyMissionIconsOf(ui).Menu_DailyMissionList.get();
  if (list == nullptr) return;
  // The state is flipped first, so the test below reads the new one: active means the list has
  // just been opened.
  list->set_active(!list->active_self());
  if (list->active_self()) {
    // While the list is open the back key is pointed at the list's own back sprite; the closing
    // path below takes this away again with a null action.
    BackKeyManager::SetBackKeyAction(list->find("Mission/Back/Sprite"));
    return;
  }
  // Closing rewinds the slide and starts it forward again after the list has been switched off.
  if (auto* tween = list->get<eng::ui::TweenPosition>()) {
    tween->reset_to_beginning();
    tween->play_forward();
  }
  PartOf<ProcessButtonFramePart>(ui).UpdateTutorialEffect(UIState::none);
  BackKeyManager::SetBackKeyAction(nullptr);
  PartOf<ProcessButtonSwitchPart>(ui).ChangeUI(UIState::lobby, "");
}

void ProcessButtonLobbyMenuOffersPart::clickmenu_item(eng::ui::ObjectRef /*obj*/, bool /*flag*/) {
  ProcessButton& ui = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  // Started on the controller's behaviour, not awaited: the handler returns at once and
  // `menu_lobby_item` changes 0.2 seconds later.
  AsBehaviour(ui).start_routine(InvertLater(PartOf<ProcessButtonLobbyMenuOffersPart>(ui).menu_lobby_item));
}

void ProcessButtonLobbyMenuOffersPart::clickmenu_girlinfo(eng::ui::ObjectRef /*obj*/, bool /*flag*/) {
  ProcessButton& ui = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  AsBehaviour(ui).start_routine(InvertLater(PartOf<ProcessButtonLobbyMenuOffersPart>(ui).menu_lobby_girlinfo));
}

void ProcessButtonLobbyMenuOffersPart::OpenDailyPackage(std::string index, std::string actionvalue) {
  ProcessButton& ui = ControllerOf(*this);
  // The index is not part of the request, which carries only `actionvalue`; it is stored before
  // sending so that it is in place by the time an answer can come.
  PartOf<ProcessButtonDailyChargePart>(ui).dailyPackageIndex = std::move(index);
  PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(Totalpacket_type::getDailyChargeIndex, std::move(actionvalue), "",
                                                       false);
}

// Click events find their handlers by these texts, so renaming a method is harmless but changing a
// text breaks each place that binds it.
void ProcessButtonLobbyMenuOffersPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonLobbyMenuOffersPart::clicklobbymenu>("clicklobbymenu");
  t.add<&ProcessButtonLobbyMenuOffersPart::click_lobbyetc>("click_lobbyetc");
  t.add<&ProcessButtonLobbyMenuOffersPart::clickmenu_item>("clickmenu_item");
  t.add<&ProcessButtonLobbyMenuOffersPart::clickmenu_girlinfo>("clickmenu_girlinfo");
  t.add<&ProcessButtonLobbyMenuOffersPart::OpenDailyPackage>("OpenDailyPackage");
  t.add<&ProcessButtonLobbyMenuOffersPart::OpenEventHotTimePopUp>("OpenEventHotTimePopUp");
  // Belongs to another part but is bound here because the special-price box above names it in its
  // click event.
  t.add<&ProcessButtonPurchaseEventPart::OpenPurchaseEventSelect>("OpenPurchaseEventSelect");
}
