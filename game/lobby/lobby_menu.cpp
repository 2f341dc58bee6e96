// The lobby's four icon grids: every row of the menu table that the player, the server's
// switches and the clock allow, placed with its icon, dot and click.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/player_slots.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/lobby/lobby_links.h"
#include "game/lobby/lobby_windows.h"
#include "game/lobby/process_button_daily_mission_part.h"
#include "game/lobby/lobby_menu_state.h"
#include "game/lobby/process_button_lobby_menu_offers_part.h"
#include "game/lobby/process_button_lobby_menu_part.h"
#include "game/lobby/process_button_package_switches_part.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_manager_premium_packages_part.h"
#include "game/lobby/game_manager_special_offers_part.h"
#include "game/net/server_start_date.h"
#include "game/net/game_platform.h"
#include "game/net/request_kinds.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/time_text.h"

namespace {

using Int = PlayerSlotKinds::ST_characterdata_int;
using Str = PlayerSlotKinds::ST_characterdata_string;
using Col = GameDataManager::lobbymenu_;
using Sys = GameDataManager::systemdataTemplate_;
using SysRow = GameDataManager::systemdataid;
using Bill = GameDataManager::billingTemplate_;
using Switch = ProcessButtonContentPart::admin_Lobbymenu;
using UIState = ProcessButtonCorePart::UI_STATE;
using Menu = ProcessButtonRedPointPart::menulobbytype;
using RP = ProcessButtonRedPointPart::redpointtype_;
using net::FieldAt;
using net::Int64Or;
using ui::SetActive;

// In seconds, like the moments it is added to.
constexpr int64_t kDay = 24 * 3600;

// The values index kGridNames and kItemTemplates, so all three must keep the same order.
enum class Grid { normal, special, purchase, package };

constexpr const char* kGridNames[] = {"LobbyNormalItemGrid", "LobbySpecialItemGrid", "LobbyPurchaseItemGrid",
                                      "LobbyPackageItemGrid"};
constexpr const char* kItemTemplates[] = {"LobbyMenu/LobbyNormalItem_Item", "LobbyMenu/LobbySpecialItem_Item",
                                          "LobbyMenu/LobbyPurchaseItem_Item", "LobbyMenu/LobbyPackageItem_Item"};

bool AnyOf(int32_t row, std::initializer_list<int32_t> rows) {
  return std::find(rows.begin(), rows.end(), row) != rows.end();
}

// A row not listed here lands in the package grid, so a new table row needs an entry unless it
// belongs there. Judge also uses the answer to choose between PurchaseRow and PackageRow.
Grid GridOfRow(int32_t row) {
  if (AnyOf(row, {3, 4, 27, 37})) return Grid::normal;
  if (AnyOf(row, {5, 6, 21, 35})) return Grid::special;
  if (AnyOf(row, {9, 11, 12, 14, 64, 67})) return Grid::purchase;
  return Grid::package;
}

std::string_view Cell(int32_t row, Col col) { return GameDataManager::lobbymenu(row, col); }

std::string_view System(SysRow row, Sys col) { return GameDataManager::systemdataTemplate(row, col); }

// Whether the purchase count of a billing row has reached its most: the '#' field of
// `binary_billing` at the row's position. A count text too short for the position reads
// as nothing bought; a row without a readable most is never full.
bool BoughtOut(const std::vector<std::string_view>& counts, int32_t billingRow) {
  const std::optional<int64_t> at = net::ReadInt64(GameDataManager::billingTemplate(billingRow, Bill::binaryindex));
  if (!at || *at < 0) return false;
  // The bounds test guards the index: with counts "1#0#3", position 2 gives "3" and position 5
  // gives "0".
  const std::string_view count = static_cast<size_t>(*at) < counts.size() ? counts[static_cast<size_t>(*at)] : "0";
  return LinksAboveLobby().SoldOut(count, GameDataManager::billingTemplate(billingRow, Bill::MaxBuyCount));
}

// The date part of a text before its first separator, read as a moment.
std::optional<int64_t> DateOf(std::string_view text) { return devicetime::Parse(text); }

// The panti row the first set switch picks and its window entry.
struct PantiChoice {
  int32_t row;
  int32_t window;
};

// The first set switch wins, so at most one of rows 19, 42, 47, 55 and 65 can show in a build.
// Empty and "0" both count as unset; with TPanti and SilverPanti set, the choice is row 47 with
// window 12, and with none set it is row 19 with window 0.
PantiChoice ChoosePanti(const ProcessButtonContentPart& content) {
  const auto set = [&content](Switch s) {
    const std::string value = content.AdminLobbymenu(s);
    return !value.empty() && value != "0";
  };
  if (set(Switch::PruePant)) return {42, 10};
  if (set(Switch::TPanti)) return {47, 12};
  if (set(Switch::CopperPanti)) return {65, 19};
  if (set(Switch::SilverPanti)) return {55, 14};
  return {19, 0};
}

// A row ready to place: what the rules made of it.
struct Placed {
  int32_t row = 0;
  std::string actiontype, actionvalue1, icon, label;
  // The action value a click passes to the screen switch.
  std::string actionvalue;
  // A screen the click opens in place of the row's own.
  std::optional<UIState> opens;
  // Place applies this just for rows 9, 13, 19, 42, 47, 55 and 56 and for action types 5 and 7. A
  // rule that sets it for another row must extend the condition there too.
  bool dot = false;
  // Purchase icons only.
  bool coverRotation = false;
  int32_t powerPack = 0;  // 1 to 3 while a power pack is offered
  // 1 to 3 pick a grade texture, 3 also lights the special effect, and any other value hides the
  // grade tab.
  int64_t rotationGrade = 0;
  bool isRotation = false;
  bool isAttendance = false;
  bool attendanceDot = false;
};

// One build of the menu: what it reads once, and the rules row by row.
class MenuBuild {
 public:
  // Clocks, server number and purchase counts are read once, so every row of a build is judged
  // against the same moment. A live game manager and the ServerNow hook must be in place before
  // this runs.
  explicit MenuBuild(ProcessButton& ui)
      : m_ui(ui),
        m_game(*LiveGameManager()),
        m_player(Player(m_game)),
        m_content(PartOf<ProcessButtonContentPart>(ui)),
        m_menu(PartOf<ProcessButtonPackageSwitchesPart>(ui)),
        m_now(devicetime::Now()),
        m_serverNow(LinksAboveLobby().ServerNow()),
        m_serverNumber(lobby::ServerNumber(FileManager::ServerID)),
        m_counts(net::SplitView(m_player.Data_string[Str::binary_billing], '#')),
        m_panti(ChoosePanti(m_content)) {
    // A pack counts as bought when its slot holds any text; the content of the text is not looked
    // at here. The order matches the icons of row 11.
    const Str monthly[] = {Str::newMonthCharge, Str::newMonthChargeDeluxe, Str::newMonthChargeSuperior,
                           Str::newMonthChargePrestige, Str::newMonthChargeNobless};
    for (size_t i = 0; i < 5; ++i) m_monthBought[i] = !m_player.Data_string[monthly[i]].empty();
    const Str power[] = {Str::powerMonthCharge1, Str::powerMonthCharge2, Str::powerMonthCharge3};
    const Sys thresholds[] = {Sys::value1, Sys::value2, Sys::value3};
    for (size_t i = 0; i < 3; ++i) {
      m_powerBought[i] = !m_player.Data_string[power[i]].empty();
      m_powerThreshold[i] = Int64Or(System(SysRow::powerMonthPackage, thresholds[i]));
    }
    // Field 8 of the admin text names the servers that offer the power packs.
    m_powerOffered = lobby::ServerRangeHolds(
        FieldAt(PartOf<GameManagerSpecialOffersPart>(m_game).admin_specialPricePackageData, 8, '#'), m_serverNumber);
    const bool allMonthly = std::all_of(std::begin(m_monthBought), std::end(m_monthBought), [](bool b) { return b; });
    const bool allPower = std::all_of(std::begin(m_powerBought), std::end(m_powerBought), [](bool b) { return b; });
    // Row 11 has nothing left to sell when all five monthly packs are bought and the power packs
    // are either not offered here or all bought. A power pack that is unbought but out of the
    // player's reach does not count here; PurchaseRow deals with that case.
    m_monthlyHidden = allMonthly && (!m_powerOffered || allPower);
  }

