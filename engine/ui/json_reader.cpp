/*
 * Reads JSON by recursive descent over a single cursor that also tracks the current line. Each
 * parse method starts on the first character of its construct and leaves the cursor just past the
 * last one, while the object and array loops skip the blanks between. Errors leave the nested
 * calls as an exception, which the public entry point turns into a returned error value.
 */
#include "engine/ui/json_reader.h"

#include <charconv>
#include <cstdlib>
#include <cmath>

namespace eng::ui {

// Needs no kind test, because members stays empty for everything but objects. The scan is linear,
// in document order.
const JsonValue* JsonValue::find(std::string_view key) const {
    for (const auto& [name, value] : members) {
        if (name == key) return &value;
    }
    return nullptr;
}

const char* JsonValue::kind_name(Kind kind) {
    switch (kind) {
        case Kind::Null: return "null";
        case Kind::Bool: return "a boolean";
        case Kind::Int: return "an integer";
        case Kind::Float: return "a number";
        case Kind::String: return "a string";
        case Kind::Array: return "an array";
        case Kind::Object: return "an object";
    }
    return "?";
}

namespace {

// Bounds the recursion of the parser, so deeply nested input ends in an error instead of
// exhausting the stack.
constexpr int kMaxDepth = 64;

// Private exception type that carries the position and message up to parse_json.
struct Failure {
    JsonError error;
};

class Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    JsonValue document() {
        skip_blank();
        JsonValue value = parse_value(0);
        skip_blank();
        // One document is one value; in "1 2" the second number is refused here.
        if (m_at < m_text.size()) fail("unexpected text after the document");
        return value;
    }

private:
    [[noreturn]] void fail(std::string message) const { throw Failure{{pos(), std::move(message)}}; }

    // Columns count bytes from 1, so a multi-byte UTF-8 character advances the column by more than
    // one.
    JsonPos pos() const { return {m_line, static_cast<int>(m_at - m_line_start) + 1}; }

    bool at_end() const { return m_at >= m_text.size(); }
    // The end reads as a NUL character, which matches no token. Where a real NUL byte must be told
    // apart, callers also ask at_end.
    char peek() const { return at_end() ? '\0' : m_text[m_at]; }

    // Must not be called at the end, since it reads the current character. All movement goes
    // through here, one byte at a time, to keep the line count right.
    void advance() {
        if (m_text[m_at] == '\n') {
            ++m_line;
            m_line_start = m_at + 1;
        }
        ++m_at;
    }

    void skip_blank() {
        while (!at_end()) {
            char c = m_text[m_at];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
            advance();
        }
    }

    void expect(char c, const char* what) {
        if (peek() != c) fail(std::string("expected ") + what);
        advance();
    }

    JsonValue parse_value(int depth) {
        if (depth > kMaxDepth) fail("nesting deeper than 64 levels");
        JsonValue value;
        // Taken before parsing, so the position is that of the value's first character.
        value.pos = pos();
        switch (peek()) {
            case '{': parse_object(value, depth); break;
            case '[': parse_array(value, depth); break;
            case '"':
                value.kind = JsonValue::Kind::String;
                value.text = parse_string();
                break;
            case 't': literal("true", value, JsonValue::Kind::Bool, true); break;
            case 'f': literal("false", value, JsonValue::Kind::Bool, false); break;
            case 'n': literal("null", value, JsonValue::Kind::Null, false); break;
            case '\0':
                // Separates the end of the text from a NUL byte inside it, as peek returns the
                // same for both.
                if (at_end()) fail("unexpected end of the document");
                fail("unexpected character");
            default:
                if (peek() == '-' || (peek() >= '0' && peek() <= '9')) {
                    parse_number(value);
                } else {
                    fail(std::string("unexpected character '") + peek() + "'");
                }
        }
        return value;
    }

    void literal(std::string_view word, JsonValue& value, JsonValue::Kind kind, bool b) {
        // Only the prefix is compared: "truex" passes here, and the leftover x is refused by
        // whatever reads next. A cut-off "tru" fails, as the substring is shorter than the word.
        if (m_text.substr(m_at, word.size()) != word) fail("unknown literal");
        for (std::size_t i = 0; i < word.size(); ++i) advance();
        value.kind = kind;
        value.boolean = b;
    }

    void parse_object(JsonValue& value, int depth) {
        value.kind = JsonValue::Kind::Object;
        advance();
        skip_blank();
        if (peek() == '}') {
            advance();
            return;
        }
        for (;;) {
            skip_blank();
            // Also reached after a comma, so a trailing comma as in {"a":1,} fails here.
            if (peek() != '"') fail("expected a string key");
            // Saved before the key is read, so a duplicate is reported where the key starts, not
            // after it.
            JsonPos key_pos = pos();
            std::string key = parse_string();
            if (value.find(key) != nullptr) throw Failure{{key_pos, "duplicate key \"" + key + "\""}};
            skip_blank();
            expect(':', "':' after a key");
            skip_blank();
            value.members.emplace_back(std::move(key), parse_value(depth + 1));
            skip_blank();
            if (peek() == ',') {
                advance();
                continue;
            }
            expect('}', "',' or '}' in an object");
            return;
        }
    }

