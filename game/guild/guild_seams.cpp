// The guild, chat and mail operations that are not built yet: each only writes a debug line
// naming itself.
#include "engine/core/log.h"
#include "game/data/player/slot_array.h"
#include "game/guild/process_button_guild_part.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/ui_state_cases.h"

void ProcessButtonGuildPart::OpenChat(int32_t mode) { eng::log_debug("seam ProcessButton::OpenChat({})", mode); }
void ProcessButtonGuildPart::UpdatePostboxList() { eng::log_debug("seam ProcessButton::UpdatePostboxList()"); }
void ProcessButtonGuildPart::updateGuild(bool bChargeReward) {
  eng::log_debug("seam ProcessButton::updateGuild({})", bChargeReward);
}
void ProcessButtonGuildPart::openguildmenu(guildmenu menu, bool tween) {
  eng::log_debug("seam ProcessButton::openguildmenu({}, {})", static_cast<int32_t>(menu), tween);
}
void ProcessButtonGuildPart::guildui(int32_t uitype, bool onButtonSound) {
  eng::log_debug("seam ProcessButton::guildui({}, {})", uitype, onButtonSound);
}
void ProcessButtonGuildPart::SendUpdateGuildMembers(std::string value1, std::string value2) {
  eng::log_debug("seam ProcessButton::SendUpdateGuildMembers(\"{}\", \"{}\")", value1, value2);
}
void ProcessButtonGuildPart::SendUpdateGuildInfo(std::string stdInUI) {
  eng::log_debug("seam ProcessButton::SendUpdateGuildInfo(\"{}\")", stdInUI);
}
void ProcessButtonGuildPart::SendRequestJoinGuild(std::string guildIndex) {
  eng::log_debug("seam ProcessButton::SendRequestJoinGuild(\"{}\")", guildIndex);
}
void ProcessButtonGuildPart::UpdateGuildMemberList(int32_t type) {
  eng::log_debug("seam ProcessButton::UpdateGuildMemberList({})", type);
}
void ProcessButtonGuildPart::UpdateGuildDailyDonateRedPoint() {
  eng::log_debug("seam ProcessButton::UpdateGuildDailyDonateRedPoint()");
}
void ProcessButtonGuildPart::updateguildbuff() { eng::log_debug("seam ProcessButton::updateguildbuff()"); }
void ProcessButtonGuildPart::noteGuildMemberList(std::string ST) {
  eng::log_debug("seam ProcessButton::noteGuildMemberList(\"{}\")", ST);
}
void ProcessButtonGuildPart::noteGuildMemberInfo(std::string ST) {
  eng::log_debug("seam ProcessButton::noteGuildMemberInfo(\"{}\")", ST);
}
void ProcessButtonGuildPart::ShowNoteInfo(std::string ST) {
  eng::log_debug("seam ProcessButton::ShowNoteInfo(\"{}\")", ST);
}
void ProcessButtonGuildPart::ScoutGuildList(std::string ST) {
  eng::log_debug("seam ProcessButton::ScoutGuildList(\"{}\")", ST);
}
void ProcessButtonGuildPart::ScoutGuildMemberList(std::string ST) {
  eng::log_debug("seam ProcessButton::ScoutGuildMemberList(\"{}\")", ST);
}
void ProcessButtonGuildPart::ShowScoutInfo(std::string ST) {
  eng::log_debug("seam ProcessButton::ShowScoutInfo(\"{}\")", ST);
}
void ProcessButtonGuildPart::OpenGuildEmblemDetailPopup(std::string id) {
  eng::log_debug("seam ProcessButton::OpenGuildEmblemDetailPopup(\"{}\")", id);
}
void ProcessButtonGuildPart::OpenGuildUI(std::string actionvalue) {
  eng::log_debug("seam ProcessButton::OpenGuildUI(\"{}\")", actionvalue);
}
