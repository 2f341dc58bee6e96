// Small timed routines of the hit animations and the progress light: each waits, then acts
// on one object when it still exists. They run on the controller, so a closed screen only
// makes them do nothing.
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/tween.h"
#include "game/client/util.h"
#include "game/events/process_button_event_effects_part.h"

namespace {

template <class Tween>
void Replay(eng::Object& obj) {
  if (auto* tween = obj.get<Tween>()) {
    tween->play_forward();
    tween->reset_to_beginning();
  }
}

}  // namespace

eng::Routine ProcessButtonEventEffectsPart::delayplayparticle(float time, eng::ui::ObjectRef obj) {
  co_await eng::seconds(time);
  if (eng::Object* o = obj.get()) Util::PlayParticle(*o);
}

eng::Routine ProcessButtonEventEffectsPart::delaytweenposition(float time, eng::ui::ObjectRef obj) {
  co_await eng::seconds(time);
  if (eng::Object* o = obj.get()) Replay<eng::ui::TweenPosition>(*o);
}

eng::Routine ProcessButtonEventEffectsPart::delaytweenscale(float time, eng::ui::ObjectRef obj) {
  co_await eng::seconds(time);
  if (eng::Object* o = obj.get()) Replay<eng::ui::TweenScale>(*o);
}

eng::Routine ProcessButtonEventEffectsPart::delaytweenRotation(float time, eng::ui::ObjectRef obj) {
  co_await eng::seconds(time);
  if (eng::Object* o = obj.get()) Replay<eng::ui::TweenRotation>(*o);
}

eng::Routine ProcessButtonEventEffectsPart::delaytweenAlpha(float time, eng::ui::ObjectRef obj) {
  co_await eng::seconds(time);
  if (eng::Object* o = obj.get()) Replay<eng::ui::TweenAlpha>(*o);
}

eng::Routine ProcessButtonEventEffectsPart::delaytweencolor(float time, eng::ui::ObjectRef obj) {
  co_await eng::seconds(time);
  eng::Object* o = obj.get();
  auto* tween = o != nullptr ? o->get<eng::ui::TweenColor>() : nullptr;
  if (tween == nullptr) co_return;
  tween->reset_to_beginning();
  tween->play_forward();
  co_await eng::seconds(tween->duration());
  // The object may have gone during the tween; the handle says so.
  o = obj.get();
  tween = o != nullptr ? o->get<eng::ui::TweenColor>() : nullptr;
  if (tween != nullptr) tween->play_reverse();
}

eng::Routine ProcessButtonEventEffectsPart::delaysetactive(float time, eng::ui::ObjectRef obj, bool flag) {
  co_await eng::seconds(time);
  if (eng::Object* o = obj.get()) o->set_active(flag);
}
