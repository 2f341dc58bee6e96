#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

class Object;
class World;

// Collects " key=value" fields of one dump line. Text is quoted with '"', '\\' and control characters
// escaped; floats have three decimals, so the dump is stable for golden files.
class DumpFields {
public:
    void text(std::string_view key, std::string_view value);
    void number(std::string_view key, double value);
    void integer(std::string_view key, std::int64_t value);
    void flag(std::string_view key, bool value);
    // A bare word, such as a widget kind.
    void word(std::string_view value);

    const std::string& str() const { return m_out; }

private:
    std::string m_out;
};

// The live tree as plain ASCII: one object a line, two spaces per level, the name in quotes, " off"
// when its own flag is inactive, then its components' fields. No addresses.
std::string dump_tree(const World& world);
std::string dump_tree(const Object& root);
// Text quoted as the dump quotes names: '"', '\\' and control characters escaped.
std::string dump_quoted(std::string_view text);
// The component fields of o's own line, as dump_tree writes them after the name and " off".
std::string dump_fields_of(const Object& o);

}  // namespace eng
