// Reads the template schema (content/README.md, "UI templates") into nodes and component builders.

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/core/cover.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/grid.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/template_renderers.h"
#include "engine/ui/template_schema.h"
#include "engine/ui/tween.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/widgets.h"

namespace eng::ui {

using namespace template_schema;

// Turns one parsed JSON document into one UiTemplate, so a parser is used for a single run. Every
// value is checked and converted while parsing; what is left for instantiation is a list of
// functions on each node that add components from the captured values. Click entries and calls
// become bindings in one list of the template, referred to by index and tied to real objects only
// in resolve. A failed check ends the run, and UiTemplate::parse turns a ParseFailure into a
// TemplateError.
class TemplateParser {
public:
    explicit TemplateParser(std::string file) { m_result->m_file = std::move(file); }

    // The root becomes node 0 and keeps an empty path, which is what add_node looks for as the
    // parent of a path without a slash. It must therefore be in the list before any object is
    // added.
    std::shared_ptr<UiTemplate> run(const JsonValue& doc) {
        expect(doc, Kind::Object, "a template");
        check_keys(doc, {"name", "active", "objects", "position", "scale", "rotation", "behaviours", "label", "sprite", "texture", "button", "scroll_view",
                         "drag_scroll_view", "touch_cover", "grid", "progress_bar", "scroll_bar", "input", "toggle", "collider",
                         "particle", "mesh_renderer", "particle_renderer", "panel", "animation", "tweens", "face"},
                   "the template root");
        const JsonValue* name = doc.find("name");
        if (name == nullptr) fail(doc, "the template has no \"name\"");
        UiTemplate::Node root;
        root.name = text(*name, "name");
        if (root.name.empty()) fail(*name, "the root name is empty");
        m_result->m_nodes.push_back(std::move(root));
        node_fields(doc, 0, true);
        if (const JsonValue* objects = doc.find("objects")) {
            expect(*objects, Kind::Object, "objects");
            for (const auto& [path, body] : objects->members) add_node(path, body);
        }
        // Marks wait until all nodes are in, since a face may name an object that is added after
        // it.
        check_marks();
        return m_result;
    }

private:
    // Nodes are passed around by index, which stays right while m_nodes grows; a reference held
    // across a push_back need not.
    UiTemplate::Node& node(std::size_t index) { return m_result->m_nodes[index]; }

    // The last slash splits the path: "menu/row/icon" is "icon" under "menu/row", and "menu" alone
    // is a child of the root. Nodes are only appended after their parent was found, so a parent's
    // index is lower than its children's.
    void add_node(const std::string& path, const JsonValue& body) {
        expect(body, Kind::Object, fmt::format("object \"{}\"", path));
        check_keys(body, {"active", "position", "scale", "rotation", "behaviours", "label", "sprite", "texture", "button", "scroll_view",
                          "drag_scroll_view", "touch_cover", "grid", "progress_bar", "scroll_bar", "input", "toggle", "collider",
                          "particle", "mesh_renderer", "particle_renderer", "panel", "animation", "tweens", "face"},
                   fmt::format("object \"{}\"", path));
        auto slash = path.rfind('/');
        std::string parent = slash == std::string::npos ? std::string() : path.substr(0, slash);
        std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        // The empty name is tested first because an empty path has no front character to look at.
        // "a/" fails by its empty name, "/a" by its leading slash and "a//b" by the double one.
        if (name.empty() || path.find("//") != std::string::npos || path.front() == '/') {
            fail(body, fmt::format("object path \"{}\" has an empty name", path));
        }
        int parent_index = -1;
        // Parents are matched by full path among the nodes read so far, so the objects must be
        // listed from the top down.
        for (std::size_t i = 0; i < m_result->m_nodes.size(); ++i) {
            if (m_result->m_nodes[i].path == parent) parent_index = static_cast<int>(i);
        }
        if (parent_index < 0) fail(body, fmt::format("object \"{}\" comes before its parent \"{}\"", path, parent));
        UiTemplate::Node n;
        n.path = path;
        n.name = std::move(name);
        n.parent = parent_index;
        m_result->m_nodes.push_back(std::move(n));
        // The node is pushed before its fields are read, because the field readers reach it
        // through its index to store builders, behaviours and bindings.
        node_fields(body, m_result->m_nodes.size() - 1, false);
    }

    // Splits an object's fields into plain node state, behaviours and components. The caller has
    // already checked the keys, so what falls through to component is one of the component names.
    void node_fields(const JsonValue& body, std::size_t index, bool is_root) {
        each(body, [&](const std::string& key, const JsonValue& v) {
            // These two belong to the root alone and are read by run.
            if (key == "name" || key == "objects") return;
            if (key == "behaviours") {
                behaviours(v, index);
                return;
            }
            if (key == "active") {
                node(index).active = boolean(v, "active");
            } else if (key == "position" || key == "scale" || key == "rotation") {
                // The root's key list lets position, scale and rotation through, so that they fail
                // here with the reason and not as unknown keys.
                if (is_root) fail(v, "the root is placed by instantiation and takes no " + key);
                if (key == "position") node(index).position = vec(v, key, 0);
                else if (key == "scale") node(index).scale = vec(v, key, 1);
                else node(index).rotation = vec(v, key, 0);
            } else {
                component(key, v, index);
            }
        });
    }

