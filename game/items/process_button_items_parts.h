#pragma once

#include "game/items/process_button_accessory_compose_part.h"
#include "game/items/process_button_accessory_disassemble_part.h"
#include "game/items/process_button_accessory_enhance_part.h"
#include "game/items/process_button_accessory_locks_part.h"
#include "game/items/process_button_accessory_part.h"
#include "game/items/process_button_chaos_cube_dots_part.h"
#include "game/items/process_button_chaos_cube_fixes_part.h"
#include "game/items/process_button_chaos_cube_part.h"
#include "game/items/process_button_chaos_cube_results_part.h"
#include "game/items/process_button_dress_room_part.h"
#include "game/items/process_button_event_count_part.h"
#include "game/items/process_button_filter_lists_part.h"
#include "game/items/process_button_girl_registration_part.h"
#include "game/items/process_button_goods_use_part.h"
#include "game/items/process_button_illustration_part.h"
#include "game/items/process_button_inventory_looks_part.h"
#include "game/items/process_button_inventory_part.h"
#include "game/items/process_button_item_disassembly_part.h"
#include "game/items/process_button_item_dissolve_part.h"
#include "game/items/process_button_item_evolution_part.h"
#include "game/items/process_button_item_filters_part.h"
#include "game/items/process_button_item_growth_part.h"
#include "game/items/process_button_item_screens_part.h"
#include "game/items/process_button_item_transcendence_part.h"
#include "game/items/process_button_item_upgrade_base_part.h"
#include "game/items/process_button_item_upgrade_choice_part.h"
#include "game/items/process_button_items_part.h"
#include "game/items/process_button_memory_tab_part.h"
#include "game/items/process_button_private_item_part.h"
#include "game/items/process_button_select_boxes_part.h"
#include "game/items/process_button_server_girl_box_part.h"
#include "game/items/process_button_stepped_counts_part.h"
#include "game/items/process_button_store_back_part.h"

// The item screens' parts of the UI controller in one base, from which the complete class
// (game/stage/) derives: a new part of the item screens edits this folder only.
class ProcessButtonItemsParts
    : public ProcessButtonItemsPart,
      public ProcessButtonAccessoryPart,
      public ProcessButtonInventoryPart,
      public ProcessButtonGoodsUsePart,
      public ProcessButtonItemGrowthPart,
      public ProcessButtonChaosCubePart,
      public ProcessButtonPrivateItemPart,
      public ProcessButtonDressRoomPart,
      public ProcessButtonItemDissolvePart,
      public ProcessButtonItemEvolutionPart,
      public ProcessButtonItemDisassemblyPart,
      public ProcessButtonItemUpgradeChoicePart,
      public ProcessButtonItemUpgradeBasePart,
      public ProcessButtonInventoryLooksPart,
      public ProcessButtonItemFiltersPart,
      public ProcessButtonStoreBackPart,
      public ProcessButtonAccessoryComposePart,
      public ProcessButtonAccessoryDisassemblePart,
      public ProcessButtonAccessoryEnhancePart,
      public ProcessButtonChaosCubeDotsPart,
      public ProcessButtonChaosCubeFixesPart,
      public ProcessButtonChaosCubeResultsPart,
      public ProcessButtonFilterListsPart,
      public ProcessButtonMemoryTabPart,
      public ProcessButtonItemTranscendencePart,
      public ProcessButtonSelectBoxesPart,
      public ProcessButtonGirlRegistrationPart,
      public ProcessButtonSteppedCountsPart,
      public ProcessButtonIllustrationPart,
      public ProcessButtonServerGirlBoxPart,
      public ProcessButtonEventCountPart,
      public ProcessButtonAccessoryLocksPart,
      public ProcessButtonItemScreensPart {};

// The same parts, for their accessors' instantiation in game/stage/ (X on each).
#define GC_ITEMS_PROCESS_BUTTON_PARTS(X) \
  X(ProcessButtonItemsPart) \
  X(ProcessButtonAccessoryPart) \
  X(ProcessButtonInventoryPart) \
  X(ProcessButtonGoodsUsePart) \
  X(ProcessButtonItemGrowthPart) \
  X(ProcessButtonChaosCubePart) \
  X(ProcessButtonPrivateItemPart) \
  X(ProcessButtonDressRoomPart) \
  X(ProcessButtonItemDissolvePart) \
  X(ProcessButtonItemEvolutionPart) \
  X(ProcessButtonItemDisassemblyPart) \
  X(ProcessButtonItemUpgradeChoicePart) \
  X(ProcessButtonItemUpgradeBasePart) \
  X(ProcessButtonInventoryLooksPart) \
  X(ProcessButtonItemFiltersPart) \
  X(ProcessButtonStoreBackPart) \
  X(ProcessButtonAccessoryComposePart) \
  X(ProcessButtonAccessoryDisassemblePart) \
  X(ProcessButtonAccessoryEnhancePart) \
  X(ProcessButtonChaosCubeDotsPart) \
  X(ProcessButtonChaosCubeFixesPart) \
  X(ProcessButtonChaosCubeResultsPart) \
  X(ProcessButtonFilterListsPart) \
  X(ProcessButtonMemoryTabPart) \
  X(ProcessButtonItemTranscendencePart) \
  X(ProcessButtonSelectBoxesPart) \
  X(ProcessButtonGirlRegistrationPart) \
  X(ProcessButtonSteppedCountsPart) \
  X(ProcessButtonIllustrationPart) \
  X(ProcessButtonServerGirlBoxPart) \
  X(ProcessButtonEventCountPart) \
  X(ProcessButtonAccessoryLocksPart) \
  X(ProcessButtonItemScreensPart)
