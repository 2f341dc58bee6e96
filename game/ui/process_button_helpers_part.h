#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/routine.h"

// Small helpers that screens of every feature share.
class ProcessButtonHelpersPart {
 public:
  // The amount is `num`, or `doublenum` truncated when `num` is 0. From 10^12 up: whole
  // trillions and "PB_TEXT_TRILLION" (with one decimal below 100); from 10^8 up the same
  // with hundred millions and "PB_TEXT_HUNDREDMILLION"; below, the number in `format`
  // ("N0", "N1", or plain digits for the empty format; a non-zero `doublenum` with the
  // empty format is "N1" when its fraction exceeds 0.1, else "N0").
  static std::string GetOverNumString(int64_t num, double doublenum, std::string_view format);

  // Seams: owned girls of a girl class and of a girl group (each given as text).
  int32_t GetGirlClassCount(std::string compareGirlClass);
  int32_t GetGirlGroupCount(std::string compareGirlType);
  // Seams: routines, not yet started: the tutorial highlight refreshed on the next frame,
  // and the game-service account linked to the stored guest account.
  eng::Routine delayupdatetoturlaieffect();
  eng::Routine WhileGameCenterLink();
};
