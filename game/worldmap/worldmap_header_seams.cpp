#include "game/worldmap/game_manager_worldmap_header_part.h"

#include "game/seams.h"

void GameManagerWorldmapHeaderPart::Header_VIPDailyScheduleInfo(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_VIPDailyScheduleInfo", header.Describe());
}
