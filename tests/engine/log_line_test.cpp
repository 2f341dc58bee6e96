/*
 * Feeds text through the logger into a capturing sink and compares the exact line, covering
 * control-byte escapes and the length cut.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace {

std::string Logged(const std::string& text) {
  std::vector<std::string> lines;
  eng::ScopedLogSink sink([&](const eng::LogRecord& r) { lines.push_back(r.text); });
  eng::log_warning("reply field: {}", text);
  // Anything but one record comes back as a count, such as "(2 lines)", so a split line fails with
  // a readable mismatch.
  return lines.size() == 1 ? lines.front() : "(" + std::to_string(lines.size()) + " lines)";
}

// A peer's text reaches the sink as one line of plain text.
TEST(LogLine, ControlBytesAreEscapedAndLongLinesCut) {
  struct Case {
    const char* name;
    std::string text;
    std::string line;
  } const cases[] = {
      {"plain text is kept", "Nick 7, ok", "reply field: Nick 7, ok"},
      {"a newline cannot forge a line", "a\n[error] forged", "reply field: a\\x0a[error] forged"},
      {"terminal escapes and CR", "\x1b[31mred\r", "reply field: \\x1b[31mred\\x0d"},
      {"DEL and tab", "a\x7f\tb", "reply field: a\\x7f\\x09b"},
      {"bytes above ASCII stay (UTF-8 names)", "caf\xc3\xa9", "reply field: caf\xc3\xa9"},
  };
  for (const Case& c : cases) EXPECT_EQ(Logged(c.text), c.line) << c.name;

  const std::string line = Logged(std::string(100000, 'x'));
  const std::string prefix = "reply field: ";
  ASSERT_EQ(line.substr(0, prefix.size()), prefix);
  // The prefix is 13 bytes, so the full line has 100013. The suffix counts what lies beyond
  // kMaxLogLine and is at most 23 characters long, within the margin of 40.
  EXPECT_EQ(line.substr(eng::kMaxLogLine), "... (" + std::to_string(100000 + prefix.size() - eng::kMaxLogLine) + " more bytes)");
  EXPECT_LT(line.size(), eng::kMaxLogLine + 40);
}

}  // namespace
