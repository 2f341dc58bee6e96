/*
 * Turns table columns and fixed table values into typed constants, so that code can name a column
 * instead of writing a bare number. Nothing here runs: the struct holds no data and no methods and
 * serves as a scope, and scoped enums let names such as `index` and `max` repeat. A name without
 * an explicit number is one more than the name before it, and the column enums start at 0, so
 * their closing `max` or `Max` equals the number of columns. Inserting or moving a name shifts the
 * later ones, so it must go together with the table's layout.
 */
#pragma once

#include <cstdint>

// Column names of the game tables of girls, items, goods, sounds and texts,
// and the enums that name values of those tables. `GameDataManager` derives
// from this, so they read as `GameDataManager::somegirlTemplate_::ID`.
struct GirlItemColumns {
  // Columns of somegirlTemplate, one row per girl id.
  enum class somegirlTemplate_ : int32_t {
    ID, type, grade, group, name, name_key, profile_src, full_src, returncrystal,
    returncrystalmax, rich, manner, sexy, total, spawnarea, getnormalType, getnormalValue,
    // The thirty skill columns are contiguous: skill n is 20 + n, so skill1 is 21 and skill30 is
    // 50. A loop that computes the column holds as long as nothing is put between them.
    getType, getValue, getnormalrate, minuscrystal, skill1, skill2, skill3, skill4, skill5,
    skill6, skill7, skill8, skill9, skill10, skill11, skill12, skill13, skill14, skill15,
    skill16, skill17, skill18, skill19, skill20, skill21, skill22, skill23, skill24,
    skill25, skill26, skill27, skill28, skill29, skill30, datement, getment, onenightment,
    madement, desc, InfoMent, GirlVoice, legendary, isOpen, sameTextureGirlID, mainGirlID,
    girlClass, subGroup, linkURL, sort, max,
  };

  // Columns of itemTemplate, one row per item id; ten pairs of a passive name and its
  // skill row follow isOpen.
  enum class itemTemplate_ : int32_t {
    // Numbers do not carry over from somegirlTemplate_: grade is 3 here and 2 there, because
    // bigtype comes before it.
    ID, type, bigtype, grade, name, name_key, profile_src, full_src, pricetype, pricevalue,
    rich, manner, sexy, richrate, mannerrate, sexyrate, returntype, returnvalue,
    // The first pair has no digit in its names. Pair n takes columns 21 + 2n and 22 + 2n, so
    // passiveName is 23 and addSkillIndex10 is 42; a loop over one half of the pairs steps by 2.
    buytime_min, SOptionGirlGroup, SOptionAddStatRate, SetOptionID, isOpen, passiveName,
    addSkillIndex, passiveName2, addSkillIndex2, passiveName3, addSkillIndex3,
    passiveName4, addSkillIndex4, passiveName5, addSkillIndex5, passiveName6,
    addSkillIndex6, passiveName7, addSkillIndex7, passiveName8, addSkillIndex8,
    passiveName9, addSkillIndex9, passiveName10, addSkillIndex10, sort, rgrade, max,
  };

  // Columns of upgradeTemplate.
  enum class upgradeTemplate_ : int32_t {
    // Condition and price are each a type column directly followed by its value column, 1 with 2
    // and 4 with 5. The value has no meaning without its type.
    id, conditiontype, conditionvalue, lv, pricetype, pricevalue, desc, title, iconsrc,
    max,
  };

  // Columns of systemdataTemplate; value1 to value5 hold the tuning values of the row that
  // systemdataid names.
  enum class systemdataTemplate_ : int32_t {
    // The digit is not the column number: value n is column n + 1, so value1 is 2 and value5 is 6.
    id, desc, value1, value2, value3, value4, value5, max,
  };

