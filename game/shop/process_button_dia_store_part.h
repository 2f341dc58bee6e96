#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/object_ref.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonDiaStorePart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonDiaStorePart> = true;

// The diamond package store of the UI controller: its normal and event tabs.
class ProcessButtonDiaStorePart {
 public:
  // The tab the store opens on.
  std::string diaPackageIndex = "1";
  // The two lists; nothing while the store is closed.
  void UpdatediaBuyPackage();
  // The tabs ("1" normal, "2" event); any other tab hides both lists.
  void switchdiapackage(std::string tab);

  // The diamond package store (`diapackageobj`): the rows listed on its two tabs.
  std::vector<int32_t> diaBuyPackageList, diaBuyPackageList2;
  void OnRefreshBuyPackage1(eng::ui::ObjectRef item, int32_t Index);
  void OnRefreshBuyPackage2(eng::ui::ObjectRef item, int32_t Index);

  // The builds of its screens (the screen switch calls them by state).
  eng::Object* Build_diapackage(std::string actionvalue);

  // Its frame or once-a-second section (game/ui/frame_sections.cpp runs them in order).
  void TickDiaPackages(int64_t now);
};
