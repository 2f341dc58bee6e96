#pragma once

#include "game/net/game_manager_access.h"
#include "game/ui/process_button_part_trait.h"

// What a source needs to name the UI controller and reach its parts without the whole
// controller: the controller, UI objects, the handler table that each part fills, and the
// part accessors. A part declares itself one (`kIsProcessButtonPart`) in its own header; its
// accessors are instantiated once, in its feature's registration (the controller's own
// parts' in game/stage/process_button_class.cpp), so a source that uses one part includes
// that part's header only. The complete class is game/stage/process_button_class.h.
class ProcessButton;
class GameManager;
namespace eng {
class Object;
class Component;
using Behaviour = Component;
namespace ui {
class HandlerTable;
template <class T>
class Handlers;
}  // namespace ui
}  // namespace eng

// One part of the controller.
template <ProcessButtonPart Part>
Part& PartOf(ProcessButton& ui);
template <ProcessButtonPart Part>
const Part& PartOf(const ProcessButton& ui);

// The controller a part belongs to; parts reach the rest of the controller through it.
template <ProcessButtonPart Part>
ProcessButton& ControllerOf(Part& part);
template <ProcessButtonPart Part>
const ProcessButton& ControllerOf(const Part& part);

// Another part of the controller that part belongs to.
template <ProcessButtonPart To, ProcessButtonPart From>
To& PartOf(From& part) {
  return PartOf<To>(ControllerOf(part));
}
template <ProcessButtonPart To, ProcessButtonPart From>
const To& PartOf(const From& part) {
  return PartOf<To>(ControllerOf(part));
}

// The controller as the behaviour it is: its engine side (world, object, routines) and the
// target of click entries and bindings.
eng::Behaviour& AsBehaviour(ProcessButton& ui);
const eng::Behaviour& AsBehaviour(const ProcessButton& ui);
// The controller's handler table, for click entries made where the controller is incomplete.
const eng::ui::HandlerTable& ControllerHandlers();

// The live controller of the game stage, or null while none runs.
ProcessButton* LiveProcessButton();
// That part of the live controller, or null while none runs.
template <ProcessButtonPart Part>
Part* LivePart();
