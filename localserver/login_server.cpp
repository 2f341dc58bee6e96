/*
 * Answers login posts from scripts matched by kind and data. CheckPost may refuse a post first;
 * then scripts added at run time are searched before those load() read. One mutex guards both
 * lists, so scripts can be added while requests are served.
 */
#include "localserver/login_server.h"

#include <fmt/format.h>

namespace localserver {

bool LoginServer::load(const std::filesystem::path& fixtures_dir, std::vector<std::string>& errors) {
  // Files are read before the lock is taken, so a slow disk does not hold up handle().
  auto loaded = LoadReplyScripts(fixtures_dir / "login");
  errors.insert(errors.end(), loaded.errors.begin(), loaded.errors.end());
  std::lock_guard lock(m_mutex);
  m_scripts = std::move(loaded.scripts);
  return loaded.errors.empty();
}

void LoginServer::add_script(ReplyScript script) {
  std::lock_guard lock(m_mutex);
  // The newest script wins a tie, so a test can change a reply mid-scenario.
  m_added.insert(m_added.begin(), std::move(script));
}

Reply LoginServer::handle(const FormFields& fields, RecordedRequest& record) {
  const CheckedPost post = CheckPost(fields, kLoginFields, m_version, "login", m_recorder);
  record.kind = post.kind;
  record.sub_kind = post.sub_kind;
  if (post.refusal) return *post.refusal;
  if (post.kind != kUuidCount && post.kind != kGuestLogin && post.kind != kServerList &&
      post.kind != kServerLog) {
    m_recorder.log(fmt::format("login: request kind {} is not a login-server kind", post.kind));
    return {200, FailureHeader(post.kind, post.sub_kind)};
  }
  // Held until ReplyText() has produced the reply, because script points into a vector that
  // add_script() or load() could change.
  std::lock_guard lock(m_mutex);
  const ReplyScript* script = FindReplyScript(m_added, post.kind, post.data);
  if (!script) script = FindReplyScript(m_scripts, post.kind, post.data);
  if (!script) {
    m_recorder.log(fmt::format("login: no script answers kind {} data '{}'", post.kind, post.data));
    return {200, FailureHeader(post.kind, post.sub_kind)};
  }
  return {200, script->ReplyText()};
}

}  // namespace localserver
