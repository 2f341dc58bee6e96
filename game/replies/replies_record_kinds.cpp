// The reply subsystem's own record kinds: player slots, requests on the server's behalf, reloads,
// the push notice, the connection secrets and the UI commands of no one feature.
// A new kind of this feature adds its row here (record_rows.h).
#include "game/replies/record_rows.h"

using RecordPart = GameManagerRepliesPart;

std::span<const RecordCaseEntry> replies::RepliesRecordKinds() {
  static constexpr RecordCaseEntry kRows[] = {
      GC_RECORD(characterdata_int),
      GC_RECORD(characterdata_string),
      GC_RECORD_NOTHING(characterdata_time),
      GC_RECORD(updateuserinfo),
      GC_RECORD(updatestat),
      GC_RECORD(updatesendtotalpacket),
      GC_RECORD_NOTHING(updateadmindata),
      GC_RECORD_NOTHING(updatemax),
      GC_RECORD(changeui),
      GC_RECORD(messagebox),
      GC_RECORD(destroyui),
      GC_RECORD(askpopup),
      GC_RECORD(updatefulldata),
      GC_RECORD_NOTHING(updateserverlist),
      GC_RECORD(updateuserdata),
      GC_RECORD(UpdateLocalPush),
      GC_RECORD(messagebox_TextKey),
      GC_RECORD(updateAdminRealTimeCDNVersion),
      GC_RECORD(updateNewAuthKey),
      GC_RECORD(PopupGoodsRewardAll),
      GC_RECORD(messageboxNew_TextKey),
      GC_RECORD(GameCenterLink),
      GC_RECORD(messageboxMysteryDungeon_TextKey),
  };
  return kRows;
}
