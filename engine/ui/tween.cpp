/*
 * Advances a tween's position in whole microseconds, derives a factor from 0 to 1 and hands it to
 * the subclass's apply, which blends its two end values onto the object or its widget. The
 * m_started flag marks whether the first pass has run; clearing it makes the next pass load the
 * delay again.
 */
#include "engine/ui/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/ui/widgets.h"

namespace eng::ui {

void Tween::play(bool forward) {
    // A tween that was not playing shows its present value first; time counts from there.
    if (!enabled()) m_started = false;
    // Turning a tween that is already playing keeps its position and any delay still left.
    m_forward = forward;
    set_enabled(true);
}

void Tween::reset_to_beginning() {
    m_started = false;
    sample(m_forward ? 0.0f : 1.0f);
}

void Tween::sample(float factor) {
    m_factor = clamp01(factor);
    // The position must follow the factor, or the next advance would jump back: 0.25 of a 2 s
    // duration puts it at 500000.
    m_at = static_cast<Micros>(std::llround(static_cast<double>(m_factor) * static_cast<double>(m_duration)));
    apply(m_factor);
}

void Tween::on_advance() {
    Micros dt = world().clock().unscaled_delta();
    // The first pass after a start only shows the present value; the delay counts from here.
    if (!m_started) {
        m_started = true;
        m_delay_left = m_delay;
        apply(m_factor);
        return;
    }
    if (m_delay_left > 0) {
        // Time beyond the delay goes into the motion: with 10 ms left and a 30 ms step, 20 ms move
        // the tween.
        Micros used = std::min(dt, m_delay_left);
        m_delay_left -= used;
        dt -= used;
        if (m_delay_left > 0) return;
    }
    bool finished = false;
    // Handled apart because the code below divides by the duration. Looping styles stay enabled at
    // the end value.
    if (m_duration == 0) {
        m_at = 0;
        m_factor = m_forward ? 1.0f : 0.0f;
        finished = m_style == Style::once;
    } else {
        m_at += m_forward ? dt : -dt;
        switch (m_style) {
            case Style::once:
                if (m_forward ? m_at >= m_duration : m_at <= 0) {
                    m_at = std::clamp<Micros>(m_at, 0, m_duration);
                    finished = true;
                }
                break;
            case Style::loop:
                // The remainder keeps the sign of m_at, so in reverse -200 of 1000 stays -200 and
                // is then lifted to 800.
                m_at %= m_duration;
                if (m_at < 0) m_at += m_duration;
                break;
            case Style::ping_pong:
                // Reflect at either end; a step longer than the duration is cut to it.
                m_at = std::clamp<Micros>(m_at, -m_duration, 2 * m_duration);
                // With a duration of 1000, 1300 becomes 700 and the direction turns to reverse.
                if (m_at > m_duration) {
                    m_at = 2 * m_duration - m_at;
                    m_forward = false;
                } else if (m_at < 0) {
                    m_at = -m_at;
                    m_forward = true;
                }
                break;
        }
        m_factor = static_cast<float>(static_cast<double>(m_at) / static_cast<double>(m_duration));
    }
    apply(m_factor);
    if (finished) {
        // Disabled before the callbacks run, so one that calls play starts the tween afresh
        // instead of being switched off afterwards.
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

// Each angle is blended on its own, not along the shortest turn: 350 to 10 passes through 180.
void TweenRotation::apply(float factor) { object().set_rotation(mix(m_from, m_to, factor)); }

void TweenScale::apply(float factor) { object().set_scale(mix(m_from, m_to, factor)); }

void TweenColor::apply(float factor) {
    // Without a widget on the object the tween still runs and finishes, but shows nothing.
    if (Widget* w = object().get<Widget>()) w->set_color(Color::lerp(m_from, m_to, factor));
}

void TweenAlpha::apply(float factor) {
    if (Widget* w = object().get<Widget>()) w->set_alpha(m_from + (m_to - m_from) * factor);
}

void TweenWidth::apply(float factor) {
    // Widths land on whole numbers: halfway from 10 to 13 gives 12.
    if (Widget* w = object().get<Widget>()) w->set_width(std::round(m_from + (m_to - m_from) * factor));
}

}  // namespace eng::ui
