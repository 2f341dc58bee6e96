/*
 * Names the places of fields in the player's records, so that code can index a record by
 * enumerator instead of by a bare number. SlotArray and TextSlots both accept a layout enum and
 * turn its enumerator into an array position through Idx. A value is therefore part of the record
 * format: inserting or renumbering one would move the later names away from the fields they stand
 * for. Sibling layouts often put the same name at different positions, so an enumerator belongs
 * only with its own record. One enum, inven_actiontype, holds codes instead of positions.
 */
#pragma once

#include <cstdint>

// Field positions of the server records about the player. A layout whose last
// value is `max` (or `Max`) gives the field count.
struct PlayerRecordLayouts {
  // A found girl that is not yet an owned card; key `index`.
  enum class ST_Inventory_girl : int32_t {
    id = 0,
    index = 1,
    somegrade = 2,
    somepointcur = 3,
    somepointmax = 4,
    rewardcrystalstate = 5,
    giftpointmax = 6,
    // One past the last position, so a record of this width has fields 0 to 6. A new field goes
    // before it and raises it; TextSlots::CutText refuses a text with fewer fields than its width.
    max = 7,
  };

  // An item; key `UniqueIndex`.
  enum class ST_Inventory_items : int32_t {
    id = 0,
    UniqueIndex = 1,
    invenslot = 2,
    level = 3,
    Lock = 4,
    temp4 = 5,
    max = 6,
  };

  // An owned girl card (memory girl); key `index`.
  enum class ST_Inventory_memory : int32_t {
    id = 0,
    // The key is the second field here; position 0 holds the id.
    index = 1,
    level = 2,
    invenslot = 3,
    skillfriendship = 4,
    friendshiprate = 5,
    skilldatas = 6,
    fooddatas = 7,
    skillfriendship_per = 8,
    addStatUp = 9,
    multiTotalStatUp = 10,
    privateItem = 11,
    transcendence = 12,
    mythStatup = 13,
    Accessory = 14,
    Lock = 15,
    temp2 = 16,
    temp3 = 17,
    temp4 = 18,
    // The temp fields before it count toward the width even when nothing reads them, so they can't
    // be dropped without changing which texts fit.
    max = 19,
  };

  // An illustration card; `count` is the number of copies; key `index`.
  enum class ST_Inventory_illustration : int32_t {
    id = 0,
    index = 1,
    invenslot = 2,
    count = 3,
    temp3 = 4,
    temp4 = 5,
    temp5 = 6,
    max = 7,
  };

  // An exclusive item; `equipGirlIndex` is the wearing girl; key `UniqueIndex`.
  enum class ST_Inventory_girlPrivateItem : int32_t {
    id = 0,
    UniqueIndex = 1,
    equipGirlIndex = 2,
    level = 3,
    temp3 = 4,
    temp4 = 5,
    max = 6,
  };

  // An accessory; key `index` (position 0).
  enum class ST_Inventory_Accessory : int32_t {
    // The key comes first and the id second, the reverse of the other inventory layouts. Code that
    // takes the key from position 1 would pick up the id here.
    index = 0,
    id = 1,
    enchant = 2,
    girlindex = 3,
    slot = 4,
    resetcount = 5,
    Lock = 6,
    max = 7,
  };

  // A mail; key `id`.
  enum class ST_PostBox : int32_t {
    id = 0,
    fromid = 1,
    rewardtype = 2,
    rewardvalue = 3,
    title = 4,
    desc = 5,
    level = 6,
    endtime = 7,
    useTextKey = 8,
    args = 9,
    max = 10,
  };

  // What an inventory record in a reply does. `delete` is a keyword, so `delete_`.
  enum class inven_actiontype : int32_t {
    // The codes start at 1, so a zero, such as a value-initialised variable holds, is none of the
    // three actions.
    add = 1,
    update = 2,
    delete_ = 3,
  };

