// The three-value request that contents send without the click sound.
#include <string>
#include <utility>

#include "game/net/request_kinds.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_request_part.h"
#include "game/worldmap/process_button_total_packet_part.h"

// Hands the call to the controller's request part, moving the three strings on and keeping no
// state here; the last argument, fixed at `false`, is the one value callers cannot choose.
void ProcessButtonTotalPacketPart::SendTotalPacketType(Totalpacket_type type, std::string value, std::string value2,
                                                    std::string value3) {
  PartOf<ProcessButtonRequestPart>(ControllerOf(*this))
      .sendtotalpacket3(type, std::move(value), std::move(value2), std::move(value3), false);
}
