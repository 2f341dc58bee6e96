#pragma once

#include "game/shop/packages/process_button_package_offers_part.h"
#include "game/shop/packages/process_button_package_pages_part.h"
#include "game/shop/packages/process_button_package_store_part.h"
#include "game/shop/packages/process_button_premium_store_part.h"
#include "game/shop/process_button_billing_part.h"
#include "game/shop/process_button_daily_charge_part.h"
#include "game/shop/process_button_dia_store_part.h"
#include "game/shop/process_button_point_store_part.h"
#include "game/shop/process_button_purchase_event_part.h"
#include "game/shop/process_button_purchase_icons_part.h"
#include "game/shop/process_button_shop_part.h"
#include "game/shop/process_button_store_part.h"
#include "game/shop/process_button_vip_part.h"
#include "game/shop/summon/process_button_summon_part.h"
#include "game/shop/summon/process_button_vip_store_part.h"

// The shop's parts of the UI controller in one base, from which the complete class
// (game/stage/) derives: a new part of the shop edits this folder only.
class ProcessButtonShopParts
    : public ProcessButtonShopPart,
      public ProcessButtonStorePart,
      public ProcessButtonVipPart,
      public ProcessButtonVipStorePart,
      public ProcessButtonSummonPart,
      public ProcessButtonPointStorePart,
      public ProcessButtonDailyChargePart,
      public ProcessButtonDiaStorePart,
      public ProcessButtonPurchaseEventPart,
      public ProcessButtonBillingPart,
      public ProcessButtonPurchaseIconsPart,
      public ProcessButtonPremiumStorePart,
      public ProcessButtonPackagePagesPart,
      public ProcessButtonPackageStorePart,
      public ProcessButtonPackageOffersPart {};

// The same parts, for their accessors' instantiation in game/stage/ (X on each).
#define GC_SHOP_PROCESS_BUTTON_PARTS(X) \
  X(ProcessButtonShopPart) \
  X(ProcessButtonStorePart) \
  X(ProcessButtonVipPart) \
  X(ProcessButtonVipStorePart) \
  X(ProcessButtonSummonPart) \
  X(ProcessButtonPointStorePart) \
  X(ProcessButtonDailyChargePart) \
  X(ProcessButtonDiaStorePart) \
  X(ProcessButtonPurchaseEventPart) \
  X(ProcessButtonBillingPart) \
  X(ProcessButtonPurchaseIconsPart) \
  X(ProcessButtonPremiumStorePart) \
  X(ProcessButtonPackagePagesPart) \
  X(ProcessButtonPackageStorePart) \
  X(ProcessButtonPackageOffersPart)