    // Builders run long after parsing, when the JSON document is gone, so they have to capture
    // values and not references or JsonValue pointers.
    void add(std::size_t index, UiTemplate::Builder b) { node(index).builders.push_back(std::move(b)); }

    // Hands a component field to its reader. There is no final else: a key accepted by the key
    // lists but not handled here would be ignored without a word. A new component therefore needs
    // an entry here and in both lists, the one in run and the one in add_node.
    void component(const std::string& key, const JsonValue& v, std::size_t index) {
        if (key == "label") label(v, index);
        else if (key == "sprite") sprite(v, index);
        else if (key == "texture") texture(v, index);
        else if (key == "button") button(v, index);
        else if (key == "scroll_view") scroll_view(v, index);
        else if (key == "drag_scroll_view") {
            // False is accepted and adds nothing; a value of another type is still an error. The
            // touch cover works the same way.
            if (boolean(v, key)) add(index, [](Object& o, const InstanceContext&) { o.add<DragScrollView>(); });
        } else if (key == "touch_cover") {
            if (boolean(v, key)) add(index, [](Object& o, const InstanceContext&) { o.add<TouchCover>(); });
        } else if (key == "grid") grid(v, index);
        else if (key == "progress_bar") progress_bar(v, index);
        else if (key == "scroll_bar") scroll_bar(v, index);
        else if (key == "input") input(v, index);
        else if (key == "toggle") toggle(v, index);
        else if (key == "collider") collider(v, index);
        else if (key == "particle") add(index, particle(v));
        else if (key == "mesh_renderer" || key == "particle_renderer") add(index, renderer(v, key));
        else if (key == "panel") add(index, panel(v));
        else if (key == "animation") animation(v, index);
        else if (key == "tweens") tweens(v, index);
        else if (key == "face") face(v, index);
    }

    // The fields every widget shares; returns a setter for them.
    static std::function<void(Widget&)> widget_fields(const JsonValue& v, const std::string& key,
                                                      std::vector<std::function<void(Widget&)>> extra = {}) {
        // The setters passed in come first, followed by one for each shared field that is present.
        // Fields of the particular widget, such as a label's text, match no branch and are passed
        // over here; their own reader takes them.
        std::vector<std::function<void(Widget&)>> set = std::move(extra);
        each(v, [&](const std::string& field, const JsonValue& f) {
            std::string what = key + "." + field;
            if (field == "color") {
                Color c = color(f, what);
                set.push_back([c](Widget& w) { w.set_color(c); });
            } else if (field == "width") {
                float n = number(f, what);
                set.push_back([n](Widget& w) { w.set_width(n); });
            } else if (field == "height") {
                float n = number(f, what);
                set.push_back([n](Widget& w) { w.set_height(n); });
            } else if (field == "depth") {
                int n = integer(f, what);
                set.push_back([n](Widget& w) { w.set_depth(n); });
            } else if (field == "pivot") {
                Pivot p = choice<Pivot>(f,
                                        {{"top_left", Pivot::top_left},
                                         {"top", Pivot::top},
                                         {"top_right", Pivot::top_right},
                                         {"left", Pivot::left},
                                         {"center", Pivot::center},
                                         {"right", Pivot::right},
                                         {"bottom_left", Pivot::bottom_left},
                                         {"bottom", Pivot::bottom},
                                         {"bottom_right", Pivot::bottom_right}},
                                        what);
                set.push_back([p](Widget& w) { w.set_pivot(p); });
            }
        });
        // An absent field has no setter, so the widget keeps its own default for it. The list is
        // moved into the returned function, which can then be run for any number of instances.
        return [set = std::move(set)](Widget& w) {
            for (const auto& s : set) s(w);
        };
    }

    // Reads a label that shows either fixed text or a key. Whichever is absent is kept as an empty
    // string, and the builder tells the two apart by that.
    void label(const JsonValue& v, std::size_t index) {
        expect(v, Kind::Object, "label");
        check_keys(v, {"text", "key", "overflow", "font_size", "color", "width", "height", "depth", "pivot"}, "label");
        if (v.find("text") != nullptr && v.find("key") != nullptr) fail(v, "a label has a text or a key, not both");
        std::string t = field_or(v, "text", "label", std::string());
        std::string k = field_or(v, "key", "label", std::string());
        Overflow overflow = Overflow::shrink_content;
        if (const JsonValue* o = v.find("overflow")) {
            overflow = choice<Overflow>(*o,
                                        {{"shrink", Overflow::shrink_content},
                                         {"clamp", Overflow::clamp_content},
                                         {"resize_freely", Overflow::resize_freely},
                                         {"resize_height", Overflow::resize_height}},
                                        "label.overflow");
        }
        int font_size = field_or(v, "font_size", "label", 20);
        auto common = widget_fields(v, "label");
        add(index, [t, k, overflow, font_size, common](Object& o, const InstanceContext&) {
            Label& l = o.add<Label>();
            common(l);
            l.set_overflow(overflow);
            l.set_font_size(font_size);
            // An empty key counts as no key: with "key": "" the label gets its text, which is then
            // empty too, as the two fields exclude each other.
            if (!k.empty()) l.set_key(k);
            else l.set_text(t);
        });
    }

