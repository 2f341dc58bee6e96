#pragma once

#include "game/pvp/process_button_contest_part.h"
#include "game/pvp/process_button_contest_power_part.h"
#include "game/pvp/process_button_dirty_fight_challenge_part.h"
#include "game/pvp/process_button_dirty_fight_league_part.h"
#include "game/pvp/process_button_dirty_fight_rank_reward_part.h"
#include "game/pvp/process_button_hall_contest_part.h"
#include "game/pvp/process_button_hall_of_fame_part.h"
#include "game/pvp/process_button_one_punch_ranking_part.h"
#include "game/pvp/process_button_pvp_lists_part.h"
#include "game/pvp/process_button_pvp_lobby_part.h"
#include "game/pvp/process_button_pvp_part.h"
#include "game/pvp/process_button_pvp_series_part.h"
#include "game/pvp/process_button_ranking_detail_part.h"

// The PvP's parts of the UI controller in one base, from which the complete class
// (game/stage/) derives: a new part of the PvP edits this folder only.
class ProcessButtonPvpParts
    : public ProcessButtonPvpPart,
      public ProcessButtonHallOfFamePart,
      public ProcessButtonContestPart,
      public ProcessButtonDirtyFightLeaguePart,
      public ProcessButtonDirtyFightChallengePart,
      public ProcessButtonDirtyFightRankRewardPart,
      public ProcessButtonPvpSeriesPart,
      public ProcessButtonPvpListsPart,
      public ProcessButtonPvpLobbyPart,
      public ProcessButtonHallContestPart,
      public ProcessButtonContestPowerPart,
      public ProcessButtonOnePunchRankingPart,
      public ProcessButtonRankingDetailPart {};

// The same parts, for their accessors' instantiation in game/stage/ (X on each).
#define GC_PVP_PROCESS_BUTTON_PARTS(X) \
  X(ProcessButtonPvpPart) \
  X(ProcessButtonHallOfFamePart) \
  X(ProcessButtonContestPart) \
  X(ProcessButtonDirtyFightLeaguePart) \
  X(ProcessButtonDirtyFightChallengePart) \
  X(ProcessButtonDirtyFightRankRewardPart) \
  X(ProcessButtonPvpSeriesPart) \
  X(ProcessButtonPvpListsPart) \
  X(ProcessButtonPvpLobbyPart) \
  X(ProcessButtonHallContestPart) \
  X(ProcessButtonContestPowerPart) \
  X(ProcessButtonOnePunchRankingPart) \
  X(ProcessButtonRankingDetailPart)
