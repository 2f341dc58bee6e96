#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/data/combat/playerinfo_combat.h"

// The roster, boss and bars of the tap-to-attack boss battles (the guild dungeon, the
// dimension crack, one punch). Plain data and free functions, so the battles share them
// and tests drive them without a stage.
namespace bossbattle {

// Attacks a player may have listed against one boss.
inline constexpr int32_t kAttackLimit = 30;
// `girlVoiceplaying` when no voice plays.
inline constexpr int32_t kNoVoice = 1000;

struct GirlObject {
  int32_t girlID = 0;
  int32_t girlUniqueID = 0;
  int32_t girlLevel = 0;
  int32_t girlskillfriendship = 0;
  int64_t damage = 0;
  std::string skilldatas;
  bool isAttackEnd = false;
  // The power-ups: the stones she absorbed, the materials of the power-up of all, and the
  // percents they give (her own and the one every girl gets).
  int32_t girlPowerUpMaterialCount = 0;
  int32_t girlPowerUpMaterialAwakenCount = 0;
  int32_t girlPowerUpMaterialexAwakenCount = 0;
  int32_t girlPowerUpMaterialPowerStoneCount = 0;
  int32_t girlPowerUpPer = 0;
  int32_t TotalgirlPowerUpPer = 0;
  int32_t costumeID = 0;
  int64_t girlRichScore = 0;
  PlayerinfoCombat::CBuff girlBuff;
  // The legend dungeon's: the attack-item percent of the whole team, the +50 % dungeon
  // bonus, her template's `legendary` (copied while an attack list names anyone) and
  // whether she has attacked with attacks left. The other battles leave them at zero.
  int32_t ItemBuffRate = 0;
  bool IsDungeonBuff = false;
  int32_t legendary = 0;
  bool isAttacked = false;

  bool isAttackAble() const { return !isAttackEnd && girlID >= 1; }
  bool IsAttackAble() const { return isAttackAble(); }
  // damage + 50 % with the dungeon bonus + `ItemBuffRate` %, each share truncated on its
  // own (so 999 with both bonuses and rate 1 is 999 + 499 + 9); `damage` where neither applies.
  int64_t GetDamage() const;
  // The legend dungeon's, over the player state (legend_team.cpp): the girl from her memory
  // record with her marks from the attack list; the marks again from the current list; her
  // damage and rich score under `teambuff` (returns her illustration list).
  void SetData(int32_t memoryindex, int32_t compareGroup, int32_t type);
  void SetDataTotal(int32_t memoryindex, std::string_view compareClassIndex);
  void UpdateData(int32_t type);
  void UpdateDataTotal();
  std::string GetGirlTotalDamage(const PlayerinfoCombat::Cteambuff* teambuff, bool passiveOnly);
};

struct Team {
  std::vector<GirlObject> girlObjects;
  int32_t TurnIdex = 0;
  int64_t MaxHP = 0;
  int64_t BaseHP = 0;
  int64_t CurHP = 0;
  int64_t CurHP2 = 0;
  bool bfirstattack = true;
  int32_t teamCriCount = 0;
  int64_t addDamage = 0;
  int32_t bestgirldamageturn = 0;
  int32_t lastAttackIndex = -1;
  std::string itemPassive;
  std::string illustration;
  std::string totalUseSkillValueDatas;
  std::string girlPrivateItemInfo;
  PlayerinfoCombat::Cteambuff teambuff;
  int32_t girlVoiceplaying = kNoVoice;

  // The girl at `TurnIdex`; an empty girl (id 0) when the roster is empty or the index
  // is outside it, so callers never read past the list.
  GirlObject& GetMyTurn();
  const GirlObject& GetMyTurn() const;
  // The girl at `index`; the first girl when `index` is past the end (the empty girl on
  // an empty roster).
  GirlObject& GetGirlObject(int32_t index);
  // The first girl with the strictly highest `damage`; 0 when empty or all 0.
  void setbestturn();
  // From `lastAttackIndex` (0 when -1), forward and wrapping, the first girl who may
  // attack becomes `TurnIdex`; unchanged when none may. The voice is the battle's.
  void SetNextTurn();
  // No attack left: `attackList` (the server's list of girls that attacked) holds 30 or
  // more entries, or no girl may attack (an empty roster included). An empty list
  // counts 0 attacks.
  bool IsEndTurn(std::string_view attackList) const;

