// The growth-power package's step claims (the page redraws on the claim's record).
#include <string>

#include "game/data/player/slot_array.h"
#include "game/net/network_manager.h"
#include "game/net/request_kinds.h"
#include "game/shop/packages/process_button_package_offers_part.h"

void ProcessButtonPackageOffersPart::SendGrowthPowerReward(int32_t iType, int32_t index) {
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_Totalpacket,
                                        std::to_string(Idx(Totalpacket_type::GrowthPowerReward)),
                                        std::to_string(iType), std::to_string(index));
}
