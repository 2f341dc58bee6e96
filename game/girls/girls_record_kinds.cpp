// The girl cards' record kinds: girl state and growth, dates, search and the found-girl result.
// A new kind of this feature adds its row here (record_rows.h).
#include "game/girls/girls_kinds.h"
#include "game/girls/game_manager_girls_part.h"
#include "game/replies/record_rows.h"

using RecordPart = GameManagerGirlsPart;

std::span<const RecordCaseEntry> replies::GirlsRecordKinds() {
  static constexpr RecordCaseEntry kRows[] = {
      GC_RECORD(updatedate),
      GC_RECORD(updatesearchcount),
      GC_RECORD(updategirlstate),
      GC_RECORD(updategirlfriendship),
      GC_RECORD(updateskillbook),
      GC_RECORD(updategirlupgrade),
      GC_RECORD(showcallgirl),
      GC_RECORD(girlstatereaction),
      GC_RECORD(UpdateGirlFoodItem),
      GC_RECORD(UpdateAutodateFlag),
  };
  return kRows;
}
