#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/services/scripted_http.h"
#include "localserver/game_server.h"
#include "localserver/login_server.h"
#include "localserver/recorder.h"
#include "localserver/reply_script.h"

namespace test_support {

// The local server's login and game servers answering in-process, without sockets: posts
// that a ScriptedHttpClient has no reply for go to them ("{base}/login/Server.aspx",
// "{base}/game/{id}/Server.aspx"), from the repository's fixtures, and gets of the content
// server's files ("{base}/content/Android/...") come from the content build. Replies arrive
// on the client's next poll, as over the network. Every post is recorded.
class LocalPeer {
 public:
  explicit LocalPeer(eng::services::ScriptedHttpClient& http);
  LocalPeer(const LocalPeer&) = delete;
  LocalPeer& operator=(const LocalPeer&) = delete;

  // Scripts answer before the fixture scripts (the newest, most specific first).
  void add_game_script(localserver::ReplyScript script) { m_game.add_script(std::move(script)); }
  // The local store's public key, with which the receipt checks verify.
  void set_store_key(std::string key) { m_game.set_store_key(std::move(key)); }
  std::vector<localserver::RecordedRequest> requests() const { return m_recorder.requests(); }
  // The game requests of kind 40 so far, as "sub,value,value,value" data texts.
  std::vector<std::string> totalpackets() const;
  void clear_requests() { m_recorder.clear(); }
  std::vector<std::string> log_lines() const { return m_recorder.log_lines(); }

  static constexpr const char* kBase = "http://peer.test";
  static constexpr const char* kContent = "http://peer.test/content/Android/";

 private:
  eng::services::ScriptedReply answer(const eng::services::RecordedRequest& request);

  localserver::Recorder m_recorder{false};
  localserver::LoginServer m_login{"1118", m_recorder};
  localserver::GameServer m_game{"1118", m_recorder};
};

}  // namespace test_support
