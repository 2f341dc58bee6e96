#include "engine/ui/handlers.h"
#include "game/ui/process_button.h"

void ProcessButtonGuildPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButton::OpenChat>("OpenChat");
  t.add<&ProcessButton::SendRequestJoinGuild>("SendRequestJoinGuild");
  // A seam that reward icons bind by name.
  t.add<&ProcessButton::OpenGuildEmblemDetailPopup>("OpenGuildEmblemDetailPopup");
}
