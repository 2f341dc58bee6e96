/*
 * Gives names to column positions, record fields and coded values. Names without an explicit value
 * follow the one before them, and most enums here start at 0, so their end marker equals the
 * number of names. TutorialType_, Tutorialsavedataindex, missionlinkui_ and firstflagtype set
 * values by hand, and there the marker is not that number. Since order decides the values, a name
 * added in the middle shifts the later ones until the next explicit value. A scoped name needs a
 * cast before it can index a row.
 */
#pragma once

#include <cstdint>

// Column names of the game tables of tutorials, missions and events,
// and the enums that name values of those tables. `GameDataManager` derives
// from this, so they read as `GameDataManager::somegirlTemplate_::ID`.
struct EventColumns {
  // Columns of tutorialTemplate, one row per tutorial step.
  enum class tutorialTemplate_ : int32_t {
    // The columns after the two npcsub names differ: npcsub1 at 7 is followed by an added texture,
    // npcsub2 at 9 by an active column. The box geometry is contiguous, x, y, width and height at
    // 30 to 33.
    id, tutorialtype, tutorialindex, npcTexture, addtuexture, adddelaytexture, npcgray,
    npcsub1, npcsub1addtexture, npcsub2, npcsub2active, Sprite, Sprite_x, Sprite_y, name1,
    name2, desc, BGTexture, BG2, duration, trigger, rewardvalue, rewardposttype,
    rewardpostvalue, prefab, prefabtime, onmain, objActive, buttonOUT, boxinfodesc,
    boxinfo_x, boxinfo_y, boxinfo_width, boxinfo_height, linkUI, max,
  };

  // Tutorial ids (the tutorialtype values and the keys of tutorialsortdata), 54 names on
  // values from 0 to 100 with gaps (no 15 or 16, none from 55 to 99).
  enum class TutorialType_ : int32_t {
    // Counting restarts at clearmainevent = 17, so dropping that value would pull all later ids
    // down by two. From 41 to 50 each adventure stage has a start id with its finish id one
    // higher, such as 43 and 44 for stage 5_4; stages 2_1 and 3_1 have a finish only. As max is
    // 100, a loop up to it also meets numbers without a name.
    none, intro_basestat, firstafterbuymoney, firstafterbuycash, firstPVPlose, meetman2,
    firstevolutionitem, firstadventure, firstendhunting, afterhuntingtolobby, temp10,
    temp11, suddenmission1, suddenmission2, suddenmission3, clearmainevent = 17,
    clearlegendsummon, entersecondevent, vexmir_, summongachainfo, summongacha,
    summonlegendgirl1, summonlegendgirl2, summonlegendgirl3, check1, check2, gotoworldmap1,
    gotoworldmap2, getstat1, getstat2, hunting, dailymission, girlslot, girlfriendship,
    itemenchant, mainevent, facegram, adventureStage_2_1_finish, adventureStage_3_1_finish,
    adventureStage_5_1_start, adventureStage_5_1_finish, adventureStage_5_4_start,
    adventureStage_5_4_finish, adventureStage_6_3_start, adventureStage_6_3_finish,
    adventureStage_7_4_start, adventureStage_7_4_finish, adventureStage_8_2_start,
    adventureStage_8_2_finish, legendDungeonContentTutorial, guildDungeonContentTutorial,
    mysteryDungeonContentTutorial, dimentionCrackContentTutorial, max = 100,
  };

  // Names for the first positions of the saved tutorial data; max 30 is its length.
  enum class Tutorialsavedataindex : int32_t {
    // The digit in a name is not its position: getgirl2 is 4, while madegirl2 is 2. Positions 5 to
    // 29 have no name.
    none, getgirl1, madegirl2, madegirl3, getgirl2, max = 30,
  };

  // Columns of imagetutorialtemplate.
  enum class imagetutorialtemplate_ : int32_t {
    index, texture, max,
  };

  // Columns of scenarioTemplate.
  enum class ScenarioTemplate_ : int32_t {
    // tutorialType and ScenarioType are separate columns, at 1 and 2.
    index, tutorialType, ScenarioType, openCondition, tutorialTitleDesc,
    tutorialTitleDesc_key, max,
  };

  // Columns of missionTemplate.
  enum class MissionTemplate_ : int32_t {
    // Two conditions of type, value and needed amount start at 3 and 6, and two reward pairs at 9
    // and 11. The title columns each have a key beside them, but desc and desc2 have none.
    id, linkid, type, conditiontype, conditionvalue, needvalue, conditiontype2,
    conditionvalue2, needvalue2, rewardtype, rewardvalue, rewardtype2, rewardvalue2,
    linkui, linkui2, title, title_key, title2, title2_key, desc, desc2, max,
  };

