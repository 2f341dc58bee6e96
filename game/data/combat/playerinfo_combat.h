#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/columns/battle_columns.h"
#include "game/data/combat/fighter_skills.h"
#include "game/data/player/content_kinds.h"

class playerinfo;
namespace eng::ui {
class Grid;
}

// The battle part of the player state: skills, stats, buffs and the damage formula.
// `playerinfo` derives from it, so its members read as `playerinfo::...`.
class PlayerinfoCombat {
 public:
  // One fighter's battle buffs (a girl's, or a monster's in the boss and dungeon
  // battles). Every integer starts at 0 and every text empty.
  class CBuff {
   public:
    int32_t chainAttack_2_count = 0;  // -1 unlimited, n more double hits
    int32_t damage_pass_count_private = 0;
    int32_t bleeding_count = 0;
    int32_t bleedbefore_count = 0;
    int32_t bleedingdamage = 0;
    int32_t bleeding_HPper = 0;
    int32_t bleedproof_getAttack = 0;
    int32_t chainAttack_addcount_private = 0;
    int32_t MysteryDungeondamagePassCount = 0;
    int32_t MysteryDungeonRaidChainAttack = 0;
    int32_t MysteryDungeonHpRateAttack = 0;
    int32_t monster_chainattack = 0;
    std::string monster_itembreaker;  // chance '*' duration
    std::string monster_accbreaker;   // chance '*' duration
    int32_t accbroken = 0;
    std::string validtime_buff;
    std::string validtime_debuff;  // kind '#' remaining, entries joined by '&'

    CBuff() = default;
    // Applies a skill list (chances drawn from GameRandom()), then the item passives'
    // shield-break points. `resetType` is "", "Resetbuff", "Accbroken" or "Itembroken".
    void SetBuff(std::string_view skillData, std::string_view itemPassive,
                 std::string_view resetType);
    void SetPrivateBuffFromItemPassive(std::string_view itemPassive);
  };

  // One team's battle buffs. `init` must run before use.
  class Cteambuff {
   public:
    int32_t richrate = 0;
    int32_t mannerrate = 0;
    int32_t sexyrate = 0;
    int32_t defence = 0;
    int32_t crirate = 0;
    int32_t cridamage = 0;
    int32_t damage_decrease_reflect = 0;
    int32_t regeneration_decrease = 0;
    int32_t itembroken = 0;
    std::string validtime_buff_team;
    std::string validtime_debuff_team;  // kind '#' remaining, entries joined by '&'
    std::map<int32_t, int32_t> reflect_group;
    std::map<int32_t, int32_t> cridamage_group;
    std::map<int32_t, int32_t> adddamage_50permyhp_increaseper_group;
    std::map<int32_t, int32_t> damage_decrease_reflect_group;
    std::map<int32_t, int32_t> regeneration_decrease_group;
    int64_t poisondamage = 0;
    int64_t poisonminusdamage = 0;
    int64_t bombdamage = 0;
    int64_t deadlypoisondamage = 0;
    int32_t sturn = 0;
    int32_t cri_defeasancecount = 0;
    int32_t damagePassCount = 0;
    int32_t raidShieldCount = 0;
    int32_t additionaldamagePassCount = 0;
    int32_t GetadditionaldamagePassCountPercent = 0;

    Cteambuff() = default;
    // A rebuild (`resetbuff` true) keeps the team shield, the item break, the timed
    // debuffs, poison, bomb, stun and the critical protection.
    void init(bool resetbuff);
  };

  // --- Battle buffs -----------------------------------------------------------------
  static void SetTeamBuffFormGirlSkill(Cteambuff& teambuff, std::string_view girlSkillData,
                                       std::string_view resetType);
  static void SetTeamBuffFormItemPassive(Cteambuff& teambuff, int32_t skillID,
                                         combat::SkillKind passiveType, int32_t passiveValue,
                                         std::string_view resetType);
  // Three girls with rebuild support: a non-empty `resetType` rebuilds `nowteambuff`
  // in place and returns it; otherwise a new buff is returned.
  static Cteambuff setteambuff(std::string_view skilldata1, std::string_view skilldata2,
                               std::string_view skilldata3, std::string_view itemPassive,
                               Cteambuff& nowteambuff, std::string_view resetType);
  static Cteambuff setteambuff(std::string_view skilldata1, std::string_view skilldata2,
                               std::string_view skilldata3, std::string_view skilldata4,
                               std::string_view skilldata5, std::string_view itemPassive);
  static Cteambuff setteambuff(const std::vector<std::string>& skilldatas,
                               std::string_view itemPassive);

