// The shop's share of the controller's frame and tick: the VIP mileage gauge, the VIP
// store's week count-down, the purchase icons' shine and the package rows' day count-down.
#include <fmt/format.h>

#include <string>

#include "engine/core/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/client/util.h"
#include "game/data/player/device_time.h"
#include "game/lobby/process_button_lobby_banner_part.h"
#include "game/shop/process_button_daily_charge_part.h"
#include "game/shop/process_button_dia_store_part.h"
#include "game/shop/process_button_purchase_icons_part.h"
#include "game/shop/summon/process_button_vip_store_part.h"
#include "game/ui/loop_support.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/screen_parts.h"
#include "game/ui/time_text.h"

using loops::SetText;

namespace {

// Every row of a package screen's grid counts down to the end of the day.
void TickPackageRows(eng::Object* screen, std::string_view grid, int64_t now) {
  eng::Object* rows = screen != nullptr ? screen->find(grid) : nullptr;
  if (rows == nullptr) return;
  // The text is built once for the whole grid, since the rows share one deadline: the start of
  // today plus a day, minus now. At 22:30 that leaves an hour and a half, at midnight itself a
  // full day.
  const std::string text = timetext::Format(timetext::StartOfDay(now) + loops::kDay - now, timetext::Form::clock);
  for (size_t i = 0; i < rows->child_count(); ++i) {
    SetText(rows->child(i)->find<eng::ui::Label>("remaintime/Label"), text);
  }
}

}  // namespace

// Counts the shown mileage up to the current value, one step per call. vipTime is the clock of
// that count: it grows by dt while the count runs and returns to zero once the count arrives or
// the store screen is gone, so the next count starts at its beginning.
void ProcessButtonVipStorePart::UpdateVipMileage(float dt) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* store = PartOf<ProcessButtonScreensPart>(self).vipstoreobj.get();
  if (store == nullptr) {
    PartOf<ProcessButtonVipStorePart>(self).vipTime = 0;
    return;
  }
  if (PartOf<ProcessButtonVipStorePart>(self).vipmileageLastvalue < PartOf<ProcessButtonVipStorePart>(self).vipmileageCurvalue) {
    // The value is worked out before dt is added, so a new count takes its first step at time
    // zero.
    const int32_t shown = Util::GetUniformVelocity(0, PartOf<ProcessButtonVipStorePart>(self).vipmileageCurvalue, PartOf<ProcessButtonVipStorePart>(self).vipTime, 1.0f);
    PartOf<ProcessButtonVipStorePart>(self).vipmileageLastvalue = shown;
    PartOf<ProcessButtonVipStorePart>(self).vipTime += dt;
    auto* gauge = vipParts.Get<eng::ui::Sprite>(*store, "UserInfo/Gage");
    auto* gauge2 = vipParts.Get<eng::ui::Sprite>(*store, "UserInfo/Gage2");
    auto* label = vipParts.Get<eng::ui::Label>(*store, "UserInfo/Label");
    // Below grade 5 the two bars measure different things. With 150 shown, 300 current and a
    // maximum of 1000, Gage fills to 150/300 = 0.5, Gage2 to 300/1000 = 0.3, and the label reads
    // 150/1000. From grade 5 on, both bars get width 0 instead.
    if (PartOf<ProcessButtonVipStorePart>(self).vipmileagegrade < 5) {
      const auto share = [](int32_t part, int32_t whole) {
        // A whole of zero or less gives an empty bar instead of a division by zero.
        return whole > 0 ? eng::ui::clamp01(static_cast<float>(part) / static_cast<float>(whole)) : 0.0f;
      };
      if (gauge != nullptr) gauge->set_fill_amount(share(shown, PartOf<ProcessButtonVipStorePart>(self).vipmileageCurvalue));
      if (gauge2 != nullptr) gauge2->set_fill_amount(share(PartOf<ProcessButtonVipStorePart>(self).vipmileageCurvalue, PartOf<ProcessButtonVipStorePart>(self).vipmileageMax));
      SetText(label, fmt::format("{}/{}", shown, PartOf<ProcessButtonVipStorePart>(self).vipmileageMax));
    } else {
      if (gauge != nullptr) gauge->set_width(0);
      if (gauge2 != nullptr) gauge2->set_width(0);
      SetText(label, "Max");
    }
  }
  if (PartOf<ProcessButtonVipStorePart>(self).vipmileageLastvalue == PartOf<ProcessButtonVipStorePart>(self).vipmileageCurvalue) PartOf<ProcessButtonVipStorePart>(self).vipTime = 0;
}

