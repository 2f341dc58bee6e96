/*
 * Builds click entries, keeps them in order and runs them. A handler entry carries its class's
 * table and a method name for invoke(), while a callback entry carries a function and perhaps an
 * owner; run() tells the two apart by whether the callback is set.
 */
#include "engine/ui/click_list.h"

#include "engine/core/log.h"

namespace eng::ui {

bool ClickEntry::same_binding(const ClickEntry& other) const {
    if (callback || other.callback) return false;
    return target == other.target && method == other.method;
}

ClickEntry click_entry(Component& target, const HandlerTable& table, std::string method, std::vector<Arg> args) {
    // An unknown name is only logged: the entry is still returned, and same_binding() treats it
    // like any other.
    if (table.find(method) == nullptr) {
        log_error("binding \"{}\" on {} at \"{}\": no such handler (dead button)", method, table.class_name(),
                  target.object().path());
    }
    return {target.handle(), &table, std::move(method), std::move(args), {}};
}

ClickEntry callback_entry(Component* owner, std::function<void()> callback) {
    ClickEntry e;
    if (owner != nullptr) e.target = owner->handle();
    e.callback = std::move(callback);
    return e;
}

void ClickList::append(ClickEntry entry) {
    for (const ClickEntry& e : m_entries) {
        if (e.same_binding(entry)) return;
    }
    m_entries.push_back(std::move(entry));
}

void ClickList::replace(ClickEntry entry) {
    m_entries.clear();
    m_entries.push_back(std::move(entry));
}

void ClickList::run() const {
    const std::vector<ClickEntry> copy = m_entries;
    for (const ClickEntry& e : copy) {
        // Resolved just before its call, so a target destroyed by an earlier entry is noticed.
        Component* target = e.target.get();
        if (e.callback) {
            // An empty handle means there was never an owner, which differs from an owner that is
            // gone.
            if (e.target.empty() || target != nullptr) e.callback();
            continue;
        }
        if (target == nullptr || e.table == nullptr) continue;
        e.table->invoke(*target, e.method, e.args);
    }
}

}  // namespace eng::ui
