// The guild, chat and mail operations that are not built yet: each only writes a debug line
// naming itself.
#include "game/data/player/slot_array.h"
#include "game/guild/process_button_guild_part.h"
#include "game/seams.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/ui_state_cases.h"

// The object is reduced to "emblem" or "none" by asking whether it is alive, so the line can be
// written for a dead reference too.
void ProcessButtonGuildPart::GuildEmblemUpdate(eng::ui::ObjectRef obj, std::string index, std::string part) {
  seams::Seam("ProcessButton::GuildEmblemUpdate", obj.alive() ? "emblem" : "none", seams::Quoted(index), seams::Quoted(part));
}
// Writes the flag and touches neither the screen nor the guild state.
void ProcessButtonGuildPart::updateGuild(bool bChargeReward) {
  seams::Seam("ProcessButton::updateGuild", bChargeReward);
}
// The menu is written as its number, so guildstore appears as 2 and GuildEmblem as 10; renumbering
// the enum changes what these lines mean.
void ProcessButtonGuildPart::openguildmenu(guildmenu menu, bool tween) {
  seams::Seam("ProcessButton::openguildmenu", static_cast<int32_t>(menu), tween);
}
void ProcessButtonGuildPart::guildui(int32_t uitype, bool onButtonSound) {
  seams::Seam("ProcessButton::guildui", uitype, onButtonSound);
}
// No request is sent, so no reply will follow and the member list stays as it is.
void ProcessButtonGuildPart::SendUpdateGuildMembers(std::string value1, std::string value2) {
  seams::Seam("ProcessButton::SendUpdateGuildMembers", seams::Quoted(value1), seams::Quoted(value2));
}
void ProcessButtonGuildPart::SendUpdateGuildInfo(std::string stdInUI) {
  seams::Seam("ProcessButton::SendUpdateGuildInfo", seams::Quoted(stdInUI));
}
void ProcessButtonGuildPart::SendRequestJoinGuild(std::string guildIndex) {
  seams::Seam("ProcessButton::SendRequestJoinGuild", seams::Quoted(guildIndex));
}
// The list type is passed on as a plain number, without a check of its range.
void ProcessButtonGuildPart::UpdateGuildMemberList(int32_t type) {
  seams::Seam("ProcessButton::UpdateGuildMemberList", type);
}
void ProcessButtonGuildPart::UpdateGuildDailyDonateRedPoint() {
  seams::Seam("ProcessButton::UpdateGuildDailyDonateRedPoint");
}
void ProcessButtonGuildPart::updateguildbuff() { seams::Seam("ProcessButton::updateguildbuff"); }
void ProcessButtonGuildPart::OpenGuildEmblemDetailPopup(std::string id) {
  seams::Seam("ProcessButton::OpenGuildEmblemDetailPopup", seams::Quoted(id));
}
// Leaves guildobj alone, so a caller reading that field afterwards finds its previous content.
void ProcessButtonGuildPart::OpenGuildUI(std::string actionvalue) {
  seams::Seam("ProcessButton::OpenGuildUI", seams::Quoted(actionvalue));
}
