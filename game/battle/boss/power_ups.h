#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "game/battle/boss/boss_roster.h"

// The boss girls' power-ups (the crack and one punch): which stone a girl takes, the
// percentages the server's counts give, and what a use of a material does. The server holds
// the counts; these only turn them into percentages and decide the request.
namespace bossbattle {

// `stonerandombox` (35): the stone of the girl's type.
inline constexpr int32_t kStoneOfType = 35;
inline constexpr int32_t kAncientStone = 305, kDarkStone = 4, kStonePeace3 = 63, kStonePeace2 = 62;
inline constexpr int32_t kAwakenStone = 36, kExArousalPiece = 197, kDimentionPowerStone = 267;

// A goods id other than 35 unchanged; for 35 the stone of type "0".."3", else 35.
int32_t GetPowerUpStoneType(int32_t useGoodsID, std::string_view girlType);

// The girl's own power-up from a '*' (crack) or '#' (one punch) list of "index_count"
// entries: the first entry of her inventory index sets her count and percent; without one
// she keeps hers. `effect` is the effect table's total percent of a count.
void ApplyGirlPowerUp(GirlObject& girl, std::string_view list, char separator,
                      const std::function<int32_t(int32_t)>& effect);

// The crack's power-up of all from the three used totals (AwakenStone, exArousalPiece,
// DimentionPowerStone) and the percents per step (ten awaken stones make a step); an empty
// total leaves its count as it was. Sets `TotalgirlPowerUpPer`.
void ApplyTotalPowerUp(GirlObject& girl, const std::array<std::string, 3>& used, const std::array<int32_t, 3>& perStep);

// The percents a step of the power-up of all adds: per ten AwakenStone, per exArousalPiece,
// per DimentionPowerStone (the system row `dimentioncrackTotalPowerUp`).
std::array<int32_t, 3> CrackTotalPowerUpPercents();

// What a tap on a material's use button does.
enum class PowerUpUse { exhausted, tooFew, noAttacks, sendNow, askQuantity };
// `checkAttacks`: the crack refuses once its attacks are used up (one punch does not).
PowerUpUse DecideUse(int32_t goodsCount, int32_t materialCount, bool checkAttacks, bool attacksUsedUp);
// The message key of a refusal; empty for the two that go on.
std::string_view RefusalKey(PowerUpUse use);

// The power-up-of-all button's dot: a power stone, an ex piece or ten awaken stones owned,
// while attacks are left.
bool PowerUpAllDot(int64_t powerStones, int64_t exPieces, int64_t awakenStones, bool attacksUsedUp);

// "{0}% UP": the effect gained from the count before the reply to the count after it.
std::string GainLabel(int32_t before, int32_t after, const std::function<int32_t(int32_t)>& effect);

}  // namespace bossbattle
