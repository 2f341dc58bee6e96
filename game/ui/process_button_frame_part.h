#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/clock.h"
#include "game/ui/process_button_core_part.h"

namespace eng {
class Object;
}

// A refresh request that a count-down sends when its end has passed. It goes out once for
// each end (the text naming the end it was sent for) and not again while that end stays,
// so the pass a second does not repeat it while the reply is on its way; once the reply
// has moved the end, or the count-down is no longer expired, the next expiry sends again.
class ExpiryRequest {
 public:
  // True the first time this end is seen expired: the caller sends.
  bool Due(std::string_view end) {
    if (m_sentFor == end) return false;
    m_sentFor = std::string(end);
    return true;
  }
  // The count-down is running again or its screen closed.
  void Clear() { m_sentFor.reset(); }
  bool Waiting() const { return m_sentFor.has_value(); }

 private:
  std::optional<std::string> m_sentFor;
};

// The controller's per-frame work and its once-a-second tick over the open screens.
// Periodic jobs compare their next-run stamps (core part) with the device clock and
// re-arm only when they ran; a job whose screen is closed does not run, so it runs at
// once when the screen opens again.
class ProcessButtonFramePart {
 public:
  // One frame of the controller: the sections of `FrameSections()` in their order, then
  // `updateforsec` when `secondcheck` has passed.
  void UpdateFrame();
  // The once-a-second pass: the sections of `SecondSections()` in their order (every
  // count-down of the open screens, the expiry requests and the automatic dates). Sections
  // of closed screens cost nothing.
  void updateforsec();
  // Rebuilds the tutorial markers of a screen for the current guide mission.
  void UpdateTutorialEffect(ProcessButtonCorePart::UI_STATE state);
  // Seam: stops the automatic battle.
  void offauto();

  // The refresh requests of the count-downs: the ice-piece reset, the guild's skill list
  // (for an active skill and for a gift), the PvP entry.
  ExpiryRequest icePieceReset, guildSkillRefresh, guildGiftRefresh, pvpEntry;

  // The reward fly-ins' section: drops the oldest one past its life.
  void UpdateRewardFlyIns(eng::Micros now);
};
