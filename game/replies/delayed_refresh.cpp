// Delayed refreshes that reply records ask for (kinds 21, 24 and 261): each delay raises a
// pending counter of its screen and, when it ends, lowers it again; only the delay that
// brings the counter back to zero refreshes. Several delayed records in a row therefore
// lead to one refresh, when the last of them has ended. The waits run on the controller,
// on game time, and stop with it.
#include "engine/core/routine.h"
#include "game/data/player/slot_array.h"
#include "game/ui/process_button.h"

namespace {

// Waits `seconds`, lowers `pending` and runs `refresh` when that made it zero.
template <class Refresh>
eng::Routine CountDownRefresh(int32_t& pending, float seconds, Refresh refresh) {
  co_await eng::seconds(seconds);
  if (--pending == 0) refresh();
}

}  // namespace

void ProcessButtonGuildPart::delayUpdatePostboxList(float time) {
  ProcessButton& self = ControllerOf(*this);
  ++getpostFinishedCnt;
  self.start_routine(CountDownRefresh(getpostFinishedCnt, time, [&self] {
    // The mailbox is rebuilt only while it is still open.
    if (self.menuTapObj[Idx(ProcessButton::eMenuTap::Fedex)]) self.UpdatePostboxList();
  }));
}

void ProcessButtonEventsPart::delayupdatemission(float time) {
  ProcessButton& self = ControllerOf(*this);
  ++dailymissionClearCnt;
  self.start_routine(CountDownRefresh(dailymissionClearCnt, time, [&self] { self.updatemission(false); }));
}
