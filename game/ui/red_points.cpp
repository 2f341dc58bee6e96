/*
 * Works out which notification dots are lit and pushes them onto the lobby, menu, world-map and
 * combat screens. updateredpoint turns the player's counters, flag texts and template tables into
 * the shared flags in redpointinfo, and OnOffRedPoint later copies those flags onto the screen
 * objects, so a refresh needs the first before the second. specialGirlSummonDotCheck fills a
 * separate map of summon dots, of which updateredpoint reads only whether it is empty.
 * CheckPremiumPackageReddot stands apart: it answers from per-account settings kept on the device.
 * Access to other screens goes through optional hooks in Features().redDots, which are tested
 * before they are called.
 */
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/services/settings_store.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/data/util_codec.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_manager_premium_packages_part.h"
#include "game/net/server_start_date.h"
#include "game/net/game_platform.h"
#include "game/net/request_kinds.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace {

using RP = ProcessButtonRedPointPart::redpointtype_;
using Menu = ProcessButtonRedPointPart::menulobbytype;
using Spot = ProcessButtonRedPointPart::worldMapType;
using Combat = ProcessButtonRedPointPart::CombatSelectType;
using Int = PlayerSlotKinds::ST_characterdata_int;
using Str = PlayerSlotKinds::ST_characterdata_string;
using T = Totalpacket_type;
// Seconds in a day. It is added straight to devicetime values, so those have to count in seconds
// too.
constexpr int64_t kDay = 86400;

using net::Int64Or;

// Builds "server_account_name", so two accounts on one device, or one account on two servers, keep
// separate settings. Reads and writes must both go through this key or they miss each other.
std::string AccountKey(std::string_view name) {
  return FileManager::ServerID + "_" + FileManager::id + "_" + std::string(name);
}

// Gives empty text when there is no settings store, so callers treat that like a setting that was
// never written.
std::string Setting(std::string_view name) {
  return GamePlatform::settings != nullptr ? GamePlatform::settings->get_text(AccountKey(name)) : std::string();
}

// Badges are set with the silent look-up: a closed screen or a template without the badge
// is skipped, since screens that are not built yet have no badge objects.

// The world-map spot's "On" child, while its screen is open.
void WorldMapDot(ProcessButton& ui, Spot spot, bool flag) {
  // The hook is optional; while it is unset the dot is left as it is.
  if (const auto& dot = Features().redDots.worldMapDot) dot(ui, Idx(spot), flag);
}

void CombatDot(ProcessButton& ui, Combat kind, bool flag) {
  if (const auto& dot = Features().redDots.combatDot) dot(ui, Idx(kind), flag);
}

// Gives the live map, not a copy: specialGirlSummonDotCheck writes through this pointer. Key g (1
// to 5) lists the payable summon steps of a group and key g * 100 holds one later stage. Null when
// the hook is unset.
std::map<int32_t, std::vector<std::string>>* SummonDots(ProcessButton& ui) {
  const auto& dots = Features().redDots.summonDots;
  return dots ? dots(ui) : nullptr;
}

// The `AchievemissionTemplate` row of an achievement type and its current type value; 0 when none.
int32_t AchieveId(int32_t type, int64_t value) {
  using Col = GameDataManager::AchievemissionTemplate_;
  const auto& table = GameDataManager::AchievemissionTemplate;
  // Cells are compared as text, so a cell "05" would not match the number 5.
  const std::string wantedType = std::to_string(type);
  const std::string wantedValue = std::to_string(value);
  for (int32_t row = 1; row < table.Rows(); ++row) {
    // The scan starts at row 1 and takes the first empty id as the end of the table, so a gap in
    // the ids hides the rows below it.
    if (table(row, Col::id).empty()) break;
    if (table(row, Col::type) == wantedType && table(row, Col::typevalue) == wantedValue) {
      return static_cast<int32_t>(Int64Or(table(row, Col::id)));
    }
  }
  return 0;
}

