// The package states: the purchase-event popups opened as screens with their close buttons
// rebound to leave the screen, and the states that choose between offers.
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/data/util_codec.h"
#include "game/events/running_events.h"
#include "game/items/process_button_store_back_part.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/lobby/game_manager_special_offers_part.h"
#include "game/net/game_platform.h"
#include "game/shop/packages/process_button_package_pages_part.h"
#include "game/shop/packages/process_button_package_store_part.h"
#include "game/shop/packages/process_button_premium_store_part.h"
#include "game/shop/process_button_daily_charge_part.h"
#include "game/shop/process_button_dia_store_part.h"
#include "game/shop/process_button_purchase_event_part.h"
#include "game/shop/process_button_shop_part.h"
#include "game/shop/purchase_event.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_navigation_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using PE = PurchaseEvent;
using Str = playerinfo::ST_characterdata_string;

// One purchase-event popup opened as a screen: its "Check" box hidden (empty: none) and its
// close button rebound to close the popup and go to the lobby.
struct PopupScreen {
  // Serves three times: it picks the popup to open, gives its slot in PurchaseEventArray, and is
  // what the rebound close button closes.
  PE kind;
  std::string_view check;
  std::string_view close;
};

// Looks a popup up by using the enum value as the array index, so the array must follow the order
// of PurchaseEvent. The result is null both when the array does not exist and when the slot holds
// no object, and callers have to test for it.
eng::Object* PopupOf(ProcessButton& self, PE kind) {
  if (!PartOf<ProcessButtonCorePart>(self).PurchaseEventArray) return nullptr;
  return (*PartOf<ProcessButtonCorePart>(self).PurchaseEventArray)[static_cast<std::size_t>(kind)].get();
}

// Replaces the close button's list with one callback: close the popup, then switch screen.
void BindClose(ProcessButton& self, eng::Object* close, PE kind, UI target) {
  // A missing close object and one without a Button end the same way: nothing is rebound and the
  // popup keeps the listeners it has.
  auto* button = close != nullptr ? close->get<eng::ui::Button>() : nullptr;
  if (button == nullptr) return;
  // Clearing comes first because append only adds: a listener left in the list would still run
  // beside the new callback on the same click.
  button->on_click().clear();
  // The kind and target are copied, since both are parameters that are gone when the click comes.
  // The controller is held by reference and must outlive the button's listener.
  button->on_click().append(eng::ui::callback_entry(&AsBehaviour(*(&self)), [&self, kind, target] {
    PartOf<ProcessButtonPurchaseEventPart>(self).ClosePurchaseEvent(kind);
    PartOf<ProcessButtonNavigationPart>(self).ChangeUIClick(target);
  }));
}

// Opens the popup, reads it back from its slot, then adjusts it. The close button goes to the
// lobby here whatever opened the screen. Returns null when no popup stands in the slot after
// opening, so a caller gets either an object with its parts adjusted or nothing.
eng::Object* OpenPopupScreen(ProcessButton& self, const PopupScreen& screen, std::string packageData = {}) {
  PartOf<ProcessButtonPurchaseEventPart>(self).OpenPurchaseEventSelect(screen.kind, std::move(packageData));
  // The slot is read after the opening call, because an earlier look could find it still empty or
  // holding a previous popup.
  eng::Object* popup = PopupOf(self, screen.kind);
  if (popup == nullptr) return nullptr;
  if (!screen.check.empty()) {
    if (eng::Object* check = popup->find(screen.check)) check->set_active(false);
  }
  BindClose(self, popup->find(screen.close), screen.kind, UI::lobby);
  return popup;
}

// The number of a state the action value names; nothing when it names none.
std::optional<UI> ReturnState(const std::string& actionvalue) {
  int32_t n = 0;
  // The range is checked before the cast, as a cast to the enum would accept a number that names
  // no state. Both ends, 0 and kLastUIState, are valid; "-1" and "abc" end in the warning.
  if (!codec::ParseInt32(actionvalue, n) || n < 0 || n > ProcessButtonCorePart::kLastUIState) {
    eng::log_warning("ProcessButton: return state \"{}\" is no screen; closing goes to the lobby", actionvalue);
    return std::nullopt;
  }
  return static_cast<UI>(n);
}

