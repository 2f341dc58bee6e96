/*
 * Turns the points and ranks before and after a fight into label text and a rank change, with
 * saturating differences so that extreme values cannot overflow.
 */
#include "game/battle/team/pvp_result_labels.h"

#include "game/battle/team/pvp_roster.h"

namespace teambattle {

std::string PointChange(int64_t lastpoint, int64_t afterpoint) { return std::to_string(SatSub(afterpoint, lastpoint)); }

std::string PointsValueLabel(int64_t lastpoint, int64_t afterpoint, bool crossServer) {
  const int64_t diff = SatSub(afterpoint, lastpoint);
  // A rise from 1200 to 1230 reads "1230(+30)", or "1230(30)" cross-server. A loss brings its own
  // minus sign, as in "1185(-15)".
  const std::string sign = !crossServer && diff > 0 ? "+" : "";
  return std::to_string(afterpoint) + "(" + sign + std::to_string(diff) + ")";
}

RankChange RankChangeOf(int64_t lastRank, int64_t afterRank) {
  if (afterRank > lastRank) return {RankChange::Kind::down, SatSub(afterRank, lastRank), "BTF_TEXT_0038"};
  if (afterRank < lastRank) return {RankChange::Kind::up, SatSub(lastRank, afterRank), "BTF_TEXT_0037"};
  return {RankChange::Kind::unchanged, 0, "BTF_TEXT_0036"};
}

}  // namespace teambattle
