#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string_view>

#include "game/net/header/reply_header.h"

class GameManager;

// A header case: a member of one of the feature parts of `GameManager`, run on the
// controller's part (`net::header::RunCase`, header_case_rows.h).
using HeaderCase = void (*)(GameManager& game, const ReplyHeader& header);
// A case and the name of its member, which observers are told.
struct HeaderCaseEntry {
  HeaderCase run = nullptr;
  std::string_view name;
};
using HeaderCaseTable = std::map<int32_t, HeaderCaseEntry>;

// Which table a case is found in: by the request kind, or by a combined reply's sub-kind.
enum class HeaderRoad : uint8_t { requestKind, totalpacket };
// One case as a feature registers it (header_case_rows.h).
struct HeaderCaseRow {
  HeaderRoad road = HeaderRoad::requestKind;
  int32_t kind = 0;
  HeaderCaseEntry entry;
};

namespace net::header {

// The cases by request kind (field 0) and, for `PT_Totalpacket`, by sub-kind (field 2),
// gathered once from every feature's rows in the game's order (game/stage/features.cpp).
// Kinds and sub-kinds without an entry do nothing in the header.
const HeaderCaseTable& RequestKindCases();
const HeaderCaseTable& TotalpacketCases();
// The table of `road` from `rows`. A kind with two rows is a wiring fault: logged, and the
// first row keeps it.
HeaderCaseTable GatherCases(std::span<const HeaderCaseRow> rows, HeaderRoad road);

// Called with the case's name and its header as each case is entered; empty unless an
// observer sets it. ResetGameStatics empties it.
inline std::function<void(std::string_view name, const ReplyHeader& header)> onCaseEntered;

}  // namespace net::header