  // --- Damage formula ----------------------------------------------------------------
  using BattleType = BattleColumns::BattleType;

  // The inputs of one hit besides the skills and the buffs (names as in `getdamage`).
  struct HitInput {
    int64_t basedamage = 0;
    int64_t adddamage = 0;
    int32_t cricount = 0;  // 0 none, 1 critical, 2+ consecutive, 1000 finishing blow
    int32_t hitcount = 0;
    bool firstattackpass = false;
    int64_t hurthp = 0;
    int64_t mycurhp = 0;
    int64_t enemycurhp = 0;
    int64_t mymaxhp = 0;
    int64_t enemymaxhp = 0;
    BattleType battleType = BattleType::PVP;
    bool myteambest1 = false;
    std::string_view attacker_girlGroup = {};  // empty counts as 0
    std::string_view defender_girlGroup = {};
    int64_t enermyGirlDefense = 0;
    int32_t AttackerGrade = 0;
    int32_t DefenderGrade = 0;
  };
  struct HitResult {
    int64_t damage = 0;
    int32_t chainAttack = 1;
    int32_t brokenShield = 0;
    int64_t reflectdamage = 0;
    int64_t poisondamage = 0;
    int64_t bombdamage = 0;
  };

  // One hit over skills prepared once per fighter and battle. Reads and changes both
  // fighter buffs and the defending team buff. Draws (trigger chances, breaks,
  // bleeding length, evasion) come from GameRandom(): first the attacker's chances,
  // then the defender's, each in list order, then item break, accessory break, bleeding
  // length and evasion.
  static HitResult getdamage(const HitInput& in, const combat::FighterSkills& attacker,
                             const combat::FighterSkills& defender, CBuff& attackerBuff,
                             CBuff& defenderBuff, const Cteambuff& teambuff,
                             Cteambuff& defenderteambuff);

  // The same hit from the texts as the battles hold them; the lists are read on
  // every call. Parameters not read by the formula are kept for the callers.
  static int64_t getdamage(int64_t basedamage, int64_t adddamage, int32_t cricount,
                           std::string_view attacker_skilldatas,
                           std::string_view defender_skilldatas, CBuff& attackerBuff,
                           CBuff& defenderBuff, const Cteambuff& teambuff,
                           Cteambuff& defenderteambuff, int32_t quorupcount, int32_t hitcount,
                           bool firstattackpass, int64_t hurthp, int64_t mycurhp,
                           int64_t enemycurhp, int64_t mybasehp, int64_t enemybasehp,
                           int64_t mymaxhp, int64_t enemymaxhp, BattleType battleType,
                           bool myteambest1, int32_t& chainAttack, int32_t& brokenShield,
                           int64_t& reflectdamage, int64_t& poisondamage, int64_t& bombdamage,
                           int64_t myGirlRichScore, std::string_view attacker_itemPassive,
                           std::string_view defender_itemPassive,
                           std::string_view attacker_illusetration,
                           std::string_view defenderillusetration,
                           std::string_view attacker_girlGroup,
                           std::string_view defender_girlGroup, int64_t enermyGirlDefense,
                           int32_t AttackerGrade, int32_t DefenderGrade, int32_t iGirlID);

  // --- Skill list evaluation ---------------------------------------------------------
  // Kinds are `combat::SkillKind` values; sums are 32-bit and wrap.
  static int32_t GetSkillValue(int32_t skillID, int32_t skillEnchant);
  // The skill icon row of the girl screens: the grid's items are replaced by one
  // "gridItems/SkillBuff_item" per readable entry (of the first 30) that the girl's
  // friendship unlocks, with the skill's icon and its level or "MAX". Nothing when
  // `grid` is null.
  static void skillgrid(eng::ui::Grid* grid, int32_t girlfriendship, std::string_view skilldatas);
  // Over the first 30 entries; `totalstatup` values are raised by multiTotalStatUp.
  static int32_t getskilldatasvalue(std::string_view skilldatas, combat::SkillKind type,
                                    int32_t multiTotalStatUp);
  // Five sums over the first 30 entries; each entry counts for the first matching kind.
  static void getskilldatasvalue(std::string_view skilldatas, combat::SkillKind type1,
                                 combat::SkillKind type2, combat::SkillKind type3,
                                 combat::SkillKind type4, combat::SkillKind type5,
                                 int32_t& value1, int32_t& value2, int32_t& value3,
                                 int32_t& value4, int32_t& value5);
  static int32_t GetSkillDatasValueTargetSkill(std::string_view skilldatas,
                                               combat::SkillKind type,
                                               std::string_view targetSkillID);
  static int32_t getskillIDInDatas(std::string_view skillDatas, combat::SkillKind type);
  static bool IsSkilldatasInConditionType(std::string_view skilldatas, combat::SkillKind type);
  // Over all entries; an entry with a trigger chance counts when a fresh draw from
  // GameRandom() is below it.
  static int32_t GetTotalUseSkilldatasValue(std::string_view totalDatas, combat::SkillKind type,
                                            int32_t multiTotalStatUp);
  static void GetTotalUseSkilldatasValue_ChainAttack(std::string_view skillDatas,
                                                     int32_t& curValue, combat::SkillKind type);
  static int32_t GetItemPassive(std::string_view itemDatas, combat::SkillKind type);
  static int32_t getillustrationvalue(std::string_view illustrationdatas, combat::SkillKind type);
  // Adds the player's owned illustrations to five sums (not reset first).
  void getillustrationvalue(combat::SkillKind type1, combat::SkillKind type2,
                            combat::SkillKind type3, combat::SkillKind type4,
                            combat::SkillKind type5, int32_t& value1, int32_t& value2,
                            int32_t& value3, int32_t& value4, int32_t& value5) const;
  std::string GetillustrationAll() const;

