// The count-downs of the lunch, ramen and udon package popups, and the daily charge
// continuity dot that a server record sets.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/text_fields.h"
#include "game/events/running_events.h"
#include "game/net/game_manager_access.h"
#include "game/items/game_manager_store_settings_part.h"
#include "game/shop/process_button_daily_charge_part.h"
#include "game/shop/process_button_purchase_event_part.h"
#include "game/shop/purchase_event.h"
#include "game/shop/store_rules.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/time_text.h"

namespace {

using GDM = GameDataManager;
using SysRow = GameDataManager::systemdataid;
using Sys = GameDataManager::systemdataTemplate_;
using Charge = GameDataManager::dailycharge_;
using RP = ProcessButtonRedPointPart::redpointtype_;

// Ties a popup to its clock. The endHour row supplies the hours in value2, label is the path of
// the text inside the popup, and timer must equal the name under which the repeating call was
// scheduled, because Tick cancels by that name.
struct SaleClock {
  PurchaseEvent kind;
  SysRow endHour;
  const char* label;
  const char* timer;
};

// One step of a count-down. Time and table value are read afresh on each call, so nothing is
// carried from one step to the next.
void Tick(ProcessButtonPurchaseEventPart& shop, const SaleClock& clock) {
  ProcessButton& self = ControllerOf(shop);
  const auto& popups = PartOf<ProcessButtonCorePart>(self).PurchaseEventArray;
  eng::Object* popup = popups ? (*popups)[static_cast<size_t>(clock.kind)].get() : nullptr;
  // A popup that is gone ends its own timer here, so closing code need not stop it.
  if (popup == nullptr) {
    AsBehaviour(self).cancel_invoke(clock.timer);
    return;
  }
  const int64_t now = devicetime::Now();
  const int64_t hours = net::Int64Or(GDM::systemdataTemplate(clock.endHour, Sys::value2));
  const std::array<std::string, 1> args{shop::SaleEndCountDown(now, hours)};
  ui::SetLabelAt(popup, clock.label,
                 Util::FormatText(TextManager::Instance().GetString("PB_TEXT_UNTILSALEEND"), args));
}

}  // namespace

void ProcessButtonPurchaseEventPart::UpdateLunchPackageTime() {
  Tick(*this, {PurchaseEvent::LunchPackage, SysRow::LunchPackageTime, "time", "UpdateLunchPackageTime"});
}

void ProcessButtonPurchaseEventPart::UpdateRamenPackageTime() {
  Tick(*this, {PurchaseEvent::RamenPackage, SysRow::RamenPackageTime, "Warning1/Date", "UpdateRamenPackageTime"});
}

void ProcessButtonPurchaseEventPart::UpdateUdonPackageTime() {
  Tick(*this, {PurchaseEvent::UdonPackage, SysRow::UdonPackageTime, "Warning1/Date", "UpdateUdonPackageTime"});
}

// Lights the dot when a day of the current charge group has state "1". States are separated by '#'
// and day N is at position N - 1: with "0#1#2", a row with daycount 2 reads the second state and
// lights it.
void ProcessButtonDailyChargePart::UpdateDailyChargeContinuityRedPoint(std::string chargedata) {
  ProcessButton& self = ControllerOf(*this);
  const GameManagerStoreSettingsPart* game = LivePart<GameManagerStoreSettingsPart>();
  const std::string& charge = RunningEventsOf(self).dailyCharge;
  // A group set by the server goes before the running event's own. With neither, the method
  // returns and leaves the dot as it was.
  const bool serverGroup = game != nullptr && !game->dailyCharge_new.empty();
  if (!serverGroup && charge.empty()) return;
  auto& red = PartOf<ProcessButtonRedPointPart>(self);
  // Switched off first, so the dot stays lit only if a row below earns it.
  red.SetRedPointInfo(RP::dailyChargeContinuity, false);
  const std::string group = serverGroup ? game->dailyCharge_new : charge;
  const std::vector<std::string_view> states = net::SplitView(chargedata, '#');
  for (int32_t row = 1; row < GDM::dailycharge.Rows(); ++row) {
    if (GDM::dailycharge(row, Charge::index).empty() || GDM::dailycharge(row, Charge::type) != group) continue;
    const int64_t day = net::Int64Or(GDM::dailycharge(row, Charge::daycount));
    // Days below 1 and days past the end of the record are ruled out before the index is used; the
    // order of these tests keeps the access in range.
    if (day < 1 || static_cast<size_t>(day - 1) >= states.size() || states[static_cast<size_t>(day - 1)] != "1") continue;
    red.SetRedPointInfo(RP::dailyChargeContinuity, true);
    red.updateredpoint();
    // One matching day is enough, so the remaining rows are not looked at.
    return;
  }
}
