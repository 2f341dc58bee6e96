#pragma once

#include "game/worldmap/mystery/process_button_mystery_actions_part.h"
#include "game/worldmap/mystery/process_button_mystery_close_part.h"
#include "game/worldmap/mystery/process_button_mystery_floor_part.h"
#include "game/worldmap/mystery/process_button_mystery_moves_part.h"
#include "game/worldmap/mystery/process_button_mystery_part.h"
#include "game/worldmap/mystery/process_button_mystery_popups_part.h"
#include "game/worldmap/mystery/process_button_mystery_rules_part.h"
#include "game/worldmap/picnic/process_button_picnic_attack_part.h"
#include "game/worldmap/picnic/process_button_picnic_page_part.h"
#include "game/worldmap/picnic/process_button_picnic_rule_part.h"
#include "game/worldmap/picnic/process_button_picnic_skill_part.h"
#include "game/worldmap/picnic/process_button_picnic_tent_part.h"
#include "game/worldmap/picnic/process_button_tent_actions_part.h"
#include "game/worldmap/process_button_adventure_book_part.h"
#include "game/worldmap/process_button_adventure_mode_part.h"
#include "game/worldmap/process_button_adventure_sweep_part.h"
#include "game/worldmap/process_button_combat_red_point_part.h"
#include "game/worldmap/process_button_contents_open_terms_part.h"
#include "game/worldmap/process_button_daily_schedule_part.h"
#include "game/worldmap/process_button_dimension_crack_part.h"
#include "game/worldmap/process_button_killing_time_part.h"
#include "game/worldmap/process_button_legend_dungeon_menu_part.h"
#include "game/worldmap/process_button_legend_dungeon_part.h"
#include "game/worldmap/process_button_mystery_battle_exits_part.h"
#include "game/worldmap/process_button_mystery_map_dot_part.h"
#include "game/worldmap/process_button_special_girl_event_part.h"
#include "game/worldmap/process_button_stored_choices_part.h"
#include "game/worldmap/process_button_total_packet_part.h"
#include "game/worldmap/process_button_world_map_hub_part.h"
#include "game/worldmap/process_button_world_map_red_point_part.h"
#include "game/worldmap/process_button_world_map_screen_part.h"
#include "game/worldmap/process_button_worldmap_part.h"

// The world map's parts of the UI controller in one base, from which the complete class
// (game/stage/) derives: a new part of the world map edits this folder only.
class ProcessButtonWorldmapParts
    : public ProcessButtonWorldmapPart,
      public ProcessButtonPicnicPagePart,
      public ProcessButtonPicnicRulePart,
      public ProcessButtonPicnicTentPart,
      public ProcessButtonTentActionsPart,
      public ProcessButtonPicnicAttackPart,
      public ProcessButtonPicnicSkillPart,
      public ProcessButtonAdventureModePart,
      public ProcessButtonAdventureBookPart,
      public ProcessButtonAdventureSweepPart,
      public ProcessButtonDailySchedulePart,
      public ProcessButtonKillingTimePart,
      public ProcessButtonTotalPacketPart,
      public ProcessButtonCombatRedPointPart,
      public ProcessButtonWorldMapRedPointPart,
      public ProcessButtonWorldMapHubPart,
      public ProcessButtonWorldMapScreenPart,
      public ProcessButtonLegendDungeonPart,
      public ProcessButtonLegendDungeonMenuPart,
      public ProcessButtonDimensionCrackPart,
      public ProcessButtonSpecialGirlEventPart,
      public ProcessButtonContentsOpenTermsPart,
      public ProcessButtonMysteryBattleExitsPart,
      public ProcessButtonMysteryMapDotPart,
      public ProcessButtonStoredChoicesPart,
      public ProcessButtonMysteryDungeonPart,
      public ProcessButtonMysteryClosePart,
      public ProcessButtonMysteryFloorPart,
      public ProcessButtonMysteryMovesPart,
      public ProcessButtonMysteryActionsPart,
      public ProcessButtonMysteryPopupsPart,
      public ProcessButtonMysteryRulesPart {};

// The same parts, for their accessors' instantiation in game/stage/ (X on each).
#define GC_WORLDMAP_PROCESS_BUTTON_PARTS(X) \
  X(ProcessButtonWorldmapPart) \
  X(ProcessButtonPicnicPagePart) \
  X(ProcessButtonPicnicRulePart) \
  X(ProcessButtonPicnicTentPart) \
  X(ProcessButtonTentActionsPart) \
  X(ProcessButtonPicnicAttackPart) \
  X(ProcessButtonPicnicSkillPart) \
  X(ProcessButtonAdventureModePart) \
  X(ProcessButtonAdventureBookPart) \
  X(ProcessButtonAdventureSweepPart) \
  X(ProcessButtonDailySchedulePart) \
  X(ProcessButtonKillingTimePart) \
  X(ProcessButtonTotalPacketPart) \
  X(ProcessButtonCombatRedPointPart) \
  X(ProcessButtonWorldMapRedPointPart) \
  X(ProcessButtonWorldMapHubPart) \
  X(ProcessButtonWorldMapScreenPart) \
  X(ProcessButtonLegendDungeonPart) \
  X(ProcessButtonLegendDungeonMenuPart) \
  X(ProcessButtonDimensionCrackPart) \
  X(ProcessButtonSpecialGirlEventPart) \
  X(ProcessButtonContentsOpenTermsPart) \
  X(ProcessButtonMysteryBattleExitsPart) \
  X(ProcessButtonMysteryMapDotPart) \
  X(ProcessButtonStoredChoicesPart) \
  X(ProcessButtonMysteryDungeonPart) \
  X(ProcessButtonMysteryClosePart) \
  X(ProcessButtonMysteryFloorPart) \
  X(ProcessButtonMysteryMovesPart) \
  X(ProcessButtonMysteryActionsPart) \
  X(ProcessButtonMysteryPopupsPart) \
  X(ProcessButtonMysteryRulesPart)
