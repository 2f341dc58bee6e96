#include "localserver/game_server.h"

#include <fmt/format.h>

#include "localserver/gamedata/gamedata_fixture.h"

namespace localserver {

bool GameServer::load(const std::filesystem::path& fixtures_dir, std::vector<std::string>& errors) {
  const size_t before = errors.size();
  auto userdata = LoadUserDataFixture(fixtures_dir / "userdata.txt", errors);
  auto loaded = LoadReplyScripts(fixtures_dir / "game");
  errors.insert(errors.end(), loaded.errors.begin(), loaded.errors.end());
  std::lock_guard lock(m_mutex);
  m_fixtures = fixtures_dir;
  m_userdata = std::move(userdata);
  m_scripts = std::move(loaded.scripts);
  return errors.size() == before;
}

void GameServer::add_script(ReplyScript script) {
  std::lock_guard lock(m_mutex);
  // The newest script wins a tie, so a test can change a reply mid-scenario.
  m_added.insert(m_added.begin(), std::move(script));
}

std::optional<std::string> GameServer::issued_authkey() const {
  std::lock_guard lock(m_mutex);
  return m_issued;
}

Reply GameServer::scripted(const CheckedPost& post) {
  const ReplyScript* script = FindReplyScript(m_added, post.kind, post.data);
  if (!script) script = FindReplyScript(m_scripts, post.kind, post.data);
  if (!script) return {};
  if (script->issue) m_issued = *script->issue;
  return {200, script->ReplyText()};
}

Reply GameServer::handle(const std::string& server_id, const FormFields& fields,
                         RecordedRequest& record) {
  const CheckedPost post = CheckPost(fields, kGameFields, m_version, "game", m_recorder);
  record.kind = post.kind;
  record.sub_kind = post.sub_kind;
  if (post.refusal) return *post.refusal;
  if (record.field("sequence") != "0")
    m_recorder.log(fmt::format("game {}: kind {} sent sequence '{}', not 0", server_id, post.kind,
                               record.field("sequence")));

  // One lock for the whole answer keeps the key check and the key change in step.
  std::lock_guard lock(m_mutex);
  if (m_issued && record.field("authkey") != *m_issued) {
    m_recorder.log(fmt::format("game {}: kind {} sent a wrong auth key", server_id, post.kind));
    return {200, FailureHeader(post.kind, post.sub_kind, "authkey")};
  }
  if (post.kind == kUserData) {
    m_issued = m_userdata.authkey;
    return {200, m_userdata.reply};
  }
  if (post.kind == kGameData) {
    std::string reply = BuildGameDataReply(m_fixtures);
    if (reply.empty()) m_recorder.log("game: the game-data fixture gave an empty reply");
    return {200, std::move(reply)};
  }
  Reply reply = scripted(post);
  if (!reply.text.empty()) return reply;
  // The time check needs no script: an ordinary reply with an empty body.
  if (post.kind == kCheckTime) return {200, fmt::format("{},True", kCheckTime)};
  m_recorder.log(fmt::format("game {}: no script answers kind {} sub-kind {} data '{}'", server_id,
                             post.kind, post.sub_kind, post.data));
  return {200, FailureHeader(post.kind, post.sub_kind)};
}

}  // namespace localserver
