/*
 * Traces calls to the store adapter through seams::Seam; BuyProduct also passes the quoted product
 * index, and no state is kept.
 */
#include "game/net/seams/standalone_seams.h"

#include "game/seams.h"

void InAppManager::Init() { seams::Seam("InAppManager::Init"); }
void InAppManager::BuyProduct(std::string productIndex) {
  seams::Seam("InAppManager::BuyProduct", seams::Quoted(productIndex));
}
void InAppManager::PurchaseEnd() { seams::Seam("InAppManager::PurchaseEnd"); }
