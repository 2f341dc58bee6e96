#pragma once

#include <cstdint>
#include <map>

#include "game/net/header/reply_header.h"

class GameManager;

// A header case: a member of one of the feature parts of `GameManager`.
using HeaderCase = void (GameManager::*)(const ReplyHeader& header);
using HeaderCaseTable = std::map<int32_t, HeaderCase>;

namespace net::header {

// The cases by request kind (field 0) and, for `PT_Totalpacket`, by sub-kind (field 2).
// Kinds and sub-kinds without an entry do nothing in the header.
const HeaderCaseTable& RequestKindCases();
const HeaderCaseTable& TotalpacketCases();

}  // namespace net::header
