#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/data/player/device_time.h"
#include "game/data/text_fields.h"
#include "game/events/game_manager_events_header_part.h"
#include "game/events/process_button_events_part.h"
#include "game/net/game_manager.h"
#include "game/net/game_manager_fwd.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_popup_part.h"

void GameManagerEventsHeaderPart::Header_rankingeventChecktimeEnter(const ReplyHeader& header) {
  if (!header.success) return;
  const std::optional<int32_t> marker = net::ReadBareInt32(header.field(3));
  const std::string& serverTime = header.field(4);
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
  if (server) PartOf<ProcessButtonCorePart>(*ui).ServerTimeGap = now - *server * eng::k_micros_per_second;
  PartOf<ProcessButtonCorePart>(*ui).rankingEventTimeCheck = now;
  PartOf<ProcessButtonEventsPart>(*ui).rankingeventChecktime(*marker, serverTime);
}

void GameManagerEventsHeaderPart::Header_getSubRankingEvent(const ReplyHeader& header) {
  if (!header.success) return;
  GameDataManager::ScheduleGrid* const grids[] = {
      &GameDataManager::rankingeventschedule3, &GameDataManager::rankingeventschedule4,
      &GameDataManager::rankingeventschedule5, &GameDataManager::rankingeventschedule6,
      &GameDataManager::rankingeventschedule7};
  const std::string_view text = header.field(3);
  size_t from = 0;
  for (GameDataManager::ScheduleGrid* grid : grids) {
    if (from > text.size()) break;
    const size_t end = std::min(text.find('$', from), text.size());
    PartOf<GameManagerCorePart>(*this).SetRankingEventSchduleData(*grid, text.substr(from, end - from), '*');
    from = end + 1;
  }
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr) return;
  PartOf<ProcessButtonSwitchPart>(*ui).ChangeUI(ProcessButtonCorePart::UI_STATE::subRankingEvent, "");
}
