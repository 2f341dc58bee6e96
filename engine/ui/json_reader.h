#pragma once
// A small JSON reader that keeps the line and column of every value, so that a
// template's schema errors can point at the offending spot, not only its syntax errors.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace eng::ui {

struct JsonPos {
    int line = 1;
    int column = 1;
};

class JsonValue {
public:
    enum class Kind { Null, Bool, Int, Float, String, Array, Object };

    Kind kind = Kind::Null;
    JsonPos pos;
    bool boolean = false;
    std::int64_t integer = 0;
    double number = 0.0;  // also set for Int, so a float field accepts "1"
    std::string text;
    std::vector<JsonValue> items;
    std::vector<std::pair<std::string, JsonValue>> members;  // in document order

    bool is_number() const { return kind == Kind::Int || kind == Kind::Float; }
    // Returns null when the key is absent or this is not an object.
    const JsonValue* find(std::string_view key) const;
    static const char* kind_name(Kind kind);
};

struct JsonError {
    JsonPos pos;
    std::string message;
};

// Parses one JSON document (RFC 8259; duplicate keys and nesting deeper than 64
// levels are errors). Never throws.
std::variant<JsonValue, JsonError> parse_json(std::string_view text);

}  // namespace eng::ui
