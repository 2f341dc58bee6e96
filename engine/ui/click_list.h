#pragma once
// Click lists: what a button (or a tween's end, or a scroll view's move) calls, in order.

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/arg.h"
#include "engine/ui/handlers.h"

namespace eng::ui {

// One call: a handler by name on a target component with typed argument slots, or a plain
// callback owned by a component (dropped once its owner is gone).
struct ClickEntry {
    Handle<Component> target;
    const HandlerTable* table = nullptr;  // the class the name is looked up in
    std::string method;
    std::vector<Arg> args;                // slot i feeds parameter i; missing slots are empty
    std::function<void()> callback;

    // Two handler entries are the same binding when target and method name match; their
    // arguments do not take part. Callbacks are never the same binding.
    bool same_binding(const ClickEntry& other) const;
};

// A handler entry for target's class; logs an error at once when the class has no
// handler of that name (the entry then does nothing when run).
template <class T>
ClickEntry click_entry(T& target, std::string method, std::vector<Arg> args = {});
ClickEntry click_entry(Component& target, const HandlerTable& table, std::string method, std::vector<Arg> args);
// A callback entry; owner may be null for one that lives as long as the list.
ClickEntry callback_entry(Component* owner, std::function<void()> callback);

class ClickList {
public:
    // Adds the entry at the end unless the list already holds the same binding, whose old
    // arguments then stay.
    void append(ClickEntry entry);
    // Empties the list, then adds the entry: it is the only one afterwards.
    void replace(ClickEntry entry);
    void clear() { m_entries.clear(); }
    bool empty() const { return m_entries.empty(); }
    const std::vector<ClickEntry>& entries() const { return m_entries; }

    // Calls every entry in order over a copy of the list, so a handler may change the list
    // or destroy the list's own object. Entries whose target is gone are skipped.
    void run() const;

private:
    std::vector<ClickEntry> m_entries;
};

template <class T>
ClickEntry click_entry(T& target, std::string method, std::vector<Arg> args) {
    return click_entry(target, handlers<T>(), std::move(method), std::move(args));
}

}  // namespace eng::ui
