#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/result.h"

namespace eng::services {

struct FormField {
  std::string name;
  std::string value;
};

struct HttpResponse {
  int status = 0;
  std::string body;  // exactly the bytes received; nothing is cut or decoded
};

struct DownloadProgress {
  std::int64_t received = 0;
  std::int64_t total = -1;  // -1 while the size is unknown
};

struct DownloadResult {
  int status = 0;
  std::int64_t bytes = 0;
};

using RequestId = std::uint64_t;
using ResponseCallback = std::function<void(Result<HttpResponse>)>;
using ProgressCallback = std::function<void(const DownloadProgress&)>;
using DownloadCallback = std::function<void(Result<DownloadResult>)>;

// Percent-encodes for application/x-www-form-urlencoded: letters, digits and "-._~"
// stay, every other byte becomes %XX (upper-case hex).
std::string form_encode(std::string_view text);
// "name=value&name=value" in the order given.
std::string form_body(const std::vector<FormField>& fields);

// The HTTP service. Requests start at once and never block; poll(), called once a
// frame, moves them on and invokes the callbacks, in completion order, always from
// poll() and never from the call that started the request. A failure (no
// connection, time-out, TLS, a status outside 2xx) arrives as an Error, never as an
// empty success. Callbacks may start or cancel requests.
class HttpClient {
 public:
  virtual ~HttpClient() = default;

  virtual RequestId post_form(std::string url, std::vector<FormField> fields,
                              ResponseCallback done) = 0;
  virtual RequestId get_text(std::string url, ResponseCallback done) = 0;
  // Writes the body to `dest` (created or replaced). On any failure the partial file
  // is removed. `progress` (may be empty) is called from poll() as bytes arrive. A
  // body longer than `max_bytes` (when not negative) fails as Corrupt once it passes.
  virtual RequestId download(std::string url, std::filesystem::path dest,
                             ProgressCallback progress, DownloadCallback done,
                             std::int64_t max_bytes = -1) = 0;
  // Drops a request; its callback is never invoked. Unknown ids are ignored.
  virtual void cancel(RequestId id) = 0;
  virtual void poll() = 0;
  virtual std::size_t in_flight() const = 0;
};

}  // namespace eng::services
