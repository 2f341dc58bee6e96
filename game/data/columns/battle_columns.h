/*
 * Gives names to column positions and to coded values, so that code can avoid bare numbers. No
 * enumerator here has an explicit value: each enum counts from 0 in the order written, and its
 * closing max or Max equals the number of names before it. The order is therefore the contract
 * with the data: inserting, removing or moving a name shifts the ones after it. The enums are
 * scoped, so a name needs a cast to serve as an integer index, and equal names in different enums
 * do not clash.
 */
#pragma once

#include <cstdint>

// Column names of the game tables of battles, dungeons and the guild,
// and the enums that name values of those tables. `GameDataManager` derives
// from this, so they read as `GameDataManager::somegirlTemplate_::ID`.
struct BattleColumns {
  // Columns of adventure, one row per adventure stage.
  enum class adventure_ : int32_t {
    // Five stage blocks of four columns start at 6, so block n starts at 6 + 4 * (n - 1): stage3
    // is 14 and skillid3 is 17. The single columns resume at pricekey, 26.
    index, modtype, maplevel, name, name_key, page, stage1, hp1, damage1, skillid1, stage2,
    hp2, damage2, skillid2, stage3, hp3, damage3, skillid3, stage4, hp4, damage4, skillid4,
    stage5, hp5, damage5, skillid5, pricekey, needpiece, rewardstone, bossgirlid,
    stagemaingirl, rewardtype, rewardvalue, rewardvalue2, rewardrate, firstrewardtype,
    firstrewardvalue, spwandesc1, spwandesc2, spwandesc3, spwandesc4, spwandesc5, max,
  };

  // The eight battle modes.
  enum class BattleType : int32_t {
    // There is no none entry: a zero-initialised value reads as Adventure.
    Adventure, PVP, Guild, DimentionCrack, Legend, DirtyFight, Mystery, OnePunch, Max,
  };

  // Columns of pvpranktemplate (PvP rank tiers).
  enum class pvpranktemplate_ : int32_t {
    // The first reward pair carries no digit, so the pairs run rewardtype, rewardtype2,
    // rewardtype3 at 7, 9 and 11.
    index, iconid, name, name_key, pointtype, startpoint, endpoint, rewardtype,
    rewardvalue, rewardtype2, rewardvalue2, rewardtype3, rewardvalue3, max,
  };

  // Columns of pvpTotalRankTemplate (total PvP rank tiers).
  enum class pvpTotalRankTemplate_ : int32_t {
    // Positions 0 to 12 match pvpranktemplate_; the added pairs 4 to 6 fill 13 to 18.
    index, iconid, name, name_key, pointtype, startpoint, endpoint, rewardtype,
    rewardvalue, rewardtype2, rewardvalue2, rewardtype3, rewardvalue3, rewardtype4,
    rewardvalue4, rewardtype5, rewardvalue5, rewardtype6, rewardvalue6, max,
  };

  // Columns of DirtyPvPRank.
  enum class DirtyPvPRankTemplate_ : int32_t {
    // Same positions as pvpranktemplate_, but the end marker is spelled Max here.
    index, iconid, name, name_key, pointtype, startpoint, endpoint, rewardtype,
    rewardvalue, rewardtype2, rewardvalue2, rewardtype3, rewardvalue3, Max,
  };

  // Columns of DirtyPvPTotalRank.
  enum class DirtyPvPTotalRankTemplate_ : int32_t {
    // Reward pair n has its type at 2n + 2 and its value right after: pair 10 sits at 22 and 23.
    index, iconID, startRank, endRank, rewardType1, rewardValue1, rewardType2,
    rewardValue2, rewardType3, rewardValue3, rewardType4, rewardValue4, rewardType5,
    rewardValue5, rewardType6, rewardValue6, rewardType7, rewardValue7, rewardType8,
    rewardValue8, rewardType9, rewardValue9, rewardType10, rewardValue10, max,
  };

