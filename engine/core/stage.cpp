/*
 * Holds stage builders by name and at most one pending load, which each apply() moves on by one
 * step. A request only records the load; the world changes once apply() activates it. The caller
 * and Stages share the load object, so progress, failure and the permission to activate pass
 * through it.
 */
#include "engine/core/stage.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

#include <algorithm>

namespace eng {
namespace {
// Progress gained per frame while loading; activation waits at the hold point.
constexpr float k_step = 0.3f;
constexpr float k_hold = 0.9f;
}  // namespace

void Stages::add(std::string name, StageBuilder builder) { m_builders[std::move(name)] = std::move(builder); }

std::shared_ptr<StageLoad> Stages::load_async(std::string name) { return start(std::move(name), false); }
std::shared_ptr<StageLoad> Stages::load(std::string name) { return start(std::move(name), true); }

std::shared_ptr<StageLoad> Stages::start(std::string name, bool immediate) {
    auto op = std::make_shared<StageLoad>();
    op->m_name = std::move(name);
    if (!has(op->m_name)) {
        log_error("stage load: no stage named \"{}\" is registered", op->m_name);
        op->m_failed = true;
        op->m_done = true;
        return op;
    }
    if (m_pending) {
        log_warning("stage load: \"{}\" replaces the pending load of \"{}\"", op->m_name, m_pending->m_name);
        m_pending->m_failed = true;
        m_pending->m_done = true;
    }
    m_pending = op;
    m_pending_immediate = immediate;
    return op;
}

void Stages::apply() {
    if (!m_pending) return;
    std::shared_ptr<StageLoad> op = m_pending;
    // A normal load takes three calls to reach the hold point (0.3, 0.6, then 0.9, clamped by
    // min), and the fourth may activate it. An immediate load skips these steps but still waits
    // for m_allow.
    if (!m_pending_immediate && op->m_progress < k_hold) {
        op->m_progress = std::min(k_hold, op->m_progress + k_step);
        return;
    }
    if (!op->m_allow) return;
    // Cleared before the builder runs, so a load started by the builder becomes the next pending
    // one without marking this one failed.
    m_pending.reset();
    activate(*op);
}

void Stages::activate(StageLoad& op) {
    m_world.destroy_non_survivors();
    m_current = op.m_name;
    // Copy the builder: it may register stages itself.
    StageBuilder build = m_builders[op.m_name];
    try {
        build(m_world);
    } catch (const std::exception& e) {
        log_error("stage \"{}\": the builder threw: {}", op.m_name, e.what());
        op.m_failed = true;
    }
    op.m_progress = 1.0f;
    op.m_done = true;
}

}  // namespace eng