  // --- Skill effect sources ------------------------------------------------------------
  // Appenders write "id_level", '*'-joined; only ids above 0 are appended.
  // The girl's list with her accessory skills; empty for girl index 0.
  std::string AddonAccessorySkillDatas(int32_t girlIndex, std::string_view skilldatas,
                                       bool onlySkill) const;
  void GetEmblemEffectSkillDatas(std::string& list) const;
  static void GetGirlPrivateItemAddSetSkillEffectValue(std::string_view girlPrivateItemInfo,
                                                       int32_t girlID, std::string& list);
  void GetGirlPrivateItemEffectSkillDatas(int32_t girlIndex, std::string& list) const;
  void GetCostumeEffectSkillDatas(std::string& list) const;
  void GetBackgroundEffectSkillDatas(std::string& list) const;
  int32_t GetCostumeSkillValue(std::string_view girlIndex, std::string_view enchant,
                               combat::SkillKind type) const;
  int32_t GetGirlPrivateItemSkillEffectValue(std::string_view girlIndex) const;
  int32_t GetGirlAccessorySkillValue(std::string_view girlIndex) const;
  static int32_t GetGirlPrivateItemSetSkillEffectValue(std::string_view girlPrivateItemInfo,
                                                       combat::SkillKind type);
  int32_t GetGirlPrivateItemEquipGrade(int32_t girlIndex) const;
  bool GirlPrivateItemFullEquiped(int32_t group) const;
  // The set-option rate of an opponent girl's group, in the units of the SetOption cells.
  static int32_t GetSetItemOptionAddRate(int32_t id, std::string_view setItemOptionData);

  // --- Account-wide skill bonus tables -----------------------------------------------
  // Sums of skill values keyed by girl id or group (`conditiontype2` of the skill).
  class CGirlSkillEffectUp {
   public:
    std::map<int32_t, int32_t> statUpGirls_ID;
    std::map<int32_t, int32_t> statUpGirls_Group;
    std::map<int32_t, int32_t> addSkillEffectGirls;
    std::map<int32_t, int32_t> addSkillEffectGroup;
    std::map<int32_t, int32_t> addSkillEffectBackground;

    CGirlSkillEffectUp() = default;
    // Rebuilds from the owning player's girls, items, backgrounds and exclusive-item
    // sets; `isItembroken` leaves the equipped items out.
    void calculatedata(bool isItembroken);
    // Adds the skill's value at `skillEnchant` under its key when the value is 1 or more.
    static void CheckSkill(std::map<int32_t, int32_t>& map, int32_t skillID, int32_t skillEnchant);
    int32_t GetAddSkillEffectGirl(int32_t girlID) const;
    int32_t GetAddSkillEffectGroup(int32_t girlID) const;

   private:
    friend class PlayerinfoCombat;
    const PlayerinfoCombat* owner_ = nullptr;
  };

  // Five stat-up sums for groups of girls and the girl with id 43.
  class cgroupstatup {
   public:
    int32_t group6girl_statup = 0;
    int32_t group123girl_statup = 0;
    int32_t group7girl_statup = 0;
    int32_t group0grade7_statup = 0;
    int32_t toQuor_statup = 0;

    cgroupstatup() = default;
    void calculatedata(bool isItembroken);

   private:
    friend class PlayerinfoCombat;
    const PlayerinfoCombat* owner_ = nullptr;
  };

  CGirlSkillEffectUp girlSkillEffectUp;
  cgroupstatup groupstatup;

