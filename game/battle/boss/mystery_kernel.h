#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/combat/playerinfo_combat.h"

class RandomSource;

// The mystery dungeon's state and rules as plain data and free functions, so the battle
// and its tests share them without a stage. Numbers are the ones the server records:
// 64-bit integers truncated toward zero where a step says so.
namespace mystery {

// `girlVoiceplaying` when no voice plays.
inline constexpr int32_t kNoVoice = 1000;

struct GirlObject {
  int32_t girlID = 0;
  int32_t girlUniqueID = 0;
  int32_t girlLevel = 0;
  int32_t girlskillfriendship = 0;
  int64_t damage = 0;
  int64_t girlTotalDamage = 0;
  // Percent; never raised in this battle.
  int32_t ItemBuffRate = 0;
  std::string skilldatas;
  bool isAttackEnd = false;
  int64_t girlDefense = 0;
  int64_t girlRichScore = 0;
  PlayerinfoCombat::CBuff girlBuff;

  bool IsAttackAble() const { return !isAttackEnd && girlID >= 1; }
  // `damage + damage x ItemBuffRate / 100`, the division truncating.
  int64_t GetDamage() const;
  // Over the player state and the running battle (mystery_power.cpp): the girl from her
  // memory record; her attack mark from the battle's `attackGirlData`; her base damage,
  // rich score and defence for `team` (returns her illustration list).
  void SetData(int32_t memoryindex);
  void UpdateData();
  std::string GetGirlTotalDamage(const struct Team& team);
};

struct Team {
  std::vector<GirlObject> girlObjects;
  int32_t TurnIdex = 0;
  int64_t MaxHP = 0;
  int64_t BaseHP = 0;
  int64_t CurHP = 0;
  int64_t CurHP2 = 0;
  int64_t addDamage = 0;
  int32_t lastAttackIndex = 0;
  std::string itemPassive;
  std::string illustration;
  std::string girlPrivateItemInfo;
  PlayerinfoCombat::Cteambuff teambuff;
  int32_t bestgirldamageturn = 0;
  int32_t girlVoiceplaying = kNoVoice;

  // The girl at `index`; the first girl when `index` lies outside the list, an empty girl
  // (id 0) on an empty team, so no caller reads past the list.
  GirlObject& GetGirlObject(int32_t index);
  GirlObject& GetMyTurn() { return GetGirlObject(TurnIdex); }
  const GirlObject& GetMyTurn() const { return const_cast<Team*>(this)->GetGirlObject(TurnIdex); }
  // The first girl of the strictly largest `damage`; 0 when none is above 0.
  void SetBaseTurn();
  // From `lastAttackIndex` (a start on the last index moves to 0 unless `isClick`), up to
  // team-size girls forward with wrap-around: the first who may attack takes the turn;
  // unchanged when none may. The voice is the battle's.
  void SetNextTurn(bool isClick);
  // The weakest girl whose estimate finishes `monsterCurHP`, else the strongest who may
  // attack, else 0; `lastAttackIndex` follows. The scroll position and voice are the battle's.
  void SetBestTurn(int64_t monsterCurHP);
  // No attack left: `attackGirlData` lists at least team-size distinct members, or no girl
  // may attack.
  bool IsEndTurn(std::string_view attackGirlData) const;
  // 1 when girl1's estimate is smaller, -1 when larger, 0 when equal.
  static int32_t CompareDamage(const GirlObject& girl1, const GirlObject& girl2);
  // The girls of (power key, unique index) pairs against the running battle's monster
  // (mystery_power.cpp).
  void SetGirlData(const std::vector<std::pair<int64_t, int32_t>>& girlList);

 private:
  GirlObject none_;
};

struct Monster {
  int64_t MaxHP = 0;
  int64_t CurHP = 0;
  int64_t CurHP2 = 0;
  // Not carried by the records; reaches the formula as the monster's base HP.
  int64_t BaseHP = 0;
  int64_t AttackDamage = 0;
  std::string monsterIndex;
  int32_t monsterID = 0;
  std::string monsterFinder;
  std::string monsterExecutor;
  std::string monsterSkill;
  std::string monsterStage;
  PlayerinfoCombat::CBuff monsterBuff;
  PlayerinfoCombat::Cteambuff teambuff;
};

struct mysteryDungeonUser {
  int64_t currentPoint = 0;
  std::string storePurchaseData;
  std::string searchData;