  // Row ids of systemdataTemplate, from 1 without gaps; max 178 is one past the last row
  // id.
  enum class systemdataid : int32_t {
    // The explicit 1 leaves 0 without a name, so a zeroed id matches no row here. Day n is row n
    // up to 7; the week and month rewards then take 8 and 9.
    dailyreward_1day = 1, dailyreward_2day, dailyreward_3day, dailyreward_4day,
    dailyreward_5day, dailyreward_6day, dailyreward_7day, dailyreward_1week,
    dailyreward_1month, loadsearchinfo_1, loadsearchinfo_2, loadsearchinfo_3,
    loadsearchinfo_4, search_choice_girlinfo_1, search_choice_girlinfo_2,
    search_choice_girlinfo_3, search_choice_girlinfo_4, statfortime_money,
    statfortime_cash, firegirl, girlchoicetry, vipmileage1, vipmileage2, vipmileage3,
    // datepointmax4 to datepointmax7 are rows 26 to 29, that is 22 plus the digit. The series
    // starts at 4, so 22 + 3 gives vipmileageMax, not a date row.
    vipmileageMax, datepointmax4, datepointmax5, datepointmax6, datepointmax7, BattleSpeed,
    datebonusrate, dailyrewardpointmax, dailyrewardpointreward, LobbyGirlFriendShipTime,
    cli_waiting_getgirl, cli_waiting_girldate, somegirlgrade, datebuttondesc,
    searchsystemdata, searchlimitlv, upgradeitemprice, battlefieldbossrate,
    battlefieldgirlleveladdrate, huntingmaxcountforday, searchrewardmax, slotopenprice,
    // The three exchange series are contiguous triples: 48 to 50, 51 to 53 and 54 to 56. The VIP
    // rows follow at 57 to 59.
    datepivotreward, normalstore_todia_1, normalstore_todia_2, normalstore_todia_3,
    normalstore_diatomoney_1, normalstore_diatomoney_2, normalstore_diatomoney_3,
    normalstore_diatocash_1, normalstore_diatocash_2, normalstore_diatocash_3,
    normalstore_vip1, normalstore_vip2, normalstore_vip3, evolutiongirl, evolutionitem,
    // The 10 in gachaitem10 is part of its name, not an offset: it is row 65, gachaitem is row 63,
    // and itemslotneedlevel lies between them.
    imagetutorial, gachaitem, itemslotneedlevel, gachaitem10, getgirlprice1, getgirlprice2,
    getgirlprice3, madegirlfriendrewarddia, darkstorn1, darkstorn2, darkitemupgrade,
    darkitemevolution, pvpinfo, adventurestoneboxprice, skillbookprice, skillfriendshipmax,
    skillbookinfo, girlevolutionrewardskillbook, skillbookrewardpoint, luxuryhuntingprice,
    girlupgradeprice, item7maxupgrade, dailyhuntingmax, accskillbookprice,
    AdventureKeyRegenTime, HuntingPointRegenTime, friendshipchangerate, LunchPackageTime,
    AwakenItemDissolve, RamenPackageTime, LegendGirlItemPercent, LegendGirlItemUseMax,
    LegendGirlDungeonTotalPoint, LegendGirlDungeonItemPrice, FoodItemUpgradePoint1,
    FoodItemUpgradePoint2, FoodItemUpgradePoint3, memoryGirlSlot, memoryGirlSlotAddPrice,
    maxPicnicTentCount, invenItemSlotAddPrice, UdonPackageTime,
    LegendGirlDungeonAttackCount, friendshipchangerate2, returnGirlSkillMaterialPrice,
    mileageBoxUpgradeCrystal, dirtyFightReselectGirlDia, IcePieceInitTime,
    ItemEvolutionOrUpgradeAll, MysteryDungeonSearchCount, MysteryDungeonGirlAttackMaxCount,
    girlSkillLimitCount, realPantiFirstPurchaseReward, purePantiFirstPurchaseReward,
    marketTotalPlayTime, adddamagebatterpowerCodeChangeApply, returnGirlRewardCountClass_C,
    returnGirlRewardCountClass_B, returnGirlRewardCountClass_A,
    returnGirlRewardCountClass_S, returnGirlRewardCountClass_SS, dirtyFightTotalEnterPrice,
    TPantiFirstPurchaseReward, PVPMaxTurnLimit, maxStudyChiarCount, studyRoomSpeedUpItem1,
    studyRoomSpeedUpItem2, studyRoomSpeedUpItem3, pvpWinLossPoint, girlTranscendence,
    mythStatUpRate, NormalmythStatUpRate, hyperSuperStabbing, dirtyFightAddEnterDia,
    dirtyFightAddEnterMinusPoint, dataDiscountText, SilverPantiFirstPurchaseReward,
    MiniPantiFirstPurchaseReward, powerTentExperience, CoffeHousePlayTime,
    OpenLimiteLevel_GirlMyth, EquipAccessoryCount, AccessorySlotOpen, AccessoryFreeUnEquip,
    AccessorySlotMax, AccessoryEvolution, AlwaysPackage, MysteryDungeonGirlMin,
    PicnicRankingeventScore1, PicnicRankingeventScore2, PicnicRankingeventScore3,
    dailyFAQCount, dimentioncrackTotalPowerUp, attackRewardMinDamage, PVPMaxMultiple,
    CopperPantiFirstPurchaseReward, dirtyfightattackpenalty, dirtyfightaddtionalpower,
    minContentsOpenTerm, killingContentsLastReward, createGuild, totalChattingPrice,
    MainEventAddCoinMinScore, ScoutCost, achieveLevelUpCountDouble, makeGuildEmblemCost,
    gachaDiscount, pvpaddreward, powerMonthPackage, mysteryDungeonKillBossPieceRateUp,
    MysteryDungeonPackage, MysteryDungeonPackageGirl, ServerOpenEventData, ZeroPackageData,
    // A new row id belongs directly before max. Put anywhere earlier, it would renumber the ids
    // after it, which would then name other rows.
    MysteryDungeonBossSummonCondition, statAddDamage, max,
  };

