#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "game/data/field_write.h"

namespace {

// A text of `n` bytes held in a buffer of exactly that length, so a read past it shows under
// the sanitizers.
struct Held {
  explicit Held(const std::string& text) : bytes(std::make_unique<char[]>(text.size())), size(text.size()) {
    text.copy(bytes.get(), text.size());
  }
  std::string_view view() const { return {bytes.get(), size}; }
  std::unique_ptr<char[]> bytes;
  std::size_t size;
};

std::string Text(std::size_t n, char first = 'a') {
  std::string out;
  for (std::size_t i = 0; i < n; ++i) out += static_cast<char>(first + static_cast<char>(i % 26));
  return out;
}

// Short fields are compared and copied a word at a time from both ends: every length around
// the word sizes, with a difference at every place, and writes between every two lengths.
TEST(FieldWrite, ComparesAndWritesEveryShortLength) {
  for (std::size_t n = 0; n <= 20; ++n) {
    SCOPED_TRACE(n);
    const std::string text = Text(n);
    const Held held(text);
    EXPECT_TRUE(net::SameField(text, held.view()));
    EXPECT_FALSE(net::SameField(text + "x", held.view()));
    for (std::size_t at = 0; at < n; ++at) {
      std::string other = text;
      other[at] = '#';
      EXPECT_FALSE(net::SameField(other, held.view())) << at;
    }
    for (std::size_t from = 0; from <= 20; ++from) {
      std::string field = Text(from, 'A');
      net::WriteField(field, held.view());
      EXPECT_EQ(field, text) << from;
    }
  }
}

}  // namespace