  // An opponent team of three girls.
  enum class enemyInfo : int32_t {
    // Per-girl fields come in runs of three, one run per property, so girl n (0 to 2) is at the
    // run's first position plus n: the third girl's level is 3 + 2 = 5.
    girltemplateid1 = 0,
    girltemplateid2 = 1,
    girltemplateid3 = 2,
    girllevel1 = 3,
    girllevel2 = 4,
    girllevel3 = 5,
    skillfriendship1 = 6,
    skillfriendship2 = 7,
    skillfriendship3 = 8,
    skilldatas1 = 9,
    skilldatas2 = 10,
    skilldatas3 = 11,
    fooddatas1 = 12,
    fooddatas2 = 13,
    fooddatas3 = 14,
    // From here to itemSetString the fields are single values for the whole team, and the step of
    // three does not apply.
    rankingpoint = 15,
    nickname = 16,
    id = 17,
    pvprankingpoint = 18,
    pvprank = 19,
    vipgrade = 20,
    richrate = 21,
    mannerrate = 22,
    sexyrate = 23,
    currentPicnicSkillInd = 24,
    passive = 25,
    illustration = 26,
    itemSetString = 27,
    addStatUp1 = 28,
    addStatUp2 = 29,
    addStatUp3 = 30,
    multiTotalStatUp1 = 31,
    multiTotalStatUp2 = 32,
    multiTotalStatUp3 = 33,
    costumeID1 = 34,
    costumeID2 = 35,
    costumeID3 = 36,
    // A single field between two runs of three, which is why mythStatup1 starts at 38 and not 37.
    girlPrivateItemInfo = 37,
    mythStatup1 = 38,
    mythStatup2 = 39,
    mythStatup3 = 40,
    // With no `max` here, the width of 42 has to come from this last position plus one.
    runeSkill = 41,
  };

  // Field positions.
  enum class DirtyFightEnemyGirlInfo : int32_t {
    // This leading field pushes the card fields one place later than in ST_Inventory_memory:
    // skilldatas is 6 there and 7 here. The shift holds from id to mythStatup; after that the two
    // layouts differ.
    isUsed = 0,
    id = 1,
    index = 2,
    level = 3,
    invenslot = 4,
    skillfriendship = 5,
    friendshiprate = 6,
    skilldatas = 7,
    fooddatas = 8,
    skillfriendship_per = 9,
    addStatUp = 10,
    multiTotalStatUp = 11,
    privateItem = 12,
    transcendence = 13,
    mythStatup = 14,
    temp = 15,
    temp1 = 16,
    temp2 = 17,
    temp3 = 18,
    temp4 = 19,
    girlPower = 20,
    costumeID = 21,
    girlPrivateItemInfo = 22,
  };

  // Field positions.
  enum class dirtyFightMyGirlInfo : int32_t {
    // Index comes before id, the opposite of DirtyFightEnemyGirlInfo, where id is 1 and index 2.
    girlIndex = 0,
    girlId = 1,
    girlMaxHp = 2,
    girlBeforeHp = 3,
    girlCurrentHp = 4,
    girlPower = 5,
    girlBasePower = 6,
    girlWinCount = 7,
    // The earlier value stands just before the present one, as with girlBeforeHp and
    // girlCurrentHp.
    girlRandomHPBefore = 8,
    girlRandomHP = 9,
    girlRandomPowerBefore = 10,
    girlRandomPower = 11,
  };

  // Field positions.
  enum class dirtyFightAttackGirlInfo : int32_t {
    battleResult = 0,
    enemyId = 1,
    enemyGirlId = 2,
  };

  // Field positions.
  enum class dirtyFightEnemyBaseInfos : int32_t {
    enemyId = 0,
    nickname = 1,
    count = 2,
    stabbingState = 3,
    rankPoint = 4,
    picnicSkillIndex = 5,
    itemPassive = 6,
    guildemblem = 7,
  };

  // Field positions.
  enum class dirtyFightSearchInfo : int32_t {
    enemyID = 0,
    enemyNickName = 1,
    lobbyGirlID = 2,
    rankPoint = 3,
    lobbyGirlCostumeID = 4,
    attackedCount = 5,
  };

  // Field positions.
  enum class dirtyFightItemInfo : int32_t {
    bonusRichRate = 0,
    bonusMannerRate = 1,
    bonusSexyRate = 2,
    passive = 3,
  };

  // Field positions.
  enum class dirtyFightHistoryInfo : int32_t {
    userID = 0,
    userNickName = 1,
    girlName = 2,
    girlLevel = 3,
    enemyID = 4,
    enemyNickName = 5,
    winCount = 6,
    date = 7,
    stabbingState = 8,
    GuildEmblem = 9,
    EnemyGuildEmblem = 10,
    max = 11,
  };

