#pragma once
// Small state-only widgets: bars, input, toggles, colliders and effect players.

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/click_list.h"

namespace eng::ui {

// A progress bar or slider. With steps N of 2 or more the value sits on one of the N
// positions k / (N - 1); N = 1 has the single position 0; N = 0 (the default) is continuous.
class ProgressBar : public Component {
public:
    float value() const { return m_value; }
    // Clamped to 0..1 and moved to the nearest position; on_change runs when it changed.
    void set_value(float v);
    int steps() const { return m_steps; }
    // Negative counts as 0; the present value moves to the nearest position.
    void set_steps(int n);
    ClickList& on_change() { return m_on_change; }

protected:
    void dump_fields(DumpFields& out) const override;

private:
    float snapped(float v) const;

    float m_value = 0;
    int m_steps = 0;
    ClickList m_on_change;
};

class ScrollBar : public Component {
public:
    float value() const { return m_value; }
    void set_value(float v);
    // The thumb's share of the track, 0..1.
    float bar_size() const { return m_size; }
    void set_bar_size(float v);

private:
    float m_value = 0;
    float m_size = 1;
};

class InputField : public Component {
public:
    const std::string& value() const { return m_value; }
    // Cut to the character limit (counted in UTF-8 characters, never splitting one);
    // on_change runs when the value changed.
    void set_value(std::string v);
    // 0 means no limit; setting a limit cuts the present value.
    int character_limit() const { return m_limit; }
    void set_character_limit(int limit);
    ClickList& on_change() { return m_on_change; }

protected:
    void dump_fields(DumpFields& out) const override;

private:
    std::string m_value;
    int m_limit = 0;
    ClickList m_on_change;
};

// A toggle of a group above 0 turns the other toggles of that group under the same root
// off when it turns on. on_change runs after every change of value.
class Toggle : public Component {
public:
    bool value() const { return m_value; }
    void set_value(bool on);
    int group() const { return m_group; }
    void set_group(int g) { m_group = g; }
    ClickList& on_change() { return m_on_change; }

protected:
    void on_tap() override;
    void dump_fields(DumpFields& out) const override;

private:
    bool m_value = false;
    int m_group = 0;
    ClickList m_on_change;
};

class BoxCollider : public Component {
public:
    const Vec3& size() const { return m_size; }
    void set_size(Vec3 s) { m_size = s; }
    const Vec3& center() const { return m_center; }
    void set_center(Vec3 c) { m_center = c; }

private:
    Vec3 m_size{100, 100, 0};
    Vec3 m_center;
};

// Start size: one value, or one per axis when start_size_per_axis is set. Start rotation
// in radians: about z only, or about each axis when start_rotation_per_axis is set.
class ParticlePlayer : public Component {
public:
    float start_size() const { return m_size; }
    void set_start_size(float size) { m_size = size; }
    bool start_size_per_axis() const { return m_size_per_axis; }
    void set_start_size_per_axis(bool on) { m_size_per_axis = on; }
    const Vec3& start_size_axes() const { return m_size_axes; }
    void set_start_size_axes(Vec3 size) { m_size_axes = size; }
    bool start_rotation_per_axis() const { return m_rotation_per_axis; }
    void set_start_rotation_per_axis(bool on) { m_rotation_per_axis = on; }
    const Vec3& start_rotation() const { return m_rotation; }
    void set_start_rotation(Vec3 radians) { m_rotation = radians; }

    bool looping() const { return m_loop; }
    void set_looping(bool on) { m_loop = on; }
    bool playing() const { return m_playing; }
    int play_count() const { return m_plays; }
    void play();
    void stop() { m_playing = false; }

protected:
    void dump_fields(DumpFields& out) const override;

private:
    bool m_loop = true;
    bool m_playing = false;
    int m_plays = 0;
    float m_size = 1;
    bool m_size_per_axis = false;
    Vec3 m_size_axes{1, 1, 1};
    bool m_rotation_per_axis = false;
    Vec3 m_rotation;
};

class AnimationPlayer : public Component {
public:
    const std::string& clip() const { return m_clip; }
    void set_clip(std::string clip) { m_clip = std::move(clip); }
    bool playing() const { return m_playing; }
    bool is_playing(std::string_view clip) const { return m_playing && m_clip == clip; }
    int play_count() const { return m_plays; }
    // Plays the current clip, or the one given.
    void play();
    void play(std::string clip);
    void stop() { m_playing = false; }

protected:
    void dump_fields(DumpFields& out) const override;

private:
    std::string m_clip;
    bool m_playing = false;
    int m_plays = 0;
};

// What a control's picture shows a player, for what draws the tree in words (the driver's
// readers, the view): a short caption for a control with no label of its own; for a button
// that works as a switch, its mark (the object the game shows exactly while it is on); or that
// the object is a pointer drawn over what it points at, never a control. Templates give it
// ("face"); changes count as changes of what its object shows.
class Face : public Component {
public:
    const std::string& caption() const { return m_caption; }
    void set_caption(std::string caption);
    // Null when it has none or the mark is gone.
    Object* on_mark() const { return m_on_mark.get(); }
    void set_on_mark(Object* mark);
    // On while the mark's own flag is set; nullopt for no switch (no mark, or a gone one).
    std::optional<bool> on() const;
    bool pointer() const { return m_pointer; }
    void set_pointer(bool pointer);

private:
    std::string m_caption;
    Handle<Object> m_on_mark;
    bool m_pointer = false;
};

}  // namespace eng::ui
