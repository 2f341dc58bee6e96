// Record 259: what the server says is there to claim of the ranking events: the main
// event's personal, guild and all-server rewards, a sub event's reward, the server reward.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/events/events_links.h"
#include "game/events/game_manager_events_part.h"
#include "game/events/process_button_event_rewards_part.h"
#include "game/events/process_button_sub_event_list_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/server_start_date.h"
#include "game/replies/record_screens.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace {

using RP = ProcessButtonRedPointPart::redpointtype_;

// Tints of the reward button, as fractions of 255: yellow while a reward waits, green when none
// does.
constexpr eng::ui::Color kClaimable{255.0f / 255.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1};
constexpr eng::ui::Color kDone{0, 1, 0, 1};

// The main event's three rewards: the dots each lights on the reward screen, whether it lights
// the event screen's reward dot too, and its red point.
struct MainReward {
  // A null entry means the reward has no second dot; the loop that sets the dots skips it.
  const char* dots[2];
  bool eventScreen;
  RP point;
};
// The order is that of the '#'-separated flags in the record: row i is read from field i, so rows
// must not be reordered.
constexpr MainReward kMainRewards[] = {
    {{"EventAll/Solo/RedDot", "EventServer/Solo/RedDot"}, true, RP::rankingEventReward_personal},
    {{"EventAll/Guild/RedDot", "EventServer/Guild/RedDot"}, true, RP::rankingEventReward_guild},
    {{"EventAll/All/RedDot", nullptr}, false, RP::rankingEventReward_total},
};

// Each flag is on only when it is exactly "1". With "0#0#1" the banner dot lights, the event
// screen's dot stays off because the all-server row has eventScreen false, and only that row's red
// point is set.
RecordResult MainEventDots(const DataRecord& record, ProcessButton& ui) {
  const std::vector<std::string_view> f = net::SplitView(record.Data, '#');
  // Too few fields fail before any dot has changed; fields past the third are ignored.
  if (f.size() < 3) return replies::TooFewParts("reward flags", f.size(), 3);
  auto& screens = PartOf<ProcessButtonScreensPart>(ui);
  eng::Object* banner = PartOf<ProcessButtonCorePart>(ui).LobbyrankingeventBanner.get();
  eng::Object* event = screens.rankingeventobj.get();
  eng::Object* reward = screens.rankingeventrewardobj.get();
  // Lobby banners and event lobbies that show no dot leave it out of their template.
  ui::TryShowAt(banner, "Hunting/Reddot", false);
  // Both shared dots are cleared first because the loop only ever switches them on, so a later "0"
  // cannot hide what an earlier "1" lit.
  ui::TryShowAt(event, "RankReward/Dot", false);
  for (size_t i = 0; i < 3; ++i) {
    const MainReward& r = kMainRewards[i];
    const bool on = f[i] == "1";
    if (on) {
      ui::TryShowAt(banner, "Hunting/Reddot", true);
      if (r.eventScreen) ui::TryShowAt(event, "RankReward/Dot", true);
    }
    for (const char* dot : r.dots) {
      // With the reward screen closed its dots are skipped, but the red point below is still
      // stored.
      if (dot != nullptr && reward != nullptr) ui::ShowAt(reward, dot, on);
    }
    PartOf<ProcessButtonRedPointPart>(ui).SetRedPointInfo(r.point, on);
  }
  // Comes after the loop because the claim button's dot is taken from a tab's red-dot flag; "0"
  // picks the current play tab.
  PartOf<ProcessButtonEventRewardsPart>(ui).mainEventRewardButtonReddot("0");
  return {};
}

// Whether the server-dimension term of the world map has begun; none when its start date or
// its term cannot be read.
std::optional<bool> ServerDimensionOpen(ProcessButton& ui) {
  // No live start date counts as not begun, not as a failure.
  const std::string* serverStart = LiveServerStartDate();
  if (serverStart == nullptr) return false;
  const std::optional<int64_t> start = devicetime::Parse(*serverStart);
  const std::optional<int64_t> days = net::ReadInt64(LinksAboveEvents().GetContentsOpenTerms(
      ui, playerinfo::ContentsOpenTermCategories::dimentionCrackTotal));
  if (!start || !days) return std::nullopt;
  // The term is in days, the clock in seconds: 3 days open the dimension 259200 seconds after the
  // start, that second included.
  return *start + *days * 86400 <= devicetime::Now();
}

}  // namespace

// ST selects the event: "1" is the main event with its three flags, 2 to 7 light a row of the
// sub-event list, 8 to 10 the world map's server dimension. For those others Data is a single
// truth value.
RecordResult GameManagerEventsPart::Record_NowSubRankingeventReddot(const DataRecord& record) {
  const std::string_view st = record.ST;
  bool flag = false;
  // An empty ST leaves the flag false without reading Data.
  if (!st.empty() && st != "1") {
    const std::optional<bool> truth = replies::ToTruth(record.Data);
    if (!truth) return RecordResult::Fail("the reward flag is not True or False");
    flag = *truth;
  }
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  if (st == "1") return MainEventDots(record, *ui);
  auto& screens = PartOf<ProcessButtonScreensPart>(*ui);
  eng::Object* event = screens.rankingeventobj.get();
  const std::optional<int32_t> number = net::ReadInt32(st);
  if (number && *number >= 2 && *number <= 7) {
    const auto& rows = PartOf<ProcessButtonSubEventListPart>(*ui).subEventListDict;
    // The list's screen must still be alive, since the map can hold an item for the number
    // regardless.
    if (const auto row = rows.find(*number); screens.subRankingobj.alive() && row != rows.end()) {
      ui::TryShowAt(row->second.get(), "Dot", flag);
    }
    ui::TryShowAt(event, "RankReward/Dot", flag);
  } else if (number && *number >= 8 && *number <= 10) {
    if (eng::Object* map = screens.WorldMapMainObj.get()) {
      // Hidden first, so the mark stays off when the term has not begun or cannot be read, even
      // with the flag true.
      ui::ShowAt(map, "TopIconPanel/ServerDimention/On", false);
      const std::optional<bool> open = ServerDimensionOpen(*ui);
      if (!open) return RecordResult::Fail("the server start date or the server-dimension term cannot be read");
      if (*open) ui::ShowAt(map, "TopIconPanel/ServerDimention/On", flag);
    }
    ui::TryShowAt(event, "BtnNormalReward/Dot", flag);
  }
  // Reached for every ST but "1", numbers outside 2 to 10 included.
  if (eng::Object* reward = screens.rankingeventrewardobj.get()) {
    if (auto* button = reward->find<eng::ui::Sprite>("Button")) button->set_color(flag ? kClaimable : kDone);
    ui::SetLabelAt(reward, "Button/Label", ui::Text(flag ? "PB_TEXT_RECEIVE" : "PB_TEXT_FINISHED1"));
    ui::ShowAt(reward, "Button/Dot", flag);
  }
  return {};
}
