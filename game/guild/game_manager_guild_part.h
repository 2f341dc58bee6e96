/*
 * Declares the handlers for data records that carry guild, chat, ranking, scouting and mailbox
 * content. The dispatcher picks a handler by the record's kind number, passes the record by const
 * reference and gets a `RecordResult` back. No fields are declared here, so handlers share state
 * only through objects outside this class. The trait specialization marks the class as one of the
 * controller's parts.
 */
#pragma once

#include "game/replies/data_record.h"
#include "game/net/game_manager_part_trait.h"

// The specialization needs the name before the class body, and it stands ahead of the class so
// that code using the finished class already sees the trait as true.
class GameManagerGuildPart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerGuildPart> = true;

// The guild, chat and mail part of the game stage's controller: the reply records of the
// guild's lists and menus, the chat channels, notes, scouting and the mailbox, routed here
// by `GameManager::ReceiveDataST` (guild_record_kinds.cpp).
class GameManagerGuildPart {
 public:
  // The trailing numbers are record kinds, a separate numbering from the packet numbers beside the
  // header handlers. They rise down the list with gaps, so a new handler goes in by its number.
  // Unlike the header handlers, these report an outcome to their caller.
  RecordResult Record_characterdata_delpostbox(const DataRecord& record);  // 7
  RecordResult Record_updatepostbox(const DataRecord& record);  // 21
  RecordResult Record_updateguild(const DataRecord& record);  // 28
  RecordResult Record_updateguildmember(const DataRecord& record);  // 29
  RecordResult Record_updateguildmenu(const DataRecord& record);  // 30
  RecordResult Record_updateguildui(const DataRecord& record);  // 31
  RecordResult Record_UpdateGuildInfo(const DataRecord& record);  // 50
  RecordResult Record_UpdateGuildMembers(const DataRecord& record);  // 51
  RecordResult Record_UpdateGuildMemberList(const DataRecord& record);  // 52
  RecordResult Record_redpointPostbox(const DataRecord& record);  // 106
  RecordResult Record_myrankingdata(const DataRecord& record);  // 108
  RecordResult Record_chattingitem(const DataRecord& record);  // 113
  RecordResult Record_guildchattingitem(const DataRecord& record);  // 114
  RecordResult Record_guildmembers(const DataRecord& record);  // 115
  RecordResult Record_guildinfos(const DataRecord& record);  // 116
  RecordResult Record_guildrankdata(const DataRecord& record);  // 117
  RecordResult Record_guildskilldata(const DataRecord& record);  // 118
  RecordResult Record_UpdateGuildStore(const DataRecord& record);  // 126
  RecordResult Record_servertotalchatting(const DataRecord& record);  // 154
  RecordResult Record_servertotalchattingIndexList(const DataRecord& record);  // 155
  RecordResult Record_UpdateGuildChargeRedPoint(const DataRecord& record);  // 183
  RecordResult Record_whisperGuildList(const DataRecord& record);  // 184
  RecordResult Record_whisperGuildMemberInfo(const DataRecord& record);  // 185
  RecordResult Record_whisperSearch(const DataRecord& record);  // 186
  RecordResult Record_whisperHistory(const DataRecord& record);  // 187
  RecordResult Record_clearGuildStoreCheck(const DataRecord& record);  // 216
  RecordResult Record_ScoutGuildList(const DataRecord& record);  // 217
  RecordResult Record_ScoutGuildMemberInfo(const DataRecord& record);  // 218
  RecordResult Record_ScoutSearch(const DataRecord& record);  // 219
  RecordResult Record_ScoutHistory(const DataRecord& record);  // 220
  RecordResult Record_UpdateGuildScoutHistory(const DataRecord& record);  // 221
  RecordResult Record_maxRankPoint(const DataRecord& record);  // 239
  RecordResult Record_updateguildChattingClear(const DataRecord& record);  // 268
};
