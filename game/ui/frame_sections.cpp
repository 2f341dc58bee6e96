#include "game/ui/frame_sections.h"

#include <array>

#include "game/ui/process_button.h"

namespace {

using P = ProcessButton;
using F = FrameStep;
using S = SecondStep;

// One line a section; the order of the lines is the order of the work.
constexpr std::array kFrameSections{
    FrameSection{"UpdateBattles", [](P& p, const F& s) { p.UpdateBattles(s.dt); }},
    FrameSection{"UpdateDateGauge", [](P& p, const F& s) { p.UpdateDateGauge(s.dt); }},
    FrameSection{"UpdateVipMileage", [](P& p, const F& s) { p.UpdateVipMileage(s.dt); }},
    FrameSection{"UpdateImageTutorial", [](P& p, const F& s) { p.UpdateImageTutorial(s.dt); }},
    FrameSection{"UpdateTalkBalloons", [](P& p, const F& s) { p.UpdateTalkBalloons(s.now); }},
    FrameSection{"UpdateTypewriter", [](P& p, const F& s) { p.UpdateTypewriter(s.now); }},
    FrameSection{"UpdateSearchPrices", [](P& p, const F& s) { p.UpdateSearchPrices(s.now); }},
    FrameSection{"UpdateVipStoreWeek", [](P& p, const F& s) { p.UpdateVipStoreWeek(s.now); }},
    FrameSection{"UpdatePvpEntry", [](P& p, const F& s) { p.UpdatePvpEntry(s.now); }},
    FrameSection{"UpdateChat", [](P& p, const F& s) { p.UpdateChat(s.now); }},
    FrameSection{"UpdateDailyMissionGauge", [](P& p, const F& s) { p.UpdateDailyMissionGauge(s.now); }},
    FrameSection{"UpdateDuelHistory", [](P& p, const F& s) { p.UpdateDuelHistory(s.now); }},
    FrameSection{"UpdateRewardFlyIns", [](P& p, const F& s) { p.UpdateRewardFlyIns(s.now); }},
    FrameSection{"UpdatePurchaseIcons", [](P& p, const F&) { p.UpdatePurchaseIcons(); }},
};

constexpr std::array kSecondSections{
    SecondSection{"TickAdventure", [](P& p, const S& s) { p.TickAdventure(s.now); }},
    SecondSection{"TickDailySchedule", [](P& p, const S& s) { p.TickDailySchedule(s.now); }},
    SecondSection{"TickDailyPackages", [](P& p, const S& s) { p.TickDailyPackages(s.now); }},
    SecondSection{"TickGuild", [](P& p, const S& s) { p.TickGuild(s.now); }},
    SecondSection{"TickRankingEvent", [](P& p, const S& s) { p.TickRankingEvent(s.serverNow); }},
    SecondSection{"TickRankingEventPlay", [](P& p, const S& s) { p.TickRankingEventPlay(s.serverNow); }},
    SecondSection{"TickPeriodEvent", [](P& p, const S& s) { p.TickPeriodEvent(s.serverNow); }},
    SecondSection{"TickLobbyBanner", [](P& p, const S& s) { p.TickLobbyBanner(s.serverNow); }},
    SecondSection{"TickAutoDate", [](P& p, const S&) { p.TickAutoDate(); }},
    SecondSection{"TickPvpTabs", [](P& p, const S& s) { p.TickPvpTabs(s.now); }},
    SecondSection{"TickDiaPackages", [](P& p, const S& s) { p.TickDiaPackages(s.now); }},
    SecondSection{"TickStudyRoom", [](P& p, const S& s) { p.TickStudyRoom(s.now); }},
    SecondSection{"TickMailbox", [](P& p, const S& s) { p.TickMailbox(s.now); }},
};

}  // namespace

std::span<const FrameSection> FrameSections() { return kFrameSections; }
std::span<const SecondSection> SecondSections() { return kSecondSections; }