// Type and count slots of achievement n (1 to 20).
std::pair<Int, Int> AchieveSlots(int32_t n) {
  // The slots lie in three separate blocks of type/count pairs: n = 1 gives 70 and 71, n = 5 gives
  // 78 and 79, n = 6 gives 90 and 91, n = 10 gives 98 and 99, n = 11 gives 180 and 181, n = 20
  // gives 198 and 199.
  const int32_t base = n <= 5 ? 70 + (n - 1) * 2 : n <= 10 ? 90 + (n - 6) * 2 : 180 + (n - 11) * 2;
  return {static_cast<Int>(base), static_cast<Int>(base + 1)};
}

// Today's daily mission of a number: the row whose day type is today (Sunday 1) and
// whose type value is the number; 0 when none.
int32_t DailyMissionRow(int32_t number) {
  using Col = GameDataManager::dailymissionTemplate_;
  const auto& table = GameDataManager::dailymissionTemplate;
  const std::string day = std::to_string(ProcessButtonContentPart::GetCurrentDay());
  const std::string wanted = std::to_string(number);
  for (int32_t row = 1; row < table.Rows(); ++row) {
    if (table(row, Col::id).empty()) break;
    // Returns the row number and not the id cell, because the caller reads the goal by row.
    if (table(row, Col::daytype) == day && table(row, Col::typevalue) == wanted) return row;
  }
  return 0;
}

// Stops at the first achievement whose count has reached its goal; one is enough for the dot.
bool AchieveDone(const playerinfo& p) {
  using Col = GameDataManager::AchievemissionTemplate_;
  for (int32_t n = 1; n <= 20; ++n) {
    const auto [typeSlot, countSlot] = AchieveSlots(n);
    const int32_t id = AchieveId(n, p.Data_int[typeSlot]);
    // The id from AchieveId serves as the row here, so the table must keep each id equal to its
    // row number. Id 0 means no matching row and is passed over before the goal is read.
    if (id != 0 && p.Data_int[countSlot] >= Int64Or(GameDataManager::AchievemissionTemplate(id, Col::needvalue))) {
      return true;
    }
  }
  return false;
}

// The dot has two independent causes: a mission that stands at its goal, or a point box that is
// still closed and already paid for with mission points.
bool DailyMissionReady(const playerinfo& p) {
  using Col = GameDataManager::dailymissionTemplate_;
  for (int32_t n = 1; n <= 18; ++n) {
    // The counters sit in two blocks: n = 1 to 13 maps to slots 110 to 122, and n = 14 to 18 to
    // slots 537 to 541.
    const Int slot = static_cast<Int>(n <= 13 ? 109 + n : 523 + n);
    const int32_t row = DailyMissionRow(n);
    // Needs an exact match, so a counter that has moved off the goal value gives no dot. The -1 is
    // the fallback for a goal that is not a number.
    if (p.Data_int[slot] == Int64Or(GameDataManager::dailymissionTemplate(row, Col::needvalue), -1)) return true;
  }
  const std::string& boxes = p.Data_string[Str::binary_dailymissionbox];
  for (int32_t i = 1; i <= 5; ++i) {
    // Box i is character i - 1 of the text, and '0' marks it as not taken. A box past the end of
    // the text counts as not available here.
    const bool open = static_cast<size_t>(i - 1) < boxes.size() && boxes[static_cast<size_t>(i - 1)] == '0';
    // A box without a readable point goal gets the largest number, which keeps it out of reach
    // instead of free.
    const int64_t need = Int64Or(GameDataManager::dailymissionreward(i, GameDataManager::dailymissionreward_::getpoint),
                                INT64_MAX);
    if (open && need <= p.Data_int[Int::dailymissionpoint]) return true;
  }
  return false;
}

