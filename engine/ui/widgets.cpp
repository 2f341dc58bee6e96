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
    m_text = std::move(text);
    m_key.clear();
}

void Label::set_key(std::string key) {
    m_key = std::move(key);
    relocalize();
}

void Label::relocalize() {
    if (m_key.empty()) return;
    m_text = resolver() ? resolver()(m_key) : std::string();
}

void Label::dump_fields(DumpFields& out) const {
    if (!m_key.empty()) out.text("key", m_key);
    if (m_key.empty() || !m_text.empty()) out.text("label", m_text);
}

void Sprite::set_fill_amount(float fill) { m_fill = clamp01(fill); }

void Sprite::dump_fields(DumpFields& out) const {
    out.text("sprite", m_sprite);
    if (m_fill < 1) out.number("fill", m_fill);
}

void Texture::dump_fields(DumpFields& out) const { out.text("texture", m_texture); }

}  // namespace eng::ui
