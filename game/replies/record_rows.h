#pragma once

// The rows a feature adds to the record table: one line a kind, in the feature's own
// `<feature>_record_kinds.cpp`, inside its group function:
//
//   std::span<const RecordCaseEntry> replies::LobbyRecordKinds() {
//     static constexpr RecordCaseEntry kRows[] = {
//         GC_RECORD(updatedailyreward),          // kind 18 reaches GameManager::Record_updatedailyreward
//         GC_RECORD_NOTHING(marketTemp4),        // kind 182 is the lobby's and does nothing
//     };
//     return kRows;
//   }
//
// The row takes the kind's number and its name from `playerinfo::BT_` and the member named
// after it, so the three cannot drift apart. The file names the part its members are in,
// `using RecordPart = GameManagerLobbyPart;`, and includes that part's header only.
#include <span>

#include "game/data/player/goods_kinds.h"
#include "game/data/player/slot_array.h"
#include "game/replies/game_manager_replies_part.h"
#include "game/replies/record_cases.h"

#define GC_RECORD(name) \
  RecordCaseEntry{Idx(PlayerGoodsKinds::BT_::name), #name, &replies::ApplyRecord<&RecordPart::Record_##name>}
#define GC_RECORD_NOTHING(name)                       \
  RecordCaseEntry{Idx(PlayerGoodsKinds::BT_::name), #name, \
                  &replies::ApplyRecord<&GameManagerRepliesPart::Record_Nothing>}

namespace replies {

// This layer's own group. The controller's (game/ui/ui_record_kinds.h) and each feature's
// (declared in its `<feature>_kinds.h`, registered as `FeatureRegistry::recordKinds`) are
// handed over at set-up (`SetRecordKindsAbove`).
std::span<const RecordCaseEntry> RepliesRecordKinds();

}  // namespace replies
