#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "localserver/reply_script.h"
#include "localserver/request_record.h"

namespace localserver {

struct LocalServerOptions {
  std::filesystem::path fixtures_dir;      // empty: the repository's content/fixtures
  std::filesystem::path content_dir;       // empty: the build's content/out
  int port = 0;                            // 0: any free loopback port
  std::string protocol_version = "1118";   // another "version" gets "versionerror"
  bool echo_log = false;                   // also print log lines to stderr
  std::string store_public_key = {};       // the local store's key (base64); none: 42 refuses
  std::filesystem::path data_dir = {};     // where granted orders are kept; empty: in memory
  // A connection must send its whole request within the deadline (else 408); past so many
  // open connections the next ones get 503. A client on a loaded machine may connect in
  // one frame and send in a later one, so the deadline is not short.
  std::chrono::milliseconds request_deadline{10'000};
  int max_connections = 256;
};

// The login, game and content servers on one loopback port, in a thread of their own.
// URL layout (see localserver/README.md):
//   POST {base}/login/Server.aspx           login server
//   POST {base}/game/{serverid}/Server.aspx game server of that server id
//   GET  {base}/content/Android/...         content server
// Every request is recorded, the newest ones kept (a bounded record, see Recorder); all
// methods may be called from any thread. Posts past 1 MiB get 413, also when the body comes
// in chunks; a request head past 100 lines or 64 KiB gets 431. One request a connection.
class LocalServer {
 public:
  explicit LocalServer(LocalServerOptions options = {});
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  // Loads the fixtures and starts listening; returns once the server answers. False
  // (with log lines saying why) when the fixtures or content folder does not exist, a
  // fixture is malformed or the port cannot be bound (for one, when it is in use).
  bool start();
  // Stops listening and joins the thread; harmless when not running.
  void stop();
  bool running() const;

  int port() const;                                   // 0 before start()
  std::string base_url() const;                       // "http://127.0.0.1:{port}"
  std::string login_url() const;                      // ".../login/Server.aspx"
  std::string game_url(std::string_view server_id) const;  // ".../game/{id}/Server.aspx"
  std::string content_base_url() const;               // ".../content/Android/"

  std::vector<RecordedRequest> requests() const;
  // Waits until at least `count` requests were recorded; false on time-out.
  bool wait_for_requests(size_t count, std::chrono::milliseconds timeout) const;
  void clear_requests();
  std::vector<std::string> log_lines() const;

  // Scripts added here answer before the fixture scripts; among them the most specific,
  // then the newest, wins.
  void add_game_script(ReplyScript script);
  void add_login_script(ReplyScript script);
  // The auth key the game server handed out last; none before any user data was sent.
  std::optional<std::string> issued_authkey() const;
  // The auth key `user`'s requests must carry; none before that user's data was sent.
  std::optional<std::string> authkey_of(const std::string& user) const;

  const LocalServerOptions& options() const;
  // The repository's fixture folder and the build's content output, as built in.
  static std::filesystem::path DefaultFixturesDir();
  static std::filesystem::path DefaultContentDir();

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace localserver
