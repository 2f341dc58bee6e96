#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/combat/playerinfo_combat.h"
#include "game/data/combat/truncation.h"

// The rosters of a team battle and the arithmetic that builds them from a start reply.
// Plain data and free functions: the PvP fight, the instant series and later battle
// modes share them, and tests drive them without a stage.
namespace teambattle {

// One girl of a roster; `girlID` below 1 is an empty slot.
struct GirlObject {
  int32_t girlID = 0;
  int32_t girlLevel = 0;
  int64_t damage = 0;
  int32_t NudeStep = 1;
  std::string skilldatas;
  std::string fooddatas;
  int32_t friendship = 0;
  int32_t costumeID = 0;
  int64_t girlDefense = 0;
  int64_t girlRichScore = 0;
  PlayerinfoCombat::CBuff girlBuff;

  bool filled() const { return girlID >= 1; }
};

// One side of the fight.
struct Team {
  std::array<GirlObject, 3> girls;
  int32_t TurnIdex = 0;
  int64_t MaxHP = 0;
  int64_t BaseHP = 0;
  int64_t CurHP = 0;
  int64_t CurHP2 = 0;
  int32_t hpTickcount = 0;
  bool bfirstattack = true;
  std::string userid;
  int32_t teamCriCount = 0;
  int64_t addDamage = 0;
  int32_t bestgirldamageturn = 0;
  bool isAlreadyAttack = false;
  bool isFirstAttack = true;
  std::string setItemOptionData;
  std::string itemPassive;
  std::string illustration;
  std::string totalUseSkillValueDatas;
  std::string girlPrivateItemInfo;
  int32_t currentTurnCount = 0;
  bool addtionalShield = false;
  PlayerinfoCombat::Cteambuff teambuff;

  GirlObject& GetMyTurn() { return girls[static_cast<size_t>(TurnIdex)]; }
  const GirlObject& GetMyTurn() const { return girls[static_cast<size_t>(TurnIdex)]; }
  void SetNextTurn() { TurnIdex = TurnIdex >= 2 ? 0 : TurnIdex + 1; }
  // Moves on while the current slot is empty (at most once round, so an empty roster
  // cannot spin).
  void SkipEmptySlots() {
    for (int i = 0; i < 3 && !GetMyTurn().filled(); ++i) SetNextTurn();
  }
  // The next girl, then past empty slots.
  void SetNextFilledTurn() {
    SetNextTurn();
    SkipEmptySlots();
  }
  // The index of the highest `damage`; the lower index wins a tie.
  void setbestturn();
  int32_t FilledSlots() const;
};

// One side's list of a start reply, split at '#'. Numbers read 0 when empty.
struct TeamList {
  std::array<int32_t, 3> girlIds{}, levels{}, friendships{}, costumeIds{};
  std::array<std::string, 3> skillDatas, foodDatas;
  int64_t hp = 0;
  std::string nickname, userId, pvpPoint, pvpRank, vipGrade;
  int32_t richRate = 0, mannerRate = 0, sexyRate = 0;
  int32_t picnicSkillIndex = 0;
  std::string itemPassive, illustration, setItemData;
  std::array<std::string, 3> addStatUp, multiTotalStatUp;
  std::string privateItemInfo;
  std::array<std::string, 3> mythStatUp{"0", "0", "0"};

