#pragma once

#include "engine/core/handle.h"

namespace eng::ui {

// How a click argument or template names a UI object.
using ObjectRef = Handle<Object>;

}  // namespace eng::ui
