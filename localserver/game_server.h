#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "localserver/protocol.h"
#include "localserver/recorder.h"
#include "localserver/reply_script.h"
#include "localserver/userdata_fixture.h"

namespace localserver {

// The game server: game data from the game-data fixture, user data from the user-data
// fixture (whose auth key it then expects), the time check, and scripted replies for
// every other kind. One instance serves every server id.
class GameServer {
 public:
  GameServer(std::string protocol_version, Recorder& recorder)
      : m_version(std::move(protocol_version)), m_recorder(recorder) {}

  bool load(const std::filesystem::path& fixtures_dir, std::vector<std::string>& errors);
  void add_script(ReplyScript script);
  Reply handle(const std::string& server_id, const FormFields& fields, RecordedRequest& record);

  // The auth key requests must carry; none until the user data was sent.
  std::optional<std::string> issued_authkey() const;

 private:
  Reply scripted(const CheckedPost& post);

  std::string m_version;
  Recorder& m_recorder;
  std::filesystem::path m_fixtures;
  mutable std::mutex m_mutex;
  UserDataFixture m_userdata;
  std::vector<ReplyScript> m_added;
  std::vector<ReplyScript> m_scripts;
  std::optional<std::string> m_issued;
};

}  // namespace localserver
