// The daily chain of purchase-event offers on lobby entry: which kinds are due, their
// dismissal for the day, and the close that brings up the next one.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/tween.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/items/game_manager_items_part.h"
#include "game/lobby/process_button_package_switches_part.h"
#include "game/net/game_manager_access.h"
#include "game/lobby/game_manager_special_offers_part.h"
#include "game/net/game_platform.h"
#include "game/shop/limited_goods.h"
#include "game/shop/process_button_purchase_event_part.h"
#include "game/shop/purchase_event.h"
#include "game/shop/purchase_event_rules.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"

namespace {

using PE = PurchaseEvent;
using Str = playerinfo::ST_characterdata_string;
using Int = playerinfo::ST_characterdata_int;
using Bill = GameDataManager::billingTemplate_;

// Holds one handle per offer kind, indexed by the kind's number. The array is created on first
// use, and the callers here rely on getting a real one; `GetPurchaseEventArray` and
// `ClosePurchaseEventAll` test for it instead and never create it.
std::array<eng::Handle<eng::Object>, 31>& Popups(ProcessButtonPurchaseEventPart& shop) {
  auto& popups = PartOf<ProcessButtonCorePart>(shop).PurchaseEventArray;
  if (!popups) popups.emplace();
  return *popups;
}

// Field `field` of the purchase counts against the most of billing row `row`.
bool FieldReachesRow(const std::vector<std::string_view>& counts, size_t field, int32_t row) {
  // A count list too short to hold the field means not bought, so the offer stays due.
  if (field >= counts.size()) return false;
  return shop::SoldOut(counts[field], GameDataManager::billingTemplate(row, Bill::MaxBuyCount));
}

// Shows a popup of the chain and points the back key at its close button.
void ShowInChain(eng::Object& popup, PE kind) {
  popup.set_active(true);
  if (eng::Object* close = popup.try_find(purchaseevents::QueueClosePath(kind))) {
    BackKeyManager::SetBackKeyAction(close);
  } else {
    eng::log_warning("purchase events: offer {} has no close button \"{}\"", Idx(kind),
                     purchaseevents::QueueClosePath(kind));
  }
}

}  // namespace

// Works in two passes: the first builds a hidden popup for each kind that is due, the second shows
// the lowest-numbered one. The others wait in the array until `ClosePurchaseEvent` brings them up
// one by one.
void ProcessButtonPurchaseEventPart::OpenPurchaseEvent() {
  eng::log_debug("ProcessButton::OpenPurchaseEvent()");
  auto& popups = Popups(*this);
  auto& core = PartOf<ProcessButtonCorePart>(*this);
  for (int32_t k = 0; k < Idx(PE::Max); ++k) {
    const PE kind = static_cast<PE>(k);
    // Leftovers from an earlier opening are destroyed before the checks, so a popup also goes away
    // when its kind is no longer due.
    if (eng::Object* old = popups[static_cast<size_t>(k)].get()) old->destroy();
    if (IsPurchaseEventCheck(kind) || IsPurchaseAlreadyBuy(kind) || IsPurchaseEventClosebyServer(kind)) continue;
    const std::string_view name = purchaseevents::QueueTemplate(kind);
    // A kind without a template name takes no part in the daily chain.
    if (name.empty()) continue;
    eng::Object* popup = core.GetPrefabs("PackageLobby/" + std::string(name));
    if (popup == nullptr) continue;
    popups[static_cast<size_t>(k)] = popup;
    popup->set_active(false);
    SetPurchaseEventObj(kind, true);
  }
  for (int32_t k = 0; k < Idx(PE::Max); ++k) {
    if (eng::Object* first = popups[static_cast<size_t>(k)].get()) {
      ShowInChain(*first, static_cast<PE>(k));
      return;
    }
  }
}

bool ProcessButtonPurchaseEventPart::IsPurchaseEventCheck(PurchaseEvent kind) {
  if (GamePlatform::settings == nullptr) return false;
  const std::string today = devicetime::DateText(devicetime::Now());
  // The stored text is a flag and a date, separated by a comma. The default carries "0", so an
  // offer that was never dismissed counts as open, and the date is compared with today so that a
  // dismissal holds for that day only.
  const std::string stored = GamePlatform::settings->get_text(purchaseevents::DismissKey(kind), "0," + today);
  return purchaseevents::DismissedOn(stored, today);
}

bool ProcessButtonPurchaseEventPart::IsPurchaseAlreadyBuy(PurchaseEvent kind) {
  const playerinfo* player = Player();
  if (player == nullptr) return false;
  const std::vector<std::string_view> counts = net::SplitView(player->Data_string[Str::binary_billing], '#');
  // Each pair is a field of the purchase counts and the billing row whose maximum it must reach.
  // All pairs must match: for `TotalPack`, fields 1 and 2 reaching the maximums of rows 7 and 8 is
  // not enough while field 3 is below that of row 9.
  const auto fieldsReach = [&](std::initializer_list<std::pair<size_t, int32_t>> pairs) {
    for (const auto& [field, row] : pairs) {
      if (!FieldReachesRow(counts, field, row)) return false;
    }
    return true;
  };
  switch (kind) {
    case PE::SpecialPack:
      return counts.size() > 4 && counts[4] == "1";
    case PE::FirstPack:
      // Either sign of an earlier purchase is enough to retire the first-purchase offer.
      return player->Data_int[Int::vipTotalcrystal] > 0 || player->Data_int[Int::FirstBilling] >= 1;
    case PE::MonthPack:
      return purchaseevents::AllMonthGradesOwned(*player);
    case PE::TotalPack:
      return fieldsReach({{1, 7}, {2, 8}, {3, 9}});
    case PE::DailyPack:
      return fieldsReach({{5, 14}, {6, 15}, {7, 16}});
    case PE::GirlPack:
      return fieldsReach({{8, 17}, {9, 18}});
    case PE::DailyPantiPackage:
      return fieldsReach({{28, 38}, {29, 39}, {30, 40}});
    default:
      return false;
  }
}