// An empty action value binds the default close; a state number closes to that state.
void BindReturn(ProcessButton& self, eng::Object* close, const std::string& actionvalue,
                const std::function<void()>& bindDefault) {
  // An empty value skips ReturnState, so the ordinary opening logs no warning. A value that is
  // present but unusable does log one, and then takes the default close as well.
  const auto back = actionvalue.empty() ? std::nullopt : ReturnState(actionvalue);
  if (back) {
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(close, "delayChangeUI", eng::ui::Arg{}, *back);
  } else {
    bindDefault();
  }
  // Set after either branch, so the back key is tied to the same close button whichever target was
  // bound to it.
  BackKeyManager::SetBackKeyAction(close);
}

}  // namespace

// Field 8 of the '#' separated package data holds the server range as "first,last", both ends
// included. With "3,10", server 5 is admitted and server 11 is not. When openWithoutRange is set,
// a bound below 1 counts as no range and admits any server; otherwise the bounds are compared as
// they were read.
bool ProcessButtonPackagePagesPart::PowerMonthServerAdmitted(const std::string& packageData, bool openWithoutRange) {
  const std::string range = Util::getdataparse(packageData, 8, '#');
  const int64_t first = net::Int64Or(Util::getdataparse(range, 0, ','));
  const int64_t last = net::Int64Or(Util::getdataparse(range, 1, ','));
  if (openWithoutRange && (first < 1 || last < 1)) return true;
  // An unknown server number counts as 0, which lies below any range that starts at 1 or higher.
  const int64_t server = ProcessButtonContentPart::ServerNumber().value_or(0);
  return first <= server && server <= last;
}

// Picks the tab to open from a record of '&' separated entries, each "tab#step*step", where a step
// "0" is still open. The first entry with an open step wins; tabs found finished leave the
// candidates, and the first one left is the fallback. With "1#1*1&2#1*0", tab 1 has no "0" and is
// dropped, then tab 2 has one and is returned. A result of 0 means that no tab is left to open.
int32_t ProcessButtonPackagePagesPart::GrowthPackageTab(const std::string& claimed, std::vector<std::string> candidates) {
  std::vector<std::string> entries;
  for (std::size_t start = 0;;) {
    const std::size_t amp = claimed.find('&', start);
    entries.push_back(claimed.substr(start, amp == std::string::npos ? std::string::npos : amp - start));
    if (amp == std::string::npos) break;
    start = amp + 1;
  }
  // An empty record also splits into one entry, so a player without any record lands here and gets
  // tab 1, whatever the candidates are.
  if (entries.size() < 2) return 1;
  for (const std::string& entry : entries) {
    const std::size_t sharp = entry.find('#');
    // An entry without '#' or with nothing before it names no tab. It is passed over and removes
    // no candidate.
    if (sharp == std::string::npos || sharp == 0) continue;
    const std::string tab = entry.substr(0, sharp);
    const std::string steps = entry.substr(sharp + 1);
    bool open = false;
    for (std::size_t start = 0;;) {
      const std::size_t star = steps.find('*', start);
      // The whole step must equal "0"; a step such as "10" does not count as open.
      if (steps.substr(start, star == std::string::npos ? std::string::npos : star - start) == "0") open = true;
      if (star == std::string::npos) break;
      start = star + 1;
    }
    if (open) {
      const int64_t n = net::Int64Or(tab);
      // An open entry whose tab reads as 0 cannot be returned, because 0 tells the caller to open
      // nothing. The search stops there and the first remaining candidate is used.
      if (n != 0) return static_cast<int32_t>(n);
      break;
    }
    // Every step of this entry is claimed: its own tab is done. (Its position in the list
    // need not be its tab; removing by position left a finished tab to open.)
    const int64_t done = net::Int64Or(tab);
    // Tabs match as text or as equal numbers, so "01" in the record removes candidate "1". The
    // test against 0 keeps two texts that both read as 0 from matching by number.
    const auto it = std::find_if(candidates.begin(), candidates.end(), [&](const std::string& c) {
      return c == tab || (done != 0 && net::Int64Or(c) == done);
    });
    if (it != candidates.end()) candidates.erase(it);
  }
  // What remains was not found finished, and the candidates keep the order in which the caller
  // listed them, so the earliest one is chosen.
  return candidates.empty() ? 0 : static_cast<int32_t>(net::Int64Or(candidates.front()));
}

