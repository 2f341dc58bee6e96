#pragma once
// Tweens: a value moved from `from` to `to` over a duration, advanced in the frame loop's
// advance pass on unscaled time (UI motion keeps its pace at any battle speed). A tween
// plays while it is enabled; a finished "once" tween disables itself and runs on_finished.
// The pass in which a tween starts (or restarts after a reset) shows its start value, and
// its delay and duration count from that pass on, so no time from before the start leaks in.

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/click_list.h"
#include "engine/ui/color.h"

namespace eng::ui {

class Tween : public Component {
public:
    enum class Style { once, loop, ping_pong };

    // Seconds; negative values count as 0.
    float duration() const { return micros_to_seconds(m_duration); }
    void set_duration(float s) { m_duration = seconds_to_micros(s); }
    float delay() const { return micros_to_seconds(m_delay); }
    void set_delay(float s) { m_delay = seconds_to_micros(s); }
    Style style() const { return m_style; }
    void set_style(Style s) { m_style = s; }
    // Screens address tweens of one object by group.
    int group() const { return m_group; }
    void set_group(int g) { m_group = g; }

    // 0 at `from`, 1 at `to`.
    float factor() const { return m_factor; }
    bool forward() const { return m_forward; }

    // Plays towards `to` (forward) or `from` (reverse) from the current factor, after the
    // delay; enables the tween.
    void play_forward() { play(true); }
    void play_reverse() { play(false); }
    void play(bool forward);
    // Back to the start of the current direction (factor 0 forward, 1 reverse), applied
    // at once; the delay counts again.
    void reset_to_beginning();
    // Applies a factor now without playing.
    void sample(float factor);

    ClickList& on_finished() { return m_on_finished; }

protected:
    virtual void apply(float factor) = 0;
    void on_advance() override;

private:
    // Time is kept in whole microseconds so that a tween ends exactly on its duration.
    Micros m_duration = k_micros_per_second;
    Micros m_delay = 0;
    Micros m_delay_left = 0;
    Micros m_at = 0;  // position within the duration
    Style m_style = Style::once;
    int m_group = 0;
    float m_factor = 0;
    bool m_forward = true;
    bool m_started = false;
    ClickList m_on_finished;
};

// The first tween of type T on the object in the given group, or null.
template <class T>
T* find_tween(Object& object, int group = 0) {
    for (std::size_t i = 0; i < object.component_count(); ++i) {
        auto* t = dynamic_cast<T*>(object.component(i));
        if (t != nullptr && t->alive() && t->group() == group) return t;
    }
    return nullptr;
}

template <class V>
class ValueTween : public Tween {
public:
    const V& from() const { return m_from; }
    const V& to() const { return m_to; }
    void set_from(V v) { m_from = v; }
    void set_to(V v) { m_to = v; }

protected:
    V m_from{};
    V m_to{};
};

class TweenPosition final : public ValueTween<Vec3> {
protected:
    void apply(float factor) override;
};

// Euler angles in degrees.
class TweenRotation final : public ValueTween<Vec3> {
protected:
    void apply(float factor) override;
};

class TweenScale final : public ValueTween<Vec3> {
public:
    TweenScale() { m_from = m_to = {1, 1, 1}; }

protected:
    void apply(float factor) override;
};

// The colour, alpha and width tweens act on the object's widget (label, sprite, texture).
class TweenColor final : public ValueTween<Color> {
protected:
    void apply(float factor) override;
};

class TweenAlpha final : public ValueTween<float> {
public:
    TweenAlpha() { m_from = m_to = 1; }

protected:
    void apply(float factor) override;
};

class TweenWidth final : public ValueTween<float> {
protected:
    void apply(float factor) override;
};

}  // namespace eng::ui
