/*
 * Reads JSON text into a tree of shared nodes, answers look-ups by key or index, and writes the
 * tree back out. JSonJorvu::Parse makes one reader and hands it down: ParseValueFromReader turns
 * the next token into a node, and arrays and objects call it again for their children. The reader
 * is the only state the levels share. Any level can put a fault in it; the levels above see
 * failed() and return, so a fault unwinds to Parse, which drops the whole tree.
 */
#include "game/client/json/json_jorvu.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/core/log.h"

using eng::services::JsonToken;
using eng::services::JsonTokenKind;
using eng::services::JsonWriter;

namespace {

// The whole text has to be a number in range for T. from_chars stops at the first character it
// cannot use, so "12x" leaves ptr short of the end and gives none. "3000000000" overflows int32_t
// and gives none, yet reads as int64_t.
template <class T>
std::optional<T> ReadNumber(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

std::optional<bool> ReadBool(std::string_view text) {
  auto lower = [](std::string_view s) {
    std::string out(s);
    // tolower is undefined for negative char values, hence the unsigned char parameter.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
  };
  const std::string t = lower(text);
  if (t == "true") return true;
  if (t == "false") return false;
  return std::nullopt;
}

}  // namespace

JsonToken JSonJorvuReader::Next() {
  if (failed()) return {};
  auto token = m_reader.next();
  if (!token.ok()) {
    Fail(token.error().message);
    return {};
  }
  return std::move(token).value();
}

void JSonJorvuReader::Fail(std::string why) {
  if (!m_error) m_error = std::move(why);
}

// A call that succeeds needs one Leave() after the container is read, or siblings would add up as
// if nested. Level 256 passes and level 257 fails; the refused level is not counted back down,
// since the fault ends the parse.
bool JSonJorvuReader::Enter() {
  if (++m_depth > kMaxDepth) {
    Fail("JSON nested deeper than " + std::to_string(kMaxDepth) + " levels");
    return false;
  }
  return true;
}

void JSonJorvuValue::toJSONWriter(JsonWriter& writer) const {
  switch (m_eValueType) {
    case eJSonJorvuValueType::Type_Boolean:
      writer.value_bool(ReadBool(m_sValue).value_or(false));
      break;
    case eJSonJorvuValueType::Type_Double: {
      const auto v = ReadNumber<double>(m_sValue);
      // NaN and infinity have no JSON form, but from_chars accepts their spellings, so they fall
      // back to -1 here.
      writer.value_real(v && std::isfinite(*v) ? *v : -1.0);
      break;
    }
    case eJSonJorvuValueType::Type_Int:
      writer.value_int(ReadNumber<int32_t>(m_sValue).value_or(-1));
      break;
    case eJSonJorvuValueType::Type_Long:
      writer.value_int(ReadNumber<int64_t>(m_sValue).value_or(-1));
      break;
    case eJSonJorvuValueType::Type_Null:
    case eJSonJorvuValueType::Type_String:
      writer.value_text(m_sValue);
      break;
    default:
      break;
  }
}

const JSonJorvuNode* JSonJorvuArray::At(int32_t nIndex) const {
  if (nIndex < 0 || nIndex >= Count()) return nullptr;
  return &m_values[static_cast<std::size_t>(nIndex)];
}

// The opening bracket is already consumed. ParseValueFromReader gives null without a fault for a
// token that starts no value, and the closing bracket is such a token, so null is the normal way
// out. For [1,2] two nodes are added and the third call returns null.
void JSonJorvuArray::Parse(JSonJorvuReader& reader) {
  while (true) {
    JSonJorvuNode node = JSonJorvu::ParseValueFromReader(reader);
    if (reader.failed() || node == nullptr) return;
    // The end of the input inside an array would otherwise never end the loop.
    if (node->ValueType() == eJSonJorvuValueType::Type_None) {
      reader.Fail("JSON input ends inside an array");
      return;
    }
    Add(std::move(node));
  }
}

namespace {

const JSonJorvuNode* CheckedAt(const JSonJorvuArray& array, int32_t nIndex) {
  const JSonJorvuNode* node = array.At(nIndex);
  if (node == nullptr) {
    eng::log_debug("JSonJorvuArray index {} outside 0..{}", nIndex, array.Count() - 1);
  }
  return node;
}

// The type tag takes the place of a dynamic cast, so a node's tag must match its class. The result
// shares ownership with the tree and stays valid after the document is gone.
template <class T>
std::shared_ptr<T> NodeAs(const JSonJorvuNode* node, eJSonJorvuValueType type) {
  if (node == nullptr || *node == nullptr || (*node)->ValueType() != type) return nullptr;
  return std::static_pointer_cast<T>(*node);
}

// Kinds other than array and object are taken to be JSonJorvuValue, which holds for the nodes the
// parser builds. A parsed JSON null gives empty text, not none, so it looks the same as "".
std::optional<std::string> ScalarText(const JSonJorvuNode* node) {
  if (node == nullptr || *node == nullptr) return std::nullopt;
  const auto type = (*node)->ValueType();
  if (type == eJSonJorvuValueType::Type_Array || type == eJSonJorvuValueType::Type_Object) {
    return std::nullopt;
  }
  return static_cast<const JSonJorvuValue&>(**node).GetValue();
}

}  // namespace

std::optional<std::string> JSonJorvuArray::GetValueWithIndex(int32_t nIndex) const {
  return ScalarText(CheckedAt(*this, nIndex));
}

std::shared_ptr<JSonJorvuObject> JSonJorvuArray::GetObjectWithIndex(int32_t nIndex) const {
  return NodeAs<JSonJorvuObject>(CheckedAt(*this, nIndex), eJSonJorvuValueType::Type_Object);
}

std::shared_ptr<JSonJorvuArray> JSonJorvuArray::GetArrayWithIndex(int32_t nIndex) const {
  return NodeAs<JSonJorvuArray>(CheckedAt(*this, nIndex), eJSonJorvuValueType::Type_Array);
}

void JSonJorvuArray::toJSONWriter(JsonWriter& writer) const {
  writer.begin_array();
  for (const auto& node : m_values) node->toJSONWriter(writer);
  writer.end_array();
}

bool JSonJorvuObject::Add(std::string key, JSonJorvuNode node) {
  if (m_index.contains(key)) return false;
  // The position is taken before the append, and the key is copied before the next line moves it
  // away. Entries are never removed, so a stored position stays right.
  m_index.emplace(key, m_values.size());
  m_values.emplace_back(std::move(key), std::move(node));
  return true;
}

// The pointer goes into m_values, so a later Add that grows the vector leaves it dangling; use it
// before the object changes.
const JSonJorvuNode* JSonJorvuObject::Find(std::string_view sKey) const {
  auto it = m_index.find(std::string(sKey));
  return it == m_index.end() ? nullptr : &m_values[it->second].second;
}

// The opening brace is already consumed. After a property name the value is read whole, nested
// containers included, so the next token seen here belongs to this object again. For
// {"a":1,"b":[2]} the loop meets a, b and the end.
void JSonJorvuObject::Parse(JSonJorvuReader& reader) {
  while (true) {
    JsonToken token = reader.Next();
    if (reader.failed()) return;
    switch (token.kind) {
      case JsonTokenKind::None:
        reader.Fail("JSON input ends inside an object");
        return;
      case JsonTokenKind::ObjectEnd:
        return;
      case JsonTokenKind::PropertyName: {
        JSonJorvuNode node = ParseValueFromReaderChecked(reader);
        if (reader.failed()) return;
        if (!Add(token.text, std::move(node))) {
          reader.Fail("JSON object holds the key \"" + token.text + "\" twice");
          return;
        }
        break;
      }
      default:
        break;
    }
  }
}

JSonJorvuNode JSonJorvuObject::ParseValueFromReaderChecked(JSonJorvuReader& reader) {
  JSonJorvuNode node = JSonJorvu::ParseValueFromReader(reader);
  // Null means the name was followed by another name or a closing token; Type_None means the text
  // ran out. A fault recorded earlier is kept as the reason.
  if (!reader.failed() && (node == nullptr || node->ValueType() == eJSonJorvuValueType::Type_None)) {
    reader.Fail("JSON property without a value");
  }
  return node;
}

std::optional<std::string> JSonJorvuObject::GetValueWithKey(std::string_view sKey) const {
  return ScalarText(Find(sKey));
}

std::shared_ptr<JSonJorvuObject> JSonJorvuObject::GetObjectWithKey(std::string_view sKey) const {
  return NodeAs<JSonJorvuObject>(Find(sKey), eJSonJorvuValueType::Type_Object);
}

std::shared_ptr<JSonJorvuArray> JSonJorvuObject::GetArrayWithKey(std::string_view sKey) const {
  return NodeAs<JSonJorvuArray>(Find(sKey), eJSonJorvuValueType::Type_Array);
}

void JSonJorvuObject::toJSONWriter(JsonWriter& writer) const {
  writer.begin_object();
  for (const auto& [key, node] : m_values) {
    writer.property(key);
    node->toJSONWriter(writer);
  }
  writer.end_object();
}

JSonJorvu::JSonJorvu(std::string sJsonString) : m_sJsonString(std::move(sJsonString)) { Parse(); }

// May be called again, as the old root and reason are cleared first. A text such as [1] opens no
// object but is not a fault, so it ends with neither root nor reason: test baseObject(), not
// GetError(), before relying on a root.
void JSonJorvu::Parse() {
  m_strReasonOfInvalid.reset();
  m_baseObject.reset();
  JSonJorvuReader reader(m_sJsonString);
  JsonToken first = reader.Next();
  if (first.kind == JsonTokenKind::ObjectStart && reader.Enter()) {
    m_baseObject = std::make_shared<JSonJorvuObject>();
    m_baseObject->Parse(reader);
    reader.Leave();
    // Text after the root object must not hide a broken file.
    if (!reader.failed() && reader.Next().kind != JsonTokenKind::None && !reader.failed()) {
      reader.Fail("JSON text goes on after the root object");
    }
  }
  if (reader.failed()) {
    m_baseObject.reset();
    m_strReasonOfInvalid = reader.error();
  }
}

JSonJorvuNode JSonJorvu::ParseValueFromReader(JSonJorvuReader& reader) {
  JsonToken token = reader.Next();
  if (reader.failed()) return nullptr;
  auto scalar = [&token](eJSonJorvuValueType type) {
    return std::make_shared<JSonJorvuValue>(type, std::move(token.text));
  };
  switch (token.kind) {
    case JsonTokenKind::None:
      return std::make_shared<JSonJorvuValue>(eJSonJorvuValueType::Type_None, std::string());
    case JsonTokenKind::ObjectStart:
    case JsonTokenKind::ArrayStart: {
      if (!reader.Enter()) return nullptr;
      JSonJorvuNode node;
      if (token.kind == JsonTokenKind::ObjectStart) {
        auto object = std::make_shared<JSonJorvuObject>();
        object->Parse(reader);
        node = std::move(object);
      } else {
        auto array = std::make_shared<JSonJorvuArray>();
        array->Parse(reader);
        node = std::move(array);
      }
      reader.Leave();
      // A container cut short by a fault is dropped, so no caller receives a partly filled one.
      return reader.failed() ? nullptr : node;
    }
    case JsonTokenKind::Integer:
      return scalar(eJSonJorvuValueType::Type_Int);
    case JsonTokenKind::Long:
      return scalar(eJSonJorvuValueType::Type_Long);
    case JsonTokenKind::Real:
      return scalar(eJSonJorvuValueType::Type_Double);
    case JsonTokenKind::String:
      return scalar(eJSonJorvuValueType::Type_String);
    case JsonTokenKind::Boolean:
      return scalar(eJSonJorvuValueType::Type_Boolean);
    case JsonTokenKind::Null:
      return std::make_shared<JSonJorvuValue>(eJSonJorvuValueType::Type_Null, std::string());
    default:
      return nullptr;
  }
}

std::optional<std::string> JSonJorvu::GetValueWithKey(std::string_view sKey) const {
  if (m_baseObject == nullptr) {
    eng::log_debug("JsonJorvu::GetValueWithKey ParseFailed Object.");
    return std::string();
  }
  return m_baseObject->GetValueWithKey(sKey);
}

std::shared_ptr<JSonJorvuObject> JSonJorvu::GetObjectWithKey(std::string_view sKey) const {
  if (m_baseObject == nullptr) {
    eng::log_debug("JsonJorvu::GetObjectWithKey ParseFailed Object.");
    return nullptr;
  }
  return m_baseObject->GetObjectWithKey(sKey);
}

std::shared_ptr<JSonJorvuArray> JSonJorvu::GetArrayWithKey(std::string_view sKey) const {
  if (m_baseObject == nullptr) {
    eng::log_debug("JsonJorvu::GetArrayWithKeyParseFailed Object.");
    return nullptr;
  }
  return m_baseObject->GetArrayWithKey(sKey);
}