// Lights for either of two causes: a reward row of the running event that is paid for and not
// taken, or a charge-reward page not visited for a day. Without the package-type hook, or when it
// gives null, the first cause is skipped and the second still counts.
bool DailyChargeReady(ProcessButton& ui, const playerinfo& p) {
  const auto& packageType = Features().redDots.dailyPackageType;
  const std::string* eventType = packageType ? packageType(ui) : nullptr;
  bool ready = false;
  if (eventType != nullptr) {
    using Col = GameDataManager::dailypackage_;
    const auto& table = GameDataManager::dailypackage;
    // The controller's field, not the schedule cell: it falls back to the template index and
    // keeps what the admin set.
    const std::string& type = *eventType;
    const std::string& taken = p.Data_string[Str::dailycharge];
    for (int32_t row = 1; row < table.Rows() && !ready; ++row) {
      if (table(row, Col::index).empty()) break;
      if (table(row, Col::type) != type) continue;
      // Rows that need more crystals than were charged today are passed over; an unreadable price
      // counts as unreachable.
      if (Int64Or(table(row, Col::needdia), INT64_MAX) > p.Data_int[Int::dailychargecrystal]) continue;
      const int64_t at = Int64Or(table(row, Col::todayindex), -1);
      // A position that is missing or past the end of the text counts as not taken. With the text
      // "11", position 1 is taken, while position 2 is beyond the two characters and lights the
      // dot.
      ready = at < 0 || static_cast<size_t>(at) >= taken.size() || taken[static_cast<size_t>(at)] != '1';
    }
  }
  const auto& chargeShown = Features().redDots.chargeRewardShown;
  if (chargeShown && chargeShown(ui)) {
    const std::string visited = Setting("DailyChargeReward");
    const auto when = devicetime::Parse(visited);
    // No stored visit lights the dot at once; otherwise it returns 86400 seconds after the visit,
    // not at midnight. Text that is present but not a date does not light it.
    if (visited.empty() || (when && *when + kDay <= devicetime::Now())) ready = true;
  }
  return ready;
}

// Looks for a shop entry that costs "0" and still has purchases left in the store of the running
// schedule. No schedule means no dot.
bool DiaShopReady(const ProcessButton& ui, const playerinfo& p) {
  const auto& scheduleOf = Features().redDots.rankingSchedule;
  const std::string schedule = scheduleOf ? scheduleOf(ui) : std::string();
  if (schedule.empty()) return false;
  using Col = GameDataManager::dailyStoreEvent_;
  const auto& table = GameDataManager::dailyStoreEvent;
  // The schedule text is a row number; that row names the store type whose entries are checked
  // below.
  const std::string type(
      GameDataManager::rankingeventschedule(Int64Or(schedule),
                                            GameDataManager::rankingeventschdule_::dailyStore));
  const std::vector<std::string> counts = net::SplitCopy(p.Data_string[Str::dailyStoreEvent], '#');
  for (int32_t row = 1; row < table.Rows(); ++row) {
    if (table(row, Col::index).empty()) break;
    if (table(row, Col::type) != type || table(row, Col::tabtype) == "1") continue;
    if (table(row, Col::pricetype) != "3" || table(row, Col::pricevalue) != "0") continue;
    const int64_t at = Int64Or(table(row, Col::typeindex), -1);
    // The bought counts are a '#' list indexed by typeindex, and a position the list does not
    // reach counts as 0 bought. With "1#0", typeindex 2 and a limit of 1, that is 0 < 1, so the
    // dot lights.
    const int64_t bought = at >= 0 && static_cast<size_t>(at) < counts.size() ? Int64Or(counts[static_cast<size_t>(at)]) : 0;
    if (bought < Int64Or(table(row, Col::limitcount))) return true;
  }
  return false;
}

// Reads '&'-separated entries of '#'-separated fields, where the second field is a '*' list of
// reward states and a "1" lights the dot. In "7#0*1&0#1" the first entry has a "1" and gives true;
// the second would be skipped because its first field is "0".
bool PeriodEventReady(const playerinfo& p) {
  for (const std::string& entry : net::SplitCopy(p.Data_string[Str::PeriodEventReward], '&')) {
    const std::vector<std::string> fields = net::SplitCopy(entry, '#');
    if (fields[0].empty() || fields[0] == "0" || fields.size() < 2) continue;
    for (const std::string& part : net::SplitCopy(fields[1], '*')) {
      if (part == "1") return true;
    }
  }
  return false;
}

// The package offers' badge switch: field 3 of the setting begins with the number 1.
}  // namespace

