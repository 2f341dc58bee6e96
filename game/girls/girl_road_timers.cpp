// The girl road's repeating timers run on the controller's own behaviour.
#include <string_view>

#include "engine/core/component.h"
#include "game/girls/process_button_girl_road_part.h"
#include "game/ui/process_button_access.h"

namespace {
constexpr std::string_view kRegenTimer = "UpdateHuntingPointRegenTime";
}

void ProcessButtonGirlRoadPart::StartRegenClock() {
  ProcessButton& self = ControllerOf(*this);
  // A second timer would tick the clock twice a second.
  if (AsBehaviour(self).is_invoking(kRegenTimer)) return;
  AsBehaviour(self).invoke_repeating(std::string(kRegenTimer), 0, 1, [&self] {
    PartOf<ProcessButtonGirlRoadPart>(self).UpdateHuntingPointRegenTime();
  });
}

void ProcessButtonGirlRoadPart::StopRegenClock() { AsBehaviour(ControllerOf(*this)).cancel_invoke(kRegenTimer); }

void ProcessButtonGirlRoadPart::After(std::string name, float seconds, std::function<void()> call) {
  AsBehaviour(ControllerOf(*this)).invoke(std::move(name), seconds, std::move(call));
}