  // Columns of OnePunchReward.
  enum class OnePunchTotalRankTemplate_ : int32_t {
    // Position for position the same layout as DirtyPvPTotalRankTemplate_, yet a separate type, so
    // a change to one has to be weighed for the other.
    index, iconID, startRank, endRank, rewardType1, rewardValue1, rewardType2,
    rewardValue2, rewardType3, rewardValue3, rewardType4, rewardValue4, rewardType5,
    rewardValue5, rewardType6, rewardValue6, rewardType7, rewardValue7, rewardType8,
    rewardValue8, rewardType9, rewardValue9, rewardType10, rewardValue10, max,
  };

  // Columns of TitleDefenseReward.
  enum class titleDefenseRewardTemplate_ : int32_t {
    // The bonus pairs follow the three ordinary ones, six positions later: rewardType2 is 4 and
    // rewardBonusType2 is 10.
    index, defenseCount, rewardType1, rewardValue1, rewardType2, rewardValue2, rewardType3,
    rewardValue3, rewardBonusType1, rewardBonusValue1, rewardBonusType2, rewardBonusValue2,
    rewardBonusType3, rewardBonusValue3, Max,
  };

  // Columns of contestRewardTemplate and contestRewardTeamTemplate.
  enum class contestReward_ : int32_t {
    // Without an icon column everything after index sits one lower than in
    // OnePunchTotalRankTemplate_: pair n has its type at 2n + 1, so rewardtype10 is 21.
    index, startrank, endrank, rewardtype1, rewardvalue1, rewardtype2, rewardvalue2,
    rewardtype3, rewardvalue3, rewardtype4, rewardvalue4, rewardtype5, rewardvalue5,
    rewardtype6, rewardvalue6, rewardtype7, rewardvalue7, rewardtype8, rewardvalue8,
    rewardtype9, rewardvalue9, rewardtype10, rewardvalue10, Max,
  };

  // Kinds of hall-of-fame king.
  enum class HallOfFameKingType : int32_t {
    // The names with Server are not contiguous: they hold 1 to 5, then 19 and 20. A single range
    // test cannot pick them out.
    none, dirtyFightServerKing, PVPServerKing, dimentionCrackServerRichKing,
    dimentionCrackServerMannerKing, dimentionCrackServerSexyKing, dirtyFightGuildKing,
    dirtyFightKing, pvpKing, gachaKing, adventureKing, girlEvolutionKing, itemKing,
    picnicKing, girlSkillKing, girlFriendshipKing, moneyKing, cashKing, realPanti,
    onePunchServerKing, mainEventServerKing, hpKing, mainEventKing, Max,
  };

  // Columns of dimentionCrackTemplate.
  enum class DimentionCrackTemplate_ : int32_t {
    // The spellings WalkThroutgh and ToalRewardPoint are the identifiers that code must use.
    Index, HauntedArea, SubArea, DayOfWeek, WeekName, WalkThroutgh, BossMark, BackGround,
    MonsterHP, MonsterName, MonsterImage, StartTime, EndTime, ToalRewardPoint, Max,
  };

  // Columns of dimentionCrackReward.
  enum class DimentionCrackReward_ : int32_t {
    // The second half of each pair is called RewardCount here, not RewardValue; pair 5 ends the
    // row at 11 and 12.
    Index, StartRank, EndRank, RewardType1, RewardCount1, RewardType2, RewardCount2,
    RewardType3, RewardCount3, RewardType4, RewardCount4, RewardType5, RewardCount5, Max,
  };

  // Columns of LegendGirlDungeon.
  enum class LegendGirlDungeon_ : int32_t {
    // Three monster blocks of name, image and HP start at 3, 6 and 9, so Mon2HP is 8. The four
    // attack items follow at 13 to 16 and the three sell items at 17 to 19.
    Index, Title, Title_key, Mon1Name, Mon1IMG, Mon1HP, Mon2Name, Mon2IMG, Mon2HP,
    Mon3Name, Mon3IMG, Mon3HP, LinkRewardGoods, AttackItem1, AttackItem2, AttackItem3,
    AttackItem4, SellItem1, SellItem2, SellItem3, ItemDesc, SetDesc, AddStat, Max,
  };

