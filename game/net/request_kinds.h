/*
 * Ties each request number to an enumerator and to its log text, both taken from the same list
 * entry so that they cannot drift apart. A request carries a PACKETTYPE; when that is
 * PT_Totalpacket, a Totalpacket_type says which of the combined requests is meant. For a reply,
 * RequestNameOfHeader reads both numbers back from the header and passes them to RequestName,
 * which finds the texts through the two lookup functions. The tables are compile-time constants,
 * so a lookup needs no set-up call before it.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Request kinds, sent as form field "type" and echoed as field 0 of every reply header.
// The numbers are wire codes fixed by the server, gaps included; each list is written
// once and expands into the enum and a table of (value, name) for logs and checks.

#define GC_PACKETTYPE_LIST(X) \
  X(PT_none, 0) X(PT_GET_USERDATA, 1) X(PT_GET_GAMEDATA, 2) \
  X(PT_GET_SET_NICK_UNIQUE, 3) X(PT_GetStatforTime, 4) X(PT_buyitem, 5) \
  X(PT_sellitem, 6) X(PT_invenaddslot, 7) X(PT_upgradelvup, 8) X(PT_dailyreward, 9) \
  X(PT_dategetpoint, 10) X(PT_VIPmileage, 11) X(PT_searchgirl, 12) \
  X(PT_getpostboxlist, 13) X(PT_getpostbox, 14) X(PT_choicegirl_fromArea, 15) \
  X(PT_girlchoicetry, 16) X(PT_processtutorial, 17) X(PT_fireGirl, 18) \
  X(PT_choicemaingirl, 19) X(PT_tomemorygirl, 20) X(PT_girlpivotreward, 21) \
  X(PT_killingcontentcount, 22) X(PT_killingcontentreward, 23) X(PT_missionclear, 24) \
  X(PT_registitemslot, 25) X(PT_getranking, 26) X(PT_evolution, 27) \
  X(PT_upgradeitem, 28) X(PT_startbattlefield, 29) X(PT_finishbattlefield, 30) \
  X(PT_searchreward, 31) X(PT_openitemslot, 32) X(PT_registgirlslot, 33) \
  X(PT_checktime, 34) X(PT_ServerLog, 35) X(PT_PVPLobby, 36) X(PT_StartPVP, 37) \
  X(PT_FinishPVP, 38) X(PT_dailyreward_reward, 39) X(PT_Totalpacket, 40) \
  X(PT_billing_checkinit, 41) X(PT_billing_checkbill, 42) X(PT_startguilddungeon, 43) \
  X(PT_finishguilddungeon, 44) X(PT_startadventure, 45) X(PT_finishadventure, 46) \
  X(PT_GET_SERVERLIST, 47) X(PT_SET_USERINSERVER, 48) X(PT_BAN, 49) \
  X(PT_StartDimentionCrack, 50) X(PT_StartLegendGirlDungeon, 51) \
  X(PT_UpdatePostboxRedPoint, 52) X(PT_StartPVP5, 53) X(PT_FinishPVP5, 54) \
  X(PT_EventContent, 55) X(PT_StartPVP10, 56) X(PT_FinishPVP10, 57) \
  X(PT_StartPVPTotal, 58) X(PT_FinishPVPTotal, 59) X(PT_HuntingCompleteAtOnce, 60) \
  X(PT_getNote, 61) X(PT_missionclearAll, 62) X(PT_GET_SET_NICK_UNIQUE_AUTO, 63) \
  X(PT_SevenEvolution, 64) X(PT_dategetpointOnce, 65) X(PT_getScout, 66) \
  X(PT_StartPVPTest, 67) X(PT_GuestLogin, 68) X(PT_GameCenterLink, 69) \
  X(PT_SET_UUIDCOUNT, 70) X(PT_SpecialEvent, 71)

// A new entry goes where its number belongs, not simply at the end, because the name lookup is a
// binary search. The compiler accepts a misplaced or repeated number: the enum still works, but
// the search may miss the entry or find only the first of two equal ones. The numbers jump from 95
// to 100, 103 to 105, 157 to 168 and 176 to 180. Each line but the last ends in a backslash with
// nothing after it; a line comment inside the list would swallow the entries that follow, since
// the lines are joined first.
#define GC_TOTALPACKET_TYPE_LIST(X) \
  X(None, 0) X(changesetup, 1) X(enterhunting, 2) X(enterpvp, 3) X(updatechatting, 4) \
  X(sendchatting, 5) X(updatechatting_lobby, 6) X(registcoupon, 7) X(getguildlist, 8) \
  X(createguild, 9) X(getguildinfo, 10) X(getguildmembers, 11) X(requestjoinguild, 12) \
  X(outguild, 13) X(changeguildinfo, 14) X(changeguildmemberinfo, 15) \
  X(buyguildstore, 16) X(getguildrank, 17) X(guilddungeonopen, 18) \
  X(getguilddungeoninfo, 19) X(dailymissionbox, 20) X(adventurebox, 21) \
  X(girlstatelevelup, 22) X(girlstateitemfriendship, 23) X(adventuregetgirl, 24) \
  X(usegoods, 25) X(dailypackage, 26) X(deleteguilduser, 27) X(tutorialcharge, 28) \
  X(upgradegirl, 29) X(getguildskill, 30) X(getallinventorygirl456, 31) \
  X(guildskillopen, 32) X(getrankingeventrank, 33) X(rankingeventplay, 34) \
  X(rankingeventplayinfo, 35) X(rankingeventbuyitem, 36) X(dailystore, 37) \
  X(getdailycharge, 38) X(rewarddailycharge, 39) X(getdarkgirl, 40) \
  X(rankingeventreward, 41) X(rankingeventgetreward, 42) X(startchoicegirl, 43) \
  X(DimentionCrackRanking, 44) X(DimentionCrackGetReward, 45) \
  X(DimentionCrackAttack, 46) X(GetLobbyGirlPresent, 47) X(pvprewardlastseason, 48) \
  X(dayAttentionReward, 49) X(rewardlastevent, 50) X(changenickname, 51) \
  X(GetGachaMileage, 52) X(GuildDungeonAttack, 53) X(GetAllSearchChoiceGirl, 54) \
  X(GuildMasterChange, 55) X(GetRealPackage, 56) X(SweepAdventure, 57) \
  X(DissolveAwakenItem, 58) X(CheckGachaMileageAvailable, 59) \
  X(LegendDungeonAttack, 60) X(LegendDungeonUserRank, 61) X(LegendDungeonGuildRank, 62) \
  X(LegendDungeonBuyAttackItem, 63) X(LegendDungeonBuyEquipItem, 64) \
  X(LegendDungeonGetReward, 65) X(GirlEatFoodStatItem, 66) X(PicnicGetTentPageInfo, 67) \
  X(PicnicGetTentInfo, 68) X(PicnicTentAttack, 69) X(PicnicOpenTent, 70) \
  X(PicnicJoinTent, 71) X(LoadSpecialSkill, 72) X(PicnicInitEnter, 73) \
  X(GirlReturnToStone, 74) X(GetDailyChargeContinuity, 75) X(guilddungeonopenDia, 76) \
  X(memoryGirlSlotAdd, 77) X(PicnicUserGuardItem, 78) X(PicnicUpdateExpInfo, 79) \
  X(invenItemSlotAdd, 80) X(PicnicUpgradeSkill, 81) X(LegendDungeonJoin, 82) \
  X(GetGuildChargeReward, 83) X(GetAllLegendDungeonUserData, 84) \
  X(getStudyRoomMain, 85) X(sitStudyChair, 86) X(chargeStudyChair, 87) \
  X(ReceiveGuildChargeReward, 88) X(userTentIndexRefresh, 89) \
  X(GetPicnicTentAttackAvailable, 90) X(girlstateitemfriendship5, 91) \
  X(sitSutdyChairMulti, 92) X(DirtyFightMainInfo, 93) X(DirtyFightSearchUser, 94) \
  X(LegendDungeonBuyEquipItemByExternalShop, 95) X(returnGirlSkillMaterial, 100) \
  X(GetAllWorldMapForRedPoint, 101) X(PeriodEventReward, 102) \
  X(UpdatePeriodEventReward, 103) X(startdirtypvp, 105) X(attackdirtypvp, 106) \
  X(DirtyFightLoadGuildList, 107) X(getDirtyFightNews, 108) \
  X(getDirtyFightRanking, 109) X(dirtyFightAllClearGetEnemyGirlsInfo, 110) \
  X(dirtyFightAllClear, 111) X(dirtyFightMyGirlList, 112) \
  X(checkDirtyFightChallengeState, 113) X(startDirtyChallengePvP, 114) \
  X(DirtyFightLoadGuildMemberList, 115) X(dirtyPvPRewardLatestSeason, 116) \
  X(useRecoveryTicket, 117) X(useInfiniteTicket, 118) X(getSelectSomeGirlBoxData, 119) \
  X(useSelectSomeGirlBox, 120) X(changeTavirel, 121) X(chaoscubemake, 122) \
  X(guildmemberscontribution, 123) X(studyComplate, 124) X(studyComplateAll, 125) \
  X(studySameSeat, 126) X(tutorialClear, 127) X(noticemessage, 128) \
  X(noticemessagereddot, 129) X(contentTutorialPlay, 130) \
  X(dirtyFightReselectGirl, 131) X(getamericanoPackageSReward, 132) \
  X(girlstatelevelupAll, 133) X(girlstateitemfriendshipAll, 134) \
  X(initAdventureIcePiece, 135) X(GetGachGirlLIst, 136) X(ItemEvolutionAll, 137) \
  X(ItemUpgradeAll, 138) X(MysteryDungeonGetMainInfo, 139) X(MysteryDungeonSearch, 140) \
  X(MysteryDungeonRequestSupportInfo, 141) X(MysteryDungeonBuyItem, 142) \
  X(MysteryDungeonStartFight, 143) X(MysteryDungeonRequestSupport, 144) \
  X(MysteryDungeonGetEventStoreInfo, 145) X(MysteryDungeonSigularityList, 146) \
  X(MysteryDungeonOpenTreasure, 147) X(MysteryDungeonGetRank, 148) \
  X(MysteryDungeonAttackMonster, 149) X(MysteryDungeonOpenStage, 150) \
  X(MysteryDungeonMoveStage, 151) X(MysteryDungeonInitCount, 152) \
  X(guildemblemmark, 153) X(LegendDungeonEnterLater, 154) X(enterPvPTotal, 155) \
  X(GetAllPvPForRedPoint, 156) X(GetRateBoxList, 157) X(ChangeGuildName, 168) \
  X(guildemblembuy, 169) X(recoveryGuildDungeonAttackGirls, 170) \
  X(recoveryDimentionCrackAttackGirls, 171) X(recoveryLegendDungeonAttackGirls, 172) \
  X(AllSweepAdventure, 173) X(loadPvPTotalList, 174) X(GetPieceSelectAdventure, 175) \
  X(GetPurePackage, 176) X(startMarketGame, 180) X(getMarketInfo, 181) \
  X(useMarketItem, 182) X(checkMarketReward, 183) X(ChargeMarketGame, 184) \
  X(marketTemp5, 185) X(resetGame, 186) X(itemDisassembleAll, 187) \
  X(PeriodEventRewardAll, 188) X(getUserMainEventDataForReddot, 189) \
  X(buyguildstoreAll, 190) X(pvpTotalNewsList, 191) X(DimentionCrackGirlPowerUp, 192) \
  X(pvpTotalRewardLastSeason, 193) X(whisperGuildList, 194) \
  X(whisperGuildMemberList, 195) X(whisperSearch, 196) X(whisperChatting, 197) \
  X(whisperSetChatting, 198) X(rankingeventplayAll, 199) X(serverContribution, 200) \
  X(pointStoreList, 201) X(selectbackground, 202) X(buyPointStore, 203) X(getCoin, 204) \
  X(GetCostume, 205) X(EquipCostume, 206) X(UnEquipCostume, 207) \
  X(CheckNoticeMessage, 208) X(DirtyFightTotalMainInfo, 209) \
  X(getDirtyFightTotalNews, 210) X(getDirtyFightTotalRanking, 211) \
  X(dirtyPvPTotalRewardLatestSeason, 212) X(startdirtypvpTotal, 213) \
  X(dirtyFightTotalAllClearGetEnemyGirlsInfo, 214) X(DirtyFightTotalEnter, 215) \
  X(dirtyFightTotalAllClear, 216) X(getDirtyFightTotalRankingInEnter, 217) \
  X(DirtyFightTotalLoadServerList, 218) X(DirtyFightTotalLoadServerMemberList, 219) \
  X(GetTPantiPackage, 220) X(attackdirtyTotalpvp, 221) \
  X(startDirtyChallengePvPTotal, 222) X(useRecoveryTicketTotal, 223) \
  X(useInfiniteTicketTotal, 224) X(whisperServerList, 225) \
  X(dirtyFightTotalReselectGirl, 226) X(evolutionGirlAll, 227) \
  X(BuyGirlPrivateItem, 228) X(EquipGirlPrivateItem, 229) X(ReturnFriendShip, 230) \
  X(HallofFame, 231) X(RespectHallofFame, 232) X(RespectHallofFameList, 233) \
  X(HallofFameKingSpeak, 234) X(UpdateDirtyFightRedPoint, 235) X(breakTentEgg, 236) \
  X(ItemUpgradeEvolutionAll, 237) X(studyRoomSpeedUp, 238) \
  X(SevenevolutionGirlAll, 239) X(DimentionCrackAttackOneKill, 240) \
  X(ShowLobbyNotice, 241) X(UpdateCookieMarketRedPoint, 242) X(OnePunchRanking, 243) \
  X(OnePunchRankingReward, 244) X(OnePunchSelectGirl, 245) X(OnePunchStart, 246) \
  X(OnePunchAttack, 247) X(OnePunchGirlPowerUp, 248) X(HallofFameKingSpeakLobby, 249) \
  X(LegendDungeonBuyAllitem, 250) X(LegendDungeonUseAllitem, 251) \
  X(LegendDungeonAttackAll, 252) X(VIPDailyScheduleInfo, 253) X(VIPDailySchedule, 254) \
  X(GirlTranscendence, 255) X(rankingeventChecktimeEnter, 256) \
  X(OnePunchRankingInReward, 257) X(HallofFameLegendSpeak, 258) \
  X(getallinventorygirl7, 259) X(SummonMythGirl, 260) X(GetLobbyMenu, 261) \
  X(ScoutGuildList, 262) X(ScoutGuildMemberList, 263) X(ScoutSearch, 264) \
  X(ScoutSetChatting, 265) X(ScoutAck, 266) X(ScoutList, 267) \
  X(GetSilverPantiPackage, 268) X(UpdateLegendDungeonInfoRedPoint, 269) \
  X(GetMiniPantiPackage, 270) X(buyCoustomStore, 271) X(EquipCostumeAtStore, 272) \
  X(UnEquipCostumeAtStore, 273) X(startCoffeeHouseGame, 274) X(getCoffeeHouseInfo, 275) \
  X(useCoffeeHousetItem, 276) X(checkCoffeeHouseReward, 277) \
  X(ChargeCoffeeHouseGame, 278) X(GetCoffeeHouseRanking, 279) \
  X(SetCoffeeHouseScore, 280) X(ItemTranscendence, 281) X(GetCoffeeHouseReward, 282) \
  X(AccessoryEquip, 283) X(AccessoryEnchant, 284) X(AccessoryDecomposition, 285) \
  X(AccessoryEvolution, 286) X(AccessoryElementEvolution, 287) X(AccessoryCompose, 288) \
  X(MysteryDungeonUseStageCoin, 289) X(MysteryDungeonGetGuildLastChat, 290) \
  X(MysteryDungeonTemp3, 291) X(AccessorySlotOpen, 292) X(TentExpulsion, 293) \
  X(AccessoryUnEquip, 294) X(getSubRankingEvent, 295) X(GetContestMainInfo, 296) \
  X(GetContestRanking, 297) X(JoinContest, 298) X(ContestReward, 299) X(SendFAQ, 300) \
  X(GetFAQ, 301) X(SendFAQChat, 302) X(GetFAQChat, 303) X(SetFAQChatReading, 304) \
  X(SetFAQChatFinish, 305) X(HallofFameRespectRank, 306) \
  X(dirtyFightHistoryUpdateTime, 307) X(LegendDungeonAttackTotal, 308) \
  X(GetContestResult, 309) X(LegendDungeonUserRankTotal, 310) \
  X(ContestRewardReddot, 311) X(FAQ_Reddot, 312) X(LegendDungeonUseAllitemTotal, 313) \
  X(LegendDungeonAttackAllTotal, 314) X(SetMysteryDungenShareChat, 315) \
  X(VipStoreItemList, 316) X(AttendanceReward, 317) X(GetCopperPackage, 318) \
  X(getSubEventReddot, 319) X(chaosCubeItemUpgrade, 320) \
  X(chaosCubeItemUnregister, 321) X(chaosCubeAccessoryUpgrade, 322) \
  X(getDirtyFightTotalLastHistoryInEnter, 323) X(GetRealPantiRankingTotal, 324) \
  X(settingLanguage, 325) X(dailyStoreEvent, 326) X(ResetGachaSale, 327) \
  X(attendReviewEvent, 328) X(LockGirl, 329) X(Lockitem, 330) \
  X(getDailyChargeIndex, 331) X(GrowthPowerReward, 332) X(loadPvpList, 333) \
  X(LockAccessory, 334) X(DailyMissionPackageReward, 335) \
  X(MysteryDungeonSelectGirlAttackReset, 336) X(MysteryDungeonGetLobbyInfo, 337) \
  X(GetServerOpenEventRankList, 338) X(GetZeroPackageDia, 339) \
  X(ChangeZeroPackageDia, 340) X(ChangeZeroPackageDiaAll, 341) \
  X(BuyZeroPackageDia, 342)

// Writes one enumerator with its number: X(buyPointStore, 203) becomes "buyPointStore = 203,". As
// each number is spelled out, adding or removing an entry leaves the values of the others
// unchanged. The comma after the last entry is allowed in an enum. A name has to be unique within
// its own list only, because both enums are scoped.
#define GC_REQUEST_KIND_ENUMERATOR(name, value) name = value,
// Writes one table row: X(PT_BAN, 49) becomes RequestKindName{49, "PT_BAN"} and a comma. The #
// operator takes the name exactly as the list spells it, without the enum's own name in front, so
// renaming an entry changes the text in the logs but not the number on the wire. The row puts the
// number first, although the macro takes the name first, to match the field order of
// RequestKindName. Naming the type in each row lets std::array deduce its element type and its
// length.
#define GC_REQUEST_KIND_ENTRY(name, value) RequestKindName{value, #name},

// The fixed int32_t base lets any 32-bit number be cast to this type, even one that has no
// enumerator. RequestNameOfHeader depends on that: a header that starts with 999 still makes a
// PACKETTYPE, which RequestName shows as "request kind 999". Code that switches on a kind read
// from a reply therefore has to expect values outside the list. Being scoped, the enum does not
// turn into a number by itself, so logging or sending one takes a cast. PT_none is 0, the value a
// zero-initialised kind has, and NetworkManager uses it to mark that no reply is being applied.
enum class PACKETTYPE : int32_t { GC_PACKETTYPE_LIST(GC_REQUEST_KIND_ENUMERATOR) };

// The sub-kind of a `PACKETTYPE::PT_Totalpacket` request: its first data value, echoed
// as field 2 of the reply header.
enum class Totalpacket_type : int32_t { GC_TOTALPACKET_TYPE_LIST(GC_REQUEST_KIND_ENUMERATOR) };

// One row of a name table. It is a plain aggregate with no constructor, so the rows can be built
// at compile time. The order of the fields is part of its contract: GC_REQUEST_KIND_ENTRY fills
// them by position, and swapping them here without changing the macro stops the tables from
// compiling.
struct RequestKindName {
  // The key the lookup searches by. It is a plain number and not one of the enums, so one row type
  // and one search serve both tables. The number alone does not tell which list it came from: 40
  // is PT_Totalpacket in one and getdarkgirl in the other.
  int32_t value;
  // Points at a string literal, which lives as long as the program, so the view can be returned
  // and kept without a copy. A row made from a temporary std::string would be left pointing at
  // freed memory. No row of the tables has an empty name, which is why an empty lookup result can
  // stand for "no such number".
  std::string_view name;
};

// Every kind in wire order, for logs and for checking the lists.
inline constexpr std::array kPacketTypeNames{GC_PACKETTYPE_LIST(GC_REQUEST_KIND_ENTRY)};
// An index into this table is not a wire number, because of the gaps: startdirtypvp, 105, sits at
// index 100, and BuyZeroPackageDia, 342, at index 324. Indexing by number would give the wrong row
// or run past the end, so go through TotalpacketTypeName. In kPacketTypeNames index and number
// happen to agree, but only while that list has no gap. Both tables are inline, so all source
// files that include them share one copy.
inline constexpr std::array kTotalpacketTypeNames{
    GC_TOTALPACKET_TYPE_LIST(GC_REQUEST_KIND_ENTRY)};

#undef GC_REQUEST_KIND_ENTRY
#undef GC_REQUEST_KIND_ENUMERATOR

// The name of a kind, or the empty text for a number that no kind has.
std::string_view PacketTypeName(PACKETTYPE type);
// The argument may be a number taken straight from a reply header, so it need not be an
// enumerator. 104 lies in a gap and gives the empty text, and RequestName then falls back to the
// digits, "PT_Totalpacket/104". Zero is different: it has a row, so the result is "None" and not
// empty. A check for an unknown sub-kind must look for the empty text, and a check for no sub-kind
// must compare with Totalpacket_type::None.
std::string_view TotalpacketTypeName(Totalpacket_type type);

// A request named by its kind and, for a combined request, its sub-kind
// ("PT_Totalpacket/GetContestMainInfo"), a number where no name fits.
std::string RequestName(PACKETTYPE kind, std::optional<int32_t> sub);
// The request a reply answers, named from the reply's header (fields 0 and 2).
std::string RequestNameOfHeader(std::string_view header);
