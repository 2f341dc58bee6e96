#pragma once

#include <string>
#include "game/net/game_manager_part_trait.h"

class GameManagerStoreSettingsPart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerStoreSettingsPart> = true;

// The store's settings of the game stage's controller: the daily charge's group, the package
// store's special package and the chaos cube's discounts, kept as the server sends them.
class GameManagerStoreSettingsPart {
 public:
  std::string dailyCharge_new, admin_packageStoreSpecialPackage, admin_cubeDicount;
};
