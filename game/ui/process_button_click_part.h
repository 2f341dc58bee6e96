#pragma once

#include <concepts>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/ui/arg.h"
#include "engine/ui/handlers.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButton;
namespace eng {
class Object;
}

class ProcessButtonClickPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonClickPart> = true;

// The click-binding kit: every button reaches its code through these. A binding is one
// click entry (target, handler name, typed arguments) put into the button's click list:
// a binding with exactly three arguments replaces the list, any other appends unless an
// entry with the same target and name is there already (that one keeps its arguments).
//
//   AddOnClickEvent(close, "ChangeUIClick", ProcessButton::UI_STATE::lobby);  // the controller's handler
//   AddOnClickEvent(*battle, attack, "OnClickAttack");                       // another component's
//
// Arguments go to the handler's parameters in order; pass the parameter's own type (an
// int64_t for an int64 parameter, a `std::string` or text for text, a UI object for an
// object). A name the target's class has no handler for, or arguments that do not fit it,
// is an error of the calling screen: it is logged at binding time and the entry does
// nothing when clicked. `btn` must carry a button; without one the binding is logged and
// dropped.
class ProcessButtonClickPart {
 public:
  static constexpr std::size_t kMaxArgs = 8;

  // Target forms: the handler `method` of `target`'s class.
  template <class T, class... A>
    requires std::derived_from<T, eng::Component>
  void AddOnClickEvent(T& target, eng::Object* btn, std::string method, A&&... args) {
    static_assert(sizeof...(A) <= kMaxArgs, "a binding carries at most eight arguments");
    Bind(target, eng::ui::handlers<T>(), btn, std::move(method), {eng::ui::Arg(std::forward<A>(args))...});
  }
  // Controller forwarders: the handler `method` of the controller itself.
  template <class... A>
  void AddOnClickEvent(eng::Object* btn, std::string method, A&&... args) {
    static_assert(sizeof...(A) <= kMaxArgs, "a binding carries at most eight arguments");
    BindOnController(btn, std::move(method), {eng::ui::Arg(std::forward<A>(args))...});
  }
  // Component forwarders, for screens that bind handlers of their own component (battle
  // screens, the content tutorial): zero to three arguments, the three-argument form replaces.
  template <class T, class... A>
    requires std::derived_from<T, eng::Component>
  void AddOnClickEventMono(T& mono, eng::Object* btn, std::string method, A&&... args) {
    static_assert(sizeof...(A) <= 3, "the component forms carry at most three arguments");
    Bind(mono, eng::ui::handlers<T>(), btn, std::move(method), {eng::ui::Arg(std::forward<A>(args))...});
  }

  // Delayed binding: a routine, not yet started, that waits `time` seconds and then appends
  // the binding (whatever its argument count). An empty argument leaves its slot empty, so
  // the handler's parameter gets its type's empty value. A button destroyed meanwhile makes
  // it a no-op.
  template <class T>
    requires std::derived_from<T, eng::Component>
  eng::Routine AddOnClickEventDelay(T& target, eng::Object* btn, std::string method, float time,
                                    eng::ui::Arg value = {}, eng::ui::Arg value2 = {}, eng::ui::Arg value3 = {},
                                    eng::ui::Arg value4 = {}) {
    return BindLater(target, eng::ui::handlers<T>(), btn, std::move(method), time,
                     {std::move(value), std::move(value2), std::move(value3), std::move(value4)});
  }
  // The same for the controller's handler, started on the controller at once.
  void AddOnClickEventDelay(eng::Object* btn, std::string method, float time, eng::ui::Arg value = {},
                            eng::ui::Arg value2 = {}, eng::ui::Arg value3 = {}, eng::ui::Arg value4 = {});
  // Binds the controller's handler with one argument after `time` seconds.
  void delayAddButton(eng::Object* btn, std::string method, eng::ui::Arg value, float time);

  // The core of every immediate form.
  static void Bind(eng::Component& target, const eng::ui::HandlerTable& table, eng::Object* btn, std::string method,
                   std::vector<eng::ui::Arg> args);

 private:
  void BindOnController(eng::Object* btn, std::string method, std::vector<eng::ui::Arg> args);
  static eng::Routine BindLater(eng::Component& target, const eng::ui::HandlerTable& table, eng::Object* btn,
                                std::string method, float time, std::vector<eng::ui::Arg> args);
};
