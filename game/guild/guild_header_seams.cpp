#include "game/guild/game_manager_guild_header_part.h"

#include "game/seams.h"

void GameManagerGuildHeaderPart::Header_createguild(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_createguild", header.Describe());
}

void GameManagerGuildHeaderPart::Header_getguildinfo(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_getguildinfo", header.Describe());
}

void GameManagerGuildHeaderPart::Header_getguildmembers(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_getguildmembers", header.Describe());
}

void GameManagerGuildHeaderPart::Header_getguilddungeoninfo(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_getguilddungeoninfo", header.Describe());
}

void GameManagerGuildHeaderPart::Header_GetGuildChargeReward(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_GetGuildChargeReward", header.Describe());
}

void GameManagerGuildHeaderPart::Header_ReceiveGuildChargeReward(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_ReceiveGuildChargeReward", header.Describe());
}

void GameManagerGuildHeaderPart::Header_guildmemberscontribution(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_guildmemberscontribution", header.Describe());
}

void GameManagerGuildHeaderPart::Header_guildemblembuy(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_guildemblembuy", header.Describe());
}

void GameManagerGuildHeaderPart::Header_buyguildstoreAll(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_buyguildstoreAll", header.Describe());
}

void GameManagerGuildHeaderPart::Header_serverContribution(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_serverContribution", header.Describe());
}
