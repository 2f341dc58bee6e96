#include "support/harness/template_lookups.h"

#include <utility>

#include "engine/ui/grid.h"
#include "game/client/widgets/scroll_wrapper.h"

namespace test_support {

TemplateLookups::TemplateLookups() {
  m_previousInstance = eng::ui::set_instance_observer([this](const eng::ui::UiTemplate& source, eng::Object& root) {
    Instance(source, root);
    if (m_previousInstance) m_previousInstance(source, root);
  });
  m_previousMiss = eng::set_lookup_miss_observer([this](const eng::Object& deepest, std::string_view rest) {
    Miss(deepest, rest);
    if (m_previousMiss) m_previousMiss(deepest, rest);
  });
}

TemplateLookups::~TemplateLookups() {
  eng::set_lookup_miss_observer(std::move(m_previousMiss));
  eng::ui::set_instance_observer(std::move(m_previousInstance));
}

void TemplateLookups::Clear() {
  m_gaps.clear();
  m_seen.clear();
}

void TemplateLookups::Instance(const eng::ui::UiTemplate& source, eng::Object& root) {
  auto& known = m_sources[source.file()];
  if (known == nullptr || known->parsed != &source) {
    auto made = std::make_shared<Source>();
    made->parsed = &source;
    for (std::string& path : source.paths()) made->paths.insert(std::move(path));
    known = std::move(made);
  }
  // Keyed by handle: an object made later in a destroyed root's slot has another generation.
  m_instances[root.handle()] = Built{source.file(), known};
}

void TemplateLookups::Miss(const eng::Object& deepest, std::string_view rest) {
  std::vector<const std::string*> names;
  const Built* built = nullptr;
  for (const eng::Object* o = &deepest; o != nullptr; o = o->parent()) {
    const auto it = m_instances.find(o->handle());
    if (it != m_instances.end()) {
      built = &it->second;
      break;
    }
    names.push_back(&o->name());
  }
  // A list's children are the rows the code put there, not the template's.
  if (built == nullptr || deepest.get<eng::ui::Grid>() != nullptr || deepest.get<ScrollWrapper>() != nullptr) return;
  std::string path;
  for (auto it = names.rbegin(); it != names.rend(); ++it) path += (path.empty() ? "" : "/") + **it;
  // Below an object the code made itself (a row, a child it added) the template has no say.
  if (!built->source->paths.contains(path)) return;
  path += (path.empty() ? "" : "/") + std::string(rest);
  if (built->source->paths.contains(path)) return;
  std::string gap = built->file + " has no \"" + path + "\"";
  if (m_seen.insert(gap).second) m_gaps.push_back(std::move(gap));
}

}  // namespace test_support
