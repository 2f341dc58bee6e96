/*
 * Pins down how the net text helpers split delimited text and read numbers from it. The readers
 * differ in strictness: the wire form takes outer white space and a leading plus, the bare form
 * takes neither, and the canonical form also refuses spellings such as 007. Refused text gives an
 * empty optional, or the caller's fallback in the Or variants.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/text_fields.h"

namespace {

TEST(TextFields, SplitKeepsEveryField) {
  struct Case {
    const char* name;
    std::string_view text;
    // n separators give n + 1 fields: ",," gives three empty fields, and empty text gives one, not
    // none.
    std::vector<std::string_view> fields;
  } cases[] = {
      {"empty text is one empty field", "", {""}},
      {"no separator", "abc", {"abc"}},
      {"inner empty field", "a,,b", {"a", "", "b"}},
      {"separator at the start", ",a", {"", "a"}},
      {"separator at the end", "a,", {"a", ""}},
      {"only separators", ",,", {"", "", ""}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(net::SplitView(c.text, ','), c.fields) << c.name;
    // Kept in a named local because the views built from it below point into these strings.
    const std::vector<std::string> copied = net::SplitCopy(c.text, ',');
    EXPECT_EQ(std::vector<std::string_view>(copied.begin(), copied.end()), c.fields) << c.name;
  }
}

TEST(TextFields, FieldAtReadsOneFieldOrNothing) {
  EXPECT_EQ(net::FieldAt("a#b#c", 1, '#'), "b");
  // An empty field and an index past the end look alike to the caller: field 2 of "a#b#" exists
  // and is empty, field 5 of "a#b" does not exist.
  EXPECT_EQ(net::FieldAt("a#b#", 2, '#'), "");
  EXPECT_EQ(net::FieldAt("a#b", 5, '#'), "");
  EXPECT_EQ(net::FieldAt("", 0, '#'), "");
}

// One row per text; each column is what one reader makes of it (nullopt: refused).
TEST(TextFields, NumberReadersRefuseWhatTheirContractRefuses) {
  using O32 = std::optional<int32_t>;
  using O64 = std::optional<int64_t>;
  constexpr auto no = std::nullopt;
  struct Case {
    std::string_view text;
    O32 wire32;
    // 2147483648 is one above the 32-bit maximum, so the 64-bit columns alone hold it;
    // 9223372036854775808 is too wide for those as well.
    O64 wire64;
    O32 bare32;
    O64 bare64;
    // In these rows the accepted texts are those that printing the value gives back: "007" would
    // print as 7 and "-0" as 0, so both are refused.
    O64 canonical;
  } cases[] = {
      {"42", 42, 42, 42, 42, 42},
      {"-7", -7, -7, -7, -7, -7},
      {"", no, no, no, no, no},
      {"+5", 5, 5, no, no, no},
      {"+-5", no, no, no, no, no},
      {"+", no, no, no, no, no},
      {"-", no, no, no, no, no},
      {" 12\t\r\n", 12, 12, no, no, no},
      {"1 2", no, no, no, no, no},
      {"12abc", no, no, no, no, no},
      {"0x10", no, no, no, no, no},
      {"1e3", no, no, no, no, no},
      {"3.5", no, no, no, no, no},
      {"007", 7, 7, 7, 7, no},
      {"-0", 0, 0, 0, 0, no},
      {"2147483647", 2147483647, 2147483647, 2147483647, 2147483647, 2147483647},
      {"2147483648", no, 2147483648, no, 2147483648, 2147483648},
      {"-2147483649", no, -2147483649, no, -2147483649, -2147483649},
      {"9223372036854775807", no, INT64_MAX, no, INT64_MAX, INT64_MAX},
      {"9223372036854775808", no, no, no, no, no},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(net::ReadInt32(c.text), c.wire32) << '"' << c.text << '"';
    EXPECT_EQ(net::ReadInt64(c.text), c.wire64) << '"' << c.text << '"';
    EXPECT_EQ(net::ReadBareInt32(c.text), c.bare32) << '"' << c.text << '"';
    EXPECT_EQ(net::ReadBareInt64(c.text), c.bare64) << '"' << c.text << '"';
    EXPECT_EQ(net::ReadCanonicalInt64(c.text), c.canonical) << '"' << c.text << '"';
  }
}

TEST(TextFields, FallbackReadersGiveTheFallbackForRefusedText) {
  struct Case {
    std::string_view text;
    // One fallback serves both widths, so a refused text must give the same number from either
    // reader.
    int32_t fallback;
    int32_t expected32;
    int64_t expected64;
  } cases[] = {
      {"12", -1, 12, 12},
      {"", -1, -1, -1},
      {"x", 1, 1, 1},
      {"2147483648", 9, 9, 2147483648},  // too wide for 32 bits only
      {" +3 ", 0, 3, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(net::Int32Or(c.text, c.fallback), c.expected32) << '"' << c.text << '"';
    EXPECT_EQ(net::Int64Or(c.text, c.fallback), c.expected64) << '"' << c.text << '"';
  }
  EXPECT_EQ(net::Int64Or("nope"), 0);
}

TEST(TextFields, DecimalReadersTakeTheWireForm) {
  // Comparing exactly is sound here, as 2.5, 1000 and -0.5 have exact binary forms.
  EXPECT_EQ(net::ReadDouble(" 2.5 "), 2.5);
  EXPECT_EQ(net::ReadDouble("+1e3"), 1000.0);
  EXPECT_EQ(net::ReadFloat("-0.5"), -0.5f);
  // Refused as a whole: "1.5x" does not yield its readable start 1.5.
  for (std::string_view bad : {"", "1.5x", "+-1", ".", "1,5"}) {
    EXPECT_FALSE(net::ReadDouble(bad)) << bad;
    EXPECT_FALSE(net::ReadFloat(bad)) << bad;
  }
}

}  // namespace
