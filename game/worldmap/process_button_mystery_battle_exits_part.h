#pragma once

#include "engine/ui/object_ref.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonMysteryBattleExitsPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonMysteryBattleExitsPart> = true;

// The ways out of a mystery-dungeon fight on the UI controller.
class ProcessButtonMysteryBattleExitsPart {
 public:
  // The ways out of a mystery-dungeon fight (mystery_battle_exits.cpp): the kill panel's back
  // to the main page (`MysteryDungeonGetMainInfo`) and the close button's back to the support
  // info (`MysteryDungeonRequestSupportInfo`); each destroys the fight screen when present.
  void OnClickCloseToMysteryMainPage(eng::ui::ObjectRef obj);
  void OnExitMysteryDungeonBattleField(eng::ui::ObjectRef obj);
};
