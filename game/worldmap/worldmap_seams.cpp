// The world map's operations that are not built yet: each only writes a debug line naming
// itself.
#include "engine/core/log.h"
#include "game/data/player/slot_array.h"
#include "game/ui/process_button.h"

void ProcessButtonWorldmapPart::SendTotalPacketType(Totalpacket_type type, std::string value, std::string value2,
                                                    std::string value3) {
  eng::log_debug("seam ProcessButton::SendTotalPacketType({}, \"{}\", \"{}\", \"{}\")", Idx(type), value,
                 value2, value3);
}
