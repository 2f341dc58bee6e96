#pragma once

#include <cstdint>
#include <string>

#include "engine/core/routine.h"
#include "engine/ui/object_ref.h"
#include "game/net/request_kinds.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonEventPlayPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonEventPlayPart> = true;

// The event play screen: its store, the item uses and their delayed hit, and the event
// tutorial's hits.
class ProcessButtonEventPlayPart {
 public:
  int32_t eventstorecount = 5;
  bool bfirsteventstorecount = true;
  // The event play screen's hit: the press effect on `obj` (and the theme's shot on `obj2`)
  // plays, and `type` goes with the three values `time` seconds later.
  void delaysendtotalpacketobj(float time, eng::ui::ObjectRef obj, eng::ui::ObjectRef obj2, Totalpacket_type type,
                               std::string value, std::string value2, std::string value4);

  // Event-tutorial hits counted on the device; never lowered.
  int32_t tutorialHitCount = 0;
  // The tutorial-clear request went out since the play screen was built.
  bool tutorialClearSent = false;

  // The play screen's refresh: the store products, the current item, the use buttons, the
  // coin and result-window buttons, then the tutorial or the theme progress. Nothing without
  // an event or a play screen.
  void updaterankingeventstore();
  // Opens the diamond store on `index`; an open daily-charge popup then closes back to the
  // play information.
  void OnClickBuyEventItem(std::string index);
  // Uses every held event item; a message box when none is held.
  void OnClickRankingEventBtnALL(eng::ui::ObjectRef obj, eng::ui::ObjectRef obj2, std::string flag);
  // The use request after `time` seconds (the tutorial counts its hit instead).
  eng::Routine _delaysendtotalpacketobj(float time, eng::ui::ObjectRef obj, eng::ui::ObjectRef obj2,
                                        Totalpacket_type type, std::string value, std::string value2,
                                        std::string value3);
};
