// The ranking events' share of the tick: the event screen, its play screen, the period event
// and the lobby banner, with the event and bonus windows they share.
#include <string>

#include "engine/core/object.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/events/event_windows.h"
#include "game/events/process_button_event_ticks_part.h"
#include "game/events/running_events.h"
#include "game/lobby/process_button_lobby_banner_part.h"
#include "game/net/game_manager_access.h"
#include "game/lobby/game_manager_bonus_settings_part.h"
#include "game/ui/loop_support.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/screen_parts.h"
#include "game/ui/time_text.h"

namespace eventwindows {

namespace {
constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;
}  // namespace

// Works out the daily window from whole hours, start included and end excluded. The start must be
// below the end: with 22 to 2 no hour would pass the test. lastDay must be the midnight that
// begins the last day, because the end hour is added to it. With hours 10 to 22, noon on the day
// before the last leaves 34 hours.
RankingEventWindow RankingEvent(int32_t startHour, int32_t endHour, int64_t lastDay, int64_t serverNow) {
  RankingEventWindow window;
  window.remaining = lastDay + endHour * kHour - serverNow;
  window.running = true;
  const int64_t today = timetext::StartOfDay(serverNow);
  // Whole-number division drops the minutes, so 21:59:59 is still hour 21 and lies inside a window
  // that ends at 22.
  const int64_t hour = (serverNow - today) / kHour;
  if (hour >= endHour || hour < startHour) {
    window.running = false;
    // Outside the window, an hour below the end can only be before the start, so the next change
    // is today's start: at 09:00 with a start of 10, 3600 seconds remain.
    if (hour < endHour) {
      window.remaining = today + startHour * kHour - serverNow;
    } else {
      // Past the end hour the count runs to tomorrow's start: at 23:00 with a start of 10 that is
      // 11 hours. This holds on the last day too, where ended is set as well and callers choose a
      // different text.
      window.remaining = today + kDay + startHour * kHour - serverNow;
      window.ended = today == timetext::StartOfDay(lastDay);
    }
  }
  return window;
}

// Reads the hours from the event row and the last day from the schedule row, then leaves the
// arithmetic to the other overload. No result lets the tick methods keep their present time text
// instead of showing a wrong one.
std::optional<RankingEventWindow> RankingEvent(int32_t eventRow, int32_t scheduleRow, int64_t serverNow) {
  using Event = GameDataManager::rankingevent_;
  int32_t start = 0, end = 0;
  if (!codec::ParseInt32(GameDataManager::rankingevent(eventRow, Event::starttime), start) ||
      !codec::ParseInt32(GameDataManager::rankingevent(eventRow, Event::endtime), end)) {
    return std::nullopt;
  }
  const auto last = devicetime::Parse(
      GameDataManager::rankingeventschedule(scheduleRow, GameDataManager::rankingeventschdule_::enddate));
  if (!last) return std::nullopt;
  return RankingEvent(start, end, *last, serverNow);
}

BonusWindow RankingEventBonus(std::string_view setting, int64_t now, std::optional<int64_t> serverNumber) {
  using Field = GameDataManager::RankingEventBuff_;
  // The switch and the server number are checked first, so a setting that is off is not parsed any
  // further. Each early return gives an inactive window with end 0.
  if (setting.empty() || Util::getdataparse(setting, Idx(Field::onOff), '#') != "1" || !serverNumber) return {};
  const auto start = devicetime::Parse(Util::getdataparse(setting, Idx(Field::startTime), '#'));
  const auto end = devicetime::Parse(Util::getdataparse(setting, Idx(Field::endTime), '#'));
  const std::string servers = Util::getdataparse(setting, Idx(Field::applyServer), '#');
  int64_t first = 0, last = 0;
  if (!start || !end || !codec::ParseInt64(Util::getdataparse(servers, 0, ','), first) ||
      !codec::ParseInt64(Util::getdataparse(servers, 1, ','), last)) {
    return {};
  }
  // With servers "1,20", server 20 gets the bonus and 21 does not. The end is returned even when
  // the bonus is inactive, so callers must test active before using it.
  const bool active = now >= *start && now < *end && *serverNumber >= first && *serverNumber <= last;
  return {active, *end};
}

}  // namespace eventwindows

