#include "engine/ui/tween.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/ui/widgets.h"

namespace eng::ui {

void Tween::play(bool forward) {
    m_forward = forward;
    set_enabled(true);
}

void Tween::reset_to_beginning() {
    m_started = false;
    m_factor = m_forward ? 0.0f : 1.0f;
    apply(m_factor);
}

void Tween::sample(float factor) {
    m_factor = clamp01(factor);
    apply(m_factor);
}

void Tween::on_advance() {
    float dt = world().clock().unscaled_delta_seconds();
    // The first pass after a reset only shows the start; the delay counts from there.
    if (!m_started) {
        m_started = true;
        m_delay_left = m_delay;
        apply(m_factor);
        return;
    }
    if (m_delay_left > 0) {
        m_delay_left -= dt;
        if (m_delay_left > 0) return;
        dt = -m_delay_left;
        m_delay_left = 0;
    }
    float step = m_duration > 0 ? dt / m_duration : 1.0f;
    m_factor += m_forward ? step : -step;
    bool finished = false;
    switch (m_style) {
        case Style::once:
            if (m_factor >= 1 || m_factor <= 0) {
                m_factor = clamp01(m_factor);
                finished = true;
            }
            break;
        case Style::loop:
            m_factor -= std::floor(m_factor);
            break;
        case Style::ping_pong:
            if (m_factor > 1) {
                m_factor = 2 - m_factor;
                m_forward = false;
            } else if (m_factor < 0) {
                m_factor = -m_factor;
                m_forward = true;
            }
            m_factor = clamp01(m_factor);
            break;
    }
    apply(m_factor);
    if (finished) {
        set_enabled(false);
        m_on_finished.run();
    }
}

namespace {

Vec3 mix(const Vec3& a, const Vec3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

}  // namespace

void TweenPosition::apply(float factor) { object().set_position(mix(m_from, m_to, factor)); }

void TweenScale::apply(float factor) { object().set_scale(mix(m_from, m_to, factor)); }

void TweenColor::apply(float factor) {
    if (Widget* w = object().get<Widget>()) w->set_color(Color::lerp(m_from, m_to, factor));
}

void TweenAlpha::apply(float factor) {
    if (Widget* w = object().get<Widget>()) w->set_alpha(m_from + (m_to - m_from) * factor);
}

void TweenWidth::apply(float factor) {
    if (Widget* w = object().get<Widget>()) w->set_width(std::round(m_from + (m_to - m_from) * factor));
}

}  // namespace eng::ui
