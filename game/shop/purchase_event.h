#pragma once

// The popup kinds index the UI controller's `PurchaseEventArray`, so they sit beside it.
#include "game/ui/purchase_event.h"