  bool empty() const { return girlIds[0] == 0 && girlIds[1] == 0 && girlIds[2] == 0; }
};

// Fewest fields a list must hold: 37, or 34 for the cross-server opponent, whose
// costume ids then read 0.
inline constexpr size_t kListFields = 37;
inline constexpr size_t kCrossServerOpponentFields = 34;

// A user id that may go into request values: none of the wire's separators.
bool IsPlainToken(std::string_view id);

// The list, or nullopt (with the reason in `error`) when it is shorter than `minFields`
// a number does not read or the user id is not a plain token.
std::optional<TeamList> ReadTeamList(std::string_view text, size_t minFields, std::string& error);

// The friendship border of a slot: "4000" above 4000, "3000" from 3001, "1800" from
// 1500 to 2999; none below 1500 and at exactly 3000.
std::optional<std::string_view> FriendshipBorder(int32_t friendship);

// MaxHP with the HP bonus sum (1/10,000 of MaxHP), in single precision.
int64_t HpWithBonus(int64_t maxHp, int32_t bonusSum);
// The animated fight's HP: filled slots thirds of `hp`, in integer division.
int64_t SlotScaledHp(int64_t hp, int32_t filledSlots);
// The cap of the bonus damage: value1 / value2 of MaxHP in double precision; 0 when
// value2 is 0.
int64_t AddDamageCap(double value1, double value2, int64_t maxHp);

// The three stats of a girl in rich, manner, sexy order.
using Stats = std::array<int64_t, 3>;
// The myth stat-up goes to manner for type 3, rich for type 2, sexy for type 1 and to
// all three for any other type. Saturating.
Stats AddMythStatUp(Stats stats, int32_t girlType, int64_t myth);
// One stat's share of the attack: (roster rate + side rate + 100) percent of `base`, in
// single precision.
int64_t StatPart(float rosterRate, int32_t sideRate, int64_t base);
// The roster rate of one stat: the team buff's percent times 0.01 in single precision.
inline float RosterRate(int32_t buffRate) { return static_cast<float>(buffRate) * 0.01f; }

// The defence label's value: d plus its skill share s (1/10,000), rounded to whole
// percent with halves to even.
int64_t DefenceShown(int64_t defence, int32_t skillShare);

// The power label: damage, then the smaller of damage and the cap in brackets.
std::string PowerLabel(int64_t damage, int64_t addDamage);

// What the attack power of one girl reads besides her row and the list.
struct PowerInputs {
  int32_t addStatUp = 0;
  int32_t picnicSkillUp = 0;
  int32_t multiTotalStatUp = 0;
  int32_t setItemAddRate = 0;
  std::string illustration;
};
struct SideRates {
  int32_t rich = 0, manner = 0, sexy = 0;
};

// `damage`, `girlRichScore` and `girlDefense` of a girl with id 1 or more, from her row
// of the girl table, the roster's buff (null: no roster rates) and her inputs.
void GetGirlTotalDamage(GirlObject& girl, const SideRates& rates, const PlayerinfoCombat::Cteambuff* teambuff,
                        const PowerInputs& inputs, std::string_view mythStatup);

// A roster from one list: the girls (skills extended with the private-item set effects),
// their buffs, the team buff, the attack powers, the best girl, the HP with its bonus and
// the bonus damage cap (`addDamageRow`: value1 and value2 of its row). The HP is the
// full one; the animated fight scales it by the filled slots afterwards.
Team BuildTeam(const TeamList& list, const std::array<PowerInputs, 3>& inputs, double addDamageValue1,
               double addDamageValue2);

// The animated fight's roster: HP scaled by the filled slots, then the bonus damage cap
// from the scaled HP (the instant series keep both unscaled).
void ScaleForAnimatedFight(Team& team, double addDamageValue1, double addDamageValue2);

// An HP bar's fill, cur / max clamped to 0..1; an empty bar when max is not positive.
float HpFill(int64_t cur, int64_t max);
// The height of the PC gauge's fill sprite: width x cur2 / max in integers; 0 when max
// is not positive.
int64_t HpFillHeight(int64_t width, int64_t cur2, int64_t max);

// Saturating 64-bit helpers for HP arithmetic; inline, since every hit makes several.
inline int64_t SatAdd(int64_t a, int64_t b) { return combat::SatAdd64(a, b); }
inline int64_t SatSub(int64_t a, int64_t b) {
  int64_t r = 0;
  if (__builtin_sub_overflow(a, b, &r)) return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  return r;
}
inline int64_t SatMul(int64_t a, int64_t b) {
  int64_t r = 0;
  if (__builtin_mul_overflow(a, b, &r)) return (a < 0) == (b < 0) ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  return r;
}

}  // namespace teambattle
