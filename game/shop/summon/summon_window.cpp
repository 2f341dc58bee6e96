// The girl and accessory summon windows inside the summon store: their price modes, the event
// banner and girls, the server's event settings, and closing a window with the sale question.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/common_function.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/client/util_helpers.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/events/tutorial_calls.h"
#include "game/items/process_button_store_back_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_manager_content_settings_part.h"
#include "game/net/network_manager.h"
#include "game/shop/summon/process_button_summon_part.h"
#include "game/shop/summon/summon_rules.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using Int = playerinfo::ST_characterdata_int;
using Sys = GameDataManager::systemdataTemplate_;
using GachaEvent = ProcessButtonContentPart::GachaEvent;

std::string Translate(std::string_view key) { return TextManager::Instance().GetString(std::string(key)); }

// Reads one of the player's numbers. Without a player it is 0, which the price methods take as no
// free pull, no ticket and no sale.
int64_t Slot(Int slot) {
  const playerinfo* player = Player();
  return player != nullptr ? player->Data_int[slot] : 0;
}

// Copies the table cell into a string of its own, since the labels and prices are passed on as
// strings.
std::string SysText(GameDataManager::systemdataid row, Sys column) {
  return std::string(GameDataManager::systemdataTemplate(row, column));
}

// Paths from the store object. The first three lie inside the girl window; the entry label and
// marker lie outside it, on the store page.
constexpr std::string_view kDia = "GachaWindow2/Product1/GachaButton/Dia";
constexpr std::string_view kTicket = "GachaWindow2/Product1/GachaButton/Summonticket";
constexpr std::string_view kSale = "GachaWindow2/Product1/GachaButton/Sale";
constexpr std::string_view kEntryLabel = "GetItem2/GetItem/Pay/Label";
constexpr std::string_view kMarker = "GetItem2/On";

}  // namespace

namespace summon {

// Needed after children are added or removed, as the grid is not laid out by the code that fills
// it. A null grid or an object without a grid component is ignored.
void Reposition(eng::Object* grid) {
  if (grid == nullptr) return;
  if (auto* layout = grid->get<eng::ui::Grid>()) layout->reposition();
}

void ClearGrid(eng::Object* grid) {
  if (grid == nullptr) return;
  while (grid->child_count() > 0) {
    eng::Object* old = grid->child(0);
    // Detaching is what makes the child count fall, so the loop ends whether the object is
    // destroyed at once or later. It also keeps old children out of the next layout.
    old->set_parent(nullptr);
    old->destroy();
  }
}

// Refuses path parts so that the name stays a plain piece of an asset name: "spring_01" passes,
// "a/b" and "..x" do not. An empty name passes here; SetGachaBanner turns it away itself.
bool SafeBannerName(std::string_view name) {
  return name.find("..") == std::string_view::npos && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos;
}

// The order of the tests is the rule of precedence. With no free pull, 3 tickets and a sale, the
// result is ticket; the sale counts only when the first two are below 1.
GirlPriceMode GirlMode(int64_t free, int64_t tickets, int64_t sale) {
  if (free >= 1) return GirlPriceMode::free;
  if (tickets >= 1) return GirlPriceMode::ticket;
  return sale >= 1 ? GirlPriceMode::sale : GirlPriceMode::diamond;
}

}  // namespace summon

// Reads one '#' section of the event setting, with the enum value as its index, so the enum's
// order must match the setting's. Without a game manager or a setting the answer is empty text.
std::string ProcessButtonSummonPart::GetAdminEventcontent(ProcessButtonContentPart::GachaEvent contenttype) const {
  const GameManager* game = LiveGameManager();
  if (game == nullptr) return {};
  const std::string& setting = PartOf<GameManagerContentSettingsPart>(*game).admin_eventcontent;
  if (setting.empty()) return {};
  return Util::getdataparse(setting, Idx(contenttype), '#');
}

// The accessory setting is split by '*' into sections such as the items, the banner and the dates;
// the caller splits a section further.
std::string ProcessButtonSummonPart::getAccessoryGachaData(int32_t index) const {
  const GameManager* game = LiveGameManager();
  if (game == nullptr) return {};
  const std::string& setting = PartOf<GameManagerContentSettingsPart>(*game).admin_AccessoryGacha;
  if (setting.empty()) return {};
  return Util::getdataparse(setting, index, '*');
}

