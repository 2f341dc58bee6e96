// Item dissolve and evolution, one at a time and in bulk, and the grouped upgrade-all.
#include <string>

#include "game/client/sound/sound_manager.h"
#include "game/data/playerinfo.h"
#include "game/items/item_growth_rules.h"
#include "game/items/process_button_item_dissolve_part.h"
#include "game/items/process_button_item_evolution_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/network_manager.h"
#include "game/data/text_fields.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"

namespace {

using TP = Totalpacket_type;
using Ask = ProcessButtonConfirmPart::eAskType;

void Click() { SoundManager::Instance().Play(SoundType::SE_ButtonClick); }

}  // namespace

// Checks the item and asks for confirmation; the dissolve itself is not sent from here. Text that
// is not a number, or a missing player, ends it silently.
void ProcessButtonItemEvolutionPart::SendItemDissolve(std::string uniqueIndex) {
  ProcessButton& ui = ControllerOf(*this);
  const playerinfo* player = Player();
  const std::optional<int32_t> unique = net::ReadInt32(uniqueIndex);
  if (player == nullptr || !unique) return;
  std::string refusal;
  // CanDissolve fills refusal with the text key of its reason, which becomes the message body.
  if (!item_growth::CanDissolve(*player, *unique, refusal)) {
    Click();
    return PartOf<ProcessButtonMessagePart>(ui).MessageBox_TextKey(false, "", "PB_TEXT_ITEMDISASSEMBLE", refusal, "main");
  }
  // No new question is put while the flag is set.
  if (PartOf<ProcessButtonItemDissolvePart>(ui).sendingItemDissolve) return;
  PartOf<ProcessButtonConfirmPart>(ui).askpopup({}, Ask::ItemDissolve, uniqueIndex, true, 0.f);
}

// Clears the flag half a second after the routine starts, whether or not a reply has come.
eng::Routine ProcessButtonItemDissolvePart::delaySendingDissolveFlagChange() {
  co_await eng::seconds(0.5f);
  sendingItemDissolve = false;
}

// Passes the id on as received, with no check of level, lock or grade on this side.
void ProcessButtonItemEvolutionPart::SendItemEvolution(std::string uniqueIndex) {
  Click();
  NetworkManager::Instance().SendPacket(PACKETTYPE::PT_evolution, "1", uniqueIndex);
}

void ProcessButtonItemEvolutionPart::SendItemEvolutionAll() {
  ProcessButton& ui = ControllerOf(*this);
  const playerinfo* player = Player();
  // A missing player gives the same empty list as having nothing to evolve, so both end in the
  // message. EvolveAllList takes at most ten items, so a larger stock needs several requests.
  const std::string list = player != nullptr ? item_growth::EvolveAllList(*player) : "";
  if (list.empty()) {
    return PartOf<ProcessButtonMessagePart>(ui).MessageBox_TextKey(false, "", "PB_TEXT_ITEMEVOLVEALL",
                                                                   "PB_TEXT_NOITEMTOEVOLVE", "main");
  }
  PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(TP::ItemEvolutionAll, list, "", true);
}

// Sends no item list and makes no check here, unlike the two bulk requests around it.
void ProcessButtonItemEvolutionPart::SendItemUpgradeEvolutionAll() {
  PartOf<ProcessButtonRequestPart>(ControllerOf(*this)).sendtotalpacket(TP::ItemUpgradeEvolutionAll, "", "", true);
}

void ProcessButtonItemEvolutionPart::SendItemUpgradeAll() {
  ProcessButton& ui = ControllerOf(*this);
  const playerinfo* player = Player();
  // Each group names a base and the materials it uses up, in the form UpgradeAllGroups builds;
  // empty means that no base found a material.
  const std::string groups = player != nullptr ? item_growth::UpgradeAllGroups(*player) : "";
  if (groups.empty()) {
    return PartOf<ProcessButtonMessagePart>(ui).MessageBox_TextKey(false, "", "PB_TEXT_ITEMUPGRADEALL",
                                                                   "PB_TEXT_NOITEMTOUPGRADE", "main");
  }
  PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(TP::ItemUpgradeAll, groups, "", true);
}
