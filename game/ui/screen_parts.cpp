/*
 * Searches the kept entries by path and asks the screen only for a new path or a dead handle.
 */
#include "game/ui/screen_parts.h"

#include "engine/core/log.h"

eng::Object* ScreenParts::Resolve(eng::Object& screen, std::string_view path, bool logMissing) {
  if (m_screen.get() != &screen) {
    m_screen = &screen;
    // The entries hold children of the previous screen, so the same path must not find them.
    m_entries.clear();
  }
  for (Entry& entry : m_entries) {
    if (entry.path != path) continue;
    if (eng::Object* child = entry.child.get()) return child;
    eng::Object* again = screen.try_find(path);
    entry.child = again;
    // A path first asked for through TryGet is not yet reported, so a later Get that misses still
    // logs once.
    if (again == nullptr && logMissing && !entry.reported) {
      entry.reported = true;
      screen.find(path);  // the diagnosis, once
    }
    return again;
  }
  eng::Object* child = logMissing ? screen.find(path) : screen.try_find(path);
  // A miss is kept too, as a null handle.
  m_entries.push_back({std::string(path), child, logMissing && child == nullptr});
  return child;
}

void ScreenParts::ReportMissingComponent(eng::Object& screen, std::string_view path, std::string_view type) {
  for (Entry& entry : m_entries) {
    if (entry.path != path || entry.componentReported) continue;
    entry.componentReported = true;
    eng::log_error("{}: \"{}\" has no {}", screen.path(), path, type);
  }
}
