#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/http.h"

namespace eng::services {

struct CurlHttpOptions {
  std::chrono::milliseconds connect_timeout{10'000};
  std::chrono::milliseconds request_timeout{30'000};  // whole form post or text GET
  std::chrono::milliseconds download_timeout{0};      // 0: none; the stall guard applies
  std::chrono::seconds download_stall{30};            // a download that stalls this long fails
  std::size_t max_text_bytes = 64u << 20;              // a larger reply is refused
  std::string ca_file;                                 // empty: the system's trust store
};

// HTTP over libcurl's multi interface: no thread of its own, no blocking call except
// wait(). Only http and https are accepted, redirects are not followed, and TLS
// always checks the peer's certificate and host name.
class CurlHttpClient final : public HttpClient {
 public:
  [[nodiscard]] static Result<std::unique_ptr<CurlHttpClient>> create(CurlHttpOptions options = {});
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  RequestId post_form(std::string url, std::vector<FormField> fields,
                      ResponseCallback done) override;
  RequestId get_text(std::string url, ResponseCallback done) override;
  RequestId download(std::string url, std::filesystem::path dest, ProgressCallback progress,
                     DownloadCallback done, std::int64_t max_bytes = -1) override;
  void cancel(RequestId id) override;
  void poll() override;
  std::size_t in_flight() const override;

  // The requests not finished yet, oldest first, with how long each has been running
  // on the steady clock; for diagnostics of a run that waited too long.
  struct Pending {
    std::string method;  // "POST" or "GET"
    std::string url;
    std::chrono::milliseconds age{0};
  };
  std::vector<Pending> pending() const;

  // Blocks up to `timeout` until a socket is ready. For a driver or a loopback test
  // with no frame loop; the engine never calls it.
  void wait(std::chrono::milliseconds timeout);

  struct Transfer;

 private:
  explicit CurlHttpClient(CurlHttpOptions options);
  RequestId start(std::unique_ptr<Transfer> t);
  void finish(std::unique_ptr<Transfer> t, Result<int> outcome);
  void drop(Transfer& t);

  CurlHttpOptions m_options;
  void* m_multi = nullptr;  // CURLM*
  RequestId m_next_id = 1;
  std::map<RequestId, std::unique_ptr<Transfer>> m_transfers;
  // Requests that failed before reaching the network; reported by the next poll().
  std::vector<std::pair<std::unique_ptr<Transfer>, Error>> m_failed_early;
};

}  // namespace eng::services
