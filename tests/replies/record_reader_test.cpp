#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/player/text_slots.h"
#include "game/replies/record_reader.h"

namespace {

// The parts of `text` split at every '#', as a plain split gives them.
std::vector<std::string> Split(std::string_view text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find('#', start)) != std::string_view::npos; start = at + 1) {
    out.emplace_back(text.substr(start, at - start));
  }
  out.emplace_back(text.substr(start));
  return out;
}

// The cut reads separators a block of bytes at a time: records whose separators, ends and
// missing parts fall on and beside the block edges, held in a buffer of exactly their length
// (a read past the end shows under the sanitizers), cut as a plain split cuts them, with the
// key first, second and last. A record held in one text is cut the same way and takes the
// same fields over whatever it held.
TEST(CutKeyedParts, CutsLikeASplitAtEveryBlockEdge) {
  constexpr std::size_t kWidth = 7;
  enum class F { max = 7 };
  using Slots = TextSlots<kWidth, F>;
  // Field lengths around the 16-byte blocks; empty fields and a trailing separator too.
  const std::vector<std::vector<std::size_t>> layouts = {
      {1, 1, 1, 1, 1, 1, 1},      {0, 0, 0, 0, 0, 0, 0},      {15, 0, 1, 2, 3, 4, 5},
      {14, 1, 16, 0, 15, 1, 17},  {7, 7, 7, 7, 7, 7, 7},      {31, 1, 1, 1, 1, 1, 1},
      {1, 1, 1, 1, 1, 1, 40},     {2, 3, 2, 3, 2, 3, 2, 3, 2}, {1, 1, 1, 1, 1, 1, 1, 0},
      {1, 1, 1, 1, 1, 1},         {16, 16, 16},               {0},
      {15},                       {3, 12, 14, 1, 0},          {0, 0, 0, 0, 0, 0, 15, 16, 17},
  };
  for (const std::size_t keyField : {std::size_t{1}, std::size_t{0}, kWidth - 1}) {
    for (const auto& lengths : layouts) {
      std::string text;
      for (std::size_t f = 0; f < lengths.size(); ++f) {
        if (f > 0) text += '#';
        // The key field is a number; the others are letters of their own.
        text += f == keyField ? std::string(std::max<std::size_t>(lengths[f], 1), '7')
                              : std::string(lengths[f], static_cast<char>('a' + f));
      }
      SCOPED_TRACE(std::to_string(keyField) + ": " + text);
      const auto held = std::make_unique<char[]>(text.size());
      std::copy(text.begin(), text.end(), held.get());
      const std::string_view view(held.get(), text.size());

      std::array<replies::PartView, kWidth> parts;
      int32_t key = 0;
      std::string why;
      const bool cut = replies::CutKeyedParts(view, keyField, parts, key, why);
      Slots::Cut slotsCut;
      int32_t slotsKey = 0;
      std::string slotsWhy;
      const bool slotsCutOk = replies::CutKeyedText<Slots>(view, keyField, slotsCut, slotsKey, slotsWhy);
      EXPECT_EQ(slotsCutOk, cut);
      EXPECT_EQ(slotsWhy, why);
      const std::vector<std::string> expected = Split(text);
      if (expected.size() < kWidth) {
        EXPECT_FALSE(cut);
        EXPECT_EQ(why, "the record has " + std::to_string(expected.size()) + " fields of 7");
        continue;
      }
      // Keys of ten digits and more are past an int32.
      if (expected[keyField].size() > 9) {
        EXPECT_FALSE(cut);
        EXPECT_EQ(why, "the record key (field " + std::to_string(keyField) + ") is not a number");
        continue;
      }
      ASSERT_TRUE(cut) << why;
      for (std::size_t f = 0; f < kWidth; ++f) EXPECT_EQ(std::string_view(parts[f]), expected[f]) << f;
      EXPECT_EQ(std::to_string(key), expected[keyField]);
      EXPECT_EQ(slotsKey, key);
      Slots record;
      record.set(2, "an old text longer than any of the new fields");
      record.assign(slotsCut);
      for (std::size_t f = 0; f < kWidth; ++f) EXPECT_EQ(record[f], expected[f]) << f;
    }
  }
}

