/*
 * Binds methods to button clicks by name, at once or after a delay. Both ways end in MakeEntry,
 * which checks the arguments against the handler table when the binding is made, so a misfit is
 * logged before the player ever clicks. The delayed way keeps handles over its wait, because the
 * target or the button may be destroyed meanwhile, and then ends without binding.
 */
#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_access.h"

namespace {

// Returns null after logging when the object or its Button is missing; Bind then adds no click.
eng::ui::Button* ButtonOf(eng::Object* btn, std::string_view method) {
  if (btn == nullptr) {
    eng::log_error("binding \"{}\": no button object (a missing template part)", method);
    return nullptr;
  }
  auto* button = btn->get<eng::ui::Button>();
  if (button == nullptr) eng::log_error("binding \"{}\": \"{}\" has no button", method, btn->path());
  return button;
}

// Checks the binding as the click would: a name the class lacks or arguments that do not
// fit are errors of the calling screen.
eng::ui::ClickEntry MakeEntry(eng::Component& target, const eng::ui::HandlerTable& table, std::string method,
                              std::vector<eng::ui::Arg> args) {
  // A misfit is logged but the entry is still made; a name the table lacks skips this check and
  // goes to click_entry as it is.
  if (const eng::ui::HandlerInfo* handler = table.find(method)) {
    const std::string problem = table.check(*handler, args);
    if (!problem.empty()) eng::log_error("binding on \"{}\": {}", target.object().path(), problem);
  }
  return eng::ui::click_entry(target, table, std::move(method), std::move(args));
}

// Takes its arguments by value, since a coroutine's reference parameters can dangle once the
// caller returns. The table is a plain pointer and must outlive the wait.
eng::Routine BindAfter(eng::Handle<eng::Component> target, const eng::ui::HandlerTable* table,
                       eng::Handle<eng::Object> btn, std::string method, float time,
                       std::vector<eng::ui::Arg> args) {
  co_await eng::seconds(time);
  eng::Component* owner = target.get();
  eng::Object* object = btn.get();
  if (owner == nullptr || object == nullptr) co_return;
  eng::ui::Button* button = object->get<eng::ui::Button>();
  if (button == nullptr) co_return;
  // Trailing empty slots only leave the handler's parameters empty.
  while (!args.empty() && args.back().empty()) args.pop_back();
  // The empty tail is dropped before MakeEntry so that the check sees the real argument count: a 5
  // followed by three empty slots is bound as one argument. An empty slot before a filled one
  // stays, which keeps the positions.
  button->on_click().append(MakeEntry(*owner, *table, std::move(method), std::move(args)));
}

}  // namespace

void ProcessButtonClickPart::Bind(eng::Component& target, const eng::ui::HandlerTable& table, eng::Object* btn,
                                  std::string method, std::vector<eng::ui::Arg> args) {
  eng::ui::Button* button = ButtonOf(btn, method);
  if (button == nullptr) return;
  eng::ui::bind_click(*button, MakeEntry(target, table, std::move(method), std::move(args)));
}

void ProcessButtonClickPart::BindOnController(eng::Object* btn, std::string method, std::vector<eng::ui::Arg> args) {
  Bind(AsBehaviour(ControllerOf(*this)), ControllerHandlers(), btn, std::move(method), std::move(args));
}

// A plain function, not a coroutine: the references become handles at the call, before any wait.
eng::Routine ProcessButtonClickPart::BindLater(eng::Component& target, const eng::ui::HandlerTable& table,
                                               eng::Object* btn, std::string method, float time,
                                               std::vector<eng::ui::Arg> args) {
  // Logged at once, not after the wait; the routine is still returned and ends without binding, as
  // its button handle is empty.
  if (btn == nullptr) eng::log_error("delayed binding \"{}\": no button object", method);
  return BindAfter(target.handle(), &table, btn != nullptr ? btn->handle() : eng::Handle<eng::Object>(),
                   std::move(method), time, std::move(args));
}

void ProcessButtonClickPart::AddOnClickEventDelay(eng::Object* btn, std::string method, float time,
                                                  eng::ui::Arg value, eng::ui::Arg value2, eng::ui::Arg value3,
                                                  eng::ui::Arg value4) {
  eng::Behaviour& self = AsBehaviour(ControllerOf(*this));
  // Passes all four slots whatever the caller gave; BindAfter removes the empty tail.
  self.start_routine(BindLater(self, ControllerHandlers(), btn, std::move(method), time,
                               {std::move(value), std::move(value2), std::move(value3), std::move(value4)}));
}

void ProcessButtonClickPart::delayAddButton(eng::Object* btn, std::string method, eng::ui::Arg value, float time) {
  AddOnClickEventDelay(btn, std::move(method), time, std::move(value));
}
