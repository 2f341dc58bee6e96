#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "game/guild/process_button_guild_part.h"
#include "game/ui/process_button.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_popup_part.h"

void ProcessButtonGuildPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButton::OpenChat>("OpenChat");
  t.add<&ProcessButton::SendRequestJoinGuild>("SendRequestJoinGuild");
  // A seam that reward icons bind by name.
  t.add<&ProcessButton::OpenGuildEmblemDetailPopup>("OpenGuildEmblemDetailPopup");
}
