/*
 * Reads JSON text as a sequence of tokens and writes it from a sequence of calls, both on top of
 * nlohmann's library. The reader parses the whole text in its constructor and next() hands out the
 * stored tokens, so a syntax error surfaces only after the tokens that precede it. The writer
 * assembles a document on a stack of open containers that keeps properties in call order. Its
 * first misuse is remembered and makes later calls do nothing, until finish() reports it.
 */
#include "engine/services/json.h"

#include <cmath>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

namespace eng::services {

namespace {

using nlohmann::json;

// Collects the SAX events as tokens; returning false stops the parse.
struct TokenSink {
  // Points at the reader's own list, so tokens gathered before a parse error are kept.
  std::vector<JsonToken>* out;
  std::optional<std::size_t> error_byte;
  std::string error_message;

  bool add(JsonTokenKind k, std::string text = {}) {
    out->push_back(JsonToken{k, std::move(text)});
    return true;
  }
  bool null() { return add(JsonTokenKind::Null); }
  bool boolean(bool v) { return add(JsonTokenKind::Boolean, v ? "true" : "false"); }
  // The parser calls this for numbers with a minus sign and number_unsigned for the others. -5 is
  // an Integer, -3000000000 a Long.
  bool number_integer(json::number_integer_t v) {
    const bool small = v >= std::numeric_limits<std::int32_t>::min() &&
                       v <= std::numeric_limits<std::int32_t>::max();
    return add(small ? JsonTokenKind::Integer : JsonTokenKind::Long, std::to_string(v));
  }
  // 2147483647 is an Integer, 2147483648 a Long, and 9223372036854775808, one past the signed
  // 64-bit range, a Real whose text still has every digit.
  bool number_unsigned(json::number_unsigned_t v) {
    JsonTokenKind k = JsonTokenKind::Real;
    if (v <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
      k = JsonTokenKind::Integer;
    } else if (v <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      k = JsonTokenKind::Long;
    }
    return add(k, std::to_string(v));
  }
  // Keeps the number as it was spelled, so "1.10" stays "1.10" and no digit is lost to rounding.
  bool number_float(json::number_float_t, const json::string_t& raw) {
    return add(JsonTokenKind::Real, raw);
  }
  bool string(json::string_t& v) { return add(JsonTokenKind::String, std::move(v)); }
  bool binary(json::binary_t&) { return false; }  // never produced by the text parser
  bool start_object(std::size_t) { return add(JsonTokenKind::ObjectStart); }
  bool key(json::string_t& k) { return add(JsonTokenKind::PropertyName, std::move(k)); }
  bool end_object() { return add(JsonTokenKind::ObjectEnd); }
  bool start_array(std::size_t) { return add(JsonTokenKind::ArrayStart); }
  bool end_array() { return add(JsonTokenKind::ArrayEnd); }
  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::detail::exception& ex) {
    error_byte = position;
    error_message = ex.what();
    return false;
  }
};

// Columns count bytes, so a two-byte UTF-8 character moves the column by two. The offset is
// clamped because an error at the end of input can lie past the last byte. For an 'x' on a new
// line after two spaces, the column is 3.
JsonPosition position_of(std::string_view text, std::size_t offset) {
  JsonPosition p;
  p.offset = std::min(offset, text.size());
  for (std::size_t i = 0; i < p.offset; ++i) {
    if (text[i] == '\n') {
      ++p.line;
      p.column = 1;
    } else {
      ++p.column;
    }
  }
  return p;
}

}  // namespace

struct JsonReader::State {
  std::vector<JsonToken> tokens;
  // Tokens before this index have been moved out and must not be read again.
  std::size_t next = 0;
  std::optional<JsonPosition> error_pos;
  std::string error_message;
};

JsonReader::JsonReader(std::string_view text) : m_state(std::make_unique<State>()) {
  TokenSink sink{&m_state->tokens, std::nullopt, {}};
  // The final true asks for strict parsing: anything but whitespace after the top-level value is
  // an error.
  json::sax_parse(text.begin(), text.end(), &sink, json::input_format_t::json, true);
  if (sink.error_byte) {
    // The parser counts the byte it stopped at from 1.
    const std::size_t offset = *sink.error_byte > 0 ? *sink.error_byte - 1 : 0;
    m_state->error_pos = position_of(text, offset);
    const JsonPosition& p = *m_state->error_pos;
    m_state->error_message = "malformed JSON at line " + std::to_string(p.line) + ", column " +
                             std::to_string(p.column) + " (byte " + std::to_string(p.offset) +
                             "): " + sink.error_message;
  }
}

JsonReader::~JsonReader() = default;
JsonReader::JsonReader(JsonReader&&) noexcept = default;
JsonReader& JsonReader::operator=(JsonReader&&) noexcept = default;

// Once the tokens run out, each further call gives the same result: the Corrupt error if the text
// was malformed, otherwise a default JsonToken.
Result<JsonToken> JsonReader::next() {
  if (m_state->next < m_state->tokens.size()) return std::move(m_state->tokens[m_state->next++]);
  if (m_state->error_pos) return make_error(ErrorKind::Corrupt, m_state->error_message);
  return JsonToken{};
}