  // Columns of newMissionTemplate (guide missions).
  enum class newMissionTemplate_ : int32_t {
    // Same names at the same positions as MissionTemplate_, up to max at 21. The types stay
    // distinct, so a column added to one does not reach the other.
    id, linkid, type, conditiontype, conditionvalue, needvalue, conditiontype2,
    conditionvalue2, needvalue2, rewardtype, rewardvalue, rewardtype2, rewardvalue2,
    linkui, linkui2, title, title_key, title2, title2_key, desc, desc2, max,
  };

  // Screens a mission links to, from 1 without gaps.
  enum class missionlinkui_ : int32_t {
    // 0 names no screen, and max is 26 for 25 screens, so a loop runs from lobby to below max. The
    // three normalstore entries are not together: 11, 12 and 15.
    lobby = 1, relation, property, adventure, artifact, search, facegram, vipstore, memory,
    pvp, normalstore_money, normalstore_cash, fedex, guild, normalstore_dia,
    newMonthCharge, newdailyattention, worldmap, studyroom, dirtyfight, dimentioncrack,
    picnic, mainevent, getStat, usegoods, max,
  };

  // Columns of dailymissionTemplate.
  enum class dailymissionTemplate_ : int32_t {
    // One condition has up to three values, at 4 to 6, before needvalue at 7. Points and the
    // reward pair are separate columns, 8 and then 9 and 10.
    id, daytype, typevalue, conditiontype, conditionvalue, conditionvalue2,
    conditionvalue3, needvalue, rewardpoint, rewardtype, rewardvalue, linkui, title,
    title_key, desc, max,
  };

  // Columns of dailymissionreward.
  enum class dailymissionreward_ : int32_t {
    // Reward pair n has its type at 2n and its value at 2n + 1: pair 7 sits at 14 and 15.
    id, getpoint, rewardtype1, rewardvalue1, rewardtype2, rewardvalue2, rewardtype3,
    rewardvalue3, rewardtype4, rewardvalue4, rewardtype5, rewardvalue5, rewardtype6,
    rewardvalue6, rewardtype7, rewardvalue7, rewardtype8, rewardvalue8, rewardtype9,
    rewardvalue9, rewardtype10, rewardvalue10, max,
  };

  // Columns of AchievemissionTemplate.
  enum class AchievemissionTemplate_ : int32_t {
    // With one condition value fewer than dailymissionTemplate_, needvalue is 6 here and 7 there;
    // the two cannot share positions from that point on.
    id, type, typevalue, conditiontype, conditionvalue, conditionvalue2, needvalue,
    rewardtype, rewardvalue, linkui, title, title_key, desc, max,
  };

  // Columns of dailyrewardtemplate.
  enum class dailyrewardtemplate_ : int32_t {
    // Rewards come in threes of type, value and description from position 2, so reward 3 starts at
    // 8.
    index, daycount, rewardtype1, rewardvalue1, rewarddesc1, rewardtype2, rewardvalue2,
    rewarddesc2, rewardtype3, rewardvalue3, rewarddesc3, max,
  };

  // Columns of DailyRewardThirtyTemplate and DailyRewardThirtyNewTemplate.
  enum class dailyRewardThirtyTemplate_ : int32_t {
    // Only the day's own reward at 1 to 3 has a description. The five accumulate pairs start at 4,
    // with pair n at 2n + 2, and end at 13, just before effectOnOff.
    index, rewardType1, rewardValue1, rewardDesc1, accumulateRewardType1,
    accumulateRewardValue1, accumulateRewardType2, accumulateRewardValue2,
    accumulateRewardType3, accumulateRewardValue3, accumulateRewardType4,
    accumulateRewardValue4, accumulateRewardType5, accumulateRewardValue5, effectOnOff,
    Max,
  };

  // Columns of attendanceReward.
  enum class attendanceReward_ : int32_t {
    // Two picture columns after index put the first reward type at 3; pair n is at 2n + 1, so
    // rewardType10 is 21.
    index, iconName, textureName, rewardType1, rewardValue1, rewardType2, rewardValue2,
    rewardType3, rewardValue3, rewardType4, rewardValue4, rewardType5, rewardValue5,
    rewardType6, rewardValue6, rewardType7, rewardValue7, rewardType8, rewardValue8,
    rewardType9, rewardValue9, rewardType10, rewardValue10, Max,
  };

