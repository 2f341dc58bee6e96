/*
 * Tests the form encoding helpers and a scripted HTTP client without a network. Replies are queued
 * by URL, requests are issued, and the callbacks are expected to run inside poll(), so each test
 * polls before it looks at the outcome. The callbacks write into locals captured by reference,
 * which therefore have to outlive the last poll.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/services/scripted_http.h"
#include "support/harness/services_fixtures.h"

namespace es = eng::services;

namespace {

TEST(FormEncode, ReservedAndNonAsciiBytesArePercentEncoded) {
  // A space becomes %20 rather than a plus sign, and the three UTF-8 bytes of the last character
  // give three escapes: the encoding works on bytes, not on characters.
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"abcXYZ019-._~", "abcXYZ019-._~"}, {"a b", "a%20b"}, {"&=+,#", "%26%3D%2B%2C%23"},
               {"%", "%25"}, {"\r\n", "%0D%0A"}, {"日", "%E6%97%A5"}, {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(es::form_encode(c.in), c.out) << c.in;
  // Fields keep the order given, b before a, and an empty value still gets its equals sign.
  EXPECT_EQ(es::form_body({{"b", "2"}, {"a", "1"}, {"e", ""}}), "b=2&a=1&e=");
}

TEST(ScriptedHttp, RecordsRequestsAndAnswersFromTheScriptOnPoll) {
  es::ScriptedHttpClient http;
  // Replies for one URL are used up in order: the first post gets "first", the second the 500.
  http.reply("https://s/Server.aspx", es::ScriptedReply::text("first"));
  http.reply("https://s/Server.aspx", es::ScriptedReply::text("err", 500));
  auto later = es::ScriptedReply::text("late");
  // One poll of delay makes this reply miss the first poll() and arrive with the second.
  later.delay_polls = 1;
  http.reply("https://s/slow", later);

  std::vector<std::string> answers;
  // Flattens success and failure into strings, so one vector shows both order and outcome.
  auto keep = [&](es::Result<es::HttpResponse> r) {
    answers.push_back(r ? r.value().body
                        : std::string(es::to_string(r.error().kind)) + ":" +
                              std::to_string(r.error().http_status));
  };
  http.post_form("https://s/Server.aspx", {{"data", "1,2"}, {"type", "7"}}, keep);
  http.post_form("https://s/Server.aspx", {}, keep);
  http.get_text("https://s/slow", keep);
  http.get_text("https://s/unscripted", keep);
  EXPECT_TRUE(answers.empty());
  ASSERT_EQ(http.requests().size(), 4u);
  EXPECT_EQ(http.requests()[0].method, es::HttpMethod::Post);
  ASSERT_EQ(http.requests()[0].fields.size(), 2u);
  EXPECT_EQ(http.requests()[0].fields[0].name, "data");
  EXPECT_EQ(http.requests()[0].fields[1].value, "7");

  http.poll();
  // The unscripted URL fails with status 0, as no HTTP answer stands behind it; the slow one is
  // still in flight.
  EXPECT_EQ(answers, (std::vector<std::string>{"first", "http error status:500", "not found:0"}));
  EXPECT_EQ(http.in_flight(), 1u);
  http.poll();
  EXPECT_EQ(answers.back(), "late");
}

TEST(ScriptedHttp, CancelWithinACallbackStopsAnAnswerAlreadyDue) {
  es::ScriptedHttpClient http;
  http.set_fallback([](const es::RecordedRequest& r) { return es::ScriptedReply::text(r.url); });
  // Captured by reference because the id exists only after the second request is made, yet the
  // first callback needs it.
  es::RequestId second = 0;
  bool second_called = false;
  http.get_text("a", [&](auto) { http.cancel(second); });
  second = http.get_text("b", [&](auto) { second_called = true; });
  http.poll();
  EXPECT_FALSE(second_called);
}

TEST(ScriptedHttp, DownloadWritesTheFileOrRemovesIt) {
  test_support::TempDir dir;
  es::ScriptedHttpClient http;
  http.reply("ok", es::ScriptedReply::text("bytes"));
  http.reply("bad", es::ScriptedReply::failure(es::ErrorKind::Timeout, "slow"));
  std::optional<es::DownloadProgress> progress;
  std::vector<bool> results;
  http.download("ok", dir.path() / "ok.bin", [&](const auto& p) { progress = p; },
                [&](auto r) { results.push_back(r.ok()); });
  // Planted beforehand, so its absence at the end shows that a failed download removes the target.
  test_support::write_all(dir.path() / "bad.bin", "stale");
  http.download("bad", dir.path() / "bad.bin", {}, [&](auto r) { results.push_back(r.ok()); });
  http.poll();
  EXPECT_EQ(results, (std::vector<bool>{true, false}));
  EXPECT_EQ(test_support::read_all(dir.path() / "ok.bin"), "bytes");
  ASSERT_TRUE(progress);
  EXPECT_EQ(progress->received, 5);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "bad.bin"));
}

}  // namespace
