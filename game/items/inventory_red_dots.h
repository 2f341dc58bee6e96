#pragma once

#include <map>
#include <string>
#include <vector>

class playerinfo;

// The inventory dots that read only the player state, the tables and the hall of fame.
namespace inventory {

// What the title dots compare with: the current holders by hall-of-fame kind, the legend
// places by rank (records of fields joined by '#'; empty = vacant) and the player's id.
struct HallOfFame {
  std::map<std::string, std::string> holders, legends;
  std::string myUserId;
};

// The owned titles (as their index text) that carry a dot, in the order the player got them.
std::vector<std::string> TitleDots(const playerinfo& player, const HallOfFame& fame);
// Whether some goods the player holds can be used from the treasure tab.
bool TreasureDot(const playerinfo& player);

}  // namespace inventory
