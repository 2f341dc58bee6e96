/*
 * Turns the two list texts of a start reply into rosters in the kernel. ReadFightLists parses both
 * sides, SetBorders refreshes the border map from a list's friendships, and SetUpTeams builds each
 * team from its list and power inputs. An empty side is refused before the kernel or the player's
 * tables are touched.
 */
#include "game/battle/team/pvp_fight_setup.h"

#include "game/battle/team/pvp_power_inputs.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"

namespace teambattle {

std::optional<FightLists> ReadFightLists(std::string_view mine, std::string_view enemy, bool crossServer,
                                         std::string& error) {
  std::optional<TeamList> m = ReadTeamList(mine, kListFields, error);
  if (!m) {
    error = "my list: " + error;
    return std::nullopt;
  }
  std::optional<TeamList> e = ReadTeamList(enemy, crossServer ? kCrossServerOpponentFields : kListFields, error);
  if (!e) {
    error = "the opponent's list: " + error;
    return std::nullopt;
  }
  return FightLists{std::move(*m), std::move(*e)};
}

void SetBorders(std::map<int32_t, std::string>& borders, const TeamList& l) {
  for (int32_t slot = 1; slot <= 3; ++slot) {
    // Erasing first removes a border left from an earlier list when the new friendship earns none.
    borders.erase(slot);
    if (const std::optional<std::string_view> b = FriendshipBorder(l.friendships[static_cast<size_t>(slot - 1)])) {
      borders[slot] = std::string(*b);
    }
  }
}

SetupResult SetUpTeams(TeamBattleKernel& k, playerinfo& p, const FightLists& lists, bool animated) {
  if (lists.mine.empty()) return SetupResult::myRosterEmpty;
  if (lists.enemy.empty()) return SetupResult::enemyRosterEmpty;
  using GDM = GameDataManager;
  const auto cell = [](GDM::systemdataTemplate_ col) {
    // An unreadable cell counts as 0; a zero value2 then makes AddDamageCap return 0 rather than
    // divide.
    return net::ReadDouble(GDM::systemdataTemplate(GDM::systemdataid::statAddDamage, col)).value_or(0.0);
  };
  const double v1 = cell(GDM::systemdataTemplate_::value1);
  const double v2 = cell(GDM::systemdataTemplate_::value2);
  const std::array<PowerInputs, 3> mine = MyPowerInputs(p, lists.mine);
  k.MyTeam = BuildTeam(lists.mine, mine, v1, v2);
  const std::array<PowerInputs, 3> enemy = OpponentPowerInputs(p, lists.enemy);
  k.EnemyTeam = BuildTeam(lists.enemy, enemy, v1, v2);
  // Has to follow the assignment above, which replaces the whole team; BuildTeam does not fill
  // this field.
  k.EnemyTeam.setItemOptionData = lists.enemy.setItemData;
  // Scaling works on the MaxHP that already holds the bonuses, so it comes after BuildTeam. With
  // two filled slots 9000 HP becomes 6000.
  if (animated) {
    ScaleForAnimatedFight(k.MyTeam, v1, v2);
    ScaleForAnimatedFight(k.EnemyTeam, v1, v2);
  }
  k.myattackcount = k.enemyattackcount = 0;
  return SetupResult::ready;
}

}  // namespace teambattle
