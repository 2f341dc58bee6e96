#pragma once
// A popup's blocking background: while its object is shown, every touch meant for what was
// drawn before it lands on the background instead, as a finger would meet it. Objects draw in
// tree order (depth first), so what comes later lies above.

#include "engine/core/component.h"

namespace eng {

class Object;
class World;

class TouchCover : public Component {};

// The topmost shown cover that lies over `target`: a shown object with a TouchCover that comes
// after `target` in tree order and is neither `target` nor one of its ancestors. Null when none
// does.
Object* cover_of(const World& world, const Object& target);

}  // namespace eng
