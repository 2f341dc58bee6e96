// The server's package windows the lobby menu reads, and the offers it cannot judge yet.
#include <string>
#include <string_view>

#include "game/data/player/device_time.h"
#include "game/data/text_fields.h"
#include "game/lobby/lobby_windows.h"
#include "game/lobby/process_button_lobby_menu_part.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_fwd.h"
#include "game/net/game_manager_settings_part.h"
#include "game/seams.h"

namespace {

// Tells the lobby menu which server-configured packages are open at the current device time. The
// settings text is cut into '#' sections, some of them into '$' entries, and an entry counts once
// its dates hold and, where it carries a server range, this server is inside it. Nothing is
// cached, so each call parses the live settings again. The last three checks read no settings:
// they pass through a seam and answer false.
const std::string& RealPanti() {
  // Static because a reference to it is returned, and callers cut views from that text.
  static const std::string none;
  const GameManagerSettingsPart* game = LivePart<GameManagerSettingsPart>();
  return game != nullptr ? game->admin_realpantipackage : none;
}

// start <= now < end, both dates; an end that is not a date never closes, a start that is
// not a date never opens.
bool WindowHolds(std::string_view start, std::string_view end, int64_t now) {
  const std::optional<int64_t> from = devicetime::Parse(start);
  const std::optional<int64_t> to = devicetime::Parse(end);
  return from && to && *from <= now && now < *to;
}

bool OnThisServer(std::string_view range) {
  return lobby::ServerRangeHolds(range, lobby::ServerNumber(FileManager::ServerID));
}

// The first open '_' entry of the lobby total packages for a menu row; empty when none.
std::string_view LobbyTotalEntry(int32_t row) {
  const std::string& text = RealPanti();
  if (text.empty()) return {};
  const std::string wanted = std::to_string(row);
  const int64_t now = devicetime::Now();
  // Section 7 holds the entries, with start, end, row and server range in '_' fields 0, 1, 2 and
  // 5. Rows are compared as text, so row 3 matches "3" but not "03".
  for (std::string_view entry : net::SplitView(net::FieldAt(text, 7, '#'), '$')) {
    if (net::FieldAt(entry, 2, '_') != wanted) continue;
    if (!WindowHolds(net::FieldAt(entry, 0, '_'), net::FieldAt(entry, 1, '_'), now)) continue;
    if (OnThisServer(net::FieldAt(entry, 5, '_'))) return entry;
  }
  return {};
}

}  // namespace

bool ProcessButtonLobbyMenuPart::isAdminRealPantiPackage(int32_t entry) const {
  const std::string& text = RealPanti();
  // The negative check must come before the cast to size_t, which would turn -1 into a huge index.
  if (text.empty() || entry < 0) return false;
  const std::string_view window = net::FieldAt(text, static_cast<size_t>(entry), '#');
  if (net::FieldAt(window, 0, ',').empty()) return false;
  return WindowHolds(net::FieldAt(window, 0, ','), net::FieldAt(window, 1, ','), devicetime::Now());
}

bool ProcessButtonLobbyMenuPart::isAdminMiniPackage(int32_t entry) const {
  const std::string& text = RealPanti();
  if (text.empty() || entry < 0) return false;
  const int64_t now = devicetime::Now();
  for (std::string_view window : net::SplitView(net::FieldAt(text, static_cast<size_t>(entry), '#'), '$')) {
    const std::vector<std::string_view> fields = net::SplitView(window, ',');
    // An entry without a start ends the whole list, so windows after it are not looked at.
    if (fields.empty() || fields[0].empty()) break;
    // The size test guards the reads of fields 1 and 2; a shorter entry is skipped and the search
    // goes on.
    if (fields.size() >= 3 && WindowHolds(fields[0], fields[1], now) && OnThisServer(fields[2])) return true;
  }
  return false;
}

bool ProcessButtonLobbyMenuPart::isAdminLobbyTotalPackage(int32_t row) const { return !LobbyTotalEntry(row).empty(); }

std::string ProcessButtonLobbyMenuPart::AdminLobbyTotalPackage(int32_t row) const {
  // Copies the entry, since the view points into the settings text.
  return std::string(LobbyTotalEntry(row));
}

std::string ProcessButtonLobbyMenuPart::AdminCubeDiscount(std::string& iconName) const {
  // Cleared first so that every return without an offer leaves the icon name empty.
  iconName.clear();
  const GameManagerSettingsPart* game = LivePart<GameManagerSettingsPart>();
  if (game == nullptr || game->admin_cubeDicount.empty()) return {};
  const int64_t now = devicetime::Now();
  for (std::string_view entry : net::SplitView(game->admin_cubeDicount, '$')) {
    if (!WindowHolds(net::FieldAt(entry, 0, '_'), net::FieldAt(entry, 1, '_'), now)) continue;
    if (!OnThisServer(net::FieldAt(entry, 5, '_'))) continue;
    iconName = std::string(net::FieldAt(entry, 4, '_'));
    return std::string(entry);
  }
  return {};
}

bool ProcessButtonLobbyMenuPart::IsHavePantiCheck(int32_t type) {
  seams::Seam("ProcessButton::IsHavePantiCheck", type);
  return false;
}

// Independent of isAdminLobbyTotalPackage: it is false even for a row whose entry is open.
bool ProcessButtonLobbyMenuPart::isAdminLobbyTotalItemCheck(int32_t row) {
  seams::Seam("ProcessButton::isAdminLobbyTotalItemCheck", row);
  return false;
}

bool ProcessButtonLobbyMenuPart::getPurchaseEventCloseByData_AlwaysPackage() {
  seams::Seam("ProcessButton::getPurchaseEventCloseByData_AlwaysPackage");
  return false;
}