// Drops the write when redpointinfo has not been created or the index is past its end, so callers
// need no check of their own, but a flag set too early is lost.
void ProcessButtonRedPointPart::SetRedPointInfo(redpointtype_ type, bool flag) {
  const auto at = static_cast<size_t>(Idx(type));
  if (redpointinfo && at < redpointinfo->size()) (*redpointinfo)[at] = flag;
}

// A flag that cannot be looked up reads as off.
bool ProcessButtonRedPointPart::GetRedPointInfo(redpointtype_ type) const {
  const auto at = static_cast<size_t>(Idx(type));
  return redpointinfo && at < redpointinfo->size() && (*redpointinfo)[at];
}

// Recomputes the flags that the player's data can decide. It changes no screen object;
// OnOffRedPoint does that.
void ProcessButtonRedPointPart::updateredpoint() {
  ProcessButton& ui = ControllerOf(*this);
  GameManager* game = LiveGameManager();
  // Created once and then kept, so flags this method does not compute, such as postbox or guild,
  // survive a refresh. It has to come before the first SetRedPointInfo, which would otherwise drop
  // its write.
  if (!redpointinfo) redpointinfo.emplace();
  // Cleared up front because the steps below only ever turn this flag on.
  SetRedPointInfo(RP::DailySchedule, false);
  // These four requests go out before the check for a game controller, so they are sent even when
  // the local flags cannot be refreshed.
  PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(T::FAQ_Reddot, "", "", false);
  PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(T::GetAllWorldMapForRedPoint, "", "", false);
  PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(T::UpdateCookieMarketRedPoint, "", "", false);
  PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(T::GetAllPvPForRedPoint, "", "", false);
  if (game == nullptr) {
    eng::log_warning("ProcessButton: no game controller; red dots keep their flags");
    return;
  }
  const playerinfo& p = Player(*game);

  const int64_t searchMax = Int64Or(GameDataManager::systemdataTemplate(GameDataManager::systemdataid::searchrewardmax,
                                                                       GameDataManager::systemdataTemplate_::value1));
  // Open means the slot holds -1 and the count has not reached its maximum.
  const bool searchOpen = p.Data_int[Int::killing_search] == -1 && p.Data_int[Int::searchcount] != searchMax;
  // Open with a hunting count of 0 turns the dot off. Open with a count of 1 lights it from guide
  // mission 22 on and leaves the schedule flag alone. Not open follows the same mission rule and
  // also lights the schedule flag, whatever the mission.
  if (searchOpen && p.Data_int[Int::dailyhuntingcount] < 1) {
    SetRedPointInfo(RP::killing_search, false);
  } else {
    SetRedPointInfo(RP::killing_search, p.Data_int[Int::guidemission_curid] >= 22);
    if (!searchOpen) SetRedPointInfo(RP::DailySchedule, true);
  }

  SetRedPointInfo(RP::achieve, AchieveDone(p));
  SetRedPointInfo(RP::relation, !p.inventory_girl.empty());
  SetRedPointInfo(RP::dailymission, DailyMissionReady(p));

  SetRedPointInfo(RP::adventure, p.Data_int[Int::adventurekey] >= 1);
  // A second cause on top of the key: 25 stones with at least one '0' left in the box text. It can
  // only add to the flag set above, and it also lights the daily schedule.
  if (p.Data_int[Int::adventurestone] >= 25 &&
      p.Data_string[Str::binary_adventurebox].find('0') != std::string::npos) {
    SetRedPointInfo(RP::adventure, true);
    SetRedPointInfo(RP::DailySchedule, true);
  }

  SetRedPointInfo(RP::dailycharge, false);
  SetRedPointInfo(RP::dailycharge, DailyChargeReady(ui, p));

  const std::string& first = p.Data_string[Str::binary_firstflags];
  // Either of the first two characters being '0' is enough; an empty text gives no dot.
  SetRedPointInfo(RP::store, (first.size() > 1 && first[1] == '0') || (!first.empty() && first[0] == '0'));
  SetRedPointInfo(RP::diashop, DiaShopReady(ui, p));
  SetRedPointInfo(RP::gachashop, p.Data_int[Int::dailygacha] >= 1 || p.Data_int[Int::gachaitem] >= 1 ||
                                     p.Data_int[Int::AccessoryGacha] >= 1);
  // Reads back the dailymission flag, so it must stay after the line that sets it.
  SetRedPointInfo(RP::home, !PartOf<ProcessButtonContentPart>(ui).GetCurrentDimentionCrack().empty() || GetRedPointInfo(RP::dailymission));
  SetRedPointInfo(RP::PeriodEvent, PeriodEventReady(p));

  const auto& pantiDot = Features().redDots.adminPantiDot;
  // One answer from the hook drives the four Panti badges together; without the hook they go off.
  const bool panti = pantiDot && pantiDot(ui, 3);
  for (RP kind : {RP::realPanti, RP::purePanti, RP::GoldPanti, RP::CopperPanti}) SetRedPointInfo(kind, panti);
  const auto* summon = SummonDots(ui);
  // Uses the map as it stands. specialGirlSummonDotCheck is not run from here, so it has to run
  // first for the answer to be current.
  SetRedPointInfo(RP::PrivateItem, summon != nullptr && !summon->empty());
}