// Tells whether the accessory event is running. No setting means no, a setting without dates means
// always, and dates that cannot be parsed mean no.
bool ProcessButtonSummonPart::isAdminEventAccessoryGacha() const {
  const GameManager* game = LiveGameManager();
  if (game == nullptr || PartOf<GameManagerContentSettingsPart>(*game).admin_AccessoryGacha.empty()) return false;
  const std::string date = getAccessoryGachaData(kAccessoryDate);
  if (date.empty()) return true;
  const auto from = devicetime::Parse(Util::getdataparse(date, 0, ','));
  const auto to = devicetime::Parse(Util::getdataparse(date, 1, ','));
  if (!from || !to) return false;
  const int64_t now = devicetime::Now();
  // The start belongs to the period and the end does not: for 10:00 to 12:00, 10:00 sharp is
  // inside and 12:00 sharp is outside.
  return *from <= now && now < *to;
}

// Asks the server for the event settings. The packet has no content, and the call does not wait
// for the reply.
void ProcessButtonSummonPart::GetAdminEventContent() {
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_EventContent, "");
}

// Hides the store's event banner; without a store there is nothing to do.
void ProcessButtonSummonPart::SetEventContent() {
  if (eng::Object* store = PartOf<ProcessButtonScreensPart>(ControllerOf(*this)).vipstoreobj.get()) {
    ui::ShowAt(store, "EventBanner", false);
  }
}

// Puts a banner named by the server on the target's texture. An empty name leaves the present
// picture, while a refused or unknown one blanks it.
void ProcessButtonSummonPart::SetGachaBanner(eng::Object* target, const std::string& name) {
  auto* texture = target != nullptr ? target->get<eng::ui::Texture>() : nullptr;
  if (texture == nullptr || name.empty()) return;
  // The name comes from the server's settings and becomes an asset name.
  if (!summon::SafeBannerName(name)) {
    eng::log_warning("summon banner: refused the name '{}'", name);
    // The old picture is taken away too, so a refused name does not leave the banner of an earlier
    // event standing.
    texture->set_texture_name({});
    return;
  }
  const std::string asset = "GachaBanner_" + name;
  // The real-time source is tried first and the gacha banner source second. An asset counts only
  // if it holds a texture, so one without a texture still falls through to the second.
  const AssetRef realtime = ResourceLoader::Load_RealTime(asset);
  if (realtime != nullptr && realtime->texture() != nullptr) return texture->set_texture_name(asset);
  const AssetRef banner = ResourceLoader::Load_GachaBanner(asset);
  // With no texture in either source the name is cleared, which leaves the banner blank instead of
  // naming an asset that is not there.
  texture->set_texture_name(banner != nullptr && banner->texture() != nullptr ? asset : std::string());
}

void ProcessButtonSummonPart::GetEventGirlDetail(eng::Object* parent) {
  if (parent == nullptr) return;
  // Clearing comes before the setting is read, so an event that has lost its girls also loses
  // their icons.
  summon::ClearGrid(parent);
  summon::Reposition(parent);
  const std::string list = GetAdminEventcontent(GachaEvent::eventGrilDetail);
  if (list.empty()) return;
  ProcessButton& self = ControllerOf(*this);
  for (const std::string_view id : net::SplitView(list, ',')) {
    // Unlike in the mileage rewards, an empty id makes no icon and leaves no gap in the row.
    if (id.empty()) continue;
    eng::Object* icon = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("GachaStoreGirlIcon", parent, true);
    if (icon == nullptr) break;
    std::string shown = CommonFunction::GetSameTextureGirlID(id);
    if (shown == "0") shown = std::string(id);
    if (auto* sprite = icon->get<eng::ui::Sprite>()) sprite->set_sprite_name("Girl" + shown);
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(icon, "LoaddataGirlDetail", net::Int32Or(shown, 0), 0,
                                                         UI::vipstore, std::string());
  }
  summon::Reposition(parent);
}