  // Field positions.
  enum class dirtyFightHistoryInfo2 : int32_t {
    userID = 0,
    userNickName = 1,
    girlName = 2,
    girlLevel = 3,
    enemyID = 4,
    enemyNickName = 5,
    winCount = 6,
    date = 7,
    stabbingState = 8,
    // Up to stabbingState the positions match dirtyFightHistoryInfo. This field then moves the two
    // emblems from 9 and 10 to 10 and 11, so the two layouts can't stand in for each other.
    doubleScore = 9,
    GuildEmblem = 10,
    EnemyGuildEmblem = 11,
    attackCount = 12,
    max = 13,
  };

  // Field positions.
  enum class dirtyFightIndividualHistoryInfo : int32_t {
    // The extra first field moves userID to date one place later than in dirtyFightHistoryInfo;
    // checkFlag then moves stabbingState by two, from 8 to 10.
    index = 0,
    userID = 1,
    userNickName = 2,
    girlName = 3,
    girlLevel = 4,
    enemyID = 5,
    enemyNickName = 6,
    winCount = 7,
    date = 8,
    checkFlag = 9,
    stabbingState = 10,
    guildemblem = 11,
    max = 12,
  };

  // Field positions.
  enum class dirtyFightIndividualHistoryInfo2 : int32_t {
    index = 0,
    userID = 1,
    userNickName = 2,
    girlName = 3,
    girlLevel = 4,
    enemyID = 5,
    enemyNickName = 6,
    winCount = 7,
    date = 8,
    checkFlag = 9,
    stabbingState = 10,
    // Moves guildemblem from 11 to 12 compared with dirtyFightIndividualHistoryInfo; the positions
    // before it are the same.
    doubleScore = 11,
    guildemblem = 12,
    attackCount = 13,
    max = 14,
  };

  // Field positions.
  enum class picnicMainTentInfo : int32_t {
    tentIndex = 0,
    userNickName = 1,
    userRankPoint = 2,
    userExperience = 3,
    userUseItem = 4,
    tentStartTime = 5,
  };

  // Field positions.
  enum class picnicMasterInfo : int32_t {
    userNickName = 0,
    userId = 1,
    tentEndTime = 2,
    userExperience = 3,
    userGuardItemEndTime = 4,
    userEmblem = 5,
    userRankPoint = 6,
    // picnicUserInfo has no such field, so userLobbyGirl and the two fields after it stand one
    // place earlier there.
    tentType = 7,
    userLobbyGirl = 8,
    userguildembelm = 9,
    userLobbyGirlCostumeID = 10,
    trap1 = 11,
    trap2 = 12,
    trap3 = 13,
  };

  // Field positions.
  enum class picnicUserInfo : int32_t {
    userNickName = 0,
    userId = 1,
    // The same position holds tentEndTime in picnicMasterInfo, so a mix-up would read a start as
    // an end.
    userStartTime = 2,
    userExperience = 3,
    userGuardItemEndTime = 4,
    userEmblem = 5,
    userRankPoint = 6,
    userLobbyGirl = 7,
    userguildembelm = 8,
    userLobbyGirlCostumeID = 9,
  };

  // Field positions.
  enum class picnicRemainAttackTime : int32_t {
    tentIndex = 0,
    tentSeatIndex = 1,
    tentAttackRemainTime = 2,
  };

  // Field positions.
  enum class picnicStolenInfo : int32_t {
    stealUserNickName = 0,
    picnicTime = 1,
    picnicExperience = 2,
  };

  // Field positions.
  enum class LegendDungeonUserData : int32_t {
    AttendGirl = 0,
    CriticalCount = 1,
    AttendGirlDamage = 2,
    TotalReward = 3,
    AttackItemBuyCount = 4,
    AttackItemUseCount = 5,
    // MysteryDungeonUserData lacks this field: its reward flags are at 6 and 7, against 7 and 8
    // here, while positions 0 to 5 agree.
    IsJoin = 6,
    IsGetRewardUserRank = 7,
    IsGetRewardGuildRank = 8,
    Max = 9,
  };

  // Field positions.
  enum class MysteryDungeonUserData : int32_t {
    AttendGirl = 0,
    CriticalCount = 1,
    AttendGirlDamage = 2,
    TotalReward = 3,
    AttackItemBuyCount = 4,
    AttackItemUseCount = 5,
    IsGetRewardUserRank = 6,
    IsGetRewardGuildRank = 7,
    Max = 8,
  };

