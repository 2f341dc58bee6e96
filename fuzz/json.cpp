// The JSON readers: the token reader of the services, re-written and read again when it
// accepts the text, and the value reader the UI templates are parsed with.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/services/json.h"
#include "engine/ui/json_reader.h"

namespace {

using eng::services::JsonReader;
using eng::services::JsonToken;
using eng::services::JsonTokenKind;

void check(bool ok) {
  if (!ok) std::abort();
}

// The tokens up to the end; false when the text is malformed.
bool read_all(std::string_view text, std::vector<JsonToken>& out) {
  JsonReader reader(text);
  while (true) {
    auto t = reader.next();
    if (!t) {
      check(reader.error_position() != nullptr);
      check(reader.error_position()->offset <= text.size());
      check(!reader.next().ok());  // the error stays
      return false;
    }
    if (t.value().kind == JsonTokenKind::None) break;
    out.push_back(std::move(t).value());
  }
  check(reader.error_position() == nullptr);
  return true;
}

// The tokens written back; false when the writer refuses them (a repeated key, a number
// too large for a double).
bool write_all(const std::vector<JsonToken>& tokens, std::string& out) {
  eng::services::JsonWriter w;
  for (const JsonToken& t : tokens) {
    switch (t.kind) {
      case JsonTokenKind::ObjectStart: w.begin_object(); break;
      case JsonTokenKind::ObjectEnd: w.end_object(); break;
      case JsonTokenKind::PropertyName: w.property(t.text); break;
      case JsonTokenKind::ArrayStart: w.begin_array(); break;
      case JsonTokenKind::ArrayEnd: w.end_array(); break;
      case JsonTokenKind::Integer:
      case JsonTokenKind::Long: w.value_int(std::stoll(t.text)); break;
      case JsonTokenKind::Real: w.value_real(std::strtod(t.text.c_str(), nullptr)); break;
      case JsonTokenKind::String: w.value_text(t.text); break;
      case JsonTokenKind::Boolean: w.value_bool(t.text == "true"); break;
      case JsonTokenKind::Null: w.value_null(); break;
      case JsonTokenKind::None: break;
    }
  }
  auto text = w.finish();
  if (!text) return false;
  out = std::move(text).value();
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  std::vector<JsonToken> tokens;
  std::string again;
  if (read_all(text, tokens) && write_all(tokens, again)) {
    std::vector<JsonToken> reread;
    check(read_all(again, reread));
    check(reread.size() == tokens.size());
    for (size_t i = 0; i < tokens.size(); ++i) {
      check(reread[i].kind == tokens[i].kind);
      if (tokens[i].kind == JsonTokenKind::String || tokens[i].kind == JsonTokenKind::PropertyName)
        check(reread[i].text == tokens[i].text);
    }
  }

  auto value = eng::ui::parse_json(text);
  if (auto* e = std::get_if<eng::ui::JsonError>(&value)) {
    check(e->pos.line >= 1 && e->pos.column >= 1 && !e->message.empty());
  }
  return 0;
}
