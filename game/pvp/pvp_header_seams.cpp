/*
 * Passes the reward header's description to the seam under its name.
 */
#include "game/pvp/game_manager_pvp_header_part.h"

#include "game/seams.h"

void GameManagerPvpHeaderPart::Header_ContestRewardReddot(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_ContestRewardReddot", header.Describe());
}
