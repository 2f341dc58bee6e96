#pragma once

// Delayed refreshes that reply records ask for (kinds 21, 24 and 261): each delay raises a
// pending counter of its screen and, when it ends, lowers it again; only the delay that
// brings the counter back to zero refreshes. Several delayed records in a row therefore
// lead to one refresh, when the last of them has ended. The waits run on the controller,
// on game time, and stop with it.
#include <cstdint>
#include <optional>

#include "engine/core/routine.h"
#include "game/replies/data_record.h"
#include "game/replies/record_screens.h"

namespace replies {

// Waits `seconds`, lowers `pending` and runs `refresh` when that made it zero.
template <class Refresh>
eng::Routine CountDownRefresh(int32_t& pending, float seconds, Refresh refresh) {
  co_await eng::seconds(seconds);
  if (--pending == 0) refresh();
}

// A refresh that ST may delay: the empty text runs `now` at once, a decimal number of
// seconds runs `later` with it; anything else fails the record.
template <class Now, class Later>
RecordResult RefreshNowOrLater(const DataRecord& record, Now now, Later later) {
  std::optional<double> seconds;
  if (!record.ST.empty() && !(seconds = ToSeconds(record.ST))) return NotANumber("the delay", record.ST);
  ProcessButton* ui = Controller(record);
  if (ui == nullptr) return {};
  if (seconds) {
    later(*ui, static_cast<float>(*seconds));
  } else {
    now(*ui);
  }
  return {};
}

}  // namespace replies
