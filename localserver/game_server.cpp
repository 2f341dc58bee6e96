#include "localserver/game_server.h"

#include <fmt/format.h>

#include <cstdint>
#include <string_view>
#include <system_error>
#include <vector>

#include "localserver/form.h"
#include "localserver/gamedata/gamedata_fixture.h"

namespace localserver {

namespace {

// The kinds a client sends before it has its key.
bool IsStartUpKind(int kind) { return kind == kUserData || kind == kGameData || kind == kCheckTime; }

// The user-data reply with `key` in the auth-key section (element 0 is the head).
std::string WithAuthKey(const std::string& reply, std::string_view key) {
  size_t begin = 0;
  for (int i = 0; i < kUserDataAuthKeySection + 1 && begin != std::string::npos; ++i) {
    begin = reply.find('|', begin);
    if (begin != std::string::npos) ++begin;
  }
  if (begin == std::string::npos) return reply;
  const size_t end = reply.find('|', begin);
  std::string out = reply;
  out.replace(begin, (end == std::string::npos ? reply.size() : end) - begin, key);
  return out;
}

// The ice pieces an adventure box takes at box levels 0 to 3: `value1` to `value4` of the
// game table row "adventurestoneboxprice"; none when the tables lack it.
std::vector<int64_t> BoxPrices(GameDataFixture& tables) {
  constexpr int32_t kPriceRow = 75;
  const auto& rows = tables.Table("systemdataTemplate");
  const auto row = rows.find(kPriceRow);
  if (row == rows.end()) return {};
  // The cells: id, desc, value1 .. value5.
  const std::vector<std::string_view> cells = Split(row->second, ',');
  std::vector<int64_t> prices;
  for (size_t column = 2; column < cells.size() && column < 6; ++column) {
    prices.push_back(ParseWholeNumber(cells[column]).value_or(0));
  }
  return prices;
}

}  // namespace

bool GameServer::load(const std::filesystem::path& fixtures_dir, std::vector<std::string>& errors) {
  const size_t before = errors.size();
  auto userdata = LoadUserDataFixture(fixtures_dir / "userdata.txt", errors);
  std::map<std::string, UserDataFixture> servers;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(fixtures_dir, ec)) {
    const std::string name = entry.path().filename().string();
    constexpr std::string_view kPrefix = "userdata_";
    if (!entry.is_regular_file() || !name.starts_with(kPrefix) || !name.ends_with(".txt")) continue;
    servers.emplace(name.substr(kPrefix.size(), name.size() - kPrefix.size() - 4),
                    LoadUserDataFixture(entry.path(), errors));
  }
  // The tables, read once for the billing rows and the box prices; a missing table file is
  // the game-data reply's to report.
  GameDataFixture tables;
  bool have_tables = false;
  if (std::filesystem::exists(fixtures_dir / "gamedata" / "tables.txt")) {
    std::string why;
    have_tables = ReadGameDataFixture(fixtures_dir, tables, why);
    if (!have_tables) errors.push_back(std::move(why));
  }
  auto loaded = LoadReplyScripts(fixtures_dir / "game");
  errors.insert(errors.end(), loaded.errors.begin(), loaded.errors.end());
  std::map<std::string, std::vector<ReplyScript>> serverScripts;
  for (const auto& [server, unused] : servers) {
    auto own = LoadReplyScripts(fixtures_dir / ("game_" + server));
    errors.insert(errors.end(), own.errors.begin(), own.errors.end());
    if (!own.scripts.empty()) serverScripts.emplace(server, std::move(own.scripts));
  }
  std::lock_guard lock(m_mutex);
  m_fixtures = fixtures_dir;
  if (have_tables) m_billing.load(tables, userdata.reply);
  m_state.SetBoxPrices(have_tables ? BoxPrices(tables) : std::vector<int64_t>{});
  m_userdata = std::move(userdata);
  m_serverUserdata = std::move(servers);
  m_scripts = std::move(loaded.scripts);
  m_serverScripts = std::move(serverScripts);
  return errors.size() == before;
}

void GameServer::add_script(ReplyScript script) {
  std::lock_guard lock(m_mutex);
  // The newest script wins a tie, so a test can change a reply mid-scenario.
  m_added.insert(m_added.begin(), std::move(script));
}

bool GameServer::keep_granted_in(const std::filesystem::path& dir, std::vector<std::string>& errors) {
  std::lock_guard lock(m_mutex);
  return m_billing.keep_granted_in(dir, errors);
}

void GameServer::set_store_key(std::string public_key) {
  std::lock_guard lock(m_mutex);
  m_billing.set_store_key(std::move(public_key));
}

std::optional<std::string> GameServer::issued_authkey() const {
  std::lock_guard lock(m_mutex);
  return m_issued;
}

std::optional<std::string> GameServer::authkey_of(const std::string& user) const {
  std::lock_guard lock(m_mutex);
  const auto it = m_keys.find(user);
  if (it == m_keys.end()) return std::nullopt;
  return it->second;
}

const std::string& GameServer::KeyFor(const std::string& user) {
  auto it = m_keys.find(user);
  if (it == m_keys.end()) {
    std::string key = m_userdata.authkey;
    if (!m_keys.empty()) key += fmt::format("-{}", m_keys.size() + 1);
    it = m_keys.emplace(user, std::move(key)).first;
  }
  return it->second;
}

