// The guild and the mailbox as the lobby's menus open them.
#include <string>

#include "game/client/sound/sound_manager.h"
#include "game/guild/process_button_guild_part.h"
#include "game/net/network_manager.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"

eng::Object* ProcessButtonGuildPart::Build_Guild(std::string actionvalue) {
  OpenGuildUI(std::move(actionvalue));
  return PartOf<ProcessButtonScreensPart>(ControllerOf(*this)).guildobj.get();
}

// The mailbox opens when the reply to its list arrives.
eng::Object* ProcessButtonGuildPart::Build_Fedex(std::string /*actionvalue*/) {
  SoundManager::Instance().Play(SoundType::SE_Fedex);
  SoundManager::Instance().Play(SoundType::Voice_Fedex);
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_getpostboxlist);
  return nullptr;
}
