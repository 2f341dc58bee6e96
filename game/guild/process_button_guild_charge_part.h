#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/object_ref.h"
#include "game/guild/guild_screen_states.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonGuildChargePart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonGuildChargePart> = true;

// The guild's charge rewards.
class ProcessButtonGuildChargePart : public GuildChargeState {
 public:
  std::vector<int32_t> guildChargeRewardItemList;
  // The charge rewards' window; empty while closed.
  eng::Handle<eng::Object> guildChageRewardObj;
  // The guild's charge count and tier states of the open charge rewards.
  int32_t currentChargeCount = 0;
  std::string chargeRewardData;

  void UpdateGuildCharge(std::string chargeCount, std::string data, std::string another, bool isRefresh);
  void guildChargeRewardItemRefresh(eng::ui::ObjectRef obj, int32_t index);
  void ReceiveGuildChargeReward(int32_t rewardIndex);
  void CloseGuildCharge();
};
