/*
 * Placeholder bodies for reply headers: each passes its name and the described header to
 * seams::Seam, without reading header.success, so failed and successful replies are treated alike.
 */
#include "game/events/game_manager_events_header_part.h"

#include "game/seams.h"

void GameManagerEventsHeaderPart::Header_getrankingeventrank(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_getrankingeventrank", header.Describe());
}

void GameManagerEventsHeaderPart::Header_tutorialClear(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_tutorialClear", header.Describe());
}

void GameManagerEventsHeaderPart::Header_getUserMainEventDataForReddot(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_getUserMainEventDataForReddot", header.Describe());
}

