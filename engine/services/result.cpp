/*
 * Maps an ErrorKind to fixed text; the strings are literals, so the pointer stays valid and needs
 * no freeing.
 */
#include "engine/services/result.h"

namespace eng::services {

const char* to_string(ErrorKind kind) {
  switch (kind) {
    case ErrorKind::InvalidArgument: return "invalid argument";
    case ErrorKind::NotFound: return "not found";
    case ErrorKind::Io: return "i/o error";
    case ErrorKind::Corrupt: return "corrupt data";
    case ErrorKind::Connect: return "connection failed";
    case ErrorKind::Timeout: return "timed out";
    case ErrorKind::Tls: return "tls failure";
    case ErrorKind::HttpStatus: return "http error status";
    case ErrorKind::Busy: return "busy";
    case ErrorKind::Internal: return "internal error";
  }
  // Reached only by a value that matches no enumerator, such as one made by a cast.
  return "unknown error";
}

}  // namespace eng::services
