#pragma once
// Typed reading of template fields; every fault names its line and column. Internal to
// the template parser.

#include <fmt/format.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/object.h"
#include "engine/ui/color.h"
#include "engine/ui/json_reader.h"

namespace eng::ui::template_schema {

using Kind = JsonValue::Kind;

// Thrown by the readers, caught at the top of the parse.
struct ParseFailure {
    JsonPos pos;
    std::string message;
};

[[noreturn]] void fail(const JsonValue& at, std::string message);
// Fails on the first member whose key is not allowed.
void check_keys(const JsonValue& obj, std::initializer_list<std::string_view> allowed, std::string_view what);
// The value when it is of that kind (Float accepts integers too); fails otherwise.
const JsonValue& expect(const JsonValue& v, Kind kind, std::string_view what);
float number(const JsonValue& v, std::string_view what);
int integer(const JsonValue& v, std::string_view what);
bool boolean(const JsonValue& v, std::string_view what);
std::string text(const JsonValue& v, std::string_view what);
// [x, y] or [x, y, z]; a missing z is default_z.
Vec3 vec(const JsonValue& v, std::string_view what, float default_z);
Color color(const JsonValue& v, std::string_view what);

template <class E>
E choice(const JsonValue& v, std::initializer_list<std::pair<std::string_view, E>> options, std::string_view what) {
    std::string word = text(v, what);
    std::string known;
    for (const auto& [name, value] : options) {
        if (name == word) return value;
        known += known.empty() ? "" : ", ";
        known += name;
    }
    fail(v, fmt::format("{} \"{}\" is not one of {}", what, word, known));
}

// The member key of obj read as T, or fallback when it is absent; errors name it
// "owner.key".
template <class T>
T field_or(const JsonValue& obj, std::string_view key, std::string_view owner, T fallback) {
    const JsonValue* v = obj.find(key);
    if (v == nullptr) return fallback;
    std::string what = fmt::format("{}.{}", owner, key);
    if constexpr (std::is_same_v<T, float>) return number(*v, what);
    else if constexpr (std::is_same_v<T, int>) return integer(*v, what);
    else if constexpr (std::is_same_v<T, bool>) return boolean(*v, what);
    else if constexpr (std::is_same_v<T, std::string>) return text(*v, what);
    else if constexpr (std::is_same_v<T, Vec3>) return vec(*v, what, fallback.z);
    else static_assert(std::is_same_v<T, void>, "no reader for this field type");
}

// Calls f for each member present.
template <class F>
void each(const JsonValue& obj, F&& f) {
    for (const auto& [key, value] : obj.members) f(key, value);
}

}  // namespace eng::ui::template_schema
