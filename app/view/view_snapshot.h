#pragma once
// What the view's page draws: the shown part of the tree as JSON, in draw order (tree order),
// with what each widget shows and whether it takes touches. Read on the frame's thread only.

#include <string>

namespace eng {
class Object;
class World;
}  // namespace eng

namespace view {

// One object of the page, for the page's script:
//   {"id":"slot.generation","n":name,"a":address,"k":kind,...,"c":[children]}
// kind: "label" (t text, fs font size, col colour, al alignment), "sprite" (sp, at, col),
// "texture" (tx, col), "input" (v), "scroll" (mv movement, vx/vy view size, ox/oy clip
// offset), "" for a plain object; "tap" 1 when it takes touches (a button or toggle), "off"
// 1 when every one of them is disabled, "on" for a toggle's value, "pop" 1 on a popup's root
// (as its opener marked it), "cover" 1 for a popup's blocking background, "grid" 1 for a list. Inactive subtrees, and roots that show no widget,
// are left out.
std::string SnapshotJson(const eng::World& world);

// Whether `o` takes a touch: a button or toggle on it, enabled.
bool TakesTouches(const eng::Object& o);

}  // namespace view