Reply GameServer::scripted(const CheckedPost& post, const std::string& user, const std::string& server_id) {
  const ReplyScript* script = FindReplyScript(m_added, post.kind, post.data);
  // A server's own player has replies of its own before the common ones.
  if (const auto own = m_serverScripts.find(server_id); !script && own != m_serverScripts.end())
    script = FindReplyScript(own->second, post.kind, post.data);
  if (!script) script = FindReplyScript(m_scripts, post.kind, post.data);
  if (!script) return {};
  ++script->used;
  if (script->issue) m_issued = m_keys[user] = *script->issue;
  return {200, script->ReplyTo(post.data)};
}

std::optional<Reply> GameServer::remembered(const CheckedPost& post, const std::string& user,
                                            const std::string& server_id) {
  constexpr int kMailList = 13, kMailClaim = 14, kChatPoll = 4, kChatSend = 5, kAdventureBox = 21,
                kFoundGuild = 9, kGuildInfo = 10;
  // A test's own script takes the kind as it stands.
  if (FindReplyScript(m_added, post.kind, post.data)) return std::nullopt;
  if (post.kind == kMailList) {
    Reply reply = scripted(post, user, server_id);
    if (reply.text.empty()) return std::nullopt;
    return Reply{200, m_state.MailList(user, reply.text)};
  }
  if (post.kind == kMailClaim) {
    const ReplyScript* list = FindReplyScript(m_scripts, kMailList, "");
    if (list == nullptr) return std::nullopt;
    std::optional<std::string> named;
    // Only a reply made for this one mail keeps its header.
    if (const ReplyScript* s = FindReplyScript(m_scripts, post.kind, post.data); s && s->prefix) {
      ++s->used;
      named = s->ReplyText();
    }
    return Reply{200, m_state.Claim(user, post.data, list->ReplyText(), named)};
  }
  if (post.kind == kTotalPacket && post.sub_kind == kChatSend) return Reply{200, m_state.SendChat(post.data, ReplyNowText())};
  if (post.kind == kTotalPacket && post.sub_kind == kAdventureBox) {
    Reply reply = scripted(post, user, server_id);
    if (reply.text.empty()) return std::nullopt;
    reply.text = m_state.OpenBox(user, post.data, reply.text);
    return reply;
  }
  if (post.kind == kTotalPacket && post.sub_kind == kFoundGuild) return Reply{200, m_state.FoundGuild(user, post.data)};
  if (post.kind == kTotalPacket && post.sub_kind == kGuildInfo) {
    if (auto info = m_state.GuildInfo(user, ReplyNowText().substr(0, 10))) return Reply{200, std::move(*info)};
    return std::nullopt;
  }
  if (post.kind == kTotalPacket && post.sub_kind == kChatPoll) {
    Reply reply = scripted(post, user, server_id);
    if (reply.text.empty()) reply.text = fmt::format("{},True,{}", kTotalPacket, kChatPoll);
    reply.text = m_state.PollChat(post.data, reply.text);
    return reply;
  }
  return std::nullopt;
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
  const std::string user(record.field("User"));
  const auto key = m_keys.find(user);
  if (!IsStartUpKind(post.kind) && key != m_keys.end() && record.field("authkey") != key->second) {
    m_recorder.log(fmt::format("game {}: kind {} of user '{}' sent a wrong auth key", server_id,
                               post.kind, user));
    return {200, FailureHeader(post.kind, post.sub_kind, "authkey")};
  }
  if (post.kind == kUserData) {
    m_issued = KeyFor(user);
    const auto own = m_serverUserdata.find(server_id);
    const std::string& player = own != m_serverUserdata.end() ? own->second.reply : m_userdata.reply;
    m_billing.StartFrom(user, player);
    m_state.StartFrom(user, player);
    // The player's dates may be given from the server's day, as the reply scripts' are.
    return {200, WithAuthKey(WithReplyDates(player), *m_issued)};
  }
  if (post.kind == kGameData) {
    std::string reply = BuildGameDataReply(m_fixtures);
    if (reply.empty()) m_recorder.log("game: the game-data fixture gave an empty reply");
    return {200, std::move(reply)};
  }
  // The purchase checks answer themselves unless a test's own script takes them.
  if ((post.kind == kBillingCheckInit || post.kind == kBillingCheckBill) &&
      !FindReplyScript(m_added, post.kind, post.data)) {
    return post.kind == kBillingCheckInit ? m_billing.CheckInit(user, post.data) : m_billing.CheckBill(user, post.data);
  }
  if (auto reply = remembered(post, user, server_id)) return *reply;
  Reply reply = scripted(post, user, server_id);
  if (!reply.text.empty()) return reply;
  // The time check needs no script: an ordinary reply with an empty body.
  if (post.kind == kCheckTime) return {200, fmt::format("{},True", kCheckTime)};
  m_recorder.log(fmt::format("game {}: no script answers kind {} sub-kind {} data '{}'", server_id,
                             post.kind, post.sub_kind, post.data));
  return {200, FailureHeader(post.kind, post.sub_kind)};
}

}  // namespace localserver
