#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonGuildDonationPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonGuildDonationPart> = true;

// The guild's daily donation.
class ProcessButtonGuildDonationPart {
 public:
  std::map<std::string, std::string> alreadyguildmissionData;
  int32_t alreadyguildmission = -1;
  int32_t myalreadyguildmission = -1;

  void OpenGuildDonation(bool tween);
  // Rebuilds the donation rows `time` seconds from now, with row `value` donated.
  void delayreactionrefreshGuildMission(float time, std::string value);
  // Sets the guild and daily-donation red dots from today's donation.
  void UpdateGuildDailyDonateRedPoint();
};
