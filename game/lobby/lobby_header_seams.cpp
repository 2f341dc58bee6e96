#include "game/lobby/lobby_header_seams.h"

#include "game/seams.h"

void GameManagerLobbyHeaderPart::Header_SetCoffeeHouseScore(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_SetCoffeeHouseScore", header.Describe());
}
