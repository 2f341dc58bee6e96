/*
 * Runs a table of doubles through FormatNumber, where "N" plus a digit count means comma groups
 * and that many decimals, then checks the largest double by its length.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "game/ui/topbar/number_text.h"

namespace {

// Doubles past the 64-bit range keep their own digits and sign; small ones round half away
// from zero.
TEST(TopBarNumberText, DoublesOfAnySizeKeepTheirDigits) {
  // 2^63 is the first value too big for a signed 64-bit integer. 12345 with 15 decimals passes
  // that limit once scaled, at about 1.2e19. Infinity has no digits and gives "0".
  struct Case {
    const char* name;
    double value;
    const char* format;
    const char* text;
  } const cases[] = {
      {"grouped", 1234567.0, "N0", "1,234,567"},
      {"half away from zero", -2.5, "N0", "-3"},
      {"decimals", 1234.5, "N2", "1,234.50"},
      {"just below 2^63", 9.2e18, "N0", "9,200,000,000,000,000,000"},
      {"2^63", 9223372036854775808.0, "N0", "9,223,372,036,854,775,808"},
      {"minus 2^63", -9223372036854775808.0, "N0", "-9,223,372,036,854,775,808"},
      {"1e20 with decimals", 1e20, "N2", "100,000,000,000,000,000,000.00"},
      {"small value, scale past the range", 12345.0, "N15", "12,345.000000000000000"},
      {"infinity", std::numeric_limits<double>::infinity(), "N0", "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(topbar::FormatNumber(c.value, c.format), c.text) << c.name;
  }
  const std::string largest = topbar::FormatNumber(std::numeric_limits<double>::max(), "N0");
  // 309 digits split evenly into 103 groups of three, so the first group is full and 102 commas
  // follow.
  EXPECT_EQ(largest.substr(0, 4), "179,");
  EXPECT_EQ(largest.size(), 309u + 102u);
}

}  // namespace
