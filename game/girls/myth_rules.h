#pragma once

// The myth girls' rules that decide what the player may open and summon, apart from the
// screens that show them.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class playerinfo;

namespace myth {

// The count that unlocks myth group 1: distinct owned and distinct found girls of groups 1
// to 3, plus 6 for each myth girl of group 1 the player owns.
int32_t UnlockCount(const playerinfo& player);
constexpr int32_t kGroupOneUnlock = 18;

// The rows of myth group `group`, from row 1 to the first row of another group after one
// of it; a row with an empty group ends every scan.
std::vector<int32_t> GroupRows(int32_t group);

// What the summon panel checks for myth entry `row`.
struct SummonCheck {
  // "row$index#index...": the memory index of the copy chosen for each required girl.
  std::string param;
  int32_t girlRows = 0, girlsMet = 0;
  int32_t materialRows = 0, materialsMet = 0;
  // Shortfall kind (1 skill, 2 friendship, 3 level, 4 not owned, 5 material, 6 locked) and
  // its count, in the order each kind was first counted.
  std::vector<std::pair<int32_t, int32_t>> shortfalls;
  bool Met() const { return girlsMet == girlRows && materialsMet == materialRows; }
};
// `held` gives the player's count of a goods type. Of several owned copies of a required
// girl the first that meets every requirement is chosen, else the first unlocked one, else
// the first.
SummonCheck CheckSummon(const playerinfo& player, int32_t row, const std::function<int64_t(std::string_view)>& held);

// Total power from the three stat totals, the three item rates (percent) and the three player
// stat slots: each term truncated toward zero on its own, a term past the 64-bit range held
// at its end.
int64_t PowerOfTotals(const std::array<double, 3>& totals, const std::array<double, 3>& rates,
                      const std::array<int64_t, 3>& slots);

}  // namespace myth
