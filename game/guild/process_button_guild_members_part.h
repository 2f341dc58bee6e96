#pragma once

#include <cstdint>
#include <string>

#include "game/guild/guild_screen_states.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonGuildMembersPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonGuildMembersPart> = true;

// The guild's member popup: its list and its actions.
class ProcessButtonGuildMembersPart {
 public:
  // The player's own member record's donation date and row, as the member list and the
  // badge last saw them.
  std::string lastjoincheckdatetime_UserID, lastjoincheck_UserID;

  void OnClickGuildMenu(GuildKinds::GuildMemeberMenu type);
  void UpdateGuildMemberList(int32_t type);
  void OnClickChangeGuildMemeberInfo(std::string ChangeType, std::string TargetID, std::string AcceptType);
};
