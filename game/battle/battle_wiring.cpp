/*
 * Fills the hooks through which the events feature reaches the adventure battle: its field object,
 * its enemy guide and the end of the tutorial fight. Each hook asks for the adventure part when it
 * is called, so wiring can happen before any fight exists.
 */
#include "game/battle/battle_wiring.h"

#include <string>

#include "engine/core/object.h"
#include "game/battle/adventure/live_adventure.h"
#include "game/battle/adventure/process_button_adventure_part.h"
#include "game/events/events_links.h"
#include "game/net/game_manager_access.h"
#include "game/net/network_manager.h"
#include "game/ui/process_button_access.h"

void WireBattleLinks() {
  EventsLinks& events = LinksAboveEvents();
  events.adventurePvpField = [](ProcessButton& ui) -> eng::Object* {
    adventure::LiveAdventure* live = PartOf<ProcessButtonAdventurePart>(ui).Live();
    return live != nullptr ? live->PVPFieldObj.get() : nullptr;
  };
  events.StopEnemyGuide = [](ProcessButton& ui) {
    adventure::LiveAdventure* live = PartOf<ProcessButtonAdventurePart>(ui).Live();
    if (live != nullptr && live->Battle() != nullptr) live->Battle()->StopEnemyGuide();
  };
  // The tutorial's own fight reports its end when the tutorial does.
  events.finishTutorialAdventure = [](ProcessButton& ui) {
    auto& adventure = PartOf<ProcessButtonAdventurePart>(ui);
    if (adventure.isTutorial_adventure) {
      // An empty result is sent as "1", so with `adventureIndex` 3 the packet carries "1" and "3".
      const std::string result = adventure.adventureResult.empty() ? std::string("1") : adventure.adventureResult;
      NetworkManager::instance().SendPacket(PACKETTYPE::PT_finishadventure, result,
                                            std::to_string(adventure.adventureIndex));
      // Clearing the flag makes a second call send nothing, so one tutorial fight is reported
      // once.
      adventure.isTutorial_adventure = false;
    }
  };
}
