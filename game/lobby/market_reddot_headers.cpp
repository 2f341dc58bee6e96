#include "engine/core/handle.h"
#include "game/lobby/game_manager_lobby_header_part.h"
#include "game/lobby/process_button_market_played_part.h"
#include "game/ui/process_button_access.h"

void GameManagerLobbyHeaderPart::Header_UpdateCookieMarketRedPoint(const ReplyHeader& header) {
  // The flag is not read: the server answers whether the market was played either way.
  if (ProcessButton* ui = LiveProcessButton()) PartOf<ProcessButtonMarketPlayedPart>(*ui).marketPlayed = header.field(3);
}
