// The once-a-second pass: it walks the second's section table (game/ui/frame_sections.cpp)
// after dropping the pending expiries of closed screens.
#include "engine/core/world.h"
#include "game/data/player/device_time.h"
#include "game/ui/frame_sections.h"
#include "game/ui/process_button.h"

void ProcessButtonFramePart::updateforsec() {
  ProcessButton& self = ControllerOf(*this);
  const int64_t now = devicetime::Now();
  const int64_t serverNow = now - self.ServerTimeGap / eng::k_micros_per_second;
  // A closed screen forgets its pending expiry, so opening it again asks once more.
  if (!self.adventureobj.alive() && !self.DailyScheduleObj.alive()) icePieceReset.Clear();
  if (!self.guildobj.alive()) {
    guildSkillRefresh.Clear();
    guildGiftRefresh.Clear();
  }
  const SecondStep step{now, serverNow};
  for (const SecondSection& section : SecondSections()) section.run(self, step);
}