namespace {

using loops::SetActive;
using loops::SetText;
using loops::Text;
using Label = eng::ui::Label;

std::string LongHours(int64_t seconds) { return timetext::Format(seconds, timetext::Form::longHours); }

// The current event's row and schedule row, when the controller has a current event.
struct CurrentEvent {
  int32_t row = 0;
  int32_t schedule = 0;
};
// There is no current event when the index is empty, unreadable, zero or negative, so callers can
// use the row without checking it again.
std::optional<CurrentEvent> Current(const ProcessButton& self) {
  CurrentEvent event;
  if (!codec::ParseInt32(RunningEventsOf(self).rankingeventindex, event.row) || event.row <= 0)
    return std::nullopt;
  // The parse result is not checked here: a bad schedule index does not discard the event.
  // RankingEvent decides later, by whether that schedule row has a readable end date.
  codec::ParseInt32(RunningEventsOf(self).rankingeventschduleindex, event.schedule);
  return event;
}

// Without the settings part the bonus counts as inactive, so the screens fall back to their normal
// texts.
eventwindows::BonusWindow Bonus(int64_t serverNow) {
  const GameManagerBonusSettingsPart* game = LivePart<GameManagerBonusSettingsPart>();
  if (game == nullptr) return {};
  return eventwindows::RankingEventBonus(game->admin_RankingeventBuff, serverNow, ProcessButtonContentPart::ServerNumber());
}

}  // namespace

// Updates three things in turn: the lobby banner's event name, the event screen's timer and its
// hot-time text. The timer and the hot time are independent, so an unreadable window does not stop
// the bonus text. Nothing happens while the event screen is closed or no event index is set.
void ProcessButtonEventTicksPart::TickRankingEvent(int64_t serverNow) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).rankingeventobj.get();
  if (screen == nullptr || RunningEventsOf(self).rankingeventindex.empty()) return;
  int32_t row = 0;
  codec::ParseInt32(RunningEventsOf(self).rankingeventindex, row);
  if (eng::Object* banner = PartOf<ProcessButtonCorePart>(self).LobbyrankingeventBanner.get()) {
    SetText(PartOf<ProcessButtonEventTicksPart>(self).bannerParts.Get<Label>(*banner, "Hunting/EventName"),
            GameDataManager::GetRankEventData(row, Idx(GameDataManager::rankingevent_::title)));
  }
  if (const auto event = Current(self)) {
    const auto window = eventwindows::RankingEvent(event->row, event->schedule, serverNow);
    // When this fails the label keeps its last text. Since remaining also counts to the next
    // start, the timer is written while the event waits as well as while it runs.
    if (window && window->remaining > 0 && PartOf<ProcessButtonCorePart>(self).isMainEvent) {
      SetText(rankingParts.Get<Label>(*screen, "time"),
              window->ended ? Text("PB_TEXT_EVENTTIMEREND")
                            : Text("PB_TEXT_EVENTTIMER") + Text("PB_TEXT_REMAIN") + LongHours(window->remaining));
    }
  }
  const eventwindows::BonusWindow bonus = Bonus(serverNow);
  // A screen without the HotTime branch has no bonus text to fill, so the tick ends here.
  if (rankingParts.TryGet(*screen, "HotTime") == nullptr) return;
  auto* hotTime = rankingParts.Get<Label>(*screen, "HotTime/HotTimeRemaningTime");
  // The window was tested against this same serverNow, so an active bonus has at least one second
  // left.
  if (bonus.active && bonus.end - serverNow > 0) {
    SetText(hotTime, Text("PB_TEXT_REMAIN") + LongHours(bonus.end - serverNow));
  } else if (!bonus.active) {
    SetText(hotTime, Text("PB_TEXT_EVENTBUFFTIMEREND"));
  }
}

// Writes the same countdown as the event screen, but without a separate text for an ended event.
void ProcessButtonEventTicksPart::TickRankingEventPlay(int64_t serverNow) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).rankingeventplayobj.get();
  const auto event = Current(self);
  if (screen == nullptr || !event) return;
  const auto window = eventwindows::RankingEvent(event->row, event->schedule, serverNow);
  if (!window || window->remaining <= 0) return;
  SetText(rankingPlayParts.Get<Label>(*screen, "time"),
          Text("PB_TEXT_EVENTTIMER") + Text("PB_TEXT_REMAIN") + LongHours(window->remaining));
}

// The period event takes its last day from the same schedule table as the ranking events, indexed
// by periodeventindex.
void ProcessButtonEventTicksPart::TickPeriodEvent(int64_t serverNow) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).PeriodEventObj.get();
  int32_t row = 0;
  if (screen == nullptr || !codec::ParseInt32(RunningEventsOf(self).periodeventindex, row)) return;
  const auto last =
      devicetime::Parse(GameDataManager::rankingeventschedule(row, GameDataManager::rankingeventschdule_::enddate));
  if (!last) return;
  // The whole last day counts.
  const int64_t remaining = *last + 86400 - 1 - serverNow;
  if (remaining <= 0) return;
  eng::Object* grid = screen->find("Contents/Scroll View/ItemGrid");
  if (grid == nullptr) return;
  // Every row of the grid shows the same countdown, since the rows belong to one event.
  for (size_t i = 0; i < grid->child_count(); ++i) {
    SetText(grid->child(i)->find<Label>("EventTermsContents"), LongHours(remaining));
  }
}

