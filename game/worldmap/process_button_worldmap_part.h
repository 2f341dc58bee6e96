#pragma once

#include <cstdint>
#include <string>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonWorldmapPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonWorldmapPart> = true;

// The world map part of the UI controller: the content builds of the screen switch, the
// confirmation dialog's check box and the dirty fight's way in. The world map's screens and
// contents have their own parts (process_button_worldmap_parts.h).
class ProcessButtonWorldmapPart {
 public:
  int32_t rewardRemainCount = -1;

  // The builds of the world-map screens (the screen switch calls them by state).
  eng::Object* Build_DimentionCrack(std::string actionvalue);
  eng::Object* Build_LegendGirlDungeonMenu(std::string actionvalue);
  eng::Object* Build_SpecialGirlEvent(std::string actionvalue);
  eng::Object* Build_HanRiverPicnicMain(std::string actionvalue);
  eng::Object* Build_DirtyFightPvP(std::string actionvalue);
  eng::Object* Build_mysteryDungeon(std::string actionvalue);
  eng::Object* Build_DirtyFightTotalEnter(std::string actionvalue);
  eng::Object* Build_costumeStore(std::string actionvalue);

  // The open confirmation dialog's don't-ask-again box shows setup flag `iVal` of the
  // player's `binary_setup`; no dialog open, nothing.
  void UpdateCheckBox(int32_t iVal);
  void OpenDirtyFightPvP();

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);
};
