/*
 * Runs HTTP requests on one libcurl multi handle and reports their results through callbacks made
 * from poll(). post_form(), get_text() and download() each fill a Transfer and pass it to start(),
 * which configures an easy handle and files the transfer under a growing id. poll() lets curl
 * work, passes on progress, then takes finished transfers out of the map and gives them to
 * finish(). A request that cannot start waits in m_failed_early for the next poll(), so the caller
 * has its id before the callback runs. Callbacks may start or cancel requests, which is why poll()
 * works from lists of ids and looks each one up again.
 */
#include "engine/services/curl_http.h"

#include <curl/curl.h>

#include <cstdio>
#include <mutex>
#include <system_error>

namespace eng::services {

namespace fs = std::filesystem;

// State of one request. Curl keeps raw pointers to the object, its error buffer and its POST body,
// so it must not move in memory; the unique_ptr holding it may change hands freely.
struct CurlHttpClient::Transfer {
  RequestId id = 0;
  CURL* easy = nullptr;
  std::string url;
  std::string post_body;
  bool is_post = false;
  curl_slist* headers = nullptr;
  bool is_download = false;
  std::chrono::steady_clock::time_point started;
  ResponseCallback on_text;
  DownloadCallback on_download;
  ProgressCallback on_progress;

  std::string response;
  std::size_t max_text = 0;
  // Curl reports any refused chunk as the same write error; too_big and write_failed tell poll()
  // which reason applied.
  bool too_big = false;
  fs::path dest;
  // Set to null once closed, so that drop(), finish() and the destructor do not close it twice.
  std::FILE* file = nullptr;
  std::int64_t written = 0;
  // A negative value means no limit.
  std::int64_t max_download = -1;
  bool write_failed = false;

  DownloadProgress progress;
  // Set by on_progress() and cleared by poll(), so several changes within one poll() reach the
  // user as a single call with the latest numbers.
  bool progress_dirty = false;
  char errbuf[CURL_ERROR_SIZE] = {};