  // Columns of dateTemplate (dates).
  enum class dateTemplate_ : int32_t {
    id, active, grade, name, name_key, profile_src, pricetype, pricevalue, getpoint,
    // The trailing underscore of auto_ is needed because `auto` is a C++ keyword. Its value, 17,
    // is unaffected.
    betterrate, bestrate, time, needvip, dailymaxcount, raterewardtype, rate, desc, auto_,
    defaultauto, max,
  };

  // Columns of leveltable.
  enum class leveltable_ : int32_t {
    // max is 2 here, the number of columns; it says nothing about the highest level.
    id, needvalue, max,
  };

  // Columns of LVgradetable.
  enum class LVgradetable_ : int32_t {
    // id and grade are separate columns, 0 and 3, so a row id cannot stand in for the grade of a
    // level range.
    id, minlevel, maxlevel, grade, addpercent, max,
  };

  // Columns of girlskilltemplate (skills; item passives point to its rows too).
  enum class girlskilltemplate_ : int32_t {
    // The battle buff code takes the kind of effect from conditiontype, and the group key of group
    // effects from conditiontype2.
    index, skilltype, temp, conditiontype, conditionvalue, conditionaddvalue,
    // The second condition repeats the layout of the first three columns further on: type, value
    // and added value are 3, 4, 5 and then 6, 7, 8.
    conditiontype2, conditionvalue2, conditionaddvalue2, title, title_key, desc, desc_key,
    // A skill's strength is upgradevalue plus level times upgradeaddvalue in the code that fills
    // `CBuff`: 10 with 2 per level gives 16 at level 3.
    icon, needfriendship, upgradetype, upgradevalue, upgradeaddvalue, addtype, ispassive,
    upgradeTypeNeedCount, upgradeTicketBase, upgradeTicketMultiple, bufftype, gocondition,
    // A skillgoper of 0 means that the effect applies without a random draw when a `CBuff` is
    // filled. skilluse becomes the duration part of the monster breaker texts there.
    skillgoper, skilluse, max,
  };

  // Columns of GirlFriendshipTemplate.
  enum class GirlFriendshipTemplate_ : int32_t {
    // The item digits start at 4, and item n is column n + 1: rateFriendshipitem4 is 5 and
    // rateFriendshipitem7 is 8.
    index, FriendshipValue, girlGrade, IncreaseDef, IncreaseCombat, rateFriendshipitem4,
    rateFriendshipitem5, rateFriendshipitem6, rateFriendshipitem7, moneyPrice,
    moneyMultiple, transcendenceNeedCount, transcendenceIncreaseValue, Max,
  };

  // Columns of ReturnFriendShip.
  enum class ReturnFriendShip_ : int32_t {
    // The closing count is spelled `Max` here but `max` in leveltable_, so a template over these
    // enums cannot rely on one spelling.
    index, id, PriceType, Price, ReturnType, Max,
  };

  // Columns of GirlCostume.
  enum class GirlCostume_ : int32_t {
    // Spelling is part of the name: this enum has isopen, while the girl and item enums have
    // isOpen.
    index, type, girlID, name, name_key, icon, full_src, desc, expireTime, effectSkillID,
    rewardtype, rewardvalue, isopen, sort, Max,
  };

  // Columns of GirlPrivateItem (exclusive items of a girl group).
  enum class GirlPrivateItem_ : int32_t {
    index, group, grade, girlid, linkitemid, Max,
  };

