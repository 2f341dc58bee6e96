// The girls' share of the controller's frame: the date gauge and the search prices.
#include <fmt/format.h>

#include <string>

#include "engine/core/object.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/girls/girls_state.h"
#include "game/girls/process_button_girls_ticks_part.h"
#include "game/ui/loop_support.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/screen_parts.h"

using loops::SetText;
using loops::Shown;

// Slides the gauge from the old points to the new over one second of summed frame time. With from
// 10, to 30, max 100 and a back 400 wide, each point is 4 wide. At half a second the value is 20,
// so the label reads "20 / 100", the gauge is 80 wide, the target bar 120, and the girl stands at
// x -198.
void ProcessButtonGirlsTicksPart::UpdateDateGauge(float dt) {
  ProcessButton& self = ControllerOf(*this);
  if (!GirlsStateOf(self).isdategage) return;
  const auto clear = [&self] {
    GirlsStateOf(self).isdategage = false;
    GirlsStateOf(self).dategagepointtime = 0;
    GirlsStateOf(self).dategagepointfrom = GirlsStateOf(self).dategagepointTo = GirlsStateOf(self).datepointMax = GirlsStateOf(self).dategagegirlindex = 0;
  };
  // With the date screen gone there is nothing to draw on, so the run is dropped instead of
  // resuming halfway when the screen is next built.
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).date.get();
  if (screen == nullptr) {
    clear();
    return;
  }
  GirlsStateOf(self).dategagepointtime += dt;
  // The gauge stops at its target: the last frame of the second would otherwise carry it
  // past. Within a tenth of a millisecond of the second counts as there.
  const float t = GirlsStateOf(self).dategagepointtime >= 0.9999f ? 1.0f : GirlsStateOf(self).dategagepointtime;
  const float value = t * static_cast<float>(GirlsStateOf(self).dategagepointTo - GirlsStateOf(self).dategagepointfrom) +
                      static_cast<float>(GirlsStateOf(self).dategagepointfrom);
  const auto* back = dateParts.Get<eng::ui::Sprite>(*screen, "Tab/GageBack");
  const float width = back != nullptr ? back->width() : 0;
  // A maximum of 0 gives 0 per point, which avoids dividing by zero and leaves both bars empty.
  const float perPoint = GirlsStateOf(self).datepointMax > 0 ? width / static_cast<float>(GirlsStateOf(self).datepointMax) : 0;
  SetText(dateParts.Get<eng::ui::Label>(*screen, "Tab/GageBack/Label"),
          fmt::format("{} / {}", static_cast<int32_t>(value), GirlsStateOf(self).datepointMax));
  if (auto* gauge = dateParts.Get<eng::ui::Sprite>(*screen, "Tab/GageBack/CurrentGage")) {
    // The cast drops the fraction, so the bar grows in whole units.
    gauge->set_width(static_cast<float>(static_cast<int32_t>(value * perPoint)));
  }
  if (auto* target = dateParts.Get<eng::ui::Sprite>(*screen, "Tab/GageBack/CurrentGage2")) {
    target->set_width(static_cast<float>(static_cast<int32_t>(static_cast<float>(GirlsStateOf(self).dategagepointTo) * perPoint)));
  }
  if (eng::Object* girl = dateParts.Get(*screen, "Girl")) {
    eng::Vec3 at = girl->position();
    at.x = value * perPoint - 278;
    girl->set_position(at);
  }
  // Clearing comes last because it zeroes the target and maximum that the final frame has just
  // drawn from.
  if (t >= 1) clear();
}

void ProcessButtonGirlsTicksPart::UpdateSearchPrices(eng::Micros now) {
  ProcessButton& self = ControllerOf(*this);
  // Due once its time has come, so 20 ms frames step every frame.
  if (now < PartOf<ProcessButtonCorePart>(self).searchitemtime) return;
  // Counted from now and not from the missed due time, so a long frame costs one step and is not
  // caught up afterwards.
  PartOf<ProcessButtonCorePart>(self).searchitemtime = now + loops::kStep;
  // While the girl detail is open the prices hold still, though the timer above keeps moving.
  if (PartOf<ProcessButtonScreensPart>(self).SearchChoice_Girldetail.alive()) return;
  for (size_t i = 0; i < GirlsStateOf(self).searchchoiceItem.size(); ++i) {
    eng::Object* choice = GirlsStateOf(self).searchchoiceItem[i].get();
    if (choice == nullptr) continue;
    int32_t& price = GirlsStateOf(self).searchitempricevalue_from[i];
    const int32_t target = GirlsStateOf(self).searchitempricevalue_to[i];
    // A negative target is none yet; a real one is never below 0.
    if (target < 0 || target >= price) continue;
    // Falls by one per step until it meets the target: 12 with a target of 10 goes to 11, then 10,
    // and then the check above skips it.
    --price;
    // The stored price has already dropped; only the label is left alone while the failure panel
    // shows.
    if (!Shown(searchParts[i].TryGet(*choice, "Result/failback"))) {
      SetText(searchParts[i].Get<eng::ui::Label>(*choice, "ButtonSpe/Icon/Amount"), std::to_string(price));
    }
  }
}
