#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/http.h"

namespace eng::services {

enum class HttpMethod { Post, Get, Download };

struct RecordedRequest {
  RequestId id = 0;
  HttpMethod method = HttpMethod::Get;
  std::string url;
  std::vector<FormField> fields;  // in the order sent
  std::filesystem::path dest;     // downloads only
};

struct ScriptedReply {
  int status = 200;
  std::string body;
  std::optional<Error> error;  // a transport failure instead of a reply
  int delay_polls = 0;         // polls that pass before the answer arrives

  static ScriptedReply text(std::string body, int status = 200);
  static ScriptedReply failure(ErrorKind kind, std::string message);
};

// An in-memory transport for unit tests. Every request is recorded; its answer is
// the next reply queued for its exact URL, else the fallback's, else a NotFound
// failure. Answers arrive from poll() under the same contract as the real client: a
// status outside 2xx is an HttpStatus error, a download writes the body to its file.
class ScriptedHttpClient final : public HttpClient {
 public:
  void reply(std::string url, ScriptedReply r);
  void set_fallback(std::function<ScriptedReply(const RecordedRequest&)> fallback);
  const std::vector<RecordedRequest>& requests() const { return m_requests; }
  void clear_requests() { m_requests.clear(); }

  RequestId post_form(std::string url, std::vector<FormField> fields,
                      ResponseCallback done) override;
  RequestId get_text(std::string url, ResponseCallback done) override;
  RequestId download(std::string url, std::filesystem::path dest, ProgressCallback progress,
                     DownloadCallback done, std::int64_t max_bytes = -1) override;
  void cancel(RequestId id) override;
  void poll() override;
  std::size_t in_flight() const override { return m_pending.size(); }

 private:
  struct Pending {
    RecordedRequest request;
    ScriptedReply answer;
    ResponseCallback on_text;
    ProgressCallback on_progress;
    DownloadCallback on_download;
    std::int64_t max_bytes = -1;
  };
  RequestId add(RecordedRequest request, Pending pending);
  void deliver(Pending& p);

  std::map<std::string, std::deque<ScriptedReply>> m_script;
  std::function<ScriptedReply(const RecordedRequest&)> m_fallback;
  std::vector<RecordedRequest> m_requests;
  std::vector<Pending> m_pending;
  std::vector<RequestId> m_cancelled;
  RequestId m_next_id = 1;
};

}  // namespace eng::services