  // Columns of GirlPrivateItemSetInfo.
  enum class GirlPrivateItemSetInfo_ : int32_t {
    // The first effect has no digit, so seteffectskill is column 3 and seteffectskill2 is column
    // 4. The group is column 1, as in GirlPrivateItem_.
    index, group, setcount, seteffectskill, seteffectskill2, Max,
  };

  // Columns of AccessoryTemplate.
  enum class AccessoryTemplate_ : int32_t {
    id, type, grade, subgrade, icon, name, name_key, desc, nextaccessoryid,
    decompositiontype, decompositionval, decompositionprice, enchantval, enchantrate,
    // The three status skills are adjacent, 16 to 18, so they are walked with a step of 1, unlike
    // the effect skills after them.
    evolutiongoodsid, isnotaction, statusskill1, statusskill2, statusskill3,
    // Effect skills alternate with their texts, and the text comes first: text n is 17 + 2n and
    // skill n is 18 + 2n. The fifth pair is therefore 27 and 28.
    effectskillDesc1, effectskill1, effectskillDesc2, effectskill2, effectskillDesc3,
    effectskill3, effectskillDesc4, effectskill4, effectskillDesc5, effectskill5, rgrade,
    Max,
  };

  // Columns of ItemSetTemplate.
  enum class ItemSetTemplate_ : int32_t {
    // SetOption n is column 3 + n, so the three options take 4 to 6.
    Index, MaxPieceCount, ApplyGirlGroup, OptionType, SetOption1, SetOption2, SetOption3,
    Max,
  };

  // Columns of ItemTranscendence.
  enum class ItemTranscendence_ : int32_t {
    // Material n takes columns 1 + 2n for its type and 2 + 2n for its value; the third is 7 and 8.
    index, beforeItemID, nextItemID, materialType1, materialValue1, materialType2,
    materialValue2, materialType3, materialValue3, Max,
  };

  // Columns of LimitItem.
  enum class LimitItem_ : int32_t {
    // Two type and value pairs stand side by side: the target in 1 and 2, then a second pair in 3
    // and 4. Swapping them still compiles, since they share one enum type.
    index, targettype, targetval, type, val, count, Max,
  };

  // Columns of SelectItem.
  enum class SelectItem_ : int32_t {
    index, type, selecttype, id, spicial, Max,
  };

  // Columns of ChaosGroupTemplate (chaos-cube recipes).
  enum class ChaosGroup_ : int32_t {
    // link is 5 here but 4 in GirlMythGroup_, which has no bigtype, so the two enums are not
    // interchangeable.
    index, type, bigtype, name, name_key, link, makelink, usetype, useval, rat, rateBox,
    makecount, title, desc, nextcount, canMakeDot, Max,
  };

  // Columns of ChaosSubGroupTemplate.
  enum class ChaosSubGroup_ : int32_t {
    index, grouplink, type, itemlink, count, enchant, linkData, limitFriendShip, Max,
  };

  // Columns of GirlMythGroupTemplate.
  enum class GirlMythGroup_ : int32_t {
    index, type, name, name_key, link, makelink, friendrat, skillrat, title, desc, Max,
  };

  // Columns of GirlMythSubGroupTemplate.
  enum class GirlMythSubGroup_ : int32_t {
    // Only index and grouplink line up by name with ChaosSubGroup_. The friendship limit, for one,
    // is 5 here and 7 there.
    index, grouplink, ItemType, ItemVal, GirlEnchant, LimitFriendShip, SkillLeveUpUseType,
    LimitSkillPoint, Max,
  };

  // Columns of illustrationTemplate.
  enum class illustrationTemplate_ : int32_t {
    index, type, name, name_key, link, enchant, profile_src, full_src, desc, detaildesc,
    Max,
  };

  // Columns of darkgirltemplate.
  enum class darkgirltemplate_ : int32_t {
    // Reward n takes three columns from 3n on: girl, price type and price value. The first has no
    // digit and starts at 3; the sixth starts at 18.
    index, girlGroup, OpenType, rewardgirlid, pricetype, pricevalue, rewardgirlid2,
    pricetype2, pricevalue2, rewardgirlid3, pricetype3, pricevalue3, rewardgirlid4,
    pricetype4, pricevalue4, rewardgirlid5, pricetype5, pricevalue5, rewardgirlid6,
    // The texts run separately from the rewards, one column apiece: desc n is 20 + n, so desc6 is
    // 26 and UIDesc1 follows at 27.
    pricetype6, pricevalue6, desc1, desc2, desc3, desc4, desc5, desc6, UIDesc1, UIDesc2,
    MenuIconDesc, IconImage, BackImage, prefabs, max,
  };

