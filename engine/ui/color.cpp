/*
 * Converts colours to and from hex text and blends them. Reading and printing use the same scale
 * of 255, so the digits given to from_hex() come back from hex() in lower case, with ff added if
 * alpha was left out.
 */
#include "engine/ui/color.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace eng::ui {

namespace {

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Clamping first keeps the result within two hex digits. For example, 0.5 gives 127.5, which
// rounds to 128 and prints as 80.
int to_byte(float channel) {
    return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::optional<Color> Color::from_hex(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int hi = hex_digit(hex[i]);
        int lo = hex_digit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::hex() const {
    return fmt::format("{:02x}{:02x}{:02x}{:02x}", to_byte(r), to_byte(g), to_byte(b), to_byte(a));
}

// t is not clamped: from 0.2 to 0.6 at t = 1.5 gives 0.8.
Color Color::lerp(const Color& from, const Color& to, float t) {
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace eng::ui
