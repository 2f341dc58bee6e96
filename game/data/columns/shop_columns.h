/*
 * Names the columns of the shop and package tables, along with the product, store and package
 * kinds used as values. It holds constants alone, with no data or functions, and the struct serves
 * as their scope. Numbers count up from the first name, so the order written here is the contract
 * with the table layout, and the closing `max` of a column enum is its column count. Rewards
 * mostly come as numbered groups of two or three columns; their start and step differ between
 * tables, so a formula for one enum must not be used with another.
 */
#pragma once

#include <cstdint>

// Column names of the game tables of shops and packages,
// and the enums that name values of those tables. `GameDataManager` derives
// from this, so they read as `GameDataManager::somegirlTemplate_::ID`.
struct ShopColumns {
  // Columns of billingTemplate, one row per shop product; itemcode is the app-store
  // product id.
  enum class billingTemplate_ : int32_t {
    index, type, subtype, Title, Title_key, desc, icon, itemcode, binaryindex, day,
    dayindex, MaxBuyCount, postdesc, price, rewardtype1, rewardvalue1, rewarddesc1,
    // Reward n takes three columns from 11 + 3n on: type, value and text. The first starts at 14,
    // this one at 17 and the eighth at 35.
    rewardtype2, rewardvalue2, rewarddesc2, rewardtype3, rewardvalue3, rewarddesc3,
    rewardtype4, rewardvalue4, rewarddesc4, rewardtype5, rewardvalue5, rewarddesc5,
    rewardtype6, rewardvalue6, rewarddesc6, rewardtype7, rewardvalue7, rewarddesc7,
    // The effects are not part of the reward triples but a run of their own: the effect of reward
    // n is 37 + n, from 38 to 45.
    rewardtype8, rewardvalue8, rewarddesc8, reward1Effect, reward2Effect, reward3Effect,
    reward4Effect, reward5Effect, reward6Effect, reward7Effect, reward8Effect, max,
  };

  // Names of fixed product numbers.
  enum class BillingTemplateIndex_ : int32_t {
    // The digits after Dia are not the product number: Dia10 is 1 and Dia1180 is 6.
    None, Dia10, Dia55, Dia115, Dia350, Dia590, Dia1180, MonthPackage_Normal,
    MonthPackage_Deluxe, MonthPackage_Superior, MonthPackage_Prestige,
    MonthPackage_Nobless, SpecialPriceMonthPackage_Normal, SpecialPriceMonthPackage_Deluxe,
    SpecialPriceMonthPackage_Superior, SpecialPriceMonthPackage_Prestige,
    // SpecialPriceMonthPackage_Nobless n is product 15 + n, so the fourteen of them take 16 to 29.
    SpecialPriceMonthPackage_Nobless1, SpecialPriceMonthPackage_Nobless2,
    SpecialPriceMonthPackage_Nobless3, SpecialPriceMonthPackage_Nobless4,
    SpecialPriceMonthPackage_Nobless5, SpecialPriceMonthPackage_Nobless6,
    SpecialPriceMonthPackage_Nobless7, SpecialPriceMonthPackage_Nobless8,
    SpecialPriceMonthPackage_Nobless9, SpecialPriceMonthPackage_Nobless10,
    SpecialPriceMonthPackage_Nobless11, SpecialPriceMonthPackage_Nobless12,
    SpecialPriceMonthPackage_Nobless13, SpecialPriceMonthPackage_Nobless14,
    // SpecialPriceHPPackage n is product 29 + n, from 30 to 38. A month package added before these
    // would move them.
    SpecialPriceHPPackage1, SpecialPriceHPPackage2, SpecialPriceHPPackage3,
    SpecialPriceHPPackage4, SpecialPriceHPPackage5, SpecialPriceHPPackage6,
    SpecialPriceHPPackage7, SpecialPriceHPPackage8, SpecialPriceHPPackage9, Max,
  };

