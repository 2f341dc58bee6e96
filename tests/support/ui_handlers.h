#pragma once

#include "engine/core/world.h"
#include "engine/ui/ui_template.h"

// Fails the running test once for every handler binding (live, or in a loaded template) whose
// name has no handler or whose arguments do not fit.
void expect_handlers_bound(const eng::World& world, const eng::ui::TemplateLibrary* library);
