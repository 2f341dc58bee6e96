/*
 * Checks the JSON tree in both directions: parsing text into typed nodes that keep their scalar
 * text, and writing nodes back through JsonWriter. The parsing tests look values up by key or
 * index, while the writing tests go through WriteBack. Between them they fix what a caller gets
 * for missing keys, wrong kinds, bad texts and numbers that do not fit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/client/json/json_jorvu.h"

namespace {

// A writer failure comes back as its message in angle brackets, so a failed comparison shows the
// reason instead of an empty string.
std::string WriteBack(const JSonJorvuValueBase& node) {
  eng::services::JsonWriter writer;
  node.toJSONWriter(writer);
  auto text = writer.finish();
  return text.ok() ? text.value() : "<" + text.error().message + ">";
}

TEST(JSonJorvuTest, ScalarsKeepTheirTextAndKind) {
  JSonJorvu doc(R"({"i":12,"l":5000000000,"d":1.5e3,"s":"x","b":true,"n":null,"a":[1],"o":{}})");
  ASSERT_NE(doc.baseObject(), nullptr);
  struct Case {
    const char* key;
    eJSonJorvuValueType type;
    std::optional<std::string> text;
  };
  // The number's form picks the kind: 12 fits an int, 5000000000 is above 2147483647 and becomes a
  // long, and 1.5e3 keeps its exponent text as a double. Null reads as an empty text, while arrays
  // and objects have no text.
  const std::vector<Case> cases = {
      {"i", eJSonJorvuValueType::Type_Int, "12"},
      {"l", eJSonJorvuValueType::Type_Long, "5000000000"},
      {"d", eJSonJorvuValueType::Type_Double, "1.5e3"},
      {"s", eJSonJorvuValueType::Type_String, "x"},
      {"b", eJSonJorvuValueType::Type_Boolean, "true"},
      {"n", eJSonJorvuValueType::Type_Null, ""},
      {"a", eJSonJorvuValueType::Type_Array, std::nullopt},
      {"o", eJSonJorvuValueType::Type_Object, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const JSonJorvuNode* node = doc.baseObject()->Find(c.key);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ((*node)->ValueType(), c.type);
    EXPECT_EQ(doc.GetValueWithKey(c.key), c.text);
  }
  EXPECT_EQ(doc.GetValueWithKey("missing"), std::nullopt);
  EXPECT_NE(doc.GetArrayWithKey("a"), nullptr);
  EXPECT_EQ(doc.GetArrayWithKey("o"), nullptr);
  EXPECT_NE(doc.GetObjectWithKey("o"), nullptr);
  EXPECT_EQ(doc.GetObjectWithKey("a"), nullptr);
}

TEST(JSonJorvuTest, TextsThatGiveNoRoot) {
  struct Case {
    const char* name;
    std::string text;
    bool wantError;
  };
  // An array or a scalar at the root is valid JSON, so it sets no error, yet it gives no base
  // object either.
  const std::vector<Case> cases = {
      {"empty", "", true},
      {"array root", "[1,2]", false},
      {"scalar root", "42", false},
      {"not JSON", "patch list", true},
      {"truncated object", R"({"Datas":[{"Name":"a")", true},
      {"truncated array", R"({"Datas":[)", true},
      {"repeated key", R"({"a":1,"a":2})", true},
      {"text after the root", R"({"a":1} {"b":2})", true},
      {"nesting too deep", "{\"a\":" + std::string(300, '[') + std::string(300, ']') + "}", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JSonJorvu doc(c.text);
    EXPECT_EQ(doc.baseObject(), nullptr);
    EXPECT_EQ(doc.GetError().has_value(), c.wantError);
    // Without a root the lookup gives an empty string, unlike a missing key under a valid root,
    // which gives nullopt.
    EXPECT_EQ(doc.GetValueWithKey("a"), std::string());
    EXPECT_EQ(doc.GetArrayWithKey("Datas"), nullptr);
  }
}

TEST(JSonJorvuTest, ArrayIndexOutsideGivesNone) {
  JSonJorvu doc(R"({"a":[1,{"x":2},[3]]})");
  auto array = doc.GetArrayWithKey("a");
  ASSERT_NE(array, nullptr);
  EXPECT_EQ(array->Count(), 3);
  EXPECT_EQ(array->GetValueWithIndex(0), "1");
  EXPECT_EQ(array->GetObjectWithIndex(1)->GetValueWithKey("x"), "2");
  EXPECT_EQ(array->GetArrayWithIndex(2)->GetValueWithIndex(0), "3");
  // Index 1 exists but holds an object, so it has no scalar value; index 3 is one past the end.
  EXPECT_EQ(array->GetValueWithIndex(1), std::nullopt);
  EXPECT_EQ(array->GetValueWithIndex(3), std::nullopt);
  EXPECT_EQ(array->GetObjectWithIndex(-1), nullptr);
}

TEST(JSonJorvuTest, WritingAValueFollowsItsKind) {
  using T = eJSonJorvuValueType;
  struct Case {
    T type;
    const char* text;
    const char* want;
  };
  // Text that does not fit its kind is replaced, not refused: 5000000000 as an int gives -1, 1e999
  // overflows a double and gives -1.0, and a boolean other than true in the tested spellings gives
  // false.
  const std::vector<Case> cases = {
      {T::Type_Boolean, "true", "true"},  {T::Type_Boolean, "True", "true"},
      {T::Type_Boolean, "yes", "false"},  {T::Type_Int, "17", "17"},
      {T::Type_Int, "5000000000", "-1"},  {T::Type_Int, "x", "-1"},
      {T::Type_Long, "5000000000", "5000000000"}, {T::Type_Long, "", "-1"},
      {T::Type_Double, "2.5", "2.5"},     {T::Type_Double, "1e999", "-1.0"},
      {T::Type_Null, "", R"("")"},        {T::Type_String, "a\"b", R"("a\"b")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " as kind " + std::to_string(static_cast<int>(c.type)));
    EXPECT_EQ(WriteBack(JSonJorvuValue(c.type, c.text)), c.want);
  }
}

TEST(JSonJorvuTest, NullWrittenBackBecomesTheEmptyStringAndOrderStays) {
  // The keys run z, a, m, so a writer that sorted them would fail here.
  JSonJorvu doc(R"({"z":null,"a":[1,2.5,"s",false],"m":{"k":5000000000}})");
  ASSERT_NE(doc.baseObject(), nullptr);
  EXPECT_EQ(WriteBack(*doc.baseObject()), R"({"z":"","a":[1,2.5,"s",false],"m":{"k":5000000000}})");
}

}  // namespace
