// The guild, chat and mail operations that are not built yet: each only writes a debug line
// naming itself.
#include "engine/core/log.h"
#include "game/data/player/slot_array.h"
#include "game/ui/process_button.h"
#include "game/ui/ui_state_cases.h"

void ProcessButtonGuildPart::OpenChat(int32_t mode) { eng::log_debug("seam ProcessButton::OpenChat({})", mode); }
void ProcessButtonGuildPart::UpdatePostboxList() { eng::log_debug("seam ProcessButton::UpdatePostboxList()"); }
void ProcessButtonGuildPart::openguildmenu(guildmenu menu, bool tween) {
  eng::log_debug("seam ProcessButton::openguildmenu({}, {})", Idx(menu), tween);
}
void ProcessButtonGuildPart::UpdateGuildDailyDonateRedPoint() {
  eng::log_debug("seam ProcessButton::UpdateGuildDailyDonateRedPoint()");
}

eng::Object* ProcessButtonGuildPart::Build_Guild(std::string v) { return ui::BuildSeam("Build_Guild", v); }
eng::Object* ProcessButtonGuildPart::Build_Fedex(std::string v) { return ui::BuildSeam("Build_Fedex", v); }