bool ProcessButtonPurchaseEventPart::IsPurchaseEventClosebyServer(PurchaseEvent kind) {
  // The always-on package has its own switch and does not look at the banner list.
  if (kind == PE::AlwaysPackage) return PartOf<ProcessButtonPackageSwitchesPart>(*this).getPurchaseEventCloseByData_AlwaysPackage();
  const GameManagerSpecialOffersPart* game = LivePart<GameManagerSpecialOffersPart>();
  if (game == nullptr) return true;
  const std::vector<std::string_view> fields = net::SplitView(game->admin_bannerpopup, '#');
  const auto at = static_cast<size_t>(Idx(kind));
  // Only an exact "1" keeps an offer open. With "1#0#1", kinds 0 and 2 are open, kind 1 is closed,
  // and so is each kind from 3 up, because the list has no field for it.
  return at >= fields.size() || fields[at] != "1";
}

void ProcessButtonPurchaseEventPart::OnCheckPurchaseEvent(PurchaseEvent kind) {
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  if (GamePlatform::settings != nullptr) {
    const std::string value = "1," + devicetime::DateText(devicetime::Now());
    // A failed write only logs a warning. The popup still closes, but the offer can come back the
    // next time the chain is opened.
    if (!GamePlatform::settings->set_text(purchaseevents::DismissKey(kind), value)) {
      eng::log_warning("purchase events: the dismissal of offer {} was not stored", Idx(kind));
    }
  }
  ClosePurchaseEvent(kind);
}

void ProcessButtonPurchaseEventPart::ClosePurchaseEvent(PurchaseEvent kind) {
  eng::log_debug("ProcessButton::ClosePurchaseEvent({})", Idx(kind));
  auto& core = PartOf<ProcessButtonCorePart>(*this);
  auto& popups = Popups(*this);
  // A kind comes from a template's binding: one outside the offers closes nothing.
  if (Idx(kind) < 0 || Idx(kind) >= static_cast<int32_t>(popups.size())) {
    eng::log_warning("purchase events: there is no offer {} to close", Idx(kind));
    return;
  }
  if (eng::Object* popup = GetPurchaseEventArray(kind)) {
    if (auto* scale = popup->get<eng::ui::TweenScale>()) scale->play_reverse();
    // Destruction waits 0.2 seconds so that the reversed scale animation can be seen.
    AsBehaviour(ControllerOf(*this)).start_routine(core.delayDestroy(eng::ui::ObjectRef(popup), 0.2f));
  }
  // The popup being closed is still alive at this point, so its own slot has to be skipped. The
  // search starts from 0, not from the closed kind, and stops at the first waiting popup, so one
  // close brings up one offer.
  for (int32_t k = 0; k < Idx(PE::Max) + 1; ++k) {
    if (k == Idx(kind) || !popups[static_cast<size_t>(k)].alive()) continue;
    AsBehaviour(ControllerOf(*this)).start_routine(RoutineActivePurchase(static_cast<PE>(k)));
    break;
  }
}

eng::Routine ProcessButtonPurchaseEventPart::RoutineActivePurchase(PurchaseEvent Index) {
  // The wait is longer than the 0.2 seconds before the closed popup is destroyed, so the two do
  // not overlap. The next popup is looked up only afterwards, since it may have gone in the
  // meantime.
  co_await eng::seconds(0.3f);
  eng::Object* popup = GetPurchaseEventArray(Index);
  if (popup == nullptr) co_return;
  ShowInChain(*popup, Index);
  if (auto* scale = popup->get<eng::ui::TweenScale>()) {
    scale->reset_to_beginning();
    scale->play_forward();
  }
}

// Closes the whole chain without starting a next offer, which is why it does not go through
// `ClosePurchaseEvent`.
void ProcessButtonPurchaseEventPart::ClosePurchaseEventAll() {
  eng::log_debug("ProcessButton::ClosePurchaseEventAll()");
  auto& core = PartOf<ProcessButtonCorePart>(*this);
  if (!core.PurchaseEventArray) return;
  for (auto& entry : *core.PurchaseEventArray) {
    if (eng::Object* popup = entry.get()) {
      AsBehaviour(ControllerOf(*this)).start_routine(core.delayDestroy(eng::ui::ObjectRef(popup), 0.2f));
    }
  }
}

// Gives null for a missing array, a kind out of range and a popup that no longer exists, so
// callers need only one test.
eng::Object* ProcessButtonPurchaseEventPart::GetPurchaseEventArray(PurchaseEvent kind) {
  const auto& popups = PartOf<ProcessButtonCorePart>(*this).PurchaseEventArray;
  const int32_t at = Idx(kind);
  if (!popups || at < 0 || at >= static_cast<int32_t>(popups->size())) return nullptr;
  return (*popups)[static_cast<size_t>(at)].get();
}

void ProcessButtonPurchaseEventPart::OnClickSetActive(eng::ui::ObjectRef obj, int32_t /*iCheck*/) {
  if (GameManagerItemsPart* game = LivePart<GameManagerItemsPart>()) game->VisibleOnOff(obj.get(), 2);
}
