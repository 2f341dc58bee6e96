#pragma once

#include <cstdint>
#include <string>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonSteppedCountsPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonSteppedCountsPart> = true;

// The stepped count popups (in `UseCountCheck`): the guild scout's transfer cost and the boss
// power-up.
class ProcessButtonSteppedCountsPart {
 public:
  // The guild scout's transfer cost (multiples of 50 from `Min`) and the boss power-up (steps
  // of the material count per use). Both return `Min` with no popup.
  std::string GetUseCountAllforGuildScout(std::string Min);
  void UpdateUseCountAllforGuildScout(std::string Min);
  // Opens the power-up count; with materials counted in tens, fewer than ten opens nothing.
  void ClickCountDimentionCrackPowerUp(std::string stdGoodsId, std::string stdMaxCount, std::string girlindex,
                                       std::string isUseAll, std::string materialCount, std::string PowerUpMaterialType,
                                       bool isOnePunch);
  // Fills the power-up popup; false (and the popup closed) when no use fits the maximum.
  bool UpdateInitforPowerUP(std::string stdgoodtypeid, std::string stdMaxCount, std::string Min, std::string stepBase);
  std::string GetUseCountAllforPowerUP(std::string Min, std::string stepBase);
  void UpdateUseCountAllforPowerUP(std::string Min, std::string stepBase);
  void StepPowerUpCount(int32_t direction);
  void PowerUpUse();

 private:
  // The open power-up popup: its minimum, step, slider steps up and down, and request.
  struct PowerUp {
    std::string min = "1", step = "1", girl, materialType, useAll;
    double up = 1, down = 1;
    bool onePunch = false;
  } powerUp;
};
