/*
 * Turns the JSON of particles, renderers and panels into builder functions in two stages. Each
 * reader first checks the fields and copies them into plain locals, so a bad template throws here,
 * before any builder exists. The returned lambda captures those locals by value and later adds the
 * component to the object it is given. It holds no reference to the JSON, which need not outlive
 * the parse.
 */
#include "engine/ui/template_renderers.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/draw_calls.h"
#include "engine/ui/renderers.h"
#include "engine/ui/template_schema.h"

namespace eng::ui::template_schema {

namespace {

// A number sets the one value; [x, y] or [x, y, z] sets the axes and the per-axis flag.
struct Axes {
    bool per_axis = false;
    float one = 0;
    Vec3 axes;
};

// With fallback 1, the number 2 gives one = 2 and axes {1, 1, 1}, while [2, 3] gives one = 1 and
// axes {2, 3, 1}. The unused half is filled with the fallback, so both setters always get a
// defined value.
Axes axes_field(const JsonValue& v, std::string_view what, float fallback) {
    if (v.kind == Kind::Array) return {true, fallback, vec(v, what, fallback)};
    return {false, number(v, what), {fallback, fallback, fallback}};
}

}  // namespace

UiTemplate::Builder particle(const JsonValue& v) {
    expect(v, Kind::Object, "particle");
    check_keys(v, {"playing", "loop", "start_size", "start_rotation"}, "particle");
    bool playing = field_or(v, "playing", "particle", false);
    bool loop = field_or(v, "loop", "particle", true);
    // Matches what axes_field would return for the number 1, so an absent size and an explicit 1
    // build the same.
    Axes size{false, 1, {1, 1, 1}};
    if (const JsonValue* s = v.find("start_size")) size = axes_field(*s, "particle.start_size", 1);
    Axes rotation;
    if (const JsonValue* r = v.find("start_rotation")) {
        rotation = axes_field(*r, "particle.start_rotation", 0);
        // One value turns about z only.
        if (!rotation.per_axis) rotation.axes = {0, 0, rotation.one};
    }
    return [=](Object& o, const InstanceContext&) {
        ParticlePlayer& p = o.add<ParticlePlayer>();
        p.set_looping(loop);
        p.set_start_size_per_axis(size.per_axis);
        p.set_start_size(size.one);
        p.set_start_size_axes(size.axes);
        p.set_start_rotation_per_axis(rotation.per_axis);
        p.set_start_rotation(rotation.axes);
        // Playing comes last so that the player starts with its loop, size and rotation already
        // set.
        if (playing) p.play();
    };
}

UiTemplate::Builder renderer(const JsonValue& v, std::string_view key) {
    expect(v, Kind::Object, key);
    check_keys(v, {"sorting_order", "materials"}, key);
    const std::string owner(key);
    int order = field_or(v, "sorting_order", owner, 0);
    // slots and empty run in parallel, one entry per list item. A null item still pushes a default
    // Material, so index i means the same slot in both.
    std::vector<Material> slots;
    std::vector<bool> empty;
    if (const JsonValue* list = v.find("materials")) {
        expect(*list, Kind::Array, owner + ".materials");
        for (const JsonValue& m : list->items) {
            empty.push_back(m.kind == Kind::Null);
            slots.emplace_back();
            if (m.kind == Kind::Null) continue;
            expect(m, Kind::Object, "a material");
            check_keys(m, {"name", "render_queue"}, "a material");
            slots.back().name = field_or(m, "name", "material", std::string());
            slots.back().render_queue = field_or(m, "render_queue", "material", 3000);
        }
    }
    // The key is compared now because it is only a view; the lambda keeps the bool instead. Any
    // key other than "mesh_renderer" builds a ParticleRenderer.
    const bool mesh = key == "mesh_renderer";
    return [=](Object& o, const InstanceContext&) {
        Renderer& r = mesh ? static_cast<Renderer&>(o.add<MeshRenderer>()) : o.add<ParticleRenderer>();
        r.set_sorting_order(order);
        // Each instance gets materials of its own.
        std::vector<std::shared_ptr<Material>> materials;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            // A null in the template stays a null slot, which keeps later materials at their
            // index.
            materials.push_back(empty[i] ? nullptr : std::make_shared<Material>(slots[i]));
        }
        r.set_shared_materials(std::move(materials));
    };
}

UiTemplate::Builder panel(const JsonValue& v) {
    expect(v, Kind::Object, "panel");
    check_keys(v, {"sorting_order", "render_queue"}, "panel");
    int order = field_or(v, "sorting_order", "panel", 0);
    int queue = field_or(v, "render_queue", "panel", 3000);
    return [=](Object& o, const InstanceContext&) {
        Panel& p = o.add<Panel>();
        p.set_sorting_order(order);
        p.set_starting_render_queue(queue);
    };
}

}  // namespace eng::ui::template_schema