// Sets the price texts for three moments: entering the window, after a result, and closing. The
// mode comes from the player's slots each time. Entering leaves the store page's label and marker
// alone, except that a sale writes its price there too.
void ProcessButtonSummonPart::ShowGirlPriceMode(GachaPriceShow show) {
  eng::Object* store = PartOf<ProcessButtonScreensPart>(ControllerOf(*this)).vipstoreobj.get();
  if (store == nullptr) return;
  const std::string price = SysText(GameDataManager::systemdataid::gachaitem10, Sys::value2);
  const std::string salePrice = SysText(GameDataManager::systemdataid::gachaDiscount, Sys::value1);
  const summon::GirlPriceMode mode = summon::GirlMode(Slot(Int::dailygacha), Slot(Int::gachaitem), Slot(Int::gachaSale));
  const bool enter = show == GachaPriceShow::enter, result = show == GachaPriceShow::result;
  if (enter) ui::ShowAt(store, kSale, false);
  // Returns both labels to the plain price and hides the sale sign first. The case below then
  // overwrites what its mode needs, so a used-up sale leaves nothing behind.
  if (result) {
    ui::SetLabelAt(store, kDia, price);
    ui::SetLabelAt(store, kEntryLabel, price);
    ui::ShowAt(store, kSale, false);
  }
  switch (mode) {
    case summon::GirlPriceMode::free:
      // The remaining count and the marker belong to the store page, which is updated after a pull
      // and on closing.
      if (!enter) {
        ui::SetLabelAt(store, kEntryLabel,
                       Util::FormatText(Translate("PB_TEXT_FREECOUNT1"),
                                        std::array<std::string, 1>{std::to_string(Slot(Int::dailygacha))}));
        ui::ShowAt(store, kMarker, true);
      }
      ui::SetLabelAt(store, kDia, Translate("PB_TEXT_FREE1"));
      return;
    case summon::GirlPriceMode::ticket:
      if (!enter) {
        ui::SetLabelAt(store, kEntryLabel,
                       Util::FormatText(Translate("PB_TEXT_SUMMONTICKETCOUNT"),
                                        std::array<std::string, 1>{std::to_string(Slot(Int::gachaitem))}));
        ui::ShowAt(store, kMarker, true);
      }
      ui::SetLabelAt(store, kDia, Translate("PB_TEXT_SUMMONTICKET"));
      // On closing, the window is about to be hidden, so the price and ticket parts of its button
      // are not swapped.
      if (show != GachaPriceShow::close) {
        ui::ShowAt(store, kDia, false);
        ui::ShowAt(store, kTicket, true);
      }
      return;
    case summon::GirlPriceMode::diamond:
    case summon::GirlPriceMode::sale:
      // Sale and diamond are handled alike here. The reset has only just been sent, so the slot
      // can still hold the sale; showing the sale price by the mode would be out of date.
      if (show == GachaPriceShow::close) {
        // The sale has just been reset: the plain price.
        ui::SetLabelAt(store, kDia, price);
        ui::SetLabelAt(store, kEntryLabel, price);
        ui::ShowAt(store, kMarker, false);
        return;
      }
      // After a result the plain price has already been written above, so only entering needs it
      // here.
      if (enter) ui::SetLabelAt(store, kDia, price);
      ui::ShowAt(store, kDia, true);
      ui::ShowAt(store, kTicket, false);
      // Must come after the plain price is set, because it overwrites the same label with the
      // discounted one.
      if (mode == summon::GirlPriceMode::sale) {
        ui::ShowAt(store, kSale, true);
        ui::SetLabelAt(store, kDia, salePrice);
        ui::SetLabelAt(store, kEntryLabel, salePrice);
      }
      return;
  }
}