  // The row as it shows, or nothing when a rule skips it.
  std::optional<Placed> Judge(int32_t row);

 private:
  bool Skipped(int32_t row, Placed& p);
  bool PurchaseRow(Placed& p);
  bool PackageRow(Placed& p);
  bool GrowthPowerShows();
  bool EventDot();
  bool RankingPeriodRewardOpen() const;
  bool MarketOpen() const;
  bool LobbyTotalDot(std::string_view entry) const;

  int64_t Slot(Int slot) const { return m_player.Data_int[slot]; }
  const std::string& Text(Str slot) const { return m_player.Data_string[slot]; }
  bool SwitchIs(Switch s, std::string_view value) const { return m_content.AdminLobbymenu(s) == value; }

  // Members are initialised in this order, whatever the constructor's list says. m_counts reads
  // m_player and m_panti reads m_content, so those two must stay declared first.
  ProcessButton& m_ui;
  GameManager& m_game;
  playerinfo& m_player;
  const ProcessButtonContentPart& m_content;
  ProcessButtonPackageSwitchesPart& m_menu;
  int64_t m_now, m_serverNow, m_serverNumber;
  // These are views into the player's binary_billing text, so that text must not change or move
  // while the build lives.
  std::vector<std::string_view> m_counts;
  PantiChoice m_panti;
  bool m_monthBought[5] = {};
  bool m_powerBought[3] = {};
  int64_t m_powerThreshold[3] = {};
  bool m_powerOffered = false, m_monthlyHidden = false;
};

// Fills the row from the table, then lets the rules and the grid's own method change it. Skipped
// does more than answer yes or no: it may also set the icon, the dot and the action value. A
// refused row is dropped whole, so values set before the refusal do no harm.
std::optional<Placed> MenuBuild::Judge(int32_t row) {
  Placed p;
  p.row = row;
  p.actiontype = std::string(Cell(row, Col::actiontype));
  p.actionvalue1 = std::string(Cell(row, Col::actionvalue1));
  p.icon = std::string(Cell(row, Col::iconname));
  p.label = GameDataManager::GetLobbyMenuTextData(row, Idx(Col::label));
  if (Skipped(row, p)) return std::nullopt;
  if (GridOfRow(row) == Grid::purchase) {
    if (!PurchaseRow(p)) return std::nullopt;
  } else if (GridOfRow(row) == Grid::package) {
    if (!PackageRow(p)) return std::nullopt;
  }
  return p;
}

// The rules of the menu, in their order; true skips the row.
bool MenuBuild::Skipped(int32_t row, Placed& p) {
  const std::string_view guide = Cell(row, Col::needguidemission);
  // An empty guide cell hides the row, whereas an empty stage cell below means no stage limit. The
  // needed value itself is enough: a need of 22 hides the row at mission 21 and passes it at 22.
  if (guide.empty() || Int64Or(guide) > Slot(Int::guidemission_curid)) return true;
  const std::string_view stage = Cell(row, Col::actionvalue2);
  if (!stage.empty() && Int64Or(stage) > Slot(Int::adventurelimitstage)) return true;
  // These rows stay hidden whatever their table cells say.
  if (AnyOf(row, {1, 2, 7, 8, 10, 12, 22, 23, 25, 26, 32, 33, 34, 43, 63})) return true;
  if ((row == 15 || row == 17) && !SwitchIs(Switch::fanti, "1")) return true;
  if (row == 14 && Slot(Int::FirstBilling) > 0) return true;
  // Row 16 appears once billing row 21 or 27 is bought out. Row 28 further down works the other
  // way and disappears when 38, 39 and 40 are all bought out.
  if (row == 16 && !BoughtOut(m_counts, 21) && !BoughtOut(m_counts, 27)) return true;
  if (row == 18 || row == 20 || row == 24) {
    const SysRow times = row == 18 ? SysRow::LunchPackageTime : row == 20 ? SysRow::RamenPackageTime : SysRow::UdonPackageTime;
    // The two columns are hours counted from the start of the device's day, with the end left out:
    // 11 and 14 show the row from 11:00:00 to 13:59:59.
    const int64_t today = timetext::StartOfDay(m_now);
    const int64_t from = today + Int64Or(System(times, Sys::value1)) * 3600;
    const int64_t to = today + Int64Or(System(times, Sys::value2)) * 3600;
    if (m_now < from || m_now >= to) return true;
  }
  if (AnyOf(row, {19, 42, 47, 55, 65})) {
    // Being the chosen row is not enough, as its window must be on too. When it is not, no other
    // row of this group takes its place.
    if (row != m_panti.row || !m_menu.isAdminRealPantiPackage(m_panti.window)) return true;
    p.dot = row != 65;
  }
  if (row == 83) {
    const std::optional<int64_t> start = DateOf(Text(Str::zeroPackageStartDate));
    // The server's clock decides here, not the device's. With 7 days the row still shows at
    // exactly start plus 7 days and goes one second later; an unreadable start hides it.
    if (!start || *start + Int64Or(System(SysRow::ZeroPackageData, Sys::value1)) * kDay < m_serverNow) return true;
    if (m_serverNumber <= Int64Or(System(SysRow::ZeroPackageData, Sys::value4))) return true;
  }
  if (p.actiontype == "4" || row == 29 || row == 30) return true;
  if (row == 27 && !RankingPeriodRewardOpen()) return true;
  if (row == 28 && BoughtOut(m_counts, 38) && BoughtOut(m_counts, 39) && BoughtOut(m_counts, 40)) return true;
  // The icon shows the grade after the last one reached, so a stored 0 gives LobbyVipBenefit1.
  if (row == 35) p.icon = "LobbyVipBenefit" + std::to_string(Slot(Int::vipTotalcrystallastgrade) + 1);
  // Just the text "0" closes this row, and an empty switch leaves it open. Rows 15 and 17 above
  // are the reverse: they need "1".
  if (row == 36 && SwitchIs(Switch::cubepackage, "0")) return true;
  if (row == 37) {
    if (SwitchIs(Switch::noticemessage, "0")) return true;
    // Judging this row has a side effect: each build that gets this far sends a request for the
    // notice dot. The guide and stage tests stand earlier, so a locked row sends nothing.
    PartOf<ProcessButtonRequestPart>(m_ui).sendtotalpacket(
        Totalpacket_type::noticemessagereddot, "1", LinksAboveLobby().NoticeMessageSee(m_ui), false);
  }
  if (row == 44 && !MarketOpen()) return true;
  if (row == 56) {
    if (!m_menu.isAdminMiniPackage(16)) return true;
    p.dot = true;
    if (m_menu.IsHavePantiCheck(1)) return true;
  }
  // An empty flag hides the row. Otherwise field 4 must hold a range that includes this server.
  if (row == 59 && (PartOf<GameManagerSpecialOffersPart>(m_game).admin_EventFlag.empty() ||
                    !lobby::ServerRangeHolds(FieldAt(PartOf<GameManagerSpecialOffersPart>(m_game).admin_EventFlag, 4, '#'),
                                             m_serverNumber))) {
    return true;
  }
  if (row == 61 && m_menu.getPurchaseEventCloseByData_AlwaysPackage()) return true;
  // Rows of this type carry the text of their package entry to the click. The same entry names the
  // seen mark that decides the dot.
  if (p.actiontype == "5") {
    if (!m_menu.isAdminLobbyTotalPackage(row) || m_menu.isAdminLobbyTotalItemCheck(row)) return true;
    p.actionvalue = m_menu.AdminLobbyTotalPackage(row);
    if (p.actionvalue.empty()) return true;
    p.dot = LobbyTotalDot(p.actionvalue);
  }
  if (p.actiontype == "7") {
    std::string icon;
    // The call returns the action value and writes the icon's name into its argument, so the
    // table's icon is replaced by the one that belongs to the discount.
    p.actionvalue = m_menu.AdminCubeDiscount(icon);
    if (p.actionvalue.empty()) return true;
    p.icon = icon;
    p.dot = true;
  }
  // This tests the icon as it now stands, so it must come after the rules that may have replaced
  // it.
  if (p.icon == "LobbyContestIcon" && LobbyMenuStateOf(m_ui).ContestOn.empty()) return true;
  return p.actiontype == "6";
}

bool MenuBuild::RankingPeriodRewardOpen() const {
  using S = GameDataManager::rankingeventschdule_;
  const auto& table = GameDataManager::rankingeventschedule;
  // Data starts at row 1, and the first row without an index ends the table, even if filled rows
  // follow.
  for (int32_t r = 1; r < table.Rows(); ++r) {
    if (table(r, S::index).empty()) break;
    const std::string_view reward = table(r, S::periodreward);
    if (reward.empty() || reward == "0") continue;
    const std::optional<int64_t> start = DateOf(table(r, S::startdate));
    const std::optional<int64_t> end = DateOf(table(r, S::enddate));
    // One day is added so that the end date itself is included: an end read as midnight on the
    // 10th keeps the reward open until midnight on the 11th.
    if (start && end && *start <= m_now && *end + kDay >= m_now) return true;
  }
  return false;
}

bool MenuBuild::MarketOpen() const {
  return lobby::MarketOpenToday(m_content.GetContentsOnOffData(playerinfo::ContentsOnOffCategories::Market), m_now);
}

// Lit while the package's seen mark is missing or has passed.
bool MenuBuild::LobbyTotalDot(std::string_view entry) const {
  // Without a settings store no seen mark can be read, so the package counts as unseen.
  if (GamePlatform::settings == nullptr) return true;
  // Server and account are part of the key, so a mark set on one server does not darken the dot on
  // another. The last part is field 2 of the entry: "a_b_7" gives "7".
  const std::string key = lobby::SafeKeyPart(FileManager::ServerID) + "_" + lobby::SafeKeyPart(FileManager::id) + "_" +
                          lobby::SafeKeyPart(FieldAt(entry, 2, '_'));
  const std::string seen = GamePlatform::settings->get_text(key);
  if (seen.empty()) return true;
  const std::optional<int64_t> when = DateOf(seen);
  // The stored moment is when the mark runs out: the dot stays dark until then and lights
  // afterwards. A mark that is not a date lights it as well.
  return !when || *when < m_now;
}

// The icon's own flag lights the dot on every build. The daily reminder instead spends
// LobbyEventReddotOnce, so it is judged once for each time that flag is set, and the builds after
// it return false.
bool MenuBuild::EventDot() {
  if (LobbyMenuStateOf(m_ui).LobbyEventIconReddot) return true;
  bool& once = PartOf<ProcessButtonCorePart>(m_ui).LobbyEventReddotOnce;
  if (!once) return false;
  once = false;
  // With no stored day, yesterday stands in, and its due moment has already passed.
  std::string day = devicetime::DateText(m_now - kDay);
  if (GamePlatform::settings != nullptr) {
    const std::string key = lobby::SafeKeyPart(FileManager::ServerID) + "_" + lobby::SafeKeyPart(FileManager::id) + "_SubEventDaily";
    const std::string stored = GamePlatform::settings->get_text(key);
    if (!stored.empty()) day = stored;
  }
  const std::optional<int64_t> due = DateOf(day + " 21:59:59");
  const int64_t hour = (m_now - timetext::StartOfDay(m_now)) / 3600;
  // A stored day of yesterday lights the dot from midnight to 21:59:59 today. A stored day of
  // today keeps it dark, because its due moment comes at 21:59:59 and from 22:00 the hour test
  // fails.
  return due && *due <= m_now && hour <= 21;
}

bool MenuBuild::PurchaseRow(Placed& p) {
  switch (p.row) {
    case 64: {
      const std::string& text = Text(Str::AttendanceReward);
      const std::vector<std::string_view> parts = net::SplitView(text, '#');
      // The text must be exactly a date and an index, such as "date#3"; the index must also name a
      // filled row of the reward table.
      if (text.empty() || parts.size() != 2) return false;
      const std::optional<int32_t> index = net::ReadInt32(parts[1]);
      using A = GameDataManager::attendanceReward_;
      if (!index || GameDataManager::attendanceReward(*index, A::index).empty()) return false;
      p.icon = std::string(GameDataManager::attendanceReward(*index, A::iconName));
      const std::optional<int64_t> date = DateOf(parts[0]);
      // Compares with the start of today, not with a span of 24 hours: a date of yesterday 23:50
      // lights the dot from midnight on.
      p.attendanceDot = date && *date < timetext::StartOfDay(m_now);
      p.isAttendance = true;
      return true;
    }
    case 11: {
      if (m_monthlyHidden) return false;
      static constexpr const char* kIcons[] = {"LobbyIconMonthlyPack", "LobbyIconMonthlyPack1", "LobbyIconMonthlyPack2",
                                               "LobbyIconMonthlyPack3", "LobbyIconMonthlyPack4"};
      bool allMonthly = true;
      // The first monthly pack not yet bought gives the icon, so the row moves on by one pack with
      // each purchase made in order.
      for (size_t i = 0; i < 5; ++i) {
        if (m_monthBought[i]) continue;
        p.icon = kIcons[i];
        allMonthly = false;
        break;
      }
      if (m_powerOffered) {
        for (int32_t n = 1; n <= 3; ++n) {
          // The lowest pack that is unbought and within the player's best points wins. With
          // thresholds 100, 200 and 300, 250 points and pack 1 bought, pack 2 is offered. It
          // replaces the monthly icon chosen above and opens its own screen.
          if (m_powerBought[n - 1] || m_powerThreshold[n - 1] > LobbyMenuStateOf(m_ui).myMaxpoint) continue;
          p.powerPack = n;
          p.icon = "LobbyIconPowerPackage";
          p.opens = UIState::PowerMonthPackage;
          break;
        }
      }
      // Covers what m_monthlyHidden lets through: every monthly pack bought and the remaining
      // power packs still out of reach.
      return p.powerPack != 0 || !allMonthly;
    }
    case 9: {
      const std::optional<int64_t> opened = DateOf(ServerStartDate(m_game));
      const int64_t days = Int64Or(System(SysRow::ServerOpenEventData, Sys::value1));
      // While the opening event runs on a server numbered value5 or higher, the row takes on the
      // event's icon and screen. Otherwise it keeps its own, and it shows either way.
      if (opened && *opened + days * kDay >= m_serverNow &&
          m_serverNumber >= Int64Or(System(SysRow::ServerOpenEventData, Sys::value5))) {
        p.icon = std::string(System(SysRow::ServerOpenEventData, Sys::value2));
        p.opens = UIState::ServerOpenEvent;
      }
      p.dot = EventDot();
      return true;
    }
    case 67: {
      const std::optional<int64_t> zero = DateOf(Text(Str::zeroPackageStartDate));
      // The zero package goes before the rotation package. Returning here leaves isRotation false,
      // so FillPurchase neither covers the icon nor stores it as the rotation's object.
      if (zero && *zero + Int64Or(System(SysRow::ZeroPackageData, Sys::value1)) * kDay >= m_serverNow &&
          m_serverNumber >= Int64Or(System(SysRow::ZeroPackageData, Sys::value4))) {
        p.icon = "LobbyIconPurchaseReturn";
        p.opens = UIState::ZeroPackageDia;
        return true;
      }
      const std::string& rotation = Text(Str::rotationPackage);
      const std::vector<std::string_view> fields = net::SplitView(rotation, '#');
      // Field 0 is the start and field 2 the package, so at least three fields are needed before
      // either is read.
      if (rotation.empty() || fields.size() <= 2) return false;
      const std::optional<int64_t> start = DateOf(fields[0]);
      if (!start) return false;
      p.coverRotation = *start > m_now;
      // A rotation that has not started shows the package of field 3; without one there is
      // nothing to cover.
      if (p.coverRotation && fields.size() <= 3) {
        eng::log_warning("ProcessButton::initMenu: rotation package {} starts later but names no package", rotation);
        return false;
      }
      const std::string_view packageRow = p.coverRotation ? fields[3] : fields[2];
      using R = GameDataManager::rotationPackage_;
      const int64_t pkg = Int64Or(packageRow);
      // The package runs for its own number of days from the start: one of 2 days that started 3
      // days ago is gone.
      if (*start + Int64Or(GameDataManager::rotationPackage(pkg, R::time)) * kDay < m_now) return false;
      p.icon = std::string(GameDataManager::rotationPackage(pkg, R::icon));
      p.rotationGrade = Int64Or(GameDataManager::rotationPackage(pkg, R::grade));
      p.isRotation = true;
      return true;
    }
    default:
      return true;  // 12 and 14 keep the row's icon; 14 was judged by the rules
  }
}

bool MenuBuild::PackageRow(Placed& p) {
  if (p.row == 13) {
    // A "0" means there is no reward of a last event to show; any other text, an empty one
    // included, shows the row with its dot lit.
    if (LinksAboveLobby().showrewardlastevent(m_ui) == "0") return false;
    p.icon = "EventRewardIcon";
    p.dot = true;
    return true;
  }
  if (p.row == 71) {
    if (!GameDataManager::IsOpenSubEventRotationPackage()) return false;
    const std::string index = GameDataManager::GetSubEventRotationPackageStartBillingIndex();
    // The index is checked as a number of at least 1 but handed on as text. BindClick passes it
    // along for action types 5, 7 and 8, while the other types leave it out.
    const std::optional<int64_t> number = net::ReadInt64(index);
    if (!number || *number < 1) return false;
    p.actionvalue = index;
  }
  if (p.row == 75 && !GrowthPowerShows()) return false;
  // The three rows with opening hours keep an empty icon; the others fall back to the default one.
  if (p.icon.empty() && p.row != 18 && p.row != 20 && p.row != 24) p.icon = "LobbyIconDefault";
  return true;
}

// Whether a growth package of the first type the player has not finished is offered at
// the player's power.
bool MenuBuild::GrowthPowerShows() {
  if (PartOf<GameManagerPremiumPackagesPart>(m_game).admin_realpantipackage.empty()) return false;
  std::vector<std::string> types;
  const auto& billing = GameDataManager::billingTemplate;
  // Gathers the subtypes of billing rows of type 8 in table order. That order matters, because the
  // first one left over is the one offered.
  for (int32_t r = 1; r < billing.Rows(); ++r) {
    if (billing(r, Bill::type).empty()) break;
    if (billing(r, Bill::type) == "8") types.emplace_back(billing(r, Bill::subtype));
  }
  const std::string& claimed = Text(Str::GrowthPowerPackage);
  if (claimed.size() > 1) {
    for (std::string_view entry : net::SplitView(claimed, '&')) {
      const std::string_view kind = FieldAt(entry, 0, '#');
      if (kind.empty()) continue;
      const std::vector<std::string_view> steps = net::SplitView(FieldAt(entry, 1, '#'), '*');
      // A step of "0" means the kind is unfinished and stays. With "1#1*1&2#1*0", kind 1 is
      // removed and kind 2 remains. std::erase takes out every copy, as several billing rows may
      // share a subtype.
      if (std::find(steps.begin(), steps.end(), "0") != steps.end()) continue;
      std::erase(types, std::string(kind));
    }
    if (types.empty()) return false;
  }
  // Without any billing row of type 8, and with no claims on record, type "1" is assumed.
  const std::string type = types.empty() ? "1" : types.front();
  using G = GameDataManager::GrowthPowerPackage_;
  const auto& table = GameDataManager::GrowthPowerPackage;
  const int64_t power = Int64Or(m_player.userRankPoint);
  for (int32_t r = 1; r < table.Rows(); ++r) {
    if (table(r, G::type).empty()) break;
    // The player must be above the row's power, not level with it: a row of 500 is not met at 500
    // but is at 501.
    if (table(r, G::type) == type && Int64Or(table(r, G::power)) < power) return true;
  }
  return false;
}

// A new item of a grid, from its template.
eng::Object* NewItem(ProcessButton& ui, eng::Object& lobby, Grid grid) {
  // A lobby without the grid gives null, which the callers treat as nothing to fill.
  eng::Object* parent = lobby.find(kGridNames[static_cast<size_t>(grid)]);
  if (parent == nullptr) return nullptr;
  return PartOf<ProcessButtonCorePart>(ui).GetPrefabsBase(kItemTemplates[static_cast<size_t>(grid)], parent, false);
}

void FillPurchase(eng::Object& item, const Placed& p, ProcessButton& ui) {
  // This sets the attendance dot and turns it off for other purchase icons. Place sets p.dot on
  // the same child later, so this method has to run before that step.
  ui::ShowAt(item, "Dot", p.isAttendance && p.attendanceDot);
  ui::ShowAt(item, "FXPower", p.powerPack != 0);
  ui::ShowAt(item, "PowerTab", p.powerPack != 0);
  if (p.powerPack != 0) {
    if (auto* tab = item.find<eng::ui::Texture>("PowerTab")) {
      tab->set_texture_name("ImgText/Powerpackage" + std::to_string(p.powerPack));
    }
  }
  if (!p.isRotation) return;
  PartOf<ProcessButtonScreensPart>(ui).LobbyIconRotationPackageObj = item.handle();
  // The hook returns a reference, so this writes the cover state into the feature that owns it.
  LinksAboveLobby().rotationCover(ui) = p.coverRotation;
  static constexpr const char* kGrades[] = {"ImgText/GirlRotationLobbyBasic", "ImgText/GirlRotationLobbyRare",
                                            "ImgText/GirlRotationLobbySpecial"};
  // This test also guards the array below, where grade 1 reads index 0 and grade 3 reads index 2.
  const bool graded = p.rotationGrade >= 1 && p.rotationGrade <= 3;
  ui::ShowAt(item, "GradeTab", graded);
  if (graded) {
    if (auto* tab = item.find<eng::ui::Texture>("GradeTab")) tab->set_texture_name(kGrades[p.rotationGrade - 1]);
  }
  ui::ShowAt(item, "FXSpecial", p.rotationGrade == 3);
  if (!p.coverRotation) return;
  // A covered package undoes what was just shown: effects and grade tab go dark, the button is
  // disabled and the icon turns grey. These lines must stay after the ones that show the grade.
  ui::ShowAt(item, "FX", false);
  ui::ShowAt(item, "GradeTab", false);
  ui::ShowAt(item, "FXSpecial", false);
  if (auto* button = item.get<eng::ui::Button>()) button->set_enabled(false);
  constexpr float kGrey = 80.0f / 255.0f;
  if (auto* icon = item.find<eng::ui::Widget>("IconLobby")) icon->set_color({kGrey, kGrey, kGrey, 1.0f});
}

// Ties the item to what its action type asks for. A screen chosen by the rules goes first,
// whatever the type, and opens with an empty action value. A row whose value cannot be read is
// logged and stays on screen without a click.
void BindClick(ProcessButton& ui, eng::Object& item, const Placed& p) {
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  const std::optional<int32_t> value = net::ReadInt32(p.actionvalue1);
  // Shared by the types that open a screen. The test comes before *value is read, because
  // actionvalue1 may not be a number when the rules gave a screen of their own.
  const auto screen = [&](std::string actionvalue) {
    if (!p.opens && !value) {
      eng::log_warning("ProcessButton::initMenu: menu row {} names no screen: \"{}\"", p.row, p.actionvalue1);
      return;
    }
    const UIState state = p.opens ? *p.opens : static_cast<UIState>(*value);
    click.AddOnClickEvent(&item, "delayChangeUI", eng::ui::Arg{}, state, std::move(actionvalue));
  };
  if (p.opens || p.actiontype == "1") return screen({});
  // These types also hand the screen the action value that the rules put together.
  if (p.actiontype == "5" || p.actiontype == "7" || p.actiontype == "8") return screen(p.actionvalue);
  if (p.actiontype == "2") {
    if (!value) {
      eng::log_warning("ProcessButton::initMenu: menu row {} names no request: \"{}\"", p.row, p.actionvalue1);
      return;
    }
    click.AddOnClickEvent(&item, "sendtotalpacket", static_cast<Totalpacket_type>(*value), std::string(), std::string(),
                          false);
    return;
  }
  if (p.actiontype == "3") {
    click.AddOnClickEvent(&item, "clicklobbymenu", std::string("3"), p.actionvalue1);
    return;
  }
  eng::log_warning("ProcessButton::initMenu: menu row {} has action type \"{}\" that binds nothing", p.row, p.actiontype);
}

// Puts one judged row into its grid.
void Place(ProcessButton& ui, eng::Object& lobby, const Placed& p) {
  const Grid grid = GridOfRow(p.row);
  // The item is made after all the rules have passed, so a skipped row leaves nothing in the grid.
  eng::Object* item = NewItem(ui, lobby, grid);
  if (item == nullptr) return;
  switch (grid) {
    case Grid::normal:
    case Grid::special:
      ui::SetLabelAt(item, "IconText", p.label);
      ui::SetSpriteAt(item, "IconLobby", p.icon);
      break;
    case Grid::purchase:
      ui::SetSpriteAt(item, "IconLobby", p.icon);
      FillPurchase(*item, p, ui);
      break;
    case Grid::package:
      ui::SetLabelAt(item, "IconText", p.label);
      ui::SetSpriteAt(item, "IconPackage", p.icon);
      break;
  }
  auto& menu = PartOf<ProcessButtonLobbyMenuPart>(ui);
  // Collects the names of the package icons on show, each once. The match is on the whole word:
  // LobbyIconPowerPackage is collected, LobbyIconMonthlyPack is not.
  if (p.icon.find("Package") != std::string::npos) {
    auto& list = LinksAboveLobby().LobbypackageList(ui);
    if (std::find(list.begin(), list.end(), p.icon) == list.end()) list.push_back(p.icon);
  }
  if (p.icon == "LobbyContestIcon") ui::ShowAt(item, "Dot", LobbyMenuStateOf(ui).contestReddot);
  if (p.icon == "LobbyMail") menu.postBoxObj = item->handle();
  if (p.icon == "LobbyGachaStore") menu.GachaObj = item->handle();
  if (p.isAttendance) menu.LobbyattendenceObj = item->handle();
  if (p.row == 35) ui::ShowAt(item, "IconLobby", true);
  if (p.row == 21) {
    menu.specialGirlSummonLobbyObj = item->handle();
    ui::ShowAt(item, "Dot", LinksAboveLobby().specialGirlSummonDotOn(ui));
  }
  // Runs after FillPurchase, so for row 9 the event dot replaces the dark one set there.
  if (p.row == 9 || p.row == 13 || p.actiontype == "5" || p.actiontype == "7" || AnyOf(p.row, {19, 42, 47, 55, 56})) {
    ui::ShowAt(item, "Dot", p.dot);
  }
  if (p.row == 13) PartOf<ProcessButtonRedPointPart>(ui).SetMenuReddot(Menu::rankingEventLastReward, true);
  BindClick(ui, *item, p);
}

void ClearGrids(eng::Object& lobby) {
  for (const char* name : kGridNames) {
    eng::Object* grid = lobby.find(name);
    if (grid == nullptr) continue;
    // Handles are gathered before anything is destroyed, so the loop does not depend on a child
    // list that may shrink under it. A child that is already gone reads as null and is passed
    // over.
    std::vector<eng::Handle<eng::Object>> children;
    for (size_t i = 0; i < grid->child_count(); ++i) children.push_back(grid->child(i)->handle());
    for (const auto& child : children) {
      if (eng::Object* item = child.get()) item->destroy();
    }
  }
}

}  // namespace