  void SetData(int64_t point, std::string search) {
    currentPoint = point;
    searchData = std::move(search);
  }
  void SetStorePurchaseData(std::string data) { storePurchaseData = std::move(data); }
};

// --- Record texts ---------------------------------------------------------------------

// A monster record's fields as the battle reads them; none (the reason in `why`) when a
// field it reads is missing or its numbers do not read. Field 9, the raid shields, is
// optional: missing or empty reads 0.
struct MonsterFields {
  std::string monsterIndex;
  int32_t monsterID = 0;
  int64_t maxHP = 0;
  int64_t curHP = 0;
  std::string finder;
  std::string executor;
  std::string stage;
  int32_t raidShields = 0;
};
std::optional<MonsterFields> ReadMonsterRecord(std::string_view record, std::string* why);

// Whether `attackGirlData` (unique indexes joined by '#'; "" or "0" for none) lists `uniqueId`.
bool Listed(std::string_view attackGirlData, int32_t uniqueId);
// How many non-empty pieces name a team member; a member listed twice counts twice.
int32_t AttackedCount(std::string_view attackGirlData, const std::vector<GirlObject>& girls);

// The attack reward "type*value"; none when either part is empty or "0".
std::optional<std::pair<std::string, std::string>> AttackReward(std::string_view rewardData);
// The kill record "killer*rewards": the killer, and every non-empty '&' piece, each split
// at '#' into goods type and amount.
struct KillRecord {
  std::string killer;
  std::vector<std::pair<std::string, std::string>> rewards;
};
KillRecord ReadKillRecord(std::string_view killRewardData);

// The monster's skill list: each non-empty skill cell with "_0", joined by '*'.
std::string MonsterSkillList(const std::vector<std::string_view>& cells);

// --- Set-up ---------------------------------------------------------------------------

// The power keys of the set-up: a taken key moves up to the next free integer. Returns
// (key, unique index) pairs strongest first, the later of two equals first.
class PowerKeys {
 public:
  void Add(int64_t power, int32_t uniqueIndex);
  std::vector<std::pair<int64_t, int32_t>> StrongestFirst() const;

 private:
  std::map<int64_t, int32_t> keys_;
};

// The Quor bonus of the girl with id 43: ids 44 and 48 count 1, 56 counts 3; 0 for others.
int32_t QuorCount(const std::vector<GirlObject>& girls, int32_t attackerId);

// --- The round ------------------------------------------------------------------------

// Life drain and reflection of the girl's hit on the team HP: reflected damage first
// (clamped to 0..MaxHP), then any rate of 1 or more refills: CurHP + rate x (MaxHP - CurHP),
// capped at MaxHP.
void ApplyGirlHitToTeam(Team& team, int64_t reflectdamage, int32_t drainRate);
// The monster's reflected damage, clamped to 0..MaxHP.
void ApplyReflectToMonster(Monster& monster, int64_t reflectdamage);

// The monster's critical: one draw in [0, 10000) below 2000 + skill rate + team rate.
bool MonsterCritical(RandomSource& random, int32_t skillRate, int32_t teamRate);

// The points a hit earns: damage / maxHP x hitPoint in double precision, truncated; 0
// over a zero or negative maximum HP.
int64_t EarnedPoints(int64_t damage, int64_t maxHP, int64_t hitPoint);
// cur / max clamped to 0..1; 0 over a zero or negative max.
float Fill(double cur, double max);
// a + (b - a) x t with t clamped to 0..1.
double doubleLerp(double a, double b, double t);

// "{uid}#{damage}#0": the hit record (a girl's hit is never critical).
std::string HitRecord(int32_t uniqueId, int64_t damage);
// "{id}#{index}#{damage}": the monster record of the report.
std::string MonsterHitRecord(const Monster& monster, int64_t damage);

}  // namespace mystery
