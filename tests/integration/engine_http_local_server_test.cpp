// The engine's HTTP service against the local server over loopback, polled from the
// frame loop as the client does.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "engine/core/world.h"
#include "engine/services/curl_http.h"
#include "localserver/local_server.h"

namespace {

namespace svc = eng::services;

class EngineHttpLocalServer : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.start());
    auto client = svc::CurlHttpClient::create();
    ASSERT_TRUE(client.ok()) << client.error().message;
    http = std::move(client.value());
    world.add_pre_frame_hook([this] { http->poll(); });
  }

  // Frames until the reply is there, for at most 10 s of real time: the server's thread sets
  // the pace, not the frames.
  svc::Result<svc::HttpResponse> Await(std::optional<svc::Result<svc::HttpResponse>>& reply) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!reply && std::chrono::steady_clock::now() < end) {
      world.frame(1000);
      http->wait(std::chrono::milliseconds(2));
    }
    if (!reply) return svc::make_error(svc::ErrorKind::Timeout, "no reply in time");
    return *reply;
  }

  localserver::LocalServer server;
  eng::World world;
  std::unique_ptr<svc::CurlHttpClient> http;
};

TEST_F(EngineHttpLocalServer, GameServerPostIsAnsweredAndRecordedInFieldOrder) {
  std::optional<svc::Result<svc::HttpResponse>> reply;
  http->post_form(server.game_url("local1"),
                  {{"data", "0"},
                   {"type", "34"},
                   {"User", "user-1"},
                   {"version", "1118"},
                   {"clientVersion", "1.0.46"},
                   {"authkey", ""},
                   {"sequence", "0"}},
                  [&](svc::Result<svc::HttpResponse> r) { reply = std::move(r); });
  const auto result = Await(reply);
  ASSERT_TRUE(result.ok()) << result.error().message;
  EXPECT_EQ(result.value().body.rfind("34,True", 0), 0u) << result.value().body;

  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].server, localserver::ServerRole::game);
  EXPECT_EQ(requests[0].server_id, "local1");
  EXPECT_EQ(requests[0].kind, 34);
  EXPECT_EQ(requests[0].field_names(),
            (std::vector<std::string>{"data", "type", "User", "version", "clientVersion",
                                      "authkey", "sequence"}));
  EXPECT_EQ(requests[0].field("User"), "user-1");
}

TEST_F(EngineHttpLocalServer, RefusedPostReachesTheCallerAsAnError) {
  std::optional<svc::Result<svc::HttpResponse>> reply;
  // A malformed post: the server answers 400, which the client must see as a failure.
  http->post_form(server.game_url("local1"), {{"type", "34"}},
                  [&](svc::Result<svc::HttpResponse> r) { reply = std::move(r); });
  const auto result = Await(reply);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error().kind, svc::ErrorKind::HttpStatus);
  EXPECT_EQ(result.error().http_status, 400);
}

}  // namespace