  // Field positions.
  enum class MysteryDungeonUserInfo : int32_t {
    MaxSearchCount = 0,
    CurrentSearchCount = 1,
  };

  // Field positions.
  enum class MysteryDungeonUserSearchTicketInfo : int32_t {
    // With the all-acts entry at 0, act n stands at position n.
    ActAllSearch = 0,
    Act1Search = 1,
    Act2Search = 2,
    Act3Search = 3,
    Act4Search = 4,
  };

  // Field positions.
  enum class MysteryDungeonEventStoreInfo : int32_t {
    ActAllSearch = 0,
    Act1Search = 1,
    Act2Search = 2,
    Act3Search = 3,
    Act4Search = 4,
  };

  // Field positions.
  enum class MysteryDungeonUserActInfo : int32_t {
    maxStage = 0,
    currentStage = 1,
    killCount = 2,
  };

  // Field positions.
  enum class MysteryDungeonInfo : int32_t {
    MaxTreasureBoxCount = 0,
    CurrentTreasureBoxCount = 1,
  };

  // Field positions.
  enum class MysteryDungeonRewardShareInfo : int32_t {
    killerReward = 0,
    killerFinderReward = 1,
    guildReward = 2,
    guildFinderReward = 3,
    killerFinderRewardDiff = 4,
  };

  // Field positions.
  enum class MysteryDungeonActBossData : int32_t {
    stage = 0,
    state = 1,
    mosterindex = 2,
    summonerID = 3,
  };

  // Field positions.
  enum class MysteryDungeonMonsterInfo : int32_t {
    monsterIndex = 0,
    monsterId = 1,
    monsterMaxHp = 2,
    monsterCurretnHp = 3,
    monsterFinderServer = 4,
    monsterFinder = 5,
    monsterExecutorServer = 6,
    monsterExecutor = 7,
    monsterAppearStage = 8,
    monsterRaidShield = 9,
  };

  // Field positions.
  enum class MysteryDungeonMonsterSigularityInfo : int32_t {
    monsterIndex = 0,
    monsterId = 1,
    monsterMaxHp = 2,
    monsterCurretnHp = 3,
    monsterFinderServerName = 4,
    monsterFinderID = 5,
    // The nickname is an extra field compared with MysteryDungeonMonsterInfo, so the executor's
    // fields start at 7 instead of 6, and monsterAppearStage moves from 8 to 11.
    monsterFinderNickName = 6,
    monsterExecutorServerName = 7,
    monsterExecutorID = 8,
    monsterExecutorNickName = 9,
    guildEmblem = 10,
    monsterAppearStage = 11,
  };

  // Field positions.
  enum class MysteryDungeonHistoryData : int32_t {
    serverName = 0,
    findKillUserID = 1,
    findKillType = 2,
    monsterID = 3,
  };

  // Field positions.
  enum class MarketUserInfo : int32_t {
    playedGame = 0,
    itemUse1 = 1,
    itemUse2 = 2,
    itemUse3 = 3,
    itemUse4 = 4,
    rewardCount = 5,
    chargeCount = 6,
    gameStartTick = 7,
  };

  // Field positions.
  enum class CoffeeHouseUserInfo : int32_t {
    playedGameCount = 0,
    // Item n's use is at position n, as in MarketUserInfo, whose positions agree throughout.
    itemUse1 = 1,
    itemUse2 = 2,
    itemUse3 = 3,
    itemUse4 = 4,
    rewardCount = 5,
    chargeCount = 6,
    gameStartTick = 7,
  };

  // The ranking-event user record held in `Data_rankingevent`.
  enum class ST_rankingeventproduct : int32_t {
    // Items 1 to 4 take two places each: item k has its count at 2(k - 1) and its buy count right
    // after, so item 3 uses 4 and 5.
    item1count = 0,
    item1buycount = 1,
    item2count = 2,
    item2buycount = 3,
    item3count = 4,
    item3buycount = 5,
    item4count = 6,
    item4buycount = 7,
    todaydatetime = 8,
    rewardflag = 9,
    rewardguildflag = 10,
    hitcount = 11,
    // Stands apart from the other two reward flags at 9 and 10, so the three can't be walked as
    // one run.
    rewardServerFlag = 12,
    max = 13,
  };

  // One entry of the server's contents on/off setting.
  enum class ContentsOnOffInfo : int32_t {
    ContentsOpenDate = 0,
    ContentsCloseDate = 1,
    ContentsOnOff = 2,
  };
};
