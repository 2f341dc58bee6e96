#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/guild/guild_screen_states.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonGuildMenusPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonGuildMenusPart> = true;

// The guild's sub-menus, skills, buffs, the dungeon and ranking windows.
class ProcessButtonGuildMenusPart : public GuildKinds, public GuildWindowsState {
 public:
  // Opens a guild sub-menu (`none`: the guild lobby itself) with the click sound.
  void openguildmenu(guildmenu menu, bool tween);
  void updateguildbuff();
  void changeguilddungeontab(int32_t tab);
  void endguilddungeon(std::string value);
  // The skill list of kind "1" (passive) or "2" (active).
  void OpenGuildSkills(std::string_view kind);
};
