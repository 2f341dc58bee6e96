#include "damaging_proxy.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <random>

#include "localserver/form.h"

namespace integration {
namespace {

bool SendAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // send() may take only part of the bytes, so the rest goes round again. MSG_NOSIGNAL turns a
    // peer that has gone into an error return; without it SIGPIPE could end the whole test
    // process.
    const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// One request as read off the socket; `ok` false when the peer went away first.
struct Request {
  // Stays false as well when the first line lacks the two spaces that set off method and target.
  bool ok = false;
  std::string method, target, content_type, body;
};

Request ReadRequest(int fd) {
  Request r;
  std::string data;
  char buf[8192];
  size_t head_end = std::string::npos;
  while ((head_end = data.find("\r\n\r\n")) == std::string::npos) {
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) return r;
    data.append(buf, static_cast<size_t>(n));
  }
  const std::string head = data.substr(0, head_end);
  // The read that completed the head may already have brought part of the body, so what follows
  // the blank line is kept.
  std::string body = data.substr(head_end + 4);
  const size_t sp1 = head.find(' ');
  const size_t sp2 = head.find(' ', sp1 + 1);
  if (sp1 == std::string::npos || sp2 == std::string::npos) return r;
  r.method = head.substr(0, sp1);
  r.target = head.substr(sp1 + 1, sp2 - sp1 - 1);
  size_t length = 0;
  bool expect_continue = false;
  // Starts at the line break that ends the request line, so only header lines are parsed.
  for (size_t at = head.find("\r\n"); at != std::string::npos;) {
    const size_t next = head.find("\r\n", at + 2);
    const std::string line = head.substr(at + 2, next == std::string::npos ? std::string::npos : next - at - 2);
    const size_t colon = line.find(':');
    if (colon != std::string::npos) {
      const std::string name = Lower(line.substr(0, colon));
      std::string value = line.substr(colon + 1);
      value.erase(0, value.find_first_not_of(' '));
      if (name == "content-length") length = std::stoul(value);
      if (name == "content-type") r.content_type = value;
      if (name == "expect" && Lower(value) == "100-continue") expect_continue = true;
    }
    at = next;
  }
  // A client that sent this header may hold its body back until it is told to go on, and the loop
  // below would wait for it.
  if (expect_continue && body.size() < length) SendAll(fd, "HTTP/1.1 100 Continue\r\n\r\n");
  while (body.size() < length) {
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) return r;
    body.append(buf, static_cast<size_t>(n));
  }
  r.body = std::move(body);
  r.ok = true;
  return r;
}

// The length is passed apart from any body, so that a cut reply can announce more bytes than it
// sends.
std::string Head(int status, size_t length) {
  return "HTTP/1.1 " + std::to_string(status) + " Proxied\r\nContent-Type: text/plain\r\nContent-Length: " +
         std::to_string(length) + "\r\nConnection: close\r\n\r\n";
}

// The "type" field of a form post; -1 without one.
int KindOf(const Request& r) {
  const auto fields = localserver::ParseUrlEncodedForm(r.body);
  if (!fields) return -1;
  for (const auto& f : *fields) {
    if (f.name == "type") return std::atoi(f.value.c_str());
  }
  return -1;
}

}  // namespace

const char* DamageName(Damage damage) {
  switch (damage) {
    case Damage::random_bytes: return "random bytes";
    case Damage::empty: return "empty";
    case Damage::cut: return "cut";
    case Damage::hang: return "hang";
    case Damage::no_reply: return "no reply";
    case Damage::server_error: return "server error";
  }
  return "?";
}

DamagingProxy::DamagingProxy(int upstream_port, std::string server, int kind, Damage damage)
    : m_upstream(upstream_port), m_server(std::move(server)), m_kind(kind), m_damage(damage) {}

