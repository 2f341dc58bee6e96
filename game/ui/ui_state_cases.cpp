#include "game/ui/ui_state_cases.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/ui/process_button.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_switch_part.h"

namespace {

using S = ProcessButtonCorePart::UI_STATE;
using T = Totalpacket_type;

using namespace ui::state_rows;

// The states the controller's own parts end: the lobby, and those that only tear down or
// only send their request. Each feature registers the states it builds
// (`FeatureRegistry::uiStates`).
const UIStateCase kSharedCases[] = {
    Case(S::lobby, &Run<&ProcessButtonSwitchPart::Build_lobby>),
    Case(S::pvpfight, nullptr),
    Case(S::worldboss, nullptr),
    Case(S::darkgirl, nullptr),
    Case(S::rewardlastevent, nullptr, {}, T::rewardlastevent),
    Case(S{51}, nullptr),
    Case(S{52}, nullptr),
    Case(S{53}, nullptr),
    Case(S{54}, nullptr),
    Case(S{55}, nullptr),
    Case(S{56}, nullptr),
    Case(S::DirtyFight, nullptr, {}, T::DirtyFightMainInfo),
    Case(S::freeFightPackage, nullptr),
    Case(S::freeFightSpecialPackage, nullptr),
    Case(S::GuildMembersContribution, nullptr),
    Case(S::noticemessage, nullptr, {}, T::noticemessage),
    Case(S::DirtyFightTotal, nullptr, {}, T::DirtyFightTotalMainInfo),
    Case(S::coffeehouse, nullptr, {}, T::getCoffeeHouseInfo),
    Case(S::MysteryDungeonSummonActBossPopUp, nullptr),
};

// Every state in state order, gathered once from the shared cases and the features'; a
// state nobody registers tears down only, and one registered twice keeps its first case.
const std::array<UIStateCase, ProcessButtonCorePart::kLastUIState>& Cases() {
  static const auto cases = [] {
    std::array<UIStateCase, ProcessButtonCorePart::kLastUIState> all{};
    std::array<bool, ProcessButtonCorePart::kLastUIState> seen{};
    for (std::size_t i = 0; i < all.size(); ++i) all[i].state = S{static_cast<int32_t>(i + 1)};
    auto take = [&](const UIStateCase& entry) {
      const auto n = static_cast<int32_t>(entry.state);
      if (n < 1 || n > ProcessButtonCorePart::kLastUIState) {
        eng::log_error("screen switch: a case for state {} outside 1 to {}", n, ProcessButtonCorePart::kLastUIState);
        return;
      }
      const auto at = static_cast<std::size_t>(n - 1);
      if (seen[at]) {
        eng::log_error("screen switch: state {} has two cases", n);
        return;
      }
      seen[at] = true;
      all[at] = entry;
    };
    for (const UIStateCase& entry : kSharedCases) take(entry);
    for (const UIStateCase& entry : Features().uiStates) take(entry);
    return all;
  }();
  return cases;
}

// The states whose screen only reaches a seam: switching to one would hide the shown
// screen and show nothing, so the switch leaves it. Building a screen deletes its line.
constexpr std::array<S, 0> kScreensNotBuilt{};

}  // namespace

namespace ui {

std::span<const ProcessButtonCorePart::UI_STATE> ScreensNotBuilt() { return kScreensNotBuilt; }

bool ScreenBuilt(ProcessButtonCorePart::UI_STATE state) {
  return std::find(std::begin(kScreensNotBuilt), std::end(kScreensNotBuilt), state) == std::end(kScreensNotBuilt);
}

std::span<const UIStateCase> UIStateCases() { return Cases(); }

const UIStateCase* FindUIStateCase(ProcessButtonCorePart::UI_STATE state) {
  const auto n = static_cast<int32_t>(state);
  if (n < 1 || n > ProcessButtonCorePart::kLastUIState) return nullptr;
  return &Cases()[static_cast<std::size_t>(n - 1)];
}

}  // namespace ui
