/*
 * Times three stages in the life of a UI template: parsing its JSON, building and destroying the
 * screen it describes, and sending a click to a handler. The first two share a generated list
 * template that names the Screen component as its behaviour and click target; the click benchmark
 * binds a button to Screen directly. Each one checks its result after the timed loop, so a refused
 * template, a missing row or a lost click is reported as an error.
 */
#include "bench/support/checks.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_template.h"

#include <benchmark/benchmark.h>

#include <fmt/format.h>

// Templates name handler classes with their namespaces, so this one has a named one.
namespace bench_ui {

class Screen : public eng::Component {
public:
    int clicks = 0;
    // Adds the index instead of counting calls, so the sum also shows that the argument arrived
    // intact.
    void OnItem(std::int32_t index, const std::string& /*tab*/) { clicks += index; }
    static void bind_handlers(eng::ui::Handlers<Screen>& t) { t.add<&Screen::OnItem>("OnItem"); }
};

}  // namespace bench_ui

namespace {

using bench_ui::Screen;

// A list screen of `items` rows, each a button with a label, a sprite and a tween, as the
// inventory and shop lists are built.
std::string list_template(int items) {
    // With rows 80 high, the content height of 8000 fits exactly the 100 items the benchmarks ask
    // for.
    std::string objects = R"("List": {"scroll_view": {"content": [600, 8000]}, "grid": {"cell": [600, 80]}})";
    for (int i = 0; i < items; ++i) {
        // Each row brings its own leading comma, so the text stays valid JSON for zero items too.
        objects += fmt::format(
            R"(, "List/Item{0}": {{"sprite": {{"atlas": "Common", "sprite": "slot_bg"}}, "button": {{"click": [)"
            R"({{"class": "bench_ui::Screen", "method": "OnItem", "args": [{0}, "all"]}}]}},)"
            R"( "tweens": [{{"kind": "scale", "from": [0.9, 0.9], "to": [1, 1], "duration": 0.2}}]}})"
            R"(, "List/Item{0}/Name": {{"label": {{"text": "[ffcc00]Item {0}[-]", "font_size": 18}}}})",
            i);
    }
    return fmt::format(R"({{"name": "Inventory", "behaviours": ["bench_ui::Screen"], "objects": {{{}}}}})", objects);
}

void BM_ParseTemplate(benchmark::State& state) {
    const std::string text = list_template(static_cast<int>(state.range(0)));
    bool parsed_ok = false;
    for (auto _ : state) {
        auto parsed = eng::ui::UiTemplate::parse("ui/Inventory.json", text);
        benchmark::DoNotOptimize(parsed);
        // Keeps the outcome of the last parse only, for the check after the loop.
        parsed_ok = std::holds_alternative<std::shared_ptr<const eng::ui::UiTemplate>>(parsed);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    bench::Check(state, parsed_ok, "the template was refused");
}
BENCHMARK(BM_ParseTemplate)->Arg(100);

void BM_InstantiateTemplate(benchmark::State& state) {
    eng::World world;
    eng::ui::handlers<Screen>();
    const auto items = state.range(0);
    auto parsed = eng::ui::UiTemplate::parse("ui/Inventory.json", list_template(static_cast<int>(items)));
    // Guards the std::get below, which would throw if the parse had returned its other
    // alternative.
    if (!bench::Check(state, std::holds_alternative<std::shared_ptr<const eng::ui::UiTemplate>>(parsed),
                      "the template was refused")) {
        return;
    }
    const auto& tpl = *std::get<std::shared_ptr<const eng::ui::UiTemplate>>(parsed);
    eng::Object& root = world.create("UI Root");
    std::size_t rows = 0;
    for (auto _ : state) {
        eng::Object& screen = tpl.instantiate(&root);
        // The first child is the list, so this counts item buttons and not the Name labels beneath
        // them.
        rows = screen.child(0)->child_count();
        benchmark::DoNotOptimize(rows);
        screen.destroy();
        // Part of the timed work: without it destroyed screens would pile up under the root, which
        // the last check expects to be empty.
        world.frame(16'667);  // frees the destroyed screen
    }
    if (bench::CheckCount(state, "rows of the built list", rows, static_cast<std::size_t>(items))) {
        bench::CheckCount(state, "screens left after the frames", root.child_count(), std::size_t{0});
    }
}
BENCHMARK(BM_InstantiateTemplate)->Arg(100);

// One click through the handler table: name look-up, strict conversion, call.
void BM_Click(benchmark::State& state) {
    eng::World world;
    Screen& screen = world.create("Screen").add<Screen>();
    eng::ui::Button& button = world.create("Btn").add<eng::ui::Button>();
    eng::ui::bind_click(button, screen, "OnItem", 3, std::string("all"));
    for (auto _ : state) button.click();
    benchmark::DoNotOptimize(screen.clicks);
    // Index 3 makes each click count: 5 iterations must give 15.
    bench::CheckCount(state, "the handler's sum of clicked indices", static_cast<std::int64_t>(screen.clicks),
                      3 * static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_Click);

}  // namespace
