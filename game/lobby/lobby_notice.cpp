// The lobby notice the server asks the lobby to show once per revision.
#include <string>
#include <vector>

#include "game/data/text_fields.h"
#include "game/lobby/game_manager_lobby_header_part.h"
#include "game/lobby/lobby_links.h"
#include "game/lobby/lobby_windows.h"
#include "game/lobby/process_button_lobby_menu_offers_part.h"
#include "game/net/game_platform.h"
#include "game/net/header/reply_header.h"
#include "game/ui/process_button_access.h"

void GameManagerLobbyHeaderPart::Header_ShowLobbyNotice(const ReplyHeader& header) {
  if (!header.success) return;
  auto* menu = LivePart<ProcessButtonLobbyMenuOffersPart>();
  if (menu == nullptr) return;
  // ShowLobbyNoticePopup takes no argument and reads the message from this field, so it has to be
  // stored first.
  menu->showLobbyNoticeMessage = header.field(3);
  menu->ShowLobbyNoticePopup();
}

void ProcessButtonLobbyMenuOffersPart::ShowLobbyNoticePopup() {
  if (showLobbyNoticeMessage.empty()) return;
  // The fields are views into showLobbyNoticeMessage, so that string must stay unchanged while id
  // and revision are in use.
  const std::vector<std::string_view> fields = net::SplitView(showLobbyNoticeMessage, '#');
  const std::string_view id = fields.size() > 4 ? fields[4] : std::string_view();
  const std::string_view revision = fields.size() > 10 ? fields[10] : std::string_view();
  // The id comes from the server: only its safe characters make the key.
  const std::string key = "NoticeSee" + lobby::SafeKeyPart(id);
  std::string seen = GamePlatform::settings != nullptr ? GamePlatform::settings->get_text(key) : std::string();
  if (seen.empty()) seen = "0";
  // Only equality counts, so a lower revision than the remembered one opens the notice as well.
  // With nothing remembered, seen is "0" and revision "0" stays closed, while a message of ten
  // fields or fewer has an empty revision and opens.
  if (seen == revision) return;
  LinksAboveLobby().OpenNoticeMessageDetatil(ControllerOf(*this), showLobbyNoticeMessage, "", true);
}
