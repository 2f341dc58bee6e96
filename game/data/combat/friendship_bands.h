#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The friendship bands of `GirlFriendshipTemplate` by grade text, read once per
// game-data load: the rows of a grade from the last row of the grid down to row 1.
namespace combat {

struct FriendshipBand {
  int32_t start = 0;                     // FriendshipValue
  std::optional<double> increaseCombat;  // nothing when the cell is not a number
  std::optional<double> increaseDef;
};

// The bands of rows whose girlGrade cell is `grade` and whose FriendshipValue is a
// number, highest row first. Empty for a grade without rows.
const std::vector<FriendshipBand>& FriendshipBandsOf(std::string_view grade);

}  // namespace combat
