#pragma once
// Template readers of effects and their ordering: particles, renderers and panels (format
// in content/README.md, "UI templates"). Internal to the template parser.

#include <string_view>

#include "engine/ui/json_reader.h"
#include "engine/ui/ui_template.h"

namespace eng::ui::template_schema {

// "particle"
UiTemplate::Builder particle(const JsonValue& v);
// "mesh_renderer" and "particle_renderer"; key names the kind.
UiTemplate::Builder renderer(const JsonValue& v, std::string_view key);
// "panel"
UiTemplate::Builder panel(const JsonValue& v);

}  // namespace eng::ui::template_schema