    // Atlas, name, fill and gradient are set on every instance, with the fallbacks given here when
    // the template is silent: a fill of 1, no gradient and empty names. The shared widget fields
    // differ in that an absent one is not set at all.
    void sprite(const JsonValue& v, std::size_t index) {
        expect(v, Kind::Object, "sprite");
        check_keys(v, {"atlas", "sprite", "fill", "gradient", "color", "width", "height", "depth", "pivot"}, "sprite");
        std::string atlas = field_or(v, "atlas", "sprite", std::string());
        std::string name = field_or(v, "sprite", "sprite", std::string());
        float fill = field_or(v, "fill", "sprite", 1.0f);
        bool gradient = field_or(v, "gradient", "sprite", false);
        auto common = widget_fields(v, "sprite");
        add(index, [=](Object& o, const InstanceContext&) {
            Sprite& s = o.add<Sprite>();
            common(s);
            s.set_atlas(atlas);
            s.set_sprite_name(name);
            s.set_fill_amount(fill);
            s.set_gradient(gradient);
        });
    }

    // Follows the sprite's pattern: the shared fields are applied first, then the texture's own
    // ones with their fallbacks. An absent "texture" sets an empty name.
    void texture(const JsonValue& v, std::size_t index) {
        expect(v, Kind::Object, "texture");
        check_keys(v, {"texture", "mirrored", "color", "width", "height", "depth", "pivot"}, "texture");
        std::string name = field_or(v, "texture", "texture", std::string());
        bool mirrored = field_or(v, "mirrored", "texture", false);
        auto common = widget_fields(v, "texture");
        add(index, [=](Object& o, const InstanceContext&) {
            Texture& t = o.add<Texture>();
            common(t);
            t.set_texture_name(name);
            t.set_mirrored(mirrored);
        });
    }

    // Converts one JSON argument to the type the handler will receive. Plain values cover null,
    // bool, float, string and int32; the object forms spell out a type that plain JSON cannot
    // show, such as {"int64": 5}. For {"object": path} the path goes out through object_path,
    // which is otherwise left empty.
    Arg argument(const JsonValue& v, std::optional<std::string>& object_path) {
        switch (v.kind) {
            case Kind::Null: return {};
            case Kind::Bool: return v.boolean;
            case Kind::Float: return static_cast<float>(v.number);
            case Kind::String: return v.text;
            case Kind::Int:
                // Checked before the cast, which would wrap: 3000000000 would arrive as
                // -1294967296. A larger number has to be marked as int64 by the template.
                if (v.integer < std::numeric_limits<std::int32_t>::min() ||
                    v.integer > std::numeric_limits<std::int32_t>::max()) {
                    fail(v, "integer argument out of int32 range; write {\"int64\": n}");
                }
                return static_cast<std::int32_t>(v.integer);
            case Kind::Array: fail(v, "an argument cannot be an array");
            case Kind::Object: break;
        }
        // The first type key found decides the form, and check_keys then refuses any other key
        // beside it, so {"int64": 1, "float": 2} is an error and not a silent choice.
        if (const JsonValue* n = v.find("int64")) {
            check_keys(v, {"int64"}, "an int64 argument");
            return expect(*n, Kind::Int, "int64").integer;
        }
        if (const JsonValue* n = v.find("float")) {
            check_keys(v, {"float"}, "a float argument");
            return number(*n, "float");
        }
        if (const JsonValue* p = v.find("object")) {
            check_keys(v, {"object"}, "an object argument");
            object_path = text(*p, "object");
            // A placeholder: the object does not exist until the template is instantiated. resolve
            // puts the real handle in its place, using the path handed out here.
            return ObjectRef{};
        }
        if (const JsonValue* e = v.find("enum")) {
            check_keys(v, {"enum", "value"}, "an enum argument");
            const JsonValue* value = v.find("value");
            if (value == nullptr) fail(v, "an enum argument needs a \"value\"");
            // The enum's type name travels with its number, so both are still there when the
            // handler is called.
            return EnumArg{text(*e, "enum"), expect(*value, Kind::Int, "enum value").integer};
        }
        fail(v, "an argument object holds one of \"int64\", \"float\", \"object\" or \"enum\"");
    }