// The part itself serves as the state, so callers change the live fields and not a copy.
LobbyMenuState& LobbyMenuStateOf(ProcessButton& ui) { return PartOf<ProcessButtonLobbyMenuPart>(ui); }
const LobbyMenuState& LobbyMenuStateOf(const ProcessButton& ui) { return PartOf<ProcessButtonLobbyMenuPart>(ui); }

// Rebuilds the whole menu: empties the grids, places three fixed icons, judges and places the
// table's rows, then lays out the grids and refreshes the dots. It can be called again at any time
// the lobby exists, since items from the last build are destroyed first.
void ProcessButtonLobbyMenuPart::initMenu() {
  ProcessButton& ui = ControllerOf(*this);
  auto& core = PartOf<ProcessButtonCorePart>(ui);
  playerinfo* game = Player();
  eng::Object* lobby = core.MainUIObj[static_cast<size_t>(ProcessButtonCorePart::eMainUI::lobby)].get();
  if (game == nullptr || lobby == nullptr) {
    eng::log_warning("ProcessButton::initMenu: no lobby to build the menu in");
    return;
  }
  const playerinfo& player = *game;
  // Place appends to this list, so it must be emptied before the first row or it would keep icons
  // of the last build.
  LinksAboveLobby().LobbypackageList(ui).clear();
  // Comes before the rows because placing row 21 asks for this dot's state.
  PartOf<ProcessButtonRedPointPart>(ui).specialGirlSummonDotCheck();
  ClearGrids(*lobby);
  auto& click = PartOf<ProcessButtonClickPart>(ui);

  if (eng::Object* mission = NewItem(ui, *lobby, Grid::normal)) {
    PartOf<ProcessButtonDailyMissionPart>(ui).Menu_DailyMission = mission->handle();
    ui::SetSpriteAt(mission, "IconLobby", "LobbyDailyMission");
    // The two fixed icons have no menu row to take a caption from.
    ui::SetLabelAt(mission, "IconText", TextManager::Instance().GetString("PB_TEXT_LOBBY_DAILYMISSION"));
  }
  // The list hangs under the lobby and not in a grid, so ClearGrids leaves it alone. It is made
  // once and merely hidden again on later builds.
  if (!PartOf<ProcessButtonDailyMissionPart>(ui).Menu_DailyMissionList.alive()) {
    if (eng::Object* list = core.GetPrefabsBase("LobbyMenu/DailyMission", lobby, false)) {
      PartOf<ProcessButtonDailyMissionPart>(ui).Menu_DailyMissionList = list->handle();
    }
  }
  SetActive(PartOf<ProcessButtonDailyMissionPart>(ui).Menu_DailyMissionList.get(), false);
  if (eng::Object* charge = NewItem(ui, *lobby, Grid::purchase)) {
    LobbyMenuStateOf(ui).Menu_ChargeReward = charge->handle();
    ui::SetSpriteAt(charge, "IconLobby", "LobbyIconChargeReward");
    for (const char* part : {"GradeTab", "FXSpecial", "FXPower"}) ui::ShowAt(charge, part, false);
    click.AddOnClickEvent(charge, "OpenDailyPackage", std::string("1"), std::string());
  }
  if (eng::Object* hunting = NewItem(ui, *lobby, Grid::special)) {
    LobbyMenuStateOf(ui).LobbyBanner = hunting->handle();
    hunting->set_name("LobbyHuntingBanner");
    ui::SetSpriteAt(hunting, "IconLobby", "LobbyHunting");
    ui::SetLabelAt(hunting, "IconText", TextManager::Instance().GetString("PB_TEXT_LOBBY_SEARCHING"));
    const int64_t killing = player.Data_int[Int::killing_search];
    // Lit while any of the three daily counts is above 0, or while killing_search is in use and
    // within the limit. With a limit of 5, a value of 5 lights it, while 6 and -1 do not.
    const bool dot = player.Data_int[Int::dailyhuntingcount] > 0 || player.Data_int[Int::dailyhuntingcount2] > 0 ||
                     player.Data_int[Int::dailyhuntingcount3] > 0 ||
                     (killing != -1 &&
                      Int64Or(GameDataManager::Killingtimetemplate(1, GameDataManager::Killingtimetemplate_::maxcount)) >= killing);
    ui::ShowAt(hunting, "Dot", dot);
    click.AddOnClickEvent(hunting, "ChangeUIClick", UIState::searching);
  }

  // Built once per menu so that all rows share one reading of the clocks and the player's
  // purchases.
  MenuBuild build(ui);
  for (int32_t row = 1; row < GameDataManager::lobbymenu.Rows(); ++row) {
    // The first row without an action type ends the menu, so a gap in the table hides everything
    // after it.
    if (Cell(row, Col::actiontype).empty()) break;
    if (std::optional<Placed> placed = build.Judge(row)) Place(ui, *lobby, *placed);
  }

  if (eng::Object* special = LobbyMenuStateOf(ui).Menu_SpecialPackage.get()) {
    ui::TryShowAt(special, "Dot", PartOf<ProcessButtonRedPointPart>(ui).CheckPremiumPackageReddot());
  }
  for (const char* name : kGridNames) {
    eng::Object* grid = lobby->find(name);
    // Laid out once after the loop, when each grid has all its table rows, instead of once per
    // item.
    if (auto* layout = grid != nullptr ? grid->get<eng::ui::Grid>() : nullptr) layout->reposition();
  }
  SetActive(core.LobbyrankingeventBanner.get(), true);
  if (eng::Object* mission = PartOf<ProcessButtonDailyMissionPart>(ui).Menu_DailyMission.get()) {
    if (auto* icon = mission->find<eng::ui::Widget>("IconLobby")) icon->set_color({});
    ui::ShowAt(mission, "Dot", PartOf<ProcessButtonRedPointPart>(ui).GetRedPointInfo(RP::dailymission));
    // The icon and the sprite inside the list are bound to the same call, so either one works as
    // the button.
    click.AddOnClickEvent(mission, "click_lobbyetc", int32_t{1});
    if (eng::Object* list = PartOf<ProcessButtonDailyMissionPart>(ui).Menu_DailyMissionList.get()) {
      click.AddOnClickEvent(list->find("Mission/Back/Sprite"), "click_lobbyetc", int32_t{1});
    }
  }
  // These calls come after the rows are placed, so the handles they may reach belong to this build
  // and not to items destroyed at its start. The red points come last and so also cover what the
  // two offers add.
  PartOf<ProcessButtonDailyMissionPart>(ui).updatedailymission();
  PartOf<ProcessButtonLobbyMenuOffersPart>(*this).PlaceSpecialPricePackage();
  PartOf<ProcessButtonLobbyMenuOffersPart>(*this).PlaceVipBonusTimer();
  PartOf<ProcessButtonRedPointPart>(ui).updateredpoint();
  PartOf<ProcessButtonRedPointPart>(ui).OnOffRedPoint();
}
