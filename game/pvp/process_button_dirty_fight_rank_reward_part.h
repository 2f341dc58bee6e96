#pragma once

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonDirtyFightRankRewardPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonDirtyFightRankRewardPart> = true;

// The dirty-fight league's rank-reward lists of both leagues and their season claims, and
// the one-punch ranking's reward window.
class ProcessButtonDirtyFightRankRewardPart {
 public:
  // The rank-reward lists of both leagues and the season claims.
  void OnClickDirtyFightRankReward();
  void LoadDirtyPvPRanktemplate();
  void OnClickDirtyFightTotalRankReward(bool isDirtyFightEnter);
  void LoadDirtyPvPTotalRanktemplate(bool isDirtyFightEnter);
  void CloseDirtyFightRewarList();
  void CloseDirtyFightTotalRewarListInLobby();
  void CloseDirtyFightTotalRewarListInEnter();
  void OnClickGetDirtyFightRankReward();
  void OnClickGetDirtyFightTotalRankReward();
  // The one-punch ranking's reward window and its season claim.
  void LoadOnePunchRanktemplate();
  void OnClickGetOnePunchTotalRankReward();
};