// Puts the remembered tab back to "1", the value bound to the "Day" button, so the next
// Build_dailypackage ends on that tab. It is bound as the default close; a close that leads to a
// given state is bound to another handler and does not come through here.
void ProcessButtonDailyChargePart::CloseDailyPackage() {
  // Not from a literal: g++ 12 under the sanitizers at -O2 warns falsely about its copy.
  dailyPackageIndex.assign(1, '1');
  PartOf<ProcessButtonNavigationPart>(*this).ChangeUIClick(UI::lobby);
}

// Each use defines one builder that ignores its action value and hands its row to OpenPopupScreen.
// Name is pasted into the method name and Kind picks the enum value, so the two may differ. The
// paths are relative to the popup's root.
#define PACKAGE_POPUP(Name, Kind, Check, Close)                                   \
  eng::Object* ProcessButtonPurchaseEventPart::Build_##Name(std::string /*actionvalue*/) { \
    return OpenPopupScreen(ControllerOf(*this), {PE::Kind, Check, Close});        \
  }
// The state name and the popup kind differ in this row: the firstcharge state opens the FirstPack
// popup.
PACKAGE_POPUP(firstcharge, FirstPack, "FirstCharge/Check", "FirstCharge/Close")
PACKAGE_POPUP(GoodPantiPackage, GoodPantiPackage, "Check", "Name/Close")
PACKAGE_POPUP(BadPantiPackage, BadPantiPackage, "Check", "Name/Close")
PACKAGE_POPUP(StrongPantiPackage, StrongPantiPackage, "Check", "Name/Close")
PACKAGE_POPUP(LunchPackage, LunchPackage, "Check", "Name/Close")
PACKAGE_POPUP(RealPantiPackage, RealPantiPackage, "Check", "Name/Close")
PACKAGE_POPUP(RamenPackage, RamenPackage, "", "Close")
PACKAGE_POPUP(UdonPackage, UdonPackage, "", "Close")
PACKAGE_POPUP(PurePantiPackage, PurePantiPackage, "Check", "Name/Close")
PACKAGE_POPUP(TPantiPackage, TPantiPackage, "Check", "Name/Close")
PACKAGE_POPUP(PeperoPackage, PeperoPackage, "", "Name/Close")
PACKAGE_POPUP(SilverPantiPackage, SilverPantiPackage, "Check", "Name/Close")
PACKAGE_POPUP(MiniPantiPackage, MiniPantiPackage, "Check", "Name/Close")
PACKAGE_POPUP(ResetPackage, ResetPackage, "", "TopTitle/Close")
PACKAGE_POPUP(AlwaysPackage, AlwaysPackage, "FirstCharge/Check", "FirstCharge/Close")
PACKAGE_POPUP(CopperPantiPackage, CopperPantiPackage, "Check", "Name/Close")
#undef PACKAGE_POPUP

eng::Object* ProcessButtonPurchaseEventPart::Build_ThanksgivingPackage(std::string actionvalue) {
  // Without package data there is no template to open, and nothing to bind.
  if (actionvalue.empty()) {
    OpenPurchaseEventSelect(PE::ThanksgivingPackage, actionvalue);
    return nullptr;
  }
  // The action value is the package data for the popup here, not a state to return to, so closing
  // leads to the lobby as in the other popup screens.
  return OpenPopupScreen(ControllerOf(*this), {PE::ThanksgivingPackage, "", "Name/Close"}, actionvalue);
}

