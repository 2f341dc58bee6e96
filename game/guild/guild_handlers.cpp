#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "game/guild/process_button_guild_part.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"

void ProcessButtonGuildPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonGuildPart::OpenChat>("OpenChat");
  t.add<&ProcessButtonGuildPart::SendRequestJoinGuild>("SendRequestJoinGuild");
  // A seam that reward icons bind by name.
  t.add<&ProcessButtonGuildPart::OpenGuildEmblemDetailPopup>("OpenGuildEmblemDetailPopup");
}
