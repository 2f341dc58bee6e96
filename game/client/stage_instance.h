#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

// The one live instance of a stage controller (`GameManager`, `ProcessButton`, `UIManager`,
// `TitleManager`), kept in the class's static handle `slot`.
//
// From on_create: registers `self` and returns true; when another live instance already
// holds the slot, destroys `self`'s object at once and returns false, and the caller does
// nothing more.
template <class T>
bool ClaimStageInstance(eng::Handle<T>& slot, T& self) {
  T* held = slot.get();
  if (held != nullptr && held != &self) {
    self.object().destroy();
    return false;
  }
  slot = &self;
  return true;
}

// From on_destroy (where `self` already reads as dead): clears the slot when `self` holds it,
// so a refused second instance leaves the first one registered.
template <class T>
void ReleaseStageInstance(eng::Handle<T>& slot, const T& self) {
  const eng::Handle<eng::Component> me = self.handle();
  if (slot.slot() == me.slot() && slot.generation() == me.generation()) slot.reset();
}
