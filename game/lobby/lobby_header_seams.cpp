#include "game/lobby/lobby_header_seams.h"

#include "game/seams.h"

void GameManagerLobbyHeaderPart::Header_changesetup(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_changesetup", header.Describe());
}

void GameManagerLobbyHeaderPart::Header_studyComplate(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_studyComplate", header.Describe());
}

void GameManagerLobbyHeaderPart::Header_studyComplateAll(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_studyComplateAll", header.Describe());
}