  // Kinds of shop product.
  enum class BillingType : int32_t {
    // BillingType_Special is 4 and BillingType_SpecialPackage is 15; they are separate kinds
    // despite the close names.
    BillingType_None, BillingType_Dia, BillingType_Month, BillingType_Month_Special,
    BillingType_Special, BillingType_Rotation, BillingType_VIPZone,
    // BillingType_Temp2 holds the value 9. Taking it out would lower the number of each later kind
    // by one.
    BillingType_AdminPackage, BillingType_GrowthPowerPackage, BillingType_Temp2,
    BillingType_PowerMonth, BillingType_SubEventRotation, BillingType_RealPanti,
    BillingType_PurePanti, BillingType_BundlePackage, BillingType_SpecialPackage,
    BillingType_PeriodRewardPackage, BillingType_OneProductPackage,
    BillingType_OncePackage, BillingType_TPanti, BillingType_SilverPanti,
    BillingType_MiniPanti, BillingType_CopperPanti, BillingType_DailyMissionPackage,
    BillingType_Max,
  };

  // Columns of vipTemplate, one row per VIP grade.
  enum class vipTemplate_ : int32_t {
    // Rewards are split into two runs. Rewards 1 to 4 start at 2 + 3n, so reward 1 is at 5 and
    // reward 4 at 14.
    id, viplevel, rewardgirlid, rewardgirllevel, needdia, rewardtype1, rewardvalue1,
    rewarddesc1, rewardtype2, rewardvalue2, rewarddesc2, rewardtype3, rewardvalue3,
    rewarddesc3, rewardtype4, rewardvalue4, rewarddesc4, FreeSomeToGirlCount,
    AddMaxGangNamHuntingCount, FreeChengDamHuntingCount, FreeGarosuHuntingCount,
    AddMaxFreeGachaCount, AdditionalStatPoint, AddMaxDateCount, AdditionalLobbyFriendShip,
    BenefitsDesc, AddInvenSlot, AddMemorySlot, AddGirlInvenSlot, studyRoomJackpotCount,
    dateForTimeJackPotCount, IcePieceInitReduceTime, MysteryDungeonAdditionalCount,
    // The second run of rewards starts at 20 + 3n: reward 5 is at 35 and reward 12 at 56.
    // Continuing the first formula would give 17 for reward 5, which is FreeSomeToGirlCount.
    useDungeonAttackAuto, AddMaxAdventureKey, rewardtype5, rewardvalue5, rewarddesc5,
    rewardtype6, rewardvalue6, rewarddesc6, rewardtype7, rewardvalue7, rewarddesc7,
    rewardtype8, rewardvalue8, rewarddesc8, rewardtype9, rewardvalue9, rewarddesc9,
    rewardtype10, rewardvalue10, rewarddesc10, rewardtype11, rewardvalue11, rewarddesc11,
    // Bonus rewards have no text column, so they step by 2: type n is 57 + 2n and value n is 58 +
    // 2n. bounsrewardterm follows the fourth pair at 67.
    rewardtype12, rewardvalue12, rewarddesc12, bounsrewardtype1, bounsrewardvalue1,
    bounsrewardtype2, bounsrewardvalue2, bounsrewardtype3, bounsrewardvalue3,
    bounsrewardtype4, bounsrewardvalue4, bounsrewardterm, max,
  };

  // Columns of shoplistTemplate.
  enum class shoplistTemplate_ : int32_t {
    // shoptype is a column number, 2, while shoplisttype below names kinds of store. The similar
    // names belong to different enum types.
    id, price, shoptype, rewardType, rewardValue, needgrade, title, buymaxcount, rate, max,
  };

  // Store kinds, from 1 without gaps.
  enum class shoplisttype : int32_t {
    // Starting at 1 leaves 0 without a store kind. max is 3, one past the last kind, although
    // there are two kinds.
    vipstore = 1, normalstore, max,
  };

  // Columns of CoinStore.
  enum class coinstore : int32_t {
    // This enum has no trailing underscore, unlike most column enums here, but its values are
    // columns too.
    index, type, goodsid, value, name, name_key, price, royalty, temp1, temp2, Max,
  };

