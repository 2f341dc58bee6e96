// The guild, chat and mail record kinds.
// A new kind of this feature adds its row here (record_rows.h).
#include "game/guild/guild_kinds.h"
#include "game/guild/game_manager_guild_part.h"
#include "game/replies/record_rows.h"

using RecordPart = GameManagerGuildPart;

// Lists the record kinds this feature answers to and hands the table out as a span. The names
// match the Record_ handlers of GameManagerGuildPart, as maxRankPoint matches Record_maxRankPoint,
// so a rename on one side has to be made on the other as well.
std::span<const RecordCaseEntry> replies::GuildRecordKinds() {
  static constexpr RecordCaseEntry kRows[] = {
      GC_RECORD(characterdata_delpostbox),
      GC_RECORD(updatepostbox),
      GC_RECORD(updateguild),
      GC_RECORD(updateguildmember),
      GC_RECORD(updateguildmenu),
      GC_RECORD(updateguildui),
      GC_RECORD(UpdateGuildInfo),
      GC_RECORD(UpdateGuildMembers),
      GC_RECORD(UpdateGuildMemberList),
      GC_RECORD(redpointPostbox),
      GC_RECORD(myrankingdata),
      GC_RECORD(chattingitem),
      GC_RECORD(guildchattingitem),
      GC_RECORD(guildmembers),
      GC_RECORD(guildinfos),
      GC_RECORD(guildrankdata),
      GC_RECORD(guildskilldata),
      GC_RECORD(UpdateGuildStore),
      GC_RECORD_NOTHING(UpdateGuildBadgeAlram),
      GC_RECORD(servertotalchatting),
      GC_RECORD(servertotalchattingIndexList),
      GC_RECORD(UpdateGuildChargeRedPoint),
      GC_RECORD(whisperGuildList),
      GC_RECORD(whisperGuildMemberInfo),
      GC_RECORD(whisperSearch),
      GC_RECORD(whisperHistory),
      GC_RECORD(clearGuildStoreCheck),
      GC_RECORD(ScoutGuildList),
      GC_RECORD(ScoutGuildMemberInfo),
      GC_RECORD(ScoutSearch),
      GC_RECORD(ScoutHistory),
      GC_RECORD(UpdateGuildScoutHistory),
      GC_RECORD(maxRankPoint),
      GC_RECORD(updateguildChattingClear),
  };
  // The span only points at the rows and does not own them. It stays valid after the return
  // because the table is static; a plain local array would be gone by then.
  return kRows;
}
