#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "localserver/protocol.h"
#include "localserver/recorder.h"
#include "localserver/reply_script.h"

namespace localserver {

// The login server: device report, guest login, server list and usage logs, each
// answered from the scripts under fixtures/login/.
class LoginServer {
 public:
  LoginServer(std::string protocol_version, Recorder& recorder)
      : m_version(std::move(protocol_version)), m_recorder(recorder) {}

  // Reads the scripts; appends errors and returns false when a file is malformed.
  bool load(const std::filesystem::path& fixtures_dir, std::vector<std::string>& errors);
  void add_script(ReplyScript script);
  // Answers one post and fills the kind and sub-kind of `record`.
  Reply handle(const FormFields& fields, RecordedRequest& record);

 private:
  std::string m_version;
  Recorder& m_recorder;
  std::mutex m_mutex;
  std::vector<ReplyScript> m_added;
  std::vector<ReplyScript> m_scripts;
};

}  // namespace localserver
