#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/result.h"

namespace eng::services {

enum class JsonTokenKind {
  None,  // end of input
  ObjectStart,
  ObjectEnd,
  PropertyName,
  ArrayStart,
  ArrayEnd,
  Integer,  // fits 32 bits
  Long,     // fits 64 bits signed
  Real,     // any other number
  String,
  Boolean,
  Null,
};

// `text` is the property name, the string, the number as written in the source
// (integers in plain decimal), "true"/"false", or empty.
struct JsonToken {
  JsonTokenKind kind = JsonTokenKind::None;
  std::string text;
};

// Where a read stopped: byte offset from the start, 1-based line and column.
struct JsonPosition {
  std::size_t offset = 0;
  std::size_t line = 1;
  std::size_t column = 1;
};

// A pull reader over a whole JSON text. next() gives the tokens in document order,
// then None at the end. Malformed input gives the tokens before the fault, then an
// error (kind Corrupt) whose message names the position; it keeps answering that
// error. Nesting depth is not limited by the reader.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text);
  ~JsonReader();
  JsonReader(JsonReader&&) noexcept;
  JsonReader& operator=(JsonReader&&) noexcept;

  Result<JsonToken> next();
  // The fault's position, when the text is malformed.
  const JsonPosition* error_position() const;

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

// Builds a JSON text item by item. Pretty output indents by `indent` blanks per level;
// compact output has no blanks. Keys stay in the order written. Misuse (a value
// without a property name inside an object, an unbalanced end, text that is not
// UTF-8) makes finish() fail with the first fault; nothing throws.
class JsonWriter {
 public:
  explicit JsonWriter(bool pretty = false, int indent = 2);
  ~JsonWriter();

  void begin_object();
  void end_object();
  void property(std::string_view name);
  void begin_array();
  void end_array();
  void value_int(std::int64_t v);
  void value_real(double v);  // non-finite numbers are a fault
  void value_text(std::string_view v);
  void value_bool(bool v);
  void value_null();

  // The text of the one complete top-level value.
  Result<std::string> finish() const;

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

}  // namespace eng::services