    void parse_array(JsonValue& value, int depth) {
        value.kind = JsonValue::Kind::Array;
        advance();
        skip_blank();
        if (peek() == ']') {
            advance();
            return;
        }
        for (;;) {
            skip_blank();
            // After a comma a value is required: in [1,] the closing bracket reaches parse_value
            // and is refused as an unexpected character.
            value.items.push_back(parse_value(depth + 1));
            skip_blank();
            if (peek() == ',') {
                advance();
                continue;
            }
            expect(']', "',' or ']' in an array");
            return;
        }
    }

    // Reads exactly four hex digits, so the result is at most 0xFFFF; at the end of the text peek
    // gives NUL, which fails as a bad digit.
    unsigned hex4() {
        unsigned code = 0;
        for (int i = 0; i < 4; ++i) {
            char c = peek();
            unsigned digit = 0;
            if (c >= '0' && c <= '9') digit = static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f') digit = static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') digit = static_cast<unsigned>(c - 'A' + 10);
            else fail("bad \\u escape");
            code = code * 16 + digit;
            advance();
        }
        return code;
    }

    // Writes one to four bytes by the size of the code point: the lead byte holds the top bits and
    // each following byte six more. 0xE9 becomes C3 A9. Surrogates must be combined or refused
    // before this call.
    static void append_utf8(std::string& out, unsigned code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    std::string parse_string() {
        advance();  // opening quote
        std::string out;
        for (;;) {
            if (at_end()) fail("unterminated string");
            char c = peek();
            if (c == '"') {
                advance();
                return out;
            }
            // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative
            // there and be taken for control characters.
            if (static_cast<unsigned char>(c) < 0x20) fail("control character in a string");
            if (c != '\\') {
                out += c;
                advance();
                continue;
            }
            // Kept so that an unknown escape is reported at its backslash, though the cursor has
            // moved on by then.
            JsonPos escape = pos();
            advance();
            char e = peek();
            // Must come before the next advance, which may not run at the end; a text ending in a
            // backslash stops here.
            if (at_end()) fail("unterminated string");
            advance();
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    unsigned code = hex4();
                    if (code >= 0xD800 && code < 0xDC00) {
                        if (m_text.substr(m_at, 2) != "\\u") fail("lone surrogate in \\u escape");
                        advance();
                        advance();
                        unsigned low = hex4();
                        if (low < 0xDC00 || low >= 0xE000) fail("bad surrogate pair");
                        // Each half gives ten bits. For D83D and DE00 that is 0x10000 + (0x3D <<
                        // 10) + 0x200 = 0x1F600, written as F0 9F 98 80.
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    } else if (code >= 0xDC00 && code < 0xE000) {
                        fail("lone surrogate in \\u escape");
                    }
                    append_utf8(out, code);
                    break;
                }
                default: throw Failure{{escape, "unknown escape"}};
            }
        }
    }

    // Walks the JSON grammar first and converts afterwards, so the conversion functions only see a
    // spelling already checked.
    void parse_number(JsonValue& value) {
        std::size_t start = m_at;
        bool integral = true;
        auto digits = [&] {
            if (!(peek() >= '0' && peek() <= '9')) fail("expected a digit");
            while (peek() >= '0' && peek() <= '9') advance();
        };
        if (peek() == '-') advance();
        // A leading zero stands alone: "01" ends after the 0, and the 1 is left for the caller to
        // refuse.
        if (peek() == '0') {
            advance();
        } else {
            digits();
        }
        if (peek() == '.') {
            integral = false;
            advance();
            digits();
        }
        if (peek() == 'e' || peek() == 'E') {
            integral = false;
            advance();
            if (peek() == '+' || peek() == '-') advance();
            digits();
        }
        std::string_view spelled = m_text.substr(start, m_at - start);
        // A whole number too large for 64 bits falls through and is kept as Float, so
        // 9223372036854775808 is accepted but loses its integer form. "1.0" and "1e2" are Float as
        // well.
        if (integral) {
            std::int64_t n = 0;
            auto [end, ec] = std::from_chars(spelled.data(), spelled.data() + spelled.size(), n);
            if (ec == std::errc() && end == spelled.data() + spelled.size()) {
                value.kind = JsonValue::Kind::Int;
                value.integer = n;
                value.number = static_cast<double>(n);
                return;
            }
        }
        // strtod needs a terminated copy; the spelled number is short.
        std::string copy(spelled);
        double d = std::strtod(copy.c_str(), nullptr);
        // Overflow such as 1e999 gives infinity and is refused.
        if (!std::isfinite(d)) fail("number out of range");
        value.kind = JsonValue::Kind::Float;
        value.number = d;
    }

    std::string_view m_text;
    std::size_t m_at = 0;
    // Offset of the current line's first byte, from which columns are computed.
    std::size_t m_line_start = 0;
    int m_line = 1;
};

}  // namespace

std::variant<JsonValue, JsonError> parse_json(std::string_view text) {
    try {
        // The reader only views the text, which must stay valid during the call; the returned
        // value holds its own strings.
        return Reader(text).document();
    } catch (const Failure& f) {
        return f.error;
    }
}

}  // namespace eng::ui
