#pragma once

#include <cstdint>
#include <string_view>

#include "game/replies/data_record.h"

class GameManager;
enum class PurchaseEvent : int32_t;

// The record kinds that the reply records subsystem applies itself, one member per
// `playerinfo::BT_` kind, reached through the case table (record_cases.h). A record
// function applies its record completely or returns the failure that stops the body; the
// kinds of features built later are seams in those features' parts.
class GameManagerRepliesPart {
 public:
  // The kinds that do nothing: any fields are accepted.
  RecordResult Record_Nothing(const DataRecord& record);

  // Slots, requests on the server's behalf, reloads, the push notice and the connection secrets.
  RecordResult Record_characterdata_int(const DataRecord& record);  // 0
  RecordResult Record_characterdata_string(const DataRecord& record);  // 1
  RecordResult Record_updatesendtotalpacket(const DataRecord& record);  // 44
  RecordResult Record_updatefulldata(const DataRecord& record);  // 123
  RecordResult Record_updateuserdata(const DataRecord& record);  // 125
  RecordResult Record_UpdateLocalPush(const DataRecord& record);  // 175
  RecordResult Record_updateAdminRealTimeCDNVersion(const DataRecord& record);  // 210
  RecordResult Record_updateNewAuthKey(const DataRecord& record);  // 215
  RecordResult Record_GameCenterLink(const DataRecord& record);  // 255
  // Inventory record sync.
  RecordResult Record_characterdata_inventory_girl(const DataRecord& record);  // 2
  RecordResult Record_characterdata_inventory_items(const DataRecord& record);  // 3
  RecordResult Record_characterdata_inventory_items2(const DataRecord& record);  // 4
  RecordResult Record_characterdata_inventory_memory(const DataRecord& record);  // 5
  RecordResult Record_characterdata_delpostbox(const DataRecord& record);  // 7
  RecordResult Record_characterdata_inventory_illustration(const DataRecord& record);  // 152
  RecordResult Record_characterdata_inventory_girlPrivateItem(const DataRecord& record);  // 204
  RecordResult Record_characterdata_inventory_Accessory(const DataRecord& record);  // 238
  // Player, inventory and girl refresh records.
  RecordResult Record_updateuserinfo(const DataRecord& record);  // 10
  RecordResult Record_updatestat(const DataRecord& record);  // 11
  RecordResult Record_updateinvengirl(const DataRecord& record);  // 12
  RecordResult Record_updateinvenitem(const DataRecord& record);  // 13
  RecordResult Record_updateupgradeitem(const DataRecord& record);  // 14
  RecordResult Record_updateinvenmemory(const DataRecord& record);  // 15
  RecordResult Record_updateinvengoods(const DataRecord& record);  // 16
  RecordResult Record_updatedailyreward(const DataRecord& record);  // 18
  RecordResult Record_updatedate(const DataRecord& record);  // 19
  RecordResult Record_updatevipmileage(const DataRecord& record);  // 20
  RecordResult Record_updatesearchcount(const DataRecord& record);  // 22
  RecordResult Record_updateviptotalcrystal(const DataRecord& record);  // 23
  RecordResult Record_updateTutorialEffect(const DataRecord& record);  // 27
  RecordResult Record_updategirlstate(const DataRecord& record);  // 32
  RecordResult Record_updategirlfriendship(const DataRecord& record);  // 33
  RecordResult Record_updateskillbook(const DataRecord& record);  // 34
  RecordResult Record_updatepropertyreddot(const DataRecord& record);  // 35
  RecordResult Record_updategirlupgrade(const DataRecord& record);  // 37
  RecordResult Record_updatedarkgirl(const DataRecord& record);  // 42
  RecordResult Record_setinvennew(const DataRecord& record);  // 101
  RecordResult Record_processnexttutorial(const DataRecord& record);  // 103
  RecordResult Record_redpointPostbox(const DataRecord& record);  // 106
  RecordResult Record_destroyui(const DataRecord& record);  // 109
  RecordResult Record_UpdateGirlFoodItem(const DataRecord& record);  // 127
  RecordResult Record_UpdateAutodateFlag(const DataRecord& record);  // 131
  RecordResult Record_getStudyRoomInfo(const DataRecord& record);  // 138
  RecordResult Record_updateinven(const DataRecord& record);  // 153
  RecordResult Record_updateinventitle(const DataRecord& record);  // 171
  RecordResult Record_UpdateBackGround(const DataRecord& record);  // 189
  RecordResult Record_UpdateCostumeData(const DataRecord& record);  // 190
  RecordResult Record_updateinvengirlPrivateItem(const DataRecord& record);  // 206
  RecordResult Record_UpdateSpeedStudy(const DataRecord& record);  // 209
  RecordResult Record_UpdateRefreshDressRoomInfo(const DataRecord& record);  // 228
  RecordResult Record_updatetutorialEffect(const DataRecord& record);  // 266
  RecordResult Record_updateCubereddot(const DataRecord& record);  // 269
  // Battle content refresh records.
  RecordResult Record_updateadventure(const DataRecord& record);  // 26
  RecordResult Record_UpdateDimentionCrackUserData(const DataRecord& record);  // 45
  RecordResult Record_UpdateGuildDungeonUserData(const DataRecord& record);  // 49
  RecordResult Record_UpdateLegendDungeonUserData(const DataRecord& record);  // 54
  RecordResult Record_UpdateLegendDungeonData(const DataRecord& record);  // 55
  RecordResult Record_UpdateLegendDungeonStore(const DataRecord& record);  // 58
  RecordResult Record_UpdateLegendDungeonRedPoint(const DataRecord& record);  // 59
  RecordResult Record_UpdateAllLegendDungeonUserData(const DataRecord& record);  // 60
  RecordResult Record_update_closeselectwindow(const DataRecord& record);  // 61
  RecordResult Record_UpdateLegendDungeonExternalStore(const DataRecord& record);  // 65
  RecordResult Record_goToWorldmap(const DataRecord& record);  // 150
  RecordResult Record_PvpRewardOn(const DataRecord& record);  // 173
  RecordResult Record_PvpRemainCount(const DataRecord& record);  // 174
  RecordResult Record_UpdateDirtyFightRedPoint(const DataRecord& record);  // 198
  RecordResult Record_UpdateDimentionCrackUserTotalPowerUp(const DataRecord& record);  // 208
  RecordResult Record_UpdateDailySchedule(const DataRecord& record);  // 212
  RecordResult Record_UpdateOnePunchTotalPowerUp(const DataRecord& record);  // 213
  RecordResult Record_UpdateHallofFameList(const DataRecord& record);  // 214
  RecordResult Record_OnePunchTotalRewardOn(const DataRecord& record);  // 243
  RecordResult Record_UpdateLegendDungeonUserDataTotal(const DataRecord& record);  // 252
  RecordResult Record_UpdateLegendDungeonDataTotal(const DataRecord& record);  // 253
  // Shop, event and mini-game refresh records.
  RecordResult Record_updatepostbox(const DataRecord& record);  // 21
  RecordResult Record_updatemissionstate(const DataRecord& record);  // 24
  RecordResult Record_updatekillingtimecontent(const DataRecord& record);  // 25
  RecordResult Record_updatedailypackage(const DataRecord& record);  // 36
  RecordResult Record_updaterankingeventdata(const DataRecord& record);  // 38
  RecordResult Record_updaterankingeventplayui(const DataRecord& record);  // 39
  RecordResult Record_updatedailystore(const DataRecord& record);  // 40
  RecordResult Record_updatedailycharge(const DataRecord& record);  // 41
  RecordResult Record_updatelobbylasteventreward(const DataRecord& record);  // 47
  RecordResult Record_UpdateRealPantiPackage(const DataRecord& record);  // 63
  RecordResult Record_UpdateDailyChargeContinuity(const DataRecord& record);  // 130
  RecordResult Record_vipRewardPopup(const DataRecord& record);  // 170
  RecordResult Record_UpdatePurePantiPackage(const DataRecord& record);  // 176
  RecordResult Record_GetMarketMainInfo(const DataRecord& record);  // 177
  RecordResult Record_startMarketGame(const DataRecord& record);  // 178
  RecordResult Record_useMarketItem(const DataRecord& record);  // 179
  RecordResult Record_reactionMarketCookie(const DataRecord& record);  // 180
  RecordResult Record_CheckMarketReward(const DataRecord& record);  // 181
  RecordResult Record_UpdateTPantiPackage(const DataRecord& record);  // 200
  RecordResult Record_UpdateSilverPantiPackage(const DataRecord& record);  // 222
  RecordResult Record_UpdateMiniPantiPackage(const DataRecord& record);  // 226
  RecordResult Record_startCoffeeHouse(const DataRecord& record);  // 229
  RecordResult Record_GetCoffeeHouseMainInfo(const DataRecord& record);  // 230
  RecordResult Record_useCoffeeHouseItem(const DataRecord& record);  // 231
  RecordResult Record_reactionCoffeeHouseCookie(const DataRecord& record);  // 232
  RecordResult Record_CheckCoffeeHouseReward(const DataRecord& record);  // 233
  RecordResult Record_UpdateCopperPantiPackage(const DataRecord& record);  // 258
  RecordResult Record_updatemissionstate_new(const DataRecord& record);  // 261
  // UI command records.
  RecordResult Record_changeui(const DataRecord& record);  // 102
  RecordResult Record_messagebox(const DataRecord& record);  // 105
  RecordResult Record_askpopup(const DataRecord& record);  // 110
  RecordResult Record_showcallgirl(const DataRecord& record);  // 112
  RecordResult Record_messagebox_TextKey(const DataRecord& record);  // 201
  RecordResult Record_PopupGoodsRewardAll(const DataRecord& record);  // 227
  RecordResult Record_messageboxNew_TextKey(const DataRecord& record);  // 236
  RecordResult Record_MysteryFailPopup(const DataRecord& record);  // 241
  RecordResult Record_messageboxMysteryDungeon_TextKey(const DataRecord& record);  // 265
  // Guild, chat and social list records.
  RecordResult Record_updateguild(const DataRecord& record);  // 28
  RecordResult Record_updateguildmember(const DataRecord& record);  // 29
  RecordResult Record_updateguildmenu(const DataRecord& record);  // 30
  RecordResult Record_updateguildui(const DataRecord& record);  // 31
  RecordResult Record_UpdateGuildInfo(const DataRecord& record);  // 50
  RecordResult Record_UpdateGuildMembers(const DataRecord& record);  // 51
  RecordResult Record_UpdateGuildMemberList(const DataRecord& record);  // 52
  RecordResult Record_chattingitem(const DataRecord& record);  // 113
  RecordResult Record_guildchattingitem(const DataRecord& record);  // 114
  RecordResult Record_guildmembers(const DataRecord& record);  // 115
  RecordResult Record_guildinfos(const DataRecord& record);  // 116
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
  RecordResult Record_updateguildChattingClear(const DataRecord& record);  // 268

  // The after-reload step: the one-shot hook of the user-data reload that kind 125 asks
  // for. It and the day-change refresh share their last steps (`RefreshAfterUserData`).
  void AfterReloadUserData();
  // The red dots, then the lobby notice request when the lobby shows without its notice.
  void RefreshAfterUserData();

 private:
  GameManager& Game();
  // The shared part of the five package offer kinds.
  RecordResult RealPantiRecord(const DataRecord& record, int32_t billingRow, PurchaseEvent purchaseEvent);
  // Kinds 113, 114 and 154: a chat line kept under its line number.
  RecordResult ChatLineRecord(const DataRecord& record, int channel);
  // Kinds 201, 236 and 265: a message box from text keys; `layout` 0 general, 1 the
  // special-item box, 2 the mystery-dungeon box.
  RecordResult KeyedMessageRecord(const DataRecord& record, int layout);
};
