#pragma once

// What a part header of the UI controller needs to name without the whole controller: the
// controller itself, UI objects and the handler table that each part fills.
class ProcessButton;
namespace eng {
class Object;
namespace ui {
template <class T>
class Handlers;
}  // namespace ui
}  // namespace eng
