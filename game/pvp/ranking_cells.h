#pragma once

// The cells every ranking row draws a player with: three team girls, and for the own
// entry six equipment slots. They only draw; a bad entry is refused before drawing
// (`CheckGirl`, `CheckItem`).
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace eng {
class Object;
}

namespace rankingcells {

enum class GirlCell { portraitList, portraitOwn, iconList, iconOwn };

// The girl of one slot: present when the id is 1 or more.
struct Girl {
  std::string_view id, level, costume, friendship;
};

// Why a girl's or item's fields cannot be drawn (a number that does not parse, an id with no
// row); none when they can.
std::optional<std::string> CheckGirl(const Girl& girl, GirlCell cell);
std::optional<std::string> CheckItem(std::string_view id, std::string_view level);

// "+level" from level 2 up, else empty.
std::string LevelText(std::string_view level);
// The border a tier shows: "FriendlyBorder/Friendly3000", ".../Friendly4000" or none.
const char* TierBorder(std::string_view tier);
// The border of a friendship number: from 3001 the 3000 border, from 4001 the 4000 one.
const char* FriendshipBorder(std::string_view friendship);

// One girl cell at `root`; `tier` feeds the cells that read a border tier.
void DrawGirl(eng::Object* root, const Girl& girl, GirlCell cell, std::string_view tier);
// Hides both friendship borders under the three cell roots of `item` at `roots`.
void HideBorders(eng::Object* item, const char* const (&roots)[3], bool both);
// An equipment slot of the own entry.
void DrawItem(eng::Object* root, std::string_view id, std::string_view level);
// The tier of a border map's slot, empty when it has none.
std::string TierOf(const std::map<int32_t, std::string>& tiers, int32_t slot);

}  // namespace rankingcells