  // The easy handle must already be off the multi handle. It is cleaned up before the header list
  // it refers to; the members themselves, such as the error buffer, are destroyed only after this
  // body.
  ~Transfer() {
    if (file) std::fclose(file);
    if (easy) curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }
};

namespace {

CURLM* multi(void* m) { return static_cast<CURLM*>(m); }

// Called once per chunk, so the limit applies to the running total. With a limit of 100 and 60
// bytes collected, a chunk of 40 still fits and one of 50 ends the transfer.
std::size_t on_text_data(char* data, std::size_t size, std::size_t n, void* user) {
  auto* t = static_cast<CurlHttpClient::Transfer*>(user);
  const std::size_t len = size * n;
  if (t->response.size() + len > t->max_text) {
    t->too_big = true;
    return 0;  // makes curl fail the transfer with a write error
  }
  t->response.append(data, len);
  return len;
}

std::size_t on_file_data(char* data, std::size_t size, std::size_t n, void* user) {
  auto* t = static_cast<CurlHttpClient::Transfer*>(user);
  const std::size_t len = size * n;
  // Tested before writing, so the file does not grow past the limit.
  if (t->max_download >= 0 && t->written + static_cast<std::int64_t>(len) > t->max_download) {
    t->too_big = true;
    return 0;
  }
  if (std::fwrite(data, 1, len, t->file) != len) {
    t->write_failed = true;
    return 0;
  }
  t->written += static_cast<std::int64_t>(len);
  return len;
}

// Runs inside curl's perform; it only records, so user code never runs re-entrantly.
int on_progress(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t) {
  auto* t = static_cast<CurlHttpClient::Transfer*>(user);
  // Curl gives 0 while the total is unknown; it is passed on as -1 so that it cannot be mistaken
  // for an empty file.
  const std::int64_t total = dltotal > 0 ? static_cast<std::int64_t>(dltotal) : -1;
  const auto now = static_cast<std::int64_t>(dlnow);
  if (now != t->progress.received || total != t->progress.total) {
    t->progress = DownloadProgress{now, total};
    t->progress_dirty = true;
  }
  // Any other value would make curl abort the transfer.
  return 0;
}

// Covers the codes left after poll() has dealt with HTTP status errors and refused writes. A
// timeout here may be the connect limit, the total limit or a stalled download, since curl uses
// one code for them.
ErrorKind kind_of(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
      return ErrorKind::Connect;
    case CURLE_OPERATION_TIMEDOUT:
      return ErrorKind::Timeout;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_USE_SSL_FAILED:
      return ErrorKind::Tls;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
      return ErrorKind::InvalidArgument;
    default:
      return ErrorKind::Internal;
  }
}

// Curl's global setup must happen before other curl calls and need not be thread-safe, so it runs
// once per process however many clients are created.
void global_init() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

// Takes a transfer off the network and removes its partial download.
void CurlHttpClient::drop(Transfer& t) {
  // Curl has to let go of the handle before the file closes, as its write callback uses that file.
  curl_multi_remove_handle(multi(m_multi), t.easy);
  if (t.is_download && t.file) {
    std::fclose(t.file);
    t.file = nullptr;
    std::error_code ec;
    fs::remove(t.dest, ec);
  }
}

// A constructor cannot return an error, so a failed curl_multi_init() is detected here; the
// destructor copes with the null handle.
Result<std::unique_ptr<CurlHttpClient>> CurlHttpClient::create(CurlHttpOptions options) {
  global_init();
  std::unique_ptr<CurlHttpClient> client(new CurlHttpClient(std::move(options)));
  if (!client->m_multi) return make_error(ErrorKind::Internal, "curl_multi_init failed");
  return client;
}

CurlHttpClient::CurlHttpClient(CurlHttpOptions options)
    : m_options(std::move(options)), m_multi(curl_multi_init()) {}

// Easy handles must leave the multi handle and be freed before it is cleaned up. The callbacks of
// unfinished requests are not called.
CurlHttpClient::~CurlHttpClient() {
  for (auto& [id, t] : m_transfers) drop(*t);
  m_transfers.clear();
  m_failed_early.clear();
  if (m_multi) curl_multi_cleanup(multi(m_multi));
}

RequestId CurlHttpClient::start(std::unique_ptr<Transfer> t) {
  const RequestId id = m_next_id++;
  t->id = id;
  t->started = std::chrono::steady_clock::now();
  // Moves the transfer into the early-failure list, so `t` must not be used after this call. The
  // id stays valid and the error is delivered by poll().
  auto fail_early = [&](ErrorKind kind, std::string why) {
    m_failed_early.emplace_back(std::move(t), make_error(kind, std::move(why)));
    return id;
  };
  t->easy = curl_easy_init();
  if (!t->easy) return fail_early(ErrorKind::Internal, "curl_easy_init failed");
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, t->url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // A redirect is not followed; its 3xx status ends up as an HttpStatus error in poll().
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  // Loopback hosts are reached directly even when the environment names a proxy.
  curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  // Keeps curl from using signals for timeouts, which would be a hazard in a program with several
  // threads.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  // The value 2 requires the certificate to match the host name; the option above checks the chain
  // of trust.
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!m_options.ca_file.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, m_options.ca_file.c_str());
  // Makes a status of 400 or more end the transfer with an error, so an error page is not saved as
  // the downloaded file.
  curl_easy_setopt(e, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errbuf);
  // Lets poll() get from curl's completion message back to this transfer.
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                   static_cast<long>(m_options.connect_timeout.count()));
  if (t->is_download) {
    std::error_code ec;
    if (t->dest.has_parent_path()) fs::create_directories(t->dest.parent_path(), ec);
    // A failure to create the folders shows up here as a failed open. "wb" empties an existing
    // file, such as the one BundleCache reserves.
    t->file = std::fopen(t->dest.c_str(), "wb");
    if (!t->file) return fail_early(ErrorKind::Io, "cannot write " + t->dest.string());
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, on_file_data);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(m_options.download_timeout.count()));
    // Ends a download that stays below 1 byte per second for the stall time. Curl reads that time
    // in seconds, unlike the TIMEOUT_MS options.
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, static_cast<long>(m_options.download_stall.count()));
    // Curl leaves progress reports off by default and would not call on_progress() without this.
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, on_progress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, t.get());
  } else {
    t->max_text = m_options.max_text_bytes;
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, on_text_data);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(m_options.request_timeout.count()));
  }
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  if (t->is_post) {
    // The body lives in the transfer until it ends, so curl need not copy it.
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->post_body.size()));
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->post_body.c_str());
    // Curl does not copy the list, so the transfer keeps it and frees it in its destructor.
    t->headers = curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
  }
  if (curl_multi_add_handle(multi(m_multi), e) != CURLM_OK) {
    return fail_early(ErrorKind::Internal, "curl_multi_add_handle failed");
  }
  // Nothing has been sent yet; the network work starts with the next poll().
  m_transfers.emplace(id, std::move(t));
  return id;
}

