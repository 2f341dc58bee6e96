#pragma once

#include <string>
#include "game/net/game_manager_part_trait.h"

class GameManagerSpecialOffersPart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerSpecialOffersPart> = true;

// The special offers' settings of the game stage's controller: the special-price package,
// the purchase event's flag and the banner popups, kept as the server sends them.
class GameManagerSpecialOffersPart {
 public:
  std::string admin_specialPricePackageData, admin_EventFlag, admin_bannerpopup;
};
