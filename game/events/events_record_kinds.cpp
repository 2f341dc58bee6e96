// The events' record kinds: missions, tutorials, the ranking event, reward flags and red dots,
// the profile emblem and the inquiry lists.
// A new kind of this feature adds its row here (record_rows.h).
#include "game/events/events_kinds.h"
#include "game/events/game_manager_events_part.h"
#include "game/replies/record_rows.h"

using RecordPart = GameManagerEventsPart;

std::span<const RecordCaseEntry> replies::EventsRecordKinds() {
  static constexpr RecordCaseEntry kRows[] = {
      GC_RECORD(updatemissionstate),
      GC_RECORD(updateTutorialEffect),
      GC_RECORD(updaterankingeventdata),
      GC_RECORD(updaterankingeventplayui),
      GC_RECORD(updaterankingeventrewardui),
      GC_RECORD(updatelobbylasteventreward),
      GC_RECORD(rankingeventdata),
      GC_RECORD(UpdateCurrentEmblem),
      GC_RECORD(processnexttutorial),
      GC_RECORD(FAQList),
      GC_RECORD(FAQChatList),
      GC_RECORD(NowrankingeventLobbyReddot),
      GC_RECORD(NowSubRankingeventReddot),
      GC_RECORD(updatemissionstate_new),
      GC_RECORD(updatetutorialEffect),
  };
  return kRows;
}
