// The record kinds that act on the player state as a whole and on the connection: player
// slots, the top bar's redraw, a request sent on the server's behalf, the reloads of the
// game and user data with the after-reload step, a local notification, the real-time
// content version, the auth key and the guest id.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "game/client/patch/patch_manager.h"
#include "game/items/game_manager_inventory_dots_part.h"
#include "game/net/game_manager.h"
#include "game/net/game_manager_settings_part.h"
#include "game/net/network_manager.h"
#include "game/net/reply_text.h"
#include "game/replies/game_manager_replies_part.h"
#include "game/replies/record_screens.h"
#include "game/replies/secret_records.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/topbar/game_manager_topbar_part.h"

GameManager& GameManagerRepliesPart::Game() { return ControllerOf(*this); }

RecordResult GameManagerRepliesPart::Record_Nothing(const DataRecord& /*record*/) { return {}; }

RecordResult GameManagerRepliesPart::Record_characterdata_int(const DataRecord& record) {
  const std::optional<int32_t> slot = net::ReadInt32(record.ST);
  if (!slot) return replies::NotANumber("the slot index", record.ST);
  const std::optional<int64_t> value = net::ReadInt64(record.Data);
  if (!value) return replies::NotANumber("the slot value", record.Data);
  if (*slot < 0) return RecordResult::Fail("the slot index is negative: " + std::to_string(*slot));
  // An index past the slots is a slot this client does not know yet: ignored.
  if (::playerinfo::DataIntSlots::Has(*slot)) Player(Game()).Data_int[static_cast<std::size_t>(*slot)] = *value;
  return {};
}

namespace {

using Str = PlayerSlotKinds::ST_characterdata_string;

// The text slots that hold a row of '0'/'1' flags, one a character, which the screens read as
// set only at '1'.
constexpr std::pair<Str, std::string_view> kFlagSlots[] = {
    {Str::facegrambinary, "facegrambinary"},
    {Str::killing_facegrambinary, "killing_facegrambinary"},
    {Str::binary_slotopen, "binary_slotopen"},
    {Str::binary_dailyreward, "binary_dailyreward"},
    {Str::binary_setup, "binary_setup"},
    {Str::binary_billing, "binary_billing"},
    {Str::binary_dailymissionbox, "binary_dailymissionbox"},
    {Str::binary_adventurebox, "binary_adventurebox"},
    {Str::binary_firstpurchasebuy, "binary_firstpurchasebuy"},
    {Str::binary_firstflags, "binary_firstflags"},
};

// Names a flag slot's text of other characters than '0' and '1' (a damaged reply): the text is
// kept as sent, and each such flag reads as not set.
void NameDamagedFlags(const DataRecord& record, int32_t slot) {
  for (const auto& [flags, name] : kFlagSlots) {
    if (Idx(flags) != slot) continue;
    if (record.Data.find_first_not_of("01") != std::string_view::npos) {
      replies::Damaged(record, fmt::format("the flags \"{}\" of text slot {} are not 0s and 1s; kept, and a flag of "
                                           "another character reads as not set",
                                           record.Data.substr(0, 40), name));
    }
    return;
  }
}

}  // namespace

RecordResult GameManagerRepliesPart::Record_characterdata_string(const DataRecord& record) {
  const std::optional<int32_t> slot = net::ReadInt32(record.ST);
  if (!slot) return replies::NotANumber("the slot index", record.ST);
  if (*slot < 0) return RecordResult::Fail("the slot index is negative: " + std::to_string(*slot));
  NameDamagedFlags(record, *slot);
  if (::playerinfo::DataStringSlots::Has(*slot)) {
    Player(Game()).Data_string[static_cast<std::size_t>(*slot)].assign(record.Data);
  }
  return {};
}

RecordResult GameManagerRepliesPart::Record_updateuserinfo(const DataRecord& /*record*/) {
  PartOf<GameManagerTopBarPart>(Game()).UpdateUserInfo();
  return {};
}