DamagingProxy::~DamagingProxy() {
  m_stopping = true;
  // Wakes the acceptor out of its blocking accept(). The descriptor is closed only after the join,
  // so its number cannot be reused while that thread still needs it.
  if (m_listen >= 0) ::shutdown(m_listen, SHUT_RDWR);
  if (m_acceptor.joinable()) m_acceptor.join();
  if (m_listen >= 0) ::close(m_listen);
  // With the acceptor joined nothing adds to the list any more, and serve() never takes this
  // mutex, so joining under it cannot deadlock.
  std::lock_guard lock(m_mutex);
  for (std::thread& t : m_connections) t.join();
}

bool DamagingProxy::start() {
  m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
  if (m_listen < 0) return false;
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof at;
  // The port in `at` is still zero, so the system picks a free one, and getsockname() then tells
  // which.
  if (::bind(m_listen, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 || ::listen(m_listen, 16) != 0 ||
      ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&at), &len) != 0)
    return false;
  m_port = ntohs(at.sin_port);
  m_acceptor = std::thread([this] {
    while (!m_stopping) {
      const int fd = ::accept(m_listen, nullptr, nullptr);
      if (fd < 0) return;
      std::lock_guard lock(m_mutex);
      m_connections.emplace_back([this, fd] {
        serve(fd);
        ::close(fd);
      });
    }
  });
  return true;
}

std::string DamagingProxy::base_url() const { return "http://127.0.0.1:" + std::to_string(m_port); }

void DamagingProxy::serve(int fd) {
  const Request req = ReadRequest(fd);
  if (!req.ok) return;
  // For "content" the kind plays no part; otherwise the form's type is parsed only once method and
  // path match.
  const bool aimed = m_server == "content"
                         ? req.method == "GET" && req.target.starts_with("/content/") &&
                               req.target.find("/resources/") != std::string::npos
                         : req.method == "POST" && req.target.starts_with("/" + m_server + "/") &&
                               KindOf(req) == m_kind;
  // Counted as it is chosen, so two requests at once never both count as the first.
  const int earlier = aimed ? m_damaged++ : 0;
  // With hang first and empty set by then(), the first aimed request has `earlier` 0 and hangs;
  // the second has 1 and gets the empty reply.
  const Damage damage = m_later && earlier > 0 ? *m_later : m_damage;
  // A cut is left out because it fetches the real reply further down; forwarding here too would
  // make the server act twice.
  if (aimed && m_forward && damage != Damage::cut) {
    httplib::Client upstream("127.0.0.1", m_upstream);
    upstream.set_read_timeout(30, 0);
    (void)upstream.Post(req.target.c_str(), req.body, req.content_type.c_str());
  }
  if (aimed && damage == Damage::no_reply) return;
  if (aimed && damage == Damage::hang) {
    // Holds the connection open, answering nothing, until the proxy stops.
    while (!m_stopping) {
      // The 50 ms limit lets the loop notice the stop flag, which the destructor relies on to join
      // this thread.
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, 50) > 0) {
        char sink[512];
        if (::recv(fd, sink, sizeof sink, 0) <= 0) return;
      }
    }
    return;
  }
  if (aimed && damage != Damage::cut) {
    std::string body;
    if (damage == Damage::random_bytes) {
      // The fixed seed gives the same 600 bytes in every such reply, so a failure can be repeated.
      std::mt19937 bytes(29);
      body.resize(600);
      for (char& c : body) c = static_cast<char>(bytes() & 0xff);
    }
    SendAll(fd, Head(damage == Damage::server_error ? 500 : 200, body.size()) + body);
    return;
  }
  httplib::Client upstream("127.0.0.1", m_upstream);
  upstream.set_read_timeout(30, 0);
  const httplib::Result res = req.method == "POST"
                                  ? upstream.Post(req.target.c_str(), req.body, req.content_type.c_str())
                                  : upstream.Get(req.target.c_str());
  if (!res) {
    SendAll(fd, Head(502, 0));
    return;
  }
  if (aimed) {
    // Only a cut gets here while aimed. A 1000-byte body is announced as 1000 but only 500 bytes
    // follow before the connection closes.
    SendAll(fd, Head(res->status, res->body.size()) + res->body.substr(0, res->body.size() / 2));
    return;
  }
  SendAll(fd, Head(res->status, res->body.size()) + res->body);
}

}  // namespace integration
