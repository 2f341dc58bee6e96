/*
 * Applies server replies about events and the tutorial: the event clock, the sub-event calendars,
 * the winners' banner, the way back to the lobby and the main event's red dot. A handler that
 * reads reply fields first drops a failed reply. The live ProcessButton is looked up anew for each
 * reply and may be missing, in which case no screen work is done. State on the controller is
 * reached through PartOf, while the calendars are stored outside it.
 */
#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/client/widgets/girl_picture.h"
#include "game/data/player/device_time.h"
#include "game/data/text_fields.h"
#include "game/events/game_manager_events_header_part.h"
#include "game/events/process_button_event_dots_part.h"
#include "game/events/process_button_events_part.h"
#include "game/lobby/process_button_lobby_part.h"
#include "game/net/game_manager.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/replies/data_record.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

void GameManagerEventsHeaderPart::Header_rankingeventChecktimeEnter(const ReplyHeader& header) {
  if (!header.success) return;
  const std::optional<int32_t> marker = net::ReadBareInt32(header.field(3));
  const std::string& serverTime = header.field(4);
  // An empty field 4 is allowed and leaves server unset, so the gap from an earlier reply stays.
  // Only text that is present but unreadable counts as malformed.
  const std::optional<int64_t> server = serverTime.empty() ? std::nullopt : devicetime::Parse(serverTime);
  if (!marker || (!serverTime.empty() && !server)) {
    eng::log_warning("GameManager: event clock header is malformed: {}", header.Describe());
    return;
  }
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr) {
    eng::log_warning("GameManager: no UI controller for the event clock");
    return;
  }
  const eng::Micros now = eng::world().wall_clock().now_unix();
  // The parsed time is in seconds and now is in microseconds, hence the factor. With the device at
  // 1005 s and the server at 1000 s the gap is 5000000; a device that runs behind gives a negative
  // gap.
  if (server) PartOf<ProcessButtonCorePart>(*ui).ServerTimeGap = now - *server * eng::k_micros_per_second;
  PartOf<ProcessButtonCorePart>(*ui).rankingEventTimeCheck = now;
  // Called last, so that anything reached from here finds the clock fields already set from this
  // reply.
  PartOf<ProcessButtonEventsPart>(*ui).rankingeventChecktime(*marker, serverTime);
}

void GameManagerEventsHeaderPart::Header_getSubRankingEvent(const ReplyHeader& header) {
  if (!header.success) return;
  // The order is the wire order: the first piece of field 3 goes to schedule 3, the second to
  // schedule 4, and so on.
  GameDataManager::ScheduleGrid* const grids[] = {
      &GameDataManager::rankingeventschedule3, &GameDataManager::rankingeventschedule4,
      &GameDataManager::rankingeventschedule5, &GameDataManager::rankingeventschedule6,
      &GameDataManager::rankingeventschedule7};
  const std::string_view text = header.field(3);
  size_t from = 0;
  for (GameDataManager::ScheduleGrid* grid : grids) {
    // An offset equal to the size still passes, so an empty text or a trailing '$' hands one empty
    // piece to the next grid. For "a$b", schedule 3 gets a and schedule 4 gets b; the offset is
    // then 4, past the size of 3, and schedules 5 to 7 keep what they held.
    if (from > text.size()) break;
    const size_t end = std::min(text.find('$', from), text.size());
    PartOf<GameManagerCorePart>(*this).SetRankingEventSchduleData(*grid, text.substr(from, end - from), '*');
    from = end + 1;
  }
  // The calendars are already stored at this point, so a missing controller only means that the
  // list does not open.
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr) return;
  PartOf<ProcessButtonSwitchPart>(*ui).ChangeUI(ProcessButtonCorePart::UI_STATE::subRankingEvent, "");
}

void GameManagerEventsHeaderPart::Header_getrankingeventrank(const ReplyHeader& header) {
  if (!header.success) return;
  ProcessButton* ui = LiveProcessButton();
  eng::Object* page = ui != nullptr ? PartOf<ProcessButtonScreensPart>(*ui).rankingeventobj.get() : nullptr;
  if (page == nullptr) return;
  // Event lobbies that show no winners leave the banner out of their template.
  const auto place = [&](size_t n) { return page->try_find(fmt::format("WinerBanner/Back/RankerImg/{}st", n)); };
  // All places are hidden first, so a reply with fewer winners does not leave earlier ones on the
  // banner.
  for (size_t n = 1; n <= 3; ++n) ui::SetActive(place(n), false);
  const std::vector<std::string_view> v = net::SplitView(header.field(3), '#');
  if (v.size() < 2) return;
  // The banner has three places; the triples after the third placed one have none.
  size_t n = 1;
  // An incomplete triple at the end is ignored. One without a nickname moves i but not n:
  // "Ann#4#1##0#0#Bo#7#2" puts Ann first and Bo second.
  for (size_t i = 0; i + 2 < v.size() && n <= 3; i += 3) {
    if (v[i].empty()) continue;
    const std::string nickname = ui::EscapeMarkup(v[i]);
    if (eng::Object* picture = place(n)) {
      picture->set_active(true);
      if (auto* girl = picture->get<SetGirlTexture>()) girl->SetTexture(net::Int32Or(v[i + 1]), net::Int32Or(v[i + 2]), false);
      ui::SetLabelAt(picture, "ID",
                     n == 1 ? ui::Text("GM_RANKING3") + nickname : std::to_string(n) + ui::Text("GM_RANKING2") + nickname);
    }
    // The rank advances even if the template lacks that place, so the next winner is not shown one
    // rank too high.
    ++n;
  }
}

void GameManagerEventsHeaderPart::Header_tutorialClear(const ReplyHeader& header) {
  if (!header.success || header.field(3) != "moveLobby") return;
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr) return;
  const std::string& delay = header.field(4);
  if (delay.empty()) {
    PartOf<ProcessButtonSwitchPart>(*ui).ChangeUI(ProcessButtonCorePart::UI_STATE::lobby, "");
    return;
  }
  // A delay of 0 is valid and still goes through the routine; only an empty field switches the
  // screen directly.
  const std::optional<double> seconds = replies::ToSeconds(delay);
  if (!seconds || *seconds < 0) {
    eng::log_warning("GameManager: the tutorial's way back waits '{}', which is no number of seconds", delay);
    return;
  }
  AsBehaviour(*ui).start_routine(PartOf<ProcessButtonLobbyPart>(*ui).DelayAndGotoLobby(static_cast<float>(*seconds)));
}

// The reply serves only as a signal: its fields and success flag are not read, so a failed one
// refreshes the dot too.
void GameManagerEventsHeaderPart::Header_getUserMainEventDataForReddot(const ReplyHeader& /*header*/) {
  if (ProcessButton* ui = LiveProcessButton()) PartOf<ProcessButtonEventDotsPart>(*ui).setMainEventReddotMainLobby();
}