    // Builds the record shared by click entries and behaviour calls. Only its form is checked
    // here; whether the class is registered and the target exists is found out in resolve, for
    // each instance. The position is kept so that those later errors can still point into the
    // template file.
    TemplateBinding binding(const JsonValue& e, std::size_t index, std::string target, std::string class_name,
                            const JsonValue& method) {
        TemplateBinding b;
        b.pos = e.pos;
        b.owner_path = node(index).path;
        b.target = std::move(target);
        b.class_name = std::move(class_name);
        b.method = text(method, "method");
        if (b.method.empty()) fail(method, "the method name is empty");
        if (const JsonValue* args = e.find("args")) {
            expect(*args, Kind::Array, "args");
            for (const JsonValue& a : args->items) {
                std::optional<std::string> path;
                // Each argument pushes one value and one path, the path being empty unless the
                // argument names an object. resolve reads both lists with the same index, so they
                // must stay equally long.
                b.args.push_back(argument(a, path));
                b.object_paths.push_back(std::move(path));
            }
        }
        return b;
    }

    // Parses a list of click entries; returns the indices of their bindings.
    std::vector<std::size_t> click_list(const JsonValue& v, std::size_t index, std::string_view what) {
        // The entries are stored in the template's common list of bindings, and the caller gets
        // only their indices, in the order of the entries.
        expect(v, Kind::Array, what);
        std::vector<std::size_t> out;
        for (const JsonValue& e : v.items) {
            expect(e, Kind::Object, "a click entry");
            check_keys(e, {"target", "class", "method", "args"}, "a click entry");
            const JsonValue* cls = e.find("class");
            const JsonValue* method = e.find("method");
            if (cls == nullptr || method == nullptr) fail(e, "a click entry needs \"class\" and \"method\"");
            // An absent target becomes the empty path, which is also the path of the root node.
            std::string target = e.find("target") ? text(*e.find("target"), "target") : std::string();
            TemplateBinding b = binding(e, index, std::move(target), text(*cls, "class"), *method);
            // The index is taken before the push: with four bindings stored, the new one gets 4.
            out.push_back(m_result->m_bindings.size());
            m_result->m_bindings.push_back(std::move(b));
        }
        return out;
    }

    // The click list in field key of v (empty when absent), as a builder.
    std::function<void(ClickList&, const InstanceContext&)> list_field(const JsonValue& v, std::string_view key,
                                                                       std::size_t index, std::string_view owner) {
        // Parsing happens now, so a faulty entry fails the template; the returned function only
        // fills a list at instantiation. An absent field gives a function that appends nothing,
        // which spares the callers a test. The owner serves the error text alone, as in
        // "button.click".
        const JsonValue* list = v.find(key);
        return list_builder(list != nullptr ? click_list(*list, index, fmt::format("{}.{}", owner, key))
                                            : std::vector<std::size_t>{});
    }

    // Builds the entries of a parsed click list into list at instantiation.
    static std::function<void(ClickList&, const InstanceContext&)> list_builder(std::vector<std::size_t> bindings);
    // The entry of a binding in one instance; nullopt, with an error log, when its class,
    // target or component is missing.
    static std::optional<ClickEntry> resolve(const TemplateBinding& b, const InstanceContext& ctx);

    // "behaviours": components of game classes, added by class name, each with optional
    // set-up calls to its own handlers.
    void behaviours(const JsonValue& v, std::size_t index) {
        // An item is either a class name or an object with "class" and optional "calls". Both
        // forms end up with cls pointing at the class value, so the rest needs no distinction.
        expect(v, Kind::Array, "behaviours");
        for (const JsonValue& item : v.items) {
            const JsonValue* cls = &item;
            const JsonValue* calls = nullptr;
            if (item.kind == Kind::Object) {
                check_keys(item, {"class", "calls"}, "a behaviour");
                cls = item.find("class");
                if (cls == nullptr) fail(item, "a behaviour needs a \"class\"");
                calls = item.find("calls");
            }
            std::string class_name = text(*cls, "behaviour class");
            JsonPos pos = cls->pos;
            // Copied for the error message, because the function outlives the parser. Capturing
            // m_result instead would make the template own itself through its own node and never
            // be freed.
            std::string file = m_result->m_file;
            node(index).behaviours.push_back([class_name, pos, file](Object& o, const InstanceContext&) {
                // The class is looked up at instantiation, so a template can be parsed before its
                // classes are registered. When it cannot be added, the error is logged and
                // building goes on without it.
                const HandlerTable* table = HandlerTable::by_name(class_name);
                if (table == nullptr || table->create_on(o) == nullptr) {
                    log_error("{}:{}:{}: cannot add a behaviour of class \"{}\" (not registered, or not "
                              "default-constructible)",
                              file, pos.line, pos.column, class_name);
                }
            });
            if (calls == nullptr) continue;
            expect(*calls, Kind::Array, "calls");
            std::vector<std::size_t> made;
            for (const JsonValue& call : calls->items) {
                expect(call, Kind::Object, "a call");
                check_keys(call, {"method", "args"}, "a call");
                const JsonValue* method = call.find("method");
                if (method == nullptr) fail(call, "a call needs a \"method\"");
                // A call takes no target or class of its own: it is bound to this node's path and
                // to the behaviour's class, and so reaches the component of that class on the same
                // object.
                TemplateBinding b = binding(call, index, node(index).path, class_name, *method);
                made.push_back(m_result->m_bindings.size());
                m_result->m_bindings.push_back(std::move(b));
            }
            // The calls go to a list of their own on the node, apart from the behaviours and the
            // component builders. Only the binding indices are captured; the bindings are read
            // from the template being instantiated.
            node(index).calls.push_back([made](Object&, const InstanceContext& ctx) {
                for (std::size_t i : made) {
                    // Each call is resolved and then invoked at once, in the order written,
                    // without passing through a click list. One that cannot be resolved is skipped
                    // and the others still run.
                    auto entry = resolve(ctx.source.bindings()[i], ctx);
                    if (entry) entry->table->invoke(*entry->target.get(), entry->method, entry->args);
                }
            });
        }
    }

