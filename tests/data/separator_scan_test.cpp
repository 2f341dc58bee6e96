#include "game/data/separator_scan.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

// The offsets of the first `limit` '#'s, byte by byte.
std::vector<std::size_t> Plain(const std::string& text, std::size_t limit) {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < text.size() && out.size() < limit; ++i) {
    if (text[i] == '#') out.push_back(i);
  }
  return out;
}

template <std::size_t Limit>
std::vector<std::size_t> Scanned(const std::string& text) {
  std::vector<std::size_t> out;
  const std::size_t found = sepscan::ForFirst<'#', Limit>(text.data(), text.size(), [&](std::size_t k, std::size_t at) {
    EXPECT_EQ(k, out.size());
    out.push_back(at);
  });
  EXPECT_EQ(found, out.size());
  return out;
}

// Every length up to past two blocks, with separators at the ends, in the middle and packed,
// so each tail form (two overlapping loads of 8 or 4 bytes, single bytes, the last 16) meets
// a separator at each of its edges. The text sits inside a larger buffer of separators, so
// a read past its end would be seen.
TEST(SeparatorScan, FindsTheFirstSeparatorsOfEveryLengthAndPlace) {
  const std::vector<std::string (*)(std::size_t)> patterns = {
      [](std::size_t n) { return std::string(n, 'a'); },
      [](std::size_t n) { return std::string(n, '#'); },
      [](std::size_t n) {
        std::string t(n, 'a');
        if (n > 0) t.front() = t.back() = '#';
        return t;
      },
      [](std::size_t n) {
        std::string t(n, 'a');
        for (std::size_t i = 3; i < n; i += 4) t[i] = '#';
        return t;
      },
      [](std::size_t n) {
        std::string t(n, 'a');
        if (n > 0) t[n / 2] = '#';
        if (n > 8) t[n - 8] = '#';
        if (n > 4) t[n - 5] = '#';
        return t;
      },
  };
  for (std::size_t n = 0; n <= 40; ++n) {
    for (std::size_t p = 0; p < patterns.size(); ++p) {
      const std::string text = patterns[p](n);
      const std::string padded = "################" + text + "################";
      const std::string view = padded.substr(16, n);
      SCOPED_TRACE("length " + std::to_string(n) + ", pattern " + std::to_string(p) + ": \"" + text + "\"");
      // The scan reads the text where it lies in the padded buffer.
      std::vector<std::size_t> got;
      sepscan::ForFirst<'#', 64>(padded.data() + 16, n, [&](std::size_t, std::size_t at) { got.push_back(at); });
      EXPECT_EQ(got, Plain(view, 64));
      EXPECT_EQ(Scanned<1>(text), Plain(text, 1));
      EXPECT_EQ(Scanned<4>(text), Plain(text, 4));
    }
  }
}

}  // namespace
