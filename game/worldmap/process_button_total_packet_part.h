#pragma once

#include <string>

#include "game/net/request_kinds.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonTotalPacketPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonTotalPacketPart> = true;

// The total-packet requests of the world map's contents on the UI controller.
class ProcessButtonTotalPacketPart {
 public:
  void SendTotalPacketType(Totalpacket_type type, std::string value, std::string value2, std::string value3);
};
