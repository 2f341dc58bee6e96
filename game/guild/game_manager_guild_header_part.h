/*
 * Declares the handlers that take over once a reply header has been matched to a guild, chat or
 * mail packet. A handler receives the header by const reference and returns nothing, so its
 * results show only in state kept elsewhere. The class declares no fields of its own, and it is
 * marked as a controller part through the trait specialization.
 */
#pragma once

#include "game/net/header/reply_header.h"
#include "game/net/game_manager_part_trait.h"

// Declared ahead of its definition because the specialization below names the class.
class GameManagerGuildHeaderPart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerGuildHeaderPart> = true;

// The reply header cases of guild, chat and mail, routed here by
// `GameManager::ReceiveDataHeader`.
class GameManagerGuildHeaderPart {
 public:
  // This number belongs to `PACKETTYPE`, the others below to `Totalpacket_type`, so equal numbers
  // in the two enums would not mean the same packet.
  void Header_PT_getpostbox(const ReplyHeader& header);  // `PACKETTYPE::PT_getpostbox` 14
  void Header_updatechatting(const ReplyHeader& header);  // `Totalpacket_type::updatechatting` 4
  void Header_sendchatting(const ReplyHeader& header);  // `Totalpacket_type::sendchatting` 5
  void Header_createguild(const ReplyHeader& header);  // `Totalpacket_type::createguild` 9
  void Header_getguildinfo(const ReplyHeader& header);  // `Totalpacket_type::getguildinfo` 10
  void Header_getguildmembers(const ReplyHeader& header);  // `Totalpacket_type::getguildmembers` 11
  void Header_getguilddungeoninfo(const ReplyHeader& header);  // `Totalpacket_type::getguilddungeoninfo` 19
  void Header_GetGuildChargeReward(const ReplyHeader& header);  // `Totalpacket_type::GetGuildChargeReward` 83
  void Header_ReceiveGuildChargeReward(const ReplyHeader& header);  // `Totalpacket_type::ReceiveGuildChargeReward` 88
  void Header_guildmemberscontribution(const ReplyHeader& header);  // `Totalpacket_type::guildmemberscontribution` 123
  void Header_guildemblembuy(const ReplyHeader& header);  // `Totalpacket_type::guildemblembuy` 169
  void Header_buyguildstoreAll(const ReplyHeader& header);  // `Totalpacket_type::buyguildstoreAll` 190
  void Header_whisperSetChatting(const ReplyHeader& header);  // `Totalpacket_type::whisperSetChatting` 198
  void Header_serverContribution(const ReplyHeader& header);  // `Totalpacket_type::serverContribution` 200
  void Header_whisperServerList(const ReplyHeader& header);  // `Totalpacket_type::whisperServerList` 225
  void Header_ScoutList(const ReplyHeader& header);  // `Totalpacket_type::ScoutList` 267
};
