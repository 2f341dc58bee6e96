#pragma once
// The object paths the code looked up in template instances that their templates lack: a
// silent look-up (try_find) that misses is as much a gap between a screen's code and its
// template as a logging one (find(), whose error line tests already fail on), and a screen
// drawn on the shipped content shows the gap as a widget left blank. Plain C++: usable
// without a test framework.
//
//   test_support::TemplateLookups lookups;
//   ... build and draw screens ...
//   lookups.Gaps()   // {"PurchaseEvent/SpecialPackage2 has no \"Product/OnOff/Product1/itemslot_items_0\""}
//
// A miss counts when the walk stopped at an object of a template instance (the nearest one
// above it) and that template has no object at the whole path from its root. A path the
// template has is no gap, even when the code destroyed or renamed that object since; a walk
// that stopped at an object the code made itself, at a list (a grid or a scroll wrapper,
// whose children are the code's rows) or in a tree no template built is not watched; nor is
// a probe (eng::probe), a look-up of a part an object may lack by design.
// Observers stack as the others do.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/lookup_miss.h"
#include "engine/core/object.h"
#include "engine/ui/ui_template.h"

namespace test_support {

class TemplateLookups {
 public:
  TemplateLookups();
  ~TemplateLookups();
  TemplateLookups(const TemplateLookups&) = delete;
  TemplateLookups& operator=(const TemplateLookups&) = delete;

  // Each gap once, in the order first met: "Folder/Asset has no \"path\"".
  const std::vector<std::string>& Gaps() const { return m_gaps; }
  void Clear();

 private:
  struct Source {
    const eng::ui::UiTemplate* parsed = nullptr;
    std::set<std::string, std::less<>> paths;
  };
  void Instance(const eng::ui::UiTemplate& source, eng::Object& root);
  void Miss(const eng::Object& deepest, std::string_view rest);

  // By template file, rebuilt when another parse of that file builds an instance.
  std::map<std::string, std::shared_ptr<const Source>, std::less<>> m_sources;
  struct Built {
    std::string file;
    std::shared_ptr<const Source> source;
  };
  std::map<eng::Handle<eng::Object>, Built> m_instances;
  std::vector<std::string> m_gaps;
  std::set<std::string, std::less<>> m_seen;
  eng::LookupMissObserver m_previousMiss;
  eng::ui::InstanceObserver m_previousInstance;
};

}  // namespace test_support
