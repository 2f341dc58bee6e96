/*
 * Passes each call to the GameManagerCorePart that PartOf gives for the game, with arguments and
 * result unchanged. Only this source includes the game manager's header; callers get by with a
 * forward declaration.
 */
#include "support/harness/reply_entry.h"

#include "game/net/game_manager.h"

namespace test_support {

void ReceiveDataHeader(GameManager& game, std::string_view header) {
  PartOf<GameManagerCorePart>(game).ReceiveDataHeader(header);
}

ReplyBodyResult ReceiveDataST(GameManager& game, std::string_view body) {
  return PartOf<GameManagerCorePart>(game).ReceiveDataST(body);
}

ReplyBodyResult ReceiveSereverData(GameManager& game, std::string_view reply) {
  return PartOf<GameManagerCorePart>(game).ReceiveSereverData(reply);
}

bool ReceiveUserData(GameManager& game, std::string_view data) {
  return PartOf<GameManagerCorePart>(game).ReceiveUserData(data);
}

}  // namespace test_support
