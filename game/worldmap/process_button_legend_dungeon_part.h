#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/handle.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonLegendDungeonPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonLegendDungeonPart> = true;

// The legend dungeon's entry and the player's standing in each kind on the UI controller.
class ProcessButtonLegendDungeonPart {
 public:
  std::map<int32_t, std::string> legenddungeonUserInfo;
  std::map<int32_t, bool> legenddungeonEndturn, legenddungeonItemUseable;
  // The legend dungeon's pane from the start reply, handed to the battle (kinds 1 to 3 and 7
  // to 9 normal, 4 Total; other kinds get the pane and no battle), and its tear-down.
  eng::Handle<eng::Object> LegendDungeonObj;
  void EnterLegendGirlDungeon(std::string type, bool IsEnterTime);
  void CloseLegendGirlDungeon();

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);
};
