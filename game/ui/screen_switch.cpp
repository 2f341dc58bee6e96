#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/data/player/slot_array.h"
#include "game/net/request_kinds.h"
#include "game/ui/process_button.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/screen_switch_hook.h"
#include "game/ui/ui_state_cases.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;

// The ten reward screens find the ranking-event working data as the event lobby left it.
bool KeepsRankingEventData(UI state) {
  switch (state) {
    case UI::rankingeventreward:
    case UI::rankingeventreward2:
    case UI::rankingeventreward3:
    case UI::rankingeventreward4:
    case UI::rankingeventreward5:
    case UI::rankingeventreward6:
    case UI::rankingeventreward7:
    case UI::rankingeventreward8:
    case UI::rankingeventreward9:
    case UI::rankingeventreward10:
      return true;
    default:
      return false;
  }
}

}  // namespace

void ProcessButtonSwitchPart::ChangeUI(UI_STATE state, std::string actionvalue) {
  SwitchUI(state, ui::FindUIStateCase(state), std::move(actionvalue));
}

void ProcessButtonSwitchPart::SwitchUI(UI_STATE state, const UIStateCase* entry, std::string actionvalue) {
  ProcessButton& self = ControllerOf(*this);
  // A build may ask for its own state once more (an ended offer asks for its screen anew,
  // which then goes on); a third ask within one chain of builds is a loop.
  int running = 0;
  for (const auto& [building, value] : uiBuilding) running += building == state && value == actionvalue;
  if (running >= 2) {
    eng::log_error("ProcessButton::ChangeUI({}, \"{}\") asked again while its build runs twice; refused", Idx(state),
                   actionvalue);
    return;
  }
  const uint64_t serial = ++uiSwitchSerial;
  eng::log_debug("ProcessButton::ChangeUI({}, \"{}\") from {}", Idx(state), actionvalue, Idx(PartOf<ProcessButtonCorePart>(self).curUIState));
  if (entry != nullptr && !ui::ScreenBuilt(state)) {
    // Nothing would replace what the switch tears down: the player stays where they are.
    eng::log_info("ProcessButton::ChangeUI({}): {} is not built yet; the shown screen stays", Idx(state),
                  ProcessButtonCorePart::UIStateNameOf(state));
    return;
  }

  if (!KeepsRankingEventData(state)) {
    PartOf<ProcessButtonCorePart>(self).rankingeventschedule_Temp.Reset();
    PartOf<ProcessButtonCorePart>(self).isMainEvent = false;
    PartOf<ProcessButtonCorePart>(self).rankingeventschduleindex_temp.clear();
    PartOf<ProcessButtonCorePart>(self).rankingeventindex_Temp.clear();
    PartOf<ProcessButtonCorePart>(self).rankingeventNum.clear();
  }

  for (auto& root : PartOf<ProcessButtonCorePart>(self).MainUIObj) {
    if (eng::Object* obj = root.get()) obj->set_active(false);
  }
  // The UI root's panels of the introduction and the girl lists go with the screen that
  // showed them; nothing else hides them.
  for (const char* panel : ui::kStagePanels) PartOf<ProcessButtonCorePart>(self).UpdateUI(panel, false);
  const auto& girlsLoading = Features().calls.NomalGirlLoad;
  const bool keepAlbum = girlsLoading && girlsLoading();
  for (std::size_t tab = 0; tab < PartOf<ProcessButtonCorePart>(self).menuTapObj.size(); ++tab) {
    if (tab == static_cast<std::size_t>(ProcessButtonCorePart::eMenuTap::FaceGram) && keepAlbum) continue;
    if (eng::Object* obj = PartOf<ProcessButtonCorePart>(self).menuTapObj[tab].get()) obj->destroy();
  }
  PartOf<ProcessButtonPopupPart>(self).DestroyObjects();
  PartOf<ProcessButtonPopupPart>(self).inititemupgrade();
  // The supply screen is kept for the next visit, not torn down.
  if (eng::Object* supply = PartOf<ProcessButtonScreensPart>(self).supplyobj.get()) supply->set_active(false);

  RememberShownState();
  ++ui::screenSwitchesStarted;
  if (ui::onScreenSwitch) ui::onScreenSwitch({Idx(state), Idx(PartOf<ProcessButtonCorePart>(self).LastUIState), actionvalue});

  if (entry != nullptr) {
    if (entry->lobbyRecheck != nullptr) PartOf<ProcessButtonCorePart>(self).*(entry->lobbyRecheck) = false;
    eng::Object* screen = nullptr;
    if (entry->build != nullptr) {
      uiBuilding.emplace_back(state, actionvalue);
      screen = entry->build(self, std::move(actionvalue));
      uiBuilding.pop_back();
    }
    // A switch asked for inside the build has recorded its own state; this one ends here.
    if (serial != uiSwitchSerial) return;
    if (screen != nullptr && !entry->backKey.empty()) BackKeyManager::SetBackKeyAction(screen->find(entry->backKey));
    if (entry->request != Totalpacket_type::None) PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(entry->request, "", "", false);
    if (serial != uiSwitchSerial) return;
  }
  PartOf<ProcessButtonCorePart>(self).curUIState = state;
}

void ProcessButtonSwitchPart::RememberShownState() {
  ProcessButton& self = ControllerOf(*this);
  const bool storeTwice = PartOf<ProcessButtonCorePart>(self).curUIState == UI_STATE::store && PartOf<ProcessButtonCorePart>(self).LastUIState == UI_STATE::store;
  PartOf<ProcessButtonCorePart>(self).LastUIState = storeTwice ? UI_STATE::lobby : PartOf<ProcessButtonCorePart>(self).curUIState;
}

void ProcessButtonSwitchPart::DelayChangeUI(UI_STATE state, float time, std::string actionvalue) {
  AsBehaviour(ControllerOf(*this)).start_routine(delaymenuui(time, state, std::move(actionvalue)));
}

eng::Routine ProcessButtonSwitchPart::delaymenuui(float time, UI_STATE state, std::string actionvalue) {
  co_await eng::seconds(time);
  ChangeUI(state, std::move(actionvalue));
}

void ProcessButtonSwitchPart::delayChangeUI(eng::ui::ObjectRef /*clicked*/, UI_STATE state, std::string actionvalue) {
  ProcessButton& self = ControllerOf(*this);
  if (state != UI_STATE::AttendanceReward) {
    SoundManager::Instance().Play(SoundType::Button12);
    if (state == UI_STATE::firstcharge) {
      // The first-charge offer opens over the shown screen; the screen does not change.
      if (const auto& open = Features().calls.OpenFirstChargeOffer) open(self, actionvalue);
      return;
    }
  }
  DelayChangeUI(state, 0, std::move(actionvalue));
}

void ProcessButtonSwitchPart::changeMenu(ProcessButtonCorePart::eMenuTap tab) {
  if (tab != ProcessButtonCorePart::eMenuTap::dailyReward) return;
  if (const auto& update = Features().calls.UpdateDailyReward) update(0, "0");
}
