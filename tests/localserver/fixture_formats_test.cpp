#include <gtest/gtest.h>

#include <map>
#include <set>

#include "localserver/reply_script.h"
#include "localserver/userdata_fixture.h"
#include "server_test_util.h"

using namespace localserver;

namespace {

std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> out(1);
  for (const char c : s) {
    if (c == sep) out.emplace_back();
    else out.back() += c;
  }
  return out;
}

// The fixture player must be a reply the client can apply without a fault: every
// record list entry has its layout's field count, integer layouts hold numbers, and no
// key repeats within a list.
TEST(UserDataFixture, TheFixturePlayerIsAWellFormedReply) {
  std::vector<std::string> errors;
  const auto fixture = LoadUserDataFixture(lstest::kFixtures / "userdata.txt", errors);
  ASSERT_TRUE(errors.empty()) << errors.front();
  const auto parts = Split(fixture.reply, '|');
  ASSERT_EQ(parts.size(), 41u);
  EXPECT_EQ(parts[1 + kUserDataAuthKeySection], fixture.authkey);

  struct Layout {
    int section, fields, key;
    bool integers;
  } layouts[] = {{2, 7, 1, false}, {3, 6, 1, true},  {4, 6, 1, true},  {5, 19, 1, false},
                 {19, 7, 1, false}, {22, 6, 1, true}, {30, 7, 0, false}};
  for (const auto& l : layouts) {
    const std::string& text = parts[1 + l.section];
    if (text.empty()) continue;
    std::set<std::string> keys;
    for (const auto& entry : Split(text, ',')) {
      const auto fields = Split(entry, '#');
      ASSERT_EQ(fields.size(), size_t(l.fields)) << "section " << l.section << ": " << entry;
      EXPECT_TRUE(keys.insert(fields[l.key]).second) << "section " << l.section << " repeats " << fields[l.key];
      for (const auto& f : fields) {
        if (l.integers) {
          EXPECT_TRUE(ParseWholeNumber(f)) << "section " << l.section << ": " << f;
        }
      }
    }
  }
  for (const auto& slot : Split(parts[1], ','))
    EXPECT_TRUE(slot.empty() || ParseWholeNumber(slot)) << slot;
}

