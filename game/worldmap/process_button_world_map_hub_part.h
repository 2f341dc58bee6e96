#pragma once

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"
#include "game/ui/process_button_redpoint_part.h"

class ProcessButtonWorldMapHubPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonWorldMapHubPart> = true;

// The world map's and the lobby menu's spots and badges on the UI controller.
class ProcessButtonWorldMapHubPart {
 public:
  // The world map's spot of a kind (the picnic pages' for the two skill kinds, the market
  // screen itself for `market`); null when its screen is closed or the spot is missing.
  eng::Object* GetMenu_WorldMap(ProcessButtonRedPointPart::worldMapType type);
  // Shows the spot's "On" child (isOn) or the spot itself as `flag` says; no spot, nothing.
  void SetWorldMapReddot(ProcessButtonRedPointPart::worldMapType type, bool flag, bool isOn);
  void SetDirtyFightRedBadge(ProcessButtonRedPointPart::worldMapType type, bool flag);
  // The lobby menu element of a kind: the fixed buttons for charge, search and the diamond
  // shop, none for the store, else the first of the four lobby grids' children whose label
  // (the purchase grid: icon sprite) is the `lobbymenu` row's. Null when there is none.
  eng::Object* GetMenu_Lobby(ProcessButtonRedPointPart::menulobbytype type);
  // The element's tutorial glow "tutorialeffect"; no element, nothing.
  void SetMenueffect(ProcessButtonRedPointPart::menulobbytype type, bool flag);
};
