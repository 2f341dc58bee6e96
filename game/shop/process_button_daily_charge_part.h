#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/object_ref.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonDailyChargePart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonDailyChargePart> = true;

// The daily charge screen of the UI controller: its day and continuity tabs.
class ProcessButtonDailyChargePart {
 public:
  // The tab the screen opens on.
  std::string dailyPackageIndex = "1";

  // The day list and continuity rows; each does nothing while the screen is closed.
  void UpdateDailyCharge();
  void updatedailycharge(std::string chargedata);

  // The continuity dot from the server's day states ('#' list, "1" a waiting day).
  void UpdateDailyChargeContinuityRedPoint(std::string chargedata);

  // Asks for the daily-charge continuity of the current daily-charge key.
  void GetDailyChargeContinuity();

  // Resets the daily package's tab to "1" and goes to the lobby; bound by name.
  void CloseDailyPackage();

  // The tabs of the screen ("1" day, "2" continuity); any other tab hides both lists.
  void switchdailypackage(std::string tab, int32_t firstEnter);

  // The daily charge screen (`dailypackageobj`): the day tab's packages (the rows of
  // `dailypackage` in the day group, in table order) and the continuity tab's day rewards.
  std::vector<int32_t> dailyChargeList;

  // The day tab's group: "1" while no ranking event runs, else `dailyPackage`.
  std::string DailyPackageGroup() const;

  // The continuity group: the server's `dailyCharge_new`, else the ranking event's
  // `dailyCharge`; for drawing, "1" when both are empty.
  std::string DailyChargeGroup(bool forDrawing) const;
  void OnRefreshDailyCharge(eng::ui::ObjectRef obj, int32_t Index);
  void OnClickDailyPackage(eng::ui::ObjectRef obj, std::string index);

  // Draws continuity row `i` into `grid` when its group is `eventdaycount`; false at the
  // end of the table.
  bool updateupdatedailycharge(int32_t i, const std::string& eventdaycount, eng::Object* grid,
                               const std::vector<std::string>& chargedatas);

  // The builds of its screens (the screen switch calls them by state).
  eng::Object* Build_dailypackage(std::string actionvalue);

  // Its frame or once-a-second section (game/ui/frame_sections.cpp runs them in order).
  void TickDailyPackages(int64_t now);
};
