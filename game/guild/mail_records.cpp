// The mailbox's reply records: a mail removed (kind 7), the mailbox list redrawn at once or
// after a delay (21), and the mailbox red dot (106).
#include <map>
#include <optional>

#include "engine/core/component.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/guild/game_manager_guild_part.h"
#include "game/guild/process_button_mailbox_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/reply_text.h"
#include "game/replies/delayed_refresh.h"
#include "game/replies/record_screens.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_redpoint_part.h"

namespace {

// `playerinfo::inven_actiontype`: a mail record can only delete.
constexpr int32_t kDelete = 3;

}  // namespace

RecordResult GameManagerGuildPart::Record_characterdata_delpostbox(const DataRecord& record) {
  const std::optional<int32_t> action = net::ReadInt32(record.ST);
  if (!action) return replies::NotANumber("the inventory action", record.ST);
  // Mail arrives with the mailbox list only; a record can only remove it.
  if (*action != kDelete) return {};
  const std::optional<int32_t> key = net::ReadInt32(record.Data);
  if (!key) return replies::NotANumber("the mail key", record.Data);
  std::map<int32_t, ::playerinfo::PostBoxRecord>& postbox = Player(ControllerOf(*this)).postbox;
  postbox.erase(*key);
  if (postbox.empty()) {
    if (ProcessButton* ui = replies::Controller(record)) {
      PartOf<ProcessButtonRedPointPart>(*ui).SetRedPointInfo(ProcessButtonRedPointPart::redpointtype_::postbox, false);
    }
  }
  return {};
}

RecordResult GameManagerGuildPart::Record_updatepostbox(const DataRecord& record) {
  return replies::RefreshNowOrLater(
      record, [](ProcessButton& ui) { PartOf<ProcessButtonMailboxPart>(ui).UpdatePostboxList(); },
      [](ProcessButton& ui, float seconds) { PartOf<ProcessButtonMailboxPart>(ui).delayUpdatePostboxList(seconds); });
}

RecordResult GameManagerGuildPart::Record_redpointPostbox(const DataRecord& record) {
  return replies::Call(record, &ProcessButtonRedPointPart::SetRedPointInfo,
                       ProcessButtonRedPointPart::redpointtype_::postbox, true);
}

void ProcessButtonMailboxPart::delayUpdatePostboxList(float time) {
  ProcessButton& self = ControllerOf(*this);
  ++getpostFinishedCnt;
  AsBehaviour(self).start_routine(replies::CountDownRefresh(getpostFinishedCnt, time, [&self] {
    // The mailbox is rebuilt only while it is still open.
    if (PartOf<ProcessButtonCorePart>(self).menuTapObj[Idx(ProcessButtonCorePart::eMenuTap::Fedex)]) PartOf<ProcessButtonMailboxPart>(self).UpdatePostboxList();
  }));
}
