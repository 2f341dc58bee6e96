/*
 * Writes an object tree as text by passing one string down a depth-first recursion that appends a
 * line per object. The fields of a line come from the object's live components, which add them to
 * a shared DumpFields collector in list order. The entry points for fields alone and for quoted
 * text use the same helpers, so their output matches the parts of a tree line.
 */
#include "engine/core/dump.h"

#include "engine/core/object.h"
#include "engine/core/world.h"

#include <fmt/format.h>

#include <cmath>

namespace eng {

namespace {
void append_quoted(std::string& out, std::string_view s) {
    out += '"';
    for (const char ch : s) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative, pass the test for c <
        // 0x20 and be escaped.
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c < 0x20 || c == 0x7f) {
            out += fmt::format("\\x{:02x}", c);
        } else {
            out += ch;  // UTF-8 bytes pass through unchanged
        }
    }
    out += '"';
}
}  // namespace

void DumpFields::text(std::string_view key, std::string_view value) {
    m_out += ' ';
    m_out += key;
    m_out += '=';
    append_quoted(m_out, value);
}

// The threshold is half of the last printed decimal: -0.0004 becomes 0 and prints as 0.000, while
// -0.0006 still prints as -0.001.
void DumpFields::number(std::string_view key, double value) {
    // -0.000 and 0.000 would differ between runs for no reason.
    if (std::fabs(value) < 0.0005) value = 0;
    m_out += fmt::format(" {}={:.3f}", key, value);
}

void DumpFields::integer(std::string_view key, std::int64_t value) { m_out += fmt::format(" {}={}", key, value); }

void DumpFields::flag(std::string_view key, bool value) {
    m_out += fmt::format(" {}={}", key, value ? "true" : "false");
}

void DumpFields::word(std::string_view value) {
    m_out += ' ';
    m_out += value;
}

class Dumper {
public:
    static void object(const Object& o, int depth, std::string& out) {
        out.append(static_cast<std::size_t>(depth) * 2, ' ');
        append_quoted(out, o.name());
        if (!o.active_self()) out += " off";
        out += fields(o);
        out += '\n';
        for (const auto& child : o.m_children.items()) object(*child, depth + 1, out);
    }
    static std::string fields(const Object& o) {
        DumpFields fields;
        for (const auto& c : o.m_components) {
            if (c->alive()) c->dump_fields(fields);
        }
        return fields.str();
    }
};

std::string dump_tree(const Object& root) {
    std::string out;
    Dumper::object(root, 0, out);
    return out;
}

std::string dump_fields_of(const Object& o) { return Dumper::fields(o); }

std::string dump_quoted(std::string_view text) {
    std::string out;
    append_quoted(out, text);
    return out;
}

std::string dump_tree(const World& world) {
    std::string out;
    for (std::size_t i = 0; i < world.root_count(); ++i) Dumper::object(*world.root(i), 0, out);
    return out;
}

}  // namespace eng
