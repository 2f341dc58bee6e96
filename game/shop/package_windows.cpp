// The server's package switches: the '#' fields of `admin_realpantipackage`, the cube
// discounts and the always-on package, read afresh at every question.
#include <string>
#include <string_view>

#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/text_fields.h"
#include "game/lobby/lobby_windows.h"
#include "game/lobby/process_button_package_switches_part.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_manager_premium_packages_part.h"
#include "game/items/game_manager_store_settings_part.h"
#include "game/shop/limited_goods.h"
#include "game/shop/process_button_shop_part.h"

namespace {

using Sys = GameDataManager::systemdataTemplate_;
using SysRow = GameDataManager::systemdataid;

// Returns a reference so that the text views cut from it by the callers stay valid after the call.
// The static empty string serves the same end when there is no game part.
const std::string& RealPanti() {
  static const std::string none;
  const GameManagerPremiumPackagesPart* game = LivePart<GameManagerPremiumPackagesPart>();
  return game != nullptr ? game->admin_realpantipackage : none;
}

// start <= now < end, both dates; a text that is not a date keeps the window shut.
bool WindowHolds(std::string_view start, std::string_view end, int64_t now) {
  // The end is exclusive: at the exact end time the window is already shut, so a window that
  // starts at that moment follows without overlap.
  const std::optional<int64_t> from = devicetime::Parse(start);
  const std::optional<int64_t> to = devicetime::Parse(end);
  return from && to && *from <= now && now < *to;
}

int64_t ThisServer() { return lobby::ServerNumber(FileManager::ServerID); }

// "from:to" with both numbers, from <= this server <= to; any other text never holds.
bool OnThisServer(std::string_view range) {
  const std::vector<std::string_view> bounds = net::SplitView(range, ':');
  // Exactly two parts are required. With "3:10", server 3 and server 10 both pass; "3" and
  // "3:10:12" are refused.
  if (bounds.size() != 2) return false;
  const std::optional<int64_t> from = net::ReadInt64(bounds[0]);
  const std::optional<int64_t> to = net::ReadInt64(bounds[1]);
  const int64_t server = ThisServer();
  return from && to && *from <= server && server <= *to;
}

// The first lobby total package entry ('_' fields) serving a menu row; empty when none.
// An entry with an empty start ends the list.
std::string_view LobbyTotalEntry(int32_t row) {
  // Field 7 of the switch text holds entries separated by '$'. In each, fields 0 and 1 are the
  // dates, 2 the menu row and 5 the server range. For row 4 on server 5, an entry with "4" in
  // field 2 and "3:10" in field 5 is returned while its dates hold. The result is a view into the
  // server's text and must not be kept past a change of it.
  const std::string& text = RealPanti();
  if (text.empty()) return {};
  // Rows are compared as text, so an entry that writes the row as "04" does not serve row 4.
  const std::string wanted = std::to_string(row);
  const int64_t now = devicetime::Now();
  for (std::string_view entry : net::SplitView(net::FieldAt(text, 7, '#'), '$')) {
    const std::vector<std::string_view> fields = net::SplitView(entry, '_');
    if (fields.empty() || fields[0].empty()) break;
    // A short entry or one for another row is only skipped, while an empty start above ends the
    // search.
    if (fields.size() <= 5 || fields[2] != wanted) continue;
    if (WindowHolds(fields[0], fields[1], now) && OnThisServer(fields[5])) return entry;
  }
  return {};
}

}  // namespace

bool ProcessButtonPackageSwitchesPart::isAdminRealPantiPackage(int32_t entry) const {
  const std::string& text = RealPanti();
  // The negative test protects the cast below, where -1 would turn into a huge index.
  if (text.empty() || entry < 0) return false;
  const std::string_view window = net::FieldAt(text, static_cast<size_t>(entry), '#');
  if (net::FieldAt(window, 0, ',').empty()) return false;
  return WindowHolds(net::FieldAt(window, 0, ','), net::FieldAt(window, 1, ','), devicetime::Now());
}

// Reads the field as a flag instead of a window: the dot shows when the part before the first
// comma is the number 1, and no date is compared.
bool ProcessButtonPackageSwitchesPart::isAdminRealPantiReddot(int32_t entry) const {
  const std::string& text = RealPanti();
  if (text.empty() || entry < 0) return false;
  const std::string_view first = net::FieldAt(net::FieldAt(text, static_cast<size_t>(entry), '#'), 0, ',');
  return !first.empty() && net::Int64Or(first) == 1;
}

