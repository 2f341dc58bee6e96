#include "game/ui/frame_sections.h"

#include <array>

#include "game/battle/boss/process_button_crack_lobby_part.h"
#include "game/battle/process_button_battle_part.h"
#include "game/events/process_button_event_data_part.h"
#include "game/events/process_button_events_part.h"
#include "game/events/process_button_tutorial_part.h"
#include "game/girls/process_button_girls_part.h"
#include "game/guild/process_button_guild_part.h"
#include "game/lobby/process_button_daily_mission_part.h"
#include "game/lobby/process_button_lobby_part.h"
#include "game/lobby/process_button_study_room_part.h"
#include "game/lobby/process_button_talk_balloon_part.h"
#include "game/pvp/process_button_pvp_part.h"
#include "game/shop/process_button_shop_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_fwd.h"
#include "game/worldmap/process_button_worldmap_part.h"

namespace {

using P = ProcessButton;
using F = FrameStep;
using S = SecondStep;

// One line a section; the order of the lines is the order of the work.
constexpr std::array kFrameSections{
    FrameSection{"UpdateBattles", [](P& p, const F& s) { PartOf<ProcessButtonBattlePart>(p).UpdateBattles(s.dt); }},
    FrameSection{"UpdateDateGauge", [](P& p, const F& s) { PartOf<ProcessButtonGirlsPart>(p).UpdateDateGauge(s.dt); }},
    FrameSection{"UpdateVipMileage", [](P& p, const F& s) { PartOf<ProcessButtonShopPart>(p).UpdateVipMileage(s.dt); }},
    FrameSection{"UpdateImageTutorial",
                 [](P& p, const F& s) { PartOf<ProcessButtonTutorialPart>(p).UpdateImageTutorial(s.dt); }},
    FrameSection{"UpdateTalkBalloons",
                 [](P& p, const F& s) { PartOf<ProcessButtonTalkBalloonPart>(p).UpdateTalkBalloons(s.now); }},
    FrameSection{"UpdateTypewriter",
                 [](P& p, const F& s) { PartOf<ProcessButtonTutorialPart>(p).UpdateTypewriter(s.now); }},
    FrameSection{"UpdateSearchPrices",
                 [](P& p, const F& s) { PartOf<ProcessButtonGirlsPart>(p).UpdateSearchPrices(s.now); }},
    FrameSection{"UpdateVipStoreWeek",
                 [](P& p, const F& s) { PartOf<ProcessButtonShopPart>(p).UpdateVipStoreWeek(s.now); }},
    FrameSection{"UpdatePvpEntry", [](P& p, const F& s) { PartOf<ProcessButtonPvpPart>(p).UpdatePvpEntry(s.now); }},
    FrameSection{"UpdateChat", [](P& p, const F& s) { PartOf<ProcessButtonGuildPart>(p).UpdateChat(s.now); }},
    FrameSection{"UpdateDailyMissionGauge",
                 [](P& p, const F& s) { PartOf<ProcessButtonDailyMissionPart>(p).UpdateDailyMissionGauge(s.now); }},
    FrameSection{"UpdateDuelHistory",
                 [](P& p, const F& s) { PartOf<ProcessButtonPvpPart>(p).UpdateDuelHistory(s.now); }},
    FrameSection{"UpdateRewardFlyIns",
                 [](P& p, const F& s) { PartOf<ProcessButtonFramePart>(p).UpdateRewardFlyIns(s.now); }},
    FrameSection{"UpdatePurchaseIcons", [](P& p, const F&) { PartOf<ProcessButtonShopPart>(p).UpdatePurchaseIcons(); }},
};

constexpr std::array kSecondSections{
    SecondSection{"TickAdventure", [](P& p, const S& s) { PartOf<ProcessButtonWorldmapPart>(p).TickAdventure(s.now); }},
    SecondSection{"TickDailySchedule",
                  [](P& p, const S& s) { PartOf<ProcessButtonWorldmapPart>(p).TickDailySchedule(s.now); }},
    SecondSection{"TickDailyPackages",
                  [](P& p, const S& s) { PartOf<ProcessButtonShopPart>(p).TickDailyPackages(s.now); }},
    SecondSection{"TickGuild", [](P& p, const S& s) { PartOf<ProcessButtonGuildPart>(p).TickGuild(s.now); }},
    SecondSection{"TickRankingEvent",
                  [](P& p, const S& s) { PartOf<ProcessButtonEventsPart>(p).TickRankingEvent(s.serverNow); }},
    SecondSection{"TickRankingEventPlay",
                  [](P& p, const S& s) { PartOf<ProcessButtonEventsPart>(p).TickRankingEventPlay(s.serverNow); }},
    SecondSection{"TickPeriodEvent",
                  [](P& p, const S& s) { PartOf<ProcessButtonEventsPart>(p).TickPeriodEvent(s.serverNow); }},
    SecondSection{"TickLobbyBanner",
                  [](P& p, const S& s) { PartOf<ProcessButtonEventDataPart>(p).TickLobbyBanner(s.serverNow); }},
    SecondSection{"TickAutoDate", [](P& p, const S&) { PartOf<ProcessButtonGirlsPart>(p).TickAutoDate(); }},
    SecondSection{"TickPvpTabs", [](P& p, const S& s) { PartOf<ProcessButtonPvpPart>(p).TickPvpTabs(s.now); }},
    SecondSection{"TickDiaPackages", [](P& p, const S& s) { PartOf<ProcessButtonShopPart>(p).TickDiaPackages(s.now); }},
    SecondSection{"TickStudyRoom",
                  [](P& p, const S& s) { PartOf<ProcessButtonStudyRoomPart>(p).TickStudyRoom(s.now); }},
    SecondSection{"TickMailbox", [](P& p, const S& s) { PartOf<ProcessButtonLobbyPart>(p).TickMailbox(s.now); }},
    SecondSection{"UpdateDimentionCrackTime",
                  [](P& p, const S& s) { PartOf<ProcessButtonCrackLobbyPart>(p).UpdateDimentionCrackTime(s.now); }},
};

}  // namespace

std::span<const FrameSection> FrameSections() { return kFrameSections; }
std::span<const SecondSection> SecondSections() { return kSecondSections; }
