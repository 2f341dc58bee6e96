#pragma once

#include "engine/core/handle.h"

#include <string>
#include <vector>

namespace eng {

class World;
class Object;

enum class DragPhase { begin, move, end };

struct DragEvent {
    DragPhase phase;
    float dx = 0;  // movement since the previous event of the drag
    float dy = 0;
};

// Queued input, dispatched in the frame loop after the stage step. Touches and drags name their
// target by handle or by path (resolved at dispatch with World::find_path). A touch calls on_tap on
// each enabled component of the target, if it is active in hierarchy; a missing target is an error log,
// an inactive one or one under a shown cover (cover.h) a warning. Events queued while dispatching wait for the next frame.
class Input {
public:
    explicit Input(World& world) : m_world(world) {}

    void touch(Handle<Object> target);
    void touch(std::string path);
    void drag(Handle<Object> target, DragPhase phase, float dx = 0, float dy = 0);
    void drag(std::string path, DragPhase phase, float dx = 0, float dy = 0);
    void back_key();

    // Delivers a tap to the target's enabled components now, as a dispatched touch would (the back
    // key clicking a registered close button goes this way).
    void tap(Object& target);

    // Whether the back key was pressed in this frame; game code reads it once per frame.
    bool back_pressed() const { return m_back_pressed; }

    std::size_t pending() const { return m_queue.size(); }

    // The frame loop's step.
    void dispatch();

private:
    struct Event {
        enum class Kind { touch, drag, back } kind;
        Handle<Object> target;
        std::string path;  // used instead of target when not empty
        DragEvent drag{DragPhase::begin};
    };

    Object* resolve(const Handle<Object>& target, const std::string& path, const char* what) const;

    World& m_world;
    std::vector<Event> m_queue;
    bool m_back_pressed = false;
};

}  // namespace eng
