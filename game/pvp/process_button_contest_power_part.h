#pragma once

#include <cstdint>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonContestPowerPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonContestPowerPart> = true;

// The contest's girl powers: the player's strongest card of a girl and the power-up move.
class ProcessButtonContestPowerPart {
 public:
  // Seam.
  void MoveContestSelectGirlPowerUp();
  // The player's strongest card of girl template `girlID`: its unique index (0 when no card
  // has a total above 0) and final stats go to the outputs; returns their total.
  int64_t GetGirlBestPower(int32_t girlID, int32_t& girlindex, int64_t& rich, int64_t& manner, int64_t& sexy);
};
