/*
 * Keeps an index of friendship rows by grade text in function-local statics and hands out
 * references into it. The index is rebuilt on the first call and again when the table generation
 * or the data version differs from the one it was built from. A rebuild clears the map, so a
 * returned reference must not be held across a game-data load.
 */
#include "game/data/combat/friendship_bands.h"

#include <map>
#include <string>

#include "game/data/combat/list_text.h"
#include "game/data/game_data_manager.h"

namespace combat {

const std::vector<FriendshipBand>& FriendshipBandsOf(std::string_view grade) {
  using GDM = GameDataManager;
  using C = GDM::GirlFriendshipTemplate_;
  static std::map<std::string, std::vector<FriendshipBand>, std::less<>> byGrade;
  static uint64_t builtFrom = 0;
  static int32_t builtVersion = 0;
  static bool built = false;
  const auto& table = GDM::GirlFriendshipTemplate;
  // A load or a reset gives the grid a new generation.
  if (!built || builtFrom != table.Generation() || builtVersion != GDM::dataversion) {
    byGrade.clear();
    // getGirlDefense lowers its remaining friendship band by band and so relies on this order.
    for (int32_t row = table.Rows() - 1; row >= 1; --row) {
      const std::string_view start = table(row, C::FriendshipValue);
      if (start.empty()) continue;
      const auto value = combat_text::ParseInt(start);
      if (!value) continue;  // a malformed band pays nothing
      byGrade[std::string(table(row, C::girlGrade))].push_back(
          {*value, combat_text::ParseDouble(table(row, C::IncreaseCombat)),
           combat_text::ParseDouble(table(row, C::IncreaseDef))});
    }
    builtFrom = table.Generation();
    builtVersion = GDM::dataversion;
    built = true;
  }
  static const std::vector<FriendshipBand> none;
  const auto it = byGrade.find(grade);
  return it == byGrade.end() ? none : it->second;
}

}  // namespace combat
