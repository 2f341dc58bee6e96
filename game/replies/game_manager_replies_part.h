#pragma once

#include <cstdint>
#include <string_view>

#include "game/replies/data_record.h"
#include "game/net/game_manager_part_trait.h"

class GameManager;

class GameManagerRepliesPart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerRepliesPart> = true;

// The record kinds that belong to the reply subsystem itself, reached through the case
// table (record_cases.h, replies_record_kinds.cpp); every other kind is a member of the
// part of the feature that owns it. A record function applies its record completely or
// returns the failure that stops the body.
class GameManagerRepliesPart {
 public:
  // The kinds that do nothing: any fields are accepted.
  RecordResult Record_Nothing(const DataRecord& record);

  // Slots, the top bar, requests on the server's behalf, reloads, the push notice and the
  // connection secrets.
  RecordResult Record_characterdata_int(const DataRecord& record);  // 0
  RecordResult Record_characterdata_string(const DataRecord& record);  // 1
  RecordResult Record_updateuserinfo(const DataRecord& record);  // 10
  RecordResult Record_updatestat(const DataRecord& record);  // 11
  RecordResult Record_updatesendtotalpacket(const DataRecord& record);  // 44
  RecordResult Record_updatefulldata(const DataRecord& record);  // 123
  RecordResult Record_updateuserdata(const DataRecord& record);  // 125
  RecordResult Record_UpdateLocalPush(const DataRecord& record);  // 175
  RecordResult Record_updateAdminRealTimeCDNVersion(const DataRecord& record);  // 210
  RecordResult Record_updateNewAuthKey(const DataRecord& record);  // 215
  RecordResult Record_GameCenterLink(const DataRecord& record);  // 255
  // UI commands of no one feature: the screen switch, message boxes, the confirmation
  // dialog, the reward list and the screen tear-down.
  RecordResult Record_changeui(const DataRecord& record);  // 102
  RecordResult Record_messagebox(const DataRecord& record);  // 105
  RecordResult Record_destroyui(const DataRecord& record);  // 109
  RecordResult Record_askpopup(const DataRecord& record);  // 110
  RecordResult Record_messagebox_TextKey(const DataRecord& record);  // 201
  RecordResult Record_PopupGoodsRewardAll(const DataRecord& record);  // 227
  RecordResult Record_messageboxNew_TextKey(const DataRecord& record);  // 236
  RecordResult Record_messageboxMysteryDungeon_TextKey(const DataRecord& record);  // 265

  // The after-reload step: the one-shot hook of the user-data reload that kind 125 asks
  // for. It and the day-change refresh share their last steps (`RefreshAfterUserData`).
  void AfterReloadUserData();
  // The red dots, then the lobby notice request when the lobby shows without its notice.
  void RefreshAfterUserData();

 private:
  GameManager& Game();
  // Kinds 201, 236 and 265: a message box from text keys; `layout` 0 general, 1 the
  // special-item box, 2 the mystery-dungeon box.
  RecordResult KeyedMessageRecord(const DataRecord& record, int layout);
};
