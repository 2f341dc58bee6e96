/*
 * Answers three reply headers, for gacha mileage, the girl list and the VIP store's items, by
 * handing Seam a fixed name and the header's own description.
 */
#include "game/shop/game_manager_shop_header_part.h"

#include "game/seams.h"

void GameManagerShopHeaderPart::Header_CheckGachaMileageAvailable(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_CheckGachaMileageAvailable", header.Describe());
}

void GameManagerShopHeaderPart::Header_GetGachGirlLIst(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_GetGachGirlLIst", header.Describe());
}

void GameManagerShopHeaderPart::Header_VipStoreItemList(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_VipStoreItemList", header.Describe());
}
