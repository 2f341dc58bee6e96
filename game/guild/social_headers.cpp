// The reply header cases of the chat, the notes and scouting: a chat refresh redraws the
// window, a note sent closes its panel, the server list fills the recipient search, the
// past offers fill the scout popup.
#include "game/guild/game_manager_guild_header_part.h"
#include "game/guild/process_button_chat_part.h"
#include "game/guild/process_button_guild_scout_part.h"
#include "game/guild/process_button_notes_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_access.h"

void GameManagerGuildHeaderPart::Header_updatechatting(const ReplyHeader& /*header*/) {
  if (auto* guild = LivePart<ProcessButtonChatPart>()) guild->updatechatting();
}

void GameManagerGuildHeaderPart::Header_sendchatting(const ReplyHeader& /*header*/) {
  if (auto* guild = LivePart<ProcessButtonChatPart>()) guild->updatechatting();
}

void GameManagerGuildHeaderPart::Header_whisperSetChatting(const ReplyHeader& header) {
  if (!header.success) return;
  if (auto* guild = LivePart<ProcessButtonNotesPart>()) guild->hideNoteInput();
}

void GameManagerGuildHeaderPart::Header_ScoutList(const ReplyHeader& header) {
  if (auto* guild = LivePart<ProcessButtonGuildScoutPart>()) guild->ScoutHistory(header.field(3));
}

void GameManagerGuildHeaderPart::Header_whisperServerList(const ReplyHeader& header) {
  if (auto* guild = LivePart<ProcessButtonNotesPart>()) guild->LoadServerList(header.field(3), header.field(4));
}
