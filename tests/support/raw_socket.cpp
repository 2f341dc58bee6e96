/*
 * Blocking TCP helpers over loopback for tests that choose the exact bytes sent. Connect returns a
 * descriptor, or -1, which the caller hands to the other functions and closes itself, as none of
 * them does.
 */
#include "support/raw_socket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace rawsock {

int Connect(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_port = htons(static_cast<uint16_t>(port));
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0) return fd;
  if (fd >= 0) ::close(fd);
  return -1;
}

bool Send(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error return instead of a SIGPIPE
    // that would end the process.
    const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

std::string ReadAll(int fd, std::chrono::milliseconds limit) { return ReadUntil(fd, {}, limit); }

// Returns what has arrived once `text` is in it, the peer closes or the limit passes; bytes after
// `text` may be included. An empty `text` never ends the wait.
std::string ReadUntil(int fd, std::string_view text, std::chrono::milliseconds limit) {
  std::string got;
  const auto until = std::chrono::steady_clock::now() + limit;
  char buf[4096];
  while (std::chrono::steady_clock::now() < until && (text.empty() || got.find(text) == std::string::npos)) {
    pollfd p{fd, POLLIN, 0};
    // Short waits let the loop check the deadline about every 50 ms on a silent connection.
    if (::poll(&p, 1, 50) <= 0) continue;
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) break;
    got.append(buf, static_cast<size_t>(n));
  }
  return got;
}

// Also true once the peer has closed, since end of stream counts as readable.
bool Readable(int fd) {
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, 0) > 0;
}

// Drops any unread bytes to get at the close behind them, so a reply that matters must be read
// first.
bool ClosedByPeer(int fd) {
  char buf[4096];
  for (;;) {
    const ssize_t n = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
    if (n > 0) continue;
    if (n < 0 && errno == EINTR) continue;
    // A reset is a close too; only "nothing yet" is an open connection.
    return n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
  }
}

int SendHeaderFlood(int fd, const std::string& head, int lines, size_t line_bytes) {
  if (!Send(fd, head)) return 0;
  const std::string pad(line_bytes, 'p');
  int sent = 0;
  // An answer or a close from the peer ends the flood early; the result counts the lines sent
  // whole.
  for (; sent < lines && !Readable(fd); ++sent) {
    if (!Send(fd, "X-Pad-" + std::to_string(sent) + ": " + pad + "\r\n")) break;
  }
  return sent;
}

}  // namespace rawsock
