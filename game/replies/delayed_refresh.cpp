// Delayed refreshes that reply records ask for (kinds 21, 24 and 261): each delay raises a
// pending counter of its screen and, when it ends, lowers it again; only the delay that
// brings the counter back to zero refreshes. Several delayed records in a row therefore
// lead to one refresh, when the last of them has ended. The waits run on the controller,
// on game time, and stop with it.
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "game/data/player/slot_array.h"
#include "game/events/process_button_tutorial_part.h"
#include "game/guild/process_button_guild_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_popup_part.h"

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
  AsBehaviour(self).start_routine(CountDownRefresh(getpostFinishedCnt, time, [&self] {
    // The mailbox is rebuilt only while it is still open.
    if (PartOf<ProcessButtonCorePart>(self).menuTapObj[Idx(ProcessButtonCorePart::eMenuTap::Fedex)]) PartOf<ProcessButtonGuildPart>(self).UpdatePostboxList();
  }));
}

void ProcessButtonTutorialPart::delayupdatemission(float time) {
  ProcessButton& self = ControllerOf(*this);
  ++dailymissionClearCnt;
  AsBehaviour(self).start_routine(CountDownRefresh(dailymissionClearCnt, time, [&self] { PartOf<ProcessButtonTutorialPart>(self).updatemission(false); }));
}