RecordResult GameManagerRepliesPart::Record_updatestat(const DataRecord& /*record*/) {
  PartOf<GameManagerTopBarPart>(Game()).UpdateStat();
  return {};
}

RecordResult GameManagerRepliesPart::Record_updatesendtotalpacket(const DataRecord& record) {
  const std::optional<int32_t> type = net::ReadInt32(record.ST);
  if (!type) return replies::NotANumber("the request sub-kind", record.ST);
  if (ProcessButton* ui = replies::Controller(record)) {
    PartOf<ProcessButtonRequestPart>(*ui).sendtotalpacket(static_cast<Totalpacket_type>(*type),
                                                          std::string(record.Data), "", false);
  }
  return {};
}

RecordResult GameManagerRepliesPart::Record_updatefulldata(const DataRecord& /*record*/) {
  // The language index stays as it is; the reply goes to the table loader.
  NetworkManager::instance().SendGetGameData("");
  return {};
}

RecordResult GameManagerRepliesPart::Record_updateuserdata(const DataRecord& /*record*/) {
  NetworkManager& network = NetworkManager::instance();
  // Armed before the request leaves; it replaces any hook armed before.
  network.SetOnReceivePacket(PACKETTYPE::PT_GET_USERDATA, [] {
    if (GameManagerRepliesPart* game = LivePart<GameManagerRepliesPart>()) game->AfterReloadUserData();
  });
  network.SendGetUserData();
  return {};
}

RecordResult GameManagerRepliesPart::Record_UpdateLocalPush(const DataRecord& record) {
  if (!record.hasAction) return RecordResult::Fail("the notification message (field 3) is missing");
  const std::vector<std::string_view> parts = net::SplitView(record.ST, '#');
  if (parts.size() < 2) return {};
  const std::optional<double> delay = replies::ToSeconds(parts[0]);
  if (!delay) return replies::NotANumber("the notification delay", parts[0]);
  const std::optional<int32_t> id = net::ReadInt32(parts[1]);
  if (!id) return replies::NotANumber("the notification id", parts[1]);
  constexpr int32_t kSmallIcon = 6;
  PartOf<GameManagerCorePart>(Game()).SendLocalNotifications(*delay, record.Data, record.action, *id, kSmallIcon);
  return {};
}

RecordResult GameManagerRepliesPart::Record_updateAdminRealTimeCDNVersion(const DataRecord& record) {
  GameManagerSettingsPart& game = PartOf<GameManagerSettingsPart>(*this);
  if (record.ST == game.admin_realTimeCDNVersion) return {};
  game.admin_realTimeCDNVersion.assign(record.ST);
  PatchManager::instance().CheckPatchRealTime();
  return {};
}

RecordResult GameManagerRepliesPart::Record_updateNewAuthKey(const DataRecord& record) {
  // Kept in memory only; never logged.
  PartOf<GameManagerCorePart>(Game()).serverauthkey.assign(record.Data);
  return {};
}

RecordResult GameManagerRepliesPart::Record_GameCenterLink(const DataRecord& record) {
  replies::StoreGuestId(record.Data);
  return {};
}

void GameManagerRepliesPart::AfterReloadUserData() {
  GameManager& game = Game();
  PartOf<GameManagerCorePart>(game).ResetNoticeMessagePlayerPrefabs();
  PartOf<GameManagerTopBarPart>(game).UpdateUserInfo();
  PartOf<GameManagerTopBarPart>(game).UpdateStat();
  RefreshAfterUserData();
}

void GameManagerRepliesPart::RefreshAfterUserData() {
  PartOf<GameManagerInventoryDotsPart>(Game()).checkpropertydot();
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr) return;
  PartOf<ProcessButtonRedPointPart>(*ui).updateredpoint();
  if (PartOf<ProcessButtonCorePart>(*ui).curUIState == ProcessButtonCorePart::UI_STATE::lobby &&
      !PartOf<ProcessButtonScreensPart>(*ui).noticemessageobj) {
    PartOf<ProcessButtonRequestPart>(*ui).sendtotalpacket(Totalpacket_type::ShowLobbyNotice, "", "", true);
  }
}