// The accessory button knows two ways to pay, ticket or diamonds, the latter with an optional
// sale. The result flag decides whether the marker on the store page is updated as well.
void ProcessButtonSummonPart::ShowAccessoryPriceMode(bool result) {
  eng::Object* store = PartOf<ProcessButtonScreensPart>(ControllerOf(*this)).vipstoreobj.get();
  if (store == nullptr) return;
  // Hidden at the start, so the ticket path, which returns early, never shows a sale beside a
  // ticket.
  ui::ShowAt(store, "AccessoryWindow/Product1/AccessoryButton/Sale", false);
  if (Slot(Int::AccessoryGacha) >= 1) {
    ui::ShowAt(store, "AccessoryWindow/Product1/AccessoryButton/Dia", false);
    ui::ShowAt(store, "AccessoryWindow/Product1/AccessoryButton/Summonticket", true);
    ui::SetLabelAt(store, "AccessoryWindow/Product1/AccessoryButton/Summonticket", Translate("PB_TEXT_SUMMONTICKET"));
    if (result) ui::ShowAt(store, "AccessoryItem/On", true);
    return;
  }
  ui::SetLabelAt(store, "AccessoryWindow/Product1/AccessoryButton/Dia",
                 SysText(GameDataManager::systemdataid::gachaitem10, Sys::value4));
  ui::ShowAt(store, "AccessoryWindow/Product1/AccessoryButton/Dia", true);
  ui::ShowAt(store, "AccessoryWindow/Product1/AccessoryButton/Summonticket", false);
  if (result) ui::ShowAt(store, "AccessoryItem/On", false);
  // Looked at only without a ticket. It writes over the plain price set above, so the order of the
  // two matters.
  if (Slot(Int::gachaAccessorySale) >= 1) {
    ui::ShowAt(store, "AccessoryWindow/Product1/AccessoryButton/Sale", true);
    ui::SetLabelAt(store, "AccessoryWindow/Product1/AccessoryButton/Dia",
                   SysText(GameDataManager::systemdataid::gachaDiscount, Sys::value2));
  }
}

// Shows or hides the event panel of the girl window with its banner, end date and girls. It runs
// on entering and after a result, so it follows the settings as they stand then.
void ProcessButtonSummonPart::ShowGirlEventPanel() {
  eng::Object* store = PartOf<ProcessButtonScreensPart>(ControllerOf(*this)).vipstoreobj.get();
  if (store == nullptr) return;
  const ProcessButtonContentPart& content = PartOf<ProcessButtonContentPart>(ControllerOf(*this));
  eng::Object* event = ui::FindAt(store, "GachaWindow2/Product1/Event");
  if (!content.isAdminEventcontent(GachaEvent::GachaEvent)) {
    ui::SetActive(event, false);
  } else {
    ui::SetActive(event, true);
    SetGachaBanner(event, GetAdminEventcontent(GachaEvent::GachaEventBannerGirl));
    const std::string window = GetAdminEventcontent(GachaEvent::GachaEvent);
    const std::string end = Util::getdataparse(window, 1, ',');
    // The event period is "start,end". Without a comma or with nothing after it there is no end to
    // show, and an end that cannot be parsed is treated likewise: the date label is hidden.
    const std::optional<int64_t> at = window.find(',') == std::string::npos || end.empty()
                                          ? std::nullopt
                                          : devicetime::Parse(end);
    ui::ShowAt(store, "GachaWindow2/Product1/Event/Date", at.has_value());
    if (at) {
      // "yyyy-MM-dd HH:mm:ss" of the parsed moment gives the month, day, hour and minute.
      const std::string date = devicetime::DateText(*at);
      // The second modulo keeps the seconds of the day between 0 and 86399 for negative times too:
      // -1 gives -1, then 86399, which is 23:59.
      const int64_t inDay = ((*at % 86400) + 86400) % 86400;
      // Passing through a number drops the leading zero, so a month text of "08" becomes "8". For
      // 66600 seconds into the day the hour is 66600 / 3600 = 18 and the minute 3000 less than an
      // hour short of nothing more than 1800 / 60 = 30.
      const std::array<std::string, 4> args{std::to_string(net::Int32Or(std::string_view(date).substr(5, 2), 0)),
                                            std::to_string(net::Int32Or(std::string_view(date).substr(8, 2), 0)),
                                            std::to_string(inDay / 3600), std::to_string(inDay % 3600 / 60)};
      ui::SetLabelAt(store, "GachaWindow2/Product1/Event/Date", Util::FormatText(Translate("PB_TEXT_EVENTPERIOD2"), args));
    }
  }
  // Done in either case, so the girl list is rebuilt or emptied even when the panel itself is
  // hidden.
  GetEventGirlDetail(ui::FindAt(store, "GachaWindow2/Product1/Event/GirlList"));
}

