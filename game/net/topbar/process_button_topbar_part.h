#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/object.h"

// The part of the UI controller that the top bar, the profile and the supply power read:
// the screens they draw on (empty while closed) and the number text of large amounts.
class ProcessButtonTopBarPart {
 public:
  eng::Handle<eng::Object> guildobj;
  eng::Handle<eng::Object> guildmissionobj;
  eng::Handle<eng::Object> guildstoreobj;
  eng::Handle<eng::Object> supplyobj;

  // The amount is `num`, or `doublenum` truncated when `num` is 0. From 10^12 up: whole
  // trillions and "PB_TEXT_TRILLION" (with one decimal below 100); from 10^8 up the same
  // with hundred millions and "PB_TEXT_HUNDREDMILLION"; below, the number in `format`
  // ("N0", "N1", or plain digits for the empty format; a non-zero `doublenum` with the
  // empty format is "N1" when its fraction exceeds 0.1, else "N0").
  static std::string GetOverNumString(int64_t num, double doublenum, std::string_view format);
};