// Copies the stored flags to the open screens without recomputing them, apart from lobby_menu,
// which it derives here. Does nothing until redpointinfo exists.
void ProcessButtonRedPointPart::OnOffRedPoint() {
  ProcessButton& ui = ControllerOf(*this);
  if (!redpointinfo) return;
  const playerinfo* game = Player();
  eng::Object* lobby = PartOf<ProcessButtonCorePart>(ui).MainUIObj[0].get();
  auto on = [this](RP kind) { return GetRedPointInfo(kind); };
  // A collecting flag: cleared here, then turned on by postbox, achieve or killing_search below.
  // Without the reset it would stay lit after the last of them went off.
  SetRedPointInfo(RP::lobby_menu, false);

  ui::TryShowAt(lobby, "LobbyBottom/BtnDate/On", on(RP::relation));
  WorldMapDot(ui, Spot::dailyreward, on(RP::dailyreward));
  WorldMapDot(ui, Spot::facegram, on(RP::facegram));
  // The album's killing-time flag is written after the album's own, so it decides.
  WorldMapDot(ui, Spot::facegram, on(RP::killing_facegram));
  SetMenuReddot(Menu::fedex, on(RP::postbox));
  if (on(RP::postbox)) SetRedPointInfo(RP::lobby_menu, true);
  SetMenuReddot(Menu::achieve, on(RP::achieve));
  if (on(RP::achieve)) SetRedPointInfo(RP::lobby_menu, true);
  // killing_search gets no dot of its own in this method; it shows through lobby_menu, and just
  // while the lobby object exists.
  if (on(RP::killing_search) && lobby != nullptr) SetRedPointInfo(RP::lobby_menu, true);
  ui::TryShowAt(lobby, "LobbyBottom/BtnLobby/On", on(RP::home));
  ui::TryShowAt(lobby, "LobbyBottom/BtnBattle/On", on(RP::adventure));
  if (eng::Object* map = PartOf<ProcessButtonScreensPart>(ui).WorldMapMainObj.get()) ui::TryShowAt(map, "Scroll/Texture/Guild/Sprite", on(RP::guild));
  ui::TryShowAt(lobby, "BtnGuild/Dot", on(RP::guild));
  // The menu entry covers both charge pages, while each page has its own dot in the package
  // window, so either page alone lights the menu.
  const bool charge = on(RP::dailycharge) || on(RP::dailyChargeContinuity);
  SetMenuReddot(Menu::charge, charge);
  ui::TryShowAt(PartOf<ProcessButtonScreensPart>(ui).dailypackageobj.get(), "Day/RedOn", on(RP::dailycharge));
  SetMenuReddot(Menu::vipshop, on(RP::gachashop));
  SetMenuReddot(Menu::store, on(RP::store));
  ui::TryShowAt(lobby, "LobbyBottom/BtnExchange/On", on(RP::diashop));
  ui::TryShowAt(PartOf<ProcessButtonScreensPart>(ui).dailypackageobj.get(), "Continuity/RedOn", on(RP::dailyChargeContinuity));
  SetMenuReddot(Menu::worldMap, on(RP::worldMap));
  WorldMapDot(ui, Spot::LegendlDungeon, on(RP::LegendlDungeon));
  SetMenuReddot(Menu::PeriodEvent, on(RP::PeriodEvent));
  SetMenuReddot(Menu::realPanti, on(RP::realPanti));
  WorldMapDot(ui, Spot::picnic, on(RP::picnic));
  WorldMapDot(ui, Spot::dimentionCrack, on(RP::dimentionCrack));
  WorldMapDot(ui, Spot::studyRoom, on(RP::studyRoom));
  SetMenuReddot(Menu::noticemessage, on(RP::noticemessage));
  WorldMapDot(ui, Spot::DirtyFight, on(RP::dirtyfight));
  CombatDot(ui, Combat::pvpRemain, on(RP::pvpRemain));
  CombatDot(ui, Combat::pvpTotalRemain, on(RP::pvpTotalRemain));
  CombatDot(ui, Combat::adventure, on(RP::CombatSelect_Adventure));
  WorldMapDot(ui, Spot::cookieShop, on(RP::cookiemarket));
  SetMenuReddot(Menu::PurePanti, on(RP::purePanti));
  SetMenuReddot(Menu::GoldPanti, on(RP::GoldPanti));
  WorldMapDot(ui, Spot::hallOfFame, on(RP::hallOfFame));
  SetMenuReddot(Menu::DarkGirl, on(RP::PrivateItem));
  if (lobby != nullptr && game != nullptr) {
    const playerinfo& p = *game;
    // Hidden only while both limits hold: grade 6 at level 79 hides the dot, while grade 7 at
    // level 10 or grade 6 at level 80 shows it. Without a player the dot is left untouched.
    const bool hidden = p.Data_int[Int::vipTotalcrystallastgrade] <= 6 && p.Data_int[Int::lv] < 80;
    ui::TryShowAt(lobby, "DailyScheduleTab/Dot", on(RP::DailySchedule) && !hidden);
  }
  WorldMapDot(ui, Spot::dirtyfightTotal, on(RP::dirtyfightTotal));
  WorldMapDot(ui, Spot::onePunchTotal, on(RP::onePunchTotal));
  ui::TryShowAt(PartOf<ProcessButtonScreensPart>(ui).combatSelectObj.get(), "Pvp/Dot3", on(RP::pvpRemain_new));
  SetMenuReddot(Menu::CopperPanti, on(RP::CopperPanti));
}

