// The guild as the lobby's menus open it.
#include <string>

#include "game/guild/process_button_guild_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"

eng::Object* ProcessButtonGuildPart::Build_Guild(std::string actionvalue) {
  OpenGuildUI(std::move(actionvalue));
  return PartOf<ProcessButtonScreensPart>(ControllerOf(*this)).guildobj.get();
}