// Returns null and leaves the popup's close button as the opening call set it; BindClose plays no
// part here.
eng::Object* ProcessButtonPurchaseEventPart::Build_dailyPantiPackage(std::string /*actionvalue*/) {
  OpenPurchaseEventSelect(PE::DailyPantiPackage, "");
  return nullptr;
}

eng::Object* ProcessButtonPurchaseEventPart::Build_chaoscubepackage(std::string /*actionvalue*/) {
  OpenPurchaseEventSelect(PE::ChaosCubePackage, "");
  return nullptr;
}

// Chooses between two offers. A player whose five month pass slots are all filled gets the
// special-price package; with even one slot empty the ordinary month pack opens, with its side
// parts hidden and an optional button to the power month package.
eng::Object* ProcessButtonPurchaseEventPart::Build_monthevent(std::string /*actionvalue*/) {
  ProcessButton& self = ControllerOf(*this);
  const GameManagerSpecialOffersPart* game = LivePart<GameManagerSpecialOffersPart>();
  if (game == nullptr) return nullptr;
  const auto& slots = Player(ControllerOf(*game)).Data_string;
  const bool allPasses = !slots[Str::newMonthCharge].empty() && !slots[Str::newMonthChargeDeluxe].empty() &&
                         !slots[Str::newMonthChargeSuperior].empty() && !slots[Str::newMonthChargePrestige].empty() &&
                         !slots[Str::newMonthChargeNobless].empty();
  if (allPasses) {
    // The flag breaks a loop. Opening the special offer can lead back to this state while the flag
    // is still set; the second entry then goes to the lobby instead of opening the offer once
    // more.
    if (specialMonthOfferAsked) {
      // The offer ended and asked for the month pack again: its message stays over the lobby.
      eng::log_info("ProcessButton: the special-price month package has ended; back to the lobby");
      specialMonthOfferAsked = false;
      PartOf<ProcessButtonSwitchPart>(self).ChangeUI(UI::lobby, "");
      return nullptr;
    }
    // Set before the offer opens, since the repeated request may arrive from inside that very
    // call.
    specialMonthOfferAsked = true;
    // The pending reset is cancelled before a new one is scheduled, so two resets never wait
    // together. The reset lets a later, separate visit show the offer again.
    AsBehaviour(self).cancel_invoke("ForgetSpecialMonthOffer");
    AsBehaviour(self).invoke("ForgetSpecialMonthOffer", 0, [this] { specialMonthOfferAsked = false; });
    OpenPurchaseEventSelect(PE::SpecialPriceMonthPackage, "");
    return PopupOf(self, PE::SpecialPriceMonthPackage);
  }
  OpenPurchaseEventSelect(PE::MonthPack, "");
  eng::Object* popup = PopupOf(self, PE::MonthPack);
  if (popup == nullptr) return nullptr;
  if (eng::Object* check = popup->find("Check")) check->set_active(false);
  eng::Object* close = popup->find("Close");
  BindClose(self, close, PE::MonthPack, UI::lobby);
  // The paging buttons are hidden because this popup stands alone as a screen here.
  if (eng::Object* left = popup->find("BtnLeft")) left->set_active(false);
  if (eng::Object* right = popup->find("BtnRight")) right->set_active(false);
  if (eng::Object* power = popup->find("BtnMonthPack")) {
    // The button needs both a valid power month index, where a negative one means none, and a
    // server that is admitted. Passing true lets package data without a range admit every server.
    if (PartOf<ProcessButtonPackagePagesPart>(*this).getPowerMonthIndex(false) >= 0 && ProcessButtonPackagePagesPart::PowerMonthServerAdmitted(game->admin_specialPricePackageData, true)) {
      power->set_active(true);
      if (auto* button = power->get<eng::ui::Button>()) {
        // Appended without clearing, unlike in BindClose, so listeners already on this button
        // stay. The popup is closed before the screen changes, in the same order as there.
        button->on_click().append(eng::ui::callback_entry(&AsBehaviour(*(&self)), [&self] {
          PartOf<ProcessButtonPurchaseEventPart>(self).ClosePurchaseEvent(PE::MonthPack);
          PartOf<ProcessButtonNavigationPart>(self).ChangeUIClick(UI::PowerMonthPackage);
        }));
      }
      if (auto* label = popup->find<eng::ui::Label>("BtnMonthPack/MonthPackText")) {
        label->set_text(TextManager::Instance().GetString("PB_TEXT_POWERMONTHPACKAGE"));
      }
    } else {
      power->set_active(false);
    }
  }
  BackKeyManager::SetBackKeyAction(close);
  return popup;
}

