/*
 * Feeds single lines to driver::ParseCommand and whole scripts to driver::ParseScript, and checks
 * the Command or ParseError that comes back. Nothing is executed, so no stage or game is needed.
 * The single-line tests are tables: a row holds the text, whether it must parse, and the expected
 * fields. A row that must fail is checked only through its error, so its remaining columns are
 * filler.
 */
#include "app/driver_script.h"

#include <gtest/gtest.h>

namespace {

using driver::Command;

// For an accepted row every field is compared, so an empty path or zero seconds means the command
// must leave that field empty or zero. In a rejected row the {} kind is never read.
struct Case {
  const char* text;
  bool ok;
  Command::Kind kind;
  const char* path;
  double seconds;
};

TEST(DriverScript, ParsesEachCommandAndRejectsBadOnes) {
  const Case cases[] = {
      {"touch UI Root/base/Back (1)", true, Command::Kind::Touch, "UI Root/base/Back (1)", 0},
      {"touch Goods/Name ", true, Command::Kind::Touch, "Goods/Name ", 0},
      {"  wait 1.5", true, Command::Kind::Wait, "", 1.5},
      {"wait 0", true, Command::Kind::Wait, "", 0},
      {"back", true, Command::Kind::Back, "", 0},
      {"dump\r", true, Command::Kind::Dump, "", 0},
      {"log", true, Command::Kind::Log, "", 0},
      {"quit", true, Command::Kind::Quit, "", 0},
      {"expect UI Root/base/YesOrNoPopup#2/Yes", true, Command::Kind::Expect, "UI Root/base/YesOrNoPopup#2/Yes", 0},
      {"expect-game", true, Command::Kind::ExpectGame, "", 0},
      {"expect-gone UI Root/base/SearchWindow", true, Command::Kind::ExpectGone, "UI Root/base/SearchWindow", 0},
      {"dump UI Root/base", true, Command::Kind::Dump, "UI Root/base", 0},
      {"find Back (1)", true, Command::Kind::Find, "Back (1)", 0},
      {"expect-found YesOrNoPopup", true, Command::Kind::ExpectFound, "YesOrNoPopup", 0},
      {"expect-found", false, {}, "", 0},
      // Quoted as the dump prints addresses, so trailing blanks and quotes survive a copy.
      {"touch \"Goods/Name \"", true, Command::Kind::Touch, "Goods/Name ", 0},
      {"touch  \"A\\\"B\\\\C\\x01\"  ", true, Command::Kind::Touch, "A\"B\\C\x01", 0},
      {"touch", false, {}, "", 0},
      {"touch \"open", false, {}, "", 0},
      {"touch \"a\" b", false, {}, "", 0},
      {"touch \"bad \\q\"", false, {}, "", 0},
      {"expect", false, {}, "", 0},
      {"expect-gone", false, {}, "", 0},
      {"find ", false, {}, "", 0},
      {"expect-game now", false, {}, "", 0},
      {"touch   ", false, {}, "", 0},
      {"wait", false, {}, "", 0},
      {"wait -1", false, {}, "", 0},
      {"wait 1s", false, {}, "", 0},
      {"wait nan", false, {}, "", 0},
      {"back now", false, {}, "", 0},
      {"jump", false, {}, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Made anew for each row, so a message left by an earlier row cannot satisfy the checks below.
    driver::ParseError err;
    auto cmd = driver::ParseCommand(c.text, 7, &err);
    // ASSERT rather than EXPECT: it leaves the test on a mismatch, so cmd is never dereferenced
    // while empty.
    ASSERT_EQ(cmd.has_value(), c.ok);
    if (!c.ok) {
      // The 7 is just the line number handed in above; the parser must pass it through to the
      // error.
      EXPECT_EQ(err.line, 7);
      EXPECT_FALSE(err.message.empty());
      continue;
    }
    EXPECT_EQ(cmd->kind, c.kind);
    EXPECT_EQ(cmd->path, c.path);
    EXPECT_DOUBLE_EQ(cmd->seconds, c.seconds);
  }
}

// The amount is split off the end, so an unquoted path may contain blanks: "UI Root/base/Back
// (1)/View -250.5" gives the path up to "View" and -250.5. Unlike touch, blanks before the amount
// are dropped from a bare path; quotes keep them. A negative or zero amount is valid, but a lone
// "600" leaves no path and fails.
TEST(DriverScript, ScrollTakesAPathAndAnAmountAsItsLastWord) {
  struct ScrollCase {
    const char* text;
    bool ok;
    const char* path;
    double amount;
  } cases[] = {
      {"scroll UI Root/base/List 600", true, "UI Root/base/List", 600},
      {"scroll UI Root/base/Back (1)/View -250.5", true, "UI Root/base/Back (1)/View", -250.5},
      {"scroll  \"Goods/List \"  40 ", true, "Goods/List ", 40},
      {"scroll Goods/List 0", true, "Goods/List", 0},
      {"scroll Goods/List   -40", true, "Goods/List", -40},
      {"scroll", false, "", 0},
      {"scroll Goods/List", false, "", 0},  // the path alone: "List" is no amount
      {"scroll 600", false, "", 0},
      {"scroll Goods/List far", false, "", 0},
      {"scroll Goods/List 10px", false, "", 0},
      {"scroll Goods/List nan", false, "", 0},
      {"scroll Goods/List 1e9", false, "", 0},
      {"scroll \"Goods/List 40", false, "", 0},
  };
  for (const ScrollCase& c : cases) {
    SCOPED_TRACE(c.text);
    driver::ParseError err;
    auto cmd = driver::ParseCommand(c.text, 3, &err);
    ASSERT_EQ(cmd.has_value(), c.ok);
    if (!c.ok) {
      EXPECT_EQ(err.line, 3);
      EXPECT_NE(err.message.find("scroll"), std::string::npos);
      continue;
    }
    EXPECT_EQ(cmd->kind, Command::Kind::Scroll);
    EXPECT_EQ(cmd->path, c.path);
    EXPECT_DOUBLE_EQ(cmd->amount, c.amount);
  }
}

// The text is the last word or a final quoted string, and what precedes it is the path: "UI
// Root/Input hello" splits into "UI Root/Input" and "hello". Text with blanks therefore needs
// quotes. An explicit "" is valid empty text, whereas leaving the text out is an error.
TEST(DriverScript, TypeTakesAnInputAndATextEachBareOrQuoted) {
  struct TypeCase {
    const char* text;
    bool ok;
    const char* path;
    const char* typed;
  } cases[] = {
      {"type Chat/Input hello", true, "Chat/Input", "hello"},
      {"type \"UI Root/base/Chat/Input\" \"Hello, world\"", true, "UI Root/base/Chat/Input", "Hello, world"},
      {"type Chat/Input \"\"", true, "Chat/Input", ""},
      {"type Chat/Input", false, "", ""},
      {"type UI Root/Input hello", true, "UI Root/Input", "hello"},
      {"type UI Root/base/Chat/Input \"Hello, world\"", true, "UI Root/base/Chat/Input", "Hello, world"},
      {"type \"UI Root/Input\" \"\"", true, "UI Root/Input", ""},
      {"type Chat/Input \"say \\\"hi\\\"\"", true, "Chat/Input", "say \"hi\""},
      {"type \"Chat/Input\"", false, "", ""},
      {"type \"UI Root/Input hello", false, "", ""},
      {"type \"Chat/Input hello", false, "", ""},
  };
  for (const TypeCase& c : cases) {
    SCOPED_TRACE(c.text);
    driver::ParseError err;
    auto cmd = driver::ParseCommand(c.text, 5, &err);
    ASSERT_EQ(cmd.has_value(), c.ok);
    if (!c.ok) {
      EXPECT_NE(err.message.find("type"), std::string::npos);
      continue;
    }
    EXPECT_EQ(cmd->kind, Command::Kind::Type);
    EXPECT_EQ(cmd->path, c.path);
    // The text is one element of args, so empty text is a vector holding one empty string, not an
    // empty vector.
    EXPECT_EQ(cmd->args, std::vector<std::string>{c.typed});
  }
}

// Comments and blank lines yield no command but still count as lines: touch is the second command,
// yet its line is 4.
TEST(DriverScript, ScriptSkipsCommentsAndReportsEveryBadLine) {
  std::vector<Command> cmds;
  std::vector<driver::ParseError> errors;
  EXPECT_TRUE(driver::ParseScript("# start\n\nwait 2\ntouch A/B\nquit\n", &cmds, &errors));
  ASSERT_EQ(cmds.size(), 3u);
  EXPECT_EQ(cmds[1].line, 4);
  EXPECT_TRUE(errors.empty());

  cmds.clear();
  EXPECT_FALSE(driver::ParseScript("wait 1\nfly away\nquit\ntouch\nwait soon\n", &cmds, &errors));
  std::vector<int> lines;
  for (const driver::ParseError& e : errors) lines.push_back(e.line);
  EXPECT_EQ(lines, (std::vector<int>{2, 4, 5}));
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors[0].message.find("fly"), std::string::npos);
}

}  // namespace

