/*
 * Records handler calls as text, one entry per call appended to `calls`, so a test can compare a
 * whole sequence at once. The bind tables give the names under which bindings reach the methods.
 * ClickBindings looks from the other side: it prints what a button's click list would call,
 * without running it.
 */
#include "support/ui_recorder.h"

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/ui/button.h"

namespace uitest {

void Recorder::Plain() { calls.push_back("Plain()"); }

void Recorder::OneInt(std::int32_t v) { calls.push_back(fmt::format("OneInt({})", v)); }

void Recorder::Two(std::int32_t v, const std::string& s) { calls.push_back(fmt::format("Two({},\"{}\")", v, s)); }

void Recorder::Three(std::int32_t a, std::int32_t b, std::int32_t c) {
    calls.push_back(fmt::format("Three({},{},{})", a, b, c));
}

// An object reference that resolves to nothing prints as null, the float keeps two decimals and
// the enum prints its number, so Screen::shop ends the text with 20.
void Recorder::Mixed(bool b, std::int64_t l, float f, std::string s, eng::ui::ObjectRef o, Screen e) {
    eng::Object* obj = o.get();
    calls.push_back(fmt::format("Mixed({},{},{:.2f},\"{}\",{},{})", b, l, f, s, obj ? obj->name() : "null",
                                static_cast<int>(e)));
}

void Recorder::OpenScreen(Screen s) { calls.push_back(fmt::format("OpenScreen({})", static_cast<int>(s))); }

void Recorder::CloseSelf() {
    // Recorded first, because the component must not be relied on once its object is destroyed.
    calls.push_back("CloseSelf()");
    object().destroy();
}

void Recorder::bind_handlers(eng::ui::Handlers<Recorder>& table) {
    table.add<&Recorder::Plain>("Plain")
        .add<&Recorder::OneInt>("OneInt")
        .add<&Recorder::Two>("Two")
        .add<&Recorder::Three>("Three")
        .add<&Recorder::Mixed>("Mixed")
        .add<&Recorder::OpenScreen>("OpenScreen")
        .add<&Recorder::CloseSelf>("CloseSelf");
}

void SubRecorder::Extra(std::int32_t v) { calls.push_back(fmt::format("Extra({})", v)); }

void SubRecorder::bind_handlers(eng::ui::Handlers<SubRecorder>& table) {
    // OneIntHere is a second name for the inherited method, so a call through it is still recorded
    // as OneInt(v).
    table.inherit<Recorder>().add<&SubRecorder::Extra>("Extra").add<&Recorder::OneInt>("OneIntHere");
}

}  // namespace uitest

namespace test_support {

std::string ClickBindings(const eng::Object* object) {
  if (object == nullptr) return "(missing)";
  const auto* button = object->get<eng::ui::Button>();
  if (button == nullptr) return "(no button)";
  std::string out;
  // Separators go in front of every item but the first: an entry A without arguments and an entry
  // B with x and y give "A(); B(x, y)".
  for (const auto& entry : button->on_click().entries()) {
    std::string args;
    for (const auto& arg : entry.args) args += (args.empty() ? "" : ", ") + arg.describe();
    out += (out.empty() ? "" : "; ") + entry.method + "(" + args + ")";
  }
  return out;
}

}  // namespace test_support
