#include "game/items/items_header_seams.h"

#include "game/seams.h"

void GameManagerItemsHeaderPart::Header_EquipGirlPrivateItem(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_EquipGirlPrivateItem", header.Describe());
}
