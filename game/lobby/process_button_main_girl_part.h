#pragma once

#include <cstdint>
#include <string>

#include "engine/core/routine.h"
#include "engine/ui/object_ref.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonMainGirlPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonMainGirlPart> = true;

// The lobby girl: her line, her present and her friendship timer, and the choice of
// another girl to stand in the lobby.
class ProcessButtonMainGirlPart {
 public:
  // True while a talk line is up; the fade that takes it down.
  bool istalkballoon = false;
  eng::RoutineRef talkballonalphacourtine;

  void maingirlmentrefresh();
  void ClickMainGirlPresent();
  // Runs as a repeating timer while the lobby shows her present's stage.
  void UpdateLobbyGirlTime();
  // Makes a found girl (type 1) or an owned girl (type 2) of record `index` the lobby's.
  void click_relation_choiemaingirl(eng::ui::ObjectRef obj, int32_t index, int32_t type);
  // Her line for an open red dot of `kind` (`redpointtype_`): the empty text during a
  // tutorial, for a dot that is off and for a kind without a line.
  std::string RedDotTalkLine(int32_t kind);

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);

 private:
  eng::Routine FadeTalkBalloon();
};
