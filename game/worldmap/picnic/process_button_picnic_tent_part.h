#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonPicnicTentPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonPicnicTentPart> = true;

// The picnic's tent screen on the UI controller, with the tents' trap and seat marks.
class ProcessButtonPicnicTentPart {
 public:
  std::array<int32_t, 3> TentTrapInfo{};
  std::array<bool, 3> TentinUser{};
  bool picnicFirstInput = true;
  // The tent screen (picnic/tent_screen.cpp): asked for by tent number, built by its
  // record, left for the page or the world map. `canSeeTrap`: the player is the tent's
  // master or sits in it, so its trap positions may show.
  bool canSeeTrap = false;
  void OnClickTent(std::string tentIndex);
  void OnClickSeat(std::string index);
  void ClosePicnicTent();
  // The tent record's steps: the tent (false when the record cannot be applied), its
  // history, and the experience labels of the open tent.
  bool PicnicTentBuild(std::string_view data);
  bool PicnicTentHistory(std::string_view data);
  bool PicnicTentExp(std::string_view data);
};