    // Reads a button with its click list, its colours and the object its tween works on.
    void button(const JsonValue& v, std::size_t index) {
        expect(v, Kind::Object, "button");
        check_keys(v, {"enabled", "click", "tween_target", "colors"}, "button");
        bool enabled = field_or(v, "enabled", "button", true);
        auto fill = list_field(v, "click", index, "button");
        // Left empty when the field is absent, in which case set_tween_target is not called at
        // all. A path is resolved in the builder, as each instance has its own object for it.
        std::optional<std::string> target;
        if (const JsonValue* t = v.find("tween_target")) target = text(*t, "button.tween_target");
        ButtonColors colors;
        if (const JsonValue* c = v.find("colors")) {
            expect(*c, Kind::Object, "button.colors");
            check_keys(*c, {"normal", "hover", "pressed", "disabled"}, "button.colors");
            // A state that is not listed keeps the value ButtonColors starts with: {"pressed":
            // ...} changes the pressed colour and leaves the other three.
            const auto one = [&](const char* key, Color& out) {
                if (const JsonValue* x = c->find(key)) out = color(*x, std::string("button.colors.") + key);
            };
            one("normal", colors.normal);
            one("hover", colors.hover);
            one("pressed", colors.pressed);
            one("disabled", colors.disabled);
        }
        add(index, [enabled, fill, target, colors](Object& o, const InstanceContext& ctx) {
            Button& b = o.add<Button>();
            b.set_enabled(enabled);
            b.set_colors(colors);
            if (target) b.set_tween_target(ctx.resolve(*target));
            fill(b.on_click(), ctx);
        });
    }

    // Movement falls back to vertical, the same as in a new ScrollView.
    void scroll_view(const JsonValue& v, std::size_t index) {
        expect(v, Kind::Object, "scroll_view");
        check_keys(v, {"movement", "view", "content"}, "scroll_view");
        Movement movement = Movement::vertical;
        if (const JsonValue* m = v.find("movement")) {
            movement = choice<Movement>(*m,
                                        {{"horizontal", Movement::horizontal},
                                         {"vertical", Movement::vertical},
                                         {"unrestricted", Movement::unrestricted}},
                                        "scroll_view.movement");
        }
        // Sizes are read as vectors and only x and y are used. Without "content" the view gets no
        // room to scroll; with content 300 by 500 in a view of 100 by 100 the room is 200 across
        // and 400 down.
        Vec3 view = field_or(v, "view", "scroll_view", Vec3{100, 100, 0});
        Vec3 content = field_or(v, "content", "scroll_view", Vec3{});
        add(index, [=](Object& o, const InstanceContext&) {
            ScrollView& s = o.add<ScrollView>();
            s.set_movement(movement);
            s.set_view_size({view.x, view.y});
            s.set_content_size({content.x, content.y});
        });
    }

    // Reads the cell as a vector of which x and y are used, and passes all four settings on each
    // time, so the fallbacks here decide over the grid's own defaults.
    void grid(const JsonValue& v, std::size_t index) {
        expect(v, Kind::Object, "grid");
        check_keys(v, {"cell", "max_per_line", "arrangement", "hide_inactive"}, "grid");
        Vec3 cell = field_or(v, "cell", "grid", Vec3{200, 200, 0});
        int per_line = field_or(v, "max_per_line", "grid", 0);
        Grid::Arrangement arrangement = Grid::Arrangement::horizontal;
        if (const JsonValue* a = v.find("arrangement")) {
            arrangement = choice<Grid::Arrangement>(
                *a, {{"horizontal", Grid::Arrangement::horizontal}, {"vertical", Grid::Arrangement::vertical}},
                "grid.arrangement");
        }
        bool hide = field_or(v, "hide_inactive", "grid", true);
        add(index, [=](Object& o, const InstanceContext&) {
            Grid& g = o.add<Grid>();
            g.set_cell_size(cell.x, cell.y);
            g.set_max_per_line(per_line);
            g.set_arrangement(arrangement);
            g.set_hide_inactive(hide);
        });
    }