// Finds the menu entry through a hook and switches its "Dot" child; an entry that is not found is
// skipped.
void ProcessButtonRedPointPart::SetMenuReddot(menulobbytype type, bool flag) {
  ProcessButton& ui = ControllerOf(*this);
  const auto& entryOf = Features().redDots.lobbyMenuEntry;
  if (eng::Object* element = entryOf ? entryOf(ui, Idx(type)) : nullptr) ui::TryShowAt(element, "Dot", flag);
  // The world map also has a button directly on the lobby, which is switched even when the menu
  // entry was not found.
  if (type == Menu::worldMap) ui::TryShowAt(PartOf<ProcessButtonCorePart>(ui).MainUIObj[0].get(), "LobbyMenu_worldmap/On", flag);
}

// Despite its name it sets nothing; it just reports whether an event record has something to show.
bool ProcessButtonRedPointPart::setMainEventReddot() const {
  const playerinfo* game = Player();
  if (game == nullptr) return false;
  const auto& record = game->Data_rankingevent;
  // The record is read as four pairs, 0/1, 2/3, 4/5 and 6/7, a text and then a number. A text
  // other than "0" or a number above 0 in one pair is enough. The record must hold at least eight
  // entries.
  for (size_t i = 0; i < 8; i += 2) {
    if (!record[i].empty() && record[i] != "0") return true;
    if (Int64Or(record[i + 1]) > 0) return true;
  }
  return false;
}