// Number records are read in one pass when every part is a short decimal and by the general
// cut otherwise: both give what cutting and reading each part as a number gives, faults too.
TEST(ReadKeyedRecord, NumberRecordsReadAsEachPartReads) {
  using Record = std::array<int32_t, 4>;
  const char* const texts[] = {
      "1#2#3#4",         "1#2#3#4#",        "1#2#3#4#x#y",  "-5#0#-0#123456789", "1234567890#2#3#4",
      "-2147483648#1#1#1", "2147483648#1#1#1", "1#2#3",      "1#2#3#",            "1##3#4",
      "1#2#3#4x",        "1#+2#3#4",        " 1#2#3#4",     "1#2#3#999999999",   "-#1#2#3",
      "",                "0012#7#7#7",      "1#2#3#4$5",
      // Last parts in the final eight bytes of a longer text, read from its last word.
      "11111111#2#3#-4", "11111111#2#3#4x", "11111111#2#3#-",  "12345678#1#22#12345678", "1#2#3#1234567890",
      "-1#-22#-333#-4444", "99999999#8#7#", "1#22222222#3#4", "1#2#3#-123456789",
      // Keys the word reader leaves to the general one ('+' sends the record there).
      "+1#12345678#3#4", "+1#-1234567#3#4", "+1#1234567890#3#4", "+1#2147483647#3#4", "+1#-#3#4",
      "+1##3#4",         "+1#0x1#3#4",      "+1# 7#3#4",        "+1#7 #3#4",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    std::optional<Record> expected;
    const std::vector<std::string> parts = Split(text);
    if (parts.size() >= 4) {
      Record values{};
      bool numbers = true;
      for (std::size_t i = 0; i < 4; ++i) numbers = numbers && codec::ParseInt32(parts[i], values[i]);
      if (numbers) expected = values;
    }
    const auto held = std::make_unique<char[]>(std::strlen(text));
    std::copy(text, text + std::strlen(text), held.get());
    std::string why;
    const auto read = replies::ReadKeyedRecord<Record>(std::string_view(held.get(), std::strlen(text)), 1, why);
    ASSERT_EQ(read.has_value(), expected.has_value()) << why;
    if (read) {
      EXPECT_EQ(read->record, *expected);
      EXPECT_EQ(read->key, (*expected)[1]);
    } else {
      EXPECT_FALSE(why.empty());
    }
  }
}

// A text record is filled over whatever its entry held (a taken-over entry keeps its old
// texts): parts of the field's length, short and past 16 bytes, shorter and longer ones and
// empty ones all end up as the parts.
TEST(FillTextRecord, EveryFieldEndsAsItsPart) {
  struct Case {
    const char* held;
    const char* part;
  };
  const Case cases[] = {
      {"7", "8"},         {"12", "34"},          {"123", "124"},     {"1234", "4321"},
      {"same", "same"},   {"abcdefgh", "abcdefgi"}, {"", ""},        {"", "1"},
      {"1", ""},          {"123", "1234567"},    {"1234567", "12"},  {"0123456789abcdef", "0123456789abcdeF"},
      {"a longer old text past sixteen", "a longer new text past sixteen"}, {"short", "a part past sixteen bytes"},
  };
  constexpr std::size_t kWidth = std::size(cases);
  std::array<std::string, kWidth> record;
  std::string text;
  for (std::size_t i = 0; i < kWidth; ++i) {
    record[i] = cases[i].held;
    if (i > 0) text += '#';
    text += cases[i].part;
  }
  const auto held = std::make_unique<char[]>(text.size());
  std::copy(text.begin(), text.end(), held.get());
  std::array<replies::PartView, kWidth> parts;
  for (std::size_t i = 0, start = 0; i < kWidth; ++i) {
    const std::size_t size = std::strlen(cases[i].part);
    parts[i] = {held.get() + start, size};
    start += size + 1;
  }
  replies::FillTextRecord(parts, record);
  for (std::size_t i = 0; i < kWidth; ++i) EXPECT_EQ(record[i], cases[i].part) << cases[i].held;
}

}  // namespace
