#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/guild/guild_screen_states.h"

class ProcessButton;

// The guild parts' calls that many guild screens and a few others make, for sources that
// need no more of those parts; each forwards to the part's function of the same name.
namespace guildcalls {

void SendUpdateGuildInfo(ProcessButton& ui, std::string stdInUI);
void SendUpdateGuildMembers(ProcessButton& ui, std::string value1, std::string value2);
void guildui(ProcessButton& ui, int32_t uitype, bool onButtonSound);
void updateGuild(ProcessButton& ui, bool bChargeReward);
void openguildmenu(ProcessButton& ui, GuildKinds::guildmenu menu, bool tween);
void UpdateGuildDailyDonateRedPoint(ProcessButton& ui);
bool IsGuildLeader();
const std::vector<std::string>* MyGuildMember();

}  // namespace guildcalls
