/*
 * Pins down the token stream of the JSON reader, the position it reports for malformed text, and
 * the output and misuse rules of the writer. The reader is pulled with next until it gives None at
 * the end or an error, which then repeats. The writer takes calls that report nothing themselves
 * and gives its verdict in finish, as text or as an InvalidArgument error.
 */
#include <gtest/gtest.h>

#include "engine/services/json.h"

namespace es = eng::services;
using K = es::JsonTokenKind;

namespace {

// Reads up to the None token that marks the end, which is not stored. An error fails the test and
// ends the loop.
std::vector<es::JsonToken> all_tokens(std::string_view text) {
  es::JsonReader reader(text);
  std::vector<es::JsonToken> out;
  // Bounds the loop in case the reader never reports an end.
  for (int guard = 0; guard < 1000; ++guard) {
    auto t = reader.next();
    EXPECT_TRUE(t) << t.error().message;
    if (!t || t.value().kind == K::None) break;
    out.push_back(t.value());
  }
  return out;
}

TEST(JsonReader, DeliversTheTokenStreamInOrder) {
  const auto tokens = all_tokens(
      R"({"Datas":[{"Name":"fx.assetbundle","Hash":"0a","Size":123}],)"
      R"("big":5000000000,"neg":-2147483648,"real":1.50,"exp":1e3,"t":true,"n":null,"u":"\u65e5"})");
  // Numbers keep their spelling, so 1.50 is not shortened. The kind follows form and range:
  // -2147483648 still fits 32 bits and is an Integer, 5000000000 does not and is a Long, and an
  // exponent alone makes 1e3 a Real. Escapes arrive decoded.
  const std::vector<std::pair<K, std::string>> expected = {
      {K::ObjectStart, ""}, {K::PropertyName, "Datas"}, {K::ArrayStart, ""},
      {K::ObjectStart, ""}, {K::PropertyName, "Name"}, {K::String, "fx.assetbundle"},
      {K::PropertyName, "Hash"}, {K::String, "0a"}, {K::PropertyName, "Size"},
      {K::Integer, "123"}, {K::ObjectEnd, ""}, {K::ArrayEnd, ""},
      {K::PropertyName, "big"}, {K::Long, "5000000000"}, {K::PropertyName, "neg"},
      {K::Integer, "-2147483648"}, {K::PropertyName, "real"}, {K::Real, "1.50"},
      {K::PropertyName, "exp"}, {K::Real, "1e3"}, {K::PropertyName, "t"}, {K::Boolean, "true"},
      {K::PropertyName, "n"}, {K::Null, ""}, {K::PropertyName, "u"}, {K::String, "日"},
      {K::ObjectEnd, ""}};
  // Must be fatal, because the loop below indexes both lists by the same count.
  ASSERT_EQ(tokens.size(), expected.size());
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    EXPECT_EQ(tokens[i].kind, expected[i].first) << i;
    EXPECT_EQ(tokens[i].text, expected[i].second) << i;
  }
}

TEST(JsonReader, MalformedInputReportsWhereItStopped) {
  struct Case {
    const char* text;
    // Both count from one. In the first case the second line is a space, the quoted name in
    // columns 2 to 4, a colon in 5 and the unexpected brace in 6. For text that ends too early,
    // such as [1,2, the column is one past the last character.
    std::size_t line, column;
    // Tokens delivered before the error: the first case yields the opening brace, a, 1 and b,
    // which makes 4.
    std::size_t tokens_before;
  } cases[] = {
      {"{\"a\":1,\n \"b\":}", 2, 6, 4},
      {"[1,2", 1, 5, 3},
      {"", 1, 1, 0},
      {"{\"a\" 1}", 1, 6, 2},
      {"\"\xff\"", 1, 2, 0},
  };
  for (const auto& c : cases) {
    es::JsonReader reader(c.text);
    std::size_t before = 0;
    es::Result<es::JsonToken> t = reader.next();
    while (t && t.value().kind != K::None) {
      ++before;
      t = reader.next();
    }
    ASSERT_FALSE(t) << c.text;
    EXPECT_EQ(t.error().kind, es::ErrorKind::Corrupt);
    EXPECT_EQ(before, c.tokens_before) << c.text;
    ASSERT_NE(reader.error_position(), nullptr);
    EXPECT_EQ(reader.error_position()->line, c.line) << c.text;
    EXPECT_EQ(reader.error_position()->column, c.column) << c.text;
    EXPECT_NE(t.error().message.find("line " + std::to_string(c.line)), std::string::npos);
    // A caller that goes on after an error must not get tokens from the middle of broken text.
    EXPECT_FALSE(reader.next()) << "the error must repeat";
  }
}