// A second state for the same screen; the choice between the offers and its flag are shared with
// Build_monthevent.
eng::Object* ProcessButtonPurchaseEventPart::Build_montheventS(std::string actionvalue) {
  return Build_monthevent(std::move(actionvalue));
}

eng::Object* ProcessButtonPackagePagesPart::Build_PowerMonthPackage(std::string /*actionvalue*/) {
  const GameManagerSpecialOffersPart* game = LivePart<GameManagerSpecialOffersPart>();
  // The null test must stand first, because the second operand reads through the pointer. With
  // false, a missing range does not admit by itself, and a refused server is sent to the lobby.
  if (game == nullptr || !PowerMonthServerAdmitted(game->admin_specialPricePackageData, false)) {
    PartOf<ProcessButtonSwitchPart>(*this).ChangeUI(UI::lobby, "");
    return nullptr;
  }
  OpenPowerMonthPackage(getPowerMonthIndex(false));
  return nullptr;
}

// Builds the daily charge screen. The prefab must be stored before any tab is switched, and the
// buttons are bound last, on the object that is still there afterwards. The action value may name
// the state that closing returns to.
eng::Object* ProcessButtonDailyChargePart::Build_dailypackage(std::string actionvalue) {
  ProcessButton& self = ControllerOf(*this);
  if (GamePlatform::settings != nullptr) {
    // Stores today's date under a key made of server and id, so accounts on one device keep
    // separate marks.
    GamePlatform::settings->set_text(FileManager::ServerID + "_" + FileManager::id + "_DailyChargeReward",
                                     devicetime::DateText(devicetime::Now()));
  }
  PartOf<ProcessButtonScreensPart>(self).dailypackageobj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("Reward/ChargeReward");
  // Without its template the tab switch below would ask for this screen again, and again.
  if (!PartOf<ProcessButtonScreensPart>(self).dailypackageobj) return nullptr;
  runningevents::SetRankingEvent1(self);
  UpdateDailyCharge();
  // Both calls matter in this order: tab "2" is switched to first, then the remembered tab, which
  // is therefore the one left showing.
  switchdailypackage("2", 1);
  switchdailypackage(dailyPackageIndex, 1);
  // Read again after the updates and tab switches, since the object may have gone in the meantime;
  // the bindings below need a live screen.
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).dailypackageobj.get();
  if (screen == nullptr) return nullptr;
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(screen->find("Day"), "switchdailypackage", std::string("1"));
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(screen->find("Continuity"), "switchdailypackage", std::string("2"));
  eng::Object* close = screen->find("MainNameTab/Close");
  // The lambda may capture locals by reference, because BindReturn runs it before returning and
  // does not store it.
  BindReturn(self, close, actionvalue, [&] { PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(close, "CloseDailyPackage"); });
  return screen;
}

