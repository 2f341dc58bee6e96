/*
 * Holds the state changes of the small widgets. Setters that run a change list return early when
 * the value stays the same and store the new value before running the list, so a handler reads the
 * new state and may write it back without starting a loop.
 */
#include "engine/ui/controls.h"

#include <cmath>

#include "engine/core/dump.h"
#include "engine/ui/widgets.h"

namespace eng::ui {

float ProgressBar::snapped(float v) const {
    v = clamp01(v);
    // A single step would make last 0 below and divide by zero, so it is answered first.
    if (m_steps == 1) return 0;
    if (m_steps < 2) return v;
    float last = static_cast<float>(m_steps - 1);
    // With 5 steps last is 4, so 0.6 becomes round(2.4) / 4 = 0.5.
    return std::round(v * last) / last;
}

void ProgressBar::set_value(float v) {
    float next = snapped(v);
    if (next == m_value) return;
    m_value = next;
    m_on_change.run();
}

void ProgressBar::set_steps(int n) {
    m_steps = n < 0 ? 0 : n;
    // Snaps the stored value again, so on_change runs here too if the new steps move it.
    set_value(m_value);
}

void ProgressBar::dump_fields(DumpFields& out) const { out.number("progress", m_value); }

void ScrollBar::set_value(float v) { m_value = clamp01(v); }

void ScrollBar::set_bar_size(float v) { m_size = clamp01(v); }

namespace {

// Byte length of the first `limit` UTF-8 characters of s.
std::size_t utf8_prefix(const std::string& s, int limit) {
    std::size_t at = 0;
    // Each turn takes one lead byte and then its continuation bytes (10xxxxxx). For the bytes 41
    // C3 A9 42 a limit of 2 gives 3, keeping the two-byte character whole.
    for (int n = 0; n < limit && at < s.size(); ++n) {
        ++at;
        while (at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80) ++at;
    }
    return at;
}

}  // namespace

void InputField::set_value(std::string v) {
    // The prefix is never longer than v, so resize only cuts.
    if (m_limit > 0) v.resize(utf8_prefix(v, m_limit));
    if (v == m_value) return;
    m_value = std::move(v);
    note_change();
    m_on_change.run();
}

void InputField::set_character_limit(int limit) {
    m_limit = limit < 0 ? 0 : limit;
    set_value(m_value);  // a copy: the change check compares against the present value
}

void InputField::dump_fields(DumpFields& out) const { out.text("input", m_value); }

namespace {

// Walks the whole subtree, inactive objects included. Each set_value(false) runs that toggle's own
// change list during the walk, but starts no further walk itself, since only switching on does.
void switch_off_group(Object& o, int group, const Toggle* except) {
    for (std::size_t i = 0; i < o.component_count(); ++i) {
        auto* t = dynamic_cast<Toggle*>(o.component(i));
        if (t != nullptr && t != except && t->alive() && t->group() == group && t->value()) t->set_value(false);
    }
    for (std::size_t i = 0; i < o.child_count(); ++i) switch_off_group(*o.child(i), group, except);
}

}  // namespace

void Toggle::set_value(bool on) {
    if (on == m_value) return;
    m_value = on;
    note_change();
    // The rest of the group goes off before this toggle's own list runs: with A on, tapping B runs
    // A's list and then B's, and A's handlers already see B on.
    if (on && m_group > 0) {
        Object* root = &object();
        while (root->parent() != nullptr) root = root->parent();
        switch_off_group(*root, m_group, this);
    }
    m_on_change.run();
}

// Only taps are held back; set_value(false) can still leave a group with none chosen.
void Toggle::on_tap() {
    // A grouped toggle that is on stays on: one of the group is always chosen.
    if (m_group > 0 && m_value) return;
    set_value(!m_value);
}

void Toggle::dump_fields(DumpFields& out) const { out.flag("toggle", m_value); }

// Counts every call, even one made while already playing.
void ParticlePlayer::play() {
    m_playing = true;
    ++m_plays;
}

void ParticlePlayer::dump_fields(DumpFields& out) const {
    if (m_playing) out.word("particle_playing");
}

void AnimationPlayer::play() {
    m_playing = true;
    ++m_plays;
}

void AnimationPlayer::play(std::string clip) {
    m_clip = std::move(clip);
    play();
}

void AnimationPlayer::dump_fields(DumpFields& out) const {
    if (!m_clip.empty()) out.text("clip", m_clip);
    if (m_playing) out.word("playing");
}

void Face::set_caption(std::string caption) {
    if (caption == m_caption) return;
    m_caption = std::move(caption);
    note_change();
}

void Face::set_on_mark(Object* mark) {
    // A destroyed mark reads as null, so passing null after the mark has gone changes nothing and
    // notes no change.
    if (mark == m_on_mark.get()) return;
    m_on_mark = mark;
    note_change();
}

std::optional<bool> Face::on() const {
    const Object* mark = m_on_mark.get();
    if (mark == nullptr) return std::nullopt;
    // Uses the mark's own flag rather than its state in the hierarchy, so hiding a parent does not
    // make the switch read as off.
    return mark->active_self();
}

void Face::set_pointer(bool pointer) {
    if (pointer == m_pointer) return;
    m_pointer = pointer;
    note_change();
}

}  // namespace eng::ui
