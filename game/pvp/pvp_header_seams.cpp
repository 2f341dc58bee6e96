#include "game/pvp/pvp_header_seams.h"

#include "game/seams.h"

void GameManagerPvpHeaderPart::Header_PT_StartPVP(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_PT_StartPVP", header.Describe());
}

void GameManagerPvpHeaderPart::Header_PT_FinishPVP(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_PT_FinishPVP", header.Describe());
}

void GameManagerPvpHeaderPart::Header_PT_StartPVP5(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_PT_StartPVP5", header.Describe());
}

void GameManagerPvpHeaderPart::Header_PT_FinishPVP5(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_PT_FinishPVP5", header.Describe());
}

void GameManagerPvpHeaderPart::Header_PT_StartPVP10(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_PT_StartPVP10", header.Describe());
}

void GameManagerPvpHeaderPart::Header_PT_FinishPVP10(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_PT_FinishPVP10", header.Describe());
}

void GameManagerPvpHeaderPart::Header_PT_StartPVPTotal(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_PT_StartPVPTotal", header.Describe());
}

void GameManagerPvpHeaderPart::Header_PT_FinishPVPTotal(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_PT_FinishPVPTotal", header.Describe());
}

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