// The banner area is shown at all times. Its picture is replaced only while the accessory event
// runs and names a banner; otherwise it keeps the one it has.
void ProcessButtonSummonPart::ShowAccessoryBanner() {
  eng::Object* store = PartOf<ProcessButtonScreensPart>(ControllerOf(*this)).vipstoreobj.get();
  if (store == nullptr) return;
  eng::Object* event = ui::FindAt(store, "AccessoryWindow/Product1/Event");
  ui::SetActive(event, true);
  const std::string banner = getAccessoryGachaData(kAccessoryBanner);
  if (isAdminEventAccessoryGacha() && !banner.empty()) SetGachaBanner(event, banner);
}

// Opens the girl window with ten blank cards in place of results. The contents are prepared first
// and the window is shown after that; the back key goes to its close button at the end.
void ProcessButtonSummonPart::entergacha10(eng::ui::ObjectRef /*obj*/) {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  eng::Object* store = PartOf<ProcessButtonScreensPart>(self).vipstoreobj.get();
  if (store == nullptr) return;
  eng::Object* grid = ui::FindAt(store, "GachaWindow2/Product1/Grid");
  // Removes cards left from an earlier visit before the placeholders are added.
  summon::ClearGrid(grid);
  if (grid != nullptr) {
    for (int32_t j = 0; j < 10; ++j) {
      if (PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("gachaitem_item", grid, true) == nullptr) break;
    }
  }
  summon::Reposition(grid);
  ShowGirlPriceMode(GachaPriceShow::enter);
  ui::ShowAt(store, "GachaWindow2", true);
  tutorialcalls::delayUpdateTutorialEffect(self, UI::vipstore, 0);
  ShowGirlEventPanel();
  RefreshGachaMileage();
  BuildGachaMileageRewards();
  BackKeyManager::SetBackKeyAction(ui::FindAt(store, "GachaWindow2/Product1/Close"));
}

// Opens the accessory window. In contrast to the girl window it binds its list, rate, buy and
// close buttons here, on each entry.
void ProcessButtonSummonPart::entergacha10_Accessory(eng::ui::ObjectRef /*obj*/) {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  eng::Object* store = PartOf<ProcessButtonScreensPart>(self).vipstoreobj.get();
  if (store == nullptr) return;
  eng::Object* grid = ui::FindAt(store, "AccessoryWindow/Product1/Grid");
  summon::ClearGrid(grid);
  if (grid != nullptr) {
    for (int32_t j = 0; j < 10; ++j) {
      eng::Object* card = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("gachaitemAccessory_item", grid, true);
      if (card == nullptr) break;
      // The placeholder cards show a gift box until DrawGachaResults replaces them with the drawn
      // rewards.
      ui::SetSpriteAt(card, "GoodsIcon", "giftboxAccessory");
    }
  }
  summon::Reposition(grid);
  ShowAccessoryPriceMode(false);
  ui::ShowAt(store, "AccessoryWindow", true);
  PartOf<ProcessButtonFramePart>(self).UpdateTutorialEffect(UI::vipstore);
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(self);
  click.AddOnClickEvent(ui::FindAt(store, "AccessoryWindow/Product1/GachGirlLIst"), "GetAccessoryLIst");
  click.AddOnClickEvent(ui::FindAt(store, "AccessoryWindow/Product1/BtnPercent"), "OpenAccessoryRate");
  ShowAccessoryBanner();
  // The accessory summon has no mileage, so these parts of the window are hidden.
  for (const char* part : {"AccessoryWindow/Product1/Mileage", "AccessoryWindow/Product1/MileageCount",
                           "AccessoryWindow/Product1/MileageReward"}) {
    ui::ShowAt(store, part, false);
  }
  click.AddOnClickEvent(ui::FindAt(store, "AccessoryWindow/Product1/AccessoryButton"), "askpopupcheck",
                        eng::ui::ObjectRef(ui::FindAt(store, "AccessoryWindow/Product1/AccessoryButton/PressEffect")),
                        ProcessButtonConfirmPart::eAskType::gachaitem10, std::string("1"));
  eng::Object* close = ui::FindAt(store, "AccessoryWindow/Product1/Close");
  // "3" tells CloseGacha that this is the accessory window, and true lets it ask about a running
  // sale before closing.
  click.AddOnClickEvent(close, "CloseGacha", eng::ui::ObjectRef(ui::FindAt(store, "AccessoryWindow")),
                        std::string("3"), true);
  BackKeyManager::SetBackKeyAction(close);
  click.AddOnClickEvent(ui::FindAt(store, "AccessoryWindow/Product1/BtnGotoAccessory"), "askpopup",
                        eng::ui::ObjectRef(), ProcessButtonConfirmPart::eAskType::goToAccessory, std::string());
}

