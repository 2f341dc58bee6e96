#pragma once

class ControllerHooks;

// What the game controller's core asks of the layers above it, for the stage's game
// controller; the UI calls act on the live UI controller.
ControllerHooks& StageControllerHooks();
