#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonSubEventsPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonSubEventsPart> = true;

// What the sub-event lobby keeps: today's events, its template and the red dots it asks for.
class ProcessButtonSubEventsPart {
 public:
  // The event indices running today; made by the first schedule scan.
  std::optional<std::vector<std::string>> currentRankingEventList;
  // The sub-event lobby uses the "EventContents2" template.
  bool isEventContents2 = false;
  // The event numbers whose red dots the event list asks for, each followed by '#'.
  std::string sendDotCheckEventIndex;
  bool sendRedPointInfo = false;
  // The dimension-crack report page that the server-dimension lobbies open; a setting of the
  // build, empty (no page opens) by default.
  static inline std::string dimentionReportURL;
};