// Rebuilds the summon map from the girls the player has and the goods they can pay with. A group
// gets either its payable summon steps or, for groups 1 to 3 once complete, one later stage.
void ProcessButtonRedPointPart::specialGirlSummonDotCheck() {
  ProcessButton& ui = ControllerOf(*this);
  auto* summon = SummonDots(ui);
  if (summon == nullptr) return;
  auto& dots = *summon;
  // Cleared before the player check, so losing the player leaves no old dots behind.
  dots.clear();
  const playerinfo* game = Player();
  if (game == nullptr) return;
  const playerinfo& p = *game;
  using Col = GameDataManager::darkgirltemplate_;
  using Switch = ProcessButtonContentPart::admin_Lobbymenu;
  // The order must match rows 1 to 5 of darkgirltemplate, because group g reads switches[g - 1]
  // together with row g.
  const Switch switches[] = {Switch::DimensionGirl, Switch::DarkGirl, Switch::CelestialGirl, Switch::Quor,
                             Switch::DevilGirl};
  // Columns are addressed by number: step k keeps its girl in column 3k, the kind of goods in 3k +
  // 1 and the price in 3k + 2. Step 1 uses 3, 4 and 5; step 6 uses 18, 19 and 20. Moving columns
  // in the table breaks this.
  auto cell = [](int32_t row, int32_t col) { return GameDataManager::darkgirltemplate(row, static_cast<Col>(col)); };
  auto canPay = [&ui](std::string_view kind, std::string_view price) {
    return PartOf<ProcessButtonContentPart>(ui).getintdatacountbygoodstype(kind) >= Int64Or(price, INT64_MAX);
  };
  for (int32_t g = 1; g <= 5; ++g) {
    const int64_t configured = Int64Or(PartOf<ProcessButtonContentPart>(ui).AdminLobbymenu(switches[g - 1]), 0);
    // A setting of 3 to 6 is taken as it is, 9 is cut to 6, and anything below 3 or unreadable
    // means the full 6 steps.
    const int32_t steps = configured >= 3 ? static_cast<int32_t>(std::min<int64_t>(configured, 6)) : 6;
    std::vector<std::string> listed;
    bool complete = true;
    int32_t counted = 0;
    for (int32_t k = 1; k <= steps; ++k) {
      const int64_t girl = Int64Or(cell(g, 3 * k));
      // A step without a girl is skipped and does not keep the group from being complete.
      if (girl == 0) continue;
      const int32_t state = p.HaveGirl2(static_cast<int32_t>(girl));
      if (state == 0) {
        complete = false;
        // In groups 1 to 3, steps 5 and 6 need all the steps before them counted: step 6 with 4
        // counted is not reachable, with 5 it is. Steps up to 4 and groups 4 and 5 have no such
        // condition.
        const bool reachable = g >= 4 || k <= 4 || counted >= k - 1;
        if (reachable && canPay(cell(g, 3 * k + 1), cell(g, 3 * k + 2))) listed.push_back(std::to_string(k));
      } else {
        ++counted;
        // State 2 counts toward the steps but still keeps the group from being complete, which
        // rules out the stage dot below.
        if (state == 2) complete = false;
      }
    }
    if (!listed.empty()) {
      dots[g] = std::move(listed);
      continue;
    }
    if (g > 3 || !complete) continue;
    // Stage 1 is the start for a group that has no progress entry yet.
    int64_t stage = 1;
    const std::string& info = p.Data_string[Str::GirlPrivateItemInfo];
    if (!info.empty()) {
      const std::string group(cell(g, Idx(Col::girlGroup)));
      for (const std::string& entry : net::SplitCopy(info, '*')) {
        const std::vector<std::string> parts = net::SplitCopy(entry, '_');
        if (parts.size() < 2 || parts[0] != group) continue;
        const int64_t done = Int64Or(parts[1]);
        // Progress runs in rounds of six, one round per counted girl. With 6 girls the end is 36:
        // 13 done gives stage 13 % 6 + 1 = 2, and 36 done gives 0, no dot.
        stage = done >= 6 * counted ? 0 : done % 6 + 1;
        break;
      }
    }
    // A stage is paid from the same columns as the summon step of that number, so stage 2 looks at
    // columns 7 and 8.
    if (stage > 0 && !canPay(cell(g, static_cast<int32_t>(3 * stage + 1)), cell(g, static_cast<int32_t>(3 * stage + 2)))) {
      stage = 0;
    }
    // Keys 100, 200 and 300 cannot collide with the group keys 1 to 5 in the same map.
    if (stage > 0) dots[g * 100] = {std::to_string(stage)};
  }
}

