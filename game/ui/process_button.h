#pragma once

#include <functional>
#include <vector>

#include "game/ui/frame_sections.h"
#include "game/ui/process_button_access.h"
#include "game/ui/ui_state_cases.h"

// What a feature hands the controller's machinery at set-up. Each feature fills it from its
// own `<feature>_registration.cpp` (`Register<Feature>`); game/stage/ says which features
// exist and in which order they register, so nothing here names a feature or a part.
struct FeatureRegistry {
  // Adds a feature's handlers to the controller's table, in registration order.
  std::vector<std::function<void(eng::ui::Handlers<ProcessButton>&)>> handlers;
  // The screen switch's cases of the states the feature builds (ui_state_cases.h).
  std::vector<UIStateCase> uiStates;
  // The feature's frame and once-a-second sections, by rank (frame_sections.h).
  std::vector<RankedSection<FrameStep>> frameSections;
  std::vector<RankedSection<SecondStep>> secondSections;
};

// Every feature's registrations, made once on first use (game/stage/features.cpp).
const FeatureRegistry& Features();
