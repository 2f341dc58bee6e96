#pragma once

#include <string>
#include <utility>
#include <variant>

namespace eng::services {

// What went wrong, coarse enough for a caller to branch on; the message is for logs
// and never holds a secret.
enum class ErrorKind {
  InvalidArgument,  // the caller's input was refused before anything was touched
  NotFound,
  Io,               // the file system failed
  Corrupt,          // stored or received data did not check out
  Connect,          // no connection (refused, unreachable, name not resolved)
  Timeout,
  Tls,
  HttpStatus,       // the server answered with a status outside 2xx
  Busy,
  Internal,
};

const char* to_string(ErrorKind kind);

struct Error {
  ErrorKind kind = ErrorKind::Internal;
  std::string message;
  int http_status = 0;  // set for ErrorKind::HttpStatus
};

// A value or an Error. Reading value() of an error (or error() of a value) is a
// programming fault and aborts through std::get.
template <class T>
class Result {
 public:
  Result(T value) : m_v(std::in_place_index<0>, std::move(value)) {}
  Result(Error error) : m_v(std::in_place_index<1>, std::move(error)) {}

  bool ok() const { return m_v.index() == 0; }
  explicit operator bool() const { return ok(); }

  T& value() & { return std::get<0>(m_v); }
  const T& value() const& { return std::get<0>(m_v); }
  T&& value() && { return std::get<0>(std::move(m_v)); }
  const Error& error() const { return std::get<1>(m_v); }

 private:
  std::variant<T, Error> m_v;
};

template <>
class Result<void> {
 public:
  Result() = default;
  Result(Error error) : m_error(std::move(error)), m_ok(false) {}

  bool ok() const { return m_ok; }
  explicit operator bool() const { return m_ok; }
  const Error& error() const { return m_error; }

 private:
  Error m_error;
  bool m_ok = true;
};

using Status = Result<void>;

inline Error make_error(ErrorKind kind, std::string message) {
  return Error{kind, std::move(message), 0};
}

}  // namespace eng::services