// Tells whether a package page deserves a badge. It is more than a query: it can rewrite page
// settings on the device and it uses up the pending reset date.
bool ProcessButtonRedPointPart::CheckPremiumPackageReddot() {
  ProcessButton& ui = ControllerOf(*this);
  GameManagerPremiumPackagesPart* game = LivePart<GameManagerPremiumPackagesPart>();
  if (game == nullptr) return false;
  int64_t slots[8] = {15, 8, 15, 15, 20, 20, 20, 25};
  const std::vector<std::string> fields = net::SplitCopy(game->admin_premiumShopInfo, '#');
  // The list overrides the defaults field by field; a missing or unreadable field keeps its
  // default. "10#x#12" gives 10, 8 and 12 for the first three slots.
  for (size_t i = 0; i < 8 && i < fields.size(); ++i) slots[i] = Int64Or(fields[i], slots[i]);
  struct Page {
    std::string_view key;
    size_t slot;
    std::string_view lobbyName;
  };
  static constexpr Page kPages[] = {
      {"eventPackage", 1, "EventPackage"},   {"diaPackage", 2, "DiamondPackage"},
      {"friendshipPackage", 3, "FriendshipPackage"}, {"darkPackage", 4, "DarkPackage"},
      {"legendPackage", 5, "LegendPackage"}, {"piecePackage", 7, "RiddlePackage"},
  };
  const auto opened = devicetime::Parse(ServerStartDate(ControllerOf(*game)));
  const std::string& resetText = game->admin_PremiumShopRedDotReset;
  // Empty or "0" means no reset is pending; "0" is also what this method writes back at the end.
  const auto reset = resetText.empty() || resetText == "0" ? std::nullopt : devicetime::Parse(resetText);
  const int64_t now = devicetime::Now();
  const auto& packagesOf = Features().redDots.lobbyPackages;
  const std::vector<std::string>* packages = packagesOf ? packagesOf(ui) : nullptr;
  bool badge = false;
  if (!opened) {
    eng::log_warning("ProcessButton: the server's opening date \"{}\" is not a date; no premium package badge",
                     ServerStartDate(ControllerOf(*game)));
  }
  for (const Page& page : kPages) {
    if (!opened) break;
    const int64_t days = slots[page.slot];
    // Negative days switch a page off. Otherwise it takes part once more than that many days have
    // passed since the opening; with 8 days, at exactly 8 * 86400 seconds it is still skipped.
    if (days < 0 || *opened + days * kDay >= now) continue;
    bool listed = false;
    if (packages != nullptr) {
      for (const std::string& name : *packages) listed = listed || name == page.lobbyName;
    }
    // A page whose package is already in the lobby list gives no badge here.
    if (listed) continue;
    const std::string key = "PremiumStore_" + std::string(page.key);
    std::string stored = Setting(key);
    if (reset) {
      // The stored text has three forms: empty or "0" for not seen, "1" for visited, or a date
      // written by an earlier reset. Each is compared with the new reset in its own way.
      bool stale = stored.empty() || stored == "0";
      if (!stale && stored == "1") {
        // The store writes the visit date with the page flag; an unreadable visit counts as seen.
        const auto visit = devicetime::Parse(Setting("PremiumStore"));
        stale = visit && *visit < *reset;
      } else if (!stale) {
        const auto seen = devicetime::Parse(stored);
        stale = !seen || *seen < *reset;
      }
      if (stale) {
        // Storing the reset date replaces the "1", so the badge comes back and lasts until "1" is
        // stored again. A later pass with the same reset finds this date not older and leaves it.
        stored = devicetime::DateText(*reset);
        if (GamePlatform::settings != nullptr) GamePlatform::settings->set_text(AccountKey(key), stored);
      }
    }
    // Anything but "1" counts as unseen, including a setting that was never written.
    if (stored != "1") badge = true;
  }
  // The reset is used up after one pass; from here on the dates stored per page carry it.
  game->admin_PremiumShopRedDotReset = "0";
  return badge;
}
