#include "game/events/game_manager_events_header_part.h"

#include "game/seams.h"

void GameManagerEventsHeaderPart::Header_PeriodEventReward(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_PeriodEventReward", header.Describe());
}
