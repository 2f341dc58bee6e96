#pragma once

// Seams: classes of the shop subsystem that the game stage calls before their owners build them.
// Each body only writes a debug line naming itself; the owner replaces this file with the
// real class.

#include <string>

#include "game/client/common_function.h"
#include "game/client/patch/patch_manager.h"
#include "game/client/title/title_manager.h"

// The store purchase adapter.
class InAppManager {
 public:
  static void Init();
  // Starts the purchase of a product of the store's list.
  static void BuyProduct(std::string productIndex);
  // The server took the purchase: the store's side of it ends.
  static void PurchaseEnd();
};