  // Columns of LegendGirlDungeonRankReward.
  enum class LegendGirlDungeonRankReward_ : int32_t {
    // One row carries three reward lists: five master pairs from 4, five member pairs from 14 and
    // ten user pairs from 24. A loop over the user pairs needs a different bound from the other
    // two; UserRewardType10 is 42.
    Index, DungeonType, StartRank, EndRank, MasterRewardType1, MasterRewardValue1,
    MasterRewardType2, MasterRewardValue2, MasterRewardType3, MasterRewardValue3,
    MasterRewardType4, MasterRewardValue4, MasterRewardType5, MasterRewardValue5,
    MemberRewardType1, MemberRewardValue1, MemberRewardType2, MemberRewardValue2,
    MemberRewardType3, MemberRewardValue3, MemberRewardType4, MemberRewardValue4,
    MemberRewardType5, MemberRewardValue5, UserRewardType1, UserRewardValue1,
    UserRewardType2, UserRewardValue2, UserRewardType3, UserRewardValue3, UserRewardType4,
    UserRewardValue4, UserRewardType5, UserRewardValue5, UserRewardType6, UserRewardValue6,
    UserRewardType7, UserRewardValue7, UserRewardType8, UserRewardValue8, UserRewardType9,
    UserRewardValue9, UserRewardType10, UserRewardValue10, Max,
  };

  // Kinds of legend dungeon.
  enum class LegendlDungeonType : int32_t {
    // The three Train kinds keep the order of the first three kinds, six higher: Dark is 2 and
    // DarkTrain is 8.
    None, Diemntion, Dark, Celestial, GirlClassEX, BloodVagabond, Speical, DimensionTrain,
    DarkTrain, CelestialTrain, Max,
  };

  // Fields of the legend-dungeon event schedule.
  enum class LegendDungeonEvent : int32_t {
    // The wait fields at 1 to 3 and the enter fields at 4 to 6 share one order: date, start time,
    // end time.
    OnOff, WaitDate, WaitStartTime, WaitEndTime, EnterDate, EnterStartTime, EnterEndTime,
    Level, Max,
  };

  // Legend girl groups.
  enum class LegendGirlGroup : int32_t {
    // The numbering differs from LegendlDungeonType: Celestial is 1 here and 3 there, Dark is 3
    // here and 2 there. Casting one enum to the other picks the wrong entry.
    None, Celestial, Dimention, Dark, Max,
  };

  // Columns of MysteryDungeonBaseTemplate.
  enum class MysteryDungeonBaseTemplate_ : int32_t {
    // Each value is followed by its own description, so value1, value2 and value3 are two apart,
    // at 4, 6 and 8.
    index, type, subType, desc, value1, value1desc, value2, value2desc, value3, value3desc,
    max,
  };

  // Columns of MysteryDungeonMonsterTemplate.
  enum class MysteryDungeonMonsterTemplate_ : int32_t {
    // The skills are contiguous, with skill n at 26 + n: MonsterSkill1 is 27 and MonsterSkill5 is
    // 31.
    index, MonsterName, MonsterName_key, MonsterStage, MonsterSharable, MonsterNotice,
    RewardShare, AttackOtherStageValue, BossType, MonsterType, MonsterImg, MonsterSprite,
    MonsterHP, MonsterDamage, AppearChance, BossEffect, HPRate, MonsterPoint,
    MonsterFindPoint, MonsterHitPoint, MonsterAppearTalk, MonsterDieTalk, MonsterTypeText,
    MonsterTextColor, MonsterAttackGirlCountLimit, monsterAttackSound, monsterDefendSound,
    MonsterSkill1, MonsterSkill2, MonsterSkill3, MonsterSkill4, MonsterSkill5,
    attackRewardType, attackRewardValue, noticeRewardType, noticeRewardValue,
    EnterMinPoint, DungeonKingScore, ServerOpenEventScore, max,
  };

