/*
 * Both overloads only write a debug line and leave the button untouched, so no click is bound
 * here.
 */
#include "game/ui/ui_header_seams.h"

#include "engine/core/log.h"
#include "game/data/player/slot_array.h"

void ProcessButtonUiHeaderPart::AddOnClickEvent(eng::Object* button, std::string_view method) {
  // The null test lets a missing button be logged as "null" instead of being dereferenced.
  eng::log_debug("seam ProcessButton::AddOnClickEvent({}, {})", button != nullptr ? button->name() : "null", method);
}

void ProcessButtonUiHeaderPart::AddOnClickEvent(eng::Object* button, std::string_view method,
                                                ProcessButtonNetPart::UI_STATE state) {
  // Idx turns the state into a number the log can print.
  eng::log_debug("seam ProcessButton::AddOnClickEvent({}, {}, {})", button != nullptr ? button->name() : "null",
                 method, Idx(state));
}
