#pragma once
// Loopback connections below the HTTP library, for tests of what servers do with peers that
// are slow, many or huge: bytes sent as they are, answers read as they come.

#include <chrono>
#include <string>
#include <string_view>

#include "support/harness/process_memory.h"

namespace rawsock {

// A connection to 127.0.0.1:port; -1 when it fails.
int Connect(int port);
// Sends all of `bytes`; false when the peer is gone.
bool Send(int fd, std::string_view bytes);
// What the peer sent on `fd` until it closed or `limit` passed.
std::string ReadAll(int fd, std::chrono::milliseconds limit);
// What the peer sent on `fd` until it holds `text`, the peer closed or `limit` passed.
std::string ReadUntil(int fd, std::string_view text, std::chrono::milliseconds limit);
// Whether something (an answer or the close) waits to be read now.
bool Readable(int fd);
// Whether the peer has closed: everything it sent is read, without waiting, and the end found.
bool ClosedByPeer(int fd);
// Sends up to `lines` header lines of `line_bytes` each after `head`, until the server
// answers; how many it sent.
int SendHeaderFlood(int fd, const std::string& head, int lines, size_t line_bytes);

// The process's memory, beside the connections whose cost the tests bound with it.
using test_support::Memory;
using test_support::ProcessMemory;

}  // namespace rawsock
