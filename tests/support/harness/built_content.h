#pragma once

#include "engine/ui/ui_template.h"

namespace test_support {

// The content build's bundles (build/<preset>/content/out/Android), installed once per test
// program into a bundle cache of its own. UseBuiltContent points the resource loader at
// them as a finished content patch leaves it; ReleaseBuiltContent puts the loader back.
void UseBuiltContent();
void ReleaseBuiltContent();

// Every UI template of the content sources (bundles and built-in package resources),
// parsed; a template that does not parse fails the calling test.
const eng::ui::TemplateLibrary& ContentTemplates();

}  // namespace test_support
