/*
 * Serves the login, game and content endpoints from one loopback HTTP server. start() checks the
 * folders, loads the fixtures, registers the routes and only then opens the port. A post to a
 * known address runs through post(), where ReadForm turns the body into fields and the login or
 * game server makes the reply; gets end in content() or unknown(). The handlers all write to one
 * shared Recorder, which is what requests(), wait_for_requests() and log_lines() read. An object
 * serves once: after stop() its port stays set and start() refuses.
 */
#include "localserver/local_server.h"

#include <fmt/format.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include "localserver/content_files.h"
#include "localserver/form.h"
#include "localserver/game_server.h"
#include "localserver/login_server.h"
#include "localserver/recorder.h"
#include "net_server/guarded_server.h"

#ifndef LOCALSERVER_FIXTURES_DIR
// Fallbacks for a build that defines no folders. Being relative, they are looked up from the
// working directory of the process.
#define LOCALSERVER_FIXTURES_DIR "content/fixtures"
#endif
#ifndef LOCALSERVER_CONTENT_DIR
#define LOCALSERVER_CONTENT_DIR "content/out"
#endif

namespace localserver {

namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kTextType = "text/plain; charset=utf-8";
// 1,048,576 bytes. Both the HTTP layer's body limit and the count in ReadForm use it, so the two
// agree on what is too large.
constexpr size_t kMaxPost = 1 << 20;

// A server id becomes a host label on real servers, so only a DNS label is accepted.
bool IsDnsLabel(std::string_view s) {
  // 63 characters is the longest label DNS allows. The empty test has to come first, since front()
  // and back() need at least one character.
  if (s.empty() || s.size() > 63 || s.front() == '-' || s.back() == '-') return false;
  for (const char c : s) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    if (!ok) return false;
  }
  return true;
}

// The form of a post, or nothing for a body that is not a readable form. `too_large` is set
// when the body passes kMaxPost: the read stops there, whether the body came with a length
// (which the HTTP layer caps before this) or in chunks (which it does not).
std::optional<FormFields> ReadForm(const httplib::Request& req, const httplib::ContentReader& reader,
                                   bool& too_large) {
  size_t received = 0;
  // Counts the bytes before they are stored; returning false makes the reader stop. A body of
  // exactly kMaxPost still passes, one byte more does not.
  const auto take = [&](size_t n) {
    received += n;
    too_large = received > kMaxPost;
    return !too_large;
  };
  // A body announced longer than the cap is refused unread (the library would only fail the read).
  if (const std::string length = req.get_header_value("Content-Length"); !length.empty()) {
    const std::optional<long long> n = ParseWholeNumber(length);
    if (!n || *n > static_cast<long long>(kMaxPost)) {
      // Separates the two refusals for post(): a length of "2000000" is a number over the cap and
      // leads to 413, while "abc" is no number and leads to 400.
      too_large = n.has_value();
      return std::nullopt;
    }
  }
  FormFields fields;
  // The first callback opens a field for a new part, the second appends to the newest field and
  // may run several times for one part. Part names count towards the cap too, because they are
  // kept in memory like the values.
  if (req.is_multipart_form_data()) {
    const bool ok = reader(
        [&](const httplib::MultipartFormData& part) {
          fields.push_back({part.name, {}});
          return take(part.name.size());
        },
        [&](const char* data, size_t n) {
          if (fields.empty() || !take(n)) return false;
          fields.back().value.append(data, n);
          return true;
        });
    if (!ok) return std::nullopt;
    return fields;
  }
  // Only the start of the header is compared, so "application/x-www-form-urlencoded;
  // charset=utf-8" is accepted. A post without the header is refused.
  if (req.get_header_value("Content-Type").find("application/x-www-form-urlencoded") != 0)
    return std::nullopt;
  std::string body;
  // The read fails both at the cap and on a broken connection; too_large tells post() which of the
  // two it was.
  if (!reader([&](const char* data, size_t n) {
        if (!take(n)) return false;
        body.append(data, n);
        return true;
      }))
    return std::nullopt;
  return ParseUrlEncodedForm(body);
}

std::string ContentType(const std::filesystem::path& file) {
  return file.extension() == ".jqx" ? kTextType : "application/octet-stream";
}

}  // namespace

// The member order matters: options comes first because the others are built from it, and recorder
// precedes login and http, which hold references to it. Destruction runs in reverse, so http goes
// before the servers its handlers call.
struct LocalServer::Impl {
  explicit Impl(LocalServerOptions o)
      : options(std::move(o)),
        recorder(options.echo_log),
        login(options.protocol_version, recorder),
        game(options.protocol_version, recorder),
        http(Limits(options), Hooks(recorder)) {}

  LocalServerOptions options;
  Recorder recorder;
  LoginServer login;
  GameServer game;
  netserver::GuardedServer http;
  // Atomic because the accessors may read them from other threads while start() or stop() writes.
  // The port is 0 until a start succeeds and keeps its value after stop().
  std::atomic<int> port{0};
  std::atomic<bool> running{false};

