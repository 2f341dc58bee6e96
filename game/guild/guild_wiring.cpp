#include "game/guild/guild_wiring.h"

#include <string>

#include "game/guild/process_button_guild_part.h"
#include "game/lobby/lobby_links.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_access.h"

void WireGuildLinks() {
  LobbyLinks& lobby = LinksAboveLobby();
  lobby.ServerChatFlag = [](ProcessButton& ui) -> std::string& { return PartOf<ProcessButtonGuildPart>(ui).ServerChatFlag; };
  lobby.GuildChatFlag = [](ProcessButton& ui) -> std::string& { return PartOf<ProcessButtonGuildPart>(ui).GuildChatFlag; };
  lobby.TotalChatFlag = [](ProcessButton& ui) -> std::string& { return PartOf<ProcessButtonGuildPart>(ui).TotalChatFlag; };
}
