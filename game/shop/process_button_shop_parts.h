#pragma once

#include "game/shop/packages/process_button_package_offers_part.h"
#include "game/shop/process_button_shop_part.h"

// The shop's parts of the UI controller in one base, from which the complete class
// (game/stage/) derives: a new part of the shop edits this folder only.
class ProcessButtonShopParts
    : public ProcessButtonShopPart,
      public ProcessButtonPackageOffersPart {};

// The same parts, for their accessors' instantiation in game/stage/ (X on each).
#define GC_SHOP_PROCESS_BUTTON_PARTS(X) \
  X(ProcessButtonShopPart) \
  X(ProcessButtonPackageOffersPart)
