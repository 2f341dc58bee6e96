#pragma once

#include <cstdint>
#include <string>

#include "engine/core/routine.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonVipPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonVipPart> = true;

// The VIP grades of the UI controller: the store's VIP tab, the progress popup after a
// purchase, the grade-up and reward-girl popups and the lobby marker's bonus popup.
class ProcessButtonVipPart {
 public:
  // The count of the top month-charge grade, as the server sent it.
  std::string MonthChargeNoblessCount;

  // The VIP tab's detail of grade `input` (1 to 13) and the store's VIP gauges.
  void loadvip(int32_t input);
  void UpdateVipTotalCrystal();

  // The reward-girl popup's close while more grade-ups wait: back to the lobby, which shows the next.
  void CloseVipGirlToLobby();

  // The VIP progress popup after a purchase and its count-up (a routine of the controller).
  eng::Routine AnimationVipReward(int64_t needdia, int64_t vipTotalCrystal, int64_t vipBeforeTotalCrystal);

  // The lobby VIP marker's popup: the bonus of the next VIP grade (5 to 13).
  void OpenVipBounsRewardInfo();

  // Replaces the grade-up popup by the reward-girl popup of that grade.
  void closevipgrade_openvipgetgirl(int32_t aftervipgrade, int32_t girllevel);

  // The VIP progress popup of the record `vipRewardPopup`; not while a message box is open.
  void ShowVipRewardPopup(std::string vipGrade, std::string vipTotalCrystal, std::string vipBeforeTotalCrystal,
                          std::string showPostDesc);
};