TEST(JsonWriter, CompactAndPrettyKeepKeyOrder) {
  // One sequence of calls feeds both writers, so the two outputs can differ in layout alone.
  auto write = [](es::JsonWriter& w) {
    w.begin_object();
    w.property("Datas");
    w.begin_array();
    w.begin_object();
    w.property("Name");
    w.value_text("a\"b");
    w.property("Size");
    // Too large for 32 bits, so a narrowing on the way to the text would show.
    w.value_int(5000000000);
    w.property("Real");
    w.value_real(0.5);
    w.end_object();
    w.end_array();
    w.property("ok");
    w.value_bool(true);
    w.property("none");
    w.value_null();
    w.end_object();
  };
  es::JsonWriter compact;
  write(compact);
  EXPECT_EQ(compact.finish().value(),
            R"({"Datas":[{"Name":"a\"b","Size":5000000000,"Real":0.5}],"ok":true,"none":null})");
  // Pretty output with two spaces for each level.
  es::JsonWriter pretty(true, 2);
  write(pretty);
  EXPECT_EQ(pretty.finish().value(),
            "{\n  \"Datas\": [\n    {\n      \"Name\": \"a\\\"b\",\n      \"Size\": 5000000000,\n"
            "      \"Real\": 0.5\n    }\n  ],\n  \"ok\": true,\n  \"none\": null\n}");
}

TEST(JsonWriter, MisuseFailsAtFinish) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, since none of these lambdas captures anything.
    void (*steps)(es::JsonWriter&);
  } cases[] = {
      {"value without name", [](es::JsonWriter& w) { w.begin_object(); w.value_int(1); w.end_object(); }},
      {"name outside object", [](es::JsonWriter& w) { w.begin_array(); w.property("a"); w.end_array(); }},
      {"unbalanced end", [](es::JsonWriter& w) { w.begin_array(); w.end_object(); }},
      {"unclosed", [](es::JsonWriter& w) { w.begin_object(); }},
      {"nothing", [](es::JsonWriter&) {}},
      {"two roots", [](es::JsonWriter& w) { w.value_int(1); w.value_int(2); }},
      {"dangling name", [](es::JsonWriter& w) { w.begin_object(); w.property("a"); w.end_object(); }},
      {"same name twice", [](es::JsonWriter& w) {
         w.begin_object(); w.property("a"); w.value_int(1); w.property("a"); w.value_int(2); w.end_object(); }},
      {"not UTF-8", [](es::JsonWriter& w) { w.value_text("\xff"); }},
      {"infinite", [](es::JsonWriter& w) { w.value_real(1.0 / 0.0); }},
  };
  for (const auto& c : cases) {
    // A fresh writer for each case, so that no mistake carries over into the next.
    es::JsonWriter w;
    c.steps(w);
    auto r = w.finish();
    ASSERT_FALSE(r) << c.what;
    // Misuse is the caller's mistake and has its own kind, apart from the Corrupt that the reader
    // gives for bad input.
    EXPECT_EQ(r.error().kind, es::ErrorKind::InvalidArgument) << c.what;
  }
}

}  // namespace
