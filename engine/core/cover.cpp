/*
 * Finds the blocking background that lies over an object by walking the world's roots depth first,
 * in drawing order. One flag is carried across all roots: covers count only once the target has
 * been met, and each later one replaces the one before.
 */
#include "engine/core/cover.h"

#include "engine/core/object.h"
#include "engine/core/world.h"

namespace eng {
namespace {

bool covers(const Object& o) {
    const TouchCover* c = o.get<TouchCover>();
    return c != nullptr && c->enabled();
}

struct CoverWalk {
    const Object& target;
    bool past_target = false;
    Object* cover = nullptr;

    void visit(Object& o) {
        // An inactive subtree draws nothing, so it covers nothing.
        if (!o.active_self()) return;
        if (&o == &target) {
            // Ancestors are checked before the target, while the flag is still false, so a popup's
            // own background never covers its contents.
            past_target = true;
        } else if (past_target && covers(o)) {
            cover = &o;  // the last one in tree order is the topmost
        }
        for (std::size_t i = 0; i < o.child_count(); ++i) {
            if (Object* c = o.child(i)) visit(*c);
        }
    }
};

}  // namespace

void mark_popup(Object& root, bool blocks) {
    if (root.get<PopupMark>() == nullptr) root.add<PopupMark>();
    if (blocks && root.get<TouchCover>() == nullptr) root.add<TouchCover>();
}

Object* cover_of(const World& world, const Object& target) {
    CoverWalk walk{target};
    for (std::size_t i = 0; i < world.root_count(); ++i) {
        if (Object* r = world.root(i)) walk.visit(*r);
    }
    return walk.cover;
}

}  // namespace eng