TEST(UserDataFixture, ReportsMalformedLines) {
  struct Case {
    std::string text, error;
  } cases[] = {
      {"9=K\n9=L\n", "t:2: section '9' given twice"},
      {"9=K\n40=x\n", "t:2: unknown section '40'"},
      {"9=K\nnonsense\n", "t:2: expected key=value"},
      {"9=K\n3=a|b\n", "t:2: a section cannot hold '|'"},
      {"; no key\n", "t: section 9 (the auth key) is empty"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> errors;
    ParseUserDataFixture(c.text, "t", errors);
    ASSERT_EQ(errors.size(), 1u) << c.text;
    EXPECT_EQ(errors[0], c.error);
  }
  std::vector<std::string> errors;
  const auto ok = ParseUserDataFixture("head=h\r\n0=1,2\r\n9=K\r\n39=end\r\n", "t", errors);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(ok.reply, "h|1,2" + std::string(9, '|') + "K" + std::string(30, '|') + "end");
}

TEST(ReplyScripts, ParsesEntriesAndReportsMistakes) {
  const auto good = ParseReplyScripts(
      "; comment\r\nkind 40\nsub 7\nprefix 7,a b,\nheader 40,True,7\nbody 0,1,2\nbody 1,3,x y\nissue K\ntimes 2\n\nkind 34\nheader 34,True\n",
      "f");
  ASSERT_TRUE(good.errors.empty()) << good.errors.front();
  ASSERT_EQ(good.scripts.size(), 2u);
  EXPECT_EQ(good.scripts[0].prefix, "7,a b,");
  EXPECT_EQ(good.scripts[0].ReplyText(), "40,True,7|0,1,2$1,3,x y");
  EXPECT_EQ(good.scripts[0].issue, "K");
  EXPECT_EQ(good.scripts[0].times, 2);
  EXPECT_EQ(good.scripts[1].times, 0) << "no end by default";
  EXPECT_EQ(good.scripts[1].ReplyText(), "34,True");

  struct Case {
    std::string text, error;
  } cases[] = {
      {"header 1,True\n", "f:1: 'header' before any 'kind'"},
      {"kind x\n", "f:1: kind is not a number"},
      {"kind 1\nsub y\nheader 1,True\n", "f:2: sub is not a number"},
      {"kind 1\nheadr 1,True\n", "f:2: unknown key 'headr'"},
      {"kind 1\nbody 0,0,0\n", "f:1: entry has no header"},
      {"kind 1\ntimes 0\nheader 1,True\n", "f:2: times is not a number from 1"},
      {"kind 1\ntimes once\nheader 1,True\n", "f:2: times is not a number from 1"},
  };
  for (const auto& c : cases) {
    const auto r = ParseReplyScripts(c.text, "f");
    ASSERT_FALSE(r.errors.empty()) << c.text;
    EXPECT_EQ(r.errors[0], c.error);
  }
}

TEST(ReplyScripts, NowIsFilledInWhenTheReplyIsSent) {
  const auto parsed = ParseReplyScripts("kind 40\nheader 40,True,256,0,{now}\nbody 1,{now},{now}x\n", "f");
  ASSERT_EQ(parsed.scripts.size(), 1u);
  const ReplyScript& script = parsed.scripts[0];
  // 2026-03-04 05:06:07 and a moment before 1970.
  EXPECT_EQ(script.ReplyText(1772600767),
            "40,True,256,0,2026-03-04 05:06:07|1,2026-03-04 05:06:07,2026-03-04 05:06:07x");
  EXPECT_EQ(CivilTimeText(-1), "1969-12-31 23:59:59");

  int64_t now = 86400;
  SetReplyClock([&now] { return now; });
  EXPECT_EQ(script.ReplyText(), "40,True,256,0,1970-01-02 00:00:00|1,1970-01-02 00:00:00,1970-01-02 00:00:00x");
  now += 61;
  EXPECT_EQ(script.ReplyText().substr(0, 33), "40,True,256,0,1970-01-02 00:01:01");
  SetReplyClock({});
  // The machine's clock by default: a date the client reads.
  const std::string text = script.ReplyText();
  EXPECT_EQ(text.size(), std::string("40,True,256,0,yyyy-MM-dd HH:mm:ss").size() + 43) << text;
  EXPECT_EQ(text.find("{now}"), std::string::npos) << text;
}

TEST(ReplyScripts, TodayIsTheDateOfTheReplyTime) {
  const auto parsed = ParseReplyScripts("kind 40\nheader 40,True,19,{today}#0#5\nbody 1,{now},{today}\n", "f");
  ASSERT_EQ(parsed.scripts.size(), 1u);
  EXPECT_EQ(parsed.scripts[0].ReplyText(1772600767),
            "40,True,19,2026-03-04#0#5|1,2026-03-04 05:06:07,2026-03-04");
}

TEST(ReplyScripts, DayMarksAreDatesFromTheReplyDay) {
  const auto parsed = ParseReplyScripts(
      "kind 40\nheader 40,True,7,{today+3} 23:59:59,{today-4},{today+0}\n"
      "body 1,{today+}#{today-x}#{today*2}#{today+1\n",
      "f");
  ASSERT_EQ(parsed.scripts.size(), 1u);
  // 2026-12-30 05:06:07: the month and the year roll over; marks of no such shape stay.
  EXPECT_EQ(parsed.scripts[0].ReplyText(1798607167),
            "40,True,7,2027-01-02 23:59:59,2026-12-26,2026-12-30|1,{today+}#{today-x}#{today*2}#{today+1");

  int64_t now = 86400;
  SetReplyClock([&now] { return now; });
  EXPECT_EQ(WithReplyDates("a,{today+1} 00:00:00,{now}"), "a,1970-01-03 00:00:00,1970-01-02 00:00:00");
  EXPECT_EQ(WithReplyDates("no marks"), "no marks");
  SetReplyClock({});
}

TEST(ReplyScripts, NumberedMarksTakeTheRequestsValues) {
  const auto parsed = ParseReplyScripts("kind 40\nheader 40,True,{0},{2},{1}\nbody 9,{3},{9}\n", "f");
  ASSERT_EQ(parsed.scripts.size(), 1u);
  EXPECT_EQ(parsed.scripts[0].ReplyTo("284,7,30"), "40,True,284,30,7|9,,");
  EXPECT_EQ(parsed.scripts[0].ReplyTo(""), "40,True,,,|9,,");
}

TEST(ReplyScripts, TheFixtureScriptsParse) {
  for (const char* folder : {"login", "game", "game_local4"}) {
    const auto r = LoadReplyScripts(lstest::kFixtures / folder);
    EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    EXPECT_FALSE(r.scripts.empty()) << folder;
  }
}

}  // namespace
