/*
 * Answers the scripted HTTP client from inside the process. The constructor loads the fixtures and
 * registers answer as the client's fallback; answer then serves content files for gets, or hands
 * posts to the login or game server by path. Posts that reach a server are recorded with their
 * reply, and totalpackets reads that record.
 */
#include "support/harness/local_peer.h"

#include <string_view>

#include "support/harness/failure.h"
#include "support/harness/services_fixtures.h"

#include "localserver/content_files.h"
#include "localserver/local_server.h"

namespace test_support {

LocalPeer::LocalPeer(eng::services::ScriptedHttpClient& http) {
  std::vector<std::string> errors;
  const auto fixtures = localserver::LocalServer::DefaultFixturesDir();
  // The && stops at the first failure, so the game fixtures are not loaded when the login ones
  // fail.
  Check(m_login.load(fixtures, errors) && m_game.load(fixtures, errors),
        "the local server's fixtures do not load: " + (errors.empty() ? std::string() : errors.front()));
  // The fallback holds this, so the peer must stay alive while the client may still call it.
  http.set_fallback([this](const eng::services::RecordedRequest& r) { return answer(r); });
}

eng::services::ScriptedReply LocalPeer::answer(const eng::services::RecordedRequest& request) {
  using eng::services::ScriptedReply;
  const std::string base = kBase;
  if (request.method == eng::services::HttpMethod::Get && request.url.starts_with(kContent)) {
    // The content server's own resolution: no path leaves the content build.
    constexpr std::string_view kFolder = "/content/";
    const auto file = localserver::ResolveContentPath(localserver::LocalServer::DefaultContentDir(),
                                                      request.url.substr(base.size() + kFolder.size()));
    if (file) return ScriptedReply::text(read_all(*file));
    return ScriptedReply::failure(eng::services::ErrorKind::NotFound, "no content at " + request.url);
  }
  if (request.method != eng::services::HttpMethod::Post || !request.url.starts_with(base)) {
    return ScriptedReply::failure(eng::services::ErrorKind::NotFound, "no peer at " + request.url);
  }
  const std::string path = request.url.substr(base.size());
  localserver::RecordedRequest rec;
  rec.method = "POST";
  rec.path = path;
  for (const auto& f : request.fields) rec.fields.push_back({f.name, f.value});
  localserver::Reply reply;
  constexpr std::string_view kGame = "/game/";
  constexpr std::string_view kPage = "/Server.aspx";
  if (path == "/login/Server.aspx") {
    rec.server = localserver::ServerRole::login;
    reply = m_login.handle(rec.fields, rec);
  } else if (path.starts_with(kGame) && path.ends_with(kPage)) {
    rec.server = localserver::ServerRole::game;
    // The id is what lies between prefix and page: "/game/3/Server.aspx" has 19 characters, and 19
    // - 6 - 12 leaves the single character "3".
    rec.server_id = path.substr(kGame.size(), path.size() - kGame.size() - kPage.size());
    reply = m_game.handle(rec.server_id, rec.fields, rec);
  } else {
    // This return comes before the recorder, so a post to an unknown path leaves no entry.
    return ScriptedReply::failure(eng::services::ErrorKind::NotFound, "no peer at " + request.url);
  }
  // The status and text are known only after the handler has run, so recording comes last.
  rec.status = reply.status;
  rec.reply = reply.text;
  m_recorder.record(rec);
  return ScriptedReply::text(reply.text, reply.status);
}

std::vector<std::string> LocalPeer::totalpackets() const {
  std::vector<std::string> out;
  for (const auto& r : m_recorder.requests()) {
    if (r.server == localserver::ServerRole::game && r.kind == 40) out.push_back(r.field("data"));
  }
  return out;
}

}  // namespace test_support
