#pragma once

#include "engine/ui/object_ref.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonMysteryClosePart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonMysteryClosePart> = true;

// The mystery dungeon screens' close buttons on the UI controller (mystery_entry.cpp).
class ProcessButtonMysteryClosePart {
 public:
  void DestroyMysteryDungeonObj(eng::ui::ObjectRef obj);
  void DestroyMysteryDungeonObj_Lobby(eng::ui::ObjectRef obj);
};
