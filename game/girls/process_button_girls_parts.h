#pragma once

#include "game/girls/process_button_girl_date_part.h"
#include "game/girls/process_button_girl_detail_part.h"
#include "game/girls/process_button_girl_evolution_part.h"
#include "game/girls/process_button_girl_myth_part.h"
#include "game/girls/process_button_girl_return_part.h"
#include "game/girls/process_button_girl_road_part.h"
#include "game/girls/process_button_girl_state_part.h"
#include "game/girls/process_button_girls_part.h"
#include "game/girls/process_button_auto_date_switch_part.h"
#include "game/girls/process_button_date_course_part.h"
#include "game/girls/process_button_found_girls_part.h"
#include "game/girls/process_button_girl_level_up_part.h"
#include "game/girls/process_button_girl_panel_part.h"
#include "game/girls/process_button_girl_search_part.h"
#include "game/girls/process_button_girl_upgrade_part.h"
#include "game/girls/process_button_girls_ticks_part.h"
#include "game/girls/process_button_myth_summon_part.h"
#include "game/girls/process_button_search_count_part.h"

// The girl screens' parts of the UI controller in one base, from which the complete class
// (game/stage/) derives: a new part of the girl screens edits this folder only.
class ProcessButtonGirlsParts
    : public ProcessButtonGirlsPart,
      public ProcessButtonAutoDateSwitchPart,
      public ProcessButtonDateCoursePart,
      public ProcessButtonFoundGirlsPart,
      public ProcessButtonGirlLevelUpPart,
      public ProcessButtonGirlPanelPart,
      public ProcessButtonGirlSearchPart,
      public ProcessButtonGirlUpgradePart,
      public ProcessButtonGirlsTicksPart,
      public ProcessButtonMythSummonPart,
      public ProcessButtonSearchCountPart,
      public ProcessButtonGirlStatePart,
      public ProcessButtonGirlRoadPart,
      public ProcessButtonGirlDatePart,
      public ProcessButtonGirlDetailPart,
      public ProcessButtonGirlEvolutionPart,
      public ProcessButtonGirlReturnPart,
      public ProcessButtonGirlMythPart {};

// The same parts, for their accessors' instantiation in game/stage/ (X on each).
#define GC_GIRLS_PROCESS_BUTTON_PARTS(X) \
  X(ProcessButtonGirlsPart) \
  X(ProcessButtonAutoDateSwitchPart) \
  X(ProcessButtonDateCoursePart) \
  X(ProcessButtonFoundGirlsPart) \
  X(ProcessButtonGirlLevelUpPart) \
  X(ProcessButtonGirlPanelPart) \
  X(ProcessButtonGirlSearchPart) \
  X(ProcessButtonGirlUpgradePart) \
  X(ProcessButtonGirlsTicksPart) \
  X(ProcessButtonMythSummonPart) \
  X(ProcessButtonSearchCountPart) \
  X(ProcessButtonGirlStatePart) \
  X(ProcessButtonGirlRoadPart) \
  X(ProcessButtonGirlDatePart) \
  X(ProcessButtonGirlDetailPart) \
  X(ProcessButtonGirlEvolutionPart) \
  X(ProcessButtonGirlReturnPart) \
  X(ProcessButtonGirlMythPart)
