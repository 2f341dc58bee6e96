#pragma once

#include <cstdint>

#include "game/ui/process_button_access.h"

namespace worldmap {

// Seconds from 0001-01-01 to 1970-01-01: the ice-piece reset time counts from year 1.
inline constexpr int64_t kYear1ToUnix = 62'135'596'800;

// The ice-piece reset once all six adventure boxes are taken: the seconds allowed between
// resets (shortened by the VIP grade), the seconds since the last one, and that reset.
struct IcePiece {
  bool allTaken = false;
  int64_t limit = 0;
  int64_t elapsed = 0;
  int64_t lastReset = 0;
};

// The state at `now` (device clock seconds).
IcePiece IcePieceState(const ProcessButton& self, int64_t now);

}  // namespace worldmap
