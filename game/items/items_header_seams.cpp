#include "game/items/items_header_seams.h"

#include "game/seams.h"

void GameManagerItemsHeaderPart::Header_AccessoryDecomposition(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_AccessoryDecomposition", header.Describe());
}

void GameManagerItemsHeaderPart::Header_AccessoryEvolution(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_AccessoryEvolution", header.Describe());
}

void GameManagerItemsHeaderPart::Header_AccessoryElementEvolution(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_AccessoryElementEvolution", header.Describe());
}

void GameManagerItemsHeaderPart::Header_AccessoryCompose(const ReplyHeader& header) {
  seams::Seam("GameManager::Header_AccessoryCompose", header.Describe());
}

