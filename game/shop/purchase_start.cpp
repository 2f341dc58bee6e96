// The start of every app-store purchase: the purchase log's first step and the server's
// permission (41); the purchase adapter takes the road on from the reply.
#include <array>
#include <string>

#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/net/file_manager.h"
#include "game/net/network_manager.h"
#include "game/shop/process_button_billing_part.h"

void ProcessButtonBillingPart::SendBillingCheckInit(int32_t index) {
  SoundManager::Instance().Play(SoundType::Caasing01);
  const std::array<std::string, 4> args{"1", "GooglePlay", FileManager::id, std::to_string(index)};
  NetworkManager::instance().SendServerlog(Util::FormatText(TextManager::Instance().GetString("PB_TEXT_BILLINGINFO"), args));
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_billing_checkinit, std::to_string(index));
}
