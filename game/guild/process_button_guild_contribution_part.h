/*
 * Declares the controller part that opens, refreshes and closes the contribution lists. It has no
 * fields of its own: the open and update calls take their list as text in `stdMemberData`, and one
 * close method is declared for them.
 */
#pragma once

#include <string>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonGuildContributionPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonGuildContributionPart> = true;

// The guild's and the servers' contribution lists.
class ProcessButtonGuildContributionPart {
 public:
  void OpenGuildmemberscontribution(std::string stdGuild, std::string stdEventIndex, std::string stdMemberData);
  void UpdateGuildmemberscontribution(std::string stdGuild, std::string stdEventIndex, std::string stdMemberData);
  void OpenServerContribution(std::string stdMemberData);
  void UpdateServerContribution(std::string stdMemberData);
  void CloseGuildContribution(bool toDungeon);
};