RequestId CurlHttpClient::post_form(std::string url, std::vector<FormField> fields,
                                    ResponseCallback done) {
  auto t = std::make_unique<Transfer>();
  t->url = std::move(url);
  t->post_body = form_body(fields);
  t->is_post = true;
  t->on_text = std::move(done);
  return start(std::move(t));
}

RequestId CurlHttpClient::get_text(std::string url, ResponseCallback done) {
  auto t = std::make_unique<Transfer>();
  t->url = std::move(url);
  t->on_text = std::move(done);
  return start(std::move(t));
}

RequestId CurlHttpClient::download(std::string url, fs::path dest, ProgressCallback progress,
                                   DownloadCallback done, std::int64_t max_bytes) {
  auto t = std::make_unique<Transfer>();
  t->max_download = max_bytes;
  t->url = std::move(url);
  t->is_download = true;
  t->dest = std::move(dest);
  t->on_progress = std::move(progress);
  t->on_download = std::move(done);
  return start(std::move(t));
}

// An id that is unknown or already finished does nothing, so a callback may cancel its own request
// without harm.
void CurlHttpClient::cancel(RequestId id) {
  if (auto it = m_transfers.find(id); it != m_transfers.end()) {
    drop(*it->second);
    m_transfers.erase(it);
    return;
  }
  std::erase_if(m_failed_early, [id](const auto& f) { return f.first->id == id; });
}

// Early failures count because their callbacks are still due; a caller that polls until this
// reaches 0 would otherwise miss them.
std::size_t CurlHttpClient::in_flight() const { return m_transfers.size() + m_failed_early.size(); }

std::vector<CurlHttpClient::Pending> CurlHttpClient::pending() const {
  const auto now = std::chrono::steady_clock::now();
  std::vector<Pending> out;
  // Ids grow with each request, so the map's order is the order they started in.
  for (const auto& [id, t] : m_transfers) {
    out.push_back({t->is_post ? "POST" : "GET", t->url,
                   std::chrono::duration_cast<std::chrono::milliseconds>(now - t->started)});
  }
  return out;
}

// Sleeps until there is network activity or the time is up, and runs no callbacks. Waiting early
// failures need no network, so it returns at once for them.
void CurlHttpClient::wait(std::chrono::milliseconds timeout) {
  if (!m_failed_early.empty()) return;
  curl_multi_poll(multi(m_multi), nullptr, 0, static_cast<int>(timeout.count()), nullptr);
}

// `outcome` holds the HTTP status or the error. The transfer lives until this returns, so the
// callback's captures stay valid while it runs.
void CurlHttpClient::finish(std::unique_ptr<Transfer> t, Result<int> outcome) {
  if (t->is_download) {
    bool closed = true;
    if (t->file) {
      // fclose() writes out what is still buffered, so a full disk may show only here and turns
      // success into an Io error. Closing comes before the callback so that it finds the complete
      // file, which BundleCache then measures, hashes and renames.
      closed = std::fclose(t->file) == 0;
      t->file = nullptr;
    }
    if (outcome && !closed) outcome = make_error(ErrorKind::Io, "cannot write " + t->dest.string());
    if (!outcome) {
      std::error_code ec;
      fs::remove(t->dest, ec);
      if (t->on_download) t->on_download(outcome.error());
    } else if (t->on_download) {
      t->on_download(DownloadResult{outcome.value(), t->written});
    }
    return;
  }
  if (!t->on_text) return;
  if (!outcome) return t->on_text(outcome.error());
  t->on_text(HttpResponse{outcome.value(), std::move(t->response)});
}

