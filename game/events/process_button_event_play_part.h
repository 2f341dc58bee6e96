#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/object_ref.h"
#include "game/net/request_kinds.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonEventPlayPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonEventPlayPart> = true;

// The event play screen's store count and its delayed hit.
class ProcessButtonEventPlayPart {
 public:
  int32_t eventstorecount = 5;
  bool bfirsteventstorecount = true;
  // The event play screen's hit: the press effect on `obj` (and the theme's shot on `obj2`)
  // plays, and `type` goes with the three values `time` seconds later.
  void delaysendtotalpacketobj(float time, eng::ui::ObjectRef obj, eng::ui::ObjectRef obj2, Totalpacket_type type,
                               std::string value, std::string value2, std::string value4);
};
