#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/type_name.h"

// The children of one open screen that a periodic job writes, looked up once per screen
// object rather than on every run. The first ask for a path after the screen object
// changed uses the logging look-up (so a template that lacks the path fails tests, once);
// later asks return the kept handle, and a child destroyed meanwhile is looked up again
// silently. Optional children use `TryGet`, which never logs.
class ScreenParts {
 public:
  eng::Object* Get(eng::Object& screen, std::string_view path) { return Resolve(screen, path, true); }
  eng::Object* TryGet(eng::Object& screen, std::string_view path) { return Resolve(screen, path, false); }

  // The same, then the first component T on that child (null when it has none; the
  // logging form says so once).
  template <class T>
  T* Get(eng::Object& screen, std::string_view path) {
    eng::Object* child = Get(screen, path);
    if (child == nullptr) return nullptr;
    if (T* component = child->get<T>()) return component;
    ReportMissingComponent(screen, path, eng::ui::type_name<T>());
    return nullptr;
  }
  template <class T>
  T* TryGet(eng::Object& screen, std::string_view path) {
    eng::Object* child = TryGet(screen, path);
    return child != nullptr ? child->get<T>() : nullptr;
  }

 private:
  struct Entry {
    std::string path;
    eng::Handle<eng::Object> child;
    bool reported = false;
    bool componentReported = false;
  };
  eng::Object* Resolve(eng::Object& screen, std::string_view path, bool logMissing);
  void ReportMissingComponent(eng::Object& screen, std::string_view path, std::string_view type);

  eng::Handle<eng::Object> m_screen;
  std::vector<Entry> m_entries;
};
