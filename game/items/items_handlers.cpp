#include "engine/ui/handlers.h"
#include "game/ui/process_button.h"

void ProcessButtonItemsPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButton::ShowInvenGirlFilter>("ShowInvenGirlFilter");
  // Seams that reward icons bind by name.
  t.add<&ProcessButton::OpenAccessoryDetailPopup>("OpenAccessoryDetailPopup");
  t.add<&ProcessButton::GoToChaosChaosCube>("GoToChaosChaosCube");
}
