#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace integration {

// What the proxy does to the reply of the request it aims at.
enum class Damage {
  random_bytes,  // a 200 whose body is bytes of no format
  empty,         // a 200 with an empty body
  cut,           // the real reply's head and half its body, then the connection closes
  hang,          // reads the request and never answers
  no_reply,      // reads the request and closes the connection without a word
  server_error,  // a 500 with an empty body
};

// An HTTP proxy on loopback in front of a server with the local layout: it passes every
// request through except the posts of one kind to one server ("login" or "game"), or with
// "content" the bundle downloads, whose replies it damages. One connection a request; all
// in threads of its own.
class DamagingProxy {
 public:
  DamagingProxy(int upstream_port, std::string server, int kind, Damage damage);
  ~DamagingProxy();  // stops listening, releases hanging peers, joins every thread
  DamagingProxy(const DamagingProxy&) = delete;
  DamagingProxy& operator=(const DamagingProxy&) = delete;

  // The aimed requests after the first get `damage` instead; set before start().
  void then(Damage damage) { m_later = damage; }
  // The aimed requests reach the server first, whose reply is then lost to the damage (as a
  // client killed after the server acted would lose it); set before start().
  void forward_first() { m_forward = true; }

  // False when no loopback port could be had.
  bool start();
  std::string base_url() const;
  // How many requests it damaged so far.
  int damaged() const { return m_damaged; }

 private:
  void serve(int fd);

  int m_upstream;
  std::string m_server;
  int m_kind;
  Damage m_damage;
  std::optional<Damage> m_later;
  bool m_forward = false;
  int m_listen = -1;
  int m_port = 0;
  std::atomic<bool> m_stopping{false};
  std::atomic<int> m_damaged{0};
  std::thread m_acceptor;
  std::mutex m_mutex;
  std::vector<std::thread> m_connections;
};

const char* DamageName(Damage damage);

}  // namespace integration