// Refreshes the tutorial effect first, then the texts, picture and bonus state of a visible
// banner. Normal-time and hot-time labels get matching texts, so switching between the two groups
// never reveals an old one.
void ProcessButtonEventTicksPart::TickLobbyBanner(int64_t serverNow) {
  using Event = GameDataManager::rankingevent_;
  ProcessButton& self = ControllerOf(*this);
  eng::Object* banner = PartOf<ProcessButtonCorePart>(self).LobbyrankingeventBanner.get();
  if (banner == nullptr) return;
  using Int = PlayerSlotKinds::ST_characterdata_int;
  // This stands before the visibility test, so the effect's state is kept right on a hidden banner
  // too. It waits until createtime is filled and shows only for guide mission 11 with a count of
  // 0.
  if (!PartOf<ProcessButtonContentPart>(self).userintdata(PlayerSlotKinds::ST_characterdata_string::createtime).empty()) {
    SetActive(bannerParts.Get(*banner, "Hunting/tutorialeffect"),
              PartOf<ProcessButtonContentPart>(self).userintdata(Int::guidemission_curid) == 11 && PartOf<ProcessButtonContentPart>(self).userintdata(Int::guidemission_curcount) == 0);
  }
  // The remaining work includes a texture load, so it is done only while the banner can be seen.
  if (!banner->active_in_hierarchy()) return;
  auto* joinText = bannerParts.Get<Label>(*banner, "Hunting/NormalTime/EventJoinText");
  auto* hotText = bannerParts.Get<Label>(*banner, "Hunting/HotTime/HotTimeText");
  // Both names end with a blank.
  auto* remainText = bannerParts.Get<Label>(*banner, "Hunting/NormalTime/EventRemainingTime ");
  auto* hotRemainText = bannerParts.Get<Label>(*banner, "Hunting/HotTime/HotTimeRemainingTime ");
  // Without an event both groups get the reward texts, and the choice of which group is visible is
  // left as it was.
  if (RunningEventsOf(self).rankingeventindex.empty()) {
    SetText(joinText, Text("PB_TEXT_EVENTREWARD"));
    SetText(hotText, Text("PB_TEXT_EVENTREWARD"));
    SetText(remainText, Text("PB_TEXT_EVENTREWARDTIME"));
    SetText(hotRemainText, Text("PB_TEXT_EVENTREWARDTIME"));
    return;
  }
  const auto event = Current(self);
  if (!event) return;
  PartOf<ProcessButtonLobbyBannerPart>(self).SetEventName();
  const auto window = eventwindows::RankingEvent(event->row, event->schedule, serverNow);
  if (auto* picture = bannerParts.Get<eng::ui::Texture>(*banner, "Hunting/Texture")) {
    const std::string path = "Event/" + GameDataManager::GetRankEventData(event->row, Idx(Event::icon));
    const AssetRef asset = ResourceLoader::Load_Texture(path);
    // The name is set only if the texture really loaded; otherwise it is cleared, so the previous
    // event's picture does not stay.
    picture->set_texture_name(asset != nullptr && asset->texture() != nullptr ? path : std::string());
  }
  SetActive(bannerParts.Get(*banner, "Hunting/Texture/Texture"), false);
  const std::string_view special =
      GameDataManager::rankingeventschedule(event->schedule, GameDataManager::rankingeventschdule_::Specialflag);
  SetActive(bannerParts.Get(*banner, "Hunting/SpecialEvent"), !special.empty() && special != "0");
  // Exactly one of the two groups is visible, and the bonus alone decides which, whether or not
  // the event is running.
  const bool hot = Bonus(serverNow).active;
  SetActive(bannerParts.Get(*banner, "Hunting/NormalTime"), !hot);
  SetActive(bannerParts.Get(*banner, "Hunting/HotTime"), hot);
  // The picture and the groups are already up to date here; an unreadable window only leaves the
  // status and time texts unchanged.
  if (!window) return;
  PartOf<ProcessButtonCorePart>(self).needRefreshMainEventReddot = window->running;
  SetText(joinText, Text(window->running ? "PB_TEXT_EVENTINPROGRESS" : "PB_TEXT_EVENTWAITING"));
  SetText(hotText, Text(window->running ? "PB_TEXT_EVENTINBONUSTIMEPROGRESS" : "PB_TEXT_EVENTWAITING"));
  // An ended window is also not running, so this must come after the lines above to replace their
  // waiting texts.
  if (window->ended) {
    PartOf<ProcessButtonCorePart>(self).needRefreshMainEventReddot = false;
    SetText(joinText, Text("PB_TEXT_EVENTEND"));
    SetText(hotText, Text("PB_TEXT_EVENTEND"));
  }
  // After the end, remaining counts to tomorrow's start, hence the other caption. At zero or below
  // the old text stays.
  if (window->remaining > 0) {
    const std::string text =
        Text(window->ended ? "PB_TEXT_NEXTEVENT" : "PB_TEXT_REMAINTIME") + LongHours(window->remaining);
    SetText(remainText, text);
    SetText(hotRemainText, text);
  }
}