  // Columns of rankingevent.
  enum class rankingevent_ : int32_t {
    // Four item blocks of eight columns start at 14, so item n starts at 14 + 8 * (n - 1). The
    // price value is five into its block: item3pricevalue is 30 + 5 = 35. A column added to one
    // block must be added to all four to keep this step.
    index, type, icon, title, title_key, prefab_lobby, prefab_play, backimg, totalFlag,
    temp2, starttime, endtime, datedesc, timedesc, item1icon, item1title, item1desc,
    item1firstcount, item1pricetype, item1pricevalue, item1limitcount, item1point,
    item2icon, item2title, item2desc, item2firstcount, item2pricetype, item2pricevalue,
    item2limitcount, item2point, item3icon, item3title, item3desc, item3firstcount,
    item3pricetype, item3pricevalue, item3limitcount, item3point, item4icon, item4title,
    item4desc, item4firstcount, item4pricetype, item4pricevalue, item4limitcount,
    item4point, hitmaxcount, max,
  };

  // Columns of rankingeventreward, rankingeventrewardSub and mainRankingEventRewardServer.
  enum class rankingeventreward_ : int32_t {
    // Pair n has its type at 2n + 2, after the type and rank columns: rewardtype1 is 4 and
    // rewardvalue10 is 23.
    index, type, startrank, endrank, rewardtype1, rewardvalue1, rewardtype2, rewardvalue2,
    rewardtype3, rewardvalue3, rewardtype4, rewardvalue4, rewardtype5, rewardvalue5,
    rewardtype6, rewardvalue6, rewardtype7, rewardvalue7, rewardtype8, rewardvalue8,
    rewardtype9, rewardvalue9, rewardtype10, rewardvalue10, max,
  };

  // Columns of rankingeventrewardguild.
  enum class rankingeventrewardguild_ : int32_t {
    // Positions 0 to 23 match rankingeventreward_. The master pairs repeat the ten ordinary ones
    // twenty positions later: rewardtype3 is 8 and masterrewardtype3 is 28.
    index, type, startrank, endrank, rewardtype1, rewardvalue1, rewardtype2, rewardvalue2,
    rewardtype3, rewardvalue3, rewardtype4, rewardvalue4, rewardtype5, rewardvalue5,
    rewardtype6, rewardvalue6, rewardtype7, rewardvalue7, rewardtype8, rewardvalue8,
    rewardtype9, rewardvalue9, rewardtype10, rewardvalue10, masterrewardtype1,
    masterrewardvalue1, masterrewardtype2, masterrewardvalue2, masterrewardtype3,
    masterrewardvalue3, masterrewardtype4, masterrewardvalue4, masterrewardtype5,
    masterrewardvalue5, masterrewardtype6, masterrewardvalue6, masterrewardtype7,
    masterrewardvalue7, masterrewardtype8, masterrewardvalue8, masterrewardtype9,
    masterrewardvalue9, masterrewardtype10, masterrewardvalue10, max,
  };

  // Columns of the ten ranking-event schedule grids rankingeventschedule to
  // rankingeventschedule10.
  enum class rankingeventschdule_ : int32_t {
    // The reward references are not together: rankingEventReward is 7, the guild one 8 and the
    // server one 13.
    index, startdate, enddate, uniquetableindex, templateindex, dailyCharge, dailyPackage,
    rankingEventReward, rankingEventRewardGuild, dailyStore, periodreward, Specialflag,
    rankingEventServerOpenFlag, rankingEventRewardServer, temp1, temp2, temp3, temp4,
    temp5, temp6, max,
  };

  // Columns of rankingEventAllList.
  enum class rankingEventAllList_ : int32_t {
    // The server columns come as a start and an end, at 3 and 4.
    index, rankingEventIndex, rewardIndex, startServer, endServer, Max,
  };

  // Fields of the ranking-event buff setting.
  enum class RankingEventBuff_ : int32_t {
    onOff, startTime, endTime, buffRate, applyServer, Max,
  };

  // Columns of PeriodEventTemplate.
  enum class PeriodEventTemplate_ : int32_t {
    // The use columns come before the rewards, so pair n has its type at 2n + 4: rewardtype10 is
    // 24.
    index, type, questdesc, questdesc_key, usetype, useval, rewardtype1, rewardvalue1,
    rewardtype2, rewardvalue2, rewardtype3, rewardvalue3, rewardtype4, rewardvalue4,
    rewardtype5, rewardvalue5, rewardtype6, rewardvalue6, rewardtype7, rewardvalue7,
    rewardtype8, rewardvalue8, rewardtype9, rewardvalue9, rewardtype10, rewardvalue10, Max,
  };

