/*
 * Turns every problem found by the engine's handler check into its own non-fatal failure, so one
 * run lists them all.
 */
#include "support/ui_handlers.h"

#include <gtest/gtest.h>

#include "engine/ui/handler_check.h"

void expect_handlers_bound(const eng::World& world, const eng::ui::TemplateLibrary* library) {
    for (const eng::ui::BoundMethod& m : eng::ui::handler_problems(world, library)) {
        ADD_FAILURE() << m.where << ": " << m.class_name << "::" << m.method << ": " << m.problem;
    }
}
