#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/handle.h"
#include "game/data/game_data_manager.h"
#include "game/ui/process_button_core_part.h"

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonSubEventListPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonSubEventListPart> = true;

// The sub-event list's items.
class ProcessButtonSubEventListPart {
 public:
  // The sub-event list's items by event number.
  std::map<int32_t, eng::Handle<eng::Object>> subEventListDict;
  // The sub-event list's item of one running event (nothing when `scheduleRow` is empty).
  void SetSubRankingEvent(const GameDataManager::ScheduleGrid& grid, std::string scheduleRow,
                          ProcessButtonCorePart::UI_STATE lobby, std::string eventIndex, std::string eventNumber);
  // The sub-event list's covered items of the events not running now on this server.
  void SetSubRankingEventAllList();
};
