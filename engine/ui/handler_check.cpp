/*
 * Gathers bindings from two sources into one flat list and gives each a problem text, empty when
 * it fits. Live objects are walked depth first, and their click lists already carry a handler
 * table. Template bindings carry only a class name, which is looked up here. The problem filter
 * runs the same collection and keeps the entries whose text is not empty.
 */
#include "engine/ui/handler_check.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/tween.h"

namespace eng::ui {

namespace {

// Tests run from the widest failure to the narrowest: class, method, then arguments. A null table
// can only come from a template binding, since click lists skip entries without one.
std::string problem_of(const HandlerTable* table, const std::string& class_name, const std::string& method,
                       const std::vector<Arg>& args) {
    if (table == nullptr) return fmt::format("no handler class \"{}\" is registered", class_name);
    const HandlerInfo* h = table->find(method);
    if (h == nullptr) return fmt::format("no handler \"{}\" on {}", method, class_name);
    return table->check(*h, args);
}

void collect_list(const ClickList& list, const std::string& where, std::vector<BoundMethod>& out) {
    for (const ClickEntry& e : list.entries()) {
        // A callback entry or one without a table has no handler name to check.
        if (e.callback || e.table == nullptr) continue;
        out.push_back({where, e.table->class_name(), e.method, problem_of(e.table, e.table->class_name(), e.method, e.args)});
    }
}

void collect_object(const Object& o, std::vector<BoundMethod>& out) {
    for (std::size_t i = 0; i < o.component_count(); ++i) {
        Component* c = o.component(i);
        if (!c->alive()) continue;
        // These are separate tests, not an else chain, so a component matching several types has
        // all its lists reported.
        if (auto* b = dynamic_cast<Button*>(c)) collect_list(b->on_click(), o.path(), out);
        if (auto* t = dynamic_cast<Tween*>(c)) collect_list(t->on_finished(), o.path(), out);
        if (auto* t = dynamic_cast<Toggle*>(c)) collect_list(t->on_change(), o.path(), out);
        if (auto* p = dynamic_cast<ProgressBar*>(c)) collect_list(p->on_change(), o.path(), out);
        if (auto* s = dynamic_cast<ScrollView*>(c)) {
            collect_list(s->on_clipping_moved(), o.path(), out);
            collect_list(s->on_drag_started(), o.path(), out);
            collect_list(s->on_drag_finished(), o.path(), out);
            collect_list(s->on_spring_finished(), o.path(), out);
        }
    }
    for (std::size_t i = 0; i < o.child_count(); ++i) collect_object(*o.child(i), out);
}

}  // namespace

std::vector<BoundMethod> bound_methods(const World& world, const TemplateLibrary* library) {
    std::vector<BoundMethod> out;
    for (std::size_t i = 0; i < world.root_count(); ++i) collect_object(*world.root(i), out);
    if (library == nullptr) return out;
    for (const auto& [name, tpl] : library->all()) {
        for (const TemplateBinding& b : tpl->bindings()) {
            std::string where = fmt::format("{}:{}:{}", tpl->file(), b.pos.line, b.pos.column);
            // The lookup sees only tables already built, so a class whose table was never
            // requested is reported as not registered.
            out.push_back({where, b.class_name, b.method,
                           problem_of(HandlerTable::by_name(b.class_name), b.class_name, b.method, b.args)});
        }
    }
    return out;
}

std::vector<BoundMethod> handler_problems(const World& world, const TemplateLibrary* library) {
    std::vector<BoundMethod> out;
    // The temporary list lives until the loop ends, so its elements can be moved out.
    for (BoundMethod& m : bound_methods(world, library)) {
        if (!m.problem.empty()) out.push_back(std::move(m));
    }
    return out;
}

}  // namespace eng::ui
