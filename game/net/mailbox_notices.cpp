/*
 * Takes the mail list, red-point and event-content replies into the player's state and settings,
 * tells the UI through `hooks`, and schedules device notifications. Notices keep a seen count per
 * id in the settings store, which the red-dot check reads and the day change rewrites. The day
 * change is a loop: a timer runs `OnPassDay`, which asks for the user data, and the hook on that
 * reply runs `UpdatePassDay`, which sets the next timer.
 */
#include <ctime>
#include <map>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/data/util_codec.h"
#include "game/net/controller_hooks.h"
#include "game/net/game_manager.h"
#include "game/net/game_manager_content_settings_part.h"
#include "game/net/game_manager_settings_part.h"
#include "game/net/game_platform.h"
#include "game/net/header/reply_header.h"
#include "game/net/network_manager.h"
#include "game/net/reply_text.h"
#include "game/net/request_kinds.h"

namespace {


std::string SeenKey(std::string_view id) { return "NoticeSee" + std::string(id); }

std::string SeenCount(std::string_view id) {
  // A device without a store answers like a notice that was not opened yet: count "0".
  if (GamePlatform::settings == nullptr) return "0";
  return GamePlatform::settings->get_text(SeenKey(id), "0");
}

}  // namespace

void GameManagerCorePart::getpostboxlist(std::string_view GetData) {
  const std::vector<std::string_view> parts = net::SplitView(GetData, '|');
  const std::string_view request = PacketTypeName(PACKETTYPE::PT_getpostboxlist);
  // The list is taken whatever the header says; a header whose flag is neither "True" nor
  // "False" is a damaged reply, which is named.
  if (!net::header::ParseTruth(net::FieldAt(parts[0], 1, ','))) {
    eng::log_warning("GameManager::getpostboxlist: the reply to {}: header \"{}\" has no success flag; the mail "
                     "list is taken as it stands",
                     request, parts[0].substr(0, 40));
  }
  // The price stays at 100 when the third part is missing, empty or "0".
  std::string price = "100";
  if (parts.size() >= 3 && !parts[2].empty() && parts[2] != "0") price = std::string(parts[2]);
  hooks.SetNotePrice(price);

  // The reply replaces the whole mailbox, so a reply with no list leaves it empty.
  playerinfo.postbox.clear();
  const std::string_view list = parts.size() > 1 ? parts[1] : std::string_view();
  if (!list.empty()) {
    for (std::string_view entry : net::SplitView(list, ',')) {
      const std::vector<std::string_view> fields = net::SplitView(entry, '#');
      // A trailing ',' leaves an empty entry, which is skipped without a warning.
      if (fields.front().empty()) continue;
      // A mail cut short of its fields (a list cut in half ends in one) is no mail to list.
      const size_t need = static_cast<size_t>(Idx(::playerinfo::ST_PostBox::max));
      if (fields.size() < need) {
        eng::log_warning("GameManager::getpostboxlist: the reply to {}: mail \"{}\" has {} fields of {}; left out",
                         request, entry.substr(0, 60), fields.size(), need);
        continue;
      }
      int32_t id = 0;
      if (!codec::ParseInt32(fields.front(), id)) {
        eng::log_warning("GameManager::getpostboxlist: the reply to {}: mail id \"{}\" is not a number; left out",
                         request, fields.front().substr(0, 40));
        continue;
      }
      ::playerinfo::PostBoxRecord record{};
      // Fields beyond the record's size are ignored.
      for (size_t i = 0; i < record.size(); ++i) record[i] = std::string(fields[i]);
      // When two mails carry the same id, the later one stays.
      playerinfo.postbox[id] = std::move(record);
    }
  }
  // Called for an empty list too, so that the UI hears of a mailbox that has just been emptied.
  hooks.UpdatePostboxList();
}

// Can raise the red point but does not take it down. One entry with an id is enough: in "1|#a,5#b"
// the first entry has no id and the second raises it.
void GameManagerCorePart::UpdatePostboxRedPoint(std::string_view GetData) {
  if (GetData.empty()) return;
  const std::string_view head = net::FieldAt(GetData, 0, '|');
  const std::string_view list = net::FieldAt(GetData, 1, '|');
  if (head.empty() || list.empty()) return;
  for (std::string_view entry : net::SplitView(list, ',')) {
    if (net::FieldAt(entry, 0, '#').empty()) continue;
    hooks.ShowPostboxRedPoint();
    return;
  }
}

void GameManagerCorePart::SetEventContent(std::string_view GetData) {
  if (GetData.empty()) return;
  const std::vector<std::string_view> parts = net::SplitView(GetData, '|');
  // A reply without its content part changes no setting and does not call the UI.
  if (parts[0].empty() || parts.size() < 2 || parts[1].empty()) return;
  GameManagerContentSettingsPart& settings = PartOf<GameManagerContentSettingsPart>(*this);
  settings.admin_eventcontent = std::string(parts[1]);
  // A missing third part keeps the earlier value, while a present but empty one clears it.
  if (parts.size() > 2) settings.admin_AccessoryGacha = std::string(parts[2]);
  hooks.UpdateEventContent();
}