void CurlHttpClient::poll() {
  // Early failures first: they were started before anything now on the network ended.
  auto early = std::move(m_failed_early);
  // A moved-from vector has no guaranteed content. Failures added by the callbacks below land in
  // this emptied list and wait for the next poll(), leaving the loop over `early` undisturbed.
  m_failed_early.clear();
  for (auto& [t, error] : early) finish(std::move(t), error);

  int running = 0;
  // Does the transfers' pending work without blocking; the data and progress functions above run
  // inside this call.
  curl_multi_perform(multi(m_multi), &running);

  std::vector<RequestId> moved;
  for (auto& [id, t] : m_transfers) {
    if (t->progress_dirty && t->on_progress) moved.push_back(id);
  }
  for (RequestId id : moved) {
    // A callback may have cancelled a later transfer.
    auto it = m_transfers.find(id);
    if (it == m_transfers.end()) continue;
    it->second->progress_dirty = false;
    // Copied because the callback may cancel its own transfer, which would free both the numbers
    // and the function while it runs.
    DownloadProgress p = it->second->progress;
    ProgressCallback cb = it->second->on_progress;
    cb(p);
  }

  // Ids, not pointers: a callback below may cancel (and free) a transfer listed here.
  std::vector<std::pair<RequestId, CURLcode>> done;
  int queued = 0;
  // A message is valid only until its handle is removed, so the results are copied out before the
  // loop below removes handles.
  while (CURLMsg* msg = curl_multi_info_read(multi(m_multi), &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
    if (t) done.emplace_back(t->id, msg->data.result);
  }
  for (auto& [id, code] : done) {
    auto it = m_transfers.find(id);
    if (it == m_transfers.end()) continue;
    // Taken out of the map before its callback runs, so in_flight() no longer counts it there.
    std::unique_ptr<Transfer> t = std::move(it->second);
    m_transfers.erase(it);
    curl_multi_remove_handle(multi(m_multi), t->easy);

    long status = 0;
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
    Result<int> outcome = static_cast<int>(status);
    // Curl counts statuses below 400 as success, so a 302 arrives here with CURLE_OK and is turned
    // into an error.
    if (code == CURLE_OK && (status < 200 || status >= 300)) {
      Error e = make_error(ErrorKind::HttpStatus,
                           t->url + ": unexpected HTTP status " + std::to_string(status));
      e.http_status = static_cast<int>(status);
      outcome = e;
    } else if (code == CURLE_HTTP_RETURNED_ERROR) {
      Error e = make_error(ErrorKind::HttpStatus, t->url + ": HTTP status " + std::to_string(status));
      e.http_status = static_cast<int>(status);
      outcome = e;
    } else if (code == CURLE_WRITE_ERROR && t->too_big) {
      // A download reaches this point only with a limit of 0 or more, as on_file_data() sets
      // too_big only then; the cast to unsigned therefore keeps the value.
      const auto limit = t->is_download ? static_cast<std::uint64_t>(t->max_download)
                                        : static_cast<std::uint64_t>(t->max_text);
      outcome = make_error(ErrorKind::Corrupt, t->url + ": reply larger than " +
                                                   std::to_string(limit) + " bytes");
    } else if (code == CURLE_WRITE_ERROR && t->write_failed) {
      outcome = make_error(ErrorKind::Io, "cannot write " + t->dest.string());
    } else if (code != CURLE_OK) {
      // Curl fills the buffer with details when it has them; an empty buffer falls back to the
      // general text for the code.
      const char* why = t->errbuf[0] ? t->errbuf : curl_easy_strerror(code);
      outcome = make_error(kind_of(code), t->url + ": " + why);
    }
    finish(std::move(t), std::move(outcome));
  }
}

}  // namespace eng::services
