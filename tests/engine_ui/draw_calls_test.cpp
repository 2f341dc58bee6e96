/*
 * Checks how a panel sorts its widgets into draw calls and how effect settings are read from JSON
 * templates. The draw call tests build a panel with widgets, run a frame so that the draw calls
 * are made, and then compare their order, contents and render queues. The template tests parse
 * text into either a template or an error; a template is instantiated and its components
 * inspected, while an error is compared with its full message and position.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/draw_calls.h"
#include "engine/ui/renderers.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/widgets.h"
#include "support/world_fixture.h"

namespace {

using namespace eng::ui;

class DrawCallsTest : public WorldFixture {};

// Each widget is written as its depth, with '*' for one with a render callback; the draw
// calls come out as the widgets' names they hold.
TEST_F(DrawCallsTest, PanelsBatchWidgetsAndGiveCallbacksTheirOwnDrawCall) {
    struct Row {
        const char* name;
        std::vector<std::string> widgets;  // "name:depth", a trailing '*' for a callback
        std::vector<std::string> calls;    // names per draw call, joined
    };
    // Widgets are sorted by depth, with tree order between equals: a:2, b:0, c:1, d:0 comes out as
    // b, d, c, a. A widget with a callback breaks the run, so a, e*, b, c gives three draw calls,
    // and b and c share the last one.
    const Row rows[] = {
        {"plain widgets share one", {"a:0", "b:1", "c:1"}, {"abc"}},
        {"depth orders, tree order breaks ties", {"a:2", "b:0", "c:1", "d:0"}, {"bdca"}},
        {"a callback widget splits the batch", {"a:0", "e:1*", "b:2", "c:3"}, {"a", "e", "bc"}},
        {"two callback widgets in a row", {"e:0*", "f:0*", "a:1"}, {"e", "f", "a"}},
        {"no widgets, no draw calls", {}, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        eng::Object& root = world().create("Panel");
        Panel& panel = root.add<Panel>();
        // Values other than zero, so that the checks below can tell that the draw calls took them
        // over from the panel.
        panel.set_sorting_order(4);
        panel.set_starting_render_queue(3000);
        std::vector<std::string> rendered;
        for (const std::string& w : r.widgets) {
            std::string name = w.substr(0, 1);
            Sprite& s = root.create_child(name).add<Sprite>();
            // The notation is read by position: in "e:1*" the name is the first character and the
            // depth the third. Names must therefore be one letter long and depths a single digit.
            s.set_depth(w[2] - '0');
            if (w.back() == '*') {
                // The name is copied because it ends with this pass of the loop, whereas the
                // rendered list is declared outside it and can be captured by reference.
                s.set_on_render([&rendered, name](const DrawCall& dc) {
                    rendered.push_back(name + "@" + std::to_string(dc.final_render_queue()));
                });
            }
        }
        step();
        std::vector<std::string> got;
        std::vector<std::string> want_rendered;
        for (std::size_t i = 0; i < panel.draw_calls().size(); ++i) {
            const DrawCall& dc = panel.draw_calls()[i];
            // The queue rises by one per draw call, which keeps their order when drawn: three
            // calls get 3000, 3001 and 3002.
            EXPECT_EQ(dc.final_render_queue(), 3000 + static_cast<int>(i));
            EXPECT_EQ(dc.sorting_order(), 4);
            EXPECT_EQ(&dc.panel(), &panel);
            std::string names;
            for (const auto& h : dc.widgets()) {
                names += h.get()->object().name();
                // The expected callbacks are worked out from the draw calls in order. In the split
                // case this gives "e@3001", and a callback heard twice, late or with another draw
                // call would make the lists differ.
                if (h.get()->on_render()) want_rendered.push_back(h.get()->object().name() + "@" + std::to_string(3000 + i));
            }
            got.push_back(names);
        }
        EXPECT_EQ(got, r.calls);
        EXPECT_EQ(rendered, want_rendered) << "each callback hears its own draw call once a frame";
        // The callbacks hold a reference to this pass's rendered list, so the panel is destroyed
        // and a frame is run before that list goes out of scope.
        root.destroy();
        step();
    }
}

TEST_F(DrawCallsTest, InactiveObjectsAndNestedPanelsAreLeftOut) {
    eng::Object& root = world().create("Panel");
    Panel& outer = root.add<Panel>();
    root.create_child("Shown").add<Label>();
    eng::Object& hidden = root.create_child("Hidden");
    hidden.add<Label>();
    hidden.set_active(false);
    eng::Object& inner = root.create_child("Inner");
    Panel& nested = inner.add<Panel>();
    Sprite& own = inner.create_child("Own").add<Sprite>();
    step();
    // An assertion that stops the test, because the next line indexes the first draw call.
    ASSERT_EQ(outer.draw_calls().size(), 1u);
    EXPECT_EQ(outer.draw_calls()[0].widgets().size(), 1u);
    // A widget belongs to the nearest panel above it, so the inner panel draws Own and the outer
    // one knows nothing of it.
    EXPECT_EQ(outer.draw_call_of(own), nullptr);
    EXPECT_NE(nested.draw_call_of(own), nullptr);
}

TEST_F(DrawCallsTest, TemplatesSetParticlesRenderersPanelsAndTurns) {
    auto parsed = UiTemplate::parse("ui/Fx.json", R"({"name": "Fx", "panel": {"sorting_order": 3, "render_queue": 3200},
      "objects": {
        "One": {"rotation": [0, 180], "particle": {"start_size": 2, "start_rotation": 0.5}},
        "Axes": {"particle": {"start_size": [1, 2], "start_rotation": [0.1, 0.2, 0.3]},
                 "particle_renderer": {"sorting_order": 1, "materials": [{"name": "add", "render_queue": 3100}, null]}},
        "Mesh": {"mesh_renderer": {}}}})");
    // Must stop the test on failure, since std::get on the wrong alternative throws. The error
    // text is only fetched when the check has failed.
    ASSERT_TRUE(std::holds_alternative<std::shared_ptr<const UiTemplate>>(parsed))
        << std::get<TemplateError>(parsed).str();
    const auto& tpl = std::get<std::shared_ptr<const UiTemplate>>(parsed);
    eng::Object& fx = tpl->instantiate(nullptr);
    // A second instance from the same template, needed to show further down that materials are not
    // shared between instances.
    eng::Object& again = tpl->instantiate(nullptr);

    EXPECT_EQ(fx.get<Panel>()->sorting_order(), 3);
    EXPECT_EQ(fx.get<Panel>()->starting_render_queue(), 3200);
    // Two numbers leave z at 0.
    EXPECT_EQ(fx.find("One")->rotation(), (eng::Vec3{0, 180, 0}));
    const auto* one = fx.find<ParticlePlayer>("One");
    EXPECT_FALSE(one->start_size_per_axis());
    EXPECT_EQ(one->start_size(), 2);
    EXPECT_FALSE(one->start_rotation_per_axis());
    EXPECT_EQ(one->start_rotation(), (eng::Vec3{0, 0, 0.5f})) << "one angle turns about z";
    const auto* axes = fx.find<ParticlePlayer>("Axes");
    EXPECT_TRUE(axes->start_size_per_axis());
    // Two sizes leave the third axis at 1, not 0 as for a rotation.
    EXPECT_EQ(axes->start_size_axes(), (eng::Vec3{1, 2, 1}));
    EXPECT_TRUE(axes->start_rotation_per_axis());
    EXPECT_EQ(axes->start_rotation(), (eng::Vec3{0.1f, 0.2f, 0.3f}));

    const auto* renderer = fx.find<ParticleRenderer>("Axes");
    EXPECT_EQ(renderer->sorting_order(), 1);
    ASSERT_EQ(renderer->shared_materials().size(), 2u);
    EXPECT_EQ(renderer->shared_material()->name, "add");
    EXPECT_EQ(renderer->shared_material()->render_queue, 3100);
    // A null in the list keeps its place as an empty slot, so the indexes of the other materials
    // do not shift.
    EXPECT_EQ(renderer->shared_materials()[1], nullptr);
    EXPECT_NE(again.find<ParticleRenderer>("Axes")->shared_material(), renderer->shared_material())
        << "each instance has materials of its own";
    EXPECT_NE(fx.find<MeshRenderer>("Mesh"), nullptr);
    // With no materials given, asking for the first one yields null.
    EXPECT_EQ(fx.find<MeshRenderer>("Mesh")->shared_material(), nullptr);
}

TEST(EffectTemplateErrorsTest, AreRefusedWithTheirPosition) {
    struct Row {
        const char* text;
        const char* error;
    };
    // Each error starts with line and column, both counted from 1, and the column is where the
    // offending value begins. For an unknown field it is also the value, not the key: in the panel
    // case column 34 is the 1 after "depth".
    const Row rows[] = {
        {R"({"name": "A", "rotation": [0, 1]})", "1:27: the root is placed by instantiation and takes no rotation"},
        {R"({"name": "A", "particle": {"start_size": "big"}})", "1:42: particle.start_size must be a number, not a string"},
        {R"({"name": "A", "particle": {"start_size": [1]}})", "1:42: particle.start_size must hold 2 or 3 numbers"},
        {R"({"name": "A", "mesh_renderer": {"materials": [3000]}})", "1:47: a material must be an object, not an integer"},
        {R"({"name": "A", "mesh_renderer": {"materials": [{"queue": 1}]}})", "1:57: unknown field \"queue\" in a material"},
        {R"({"name": "A", "panel": {"depth": 1}})", "1:34: unknown field \"depth\" in panel"},
    };
    for (const Row& r : rows) {
        auto parsed = UiTemplate::parse("ui/A.json", r.text);
        ASSERT_TRUE(std::holds_alternative<TemplateError>(parsed)) << r.text;
        // The file name in front comes from the first argument to parse, so the whole message is
        // compared, not just a part of it.
        EXPECT_EQ(std::get<TemplateError>(parsed).str(), std::string("ui/A.json:") + r.error);
    }
}

}  // namespace
