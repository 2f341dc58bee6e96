#pragma once

#include <string>
#include <string_view>

#include "game/net/request_kinds.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonTentActionsPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonTentActionsPart> = true;

// The picnic tent's actions on the UI controller.
class ProcessButtonTentActionsPart {
 public:
  // The tent's actions (picnic/tent_actions.cpp). The parameter is ','-separated: the tent
  // and the seat (the seat fight adds the seated player's name and power).
  void OnClickTentJoin(std::string param);
  void OnClickSeatFight(std::string param);
  void OnClickUseTentGuardItem(std::string param);
  void OnClickBreakEgg(Totalpacket_type type, std::string value, std::string value2);
  // The experience popups; false when the record cannot be applied.
  bool PicnicExpPopup(std::string_view st, std::string_view data);
  void ClosePicnicGetExpWindow();
};