// The pointer leads into the reader's State, so it must not outlive it; null means the text
// parsed.
const JsonPosition* JsonReader::error_position() const {
  return m_state->error_pos ? &*m_state->error_pos : nullptr;
}

// stack and keys grow and shrink together, one entry per open container. The key of an array level
// stays empty; that of an object level is set by property() and cleared once its value is stored.
struct JsonWriter::State {
  bool pretty;
  int indent;
  std::vector<nlohmann::ordered_json> stack;
  std::vector<std::optional<std::string>> keys;  // pending property name per level
  std::optional<nlohmann::ordered_json> root;
  std::string fault;

  // Only the first fault is kept.
  void fail(std::string why) {
    if (fault.empty()) fault = std::move(why);
  }

  // Puts a complete value into the innermost open container, or makes it the root when none is
  // open. Closed containers arrive here too, through close().
  void add(nlohmann::ordered_json v) {
    if (!fault.empty()) return;
    if (stack.empty()) {
      if (root) return fail("a second top-level value");
      root = std::move(v);
      return;
    }
    auto& top = stack.back();
    if (top.is_object()) {
      if (!keys.back()) return fail("a value inside an object without a property name");
      if (top.contains(*keys.back())) return fail("property \"" + *keys.back() + "\" twice");
      top[*keys.back()] = std::move(v);
      keys.back().reset();
    } else {
      top.push_back(std::move(v));
    }
  }

  // The checks that add() makes for a missing name or second root are repeated here, so a
  // misplaced container is refused when it begins, not when it ends. The parent's pending name
  // stays set until close() stores the container under it.
  void open(nlohmann::ordered_json container) {
    if (!fault.empty()) return;
    if (stack.empty() && root) return fail("a second top-level value");
    if (!stack.empty() && stack.back().is_object() && !keys.back()) {
      return fail("a value inside an object without a property name");
    }
    stack.push_back(std::move(container));
    keys.emplace_back();
  }

  void close(bool object) {
    if (!fault.empty()) return;
    if (stack.empty() || stack.back().is_object() != object) {
      return fail(object ? "end_object without a matching begin_object"
                         : "end_array without a matching begin_array");
    }
    if (keys.back()) return fail("property name without a value");
    // The container must leave the stack before add() runs, so that add() sees its parent on top.
    // For {"a":[1]}, the array is popped and then stored under "a".
    nlohmann::ordered_json done = std::move(stack.back());
    stack.pop_back();
    keys.pop_back();
    add(std::move(done));
  }
};

// A negative indent becomes 0 because dump() takes a negative value as the compact form; pretty
// output with indent 0 still breaks lines.
JsonWriter::JsonWriter(bool pretty, int indent)
    : m_state(std::make_unique<State>(State{pretty, indent < 0 ? 0 : indent, {}, {}, {}, {}})) {}
JsonWriter::~JsonWriter() = default;

void JsonWriter::begin_object() { m_state->open(nlohmann::ordered_json::object()); }
void JsonWriter::end_object() { m_state->close(true); }
void JsonWriter::begin_array() { m_state->open(nlohmann::ordered_json::array()); }
void JsonWriter::end_array() { m_state->close(false); }

void JsonWriter::property(std::string_view name) {
  State& s = *m_state;
  if (!s.fault.empty()) return;
  if (s.stack.empty() || !s.stack.back().is_object()) {
    return s.fail("property name outside an object");
  }
  if (s.keys.back()) return s.fail("two property names in a row");
  s.keys.back() = std::string(name);
}

void JsonWriter::value_int(std::int64_t v) { m_state->add(v); }
void JsonWriter::value_real(double v) {
  // JSON has no spelling for NaN or infinity, and the library would write null in their place.
  if (!std::isfinite(v)) return m_state->fail("a number that is not finite");
  m_state->add(v);
}
void JsonWriter::value_text(std::string_view v) { m_state->add(std::string(v)); }
void JsonWriter::value_bool(bool v) { m_state->add(v); }
void JsonWriter::value_null() { m_state->add(nullptr); }

// Changes nothing in the state, so it can be called again.
Result<std::string> JsonWriter::finish() const {
  const State& s = *m_state;
  if (!s.fault.empty()) return make_error(ErrorKind::InvalidArgument, "JSON writer: " + s.fault);
  if (!s.stack.empty() || !s.root) {
    return make_error(ErrorKind::InvalidArgument, "JSON writer: the value is not complete");
  }
  try {
    // dump() throws when a text is not valid UTF-8, so such input is reported here, not when
    // value_text() or property() takes it.
    return s.root->dump(s.pretty ? s.indent : -1);
  } catch (const nlohmann::json::exception& e) {
    return make_error(ErrorKind::InvalidArgument, std::string("JSON writer: ") + e.what());
  }
}

}  // namespace eng::services