    // The order of the calls in the builder is fixed here and does not depend on the order of the
    // fields in the JSON, which the rule on on_change below relies on.
    void progress_bar(const JsonValue& v, std::size_t index) {
        expect(v, Kind::Object, "progress_bar");
        check_keys(v, {"value", "steps", "on_change"}, "progress_bar");
        float value = field_or(v, "value", "progress_bar", 0.0f);
        int steps = field_or(v, "steps", "progress_bar", 0);
        auto fill = list_field(v, "on_change", index, "progress_bar");
        add(index, [=](Object& o, const InstanceContext& ctx) {
            ProgressBar& bar = o.add<ProgressBar>();
            // Steps and value first, so that building the template does not run on_change.
            bar.set_steps(steps);
            bar.set_value(value);
            fill(bar.on_change(), ctx);
        });
    }

    // A scroll bar has no click list in the schema; "on_change" is refused here, unlike for a
    // progress bar or a toggle.
    void scroll_bar(const JsonValue& v, std::size_t index) {
        expect(v, Kind::Object, "scroll_bar");
        check_keys(v, {"value", "size"}, "scroll_bar");
        float value = field_or(v, "value", "scroll_bar", 0.0f);
        float size = field_or(v, "size", "scroll_bar", 1.0f);
        add(index, [value, size](Object& o, const InstanceContext&) {
            ScrollBar& s = o.add<ScrollBar>();
            s.set_value(value);
            s.set_bar_size(size);
        });
    }

    // The builder sets the limit before the value, so the field already knows its limit when the
    // first text arrives.
    void input(const JsonValue& v, std::size_t index) {
        expect(v, Kind::Object, "input");
        check_keys(v, {"value", "limit"}, "input");
        std::string value = field_or(v, "value", "input", std::string());
        int limit = field_or(v, "limit", "input", 0);
        // find cannot return null here: the fallback is 0, so a negative limit must come from the
        // field itself. The error then points at that value and not at the whole input.
        if (limit < 0) fail(*v.find("limit"), "input.limit cannot be negative");
        add(index, [value, limit](Object& o, const InstanceContext&) {
            InputField& f = o.add<InputField>();
            f.set_character_limit(limit);
            f.set_value(value);
        });
    }

    // Value, group and listeners are applied in that order for each instance. Keep the listeners
    // last when adding a setting that might change the value.
    void toggle(const JsonValue& v, std::size_t index) {
        expect(v, Kind::Object, "toggle");
        check_keys(v, {"value", "group", "on_change"}, "toggle");
        bool value = field_or(v, "value", "toggle", false);
        int group = field_or(v, "group", "toggle", 0);
        auto fill = list_field(v, "on_change", index, "toggle");
        add(index, [=](Object& o, const InstanceContext& ctx) {
            Toggle& t = o.add<Toggle>();
            // The value first, so that building the template does not run on_change.
            t.set_value(value);
            t.set_group(group);
            fill(t.on_change(), ctx);
        });
    }

    // All three components of size and centre are passed on, unlike the sizes of a scroll view or
    // a grid cell.
    void collider(const JsonValue& v, std::size_t index) {
        expect(v, Kind::Object, "collider");
        check_keys(v, {"size", "center"}, "collider");
        Vec3 size = field_or(v, "size", "collider", Vec3{100, 100, 0});
        Vec3 center = field_or(v, "center", "collider", Vec3{});
        add(index, [=](Object& o, const InstanceContext&) {
            BoxCollider& c = o.add<BoxCollider>();
            c.set_size(size);
            c.set_center(center);
        });
    }

    // Reads a switch's caption, its pointer flag and the object shown as its mark.
    void face(const JsonValue& v, std::size_t index) {
        expect(v, Kind::Object, "face");
        check_keys(v, {"caption", "on_mark", "pointer"}, "face");
        std::string caption = field_or(v, "caption", "face", std::string());
        bool pointer = field_or(v, "pointer", "face", false);
        std::optional<std::string> mark;
        if (const JsonValue* m = v.find("on_mark")) {
            mark = text(*m, "face.on_mark");
            // Only noted here, since the named object may not have been read yet; check_marks
            // judges it at the end of run. The stored pointer into the document is for the
            // position in the error.
            m_marks.push_back({m, index, *mark});
        }
        add(index, [caption, pointer, mark](Object& o, const InstanceContext& ctx) {
            Face& f = o.add<Face>();
            f.set_caption(caption);
            f.set_pointer(pointer);
            // Resolved for each instance, so that every copy of the template switches its own
            // mark. Without "on_mark" the setter is not called.
            if (mark) f.set_on_mark(ctx.resolve(*mark));
        });
    }