  static netserver::Limits Limits(const LocalServerOptions& o) {
    netserver::Limits limits;
    limits.max_requests = o.max_connections;
    limits.request_deadline = o.request_deadline;
    limits.max_body = kMaxPost;
    return limits;
  }
  // Connects the HTTP layer to the log and gives the refusals it makes itself the same failure
  // header as those of post(). Kind 0 and sub-kind -1 stand in because no form has been read at
  // that point.
  static netserver::Hooks Hooks(Recorder& recorder) {
    return {[&recorder](std::string_view line) { recorder.log(std::string(line)); },
            [](int, std::string_view why) { return netserver::RefusalText{kTextType, FailureHeader(0, -1, why)}; }};
  }

  void routes();
  void post(ServerRole role, const std::string& server_id, const httplib::Request& req,
            httplib::Response& res, const httplib::ContentReader& reader);
  void content(const std::string& relative, const httplib::Request& req, httplib::Response& res);
  void unknown(const httplib::Request& req, httplib::Response& res);
};

// Answers one post for either server. The record is begun before the body is read, so a refused
// post is recorded as well, with its path and status but no fields.
void LocalServer::Impl::post(ServerRole role, const std::string& server_id, const httplib::Request& req,
                             httplib::Response& res, const httplib::ContentReader& reader) {
  RecordedRequest rec;
  rec.server = role;
  rec.server_id = server_id;
  rec.method = req.method;
  rec.path = req.path;
  Reply reply;
  bool tooLarge = false;
  if (auto fields = ReadForm(req, reader, tooLarge)) {
    rec.fields = std::move(*fields);
    // The fields are moved into the record first and the handler reads them from there, while it
    // fills in other members of the same record.
    reply = role == ServerRole::login ? login.handle(rec.fields, rec) : game.handle(server_id, rec.fields, rec);
  } else if (tooLarge) {
    recorder.log(fmt::format("{}: refused a post of more than {} bytes", RoleName(role), kMaxPost));
    reply = {413, FailureHeader(0, -1, "too large")};
  } else {
    recorder.log(fmt::format("{}: refused a post that is not a readable form", RoleName(role)));
    reply = {400, FailureHeader(0, -1, "malformed form")};
  }
  // Status and text are copied before the record is handed over, so a thread woken by
  // wait_for_requests() finds it complete. The move leaves rec spent, so this must stay the last
  // use.
  rec.status = reply.status;
  rec.reply = reply.text;
  res.status = reply.status;
  res.set_content(reply.text, kTextType);
  recorder.record(std::move(rec));
}

// Sends a file from the content folder. The record gets the path and status but not the bytes,
// which keeps large files out of the request history.
void LocalServer::Impl::content(const std::string& relative, const httplib::Request& req,
                                httplib::Response& res) {
  RecordedRequest rec;
  rec.server = ServerRole::content;
  rec.method = req.method;
  rec.path = req.path;
  std::optional<std::filesystem::path> file;
  // Paths outside "Android/" are never looked up and end as 404, as do those ResolveContentPath
  // gives no file for.
  if (relative.starts_with("Android/")) file = ResolveContentPath(options.content_dir, relative);
  std::string bytes;
  if (file) {
    // Binary mode keeps line ends and other bytes as they are on disk. The whole file is held in
    // memory before it is sent.
    std::ifstream in(*file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    bytes = ss.str();
    res.status = 200;
    res.set_content(bytes, ContentType(*file).c_str());
  } else {
    recorder.log(fmt::format("content: refused '{}'", netserver::PrintableBytes(relative)));
    res.status = 404;
    res.set_content("not found", kTextType);
  }
  rec.status = res.status;
  recorder.record(std::move(rec));
}

// Answers 404 where no route fits or a server id is refused. It still records the request, so a
// client calling a wrong address shows up in requests(); the server member keeps its default.
void LocalServer::Impl::unknown(const httplib::Request& req, httplib::Response& res) {
  recorder.log(fmt::format("no server at {} {}", req.method, netserver::PrintableBytes(req.path)));
  res.status = 404;
  res.set_content("not found", kTextType);
  RecordedRequest rec;
  rec.method = req.method;
  rec.path = req.path;
  rec.status = 404;
  recorder.record(std::move(rec));
}

// Binds addresses to handlers. The two ".*" patterns stand last so that the specific routes get
// their chance first.
void LocalServer::Impl::routes() {
  http.Post(R"(/login/Server\.aspx)",
            [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& r) {
              post(ServerRole::login, {}, req, res, r);
            });
  http.Post(R"(/game/([^/]+)/Server\.aspx)",
            [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& r) {
              const std::string id = req.matches[1];
              // The pattern only rules out slashes, so "/game/a_b/Server.aspx" gets this far and
              // is turned away here for its underscore.
              if (!IsDnsLabel(id)) return unknown(req, res);
              post(ServerRole::game, id, req, res, r);
            });
  // Host-name addressing as on real servers: "server1.{domain}" is the login server,
  // "{serverid}.{domain}" a game server (for example with *.localhost names).
  http.Post(R"(/Server\.aspx)",
            [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& r) {
              std::string host = req.get_header_value("Host");
              host = host.substr(0, host.find(':'));
              const size_t dot = host.find('.');
              const std::string label = host.substr(0, dot);
              if (dot == std::string::npos || !IsDnsLabel(label) || ParseWholeNumber(label))
                return unknown(req, res);
              if (label == "server1") return post(ServerRole::login, {}, req, res, r);
              post(ServerRole::game, label, req, res, r);
            });
  http.Get(R"(/content/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
    content(req.matches[1], req, res);
  });
  http.Get(".*", [this](const httplib::Request& req, httplib::Response& res) { unknown(req, res); });
  http.Post(".*", [this](const httplib::Request& req, httplib::Response& res) { unknown(req, res); });
}

