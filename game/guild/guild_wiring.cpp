/*
 * Points three lobby links at the guild's chat part; each hook takes the controller and returns a
 * reference, so its caller reads or changes the part's own string, not a copy.
 */
#include "game/guild/guild_wiring.h"

#include <string>

#include "game/guild/process_button_chat_part.h"
#include "game/lobby/lobby_links.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_access.h"

void WireGuildLinks() {
  LobbyLinks& lobby = LinksAboveLobby();
  lobby.ServerChatFlag = [](ProcessButton& ui) -> std::string& { return PartOf<ProcessButtonChatPart>(ui).ServerChatFlag; };
  lobby.GuildChatFlag = [](ProcessButton& ui) -> std::string& { return PartOf<ProcessButtonChatPart>(ui).GuildChatFlag; };
  lobby.TotalChatFlag = [](ProcessButton& ui) -> std::string& { return PartOf<ProcessButtonChatPart>(ui).TotalChatFlag; };
}
