/*
 * Runs a button's click list on a tap, writes its notable state to dumps and binds entries to it,
 * at once or after a delay. The delayed path is a routine that keeps the button by handle, as the
 * button may be destroyed during the wait.
 */
#include "engine/ui/button.h"

#include "engine/core/dump.h"
#include "engine/core/object.h"

namespace eng::ui {

bool Button::click() {
    if (!is_active_and_enabled()) return false;
    m_on_click.run();
    return true;
}

void Button::dump_fields(DumpFields& out) const {
    std::string names;
    for (const ClickEntry& e : m_on_click.entries()) {
        if (!names.empty()) names += ',';
        names += e.callback ? "(callback)" : e.method;
    }
    if (!names.empty()) out.text("click", names);
    if (!enabled()) out.word("disabled");
    if (const Object* target = m_tween_target.get()) out.text("tween_target", target->name());
    if (m_colors != ButtonColors{}) {
        out.text("colors", m_colors.normal.hex() + "," + m_colors.hover.hex() + "," + m_colors.pressed.hex() + "," +
                               m_colors.disabled.hex());
    }
}

namespace {

// Parameters are taken by value so that the coroutine frame holds its own copies; references could
// dangle once it suspends.
Routine bind_later(Handle<Button> button, ClickEntry entry, float seconds) {
    co_await eng::seconds(seconds);
    if (Button* b = button.get()) b->on_click().append(std::move(entry));
}

}  // namespace

RoutineRef bind_click_after(Component& owner, Button& button, ClickEntry entry, float seconds) {
    return owner.start_routine(bind_later(Handle<Button>(&button), std::move(entry), seconds));
}

void bind_click(Button& button, ClickEntry entry) {
    // Slots are counted, not values: two values and one empty Arg still replace the list.
    if (entry.args.size() == 3) {
        button.on_click().replace(std::move(entry));
    } else {
        button.on_click().append(std::move(entry));
    }
}

}  // namespace eng::ui
