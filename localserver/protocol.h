#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "localserver/recorder.h"
#include "localserver/request_record.h"

namespace localserver {

// The request kinds the servers treat themselves; all others are scripted.
inline constexpr int kUserData = 1;     // PT_GET_USERDATA
inline constexpr int kGameData = 2;     // PT_GET_GAMEDATA
inline constexpr int kCheckTime = 34;   // PT_checktime
inline constexpr int kServerLog = 35;   // PT_ServerLog
inline constexpr int kTotalPacket = 40; // PT_Totalpacket
inline constexpr int kServerList = 47;  // PT_GET_SERVERLIST
inline constexpr int kGuestLogin = 68;  // PT_GuestLogin
inline constexpr int kUuidCount = 70;   // PT_SET_UUIDCOUNT
inline constexpr int kMaxKind = 71;
inline constexpr int kMaxSubKind = 342;

struct Reply {
  int status = 200;
  std::string text;
};

// The form fields each server expects, in the order the client sends them.
inline constexpr std::string_view kLoginFields[] = {"data", "type", "User", "version",
                                                   "clinetVersion"};
inline constexpr std::string_view kGameFields[] = {"data", "type", "User", "version",
                                                  "clientVersion", "authkey", "sequence"};

struct CheckedPost {
  std::optional<Reply> refusal;  // set when the post cannot be served
  int kind = -1;
  int sub_kind = -1;
  std::string data;
};

// Checks a post against the fields a server expects: every field present, "type" a
// known kind, a PT_Totalpacket sub-kind in range, "version" a number equal to
// `protocol_version` (otherwise the reply is "versionerror"). Fields out of order or
// repeated are served but logged. `server` names the server in log lines.
CheckedPost CheckPost(const FormFields& fields, std::span<const std::string_view> expected,
                      std::string_view protocol_version, std::string_view server,
                      Recorder& recorder);

// The plain failure reply "{kind},False" ("{kind},False,{sub}" for PT_Totalpacket).
std::string FailureHeader(int kind, int sub_kind, std::string_view reason = {});

}  // namespace localserver
