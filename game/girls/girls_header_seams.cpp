#include "game/girls/girls_header_seams.h"

#include "game/seams.h"

void GameManagerGirlsHeaderPart::Header_PT_dategetpoint(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_PT_dategetpoint", header.Describe());
}

void GameManagerGirlsHeaderPart::Header_PT_fireGirl(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_PT_fireGirl", header.Describe());
}

void GameManagerGirlsHeaderPart::Header_PT_SevenEvolution(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_PT_SevenEvolution", header.Describe());
}

void GameManagerGirlsHeaderPart::Header_PT_dategetpointOnce(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_PT_dategetpointOnce", header.Describe());
}