    // A switch's mark is an object of the template beside the switch or under it, where a
    // change of the mark is a change below the switch's parent.
    void check_marks() const {
        // A mark must pass two tests: its exact path belongs to a node, and that node lies in the
        // right place relative to its owner.
        for (const Mark& m : m_marks) {
            const UiTemplate::Node& owner = m_result->m_nodes[m.owner];
            const bool known = std::any_of(m_result->m_nodes.begin(), m_result->m_nodes.end(),
                                           [&](const UiTemplate::Node& n) { return n.path == m.path; });
            if (!known) fail(*m.at, fmt::format("face.on_mark \"{}\" is no object of the template", m.path));
            // The root has no parent, shown by a negative index, which must not be used to look up
            // a node.
            const std::string parent =
                owner.parent < 0 ? std::string() : m_result->m_nodes[static_cast<std::size_t>(owner.parent)].path;
            // For an owner "menu/row/switch" the mark "menu/row/on" passes, as does
            // "menu/row/switch/on". The slash after the parent keeps out "menu/row2/on", which
            // merely begins with the same letters, and the parent "menu/row" itself. When the
            // owner is the root or directly below it, there is no prefix to test and only its own
            // path is refused here.
            const bool near = m.path != owner.path && (owner.parent < 0 || parent.empty() || m.path.starts_with(parent + "/"));
            if (!near) {
                fail(*m.at, fmt::format("face.on_mark \"{}\" lies neither beside \"{}\" nor under it", m.path,
                                        owner.path));
            }
        }
    }

    // The clip is set before play is called. With "playing" false or absent the builder makes no
    // call, leaving the player as it was created.
    void animation(const JsonValue& v, std::size_t index) {
        expect(v, Kind::Object, "animation");
        check_keys(v, {"clip", "playing"}, "animation");
        std::string clip = field_or(v, "clip", "animation", std::string());
        bool playing = field_or(v, "playing", "animation", false);
        add(index, [clip, playing](Object& o, const InstanceContext&) {
            AnimationPlayer& a = o.add<AnimationPlayer>();
            a.set_clip(clip);
            if (playing) a.play();
        });
    }

    // A list, unlike the other component fields, so one object can carry several tweens, also of
    // the same kind.
    void tweens(const JsonValue& v, std::size_t index) {
        expect(v, Kind::Array, "tweens");
        for (const JsonValue& t : v.items) tween(t, index);
    }

    // Reads the settings common to every kind first, then the two end values, whose JSON form
    // depends on the kind: a vector for position, rotation and scale, a colour, or a single number
    // for alpha and width.
    void tween(const JsonValue& v, std::size_t index) {
        expect(v, Kind::Object, "a tween");
        check_keys(v, {"kind", "from", "to", "duration", "delay", "style", "group", "enabled", "on_finished"},
                   "a tween");
        const JsonValue* kind = v.find("kind");
        if (kind == nullptr) fail(v, "a tween needs a \"kind\"");
        enum class K { position, rotation, scale, color, alpha, width };
        K k = choice<K>(*kind,
                        {{"position", K::position},
                         {"rotation", K::rotation},
                         {"scale", K::scale},
                         {"color", K::color},
                         {"alpha", K::alpha},
                         {"width", K::width}},
                        "tween kind");
        float duration = field_or(v, "duration", "tween", 1.0f);
        float delay = field_or(v, "delay", "tween", 0.0f);
        // Zero is allowed for both; only negative times are refused.
        if (duration < 0 || delay < 0) fail(v, "a tween's duration and delay cannot be negative");
        Tween::Style style = Tween::Style::once;
        if (const JsonValue* s = v.find("style")) {
            style = choice<Tween::Style>(
                *s, {{"once", Tween::Style::once}, {"loop", Tween::Style::loop}, {"ping_pong", Tween::Style::ping_pong}},
                "tween.style");
        }
        int group = field_or(v, "group", "tween", 0);
        // A tween is off unless the template turns it on, whereas a button is on unless turned
        // off.
        bool enabled = field_or(v, "enabled", "tween", false);
        auto fill = list_field(v, "on_finished", index, "tween");
        // Captures by value, because it runs inside the builder after this method has returned. It
        // takes the base class, so one function serves all six kinds.
        auto common = [=](Tween& t, const InstanceContext& ctx) {
            t.set_duration(duration);
            t.set_delay(delay);
            t.set_style(style);
            t.set_group(group);
            t.set_enabled(enabled);
            fill(t.on_finished(), ctx);
        };
        const JsonValue* from = v.find("from");
        const JsonValue* to = v.find("to");
        if (from == nullptr || to == nullptr) fail(v, "a tween needs \"from\" and \"to\"");
        // The kind picks both the component class and the reader for the end values, so a wrong
        // form, such as a number for a colour, fails while parsing.
        switch (k) {
            case K::position: value_tween<TweenPosition>(index, vec(*from, "from", 0), vec(*to, "to", 0), common); break;
            case K::rotation: value_tween<TweenRotation>(index, vec(*from, "from", 0), vec(*to, "to", 0), common); break;
            case K::scale: value_tween<TweenScale>(index, vec(*from, "from", 1), vec(*to, "to", 1), common); break;
            case K::color: value_tween<TweenColor>(index, color(*from, "from"), color(*to, "to"), common); break;
            case K::alpha: value_tween<TweenAlpha>(index, number(*from, "from"), number(*to, "to"), common); break;
            case K::width: value_tween<TweenWidth>(index, number(*from, "from"), number(*to, "to"), common); break;
        }
    }

