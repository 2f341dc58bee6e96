#pragma once

#include "engine/core/object.h"

namespace ui {

// Shows or hides the object; nothing for a null one (a look-up that found nothing).
inline void SetActive(eng::Object* obj, bool active) {
  if (obj != nullptr) obj->set_active(active);
}

}  // namespace ui
