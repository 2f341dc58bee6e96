#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/services/json.h"

// A small JSON object model over the engine's token reader and writer. Scalars keep their
// text whatever their kind; a document owns its tree and nodes are shared by reference.
// Nothing here throws: a read fault leaves the document without a root and with a reason.

enum class eJSonJorvuValueType : int32_t {
  Type_None = 0,
  Type_Boolean = 1,
  Type_Double = 2,
  Type_Int = 3,
  Type_Long = 4,
  Type_Null = 5,
  Type_String = 6,
  Type_Array = 7,
  Type_Object = 8,
};

class JSonJorvuObject;
class JSonJorvuArray;

// The token source of one parse: the engine reader plus the first fault and the nesting depth.
class JSonJorvuReader {
 public:
  // Deeper nesting is refused: downloaded text must not exhaust the stack.
  static constexpr int kMaxDepth = 256;

  explicit JSonJorvuReader(std::string_view text) : m_reader(text) {}
  // The next token; after a fault always a None token.
  eng::services::JsonToken Next();
  // Records the first fault only.
  void Fail(std::string why);
  bool failed() const { return m_error.has_value(); }
  const std::string& error() const { return *m_error; }

  bool Enter();
  void Leave() { --m_depth; }

 private:
  eng::services::JsonReader m_reader;
  std::optional<std::string> m_error;
  int m_depth = 0;
};

class JSonJorvuValueBase {
 public:
  JSonJorvuValueBase() = default;
  explicit JSonJorvuValueBase(eJSonJorvuValueType type) : m_eValueType(type) {}
  virtual ~JSonJorvuValueBase() = default;
  JSonJorvuValueBase(const JSonJorvuValueBase&) = delete;
  JSonJorvuValueBase& operator=(const JSonJorvuValueBase&) = delete;

  eJSonJorvuValueType ValueType() const { return m_eValueType; }
  void SetValueType(eJSonJorvuValueType type) { m_eValueType = type; }

  virtual void toJSONWriter(eng::services::JsonWriter& /*writer*/) const {}

 protected:
  eJSonJorvuValueType m_eValueType = eJSonJorvuValueType::Type_None;
};

using JSonJorvuNode = std::shared_ptr<JSonJorvuValueBase>;

// A scalar, held as its text.
class JSonJorvuValue : public JSonJorvuValueBase {
 public:
  JSonJorvuValue(eJSonJorvuValueType type, std::string value)
      : JSonJorvuValueBase(type), m_sValue(std::move(value)) {}

  void SetValue(std::string sValue) { m_sValue = std::move(sValue); }
  const std::string& GetValue() const { return m_sValue; }

  // Numbers and booleans are written from their text; a text that does not read as the kind
  // writes false (boolean) or -1 (numbers). Null writes the empty string; None writes nothing.
  void toJSONWriter(eng::services::JsonWriter& writer) const override;

 private:
  std::string m_sValue;
};

class JSonJorvuArray : public JSonJorvuValueBase {
 public:
  JSonJorvuArray() : JSonJorvuValueBase(eJSonJorvuValueType::Type_Array) {}

  int32_t Count() const { return static_cast<int32_t>(m_values.size()); }
  void Add(JSonJorvuNode node) { m_values.push_back(std::move(node)); }
  // Null outside 0 .. Count - 1.
  const JSonJorvuNode* At(int32_t nIndex) const;

  // Reads elements up to the array end; a fault is left in the reader.
  void Parse(JSonJorvuReader& reader);

  // The element as scalar text, object or array; none for another kind or an index out of
  // range (which is also logged).
  std::optional<std::string> GetValueWithIndex(int32_t nIndex) const;
  std::shared_ptr<JSonJorvuObject> GetObjectWithIndex(int32_t nIndex) const;
  std::shared_ptr<JSonJorvuArray> GetArrayWithIndex(int32_t nIndex) const;

  void toJSONWriter(eng::services::JsonWriter& writer) const override;

 private:
  std::vector<JSonJorvuNode> m_values;
};

// Keys stay in insertion order, which writing follows.
class JSonJorvuObject : public JSonJorvuValueBase {
 public:
  JSonJorvuObject() : JSonJorvuValueBase(eJSonJorvuValueType::Type_Object) {}

  // False (and nothing added) when the key exists.
  bool Add(std::string key, JSonJorvuNode node);
  const JSonJorvuNode* Find(std::string_view key) const;
  const std::vector<std::pair<std::string, JSonJorvuNode>>& Entries() const { return m_values; }

  // Reads members up to the object end; a repeated key is a fault, left in the reader.
  void Parse(JSonJorvuReader& reader);

  // The scalar text under the key; none for a missing key, an array or an object.
  std::optional<std::string> GetValueWithKey(std::string_view sKey) const;
  std::shared_ptr<JSonJorvuObject> GetObjectWithKey(std::string_view sKey) const;
  std::shared_ptr<JSonJorvuArray> GetArrayWithKey(std::string_view sKey) const;

  void toJSONWriter(eng::services::JsonWriter& writer) const override;

 private:
  // A member's value; a missing one is a fault.
  static JSonJorvuNode ParseValueFromReaderChecked(JSonJorvuReader& reader);

  std::vector<std::pair<std::string, JSonJorvuNode>> m_values;
  std::unordered_map<std::string, std::size_t> m_index;
};

// A parsed document. Only a text whose first token opens an object gets a root.
class JSonJorvu {
 public:
  explicit JSonJorvu(std::string sJsonString);

  void Parse();
  // The next node of the reader: null at a property name or at an object or array end; a
  // Type_None value at the end of the input.
  static JSonJorvuNode ParseValueFromReader(JSonJorvuReader& reader);

  const std::shared_ptr<JSonJorvuObject>& baseObject() const { return m_baseObject; }
  // The reader's description of a read fault, or none.
  const std::optional<std::string>& GetError() const { return m_strReasonOfInvalid; }

  // Without a root these log and give the empty text or none.
  std::optional<std::string> GetValueWithKey(std::string_view sKey) const;
  std::shared_ptr<JSonJorvuObject> GetObjectWithKey(std::string_view sKey) const;
  std::shared_ptr<JSonJorvuArray> GetArrayWithKey(std::string_view sKey) const;

 private:
  std::shared_ptr<JSonJorvuObject> m_baseObject;
  std::string m_sJsonString;
  std::optional<std::string> m_strReasonOfInvalid;
};
