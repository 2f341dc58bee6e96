#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <cctype>
#include <set>
#include <sstream>

#include "game/net/request_kinds.h"
#include "localserver/protocol.h"
#include "localserver/reply_script.h"
#include "server_test_util.h"

using namespace localserver;

namespace {

struct SentKinds {
  std::set<int> kinds;     // request kinds, PT_Totalpacket left out
  std::set<int> subKinds;  // PT_Totalpacket sub-kinds
};

// The kinds the client's code sends or handles: every request kind and sub-kind it names.
// A kind named only in the kind lists themselves is not one the client uses.
SentKinds KindsTheClientNames() {
  std::map<std::string, int> kinds, subs;
  for (const auto& k : kPacketTypeNames) kinds.emplace(k.name, k.value);
  for (const auto& k : kTotalpacketTypeNames) subs.emplace(k.name, k.value);
  SentKinds out;
  const auto game = std::filesystem::path(GC_SOURCE_DIR) / "game";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(game)) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    if (entry.path().filename() == "request_kinds.h") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    for (size_t at = source.find("::"); at != std::string::npos; at = source.find("::", at + 2)) {
      size_t begin = at;
      while (begin > 0 && (std::isalnum(static_cast<unsigned char>(source[begin - 1])) || source[begin - 1] == '_')) --begin;
      size_t end = at + 2;
      while (end < source.size() && (std::isalnum(static_cast<unsigned char>(source[end])) || source[end] == '_')) ++end;
      const std::string_view scope(source.data() + begin, at - begin);
      const std::string name = source.substr(at + 2, end - at - 2);
      // Files name the sub-kinds in full or through the short alias T.
      if (scope == "PACKETTYPE") {
        if (const auto found = kinds.find(name); found != kinds.end()) out.kinds.insert(found->second);
      } else if (scope == "Totalpacket_type" || scope == "T") {
        if (const auto found = subs.find(name); found != subs.end()) out.subKinds.insert(found->second);
      }
    }
  }
  out.kinds.erase(static_cast<int>(PACKETTYPE::PT_none));
  out.kinds.erase(kTotalPacket);
  out.subKinds.erase(static_cast<int>(Totalpacket_type::None));
  return out;
}

std::string KindName(int kind) {
  for (const auto& k : kPacketTypeNames)
    if (k.value == kind) return std::string(k.name);
  return std::to_string(kind);
}

std::string SubKindName(int sub) {
  for (const auto& k : kTotalpacketTypeNames)
    if (k.value == sub) return std::string(k.name);
  return std::to_string(sub);
}

// The kinds of `sent` that the servers of `fixtures` leave unanswered, by name. A kind is
// answered by the game server's own code, by the login scripts for the login kinds, or by
// a script without a data prefix: a prefix answers one request, not whatever the player picks.
std::vector<std::string> Unanswered(const std::filesystem::path& fixtures, const SentKinds& sent) {
  const auto game = LoadReplyScripts(fixtures / "game");
  const auto login = LoadReplyScripts(fixtures / "login");
  EXPECT_TRUE(game.errors.empty()) << game.errors.front();
  // The purchase checks, and the mail claims against the mailbox list, are the server's own.
  const std::set<int> own = {kUserData, kGameData, kCheckTime, 41, 42, static_cast<int>(PACKETTYPE::PT_getpostbox)};
  const std::set<int> loginKinds = {kServerLog, kServerList, kGuestLogin, kUuidCount};
  std::vector<std::string> missing;
  for (const int kind : sent.kinds) {
    if (own.contains(kind)) continue;
    const auto& scripts = loginKinds.contains(kind) ? login.scripts : game.scripts;
    if (!FindReplyScript(scripts, kind, "")) missing.push_back(KindName(kind));
  }
  // A chat line sent and a guild founded are kept and answered by the server itself.
  const std::set<int> ownSubs = {static_cast<int>(Totalpacket_type::sendchatting),
                                 static_cast<int>(Totalpacket_type::createguild)};
  for (const int sub : sent.subKinds) {
    if (ownSubs.contains(sub)) continue;
    if (!FindReplyScript(game.scripts, kTotalPacket, std::to_string(sub)))
      missing.push_back("PT_Totalpacket " + SubKindName(sub));
  }
  return missing;
}

std::string Joined(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

TEST(RequestCoverage, TheFixturesAnswerEveryKindTheClientSends) {
  const SentKinds sent = KindsTheClientNames();
  // The scan must see the client's requests at all: a few it is known to send.
  ASSERT_TRUE(sent.kinds.contains(static_cast<int>(PACKETTYPE::PT_getScout)));
  ASSERT_TRUE(sent.subKinds.contains(static_cast<int>(Totalpacket_type::adventurebox)));
  ASSERT_TRUE(sent.subKinds.contains(static_cast<int>(Totalpacket_type::ChangeZeroPackageDiaAll)));
  const auto missing = Unanswered(lstest::kFixtures, sent);
  EXPECT_TRUE(missing.empty()) << "no answer for: " << Joined(missing);
}

TEST(RequestCoverage, AKindWhoseOnlyAnswerIsTakenAwayIsNamed) {
  // A copy of the fixtures without the scout letter's answer and the adventure boxes'.
  lstest::TempDir dir;
  std::filesystem::copy(lstest::kFixtures / "login", dir.path() / "login");
  std::filesystem::create_directories(dir.path() / "game");
  for (const auto& entry : std::filesystem::directory_iterator(lstest::kFixtures / "game")) {
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = ParseReplyScripts(text.str(), entry.path().filename().string());
    std::string kept;
    for (const auto& s : parsed.scripts) {
      if (s.kind == static_cast<int>(PACKETTYPE::PT_getScout)) continue;
      if (s.kind == kTotalPacket && s.sub == static_cast<int>(Totalpacket_type::adventurebox)) continue;
      kept += "kind " + std::to_string(s.kind) + "\n";
      if (s.sub) kept += "sub " + std::to_string(*s.sub) + "\n";
      if (s.prefix) kept += "prefix " + *s.prefix + "\n";
      kept += "header " + s.header + "\n";
      for (const auto& b : s.body) kept += "body " + b + "\n";
    }
    dir.write("game/" + entry.path().filename().string(), kept);
  }
  const auto missing = Unanswered(dir.path(), KindsTheClientNames());
  EXPECT_EQ(missing, (std::vector<std::string>{"PT_getScout", "PT_Totalpacket adventurebox"})) << Joined(missing);
}

}  // namespace