    // Adds a builder for one tween class. V is deduced from both end values, which must therefore
    // have the same type.
    template <class T, class V, class C>
    void value_tween(std::size_t index, V from, V to, C common) {
        add(index, [=](Object& o, const InstanceContext& ctx) {
            T& t = o.add<T>();
            // The end values go in before the common settings, because those may enable the tween,
            // which should then find its range in place.
            t.set_from(from);
            t.set_to(to);
            common(t, ctx);
        });
    }

    // Held as non-const while it is being filled; parse hands it out as a pointer to const, so a
    // finished template can be shared by its users.
    std::shared_ptr<UiTemplate> m_result = std::make_shared<UiTemplate>();
    // A face's mark awaiting check_marks. The pointer leads into the JSON document, which parse
    // keeps alive until run has returned; the owner is an index into m_nodes.
    struct Mark {
        const JsonValue* at;
        std::size_t owner;
        std::string path;
    };
    std::vector<Mark> m_marks;
};

// Works out one binding for one instance: class by name, target object, component of that class on
// it, and then the arguments. It runs again for every instance, since each has its own objects.
// The first step that fails gives nullopt, and the callers skip that entry.
std::optional<ClickEntry> TemplateParser::resolve(const TemplateBinding& b, const InstanceContext& ctx) {
    const UiTemplate& tpl = ctx.source;
    // A function, so that the position is only formatted when there is an error to log.
    auto where = [&] { return fmt::format("{}:{}:{}", tpl.file(), b.pos.line, b.pos.column); };
    const HandlerTable* table = HandlerTable::by_name(b.class_name);
    if (table == nullptr) {
        log_error("{}: no handler class \"{}\" is registered", where(), b.class_name);
        return std::nullopt;
    }
    Object* target = nullptr;
    // "@Hud" looks for an object named "Hud" in the whole world, outside the instance too. Any
    // other target is a path within the instance.
    if (!b.target.empty() && b.target.front() == '@') {
        target = ctx.root.world().find_global(std::string_view(b.target).substr(1));
        if (target == nullptr) log_error("{}: no object named \"{}\"", where(), b.target.substr(1));
    } else {
        target = ctx.resolve(b.target);
    }
    if (target == nullptr) return std::nullopt;
    Component* component = table->find_on(*target);
    if (component == nullptr) {
        log_error("{}: \"{}\" has no {}", where(), target->path(), b.class_name);
        return std::nullopt;
    }
    // Copied, because the binding belongs to the template and is shared by all instances, while
    // the handles filled in below are particular to this one.
    std::vector<Arg> args = b.args;
    for (std::size_t a = 0; a < args.size(); ++a) {
        if (!b.object_paths[a]) continue;
        // An argument whose object is not found keeps its empty ObjectRef, and the entry is made
        // all the same.
        if (Object* o = ctx.resolve(*b.object_paths[a])) args[a] = o->handle();
    }
    return click_entry(*component, *table, b.method, std::move(args));
}

// Captures indices, not bindings, and reads the bindings from the context's template when it runs.
// Entries keep their order in the list; one that cannot be resolved is left out without affecting
// those after it.
std::function<void(ClickList&, const InstanceContext&)> TemplateParser::list_builder(std::vector<std::size_t> bindings) {
    return [bindings = std::move(bindings)](ClickList& list, const InstanceContext& ctx) {
        for (std::size_t i : bindings) {
            if (auto entry = resolve(ctx.source.bindings()[i], ctx)) list.append(std::move(*entry));
        }
    };
}

// Gives the form "menu.json:12:5: message", the same file, line and column order as the errors
// logged at instantiation.
std::string TemplateError::str() const { return fmt::format("{}:{}:{}: {}", file, pos.line, pos.column, message); }

// Returns either a complete template or the first error found; a partly filled one is dropped with
// the parser. Broken JSON and a broken schema are reported in the same form, so a caller handles
// one error type.
std::variant<std::shared_ptr<const UiTemplate>, TemplateError> UiTemplate::parse(std::string_view file,
                                                                                 std::string_view text) {
    auto doc = parse_json(text);
    if (auto* e = std::get_if<JsonError>(&doc)) return TemplateError{std::string(file), e->pos, e->message};
    // Only ParseFailure is turned into a result; any other exception passes on to the caller. The
    // document stays alive in this function throughout the run, as the parser keeps pointers into
    // it.
    try {
        return std::shared_ptr<const UiTemplate>(TemplateParser(std::string(file)).run(std::get<JsonValue>(doc)));
    } catch (const ParseFailure& f) {
        return TemplateError{std::string(file), f.pos, f.message};
    }
}

}  // namespace eng::ui
