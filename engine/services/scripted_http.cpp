/*
 * Plays back prepared HTTP answers without a network. Each request method packs its callbacks into
 * a Pending and hands it to add(), which fixes the answer at once and queues it. Nothing reaches a
 * callback until poll() takes out the due entries and passes them to deliver(), which turns each
 * answer into a result or an Error.
 */
#include "engine/services/scripted_http.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace eng::services {

ScriptedReply ScriptedReply::text(std::string body, int status) {
  ScriptedReply r;
  r.status = status;
  r.body = std::move(body);
  return r;
}

ScriptedReply ScriptedReply::failure(ErrorKind kind, std::string message) {
  ScriptedReply r;
  r.error = make_error(kind, std::move(message));
  return r;
}

void ScriptedHttpClient::reply(std::string url, ScriptedReply r) {
  m_script[std::move(url)].push_back(std::move(r));
}

void ScriptedHttpClient::set_fallback(
    std::function<ScriptedReply(const RecordedRequest&)> fallback) {
  m_fallback = std::move(fallback);
}

// The answer is chosen here, not at delivery, so a reply() queued after the request was made does
// not affect it. Ids start at 1 and are not reused.
RequestId ScriptedHttpClient::add(RecordedRequest request, Pending pending) {
  request.id = m_next_id++;
  auto it = m_script.find(request.url);
  if (it != m_script.end() && !it->second.empty()) {
    pending.answer = std::move(it->second.front());
    it->second.pop_front();
  } else if (m_fallback) {
    // The fallback runs inside the request call, with the id already set but before the request
    // appears in requests().
    pending.answer = m_fallback(request);
  } else {
    pending.answer = ScriptedReply::failure(ErrorKind::NotFound, "no scripted reply for " + request.url);
  }
  m_requests.push_back(request);
  pending.request = std::move(request);
  m_pending.push_back(std::move(pending));
  return m_pending.back().request.id;
}

RequestId ScriptedHttpClient::post_form(std::string url, std::vector<FormField> fields,
                                        ResponseCallback done) {
  Pending p;
  p.on_text = std::move(done);
  return add(RecordedRequest{0, HttpMethod::Post, std::move(url), std::move(fields), {}},
             std::move(p));
}

RequestId ScriptedHttpClient::get_text(std::string url, ResponseCallback done) {
  Pending p;
  p.on_text = std::move(done);
  return add(RecordedRequest{0, HttpMethod::Get, std::move(url), {}, {}}, std::move(p));
}

RequestId ScriptedHttpClient::download(std::string url, std::filesystem::path dest,
                                       ProgressCallback progress, DownloadCallback done,
                                       std::int64_t max_bytes) {
  Pending p;
  p.max_bytes = max_bytes;
  p.on_progress = std::move(progress);
  p.on_download = std::move(done);
  return add(RecordedRequest{0, HttpMethod::Download, std::move(url), {}, std::move(dest)},
             std::move(p));
}

// An entry still waiting is dropped and its callback is never called; an unknown or finished id
// does no harm.
void ScriptedHttpClient::cancel(RequestId id) {
  std::erase_if(m_pending, [id](const Pending& p) { return p.request.id == id; });
  m_cancelled.push_back(id);  // it may be among the answers poll() is delivering
}

void ScriptedHttpClient::deliver(Pending& p) {
  const ScriptedReply& a = p.answer;
  std::optional<Error> error = a.error;
  // A scripted transport error wins over the status. Without one, 204 passes while 199, 302 and
  // 404 become errors.
  if (!error && (a.status < 200 || a.status >= 300)) {
    error = make_error(ErrorKind::HttpStatus,
                       p.request.url + ": HTTP status " + std::to_string(a.status));
    error->http_status = a.status;
  }
  if (p.request.method != HttpMethod::Download) {
    if (!p.on_text) return;
    if (error) return p.on_text(*error);
    return p.on_text(HttpResponse{a.status, a.body});
  }
  // A negative max_bytes means no limit, and a body of exactly max_bytes still passes.
  if (!error && p.max_bytes >= 0 && static_cast<std::int64_t>(a.body.size()) > p.max_bytes) {
    error = make_error(ErrorKind::Corrupt, p.request.url + ": reply larger than " +
                                               std::to_string(p.max_bytes) + " bytes");
  }
  if (!error) {
    std::ofstream out(p.request.dest, std::ios::binary | std::ios::trunc);
    out.write(a.body.data(), static_cast<std::streamsize>(a.body.size()));
    // Closing before the test flushes the buffer, so a late write failure also shows in the stream
    // state.
    out.close();
    if (!out) error = make_error(ErrorKind::Io, "cannot write " + p.request.dest.string());
  }
  if (error) {
    std::error_code ec;
    // Any failed download removes whatever is at dest, even a file that was there before the
    // request.
    std::filesystem::remove(p.request.dest, ec);
    if (p.on_download) p.on_download(*error);
    return;
  }
  const auto size = static_cast<std::int64_t>(a.body.size());
  if (p.on_progress) p.on_progress(DownloadProgress{size, size});
  if (p.on_download) p.on_download(DownloadResult{a.status, size});
}

void ScriptedHttpClient::poll() {
  // Answers due now are taken out first, so requests made by callbacks wait a poll.
  std::vector<Pending> due;
  for (auto it = m_pending.begin(); it != m_pending.end();) {
    // With delay_polls = 2, two polls count it down to 0 and the third delivers.
    if (it->answer.delay_polls > 0) {
      --it->answer.delay_polls;
      ++it;
    } else {
      due.push_back(std::move(*it));
      it = m_pending.erase(it);
    }
  }
  // Ids cancelled between polls have already left m_pending, so only cancels made by the callbacks
  // below matter.
  m_cancelled.clear();
  for (Pending& p : due) {
    if (std::find(m_cancelled.begin(), m_cancelled.end(), p.request.id) != m_cancelled.end()) {
      continue;
    }
    deliver(p);
  }
  m_cancelled.clear();
}

}  // namespace eng::services
