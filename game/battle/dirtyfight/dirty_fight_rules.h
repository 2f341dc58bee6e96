#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/battle/team/team_battle_kernel.h"

class RandomSource;

// The duel's numbers outside the hits: the fighters' HP, the tile grades, the points of a
// win, the challenge lists, the enemy order and the all-clear run's count.
namespace dirtyfight {

// HP of the player's fighter from my girl info: `baseHp` field 6, `bonusPercent` field 9,
// `startHp` field 2, `currentHp` field 4; `extraTotal` the `maxHP_add` total in 1/10,000.
// Single precision, each conversion truncating.
struct FighterHp {
  int64_t MaxHP = 0, BaseHP = 0, CurHP = 0;
};
FighterHp MyFighterHp(int64_t startHp, int64_t currentHp, int64_t baseHp, int32_t bonusPercent, int32_t extraTotal);
// The enemy's HP `hp` (entry field 20) with its `maxHP_add` total.
FighterHp EnemyFighterHp(int64_t hp, int32_t extraTotal);
// trunc(percent x 0.01 x base) in single precision.
int64_t HpBonus(int32_t percent, int64_t base);
// trunc(total / 10000 x base) in single precision.
int64_t HpExtra(int32_t total, int64_t base);

// Friendship grade of a tile: 0 leaves its colours, else 1 to 6.
int32_t FriendshipGrade(int64_t friendship);
// The tile's type icon by the girl's `type` column; empty for unknown types.
std::string_view TypeIcon(int32_t type);

// The enemy's point loss by stabbing state; `hyperValue2` is value2 of the row for "7".
int32_t getEnemyLosePoint(std::string_view stabbingState, int32_t hyperValue2);

struct WinPoints {
  int64_t w = 0;  // the win value
  int64_t p = 0;  // the enemy's point loss
};
struct PointInputs {
  std::string_view stabbingState;
  bool doubleScore = false;        // the league's double-score flag
  bool serverDoublePeriod = false;  // the server's double flag is "1"
  bool penalty = false;
  int32_t hyperValue1 = 0;
  int32_t hyperValue2 = 0;
};
WinPoints WinValues(const PointInputs& in);

// Data of the challenge-list record: '*'-separated entries sorted into the three lists.
struct ChallengeLists {
  std::vector<std::string> used, complete, usedDoubleScore;
};
ChallengeLists ClassifyChallenges(std::string_view data);

// The all-clear order: `power(i)` of each entry (remembered by the entry's field 2, the
// first power staying), then passes that each take the weakest of up to three distinct
// random picks; at most 30 entries stay.
std::vector<std::string> SortEnemies(const std::vector<std::string>& list,
                                     const std::function<int64_t(size_t)>& power, RandomSource& rng);
constexpr size_t kMaxSortedEnemies = 30;

// The outcome of an all-clear run: the result and the count of enemies beaten.
struct AllClearResult {
  bool won = false;
  int32_t winCount = 0;
  int32_t lastIndex = 0;  // the entry of the last fight
  std::string Value() const { return std::string(won ? "1" : "0") + "#" + std::to_string(winCount); }
};

}  // namespace dirtyfight
