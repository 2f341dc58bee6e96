#pragma once

#include "game/girls/process_button_girl_date_part.h"
#include "game/girls/process_button_girl_detail_part.h"
#include "game/girls/process_button_girl_evolution_part.h"
#include "game/girls/process_button_girl_myth_part.h"
#include "game/girls/process_button_girl_return_part.h"
#include "game/girls/process_button_girl_road_part.h"
#include "game/girls/process_button_girl_state_part.h"
#include "game/girls/process_button_girls_part.h"

// The girl screens' parts of the UI controller in one base, from which the complete class
// (game/stage/) derives: a new part of the girl screens edits this folder only.
class ProcessButtonGirlsParts
    : public ProcessButtonGirlsPart,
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
  X(ProcessButtonGirlStatePart) \
  X(ProcessButtonGirlRoadPart) \
  X(ProcessButtonGirlDatePart) \
  X(ProcessButtonGirlDetailPart) \
  X(ProcessButtonGirlEvolutionPart) \
  X(ProcessButtonGirlReturnPart) \
  X(ProcessButtonGirlMythPart)
