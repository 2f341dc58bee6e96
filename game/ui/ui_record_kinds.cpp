// The shared dialogs' record kinds: the show reactions and the reward reactions.
// A new kind of this feature adds its row here (record_rows.h).
#include "game/ui/ui_record_kinds.h"

#include "game/replies/record_rows.h"
#include "game/ui/game_manager_ui_part.h"

using RecordPart = GameManagerUiPart;

std::span<const RecordCaseEntry> replies::UiRecordKinds() {
  static constexpr RecordCaseEntry kRows[] = {
      GC_RECORD(showReaction),
      GC_RECORD(reactionreward),
  };
  return kRows;
}