  // Columns of MysteryDungeonEventStoreTemplate.
  enum class MysteryDungeonEventStoreTemplate_ : int32_t {
    index, desc, desc_key, type, subType, purchaseCondition, costType, costValue,
    rewardType, rewardValue, increaseValue, limitCount, maxValueCount, max,
  };

  // Columns of MysteryDungeonKillRewardTemplate.
  enum class MysteryDungeonKillRewardTemplate_ : int32_t {
    // Four groups of rate, type and value start at 3, 6, 9 and 12; the first has no prefix, so
    // rewardType is 4 and guildRewardType is 13.
    index, monsterType, monsterSubType, rate, rewardType, rewardValue, finderRate,
    finderRewardType, finderRewardValue, underRewardRate, underRewardType,
    underRewardValue, guildRewardRate, guildRewardType, guildRewardValue, max,
  };

  // Columns of MysteryDungeonStageTemplate.
  enum class MysteryDungeonStageTemplate_ : int32_t {
    index, Type, NextStage, Act, Stage, RewardType, RewardValue, MoveRewardType,
    MoveRewardValue, killCondition, OtherActAttackCostType, OtherActAttackCostValue, Max,
  };

  // Columns of DungeonPowerUpMaterialTemplate.
  enum class DungeonPowerUpMaterialTemplate_ : int32_t {
    // No index column comes first: position 0 is the group.
    group, useGoodsID, Max,
  };

  // Columns of DungeonPowerUpEffectTemplate.
  enum class DungeonPowerUpEffectTemplate_ : int32_t {
    grade, useGoodsCount, powerUpPer, upgradeNeedCount, Max,
  };

  // Columns of guildmission.
  enum class guildmission_ : int32_t {
    // Rewards come in threes of type, value and description, starting at 5, 8, 11 and 14.
    id, title, title_key, pricetype, pricevalue, rewardtype1, rewardvalue1, rewarddesc1,
    rewardtype2, rewardvalue2, rewarddesc2, rewardtype3, rewardvalue3, rewarddesc3,
    rewardtype4, rewardvalue4, rewarddesc4, max,
  };

  // Columns of guildstore.
  enum class guildstore_ : int32_t {
    Index, ItemName, pricetype, pricevalue, rewardtype, rewardvalue, MaxCount,
    LimitGuildLevel, Max,
  };

  // Columns of guilddungeon.
  enum class guilddungeon_ : int32_t {
    // The two price columns are not neighbours: priceguildpoint is 12 and priceDia is 14.
    id, dungeontype, monsterid, monstername, monstername_key, hp, fightvalue, monstercri,
    clearguildexp, clearguildpoint, damagetotalguildpoint, needguildlevel, priceguildpoint,
    rewarddesc, priceDia, hpIncreaseMultiple, bonusclearpoint, max,
  };

  // Columns of guildlevel.
  enum class guildlevel_ : int32_t {
    index, needguildpoint, max,
  };

  // Columns of guildskilltemplate.
  enum class guildskilltemplate_ : int32_t {
    index, skilltype, typeindex, conditiontype, conditionvalue, flag, title, desc,
    needguildlevel, pricetype, pricevalue, time, max,
  };

  // Columns of guildChargeReward.
  enum class guildChargeReward_ : int32_t {
    index, chargeCount, goodsId, value, Max,
  };

  // Columns of Guildemblem.
  enum class GuildEmblem_ : int32_t {
    // The price stands before its type here, the reverse of guildstore_, so code that expects the
    // type first would swap them.
    index, type, image, price, pricetype, isspecial, sort, max,
  };

  // Columns of picnicEmblemEffect.
  enum class PicnicEmblemEffect_ : int32_t {
    index, name, effect, temp1, temp2, temp3, Max,
  };

  // Columns of picnicSkillTemplate.
  enum class PicnicSkillTemplate_ : int32_t {
    // temp3 is position 7 here but 5 in PicnicEmblemEffect_; equal names do not mean equal
    // positions.
    index, exp, desc, desc_key, effect, group, girlid, temp3, Max,
  };
};
