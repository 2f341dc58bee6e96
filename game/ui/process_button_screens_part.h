#pragma once

#include "engine/core/handle.h"
#include "game/ui/process_button_part_trait.h"

namespace eng {
class Object;
}

class ProcessButtonScreensPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonScreensPart> = true;

// One reference per screen and popup of the game stage. A screen is open while its
// reference holds a live object; closing destroys the object and leaves the reference as it
// is (it then reads as empty). Features with screens of their own declare those in their
// own parts; these are the ones the shared close and tear-down code knows.
class ProcessButtonScreensPart {
 public:
  // Closed by every screen switch, in this order (`DestroyObjects`).
  eng::Handle<eng::Object> lightpackageobj, vipstoreobj, normalstoreobj, date, girldetail,
      searchobj, searchChoice, rankingobj, subRankingobj, adventureobj, tutorialeffectobj,
      SearchChoice_Girldetail, itemupgradeobj, KillingTimeContentObj, pvpStrong, guildobj,
      darkstonestoreobj, setupobj, girlstateobj, girlstatelevelupobj, dailypackageobj,
      rankingeventobj, rankingeventplayobj, rankingeventrewardobj, darkgirlobj, dimentionCrackObj,
      combatSelectObj, diapackageobj, LegendGirlDungeonMenuObj, SpecialGirlEventObj, AdmainPackage,
      ChatOptionObj, HanRiverPicnicMainObj, PicnicPopUpObj, PicnicRemainAttackTimeObj, CountDownObj,
      PicnicSpecialSkillObj, TentSelectPopupObj, StudyRoomObj, StudySpeedUp, WorldMapMainObj,
      PeriodEventObj, PeriodEventDetailObj, TitleDefensePopUp, selectMileageReward, IllustrationObj,
      TempPopupObj, DirtyFightObj, DirtyFightPvPObj, DirtyFightNewsObj, DirtyFightPopUpObj,
      DirtyFightRankingObj, DirtyFightRankingRewardListObj, DirtyFightSelectGirlObj,
      DirtyFightRuleObj, ChaosCube, PointStore, GuildMembersContribution, noticemessageobj,
      noticemessageListobj, MysteryDungeonMainObj, MysteryDungeonSingularityObj,
      MysteryDungeonSearchObj, MysteryDungeonPVEObj, MysteryDungeonEventStore,
      MysteryDungeonSelectTreasure, MysteryDungeonRankingObj, MysteryDungeonRuleObj,
      MysteryDungeonRuleSearchObj, MarketObj, MarketRuleObj, itemdisassembleobj, Background,
      AutoDatePopup, DateListPopUp, GuildScoutPopUp, GuildScoutMessagePopUp,
      DirtyFightTotalEnterObj, DirtyFightTotalObj, DirtyFightTotalPvPObj, DirtyFightTotalNewsObj,
      DirtyFightTotalPopUpObj, DirtyFightTotalRankingObj, DirtyFightTotalRankingRewardListObj,
      DirtyFightTotalSelectGirlObj, DirtyFightTotalRuleObj, HallofFameLobby, HallofFame,
      HallofFameRespectPopUp, HallofFameRespectSettingPopUp, OnePunchRanking, OnePunchSelectGirl,
      OnePunchBuffPopUp, OnePunchReward, MythGirlObj, MythGirlTileObj, dressRoomPopup,
      AccessoryDisassembleObj, girlAccessoryMainObj, AccessoryEnchantObj, AccessoryElementObj,
      girlstateskillbookobj, ContestMainObj, ContestJoinPopUp, ContestRewardObj, FAQMainObj,
      FAQQuestionObj, FAQResponseObj, FAQChatObj, FAQQnaCategoryObj, FAQAddChatObj, UserInfoDetail,
      ContestEnterPopUpObj, ContestQuestionObj, supplyRule, myinfoobj, attendanceRewardObj,
      VipBounsPopUpObj, MysteryDungeonSummonActBossPopUpObj, LobbyRotationPackageObj,
      dailymissionboxreawwrdobj, GachaRateObj, PowerMonthPackageObj, PowerMonthPackageFinishObj,
      SubEventRotationPackageObj, PackageStoreObj, GrowthPowerPackageObj, MysteryDungeonLobbyObj,
      MysteryDungeonRewardObj, MysteryDungeonPackageRuleObj, ServerOpenEventObj,
      ServerOpenEventTipObj, ZeroPackageObj;

  // Survive a screen switch unless their feature closes them: the one-at-a-time slots
  // (message box, confirmation, waiting, detail, loading), the guides and the reactions.
  eng::Handle<eng::Object> messageBoxpopup, askpopupobj, askitemdisassemblepopupobj,
      waitingpopupobj, Loadingobj, Tutorialobj, MainMissionObj, EventpackageItemObj,
      dailypackageitempopupobj, changenicknameobj, supplyobj, totalrewardobj, ChatObj,
      DailyScheduleObj, HanRiverPicnicTentObj, LobbyIconRotationPackageObj,
      MysteryDungeonOpenFloorObj, StabbingTicketSelectObj, StabbingTicketSelectTotalObj,
      StudySelectGirlObj, adventureStageobj, guildmissionobj, guildstoreobj, girlinfo, popupMessage,
      reactionobject_date, reactionobject_levelup, reactionobject_lvgradeup,
      reactionobject_killingtime, reactionobject_vipgradeup, reactionobject_vipgradeup_girl;
  // The mail's multi-receive popup (the mail screen opens it; its reward record plays it out).
  eng::Handle<eng::Object> PostBoxMultiPopup;
  // The one girl-choice popup: the server-filled girl box or the friendship return popup;
  // opening either closes the other.
  eng::Handle<eng::Object> selectSomeGirl;
};
