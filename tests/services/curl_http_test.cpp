/*
 * Runs the curl-backed client against a loopback HTTP server and checks what reaches its
 * callbacks: bodies, status codes, error kinds, files and progress. Requests return before their
 * answer is known, so a test registers its routes, starts the server if it needs one, issues the
 * request and then calls pump until a condition on the stored result holds. The fixture holds the
 * server, a default client and one reply slot; downloads, cancellation and the short timeout need
 * their own state or client.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>

#include "engine/services/curl_http.h"
#include "loopback_server.h"
#include "support/harness/services_fixtures.h"

namespace es = eng::services;
using namespace std::chrono_literals;

namespace {

// Uses EXPECT because gtest's fatal ASSERT macros need a function that returns void.
std::unique_ptr<es::CurlHttpClient> make_client(es::CurlHttpOptions options = {}) {
  auto r = es::CurlHttpClient::create(std::move(options));
  EXPECT_TRUE(r.ok());
  return std::move(r).value();
}

class CurlHttp : public testing::Test {
 protected:
  LoopbackServer loopback;
  // Declared after the server and therefore destroyed before it, so the client is gone by the time
  // the server is torn down.
  std::unique_ptr<es::CurlHttpClient> client = make_client();
  // Empty until a callback has run, which is the condition wait_reply pumps for. Once filled it
  // may hold a response or an error.
  std::optional<es::Result<es::HttpResponse>> reply;

  // The callback captures this, so it must not run after the fixture is gone. A second answer
  // would replace the first one.
  es::ResponseCallback keep_reply() {
    return [this](es::Result<es::HttpResponse> r) { reply.emplace(std::move(r)); };
  }
  void wait_reply() { ASSERT_TRUE(pump(*client, [&] { return reply.has_value(); })); }
};

TEST_F(CurlHttp, FormPostSendsFieldsInOrderUrlEncoded) {
  std::string body;
  std::string content_type;
  std::string decoded_data;
  // httplib calls the handler on a server thread. The captured strings are written before the
  // response goes out, so the test reads them only after the reply has arrived.
  loopback.server.Post("/Server.aspx", [&](const httplib::Request& req, httplib::Response& res) {
    body = req.body;
    content_type = req.get_header_value("Content-Type");
    decoded_data = req.get_param_value("data");
    res.set_content("ok", "text/plain");
  });
  loopback.start();
  // Mixes multi-byte characters, a space and the separators of a form body, which would split or
  // end the field if they were sent unescaped.
  const std::string data = "日本 語&=+,#";
  client->post_form(loopback.url("/Server.aspx"),
                    {{"data", data}, {"type", "42"}, {"User", "u1"}, {"version", "1118"},
                     {"clientVersion", "1.0.46"}, {"authkey", ""}, {"sequence", "0"}},
                    keep_reply());
  EXPECT_FALSE(reply) << "a callback ran inside the call";
  wait_reply();
  ASSERT_TRUE(reply->ok()) << reply->error().message;
  EXPECT_EQ(reply->value().body, "ok");
  EXPECT_EQ(content_type, "application/x-www-form-urlencoded");
  // A space becomes %20, not a plus sign, and the bytes of a UTF-8 character are escaped one by
  // one: 日 is %E6%97%A5. The fields keep the order of the list passed in.
  EXPECT_EQ(body,
            "data=%E6%97%A5%E6%9C%AC%20%E8%AA%9E%26%3D%2B%2C%23&type=42&User=u1&version=1118"
            "&clientVersion=1.0.46&authkey=&sequence=0");
  // Decoding on the server side gives back the original text, so the escaping loses nothing.
  EXPECT_EQ(decoded_data, data);
}

TEST_F(CurlHttp, ReplyBytesArriveUncut) {
  loopback.server.Get("/reply", [](const httplib::Request&, httplib::Response& res) {
    // The CR LF pairs and the bar show whether the client trims, converts or splits the body.
    res.set_content("1,True\r\n|tail\r\nmore", "text/plain");
  });
  loopback.start();
  client->get_text(loopback.url("/reply"), keep_reply());
  wait_reply();
  ASSERT_TRUE(reply->ok()) << reply->error().message;
  EXPECT_EQ(reply->value().status, 200);
  EXPECT_EQ(reply->value().body, "1,True\r\n|tail\r\nmore");
}

TEST_F(CurlHttp, ServerErrorStatusIsAnError) {
  loopback.server.Post("/Server.aspx", [](const httplib::Request&, httplib::Response& res) {
    // An answered 500 is a complete HTTP exchange, so the client must turn the status into an
    // error and still report the number.
    res.status = 500;
    res.set_content("internal", "text/plain");
  });
  loopback.start();
  client->post_form(loopback.url("/Server.aspx"), {{"data", ""}}, keep_reply());
  wait_reply();
  ASSERT_FALSE(reply->ok());
  EXPECT_EQ(reply->error().kind, es::ErrorKind::HttpStatus);
  EXPECT_EQ(reply->error().http_status, 500);
}

TEST_F(CurlHttp, RefusedConnectionIsAnError) {
  // The fixture's server is not started here; the request goes to a port on which nothing should
  // be listening, so the connection itself fails.
  client->get_text("http://127.0.0.1:" + std::to_string(unused_port()) + "/", keep_reply());
  wait_reply();
  ASSERT_FALSE(reply->ok());
  EXPECT_EQ(reply->error().kind, es::ErrorKind::Connect) << reply->error().message;
}

TEST_F(CurlHttp, SlowServerTimesOut) {
  std::mutex m;
  std::condition_variable cv;
  bool released = false;
  // Runs on every way out of the test: the handler uses `m` and `cv` until it returns.
  struct Release {
    std::function<void()> run;
    ~Release() { run(); }
  } release{[&] {
    {
      // Setting the flag under the mutex keeps the handler from missing the wake-up between its
      // check of released and its sleep.
      std::lock_guard lock(m);
      released = true;
    }
    cv.notify_all();
    // Stops the server while the mutex, condition variable and flag still exist: they are declared
    // before release, so they are destroyed after it.
    loopback.stop();
  }};
  loopback.server.Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
    std::unique_lock lock(m);
    // The 5 s bound lies far beyond the client's 200 ms, so the client gives up first; setting
    // released ends the wait early.
    cv.wait_for(lock, 5s, [&] { return released; });
    res.set_content("late", "text/plain");
  });
  loopback.start();
  es::CurlHttpOptions options;
  options.request_timeout = 200ms;
  // Options are handed over at creation, so the shorter timeout needs a new client in place of the
  // fixture's.
  client = make_client(options);
  client->get_text(loopback.url("/slow"), keep_reply());
  wait_reply();
  ASSERT_FALSE(reply->ok());
  EXPECT_EQ(reply->error().kind, es::ErrorKind::Timeout) << reply->error().message;
}

TEST_F(CurlHttp, OnlyHttpAndHttpsAreAccepted) {
  // A refused scheme is also answered through the callback, so callers need just one error path.
  client->get_text("file:///etc/passwd", keep_reply());
  wait_reply();
  ASSERT_FALSE(reply->ok());
  EXPECT_EQ(reply->error().kind, es::ErrorKind::InvalidArgument) << reply->error().message;
}

TEST_F(CurlHttp, DownloadWritesTheFileAndReportsProgress) {
  std::string payload(3 << 20, '\0');
  // 31 is odd, so the pattern passes through all 256 byte values before it repeats, NUL and line
  // ends among them. Text handling anywhere on the way would show.
  for (std::size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<char>(i * 31);
  loopback.server.Get("/bundle", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(payload, "application/octet-stream");
  });
  loopback.server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
    res.status = 404;
  });
  loopback.start();
  test_support::TempDir dir;

  std::vector<es::DownloadProgress> steps;
  std::optional<es::Result<es::DownloadResult>> done;
  client->download(loopback.url("/bundle"), dir.path() / "b.zip",
                   [&](const es::DownloadProgress& p) { steps.push_back(p); },
                   [&](es::Result<es::DownloadResult> r) { done.emplace(std::move(r)); });
  ASSERT_TRUE(pump(*client, [&] { return done.has_value(); }));
  ASSERT_TRUE(done->ok()) << done->error().message;
  EXPECT_EQ(done->value().bytes, static_cast<std::int64_t>(payload.size()));
  EXPECT_EQ(test_support::read_all(dir.path() / "b.zip"), payload);
  ASSERT_FALSE(steps.empty());
  // Equal neighbours are allowed, but the count must not go back.
  for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_GE(steps[i].received, steps[i - 1].received);
  EXPECT_EQ(steps.back().received, static_cast<std::int64_t>(payload.size()));
  EXPECT_EQ(steps.back().total, static_cast<std::int64_t>(payload.size()));

  // A body past the caller's limit is cut off as corrupt and leaves no file.
  done.reset();
  // The limit is 3145727, one byte less than the 3145728 bytes of the body, and the empty progress
  // callback must be accepted.
  client->download(loopback.url("/bundle"), dir.path() / "big.zip", {},
                   [&](es::Result<es::DownloadResult> r) { done.emplace(std::move(r)); },
                   static_cast<std::int64_t>(payload.size()) - 1);
  ASSERT_TRUE(pump(*client, [&] { return done.has_value(); }));
  ASSERT_FALSE(done->ok());
  EXPECT_EQ(done->error().kind, es::ErrorKind::Corrupt) << done->error().message;
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "big.zip"));

  // A failed download leaves no partial file behind.
  done.reset();
  client->download(loopback.url("/missing"), dir.path() / "m.zip", {},
                   [&](es::Result<es::DownloadResult> r) { done.emplace(std::move(r)); });
  ASSERT_TRUE(pump(*client, [&] { return done.has_value(); }));
  ASSERT_FALSE(done->ok());
  EXPECT_EQ(done->error().http_status, 404);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "m.zip"));
}

TEST_F(CurlHttp, CancelledRequestNeverCallsBack) {
  loopback.server.Get("/a", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("a", "text/plain");
  });
  loopback.start();
  bool called = false;
  const auto id = client->get_text(loopback.url("/a"), [&](auto) { called = true; });
  client->get_text(loopback.url("/a"), keep_reply());
  // Cancelled before the first pump, so the request has had no chance to answer. The second
  // request gives the test something to wait for.
  client->cancel(id);
  wait_reply();
  EXPECT_TRUE(reply->ok());
  EXPECT_FALSE(called);
  EXPECT_EQ(client->in_flight(), 0u);

  // Whichever of two requests ends first cancels the other, also within one poll.
  int answers = 0;
  es::RequestId ids[2] = {};
  for (int i = 0; i < 2; ++i) {
    // The ids are read by reference when a callback runs; both are filled by then, as no callback
    // runs inside get_text. The index must be copied because the loop variable is gone by that
    // time.
    ids[i] = client->get_text(loopback.url("/a"), [&, i](auto) {
      ++answers;
      client->cancel(ids[1 - i]);
    });
  }
  // Waits for the client to be idle instead of for the first answer, so a wrong second callback
  // would still be counted.
  ASSERT_TRUE(pump(*client, [&] { return client->in_flight() == 0; }));
  EXPECT_EQ(answers, 1);
}

}  // namespace
