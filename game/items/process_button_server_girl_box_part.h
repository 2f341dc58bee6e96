#pragma once

#include <cstdint>
#include <string>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonServerGirlBoxPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonServerGirlBoxPart> = true;

// The girl box the server fills, and its choice.
class ProcessButtonServerGirlBoxPart {
 public:
  // Its box type, chosen entry (from 1) and girl. Its popup is
  // the screens part's `selectSomeGirl`.
  int32_t selectSomeGirlBoxType = 0, selectSomeGirlBox = 0, selectSomeGirlID = 0;
  // Opens the box with the girl ids joined by '_'; ids that are not numbers are left out.
  void ShowPopupSelectBox_SomeGirl(std::string boxType, std::string boxData);
  void OnClickSelectSomeGirl(int32_t n, int32_t girlId);
  void OnClickSelectSomeGirlBox();
  void CloseSelectSomeGirlBoxPopup();
  void UpdateSelectSomeGirlBoxGirlsState();
};