void ProcessButtonVipStorePart::UpdateVipStoreWeek(eng::Micros now) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* store = PartOf<ProcessButtonScreensPart>(self).vipstoreobj.get();
  if (store == nullptr || PartOf<ProcessButtonCorePart>(self).vipstoretimecheck >= now) return;
  // The next check is set before the list is looked up, so a store without its list also waits out
  // the second.
  PartOf<ProcessButtonCorePart>(self).vipstoretimecheck = now + loops::kSecond;
  eng::Object* list = vipParts.Get(*store, "ProductScrollview/ProductList");
  if (list == nullptr) return;
  const int64_t seconds = devicetime::Now();
  const int32_t weekday = timetext::Weekday(seconds);
  // Days until the coming Monday, from 1 to 7: weekday 3 gives 5, weekday 0 gives 1. Monday has
  // its own case because (8 - 1) % 7 is 0, which would aim at the start of today and leave zero or
  // negative time.
  const int32_t toMonday = weekday == 1 ? 7 : (8 - weekday) % 7;
  const int64_t left = timetext::StartOfDay(seconds) + toMonday * 86400LL - seconds;
  // Wednesday at 10:00 leaves 5 * 86400 - 36000 = 396000 seconds, more than a day, so the text
  // counts in days. For the last 86400 seconds it turns into a clock.
  const std::string text = left <= 86400 ? timetext::Format(left, timetext::Form::clock)
                                         : loops::Text("GM_TENT_REMAIN_TIME1") +
                                               std::to_string(timetext::WholeDays(left)) + loops::Text("PB_TEXT_DAY");
  for (size_t i = 0; i < list->child_count(); ++i) {
    eng::Object* product = list->child(i);
    eng::Object* cover = product->try_find("timecover");
    if (cover == nullptr || !cover->active_self()) continue;
    SetText(cover->find<eng::ui::Label>("cover"), text);
  }
}

void ProcessButtonPurchaseIconsPart::UpdatePurchaseIcons() {
  ProcessButton& self = ControllerOf(*this);
  if (!PartOf<ProcessButtonCorePart>(self).MainUIObj[static_cast<size_t>(ProcessButtonCorePart::eMainUI::lobby)].alive()) return;
  eng::Object* grid = PartOf<ProcessButtonCorePart>(self).LobbymenuObj[static_cast<size_t>(ProcessButtonCorePart::eLobbyMenu::LobbyPurchaseItemGrid)].get();
  if (grid == nullptr) return;
  const eng::Object* rotation = PartOf<ProcessButtonScreensPart>(self).LobbyIconRotationPackageObj.get();
  for (size_t i = 0; i < grid->child_count(); ++i) {
    eng::Object* icon = grid->child(i);
    // The flag belongs to the icon's position in the grid. try_emplace adds false for a new
    // position and leaves an existing flag as it is, so the memory of a started shine lasts from
    // frame to frame.
    bool& started = PartOf<ProcessButtonPurchaseIconsPart>(self).playFlag_purchaseFX.try_emplace(static_cast<int32_t>(i), false).first->second;
    eng::Object* fx = icon->try_find("FX");
    if (fx == nullptr || (icon == rotation && PartOf<ProcessButtonPurchaseIconsPart>(self).rotationCover)) continue;
    fx->set_active(true);
    const auto* shine = fx->try_find<eng::ui::AnimationPlayer>("Reflection/Reflection");
    // A missing animation player counts as not playing. Until the player reports that it runs, the
    // flag alone keeps each frame from starting another routine.
    if ((shine == nullptr || !shine->playing()) && !started) {
      AsBehaviour(self).start_routine(PartOf<ProcessButtonLobbyBannerPart>(self).delayplayFX(
          3, static_cast<int32_t>(i), fx->try_find("Reflection/Reflection"), "purchase"));
      started = true;
    }
  }
}

void ProcessButtonDailyChargePart::TickDailyPackages(int64_t now) {
  TickPackageRows(PartOf<ProcessButtonScreensPart>(*this).dailypackageobj.get(), "NormalScroll/Grid", now);
}

// These rows hang under Grid2, the daily screen's under Grid.
void ProcessButtonDiaStorePart::TickDiaPackages(int64_t now) {
  TickPackageRows(PartOf<ProcessButtonScreensPart>(*this).diapackageobj.get(), "NormalScroll/Grid2", now);
}
