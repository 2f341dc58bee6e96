#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/services/curl_http.h"

// A cpp-httplib server on 127.0.0.1 and a free port, run on its own thread for the
// life of the test.
class LoopbackServer {
  std::unique_ptr<httplib::Server> m_owned;

 public:
  LoopbackServer() : m_owned(std::make_unique<httplib::Server>()) {}
  // A TLS server with the given PEM certificate and key files.
  LoopbackServer(const std::string& cert_file, const std::string& key_file)
      : m_owned(std::make_unique<httplib::SSLServer>(cert_file.c_str(), key_file.c_str())),
        m_scheme("https") {}

  httplib::Server& server = *m_owned;

  void start() {
    m_port = server.bind_to_any_port("127.0.0.1");
    m_thread = std::thread([this] { server.listen_after_bind(); });
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server.is_running() && std::chrono::steady_clock::now() < limit) {
      std::this_thread::yield();
    }
  }
  // Returns once every handler has finished, so state they use may then go away.
  void stop() {
    server.stop();
    if (m_thread.joinable()) m_thread.join();
  }
  ~LoopbackServer() { stop(); }
  std::string url(const std::string& path) const {
    return m_scheme + "://127.0.0.1:" + std::to_string(m_port) + path;
  }

 private:
  std::string m_scheme = "http";
  int m_port = 0;
  std::thread m_thread;
};

// A loopback port that nothing listens on: bound once to learn a free port, then
// closed.
inline int unused_port() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(fd);
  return ntohs(addr.sin_port);
}

// Polls the client as a frame loop would until `done` holds; bounded in real time
// because the peer is a real server.
inline bool pump(eng::services::CurlHttpClient& client, const std::function<bool()>& done,
                 std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    client.wait(std::chrono::milliseconds(20));
    client.poll();
  }
  return true;
}