// The store is switched to first, because entering the accessory window does nothing while there
// is no store object.
void ProcessButtonSummonPart::gotoVipStore_Accessory() {
  ProcessButton& self = ControllerOf(*this);
  PartOf<ProcessButtonStoreBackPart>(self).gotoLast_Accessory = true;
  PartOf<ProcessButtonSwitchPart>(self).ChangeUI(UI::vipstore, "");
  entergacha10_Accessory({});
}

// Closes a summon window, in two steps when a sale is on. The first call keeps the window in
// tempCloseObject and opens the question; a later call with willreset false does the closing, and
// may come without an object.
void ProcessButtonSummonPart::CloseGacha(eng::ui::ObjectRef obj, std::string gachatype, bool willreset) {
  ProcessButton& self = ControllerOf(*this);
  // The girl and accessory summons have separate sales, and the type picks the slot: "3" is the
  // accessory one, anything else the girl one.
  const int64_t sale = Slot(gachatype == "3" ? Int::gachaAccessorySale : Int::gachaSale);
  if (sale >= 1 && willreset) {
    tempCloseObject = obj;
    PartOf<ProcessButtonConfirmPart>(self).askpopup({}, ProcessButtonConfirmPart::eAskType::gachasale, gachatype, true,
                                                    0.2f);
    return;
  }
  // An object given with the call comes first. Otherwise the remembered one is taken and
  // forgotten, so that it cannot be closed a second time by a later call.
  eng::Object* window = obj.get();
  if (window == nullptr) {
    window = tempCloseObject.get();
    tempCloseObject = {};
  }
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  // Sent on every completed closing, with or without a sale. It comes before the price refresh
  // below, which relies on the sale being given up.
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket3(Totalpacket_type::ResetGachaSale, "", "", "", false);
  eng::Object* store = PartOf<ProcessButtonScreensPart>(self).vipstoreobj.get();
  BackKeyManager::SetBackKeyAction(ui::FindAt(store, "Container/Close"));
  tutorialcalls::delayUpdateTutorialEffect(self, UI::vipstore, 0);
  ShowGirlPriceMode(GachaPriceShow::close);
  // The marker on the accessory entry stays on while at least one accessory ticket is left.
  if (store != nullptr) ui::ShowAt(store, "AccessoryItem/On", Slot(Int::AccessoryGacha) >= 1);
  PartOf<ProcessButtonStoreBackPart>(self).gotoLast_Accessory = false;
  const auto hide = [&] {
    if (window != nullptr) PartOf<ProcessButtonCorePart>(self).objsetactive(eng::ui::ObjectRef(window), false, false, {});
  };
  // Type '1' just hides its window. Types '2' and '3' also empty the result grids; '2' is looked
  // for first and wins if both digits are present.
  if (gachatype.find('1') != std::string::npos) {
    hide();
  } else if (gachatype.find('2') != std::string::npos || gachatype.find('3') != std::string::npos) {
    const std::string prefix = gachatype.find('2') != std::string::npos ? "GachaWindow2" : "AccessoryWindow";
    // Destroying the cards also settles reveals that are still waiting: delaysetactive finds its
    // reference empty and does nothing.
    summon::ClearGrid(ui::FindAt(store, prefix + "/Product1/Grid"));
    eng::Object* second = ui::FindAt(store, prefix + "/Product1/Grid2");
    summon::ClearGrid(second);
    summon::Reposition(second);
    hide();
  }
  ProcessButtonCorePart& core = PartOf<ProcessButtonCorePart>(self);
  // A card grade-up noted earlier is celebrated once the summon window closes. The flag is cleared
  // before the effect plays, so the next closing does not repeat it.
  auto grade = core.showReactionDic.find(ProcessButtonCorePart::ReactionType::cardgradeup);
  if (grade != core.showReactionDic.end() && grade->second) {
    grade->second = false;
    if (eng::Object* effect = ui::FindAt(PartOf<ProcessButtonScreensPart>(self).vipstoreobj.get(),
                                         "UserInfo/CardIcon/CardUpEffect")) {
      Util::PlayParticle(*effect);
    }
  }
}