// Empty folders are filled in after Impl is built, which is early enough because only start() and
// the content handler read them. options() therefore shows the folders really used.
LocalServer::LocalServer(LocalServerOptions options) : m_impl(std::make_unique<Impl>(std::move(options))) {
  auto& o = m_impl->options;
  if (o.fixtures_dir.empty()) o.fixtures_dir = DefaultFixturesDir();
  if (o.content_dir.empty()) o.content_dir = DefaultContentDir();
}

// Ends the serving before the members that the handlers use are destroyed.
LocalServer::~LocalServer() { stop(); }

bool LocalServer::start() {
  Impl& s = *m_impl;
  if (s.running) return true;
  // Not running but with a port means the server ran and was stopped. A start that failed leaves
  // the port at 0 and is not caught here.
  if (s.port != 0) {
    s.recorder.log("a stopped server is not started again");
    return false;
  }
  for (const auto& [what, dir] : {std::pair{"fixtures", s.options.fixtures_dir},
                                  std::pair{"content", s.options.content_dir}}) {
    // With an error code the check does not throw; a folder that cannot be examined counts as
    // missing.
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
      s.recorder.log(fmt::format("the {} folder {} does not exist", what, dir.string()));
      return false;
    }
  }
  std::vector<std::string> errors;
  // Both servers load before the errors are looked at, so one run logs the faults of both fixture
  // sets.
  s.login.load(s.options.fixtures_dir, errors);
  s.game.load(s.options.fixtures_dir, errors);
  s.game.set_store_key(s.options.store_public_key);
  for (auto& e : errors) s.recorder.log("fixture: " + e);
  if (!errors.empty()) return false;
  // Reached only with an empty error list, so the loop below prints nothing but data folder
  // errors.
  if (!s.options.data_dir.empty() && !s.game.keep_granted_in(s.options.data_dir, errors)) {
    for (auto& e : errors) s.recorder.log("data folder: " + e);
    return false;
  }

  // Routes are added after loading and before the port opens, so no request meets servers without
  // their scripts.
  s.routes();
  std::string why;
  if (!s.http.Start(kHost, s.options.port, &why)) {
    s.recorder.log(why);
    return false;
  }
  // Read back from the HTTP server because an options.port of 0 leaves the choice to the system.
  // It is set before running, so a thread that sees running() true also gets the real port.
  s.port = s.http.port();
  s.running = true;
  s.recorder.log(fmt::format("listening on {}", base_url()));
  return true;
}

// Leaves the port set, so the URLs stay readable and start() can tell that this object has already
// served.
void LocalServer::stop() {
  Impl& s = *m_impl;
  if (!s.running) return;
  s.http.Stop();
  s.running = false;
}

bool LocalServer::running() const { return m_impl->running; }
int LocalServer::port() const { return m_impl->port; }
std::string LocalServer::base_url() const { return fmt::format("http://{}:{}", kHost, port()); }
std::string LocalServer::login_url() const { return base_url() + "/login/Server.aspx"; }
// The id is inserted unchecked, which lets main() print "{serverid}" as a pattern; a request with
// an id that is no DNS label gets 404.
std::string LocalServer::game_url(std::string_view server_id) const {
  return fmt::format("{}/game/{}/Server.aspx", base_url(), server_id);
}
std::string LocalServer::content_base_url() const { return base_url() + "/content/Android/"; }

std::vector<RecordedRequest> LocalServer::requests() const { return m_impl->recorder.requests(); }
bool LocalServer::wait_for_requests(size_t count, std::chrono::milliseconds timeout) const {
  return m_impl->recorder.wait_for_requests(count, timeout);
}
void LocalServer::clear_requests() { m_impl->recorder.clear(); }
std::vector<std::string> LocalServer::log_lines() const { return m_impl->recorder.log_lines(); }

void LocalServer::add_game_script(ReplyScript script) { m_impl->game.add_script(std::move(script)); }
void LocalServer::add_login_script(ReplyScript script) { m_impl->login.add_script(std::move(script)); }
std::optional<std::string> LocalServer::issued_authkey() const { return m_impl->game.issued_authkey(); }
std::optional<std::string> LocalServer::authkey_of(const std::string& user) const {
  return m_impl->game.authkey_of(user);
}

const LocalServerOptions& LocalServer::options() const { return m_impl->options; }
std::filesystem::path LocalServer::DefaultFixturesDir() { return LOCALSERVER_FIXTURES_DIR; }
std::filesystem::path LocalServer::DefaultContentDir() { return LOCALSERVER_CONTENT_DIR; }

}  // namespace localserver
