#pragma once

#include "game/battle/adventure/process_button_adventure_part.h"
#include "game/battle/adventure/process_button_adventure_sweep_result_part.h"
#include "game/battle/boss/process_button_crack_lobby_part.h"
#include "game/battle/boss/process_button_one_punch_part.h"
#include "game/battle/dirtyfight/process_button_dirty_fight_part.h"
#include "game/battle/process_button_battle_part.h"
#include "game/battle/team/process_button_pvp_battle_part.h"

// The battles' parts of the UI controller in one base, from which the complete class
// (game/stage/) derives: a new part of the battles edits this folder only.
class ProcessButtonBattleParts
    : public ProcessButtonBattlePart,
      public ProcessButtonAdventurePart,
      public ProcessButtonAdventureSweepResultPart,
      public ProcessButtonOnePunchPart,
      public ProcessButtonCrackLobbyPart,
      public ProcessButtonPvpBattlePart,
      public ProcessButtonDirtyFightPart {};

// The same parts, for their accessors' instantiation in game/stage/ (X on each).
#define GC_BATTLE_PROCESS_BUTTON_PARTS(X) \
  X(ProcessButtonBattlePart) \
  X(ProcessButtonAdventurePart) \
  X(ProcessButtonAdventureSweepResultPart) \
  X(ProcessButtonOnePunchPart) \
  X(ProcessButtonCrackLobbyPart) \
  X(ProcessButtonPvpBattlePart) \
  X(ProcessButtonDirtyFightPart)