// Follows the daily charge screen: store the prefab, switch to the remembered tab, refresh, then
// bind. The way back has one more source here, a flag that outranks the action value.
eng::Object* ProcessButtonDiaStorePart::Build_diapackage(std::string actionvalue) {
  ProcessButton& self = ControllerOf(*this);
  PartOf<ProcessButtonScreensPart>(self).diapackageobj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("PurchaseEvent/DiaStore");
  // Without its template the tab switch below would ask for this screen again.
  if (!PartOf<ProcessButtonScreensPart>(self).diapackageobj) return nullptr;
  switchdiapackage(diaPackageIndex);
  UpdatediaBuyPackage();
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).diapackageobj.get();
  if (screen == nullptr) return nullptr;
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(screen->find("Day"), "switchdiapackage", std::string("1"));
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(screen->find("Over"), "switchdiapackage", std::string("2"));
  eng::Object* close = screen->find("MainNameTab/Close");
  // The flag works for one opening. It is cleared as soon as it is used, so the next visit takes
  // its close target from the action value again.
  if (PartOf<ProcessButtonStoreBackPart>(self).setBackKeyChoasCube) {
    PartOf<ProcessButtonStoreBackPart>(self).setBackKeyChoasCube = false;
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(close, "ChangeUIClick", UI::ChaosCube);
    BackKeyManager::SetBackKeyAction(close);
  } else {
    BindReturn(self, close, actionvalue, [&] { PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(close, "ChangeUIClick", UI::lobby); });
  }
  return screen;
}

// Collects the tabs on offer from the billing table, lets GrowthPackageTab choose one by the
// player's claims, and opens it. The action value is passed on unchanged.
eng::Object* ProcessButtonPackagePagesPart::Build_GrowthPowerPackage(std::string actionvalue) {
  using Col = GameDataManager::billingTemplate_;
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  std::vector<std::string> candidates;
  const auto& table = GameDataManager::billingTemplate;
  // Row 0 is skipped, and the first row with an empty type ends the scan, so rows after such a gap
  // are not seen.
  for (int32_t row = 1; row < table.Rows(); ++row) {
    const std::string_view type = table(row, Col::type);
    if (type.empty()) break;
    if (type == "8") candidates.emplace_back(table(row, Col::subtype));
  }
  const playerinfo* game = Player();
  // Without a player the record is empty, which GrowthPackageTab answers with tab 1.
  const std::string claimed = game != nullptr ? game->Data_string[Str::GrowthPowerPackage] : "";
  const int32_t tab = GrowthPackageTab(claimed, std::move(candidates));
  if (tab != 0) OpenGrowthPowerPackage(tab, actionvalue);
  return nullptr;
}

eng::Object* ProcessButtonPremiumStorePart::Build_AdminPackage(std::string actionvalue) {
  // Stored before the opening call, which takes no argument and so cannot be handed the value.
  stdAdminLobbyPackage = std::move(actionvalue);
  OpenAdminPackage();
  return nullptr;
}

eng::Object* ProcessButtonPurchaseEventPart::Build_CubeDiscount(std::string actionvalue) {
  PartOf<ProcessButtonStoreBackPart>(*this).UpdateCubeDiscount(std::move(actionvalue));
  return nullptr;
}

eng::Object* ProcessButtonPackagePagesPart::Build_RotationPackage(std::string /*actionvalue*/) {
  // The previous object is destroyed before the data is set up again, so that the old one does not
  // stay beside a new one.
  if (eng::Object* old = PartOf<ProcessButtonScreensPart>(*this).LobbyRotationPackageObj.get()) old->destroy();
  SetRotationPackageData();
  return nullptr;
}

eng::Object* ProcessButtonPackagePagesPart::Build_SubEventRotationPackage(std::string actionvalue) {
  OpenSubEventRotationPackage(std::move(actionvalue));
  return nullptr;
}

eng::Object* ProcessButtonPackageStorePart::Build_PackageStore(std::string actionvalue) {
  OpenPackageStore(std::move(actionvalue));
  return nullptr;
}

// This state and the cash one share OpenZeroPackage and differ only in its argument, "1" here and
// "2" there.
eng::Object* ProcessButtonPackagePagesPart::Build_ZeroPackageDia(std::string /*actionvalue*/) {
  OpenZeroPackage("1");
  return nullptr;
}

eng::Object* ProcessButtonPackagePagesPart::Build_ZeroPackageCash(std::string /*actionvalue*/) {
  OpenZeroPackage("2");
  return nullptr;
}
