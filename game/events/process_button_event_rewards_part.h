#pragma once

#include <string>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonEventRewardsPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonEventRewardsPart> = true;

// The ranking events' reward screens: the tabs, the lists, the claim dot and the preview.
class ProcessButtonEventRewardsPart {
 public:
  // Selects a reward tab ("1" personal, "3" all servers, any other the guild's) of event
  // `eventNumber`: the tab colours and lists, the tab's request and dot, and the claim
  // button bound to that tab's claim alone.
  void switchupdaterankingeventreward(std::string tab, std::string eventNumber, bool firstEntry);

  // Rebuilds the open reward screen's personal, guild and all-server lists from the reward
  // tables, binds the claim and asks for the event's dots; nothing without the screen or
  // without any index.
  void updaterankingeventreward(std::string reward, std::string eventNumber, std::string guildReward,
                                std::string serverReward);
  // The claim button's dot from the red-dot flag of `tab` ("0": the current play tab).
  void mainEventRewardButtonReddot(std::string tab);

  // The reward preview of an event that is not running: the sub-event reward rows of
  // `rewardIndex` in "EventMenu/EventReward1", closing back to the event list.
  void OpenRankingEventRewardPreview(std::string rewardIndex);
};