  // Columns of goodstype, one row per goods kind.
  enum class goodstype_ : int32_t {
    index, goodsid, icon, texture, type, value, name, name_key, linkintdata, ininven,
    sortOrder, isuse, isalluse, desc, getdesc, max,
  };

  // Goods sub-kinds.
  enum class goodsubstype_ : int32_t {
    // temp1 to temp3 hold the values 2 to 4 and so keep emblem at 5. Without them emblem would
    // become 2.
    none, randombox, temp1, temp2, temp3, emblem, Max,
  };

  // What using a goods item does.
  enum class GoodsTypeAction : int32_t {
    // The value 5 has no name, and the explicit 6 keeps that gap. Digits in the names are not
    // values: Piece5 is 7 and Piece10 is 8.
    None, RandomBox, SelectItem, SelectFriendshipGirl, SelectGoods, RandomBoxEach = 6,
    Piece5, Piece10, Max,
  };

  // Emblem kinds, 55 names on values from 0 to 103 with gaps.
  enum class emblemGoodsType : int32_t {
    // Each explicit number restarts the count, so the digit of a realPanti name gives no formula:
    // 6 is value 10, 7 is 50 and 11 is 65. A loop from none to max also meets numbers without a
    // name.
    none, realPanti1 = 4, realPanti2 = 6, realPanti3, realPanti4, realPanti5, realPanti6,
    girlSkill, gacha = 14, girlFriendship, pvp, money = 20, cash = 23, dirtyFight,
    dimentionCrackServerManner, girlEvolution, itemEvolution = 28, dirtyFightGuild = 30,
    dimentionCrackServerSexy = 32, dimentionCrackServerRich, adventure, itemUpgrade,
    realPanti7 = 50, realPanti8, realPanti9, realPanti10, dirtyFightServer, pvpServer,
    onePunchServer, realPanti11 = 65, realPanti12, realPanti13, realPanti14, realPanti15,
    // Within a run the digit does work as an offset: mainEvent1_n is 76 + n, hp n is 86 + n and
    // mainEvent2_n is 97 + n.
    realPanti16, realPanti17, realPanti18, picnic, item = 75, mainEvent1_1 = 77,
    mainEvent1_2, mainEvent1_3, mainEvent1_4, mainEvent1_5, hp1 = 87, hp2, hp3, hp4, hp5,
    mainEvent2_1 = 98, mainEvent2_2, mainEvent2_3, mainEvent2_4, mainEvent2_5, max,
  };

  // Columns of emblemexpire (time-limited titles).
  enum class ExpireEmblem_ : int32_t {
    index, name, name_key, type, upgradeIndex, sort, icon, desc, expireTime, ininven,
    // The first effect skill has no digit and is column 11; effect n is 10 + n, up to 15.
    picnicEffect, effectSkillID, effectSkillID2, effectSkillID3, effectSkillID4,
    effectSkillID5, chatbordercolor, Max,
  };

  // Columns of Expirebackground (time-limited backgrounds).
  enum class Expirebackground_ : int32_t {
    // icon is 5 here and 6 in ExpireEmblem_, which has a sort column before it. From desc to
    // ininven the numbers agree again, 7 to 9.
    index, name, name_key, type, upgradeIndex, icon, fullfile, desc, expireTime, ininven,
    Effect, Max,
  };

  // Columns of soundtemplate.
  enum class soundtemplate_ : int32_t {
    index, type, folder, filename, desc, max,
  };

  // Columns of stringTableDev, stringTableUI and stringTableSystem: the text key and its
  // text in four languages.
  enum class StringTable_ : int32_t {
    // The key takes column 0, so a language's text is in column `LanguageIndex` + 1: japanese is 2
    // there and 3 here. Without the added 1, korean would give the key itself.
    key, korean, english, japanese, chinese, Max,
  };

  // Language numbers.
  enum class LanguageIndex : int32_t {
    // The order must stay the same as in StringTable_, or the step of 1 between the two breaks.
    // korean is 0, so a zeroed language number means korean.
    korean, english, japanese, chinese, Max,
  };

  // Columns of monstertemplate.
  enum class monstertemplate_ : int32_t {
    // The row index and monsterid are separate columns, 0 and 2, so one cannot replace the other
    // in a lookup.
    index, monstercri, monsterid, monstername, monstername_key, damage, max,
  };
};
