#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace eng {

class World;

// Builds the objects of one stage into the world.
using StageBuilder = std::function<void(World&)>;

// An asynchronous stage load. Progress climbs over a few frames to 0.9 and holds there until
// activation is allowed; activation destroys every object that does not survive loads, runs the
// builder and sets progress to 1.
class StageLoad {
public:
    const std::string& name() const { return m_name; }
    float progress() const { return m_progress; }
    bool done() const { return m_done; }
    // An unknown stage, a builder that threw, or a load replaced by a newer one.
    bool failed() const { return m_failed; }
    bool activation_allowed() const { return m_allow; }
    void allow_activation(bool allow) { m_allow = allow; }

private:
    friend class Stages;
    std::string m_name;
    float m_progress = 0;
    bool m_done = false;
    bool m_failed = false;
    bool m_allow = true;
};

class Stages {
public:
    explicit Stages(World& world) : m_world(world) {}

    // Registers (or replaces) the builder of a stage name.
    void add(std::string name, StageBuilder builder);
    bool has(const std::string& name) const { return m_builders.count(name) != 0; }

    // Starts a load that is applied over the next frames. Activation is allowed unless the caller
    // holds it back with allow_activation(false). An unknown name gives an error log and a failed load.
    // A load started while another is pending replaces it (the older one reads failed).
    std::shared_ptr<StageLoad> load_async(std::string name);
    // A load activated in the next frame, without progress steps.
    std::shared_ptr<StageLoad> load(std::string name);

    // The stage activated last; empty before the first load.
    const std::string& current() const { return m_current; }
    bool loading() const { return static_cast<bool>(m_pending); }

    // The frame loop's step.
    void apply();

private:
    std::shared_ptr<StageLoad> start(std::string name, bool immediate);
    void activate(StageLoad& load);

    World& m_world;
    std::map<std::string, StageBuilder, std::less<>> m_builders;
    std::shared_ptr<StageLoad> m_pending;
    bool m_pending_immediate = false;
    std::string m_current;
};

}  // namespace eng
