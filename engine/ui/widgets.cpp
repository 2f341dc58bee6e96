/*
 * Holds the widgets' setters that compare before they store, and the fields each widget dumps. A
 * keyed label gets its text from one process-wide resolver, asked in set_key and relocalize;
 * replacing the resolver therefore leaves existing labels unchanged until relocalize runs.
 */
#include "engine/ui/widgets.h"

#include "engine/core/dump.h"

namespace eng::ui {

namespace {

TextResolver& resolver() {
    static TextResolver r;
    return r;
}

}  // namespace

TextResolver set_text_resolver(TextResolver r) {
    TextResolver previous = std::move(resolver());
    resolver() = std::move(r);
    return previous;
}

void Label::set_text(std::string text) {
    // Cleared before the equality check: a keyed label given the text it already shows must still
    // become plain, or a later relocalize would overwrite it.
    m_key.clear();
    if (text == m_text) return;
    m_text = std::move(text);
    note_change();
}

void Label::set_key(std::string key) {
    m_key = std::move(key);
    relocalize();
}

void Label::relocalize() {
    if (m_key.empty()) return;
    std::string text = resolver() ? resolver()(m_key) : std::string();
    if (text == m_text) return;
    m_text = std::move(text);
    note_change();
}

void Label::set_font_size(int size) {
    size = size < 1 ? 1 : size;
    if (size == m_font_size) return;
    m_font_size = size;
    note_change();
}

void Sprite::set_atlas(std::string atlas) {
    if (atlas == m_atlas) return;
    m_atlas = std::move(atlas);
    note_change();
}

void Sprite::set_sprite_name(std::string name) {
    if (name == m_sprite) return;
    m_sprite = std::move(name);
    note_change();
}

void Texture::set_texture_name(std::string name) {
    if (name == m_texture) return;
    m_texture = std::move(name);
    note_change();
}

void Label::dump_fields(DumpFields& out) const {
    if (!m_key.empty()) out.text("key", m_key);
    // A keyed label whose text came out empty dumps its key alone; a plain label dumps its text
    // even when empty.
    if (m_key.empty() || !m_text.empty()) out.text("label", m_text);
}

void Sprite::set_fill_amount(float fill) { m_fill = clamp01(fill); }

void Sprite::dump_fields(DumpFields& out) const {
    out.text("sprite", m_sprite);
    if (m_fill < 1) out.number("fill", m_fill);
}

void Texture::dump_fields(DumpFields& out) const { out.text("texture", m_texture); }

}  // namespace eng::ui