bool ProcessButtonPackageSwitchesPart::isAdminMiniPackage(int32_t entry) const {
  const std::string& text = RealPanti();
  if (text.empty() || entry < 0) return false;
  const int64_t now = devicetime::Now();
  // Unlike isAdminRealPantiPackage, a field here may hold several windows, each
  // "start,end,servers". One that fits both the time and this server is enough.
  for (std::string_view window : net::SplitView(net::FieldAt(text, static_cast<size_t>(entry), '#'), '$')) {
    const std::vector<std::string_view> fields = net::SplitView(window, ',');
    if (fields.empty() || fields[0].empty()) break;
    if (fields.size() > 2 && WindowHolds(fields[0], fields[1], now) && OnThisServer(fields[2])) return true;
  }
  return false;
}

bool ProcessButtonPackageSwitchesPart::isAdminLobbyTotalPackage(int32_t row) const { return !LobbyTotalEntry(row).empty(); }

// Copied into a string of its own, so the caller may keep the entry even if the server's text
// changes later.
std::string ProcessButtonPackageSwitchesPart::AdminLobbyTotalPackage(int32_t row) const {
  return std::string(LobbyTotalEntry(row));
}

std::string ProcessButtonPackageSwitchesPart::AdminCubeDiscount(std::string& iconName) const {
  // Cleared before any return, so a caller that reuses its string does not keep the icon of an
  // earlier discount when none applies.
  iconName.clear();
  const GameManagerStoreSettingsPart* game = LivePart<GameManagerStoreSettingsPart>();
  if (game == nullptr || game->admin_cubeDicount.empty()) return {};
  const int64_t now = devicetime::Now();
  // The first entry whose dates and server range both hold wins, so the order in the text decides
  // between overlapping discounts. Its field 4 gives the icon name and the whole entry is
  // returned.
  for (std::string_view entry : net::SplitView(game->admin_cubeDicount, '$')) {
    if (net::FieldAt(entry, 0, '_').empty()) break;
    if (!WindowHolds(net::FieldAt(entry, 0, '_'), net::FieldAt(entry, 1, '_'), now)) continue;
    if (!OnThisServer(net::FieldAt(entry, 5, '_'))) continue;
    iconName = std::string(net::FieldAt(entry, 4, '_'));
    return std::string(entry);
  }
  return {};
}

// The argument is ignored; the answer depends on the player and the switch text alone.
bool ProcessButtonPackageSwitchesPart::IsHavePantiCheck(int32_t /*type*/) {
  const playerinfo* player = Player();
  return player != nullptr && shop::MiniBonusHoldsLimited(*player, RealPanti());
}

bool ProcessButtonPackageSwitchesPart::isAdminLobbyTotalItemCheck(int32_t row) {
  const std::string_view entry = LobbyTotalEntry(row);
  if (entry.empty()) return false;
  // Field 3 of the entry is the billing row. IsHaveLobbyCheck reads it as a number and answers
  // false when it is not one.
  return PartOf<ProcessButtonShopPart>(*this).IsHaveLobbyCheck(std::string(net::FieldAt(entry, 3, '_')));
}

// True means closed. The tests run from server to end date to start date, and a value that is
// missing or unreadable closes the package, except for an empty start.
bool ProcessButtonPackageSwitchesPart::getPurchaseEventCloseByData_AlwaysPackage() {
  const std::string_view value1 = GameDataManager::systemdataTemplate(SysRow::AlwaysPackage, Sys::value1);
  const std::string_view value2 = GameDataManager::systemdataTemplate(SysRow::AlwaysPackage, Sys::value2);
  const std::string_view value3 = GameDataManager::systemdataTemplate(SysRow::AlwaysPackage, Sys::value3);
  const std::string_view value4 = GameDataManager::systemdataTemplate(SysRow::AlwaysPackage, Sys::value4);
  if (value1.empty() || value4.empty()) return true;
  const int64_t server = ThisServer();
  const std::vector<std::string_view> range = net::SplitView(value4, '~');
  // Value4 is either a range such as "3~10", which admits servers 3 to 10, or a single number such
  // as "10", which admits every server up to 10.
  if (range.size() >= 2) {
    const std::optional<int64_t> low = net::ReadInt64(range[0]);
    const std::optional<int64_t> high = net::ReadInt64(range[1]);
    if (!low || !high || server < *low || server > *high) return true;
  } else {
    const std::optional<int64_t> most = net::ReadInt64(range[0]);
    if (!most || server > *most) return true;
  }
  if (value3.empty()) return true;
  const int64_t now = devicetime::Now();
  const std::optional<int64_t> end = devicetime::Parse(value3);
  if (!end || *end <= now) return true;
  // Without a start the package counts as already begun, so only its end limits it.
  if (value2.empty()) return false;
  const std::optional<int64_t> start = devicetime::Parse(value2);
  // The start itself is still closed; the package opens once the clock has passed it.
  return !start || *start >= now;
}