// True when some notice's count differs from the one stored as seen. The views in `order` and
// `byId` point into `admin_noticemessage`, so that text must not change while this runs.
bool GameManagerCorePart::GetNoticeMessageRedDot() const {
  const std::string& notices = PartOf<GameManagerSettingsPart>(*this).admin_noticemessage;
  if (notices.empty()) return false;
  // By notice id; a later record replaces an earlier one but keeps its place.
  std::vector<std::string_view> order;
  std::map<std::string_view, std::vector<std::string_view>> byId;
  for (std::string_view record : net::SplitView(notices, '&')) {
    std::vector<std::string_view> fields = net::SplitView(record, '#');
    // Records with fewer than five fields share the empty id.
    const std::string_view id = fields.size() > 4 ? fields[4] : std::string_view();
    if (byId.find(id) == byId.end()) order.push_back(id);
    byId[id] = std::move(fields);
  }
  for (std::string_view id : order) {
    const std::vector<std::string_view>& fields = byId[id];
    if (fields.size() <= 9) continue;
    const std::string_view count = fields.size() > 10 ? fields[10] : std::string_view();
    // Compared as text, so "3" and "03" count as different.
    if (SeenCount(id) != count) return true;
  }
  return false;
}

// Makes the first notice flagged "1" in field 13 show its red dot again. It stores a seen count
// that cannot match: a notice with count 4 gets "5", and `GetNoticeMessageRedDot` then finds "5"
// against "4".
void GameManagerCorePart::ResetNoticeMessagePlayerPrefabs() {
  const std::string& notices = PartOf<GameManagerSettingsPart>(*this).admin_noticemessage;
  for (std::string_view record : net::SplitView(notices, '&')) {
    const std::vector<std::string_view> fields = net::SplitView(record, '#');
    if (fields.size() <= 13 || fields[13] != "1") continue;
    int64_t count = 0;
    // An unreadable count is taken as 0, so "1" is stored.
    if (!codec::ParseInt64(fields[10], count)) count = 0;
    if (GamePlatform::settings != nullptr) {
      GamePlatform::settings->set_text(SeenKey(fields[4]), std::to_string(count + 1));
    }
    // Only the first flagged notice is handled, even without a settings store.
    return;
  }
}

void GameManagerCorePart::SendLocalNotifications(double dTime, std::string_view Title, std::string_view Desc,
                                                 int32_t iID, int32_t iIcon) {
  // The switch is on by default, also on a device without a settings store.
  eng::services::SettingsStore* settings = GamePlatform::settings;
  if (settings != nullptr && settings->get_text("LocalAndroidPush", "1") != "1") return;
  if (GamePlatform::notifications == nullptr) return;
  eng::services::LocalNotification n;
  n.id = iID;
  // `dTime` is in seconds from now, while the wall clock counts microseconds.
  n.fire_unix_us = world().wall_clock().now_unix() + eng::seconds_to_micros(dTime);
  n.sound = n.vibrate = n.lights = true;
  n.title = std::string(Title);
  n.text = std::string(Desc);
  n.ticker = std::string(Desc);
  n.small_icon = iIcon;
  n.small_icon_color = {1.0f, 0.3f, 0.15f};
  n.large_icon = "app_icon";
  GamePlatform::notifications->schedule(std::move(n));
}

void GameManagerCorePart::CancelLocalNotifications(int32_t iID, bool bAll) {
  if (GamePlatform::notifications == nullptr) return;
  // With `bAll` set, `iID` is not looked at.
  if (bAll) {
    GamePlatform::notifications->cancel_all();
  } else {
    GamePlatform::notifications->cancel(iID);
  }
}

// Sets the timer for five seconds past the next local midnight. At 23:59:50, 86,390 seconds of the
// day have passed, so the delay is 86,400 - 86,390 + 5 = 15 seconds.
void GameManagerCorePart::CheckPassDay() {
  const std::time_t now = static_cast<std::time_t>(world().wall_clock().now_unix() / eng::k_micros_per_second);
  std::tm local{};
  localtime_r(&now, &local);
  const int64_t sinceMidnight = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
  const float delay = static_cast<float>(86'400 - sinceMidnight + 5);
  invoke("OnPassDay", delay, [this] { OnPassDay(); });
}

void GameManagerCorePart::OnPassDay() {
  hooks.RecheckRankingEventRedDots();
  NetworkManager& network = NetworkManager::instance();
  // Registered before the request goes out. There is one hook slot, so this replaces a hook that
  // still waits for another reply.
  network.SetOnReceivePacket(PACKETTYPE::PT_GET_USERDATA, [this] { UpdatePassDay(); });
  network.SendGetUserData();
}

// Runs once `NetworkManager::HandleGameReply` has taken the user data and started the game, so it
// works on the new day's state. A refused or unreadable reply does not get here, and then no new
// timer is set.
void GameManagerCorePart::UpdatePassDay() {
  isPassDay = true;
  ResetNoticeMessagePlayerPrefabs();
  CheckPassDay();
  hooks.RefreshAfterUserData(ControllerOf(*this));
}
