/*
 * Builds live object trees from parsed templates and keeps the loaded templates by name. The bare
 * objects come first, in node order; then the builders attach components and look up other objects
 * of the instance by path through InstanceContext. Between the two, the process-wide observer is
 * told of the new root.
 */
#include "engine/ui/ui_template.h"

#include "engine/core/log.h"
#include "engine/core/lookup_miss.h"
#include "engine/core/world.h"

#include <utility>

namespace eng::ui {

Object* InstanceContext::resolve(std::string_view path) const {
    // The error line names the gap.
    Object* o = probe(root, path);
    if (o == nullptr) log_error("template {} has no object \"{}\"", source.file(), path);
    return o;
}

namespace {

InstanceObserver& instance_observer() {
    static InstanceObserver observer;
    return observer;
}

}  // namespace

InstanceObserver set_instance_observer(InstanceObserver observer) {
    return std::exchange(instance_observer(), std::move(observer));
}

std::vector<std::string> UiTemplate::paths() const {
    std::vector<std::string> out;
    out.reserve(m_nodes.size());
    for (const Node& n : m_nodes) out.push_back(n.path);
    return out;
}

Object& UiTemplate::instantiate(Object* parent) const {
    World& w = parent != nullptr ? parent->world() : world();
    std::vector<Object*> made;
    made.reserve(m_nodes.size());
    for (const Node& n : m_nodes) {
        // Nodes are stored parents first, so made[n.parent] is already filled when a child needs
        // it; a negative index marks the root, which goes under the caller's parent.
        Object& o = w.create(n.name, n.parent < 0 ? parent : made[static_cast<std::size_t>(n.parent)]);
        o.set_position(n.position);
        o.set_scale(n.scale);
        o.set_rotation(n.rotation);
        o.set_active(n.active);
        made.push_back(&o);
    }
    if (instance_observer()) instance_observer()(*this, *made.front());
    // Components after the whole tree, so that click targets and object arguments anywhere
    // in the template resolve.
    InstanceContext ctx{*this, *made.front()};
    // The pass is the outer loop: with nodes A and B, both run their behaviours before either runs
    // its builders.
    for (auto pass : {&Node::behaviours, &Node::builders, &Node::calls}) {
        for (std::size_t i = 0; i < m_nodes.size(); ++i) {
            // A behaviour may destroy what is being built (a second controller removes
            // itself); the rest of a dead object's build is skipped.
            for (const Builder& b : m_nodes[i].*pass) {
                if (made[i]->alive()) b(*made[i], ctx);
            }
        }
    }
    return *made.front();
}

bool TemplateLibrary::load(std::string name, std::string_view text) {
    auto parsed = UiTemplate::parse(name, text);
    if (auto* e = std::get_if<TemplateError>(&parsed)) {
        log_error("malformed template {}", e->str());
        return false;
    }
    // Reached only by text that parsed, so after a failed load an older template of that name
    // stays in use.
    m_templates[std::move(name)] = std::get<std::shared_ptr<const UiTemplate>>(std::move(parsed));
    return true;
}

std::shared_ptr<const UiTemplate> TemplateLibrary::find(std::string_view name) const {
    auto it = m_templates.find(name);
    return it == m_templates.end() ? nullptr : it->second;
}

Object* TemplateLibrary::instantiate(std::string_view name, Object* parent) const {
    // This shared_ptr keeps the template alive through the build, even if a builder loads another
    // one under the same name.
    auto t = find(name);
    if (t == nullptr) {
        log_error("no template \"{}\" is loaded", name);
        return nullptr;
    }
    return &t->instantiate(parent);
}

}  // namespace eng::ui
