// The controller's frame and its once-a-second pass: each walks its section table
// (game/ui/frame_sections.cpp) in order. The reward fly-ins and the guide markers are the
// controller's own.
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/data/player/device_time.h"
#include "game/ui/frame_sections.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"

namespace {
// In microseconds, so half a second: a fly-in stamped 2,000,000 stays through a frame at 2,500,000
// and goes in a later one.
constexpr eng::Micros kFlyInLife = 500'000;
}  // namespace

void ProcessButtonFramePart::UpdateFrame() {
  ProcessButton& self = ControllerOf(*this);
  const FrameStep step{AsBehaviour(self).world().clock().delta_seconds(), AsBehaviour(self).world().wall_clock().now_unix()};
  for (const FrameSection& section : FrameSections()) section.run(self, step);
  // secondcheck holds the earliest time of the next pass. It is set from this frame's clock, so a
  // long stall is followed by one pass, not by one for each second missed.
  if (PartOf<ProcessButtonCorePart>(self).secondcheck < step.now) {
    updateforsec();
    PartOf<ProcessButtonCorePart>(self).secondcheck = step.now + eng::k_micros_per_second;
  }
}

void ProcessButtonFramePart::updateforsec() {
  ProcessButton& self = ControllerOf(*this);
  const int64_t now = devicetime::Now();
  // The gap is device time minus server time in microseconds; the division drops the fraction, so
  // 2,500,000 takes off 2 seconds.
  const int64_t serverNow = now - PartOf<ProcessButtonCorePart>(self).ServerTimeGap / eng::k_micros_per_second;
  const SecondStep step{now, serverNow};
  for (const SecondSection& section : SecondSections()) section.run(self, step);
}

void ProcessButtonFramePart::UpdateRewardFlyIns(eng::Micros now) {
  auto& flyIns = PartOf<ProcessButtonCorePart>(*this).reaction_reward_list;
  for (auto it = flyIns.begin(); it != flyIns.end(); ++it) {
    if (it->second >= now - kFlyInLife) continue;
    if (eng::Object* obj = it->first.get()) obj->destroy();
    // The erase invalidates the iterator, so the walk ends here; further expired fly-ins go one a
    // frame.
    flyIns.erase(it);
    return;
  }
}