  // Columns of dailystore.
  enum class dailystore_ : int32_t {
    // Reward n takes columns 7 + 2n and 8 + 2n, so the first pair is 9 and 10 and the tenth is 27
    // and 28.
    index, type, tabtype, typeindex, pricetype, pricevalue, limitcount, titledesc,
    titledesc_key, rewardtype1, rewardvalue1, rewardtype2, rewardvalue2, rewardtype3,
    rewardvalue3, rewardtype4, rewardvalue4, rewardtype5, rewardvalue5, rewardtype6,
    rewardvalue6, rewardtype7, rewardvalue7, rewardtype8, rewardvalue8, rewardtype9,
    rewardvalue9, rewardtype10, rewardvalue10, max,
  };

  // Columns of dailyStoreNormal.
  enum class dailyStoreNormal_ : int32_t {
    // The eleven columns have the same numbers as in dailystore_, but the row ends after one
    // reward. Column 11, rewardtype2 there, is already max here.
    index, type, tabtype, typeindex, pricetype, pricevalue, limitcount, titledesc,
    titledesc_key, rewardtype1, rewardvalue1, max,
  };

  // Columns of dailyStoreEvent.
  enum class dailyStoreEvent_ : int32_t {
    // Names and numbers match dailystore_ throughout, with 29 columns in both. They are still
    // different types, so sharing code between them takes a cast or a template.
    index, type, tabtype, typeindex, pricetype, pricevalue, limitcount, titledesc,
    titledesc_key, rewardtype1, rewardvalue1, rewardtype2, rewardvalue2, rewardtype3,
    rewardvalue3, rewardtype4, rewardvalue4, rewardtype5, rewardvalue5, rewardtype6,
    rewardvalue6, rewardtype7, rewardvalue7, rewardtype8, rewardvalue8, rewardtype9,
    rewardvalue9, rewardtype10, rewardvalue10, max,
  };

  // Columns of dailypackage.
  enum class dailypackage_ : int32_t {
    // todayindex and needdia change the start: reward n is at 4 + 2n here, against 7 + 2n in
    // dailystore_. One more column, pointRewardTypeValue, follows the tenth pair at 26.
    index, todayindex, type, needdia, titledesc, titledesc_key, rewardtype1, rewardvalue1,
    rewardtype2, rewardvalue2, rewardtype3, rewardvalue3, rewardtype4, rewardvalue4,
    rewardtype5, rewardvalue5, rewardtype6, rewardvalue6, rewardtype7, rewardvalue7,
    rewardtype8, rewardvalue8, rewardtype9, rewardvalue9, rewardtype10, rewardvalue10,
    pointRewardTypeValue, max,
  };

  // Columns of dailycharge.
  enum class dailycharge_ : int32_t {
    // Reward n is at 3 + 2n, so the tenth pair is 23 and 24 and nothing follows it.
    index, type, daycount, titledesc, titledesc_key, rewardtype1, rewardvalue1,
    rewardtype2, rewardvalue2, rewardtype3, rewardvalue3, rewardtype4, rewardvalue4,
    rewardtype5, rewardvalue5, rewardtype6, rewardvalue6, rewardtype7, rewardvalue7,
    rewardtype8, rewardvalue8, rewardtype9, rewardvalue9, rewardtype10, rewardvalue10, max,
  };

  // Columns of packageStoreTemplate.
  enum class PackageStoreTemplate_ : int32_t {
    // ConditionType and ConditionType2 are two adjacent columns, 3 and 4, with no value column
    // between them.
    Index, Type, Image, ConditionType, ConditionType2, Title, Title_key, StartDate,
    EndDate, Server, Sort, Event, Max,
  };

  // Kinds of package-store entry.
  enum class PackageStoreType : int32_t {
    // These numbers differ from those of `BillingType` for kinds with like names: BundlePackage is
    // 1 here and 14 there. A cast between the two gives a wrong kind.
    None, BundlePackage, SpecialPackage, PeriodRewardPackage, OneProductPackage,
    TwoProductPackage, LimitOncePackage, Max,
  };

  // Columns of bundlePackageTemplate.
  enum class BundlePackageTemplate_ : int32_t {
    Index, Type, BillingIndex, Image, Max,
  };

  // Columns of periodRewardPackageTemplate.
  enum class PeriodRewardPackageTemplate_ : int32_t {
    // Reward n is at 1 + 2n for its type and 2 + 2n for its value; the seventh pair is 15 and 16.
    Index, Type, Week, RewardType1, RewardValue1, RewardType2, RewardValue2, RewardType3,
    RewardValue3, RewardType4, RewardValue4, RewardType5, RewardValue5, RewardType6,
    RewardValue6, RewardType7, RewardValue7, Max,
  };

