/*
 * Numbers the game's screens through one macro list that takes another macro as its argument, so a
 * name and its value cannot drift apart between uses. The enum is the first use: a helper macro
 * turns the pairs into enumerators and is dropped at once, while the list stays defined for
 * whoever includes the header. The numbers matter beyond this header, because the table of screen
 * cases is indexed by state minus one: lobby, 10, sits at index 9.
 */
#pragma once

#include <cstdint>
#include <string_view>

// The screens, as `ChangeUI` switches between them; 51 to 56 have no name. Written once:
// it expands into `UI_STATE` (the controller's `ProcessButton::UI_STATE`) and the table of
// its names.
#define GC_UI_STATE_LIST(X) \
  X(none, 0) X(relation, 1) X(item, 2) X(item2, 3) X(adventure, 4) X(Guild, 5) X(store, 6) \
  X(searching, 7) X(introduction, 8) X(facegram, 9) X(lobby, 10) X(NormalGirlList, 11) \
  X(SpecialGirlList, 12) X(memorypieces, 13) X(vipstore, 14) X(girldetail, 15) X(date, 16) \
  X(Fedex, 17) X(searchchoice, 18) X(tutorial, 19) X(dailyreward, 20) X(achieve, 21) \
  X(ranking, 22) X(pvplobby, 23) X(pvpfight, 24) X(darkstonestore, 25) X(setup, 26) \
  X(worldboss, 27) X(dailypackage, 28) X(rankingevent, 29) X(rankingeventplay, 30) \
  X(rankingeventreward, 31) X(darkgirl, 32) X(DimentionCrack, 33) X(CombatSelect, 34) \
  X(diapackage, 35) X(rankingevent2, 36) X(rankingevent3, 37) X(rankingeventreward2, 38) \
  X(rankingeventreward3, 39) X(monthevent, 40) X(montheventS, 41) X(rewardlastevent, 42) \
  X(firstcharge, 43) X(GoodPantiPackage, 44) X(BadPantiPackage, 45) X(StrongPantiPackage, 46) \
  X(LunchPackage, 47) X(RealPantiPackage, 48) X(RamenPackage, 49) X(LegendGirlDungeonMenu, 50) \
  X(SpecialGirlEvent, 57) X(HanRiverPicnicMain, 58) X(UdonPackage, 59) X(WorldMap, 60) \
  X(StudyRoom, 61) X(PeriodEvent, 62) X(PeriodEventDetail, 63) X(DirtyFight, 64) \
  X(DirtyFightPvP, 65) X(dailyPantiPackage, 66) X(freeFightPackage, 67) \
  X(freeFightSpecialPackage, 68) X(illustration, 69) X(ThanksgivingPackage, 70) X(ChaosCube, 71) \
  X(rankingevent4, 72) X(rankingevent5, 73) X(rankingevent6, 74) X(rankingeventreward4, 75) \
  X(rankingeventreward5, 76) X(rankingeventreward6, 77) X(vipGradeStore, 78) \
  X(GuildMembersContribution, 79) X(subRankingEvent, 80) X(chaoscubepackage, 81) \
  X(noticemessage, 82) X(AmericanoCoupon, 83) X(mysteryDungeon, 84) X(Title, 85) \
  X(AdminPackage, 86) X(PurePantiPackage, 87) X(market, 88) X(rankingevent7, 89) \
  X(rankingeventreward7, 90) X(pvpTotalLobby, 91) X(BackGround, 92) X(pointStore, 93) \
  X(rankingevent8, 94) X(rankingeventreward8, 95) X(DirtyFightTotal, 96) \
  X(DirtyFightTotalEnter, 97) X(TPantiPackage, 98) X(PeperoPackage, 99) X(HallofFame, 100) \
  X(rankingevent9, 101) X(rankingeventreward9, 102) X(rankingevent10, 103) \
  X(rankingeventreward10, 104) X(OnePunchRanking, 105) X(OnePunchRankingReward, 106) \
  X(OnePunchSelectGirl, 107) X(GirlMyth, 108) X(SilverPantiPackage, 109) X(MiniPantiPackage, 110) \
  X(CubeDiscount, 111) X(coffeehouse, 112) X(costumeStore, 113) X(ResetPackage, 114) \
  X(AlwaysPackage, 115) X(getSubRankingEvent, 116) X(Contest, 117) X(FAQ, 118) X(Supply, 119) \
  X(MyInfo, 120) X(AttendanceReward, 121) X(CopperPantiPackage, 122) \
  X(MysteryDungeonSummonActBossPopUp, 123) X(RotationPackage, 124) X(PowerMonthPackage, 125) \
  X(SubEventRotationPackage, 126) X(PackageStore, 127) X(GrowthPowerPackage, 128) \
  X(ServerOpenEvent, 129) X(ZeroPackageDia, 130) X(ZeroPackageCash, 131)

// Turns one pair of the list into one enumerator: X(lobby, 10) becomes `lobby = 10,`. Writing the
// value out keeps the gap in the numbering, so SpecialGirlEvent stays 57 although it follows 50,
// and a row can move in the list without renumbering the others.
#define GC_UI_STATE_ENUMERATOR(name, value) name = value,
// The fixed underlying type lets the enum hold any int32_t, named or not; the case table relies on
// this when it writes S{51} to S{56}. A value that arrives as a number may therefore have no
// enumerator, and code that takes a state must check its range.
enum class UI_STATE : int32_t { GC_UI_STATE_LIST(GC_UI_STATE_ENUMERATOR) };
#undef GC_UI_STATE_ENUMERATOR
// Templates name it as a member of the controller.
constexpr std::string_view ui_enum_name(UI_STATE) { return "ProcessButton::UI_STATE"; }
