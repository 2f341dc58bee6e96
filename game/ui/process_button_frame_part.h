#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/clock.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/screen_parts.h"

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
  // One frame of the controller: battles, gauges, the picture tutorial, talk balloons, the
  // typewriter, search prices, the VIP store week, the PvP entry count-down, chat polling,
  // the daily-mission gauge, the duel history, reward fly-ins and the purchase icons, in
  // this order; then `updateforsec` when `secondcheck` has passed.
  void UpdateFrame();
  // The once-a-second pass: every count-down of the open screens, the expiry requests and
  // the automatic dates. Sections of closed screens cost nothing.
  void updateforsec();
  // Turns the picture tutorial by `step` pages, wrapping at both ends; 0 shows the page.
  void imagetutorialNext(int32_t step);
  // Rebuilds the tutorial markers of a screen for the current guide mission.
  void UpdateTutorialEffect(ProcessButtonCorePart::UI_STATE state);
  // Seam: stops the automatic battle.
  void offauto();

  // The refresh requests of the count-downs: the ice-piece reset, the guild's skill list
  // (for an active skill and for a gift).
  ExpiryRequest icePieceReset, guildSkillRefresh, guildGiftRefresh;

 private:
  void UpdateBattles(float dt);
  void UpdateDateGauge(float dt);
  void UpdateVipMileage(float dt);
  void UpdateImageTutorial(float dt);
  void UpdateTalkBalloons(eng::Micros now);
  void UpdateTypewriter(eng::Micros now);
  void UpdateSearchPrices(eng::Micros now);
  void UpdateVipStoreWeek(eng::Micros now);
  void UpdatePvpEntry(eng::Micros now);
  void UpdateChat(eng::Micros now);
  void UpdateDailyMissionGauge(eng::Micros now);
  void UpdateDuelHistory(eng::Micros now);
  void UpdateRewardFlyIns(eng::Micros now);
  void UpdatePurchaseIcons();

  // The tick's sections, in the pass's order (`now` is the device clock in seconds).
  void TickAdventure(int64_t now);
  void TickDailySchedule(int64_t now);
  void TickPackageRows(eng::Object* screen, std::string_view grid, int64_t now);
  void TickGuild(int64_t now);
  void TickRankingEvent(int64_t serverNow);
  void TickRankingEventPlay(int64_t serverNow);
  void TickPeriodEvent(int64_t serverNow);
  void TickLobbyBanner(int64_t serverNow);
  void TickAutoDate();
  void TickPvpTabs(int64_t now);
  void TickStudyRoom(int64_t now);
  void TickMailbox(int64_t now);

  ScreenParts dateParts, vipParts, imageTutorialParts, tutorialParts, chatParts, dailyMissionParts, pvpParts,
      adventureParts, adventureStageParts, rankingParts, rankingPlayParts, bannerParts;
  std::array<ScreenParts, 4> searchParts;
};