  // --- Girl stat inputs -----------------------------------------------------------------
  // Set id -> number of distinct equipped item templates of that set, in the order the
  // sets were first met (the set-option rate depends on it).
  using ItemSetCounts = std::vector<std::pair<std::string, int32_t>>;
  using PicnicTable = std::map<std::string, int32_t>;

  static int32_t getAddedStatByFoodItem(std::string_view foodDatas,
                                        PlayerContentKinds::girlStatType girlStatType);
  void getItemSetDictionary(ItemSetCounts& counts) const;
  static int32_t getItemSetStatRate(std::string_view girlGroup, const ItemSetCounts& counts);
  // Skill stat-up rates in whole percent (every piece but the last is read).
  static void GetSkillStatUpRate(std::string_view skillData, double& richRate,
                                 double& mannerRate, double& sexyRate);
  static void GetSkillConditionTypeRate(std::string_view skillData, double& dRate,
                                        combat::SkillKind skillConditiontype);
  int32_t GetAddStatUp(std::string_view group, std::string_view grade, int32_t girlID,
                       int32_t girlIndex, bool isAccbroken) const;
  // With `myInfo` the table also replaces the player's `picnicSkillDic`.
  PicnicTable initPicnicSkillEffect(bool myInfo, int32_t enemyCurrentPicnicSkillIndex);
  // The girl's entry plus her group's, from `table` or, when null, the player's table.
  int32_t getPicnicSkillEffect(std::string_view id, std::string_view group,
                               const PicnicTable* table) const;
  std::string Getillustration(int32_t id, std::string_view Tempillustration) const;

  // --- Owned girl stats and player totals ----------------------------------------------
  // Her three stats summed and truncated; 0 when no memory girl has that index.
  // Rebuilds the bonus tables and the picnic table first.
  int64_t GirlmemoryTotalPoint(int32_t index);
  // The account totals, with the bonus tables and the picnic table as they stand.
  void GetTotalStatScores(int64_t& totalRichScore, int64_t& totalSenseScore,
                          int64_t& totalGanziScore) const;
  int64_t GetTotalRichScore() const;
  int64_t GetTotalSenseScore() const;
  int64_t GetTotalGanziScore() const;
  void GetStatusInfo(int32_t girlIndex, bool cipher, std::string& outsexy, std::string& outrich,
                     std::string& outmanner) const;
  // The stats of one girl with her friendship lowered, as the girl state screen shows
  // them; the game manager passes the index of the girl that screen holds.
  void CalculateGirlStat(int32_t girlIndex, int32_t minusSkillFriendship, double& baseRich,
                         double& baseManner, double& baseSexy, int64_t& defence,
                         int64_t& totalDamage);
  // One owned girl's stats as the girl screens show them, with her accessory skills.
  // `extraFood` is added to the food of her type's stat (a feeding preview).
  // `rebuildTables` recomputes the bonus and picnic tables first. Zero for an unknown index.
  struct OwnedGirlStats {
    double rich = 0, manner = 0, sexy = 0;
    int64_t defence = 0, attack = 0;
  };
  OwnedGirlStats GetOwnedGirlStats(int32_t girlIndex, bool rebuildTables, int32_t extraFood = 0);
  // GetOwnedGirlStats(index, false) of each girl in order, what every girl shares read
  // once (the tables must be current).
  std::vector<OwnedGirlStats> GetOwnedGirlStats(const std::vector<int32_t>& girlIndexes) const;
  int64_t getDefence(int64_t baseDefence, std::string_view skilldatas_param,
                     std::string_view itemPassive, std::string_view illustration,
                     bool bDisplay) const;
  void GetEquipItemStat(std::string_view girlGroup, double& GanjiRate, double& AbilRate,
                        double& SenseRate, std::string& passive, bool passiveOnly) const;
  std::string GetEquipItemPassive() const;

  // --- Battle HP and girl defence -------------------------------------------------------
  int64_t CalcMyHP() const;
  // A girl's base defence from her friendship and grade (the friendship bands' table only).
  static int64_t getGirlDefense(int32_t friendShip, std::string_view grade);

  // The player state that the static formulas read (the equipped items of the stat
  // formula): of the default-constructed player states still alive, the newest.
  static const playerinfo* Player();

 protected:
  PlayerinfoCombat();
  PlayerinfoCombat(const PlayerinfoCombat& other);
  PlayerinfoCombat& operator=(const PlayerinfoCombat& other);
  ~PlayerinfoCombat();

 private:
  const playerinfo& self() const;
  playerinfo& self();
  void Adopt();
};
