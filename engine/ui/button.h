#pragma once

#include <string>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/ui/click_list.h"
#include "engine/ui/color.h"

namespace eng::ui {

// The colours a button gives its tween target by state (state only: nothing is drawn).
struct ButtonColors {
    Color normal;
    Color hover;
    Color pressed;
    Color disabled{0.5f, 0.5f, 0.5f, 1};
    friend bool operator==(const ButtonColors&, const ButtonColors&) = default;
};

// A tap runs the click list, unless the button is disabled (Component::set_enabled) or
// its object is inactive in hierarchy. Its tween target (by default none) is the object
// whose widget takes the state colours.
class Button : public Component {
public:
    ClickList& on_click() { return m_on_click; }
    const ClickList& on_click() const { return m_on_click; }

    Object* tween_target() const { return m_tween_target.get(); }
    void set_tween_target(Object* target) { m_tween_target = target; }
    const ButtonColors& colors() const { return m_colors; }
    void set_colors(const ButtonColors& colors) { m_colors = colors; }
    // Sets the normal (default), hover and pressed colours at once.
    void set_state_colors(const Color& c) { m_colors.normal = m_colors.hover = m_colors.pressed = c; }

    // Runs the click list as a tap would; returns whether it ran.
    bool click();

protected:
    void on_tap() override { click(); }
    void dump_fields(DumpFields& out) const override;

private:
    ClickList m_on_click;
    Handle<Object> m_tween_target;
    ButtonColors m_colors;
};

// The click-binding rule of the game's binders: a binding with exactly three arguments
// replaces the button's list, any other count appends unless the same binding is there.
void bind_click(Button& button, ClickEntry entry);

template <class T, class... A>
void bind_click(Button& button, T& target, std::string method, A&&... args) {
    bind_click(button, click_entry(target, std::move(method), {Arg(std::forward<A>(args))...}));
}

// Appends the entry (whatever its argument count) after `seconds` of game time, through a
// routine owned by owner: dropped if owner goes first, a no-op if the button goes first.
// Empty argument slots stay empty, so a handler may be bound with fewer values than it takes.
RoutineRef bind_click_after(Component& owner, Button& button, ClickEntry entry, float seconds);

}  // namespace eng::ui
