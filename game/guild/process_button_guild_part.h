#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/guild/guild_screen_states.h"
#include "game/ui/expiry_request.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"


class ProcessButtonGuildPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonGuildPart> = true;

// The guild part of the UI controller: the guild screen (join view and lobby) and the
// requests the shared screens send (the chat, mailbox, notes, scouting and the guild's
// sub-menus are their own parts). Every refresh does nothing while the screen is closed;
// the guild state (`GuildManager`) outlives it.
class ProcessButtonGuildPart : public GuildKinds {
 public:
  bool joinFirsttime = true;
  // The sub-menu waiting behind the guild dungeon's tutorial.
  guildmenu OpenGuildMenutype = guildmenu::none;

  // Opens the guild screen; its close returns to the lobby for "1", else to the world map.
  void OpenGuildUI(std::string actionvalue);
  // 1 the information panel, 2 the member popup; anything else changes nothing.
  void guildui(int32_t uitype, bool onButtonSound);
  // Redraws the lobby (or the join view without a guild) from the guild state.
  void updateGuild(bool bChargeReward);
  void openguildmenu_checkTutorial(guildmenu menutype);
  void Openguildmenu_afterTutorial();
  void SendUpdateGuildMembers(std::string value1, std::string value2);
  void SendUpdateGuildMembers(std::string value1, std::string value2, std::string value3);
  void SendUpdateGuildInfo(std::string stdInUI);
  void SendRequestJoinGuild(std::string guildIndex);
  void ShowCreateGuild(bool isActive);
  void OnClickCreateGuild();
  void ChangeGuildinfo(GuildinfoType type, std::string value);
  void sendguildchatting(std::string text);
  void ChageGuildChatMessage();
  // Whether the player's user id is the guild's master's or sub-master's (the client's only
  // gate; the server decides).
  static bool IsGuildLeader();
  // The player's own member record (found by user id); null when it is not in the map.
  static const std::vector<std::string>* MyGuildMember();

  // The guild screen's build (the screen switch calls it by state).
  eng::Object* Build_Guild(std::string actionvalue);

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);

  // Once-a-second section (game/ui/frame_sections.cpp runs it in order).
  void TickGuild(int64_t now);
  // The guild's skill list asked for once per expiry (for an active skill and for a gift);
  // dropped while the guild screen is closed.
  ExpiryRequest guildSkillRefresh, guildGiftRefresh;
};
