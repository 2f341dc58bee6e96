#include "game/worldmap/game_manager_worldmap_header_part.h"

#include "game/seams.h"

void GameManagerWorldmapHeaderPart::Header_GetAllLegendDungeonUserData(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_GetAllLegendDungeonUserData", header.Describe());
}

void GameManagerWorldmapHeaderPart::Header_UpdateLegendDungeonInfoRedPoint(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_UpdateLegendDungeonInfoRedPoint", header.Describe());
}
