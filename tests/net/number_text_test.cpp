#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/data/util_codec.h"

namespace {

// Bare numbers of up to nine digits take a short way; everything else the full one. Both
// must read every text alike, and a refused text leaves the output alone.
struct Int32Case {
  std::string_view text;
  std::optional<int32_t> value;
};

constexpr Int32Case kInt32Cases[] = {
    {"0", 0},
    {"7", 7},
    {"-0", 0},
    {"0009", 9},
    {"123456789", 123456789},
    {"-123456789", -123456789},
    {"1234567890", 1234567890},
    {"2147483647", 2147483647},
    {"-2147483648", INT32_MIN},
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"00000000012", 12},
    {" 42", 42},
    {"42\r\n", 42},
    {"+42", 42},
    {"+-4", std::nullopt},
    {"4+", std::nullopt},
    {"", std::nullopt},
    {"-", std::nullopt},
    {"12a", std::nullopt},
    {"1 2", std::nullopt},
    {"1.5", std::nullopt},
    {"--1", std::nullopt},
};

TEST(NumberText, Int32ReadsBareAndDecoratedNumbersAlike) {
  for (const Int32Case& c : kInt32Cases) {
    int32_t out = -77;
    EXPECT_EQ(codec::ParseInt32(c.text, out), c.value.has_value()) << '"' << c.text << '"';
    EXPECT_EQ(out, c.value.value_or(-77)) << '"' << c.text << '"';
  }
}

}  // namespace
