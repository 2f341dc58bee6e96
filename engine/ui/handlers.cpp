/*
 * Keeps a registry of handler tables by class name and resolves, checks and runs handlers by
 * method name. Each table enters itself in the registry when constructed, and lookups climb from a
 * class through its bases. A call converts the target, finds the nearest handler, checks the
 * arguments and only then runs it.
 */
#include "engine/ui/handlers.h"

#include "engine/core/log.h"

namespace eng::ui {

namespace {

// A function-local static is built on first use, so tables constructed during static
// initialisation can already register.
std::map<std::string, const HandlerTable*, std::less<>>& tables_by_name() {
    static std::map<std::string, const HandlerTable*, std::less<>> tables;
    return tables;
}

}  // namespace

HandlerTable::HandlerTable(std::string class_name, void* (*cast)(Component&), Component* (*find_on)(Object&),
                           Component* (*create)(Object&))
    : m_class(std::move(class_name)), m_cast(cast), m_find_on(find_on), m_create(create) {
    // The registry keeps a bare pointer, and a later table with the same class name replaces the
    // earlier one.
    tables_by_name()[m_class] = this;
}

const HandlerTable* HandlerTable::by_name(std::string_view class_name) {
    auto& tables = tables_by_name();
    auto it = tables.find(class_name);
    return it == tables.end() ? nullptr : it->second;
}

bool HandlerTable::add_handler(HandlerInfo info) {
    auto it = m_handlers.find(info.name);
    if (it != m_handlers.end()) {
        // The call pointer identifies the method, so a repeated registration counts as success and
        // changes nothing.
        if (it->second.call == info.call) return true;
        log_error("handler {}::{} is registered twice with different methods; the first stays", m_class,
                  info.name);
        return false;
    }
    // The key is copied first because info, its name included, is moved into the map value.
    std::string name = info.name;
    m_handlers.emplace(std::move(name), std::move(info));
    return true;
}

const HandlerInfo* HandlerTable::find(std::string_view name) const {
    for (const HandlerTable* t = this; t != nullptr; t = t->m_base) {
        auto it = t->m_handlers.find(name);
        if (it != t->m_handlers.end()) return &it->second;
    }
    return nullptr;
}

std::string HandlerTable::check(const HandlerInfo& handler, std::span<const Arg> args) const {
    // Empty slots past the parameters are slots a binder left unset, not arguments.
    std::size_t given = args.size();
    while (given > handler.params.size() && args[given - 1].empty()) --given;
    if (given > handler.params.size()) {
        return fmt::format("{}::{} takes {} argument(s), {} bound", m_class, handler.name, handler.params.size(),
                           given);
    }
    for (std::size_t i = 0; i < given; ++i) {
        const ParamKind& param = handler.params[i];
        if (!param.accepts(args[i])) {
            return fmt::format("{}::{}: argument {} is {}, expected {}", m_class, handler.name, i + 1,
                               args[i].describe(), param.describe());
        }
    }
    return {};
}

bool HandlerTable::invoke(Component& target, std::string_view method, std::span<const Arg> args) const {
    void* self = m_cast(target);
    if (self == nullptr) {
        log_error("handler {}::{} called on a component of another class", m_class, method);
        return false;
    }
    // Walk the bases by hand: each step converts self to the base's own class.
    for (const HandlerTable* t = this; t != nullptr; t = t->m_base) {
        auto it = t->m_handlers.find(method);
        if (it == t->m_handlers.end()) {
            // The pointer must move in step with the table, as a base subobject may lie at another
            // address.
            if (t->m_base != nullptr) self = t->m_to_base(self);
            continue;
        }
        const HandlerInfo& handler = it->second;
        // The nearest handler decides: if its arguments do not fit, no base handler of that name
        // is tried.
        if (std::string problem = t->check(handler, args); !problem.empty()) {
            log_error("{}", problem);
            return false;
        }
        handler.call(self, args);
        return true;
    }
    log_error("no handler \"{}\" on {}: dead button", method, m_class);
    return false;
}

}  // namespace eng::ui
