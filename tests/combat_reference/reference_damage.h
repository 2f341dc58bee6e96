#pragma once
// Plain, slow, step-by-step evaluation of the damage of one hit, used to
// cross-check the game's damage code. Every input is an explicit field; the
// game tables are replaced by precomputed kind totals (see KindTotals).

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace refdmg {

// Skill effect kinds, numbered as the table column holds them.
enum class Kind : int {
    none = 0,
    critical_rate = 1,
    critical_damage = 2,
    attackpower = 3,
    attackpowerper = 4,
    defence = 5,
    defenceper = 6,
    finishattackattackrate = 7,
    finishattackspawnrate = 8,
    teambuff_richrate = 9,
    teambuff_mannerrate = 10,
    teambuff_sexyrate = 11,
    reflectper = 12,
    teambiff_defence = 13,
    poisondamage = 14,
    teambuff_critical_rate = 15,
    critical_continue_damage = 16,
    teambuff_critical_damage = 17,
    bombdamage = 18,
    stun_rate = 19,
    bloodsucking_rate = 20,
    evasion_rate = 21,
    adddamage_dimentioncrack = 22,
    totalstatup = 23,
    pluscriticaldamage = 24,
    quorattackrateup = 25,
    firstattackmiss = 26,
    adddamagebatterpower = 27,
    Regeneration = 28,
    antiCridamage = 29,
    adddamageLesspower = 30,
    adddamage_50permyhp = 31,
    cri_defeasance = 32,
    damage_decrease_enemybest1 = 33,
    group6girl_statup = 34,
    group123girl_statup = 35,
    group7girl_statup = 36,
    group0grade7_statup = 37,
    damage_decrease_rate = 38,
    maxHP_add = 39,
    totalstatUp_id = 40,
    damage_pass_count = 41,
    skillEffectUp_Girl = 42,
    reflectper_group = 43,
    critical_damage_group = 44,
    adddamage_50permyhp_increaseper_group = 45,
    damage_decrease_betterpower = 46,
    damage_decrease_reflect = 47,
    damage_decrease_reflect_team = 48,
    damage_decrease_reflect_group = 49,
    skillEffectUp_Group = 50,
    poisondamage_basehpper = 51,
    defence_basehpper = 52,
    totalstatUp_group = 53,
    chainattack_2 = 54,
    adddamage_dirtyfight = 55,
    adddamage_pvp = 56,
    adddamage_legenddungeon = 57,
    adddamage_DimetionToDark = 58,
    adddamage_DarkToCelestial = 59,
    adddamage_CelestialToDimetion = 60,
    chainattack_2_once = 61,
    girloriginDefence = 62,
    addDefenseLowGrade = 63,
    addDamageLowGrade = 64,
    addShield = 65,
    adddamage_mysterydungeon = 66,
    adddamage_onepunch = 67,
    Regeneration_decrease_rate = 68,
    Regeneration_decrease_rate_team = 69,
    Regeneration_decrease_rate_group = 70,
    damage_pass_count_private = 71,
    chainattack_addcount_private = 72,
    statup_rich = 73,
    statup_manner = 74,
    statup_sexy = 75,
    bleeding = 76,
    deadlypoison = 77,
    bleedingforcount = 78,
    bleedproof = 79,
    ActBossShield = 80,
    accessoryCharacterStatup = 81,
    accessoryGroupStatup = 82,
    MysteryDungeonShield = 83,
    MysteryDungeonRaidShieldBroken = 84,
    MysteryDungeonPercendAttack = 85,
    MysteryDungeonDropBuff_ChiefBoss = 86,
    MysteryDungeonDropBuff_ActBoss = 87,
    monster_chainattack = 88,
    monster_shield = 89,
    monster_critical_rateup = 90,
    monster_itembreaker = 91,
    monster_accbreaker = 92,
    max = 93,
};

enum class BattleType : int {
    Adventure = 0,
    PVP = 1,
    Guild = 2,
    DimentionCrack = 3,
    Legend = 4,
    DirtyFight = 5,
    Mystery = 6,
    OnePunch = 7,
};

// One fighter's battle buffs (a girl's or a monster's).
struct FighterBuff {
    int32_t chainAttack_2_count = 0;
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
    std::string monster_itembreaker;  // "chance*duration" or empty
    std::string monster_accbreaker;   // "chance*duration" or empty
    int32_t accbroken = 0;
    std::string validtime_buff;
    std::string validtime_debuff;  // "kind#remaining" entries joined by '&'

    bool operator==(const FighterBuff&) const = default;
};

// One team's battle buffs.
struct TeamBuff {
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
    std::string validtime_debuff_team;  // "kind#remaining" entries joined by '&'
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

    bool operator==(const TeamBuff&) const = default;
};

// The per-kind sums of one side (skill list + item passives + illustrations),
// taken once before the hit. Indexed by Kind.
struct KindTotals {
    std::array<int32_t, static_cast<int>(Kind::max)> value{};

    int32_t operator[](Kind k) const { return value.at(static_cast<size_t>(k)); }
    int32_t& operator[](Kind k) { return value.at(static_cast<size_t>(k)); }
};

// Everything one hit reads. Parameters the formula never reads (quorupcount,
// mybasehp, enemybasehp, myGirlRichScore, iGirlID) are left out.
struct HitInput {
    int64_t basedamage = 0;
    int64_t adddamage = 0;
    int32_t cricount = 0;  // 0 none, 1 critical, >1 consecutive, 1000 finishing blow

    // atk[Kind::chainattack_addcount_private] is the list part only (skill list
    // + illustrations, no item passives); the evaluation adds
    // attackerBuff.chainAttack_addcount_private itself.
    KindTotals atk;
    KindTotals def;
    // CA: the largest chainattack_2 / chainattack_2_once value over the
    // attacker's skill list and item passive list (0 when none).
    int32_t chainRate = 0;

    FighterBuff attackerBuff;
    FighterBuff defenderBuff;
    TeamBuff teambuff;          // attacking team; only read
    TeamBuff defenderteambuff;  // defending team; read and changed

    int32_t hitcount = 0;
    bool firstattackpass = false;
    int64_t hurthp = 0;
    int64_t mycurhp = 0;
    int64_t enemycurhp = 0;
    int64_t mymaxhp = 0;
    int64_t enemymaxhp = 0;
    BattleType battleType = BattleType::PVP;
    bool myteambest1 = false;
    std::string attacker_girlGroup;  // text: emptiness matters for the group maps
    std::string defender_girlGroup;
    int64_t enermyGirlDefense = 0;
    int32_t AttackerGrade = 0;
    int32_t DefenderGrade = 0;
};

enum class DrawPurpose { ItemBreak, AccessoryBreak, BleedingCount, Evasion };

struct Draw {
    DrawPurpose purpose;
    int lo;
    int hi;
    int value;
};

// Uniform integer in [lo, hi). Chance draws ask for [0, 10000); the bleeding
// count asks for [1, 6).
using RandomSource = std::function<int(int lo, int hi)>;

struct HitResult {
    // The returned damage and the five out parameters.
    int64_t damage = 0;
    int32_t chainAttack = 0;
    int32_t brokenShield = 0;
    int64_t reflectdamage = 0;  // net: negative when the drain outweighs reflect
    int64_t poisondamage = 0;
    int64_t bombdamage = 0;

    // The buffs after the hit (the ones the call may change).
    FighterBuff attackerBuff;
    FighterBuff defenderBuff;
    TeamBuff defenderteambuff;

    // Side effects on the battle itself.
    int32_t bossAttackCountAdded = 0;   // mystery raid-hit counter increase
    bool teamRebuildRequested = false;  // adventure: player's team data rebuilt

    // Intermediate values, for diagnosing a mismatch.
    int64_t dmg1 = 0;          // after attack power
    int32_t regeneration = 0;  // RG
    int32_t hitsLeft = 0;      // hits after all blocks
    bool blocked = false;      // every hit blocked
    bool evaded = false;
    bool returnedEarly = false;  // mystery: all hits stopped by shields
    int64_t drain = 0;           // L
    std::vector<Draw> draws;     // in the order they were made
};

// The adventure battle's rebuild of the player's team data (step 1.3). It
// works on the battle's own objects, which are the defending team buff and
// the defending fighter buff of this call, so it gets both to change in place.
// When empty the rebuild is only recorded in teamRebuildRequested.
using AdventureRebuild = std::function<void(TeamBuff& defenderteambuff, FighterBuff& defenderBuff)>;

HitResult reference_getdamage(const HitInput& in, const RandomSource& random,
                              const AdventureRebuild& rebuild = AdventureRebuild());

// ---------------------------------------------------------------------------
// Optional: kind totals from the lists, for callers that hold lists rather
// than sums. Table cells are kept as text, as the grid holds them.

struct SkillRow {  // one girlskilltemplate row
    std::string conditiontype;
    std::string upgradevalue;
    std::string upgradeaddvalue;
    std::string skillgoper;  // trigger chance; empty or "0" = always
};

struct SkillTables {
    std::map<int32_t, SkillRow> girlskilltemplate;    // by row id; absent = empty cells
    std::map<int32_t, std::string> illustrationLink;  // illustrationTemplate row id -> link cell
};

struct SideLists {
    std::string skilldatas;    // "id_level*id_level..."
    std::string itemPassive;   // "id_0_id_0*..." one part per item
    std::string illustration;  // "id_count*..."
};

// Skill-list sum with trigger draws (multiTotalStatUp 0, as the hit passes).
int32_t total_use_skill_value(const std::string& skilldatas, Kind k, const SkillTables& tables,
                              const RandomSource& trigger);
int32_t item_passive_value(const std::string& itemPassive, Kind k, const SkillTables& tables);
int32_t illustration_value(const std::string& illustration, Kind k, const SkillTables& tables);
// CA over the attacker's skill list, then its item passive list.
int32_t chain_rate(const SideLists& attacker, const SkillTables& tables);

// The (side, kind) totals the hit reads, in the order the steps first name
// them; skill-list trigger draws are made in this order.
struct TotalUse {
    bool attacker;
    Kind kind;
};
const std::vector<TotalUse>& totals_read_by_hit();

// Fills in.atk, in.def and in.chainRate from the lists. Kinds the hit never
// reads stay 0. `trigger` is the player state's own source, not the hit's.
void fill_totals_from_lists(HitInput& in, const SideLists& attacker, const SideLists& defender,
                            const SkillTables& tables, const RandomSource& trigger);

// Arithmetic rules, exposed for their own checks.
// Rate r of x: ((float)r * 0.0001f) * (float)x, truncated toward zero.
int64_t rate_of(int32_t r, int64_t x);
// The same, truncated to 32 bits and sign-extended.
int32_t rate_of_32(int32_t r, int64_t x);
// v * 100.0 rounded half to even, / 100.0.
double round2(double v);
// Round2((double)r * (double)0.0001f) * (double)x, truncated toward zero.
int64_t round2_rate_of(int64_t r, int64_t x);

// Float-to-integer truncation; out of range saturates, NaN gives 0.
int64_t trunc64(double v);
int32_t trunc32(double v);

}  // namespace refdmg
