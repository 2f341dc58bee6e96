#pragma once
// Drawable widgets, state only: nothing is rendered, screens and tests read the state.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/color.h"

namespace eng::ui {

// 0..1; NaN becomes 0.
inline float clamp01(float v) { return v >= 1 ? 1.0f : v > 0 ? v : 0.0f; }

// Which point of a widget sits at its object's position.
enum class Pivot { top_left, top, top_right, left, center, right, bottom_left, bottom, bottom_right };

class DrawCall;
struct Vertex;

// The common state of labels, sprites and textures; colour and alpha tweens act on it.
class Widget : public Component {
public:
    // Colour, alpha, pivot and what the label, sprite or texture shows count as changes of
    // what its object shows (Component::note_change) when they really change.
    const Color& color() const { return m_color; }
    void set_color(Color c) {
        if (c == m_color) return;
        m_color = c;
        note_change();
    }
    float alpha() const { return m_color.a; }
    void set_alpha(float a) {
        if (a == m_color.a) return;
        m_color.a = a;
        note_change();
    }
    // Sizes never go below 0.
    float width() const { return m_width; }
    float height() const { return m_height; }
    void set_width(float w) { m_width = w < 0 ? 0 : w; }
    void set_height(float h) { m_height = h < 0 ? 0 : h; }
    Pivot pivot() const { return m_pivot; }
    void set_pivot(Pivot p) {
        if (p == m_pivot) return;
        m_pivot = p;
        note_change();
    }
    int depth() const { return m_depth; }
    void set_depth(int d) { m_depth = d; }

    // Run by the panel's render (draw_calls.h) with the draw call that drew this widget; a
    // widget with one gets a draw call of its own. Empty by default.
    using RenderCallback = std::function<void(const DrawCall&)>;
    const RenderCallback& on_render() const { return m_on_render; }
    void set_on_render(RenderCallback callback) { m_on_render = std::move(callback); }
    // The vertices it adds to its draw call; none by default, as the engine draws nothing.
    virtual void fill(std::vector<Vertex>& /*out*/) const {}

private:
    Color m_color;
    RenderCallback m_on_render;
    float m_width = 100;
    float m_height = 100;
    Pivot m_pivot = Pivot::center;
    int m_depth = 0;
};

enum class Overflow { shrink_content, clamp_content, resize_freely, resize_height };

// Text keys resolve through one process-wide hook that the game points at its text tables.
using TextResolver = std::function<std::string(std::string_view key)>;
// Returns the previous resolver; an empty one leaves keyed labels with empty text.
TextResolver set_text_resolver(TextResolver resolver);

// Text as given, colour mark-up such as "[ff0000]red[-]" included; or a text key.
class Label : public Widget {
public:
    const std::string& text() const { return m_text; }
    // Sets plain text and forgets any key.
    void set_text(std::string text);
    const std::string& key() const { return m_key; }
    // Keeps the key and shows its text from the resolver (empty without one).
    void set_key(std::string key);
    // Looks the key up again, as after a language change; plain text stays.
    void relocalize();
    Overflow overflow() const { return m_overflow; }
    void set_overflow(Overflow o) { m_overflow = o; }
    int font_size() const { return m_font_size; }
    void set_font_size(int size);

protected:
    void dump_fields(DumpFields& out) const override;

private:
    std::string m_text;
    std::string m_key;
    Overflow m_overflow = Overflow::shrink_content;
    int m_font_size = 20;
};

class Sprite : public Widget {
public:
    const std::string& atlas() const { return m_atlas; }
    void set_atlas(std::string atlas);
    const std::string& sprite_name() const { return m_sprite; }
    void set_sprite_name(std::string name);
    // Clamped to 0..1.
    float fill_amount() const { return m_fill; }
    void set_fill_amount(float fill);
    bool gradient() const { return m_gradient; }
    void set_gradient(bool on) { m_gradient = on; }

protected:
    void dump_fields(DumpFields& out) const override;

private:
    std::string m_atlas;
    std::string m_sprite;
    float m_fill = 1;
    bool m_gradient = false;
};

class Texture : public Widget {
public:
    const std::string& texture_name() const { return m_texture; }
    void set_texture_name(std::string name);
    bool mirrored() const { return m_mirrored; }
    void set_mirrored(bool on) { m_mirrored = on; }

protected:
    void dump_fields(DumpFields& out) const override;

private:
    std::string m_texture;
    bool m_mirrored = false;
};

}  // namespace eng::ui
