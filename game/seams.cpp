/*
 * Holds the single observer and hands each reached seam first to the debug log, then to that
 * observer.
 */
#include "game/seams.h"

#include <utility>

#include "engine/core/log.h"

namespace seams {
namespace {

// Built on first use, so a seam reached during static initialisation still finds a constructed
// observer.
Observer& ObserverSlot() {
  static Observer observer;
  return observer;
}

}  // namespace

Observer SetSeamObserver(Observer observer) { return std::exchange(ObserverSlot(), std::move(observer)); }

bool Heard() { return eng::log_level() <= eng::LogLevel::debug || ObserverSlot(); }

void Reached(std::string_view name, std::string_view args) {
  const std::string call = fmt::format("{}({})", name, args);
  eng::log_debug("seam {}", call);
  // A copy: the observer may replace itself.
  if (Observer observer = ObserverSlot()) observer(call);
}

}  // namespace seams
