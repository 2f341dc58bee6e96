// The sub-event rotation package look-ups: they keep today's schedule entry on the
// controller, so they live with the events rather than with the tables.
#include <string>

#include "engine/core/handle.h"
#include "game/data/game_data_manager.h"
#include "game/data/lookups/row_scan.h"
#include "game/data/player/device_time.h"
#include "game/events/process_button_event_data_part.h"
#include "game/ui/process_button_fwd.h"

using GDM = GameDataManager;
using row_scan::CellIs;
using row_scan::EveryRow;
using row_scan::RowsUntilEmpty;

// Picks today's row of the second schedule, keeps it on the controller and then answers from the
// kept texts: the daily-package flag must be "1" and a package row must have the template index as
// its Type. GetSubEventRotationPackageStartBillingIndex reads the template kept here and does not
// scan the schedule itself. With no live controller the answer is still worked out, but nothing is
// kept.
bool GameDataLookups::IsOpenSubEventRotationPackage() {
  using C = GDM::rankingeventschdule_;
  const auto& schedule = GDM::rankingeventschedule2;
  ProcessButton* ui = LiveProcessButton();
  // Today's entry as the controller last saw it; a scan that finds none leaves it.
  std::string row_text =
      ui != nullptr ? PartOf<ProcessButtonEventDataPart>(*ui).rankingeventschduleindex2 : std::string();
  std::string index = ui != nullptr ? PartOf<ProcessButtonEventDataPart>(*ui).rankingeventindex2 : std::string();
  std::string package = ui != nullptr ? PartOf<ProcessButtonEventDataPart>(*ui).rankingeventPackage2 : std::string();
  const int64_t now = devicetime::Now();
  RowsUntilEmpty(schedule, C::index, [&](int32_t row) {
    auto start = devicetime::Parse(schedule(row, C::startdate));
    auto end = devicetime::Parse(schedule(row, C::enddate));
    // A row without two readable dates is passed over. The end gets 86400 seconds, one day, on
    // top: an end date read as midnight on the 10th still matches at midnight on the 11th and
    // fails one second later.
    if (!start || !end || *start > now || *end + 86400 < now) return false;
    row_text = std::to_string(row);
    index = schedule(row, C::templateindex);
    package = schedule(row, C::dailyPackage);
    return true;
  });
  if (ui != nullptr) {
    PartOf<ProcessButtonEventDataPart>(*ui).rankingeventschduleindex2 = row_text;
    PartOf<ProcessButtonEventDataPart>(*ui).rankingeventindex2 = index;
    PartOf<ProcessButtonEventDataPart>(*ui).rankingeventPackage2 = package;
  }
  if (package != "1") return false;
  bool offered = false;
  EveryRow(GDM::subEventRotationPackage, [&](int32_t row) {
    // The flag is overwritten on each visited row, so the answer relies on the scan ending at the
    // first match.
    return offered = CellIs(GDM::subEventRotationPackage(row, GDM::SubEventRotationPackage_::Type), index);
  });
  return offered;
}

std::string GameDataLookups::GetSubEventRotationPackageStartBillingIndex() {
  using C = GDM::SubEventRotationPackage_;
  const ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr) return {};
  // An empty template is compared like any other text.
  const std::string& current = PartOf<ProcessButtonEventDataPart>(*ui).rankingeventindex2;
  std::string found;
  EveryRow(GDM::subEventRotationPackage, [&](int32_t row) {
    if (!CellIs(GDM::subEventRotationPackage(row, C::Type), current)) return false;
    found = GDM::subEventRotationPackage(row, C::StartBillingIndex);
    return true;
  });
  return found;
}
