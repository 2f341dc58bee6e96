// The ranking event's hit on its play screen: the effects play at once, the request goes
// after the animation.
#include <string>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/client/util_helpers.h"
#include "game/events/process_button_event_data_part.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_request_part.h"

namespace {

// The strings are taken by value so that the routine owns them during the wait; references could
// outlive the caller's arguments.
eng::Routine SendAfter(float time, Totalpacket_type type, std::string value, std::string value2, std::string value4) {
  co_await eng::seconds(time);
  // The request part is looked up only after the wait, since it may have gone meanwhile; then
  // nothing is sent.
  if (auto* request = LivePart<ProcessButtonRequestPart>()) {
    request->sendtotalpacket3(type, std::move(value), std::move(value2), std::move(value4), false);
  }
}

}  // namespace

void ProcessButtonEventDataPart::delaysendtotalpacketobj(float time, eng::ui::ObjectRef obj, eng::ui::ObjectRef obj2,
                                                         Totalpacket_type type, std::string value, std::string value2,
                                                         std::string value4) {
  // Either handle may be empty or its object gone; the other effect still plays and the request is
  // still scheduled.
  for (eng::Object* shown : {obj.get(), obj2.get()}) {
    if (shown == nullptr) continue;
    shown->set_active(true);
    UtilHelpers::PlayParticle(*shown);
  }
  // The routine is started on the controller, not on an effect object, and this call returns
  // without waiting for it.
  AsBehaviour(ControllerOf(*this))
      .start_routine(SendAfter(time, type, std::move(value), std::move(value2), std::move(value4)));
}
