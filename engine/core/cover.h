#pragma once
// A popup's blocking background: while its object is shown, every touch meant for what was
// drawn before it lands on the background instead, as a finger would meet it. Objects draw in
// tree order (depth first), so what comes later lies above.

#include "engine/core/component.h"

namespace eng {

class Object;
class World;

class TouchCover : public Component {};

// The root of a popup: a window opened over a screen, drawn centred over what it opened on.
// Whoever opens the popup sets it; the driver and the view read it and never guess from names.
// Its blocking background, when it has one, is a TouchCover on the same object.
class PopupMark : public Component {};

// Marks `root` a popup, with a blocking background when `blocks`. Marking again adds nothing
// twice and never takes a background away.
void mark_popup(Object& root, bool blocks);

// The topmost shown cover that lies over `target`: a shown object with a TouchCover that comes
// after `target` in tree order and is neither `target` nor one of its ancestors. Null when none
// does.
Object* cover_of(const World& world, const Object& target);

}  // namespace eng
