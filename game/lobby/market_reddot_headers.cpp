#include "game/lobby/lobby_header_seams.h"
#include "game/ui/process_button.h"

void GameManagerLobbyHeaderPart::Header_UpdateCookieMarketRedPoint(const ReplyHeader& header) {
  // The flag is not read: the server answers whether the market was played either way.
  if (ProcessButton* ui = ProcessButton::instance.get()) ui->marketPlayed = header.field(3);
}
