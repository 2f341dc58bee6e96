// The shop's side of the package switches: whether the player holds a limited reward of a
// package sold through the billing table.
#include <string>

#include "game/data/text_fields.h"
#include "game/net/game_manager_access.h"
#include "game/shop/limited_goods.h"
#include "game/shop/process_button_shop_part.h"

bool ProcessButtonShopPart::IsHaveLobbyCheck(std::string index) {
  const playerinfo* player = Player();
  const std::optional<int32_t> row = net::ReadInt32(index);
  return player != nullptr && row && shop::BillingRowsHoldLimited(*player, *row);
}
