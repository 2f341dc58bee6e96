// The look-ups that keep or read state of the UI controller: the sub-event rotation
// package (today's schedule entry lives on the controller) and the main girl's red-dot
// lines (they read the controller's red points). The controller hands them its side at
// set-up (`GameDataLookups::controller`).
#include <optional>
#include <string>

#include "game/data/game_data_manager.h"
#include "game/data/lookups/row_scan.h"
#include "game/data/player/device_time.h"

using GDM = GameDataManager;
using row_scan::CellIs;
using row_scan::EveryRow;
using row_scan::RowsUntilEmpty;

GameDataLookups::Controller& GameDataLookups::controller() {
  static Controller hooks;
  return hooks;
}

bool GameDataLookups::IsOpenSubEventRotationPackage() {
  using C = GDM::rankingeventschdule_;
  const auto& schedule = GDM::rankingeventschedule2;
  const std::optional<SubEventEntry> kept =
      controller().subEventEntry ? controller().subEventEntry() : std::optional<SubEventEntry>();
  // Today's entry as the controller last saw it; a scan that finds none leaves it.
  std::string row_text = kept ? kept->row : std::string();
  std::string index = kept ? kept->index : std::string();
  std::string package = kept ? kept->package : std::string();
  const int64_t now = devicetime::Now();
  RowsUntilEmpty(schedule, C::index, [&](int32_t row) {
    auto start = devicetime::Parse(schedule(row, C::startdate));
    auto end = devicetime::Parse(schedule(row, C::enddate));
    if (!start || !end || *start > now || *end + 86400 < now) return false;
    row_text = std::to_string(row);
    index = schedule(row, C::templateindex);
    package = schedule(row, C::dailyPackage);
    return true;
  });
  if (kept) {
    kept->row = row_text;
    kept->index = index;
    kept->package = package;
  }
  if (package != "1") return false;
  bool offered = false;
  EveryRow(GDM::subEventRotationPackage, [&](int32_t row) {
    return offered = CellIs(GDM::subEventRotationPackage(row, GDM::SubEventRotationPackage_::Type), index);
  });
  return offered;
}

std::string GameDataLookups::GetSubEventRotationPackageStartBillingIndex() {
  using C = GDM::SubEventRotationPackage_;
  const std::optional<SubEventEntry> kept =
      controller().subEventEntry ? controller().subEventEntry() : std::optional<SubEventEntry>();
  if (!kept) return {};
  const std::string& current = kept->index;
  std::string found;
  EveryRow(GDM::subEventRotationPackage, [&](int32_t row) {
    if (!CellIs(GDM::subEventRotationPackage(row, C::Type), current)) return false;
    found = GDM::subEventRotationPackage(row, C::StartBillingIndex);
    return true;
  });
  return found;
}

std::string GameDataLookups::getSystemStringforReddot(int32_t kind) {
  return controller().redDotLine ? controller().redDotLine(kind) : std::string();
}
