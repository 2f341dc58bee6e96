#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "localserver/billing.h"
#include "localserver/player_state.h"
#include "localserver/protocol.h"
#include "localserver/recorder.h"
#include "localserver/reply_script.h"
#include "localserver/userdata_fixture.h"

namespace localserver {

// The game server: game data from the game-data fixture, user data from the user-data
// fixture (or a server's own, "userdata_{server id}.txt"), the time check, and scripted replies for every other kind. One instance
// serves every server id and any number of users, one after another or at once: the
// user data hands each user ("User" field) a key of its own, which that user's later
// requests must carry. The start-up kinds (user data, game data, time check) come
// before a client has its key and are served without one.
class GameServer {
 public:
  GameServer(std::string protocol_version, Recorder& recorder)
      : m_version(std::move(protocol_version)), m_recorder(recorder), m_billing(recorder) {}

  bool load(const std::filesystem::path& fixtures_dir, std::vector<std::string>& errors);
  void add_script(ReplyScript script);
  // The local store's public key, which the receipt checks (42) need.
  void set_store_key(std::string public_key);
  // Where the receipt checks keep their granted orders (see Billing::keep_granted_in).
  bool keep_granted_in(const std::filesystem::path& dir, std::vector<std::string>& errors);
  Reply handle(const std::string& server_id, const FormFields& fields, RecordedRequest& record);

  // The auth key last handed out to anyone; none until some user data was sent.
  std::optional<std::string> issued_authkey() const;
  // The auth key `user`'s requests must carry; none until that user's data was sent.
  std::optional<std::string> authkey_of(const std::string& user) const;

 private:
  Reply scripted(const CheckedPost& post, const std::string& user, const std::string& server_id);
  // The kinds whose answers follow what the player did before: the mailbox and the chat.
  std::optional<Reply> remembered(const CheckedPost& post, const std::string& user, const std::string& server_id);
  // The key of `user`: the fixture's for the first user, "{fixture key}-{n}" for the
  // n-th, the same one on every later start-up of that user.
  const std::string& KeyFor(const std::string& user);

  std::string m_version;
  Recorder& m_recorder;
  std::filesystem::path m_fixtures;
  mutable std::mutex m_mutex;
  UserDataFixture m_userdata;
  Billing m_billing;
  PlayerState m_state;
  // A server's own player ("userdata_{server id}.txt"), for a server the default one has
  // no character on.
  std::map<std::string, UserDataFixture> m_serverUserdata;
  std::vector<ReplyScript> m_added;
  std::vector<ReplyScript> m_scripts;
  // A server's own replies ("game_{server id}/"), for its own player; tried before the common ones.
  std::map<std::string, std::vector<ReplyScript>> m_serverScripts;
  std::map<std::string, std::string> m_keys;  // user -> the key its requests carry
  std::optional<std::string> m_issued;
};

}  // namespace localserver
