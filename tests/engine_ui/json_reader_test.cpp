#include <gtest/gtest.h>

#include "engine/ui/json_reader.h"

namespace {

using eng::ui::JsonValue;
using eng::ui::parse_json;

JsonValue ok(const std::variant<JsonValue, eng::ui::JsonError>& r) {
    if (auto* e = std::get_if<eng::ui::JsonError>(&r)) ADD_FAILURE() << e->message;
    return std::holds_alternative<JsonValue>(r) ? std::get<JsonValue>(r) : JsonValue{};
}

TEST(JsonReaderTest, ReadsValuesWithTheirPositions) {
    JsonValue doc = ok(parse_json("{\n  \"a\": [1, -2.5e1, true, null],\n  \"s\": \"x\\u00e9\\ud83d\\ude00\\n\"\n}"));
    const JsonValue* a = doc.find("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->pos.line, 2);
    EXPECT_EQ(a->pos.column, 8);
    ASSERT_EQ(a->items.size(), 4u);
    EXPECT_EQ(a->items[0].kind, JsonValue::Kind::Int);
    EXPECT_EQ(a->items[1].kind, JsonValue::Kind::Float);
    EXPECT_EQ(a->items[1].number, -25);
    EXPECT_EQ(a->items[3].pos.column, 26);
    EXPECT_EQ(doc.find("s")->text, "x\xc3\xa9\xf0\x9f\x98\x80\n");
}

TEST(JsonReaderTest, IntegersBeyondSixtyFourBitsBecomeNumbers) {
    JsonValue v = ok(parse_json("[9223372036854775807, 9223372036854775808]"));
    EXPECT_EQ(v.items[0].kind, JsonValue::Kind::Int);
    EXPECT_EQ(v.items[1].kind, JsonValue::Kind::Float);
}

TEST(JsonReaderTest, RefusesWhatIsNotJson) {
    const struct {
        const char* text;
        int line;
        int column;
    } cases[] = {
        {"[01]", 1, 3},        {"[1.]", 1, 4},       {"\"a\\x\"", 1, 3},   {"\"\\ud800\"", 1, 8},
        {"[1,]", 1, 4},        {"{\"a\" 1}", 1, 6},  {"tru", 1, 1},        {"\"a\nb\"", 1, 3},
        {"[1e999]", 1, 7},     {"\n\n  }", 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto r = parse_json(c.text);
        ASSERT_TRUE(std::holds_alternative<eng::ui::JsonError>(r));
        EXPECT_EQ(std::get<eng::ui::JsonError>(r).pos.line, c.line);
        EXPECT_EQ(std::get<eng::ui::JsonError>(r).pos.column, c.column);
    }
}

}  // namespace