  // Columns 0 to 20 of PeriodEventGroupTemplate (the grid has 26).
  enum class PeriodEventGroupTemplate_ : int32_t {
    // Max is 21, the number of names and not the width of the grid, so it must not be used to
    // check or step over a row of 26. Pair n has its type at 2n - 1 and its description at 2n:
    // type4 is 7 and desc4 is 8.
    index, type1, desc1, type2, desc2, type3, desc3, type4, desc4, type5, desc5, type6,
    desc6, type7, desc7, type8, desc8, type9, desc9, type10, desc10, Max,
  };

  // Columns of serverOpenEventListTemplate.
  enum class serverOpenEventListTemplate_ : int32_t {
    // Open and end are held as day offsets to add, not as dates. The three rule keys are
    // contiguous at 8 to 10.
    index, eventName_key, eventDesc1_key, eventDesc2_key, rewardType, eventOpenAddDay,
    eventEndAddDay, tipList, eventRule1_key, eventRule2_key, eventRule3_key, chart, Max,
  };

  // Columns of serverOpenEventRewardTemplate.
  enum class serverOpenEventRewardTemplate_ : int32_t {
    // After ten reward pairs from 4 come ten effects from 24 and ten descriptions from 34, so
    // entry n has effect 23 + n and description 33 + n: 26 and 36 for entry 3.
    index, type, startRank, endRank, rewardType1, rewardValue1, rewardType2, rewardValue2,
    rewardType3, rewardValue3, rewardType4, rewardValue4, rewardType5, rewardValue5,
    rewardType6, rewardValue6, rewardType7, rewardValue7, rewardType8, rewardValue8,
    rewardType9, rewardValue9, rewardType10, rewardValue10, effect1, effect2, effect3,
    effect4, effect5, effect6, effect7, effect8, effect9, effect10, desc1, desc2, desc3,
    desc4, desc5, desc6, desc7, desc8, desc9, desc10, Max,
  };

  // Fields of a special-event entry.
  enum class SpecialEventTemaplate_ : int32_t {
    // The first pair has no digit, so the eight pairs start with RewardType at 5 and end with
    // RewardValue8 at 20.
    Index, EventType, Title, Title_key, ComplateRewardCount, RewardType, RewardValue,
    RewardType2, RewardValue2, RewardType3, RewardValue3, RewardType4, RewardValue4,
    RewardType5, RewardValue5, RewardType6, RewardValue6, RewardType7, RewardValue7,
    RewardType8, RewardValue8, Max,
  };

  // Fields of a special-event achievement entry.
  enum class SpecialEventAchieveList_ : int32_t {
    // AchieveType and Desc push the rewards two further than in SpecialEventTemaplate_: RewardType
    // is 7 here and 5 there.
    Index, EventType, AchieveType, Title, Title_key, Desc, AchieveCount, RewardType,
    RewardValue, RewardType2, RewardValue2, RewardType3, RewardValue3, RewardType4,
    RewardValue4, Max,
  };

  // Columns of lobbymenu.
  enum class lobbymenu_ : int32_t {
    // One action type has two value columns, at 2 and 3.
    index, actiontype, actionvalue1, actionvalue2, iconname, label, label_key,
    needguidemission, displayEffect, max,
  };

  // Kinds of local push message.
  enum class LocalPushMessageType : int32_t {
    None, LocalPushMessageType_Tent, LocalPushMessageType_StudyChair,
    LocalPushMessageType_Dirty, LocalPushMessageType_Event, Max,
  };

  // Fields of a serverlist record.
  enum class serverlist_ : int32_t {
    // A record starts with the address at 0; there is no index field.
    address, name, usercount, max,
  };

  // First-purchase flags (two names; max is 10).
  enum class firstflagtype : int32_t {
    // max = 10 leaves 2 to 9 without names, so it is not the number of flags named here.
    firstbuymoney, firstbuycash, max = 10,
  };

  // Columns of strudyRoomData.
  enum class StudyRoomData_ : int32_t {
    index, chairCost, temp1, temp2, temp3, Max,
  };

  // Columns of mainPointTable.
  enum class mainPointTable_ : int32_t {
    // money, ticket and stat are contiguous at 4 to 6.
    index, level, maxCount, conditionTime, money, ticket, stat, multipleRate, bonusCount,
    Max,
  };

  // Columns of MarketTemplate.
  enum class MarketTemplate_ : int32_t {
    // The two times are apart: decreaseTime is 3 and coolTime is 5, with the icon between them.
    index, rewardType, rewardValue, decreaseTime, IconImg, coolTime, ment1, ment2, Max,
  };

  // Columns of Killingtimetemplate.
  enum class Killingtimetemplate_ : int32_t {
    // The key column is called id here, not index, but is still position 0.
    id, maxcount, rewardtype, rewardvalue, max,
  };
};