  // Columns of GrowthPowerPackage.
  enum class GrowthPowerPackage_ : int32_t {
    // Reward n is at 3 + 2n, and the value columns are spelled rewardval, not rewardvalue as in
    // the daily tables.
    index, type, power, desc, desc_key, rewardtype1, rewardval1, rewardtype2, rewardval2,
    rewardtype3, rewardval3, rewardtype4, rewardval4, max,
  };

  // Columns of DailyMissionPackage.
  enum class DailyMissionPackage_ : int32_t {
    // Reward n is at 1 + 2n here, two columns earlier than in GrowthPowerPackage_, though both
    // enums end with max 13.
    index, type, day, rewardtype1, rewardval1, rewardtype2, rewardval2, rewardtype3,
    rewardval3, rewardtype4, rewardval4, rewardtype5, rewardval5, max,
  };

  // Columns of zeroPackageDiaTemplate.
  enum class zeroPackageDiaTemplate_ : int32_t {
    index, rewardType, rewardValue, selectPercent, priceType, priceValue, changeType,
    changeValue, saleDateHour, returnDateHour, applyServer, rewardDesc, Max,
  };

  // Columns of zeroPackageCashTemplate.
  enum class zeroPackageCashTemplate_ : int32_t {
    // saleDateHour and returnDateHour are 5 and 6 here but 8 and 9 in the dia table; selectPercent
    // is 3 in both.
    index, returnType, returnValue, selectPercent, packageIndex, saleDateHour,
    returnDateHour, image, Max,
  };

  // Columns of rotationPackage.
  enum class rotationPackage_ : int32_t {
    // type and nexttype are adjacent columns, 1 and 2. Reward n starts at 9 + 3n, so the three
    // triples fill 12 to 20.
    index, type, nexttype, resettype, grade, icon, girlID, billingindex, name, rate, time,
    specialrewardtime, rewardtype1, rewardvalue1, rewarddesc1, rewardtype2, rewardvalue2,
    rewarddesc2, rewardtype3, rewardvalue3, rewarddesc3, Max,
  };

  // Columns of subEventRotationPackage.
  enum class SubEventRotationPackage_ : int32_t {
    Index, Type, StartBillingIndex, Max,
  };

  // Columns of specialPriceHPPackage.
  enum class specialPriceHPPackageTemplate_ : int32_t {
    index, baseHP, billIndex, desc, texureName, max,
  };

  // Columns of americanoPackageAddReward.
  enum class AmericanoPackageAddReward_ : int32_t {
    // srewardType without a digit is column 3 and has no package index. The numbered ones take
    // three columns from 2 + 3n on, so srewardType1 is 5 and srewardPackageIndex3 is 13.
    index, rewardType, rewardValue, srewardType, srewardValue, srewardType1, srewardValue1,
    srewardPackageIndex1, srewardType2, srewardValue2, srewardPackageIndex2, srewardType3,
    srewardValue3, srewardPackageIndex3, max,
  };

  // Columns of RealPantiBonusReward, and of PurePantiBonusReward, TPantiBonusReward,
  // SilverPantiBonusReward and CopperPantiBonusReward.
  enum class RealPantiBonusReward_ : int32_t {
    // Reward n starts at 3n - 2, which gives 1, 4 and 7. Since five tables share this enum, a
    // column change in one of them affects the reading of the other four.
    index, rewardType1, rewardValus1, rewardDesc1, rewardType2, rewardValus2, rewardDesc2,
    rewardType3, rewardValus3, rewardDesc3, Max,
  };

  // Columns of MiniPantiBonusReward (the same names as RealPantiBonusReward_).
  enum class MiniPantiBonusReward_ : int32_t {
    // The numbers equal those of RealPantiBonusReward_, but the separate type lets this table's
    // layout change alone.
    index, rewardType1, rewardValus1, rewardDesc1, rewardType2, rewardValus2, rewardDesc2,
    rewardType3, rewardValus3, rewardDesc3, Max,
  };
};
