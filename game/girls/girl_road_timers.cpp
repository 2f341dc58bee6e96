// The girl road's repeating timers run on the controller's own behaviour.
#include <string_view>

#include "game/girls/process_button_girl_road_part.h"
#include "game/ui/process_button.h"

namespace {
constexpr std::string_view kRegenTimer = "UpdateHuntingPointRegenTime";
}

void ProcessButtonGirlRoadPart::StartRegenClock() {
  ProcessButton& self = ControllerOf(*this);
  // A second timer would tick the clock twice a second.
  if (self.is_invoking(kRegenTimer)) return;
  self.invoke_repeating(std::string(kRegenTimer), 0, 1, [&self] { self.UpdateHuntingPointRegenTime(); });
}

void ProcessButtonGirlRoadPart::StopRegenClock() { ControllerOf(*this).cancel_invoke(kRegenTimer); }

void ProcessButtonGirlRoadPart::After(std::string name, float seconds, std::function<void()> call) {
  ControllerOf(*this).invoke(std::move(name), seconds, std::move(call));
}
