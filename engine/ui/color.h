#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace eng::ui {

// A widget colour, each channel 0..1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
    friend bool operator==(const Color&, const Color&) = default;

    // "rrggbb" or "rrggbbaa" (hex digits, either case); nullopt for anything else.
    static std::optional<Color> from_hex(std::string_view hex);
    // "rrggbbaa", lower case, each channel rounded to a byte.
    std::string hex() const;
    static Color lerp(const Color& from, const Color& to, float t);
};

}  // namespace eng::ui
