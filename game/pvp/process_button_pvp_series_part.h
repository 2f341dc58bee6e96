#pragma once

#include <cstdint>
#include <string>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonPvpSeriesPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonPvpSeriesPart> = true;

// The five- and ten-fight PvP series: the starts, the boards, the cost popups of the ten.
// Their count popup is the PvP state's `UseCountCheck`.
class ProcessButtonPvpSeriesPart {
 public:
  void StartPVP5();
  void StartPVP10(int32_t multiple);
  void InitResultPVP5();
  void InitResultPVP10();
  void OpenStartPVP10Popup1(std::string multiple);
  void OpenStartPVP10PopupMultipleCount();
  void OpenStartPVP10PopupLastCheck(bool bYes, std::string multiple);
  // "BtnUse" of the count popup: the series at the chosen multiple.
  void UseMultipleCount();
  void CloseStartPVP10PopupMultipleCount();
  void OpenStartPVP10MultipleCountRule();

  // The ten-fight series' entry check and cost popup.
  void OpenStartPVP10Popup();
  // The series panels' Close and Back buttons.
  void OnClickCloseResultPVP5();
  void OnClickCloseResultPVP10();
};