 private:
  GirlObject none_;
};

struct Monster {
  int64_t MaxHP = 0;
  int64_t BaseHP = 0;
  int64_t CurHP = 0;
  int64_t CurHP2 = 0;
  int32_t hpTickcount = 0;
  PlayerinfoCombat::CBuff monsterBuff;
  PlayerinfoCombat::Cteambuff teambuff;

  void SetData(int64_t curhp, int64_t maxHP);
};

// The girl at `index` of a roster; the first girl when `index` lies outside it, `none`
// (reset to an empty girl) on an empty roster.
template <class Girl>
Girl& GirlAtOrFirst(std::vector<Girl>& girls, Girl& none, int32_t index) {
  if (girls.empty()) {
    none = Girl{};
    return none;
  }
  if (index < 0 || static_cast<size_t>(index) >= girls.size()) return girls.front();
  return girls[static_cast<size_t>(index)];
}

// The non-empty entries of a '*'-separated attack list, in order.
std::vector<std::string_view> AttackEntries(std::string_view attackList);
int32_t AttackCount(std::string_view attackList);
// Whether `uniqueId` is listed as text.
bool Listed(std::string_view attackList, int32_t uniqueId);

// One roster candidate: her stat sum (the placing key), inventory index, girl id and how
// many of the three team-buff kinds her own skills hold.
struct Candidate {
  int64_t statSum = 0;
  int32_t index = 0;
  int32_t girlId = 0;
  int32_t teamBuffKinds = 0;
};

// Places `c` among `placed` (insertion order) under the first stat sum, counting up from
// her own, that no placed girl holds, and returns that key. Walking the placed entries
// once and raising on each equal key ends on a value below which every value is taken,
// so this is the walk's value whenever the walk succeeds; where the walk would leave the
// girl out she goes on to the next free key instead, so nobody is dropped. At the largest
// key she shares it, so the walk ends for any sum.
int64_t Place(std::vector<Candidate>& placed, Candidate c);

// `Place` for long inventories: the same first free key counting up from her own. Each
// taken key links to a key above it with no free key between them, and a search shortens the
// links it followed, so many equal sums cost a few look-ups each rather than a walk over every
// key taken before (linear in the inventory, not quadratic).
class Placer {
 public:
  int64_t Add(Candidate c);
  std::vector<Candidate> placed;

 private:
  int64_t FirstFree(int64_t key);
  std::unordered_map<int64_t, int64_t> next_;
};

// Highest stat sum first, then the team-buff limit: per girl id a counter, one step per
// kind held (none: create at 1; below `limit`: add 1; else the girl goes).
std::vector<Candidate> OrderAndLimit(std::vector<Candidate> placed, int32_t limit);
// The order alone (the red-dot rosters skip the limit).
void SortStrongestFirst(std::vector<Candidate>& placed);

// How many of the kinds `teambuff_richrate`, `teambuff_mannerrate` and
// `teambuff_sexyrate` the skill text holds.
int32_t TeamBuffKinds(std::string_view skilldatas);

// Girl types a crack admits: `walkThrough` 0 admits all; otherwise type 0 and its own.
bool AdmittedByCrack(int32_t walkThrough, int32_t girlType);

// The crack's power label: "[FFFFFF]{damage}[FFFFFF](+{bonus})", red with the powered
// damage once a power-up applies. `hasMaterial`: the girl's group has a power-up material.
std::string CrackPowerLabel(int64_t damage, int64_t addDamage, int32_t girlPowerUpPer, int32_t totalPowerUpPer,
                            bool hasMaterial);

// One frame of the trailing HP bar while `isOnDamage`: after 30 frames of waiting it
// closes 1/20 of the gap a frame (at least 1). Returns false once it has caught up
// (the tick count is then 0 again).
bool StepShadowBar(Monster& monster);

// "{0:f2}%": 100 when cur >= max, 0 when cur < 1, else cur x 100 / max in single
// precision; a zero or negative max never divides.
std::string HpPercentLabel(int64_t cur, int64_t max);
// A bar's fill cur / max in double precision, clamped to 0..1; 0 when max is not positive.
float BarFill(int64_t cur, int64_t max);

}  // namespace bossbattle
