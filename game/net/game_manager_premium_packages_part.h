#pragma once

#include <string>
#include "game/net/game_manager_part_trait.h"

class GameManagerPremiumPackagesPart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerPremiumPackagesPart> = true;

// The package switches and the premium shop's pages of the game stage's controller, kept as
// the server sends them.
class GameManagerPremiumPackagesPart {
 public:
  std::string admin_realpantipackage, admin_premiumShopInfo, admin_PremiumShopRedDotReset;
};
