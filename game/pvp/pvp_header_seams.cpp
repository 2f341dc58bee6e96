#include "game/pvp/game_manager_pvp_header_part.h"

#include "game/seams.h"

void GameManagerPvpHeaderPart::Header_enterpvp(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_enterpvp", header.Describe());
}

void GameManagerPvpHeaderPart::Header_enterPvPTotal(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_enterPvPTotal", header.Describe());
}

void GameManagerPvpHeaderPart::Header_loadPvPTotalList(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_loadPvPTotalList", header.Describe());
}

void GameManagerPvpHeaderPart::Header_pvpTotalNewsList(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_pvpTotalNewsList", header.Describe());
}

void GameManagerPvpHeaderPart::Header_pvpTotalRewardLastSeason(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_pvpTotalRewardLastSeason", header.Describe());
}

void GameManagerPvpHeaderPart::Header_DirtyFightTotalEnter(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_DirtyFightTotalEnter", header.Describe());
}

void GameManagerPvpHeaderPart::Header_RespectHallofFame(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_RespectHallofFame", header.Describe());
}

void GameManagerPvpHeaderPart::Header_RespectHallofFameList(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_RespectHallofFameList", header.Describe());
}

void GameManagerPvpHeaderPart::Header_loadPvpList(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_loadPvpList", header.Describe());
}

void GameManagerPvpHeaderPart::Header_ContestRewardReddot(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_ContestRewardReddot", header.Describe());
}
