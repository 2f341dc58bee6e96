/*
 * Fills in the function links through which the events and lobby code reach girl data, so that
 * those layers need not include the girls parts. Each link looks up its part from the controller
 * or manager it is given, and keeps no state of its own. WireGirlsLinks must run before a link is
 * used.
 */
#include "game/girls/girls_wiring.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "game/events/events_links.h"
#include "game/girls/game_manager_girls_part.h"
#include "game/girls/girls_state.h"
#include "game/girls/process_button_girl_state_part.h"
#include "game/lobby/lobby_links.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_access.h"

void WireGirlsLinks() {
  EventsLinks& events = LinksAboveEvents();
  events.dategirldbindex = [](ProcessButton& ui) { return GirlsStateOf(ui).dategirldbindex; };
  events.friendShipTutorialClickCount = [](ProcessButton& ui) {
    return PartOf<ProcessButtonGirlStatePart>(ui).friendShipTutorialClickCount;
  };
  LobbyLinks& lobby = LinksAboveLobby();
  lobby.nextCallGirl = [](GameManager& game) -> std::optional<int32_t> {
    auto& queue = PartOf<GameManagerGirlsPart>(game).callgirlQueue;
    // An empty queue is a normal answer, and front() on it would be undefined.
    if (queue.empty()) return std::nullopt;
    // The id is copied out first, because pop_front destroys the entry it is read from.
    const int32_t girl = queue.front().girlid;
    queue.pop_front();
    return girl;
  };
  lobby.showcallgirl = [](GameManager& game, int32_t girlid, int32_t level, std::string title) {
    PartOf<GameManagerGirlsPart>(game).showcallgirl(girlid, level, std::move(title));
  };
}
