// UI templates: parse, load, instantiate into a fresh world, list the bound handlers,
// dump the tree, tap every button, run frames.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/dump.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/handler_check.h"
#include "engine/ui/handlers.h"
#include "engine/ui/ui_template.h"

namespace fuzzui {

enum class Mode { none = 0, open = 10 };

// A behaviour with one handler per argument kind, so that bindings and set-up calls in
// the seeds resolve and run; Close destroys its object mid-build or mid-click.
class Probe : public eng::Component {
 public:
  void Plain() {}
  void Mixed(bool, std::int32_t, std::int64_t, float, std::string, eng::ui::ObjectRef o, Mode) {
    if (eng::Object* obj = o.get()) (void)obj->name();
  }
  void Close() { object().destroy(); }
  void Spawn(std::string name) { object().create_child(std::move(name)); }

  static void bind_handlers(eng::ui::Handlers<Probe>& table) {
    table.add<&Probe::Plain>("Plain")
        .add<&Probe::Mixed>("Mixed")
        .add<&Probe::Close>("Close")
        .add<&Probe::Spawn>("Spawn");
  }
};

}  // namespace fuzzui

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

// One object a line, whatever the template's names and texts hold: control characters
// are escaped, other bytes pass.
void check_dump(const std::string& dump) {
  for (char ch : dump) {
    const auto c = static_cast<unsigned char>(ch);
    check(c == '\n' || (c >= 0x20 && c != 0x7F));
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::set_log_sink([](const eng::LogRecord&) {});
  eng::ui::handlers<fuzzui::Probe>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto parsed = eng::ui::UiTemplate::parse("ui/Fuzz.json", text);
  if (auto* e = std::get_if<eng::ui::TemplateError>(&parsed)) {
    check(e->pos.line >= 1 && e->pos.column >= 1 && !e->message.empty());
    return 0;
  }
  eng::ui::TemplateLibrary library;
  check(library.load("ui/Fuzz.json", text));

  eng::World world;
  eng::Object& parent = world.create("UI Root");
  check(library.instantiate("ui/Fuzz.json", &parent) != nullptr);
  check(library.instantiate("ui/Fuzz.json", nullptr) != nullptr);
  world.frame(16'667);
  (void)eng::ui::bound_methods(world, &library);
  check_dump(eng::dump_tree(world));

  std::vector<eng::ui::Button*> buttons;
  for (std::size_t i = 0; i < world.root_count(); ++i) world.root(i)->get_all_in_children(buttons);
  std::vector<eng::Handle<eng::Object>> targets;
  for (eng::ui::Button* b : buttons) targets.push_back(b->object().handle());
  for (const auto& t : targets) {
    world.input().touch(t);
    world.frame(16'667);
  }
  world.frame(1'000'000);
  check_dump(eng::dump_tree(world));
  return 0;
}
