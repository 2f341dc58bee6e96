#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>

#include "game/net/header/reply_header.h"

class GameManager;

// A header case: a member of one of the feature parts of `GameManager`.
using HeaderCase = void (GameManager::*)(const ReplyHeader& header);
// A case and the name of its member, which observers are told.
struct HeaderCaseEntry {
  HeaderCase run = nullptr;
  std::string_view name;
};
using HeaderCaseTable = std::map<int32_t, HeaderCaseEntry>;

namespace net::header {

// The cases by request kind (field 0) and, for `PT_Totalpacket`, by sub-kind (field 2).
// Kinds and sub-kinds without an entry do nothing in the header.
const HeaderCaseTable& RequestKindCases();
const HeaderCaseTable& TotalpacketCases();

// Called with the case's name and its header as each case is entered; empty unless an
// observer sets it. ResetGameStatics empties it.
inline std::function<void(std::string_view name, const ReplyHeader& header)> onCaseEntered;

}  // namespace net::header
