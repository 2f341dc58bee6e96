/*
 * Handles the supply screen's collect buttons and the lobby controls around it. A collect request
 * goes out only if the matching count label shows something ready, and a delayed routine then
 * moves the tutorial on. Nothing is credited here; the code just sends the packet. BindHandlers
 * publishes the methods under string names for the UI to call.
 */
#include <array>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/lobby/lobby_links.h"
#include "game/lobby/process_button_supply_part.h"
#include "game/lobby/supply_stock.h"
#include "game/net/network_manager.h"
#include "game/net/request_kinds.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"

namespace {

constexpr std::array<const char*, 3> kCountLabels{"Money/AbilityMoney", "Ticket/TicketCount", "Ability/AbilityCount"};

// Whether the stock's count label, as the last tick wrote it, shows units ready.
bool Ready(eng::Object& screen, const char* path) {
  // Goes by the displayed text, so the answer is as fresh as the label. Only a count part of
  // exactly "0" means nothing is ready; a missing label counts as not ready too.
  const auto* label = screen.find<eng::ui::Label>(path);
  return label != nullptr && supply::CountPart(label->text()) != "0";
}

}  // namespace

// Types 1 to 3 collect one stock, with type 1 reading the first count label, and 4 collects all.
// Other values are dropped without a request.
void ProcessButtonSupplyPart::getstatfortime(int32_t type) {
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(*this).supplyobj.get();
  if (screen == nullptr) return;
  if (type == 4) {
    bool any = false;
    // One ready stock is enough to send the collect-all request.
    for (const char* path : kCountLabels) any = Ready(*screen, path) || any;
    if (!any) return;
  } else if (type >= 1 && type <= 3) {
    if (!Ready(*screen, kCountLabels[static_cast<size_t>(type - 1)])) return;
  } else {
    return;
  }
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_GetStatforTime, type);
  // Runs on its own clock and does not wait for the reply.
  AsBehaviour(ControllerOf(*this)).start_routine(DelayGuideAfterCollect());
}

// The lobby girl's talk box and supply button lead here.
void ProcessButtonSupplyPart::GoToSupply() {
  SoundManager::Instance().Play(SoundType::Button10);
  PartOf<ProcessButtonSwitchPart>(*this).ChangeUI(ProcessButtonCorePart::UI_STATE::Supply, "");
}

void ProcessButtonSupplyPart::btnGetAllClick() {
  // The click sounds even when getstatfortime then finds nothing to collect.
  SoundManager::Instance().Play(SoundType::Button12);
  getstatfortime(4);
}

eng::Routine ProcessButtonSupplyPart::DelayGuideAfterCollect() {
  co_await eng::seconds(1.2f);
  ProcessButton& ui = ControllerOf(*this);
  // Fetched after the wait, so the tutorial step is the one current at that moment, not at the
  // click.
  const LobbyLinks& tutorial = LinksAboveLobby();
  tutorial.ProcessTutorial(ui, tutorial.tutorialsubindex(ui), false);
}

void ProcessButtonSupplyPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  // The strings are the lookup keys, so renaming a method must leave its string as the UI uses it.
  t.add<&ProcessButtonSupplyPart::getstatfortime>("getstatfortime");
  t.add<&ProcessButtonSupplyPart::btnGetAllClick>("btnGetAllClick");
  t.add<&ProcessButtonSupplyPart::GoToSupply>("GoToSupply");
  t.add<&ProcessButtonSupplyPart::OpenMyPower>("OpenMyPower");
}

// The lobby's power panel opens and closes its details view.
void ProcessButtonSupplyPart::OpenMyPower(bool open) {
  eng::Object* panel = PartOf<ProcessButtonCorePart>(*this).LobbyPower.get();
  if (panel == nullptr) return;
  SoundManager::Instance().Play(SoundType::Button12);
  eng::Object* details = panel->find("OnOff");
  if (details == nullptr) return;
  details->set_active(open);
  // Set only on opening, once the view is active, to tie the back key to the view's Sprite object;
  // closing leaves the back key action as it is.
  if (open) BackKeyManager::SetBackKeyAction(panel->find("OnOff/Sprite"));
}
