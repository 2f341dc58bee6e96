/*
 * Checks the text helpers that take server replies apart, with plain strings and no game stage.
 * The cases cover splitting a reply, reading a ban record, filling message patterns and vetting a
 * host label. Most inputs are short, malformed or at a limit, since the helpers must return
 * something usable for them.
 */
#include <gtest/gtest.h>

#include "game/net/reply_text.h"

namespace {

// The header ends at the first bar and the body at the second; whatever follows is dropped.
TEST(ReplyText, SplitsHeaderAndBody) {
  struct Case {
    std::string_view reply, header, body;
  } cases[] = {
      {"40,True,47|0,0,125$1,3,x", "40,True,47", "0,0,125$1,3,x"},
      {"34,True", "34,True", ""},              // no bar: empty body, whole reply as header
      {"40,True,6|body|ignored", "40,True,6", "body"},
      {"", "", ""},
      {"|only body", "", "only body"},
  };
  for (const Case& c : cases) {
    const net::ReplyParts parts = net::SplitReply(c.reply);
    EXPECT_EQ(parts.header, c.header) << c.reply;
    EXPECT_EQ(parts.body, c.body) << c.reply;
  }
}

TEST(ReplyText, CutsAtTheFirstCarriageReturn) {
  EXPECT_EQ(net::CutAtCarriageReturn("versionerror\r\nmore"), "versionerror");
  // A line feed alone does not cut.
  EXPECT_EQ(net::CutAtCarriageReturn("a\nb"), "a\nb");
  EXPECT_EQ(net::CutAtCarriageReturn("\rx"), "");
}

TEST(ReplyText, ReadsTheBanRecordOfKind49Only) {
  // After the bar, commas part code, title and a rest. In the rest, '#' parts the fields: the
  // fourth is the message, the fifth the arguments, split at '*'. The '$' ends the record.
  const auto ban = net::ReadBanRecord("49,True|201,BAN_TITLE,a#b#c#BAN_MESSAGE#x*y$ignored");
  ASSERT_TRUE(ban);
  EXPECT_EQ(ban->code, "201");
  EXPECT_EQ(ban->title, "BAN_TITLE");
  EXPECT_EQ(ban->message, "BAN_MESSAGE");
  EXPECT_EQ(ban->args, (std::vector<std::string>{"x", "y"}));

  // The kind must be the whole first field: 49 further along, or inside a longer word, is no ban.
  for (std::string_view passes : {"", "40,True,49|x", "x49|y", "049a|y"}) {
    EXPECT_FALSE(net::ReadBanRecord(passes)) << passes;
  }
  // A short record reads as empty fields rather than failing.
  const auto shortBan = net::ReadBanRecord("49");
  ASSERT_TRUE(shortBan);
  EXPECT_EQ(shortBan->code, "");
  EXPECT_TRUE(shortBan->args.empty());
}

// Doubled braces stand for single ones, so "{{0}}" gives "{0}" and not "x". A placeholder with no
// matching argument stays as written.
TEST(ReplyText, FormatsTolerantly) {
  const std::vector<std::string> args{"x", "y"};
  struct Case {
    std::string_view pattern, expected;
  } cases[] = {
      {"{0} and {1}", "x and y"},
      {"{1}{0}{1}", "yxy"},
      {"{0} {2} {3}", "x {2} {3}"},  // more placeholders than arguments
      {"a { b } c {", "a { b } c {"},  // stray braces
      {"{{0}} {x} {-1} {}", "{0} {x} {-1} {}"},
      {"}", "}"},
  };
  for (const Case& c : cases) EXPECT_EQ(net::FormatTolerant(c.pattern, args), c.expected) << c.pattern;
  EXPECT_EQ(net::FormatTolerant("{0}", {}), "{0}");
}

TEST(ReplyText, AcceptsOneDnsLabelOnly) {
  for (std::string_view good : std::initializer_list<std::string_view>{"local1", "a", "srv-02", "ABC"}) {
    EXPECT_TRUE(net::IsDnsLabel(good)) << good;
  }
  for (std::string_view bad : std::initializer_list<std::string_view>{"", "-a", "a-", "a.b", "a/b", "evil.com/x?", "a b", "é"}) {
    EXPECT_FALSE(net::IsDnsLabel(bad)) << bad;
  }
  // DNS allows at most 63 bytes in a label, hence the pair at 63 and 64.
  EXPECT_TRUE(net::IsDnsLabel(std::string(63, 'a')));
  EXPECT_FALSE(net::IsDnsLabel(std::string(64, 'a')));
}

}  // namespace
