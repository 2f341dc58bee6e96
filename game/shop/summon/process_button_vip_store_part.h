#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/clock.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"
#include "game/ui/screen_parts.h"

class ProcessButtonVipStorePart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonVipStorePart> = true;

// The summon store screen of the UI controller: its VIP card, mileage gauge and products, and
// its weekly redraw.
class ProcessButtonVipStorePart {
 public:
  // The VIP store's mileage gauge: the value it climbs to, the value shown, the gauge's
  // full value, the VIP grade and the seconds the climb has run.
  int32_t vipmileageCurvalue = 0, vipmileageLastvalue = 0, vipmileageMax = 0, vipmileagegrade = 0;
  float vipTime = 0;

  // The summon store's sale list, as the server last sent it.
  std::string VipStoreSalingList;

  // The summon store screen, its close returning as the action value says.
  void ShowVipStore(std::string actionvalue);

  // The VIP store's mileage buttons: `PT_VIPmileage` with "1", "2" or "3".
  void sendvipmileage(std::string mileagetype);

  // The summon store's VIP card, gauge and products: the card slots read, then the list
  // rebuilt (drawn and stored on the server when none is kept).
  void updatevipmileage();
  void LoadVipStore();
  void DrawVipProduct(eng::Object* row, int32_t id, size_t position, int32_t playerClass);

  // The builds of its screens (the screen switch calls them by state).
  eng::Object* Build_vipstore(std::string actionvalue);
  eng::Object* Build_vipGradeStore(std::string actionvalue);

  // Frame and once-a-second sections (game/ui/frame_sections.cpp runs them in order).
  void UpdateVipMileage(float dt);
  void UpdateVipStoreWeek(eng::Micros now);
  ScreenParts vipParts;
};
