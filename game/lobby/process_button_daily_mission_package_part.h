#pragma once

#include <cstdint>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonDailyMissionPackagePart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonDailyMissionPackagePart> = true;

// The daily mission window's paid package: its five boxes, their rewards and the purchase.
class ProcessButtonDailyMissionPackagePart {
 public:
  // The paid package's five boxes and its purchase button.
  void updatedailymissionpackage();
  void OpenDailyMissionPackage();
  // `box` counts from 0.
  void SendDailyMissionPackage(int32_t box);
  void OpenDailymissionPackageReward(int32_t box);
};
