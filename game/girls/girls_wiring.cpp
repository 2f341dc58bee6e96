#include "game/girls/girls_wiring.h"

#include "game/events/events_links.h"
#include "game/girls/girls_state.h"
#include "game/girls/process_button_girl_state_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_access.h"

void WireGirlsLinks() {
  EventsLinks& events = LinksAboveEvents();
  events.dategirldbindex = [](ProcessButton& ui) { return GirlsStateOf(ui).dategirldbindex; };
  events.friendShipTutorialClickCount = [](ProcessButton& ui) {
    return PartOf<ProcessButtonGirlStatePart>(ui).friendShipTutorialClickCount;
  };
}
