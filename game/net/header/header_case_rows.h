#pragma once

// The rows a feature adds to the reply header's cases: one line a case, in the feature's
// `<feature>_registration.cpp` (`FeatureRegistry::headerCases`):
//
//   registry.headerCases.insert(registry.headerCases.end(), {
//       GC_HEADER_CASE(GameManagerLobbyHeaderPart, PT_GET_SET_NICK_UNIQUE),  // by request kind
//       GC_TOTALPACKET_CASE(GameManagerLobbyHeaderPart, changesetup),        // by sub-kind
//   });
//
// The row takes the kind's number from `PACKETTYPE` or `Totalpacket_type` and the part's
// member named after it (`Header_<name>`), so the three cannot drift apart. The source
// includes the header part it names.
#include "game/data/player/slot_array.h"
#include "game/net/game_manager_access.h"
#include "game/net/header/header_cases.h"
#include "game/net/request_kinds.h"

namespace net::header {

// A case as the tables hold it: the part's member, run on the controller's part.
template <GameManagerPart Part, void (Part::*Member)(const ReplyHeader&)>
void RunCase(GameManager& game, const ReplyHeader& header) {
  (PartOf<Part>(game).*Member)(header);
}

}  // namespace net::header

#define GC_HEADER_CASE(Part, name)                                \
  HeaderCaseRow{HeaderRoad::requestKind, Idx(PACKETTYPE::name),   \
                {&net::header::RunCase<Part, &Part::Header_##name>, "Header_" #name}}
#define GC_TOTALPACKET_CASE(Part, name)                                \
  HeaderCaseRow{HeaderRoad::totalpacket, Idx(Totalpacket_type::name),  \
                {&net::header::RunCase<Part, &Part::Header_##name>, "Header_" #name}}
