/*
 * Reports the evolution reply header through a seam and does nothing more.
 */
#include "game/girls/girls_header_seams.h"

#include "game/seams.h"

void GameManagerGirlsHeaderPart::Header_PT_SevenEvolution(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_PT_SevenEvolution", header.Describe());
}