namespace {

// The first word is the handler name and the rest split at blanks, a quoted string counting as one
// word: 260 "a b" "" x makes four arguments, the third empty. A closing quote must be followed by
// a blank or the end, so "a"b fails. Arguments stay strings here; whether they fit the handler is
// decided when the command runs.
TEST(DriverScript, CallTakesAHandlerNameAndItsWords) {
  // Hides the Case declared at namespace scope above, because these rows need an argument list
  // instead of a kind and seconds.
  struct Case {
    const char* text;
    bool ok;
    const char* name;
    std::vector<std::string> args;
  } cases[] = {
      {"call askpopupcheck none 34 1", true, "askpopupcheck", {"none", "34", "1"}},
      {"call  OpenRule\t", true, "OpenRule", {}},
      {"call sendtotalpacketString 260 \"a b\" \"\" x", true, "sendtotalpacketString", {"260", "a b", "", "x"}},
      {"call objsetactive \"UI Root/base/Back (1)\" true", true, "objsetactive", {"UI Root/base/Back (1)", "true"}},
      {"call", false, "", {}},
      {"call   ", false, "", {}},
      {"call \"\" 1", false, "", {}},
      {"call f \"open", false, "", {}},
      {"call f \"a\"b", false, "", {}},
      {"call f \"bad \\q\"", false, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    driver::ParseError err;
    auto cmd = driver::ParseCommand(c.text, 3, &err);
    ASSERT_EQ(cmd.has_value(), c.ok);
    if (!c.ok) {
      EXPECT_EQ(err.line, 3);
      EXPECT_NE(err.message.find("call"), std::string::npos) << err.message;
      continue;
    }
    EXPECT_EQ(cmd->kind, Command::Kind::Call);
    // A call has no object path, so the handler name travels in the path field.
    EXPECT_EQ(cmd->path, c.name);
    EXPECT_EQ(cmd->args, c.args);
  }
}

}  // namespace
