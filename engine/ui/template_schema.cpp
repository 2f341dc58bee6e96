/*
 * Checks and converts single JSON values for the template readers. The typed readers pass through
 * expect for the kind, then apply their own range or shape check. Every failure ends in fail,
 * which throws a ParseFailure carrying the position of the offending value, so callers never test
 * for errors and can use a returned value directly.
 */
#include "engine/ui/template_schema.h"

#include <limits>

namespace eng::ui::template_schema {

[[noreturn]] void fail(const JsonValue& at, std::string message) { throw ParseFailure{at.pos, std::move(message)}; }

// Does not check that obj is an object, so callers run expect first. The position reported is that
// of the unknown member's value.
void check_keys(const JsonValue& obj, std::initializer_list<std::string_view> allowed, std::string_view what) {
    for (const auto& [key, value] : obj.members) {
        bool known = false;
        for (std::string_view a : allowed) known = known || a == key;
        if (!known) fail(value, fmt::format("unknown field \"{}\" in {}", key, what));
    }
}

// Returns v itself, so the reference lives only as long as the caller's value.
const JsonValue& expect(const JsonValue& v, Kind kind, std::string_view what) {
    bool ok = v.kind == kind || (kind == Kind::Float && v.is_number());
    if (!ok) fail(v, fmt::format("{} must be {}, not {}", what, JsonValue::kind_name(kind), JsonValue::kind_name(v.kind)));
    return v;
}

float number(const JsonValue& v, std::string_view what) {
    double d = expect(v, Kind::Float, what).number;
    // The range is tested while still a double, because converting a value beyond float's range is
    // undefined: 1e39 fails here.
    if (d > std::numeric_limits<float>::max() || d < -std::numeric_limits<float>::max()) {
        fail(v, fmt::format("{} is out of range", what));
    }
    return static_cast<float>(d);
}

int integer(const JsonValue& v, std::string_view what) {
    std::int64_t n = expect(v, Kind::Int, what).integer;
    // Compared at 64 bits, before narrowing could change the value; 3000000000 fails.
    if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max()) {
        fail(v, fmt::format("{} is out of range", what));
    }
    return static_cast<int>(n);
}

bool boolean(const JsonValue& v, std::string_view what) { return expect(v, Kind::Bool, what).boolean; }

std::string text(const JsonValue& v, std::string_view what) { return expect(v, Kind::String, what).text; }

Vec3 vec(const JsonValue& v, std::string_view what, float default_z) {
    expect(v, Kind::Array, what);
    // The size must be settled before items are indexed. With default_z 1, [4, 5] reads as {4, 5,
    // 1}.
    if (v.items.size() != 2 && v.items.size() != 3) fail(v, fmt::format("{} must hold 2 or 3 numbers", what));
    Vec3 out{number(v.items[0], what), number(v.items[1], what), default_z};
    if (v.items.size() == 3) out.z = number(v.items[2], what);
    return out;
}

Color color(const JsonValue& v, std::string_view what) {
    auto c = Color::from_hex(text(v, what));
    if (!c) fail(v, fmt::format("{} must be \"rrggbb\" or \"rrggbbaa\" in hex", what));
    return *c;
}

}  // namespace eng::ui::template_schema
