#pragma once
// Lists every handler name bound anywhere (click lists of live objects, and the bindings
// of loaded templates) and checks that each reaches a handler with fitting arguments.

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/ui_template.h"

namespace eng::ui {

struct BoundMethod {
    std::string where;       // an object path, or "file:line:column" in a template
    std::string class_name;
    std::string method;
    std::string problem;     // empty when the handler exists and the arguments fit
};

// Every handler binding of the live tree and of the library's templates (library may be
// null), in tree order and then by template name.
std::vector<BoundMethod> bound_methods(const World& world, const TemplateLibrary* library);

// Only the bindings with a problem.
std::vector<BoundMethod> handler_problems(const World& world, const TemplateLibrary* library);

}  // namespace eng::ui
