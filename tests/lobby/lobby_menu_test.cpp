/*
 * Runs the lobby menu build through a table of cases. Each case names menu rows, an optional
 * change to the world and the icons expected afterwards. The loop arranges the world, fills the
 * system table, then the menu table, builds the menu, runs a frame and compares the placed icons
 * as strings. Tables, server settings and player slots are shared by all cases, so what a case
 * changes is put back before the next one. The device clock stands at kNow, 08:00 on Friday 15
 * January 2027 in UTC, and the cases move around that moment.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/lookup_miss.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/lobby/lobby_menu_state.h"
#include "game/lobby/process_button_lobby_menu_part.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_manager_content_settings_part.h"
#include "game/net/game_manager_contents_on_off_part.h"
#include "game/net/game_manager_premium_packages_part.h"
#include "game/net/game_manager_server_start_part.h"
#include "game/lobby/game_manager_special_offers_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "held_clock_stage.h"
#include "support/harness/countdown_scene.h"
#include "support/ui_recorder.h"

namespace {

using GDM = GameDataManager;
using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;
using Col = GDM::lobbymenu_;
using Sys = GDM::systemdataTemplate_;
using test_support::SceneRow;

constexpr int64_t kDay = 86'400;
// The player stands exactly at this mission and at stage kStage, so a row asking for the same
// number shows and one asking for one more does not.
constexpr int32_t kGuide = 30;
constexpr int32_t kStage = 12;

// Writes a moment as the date text that the windows and the player's slots hold.
std::string Date(int64_t seconds) { return test_support::DateTimeText(seconds); }

// A menu row that shows for the test player unless a rule of its own hides it.
std::string MenuRow(const std::string& action, const std::string& value, const std::string& icon,
                    const std::string& guide = "1", const std::string& stage = "") {
  // The action type decides what a click does: 1 changes to the screen numbered in value 1, 2
  // sends the request of that number, and 3 hands type and value to clicklobbymenu. Guide "1" is
  // long passed at mission 30, and an empty stage sets no limit. MenuRow("1", "17", "LobbyMail")
  // is thus an icon that opens screen 17.
  return SceneRow(Col::max, {{Col::actiontype, action},
                             {Col::actionvalue1, value},
                             {Col::actionvalue2, stage},
                             {Col::iconname, icon},
                             {Col::needguidemission, guide},
                             {Col::displayEffect, "0"}});
}

// The menu build over the real stage and its templates, the device clock held.
class LobbyMenu : public HeldClockStage {
 protected:
  void SetUp() override {
    HeldClockStage::SetUp();
    Player().Data_int[Int::guidemission_curid] = kGuide;
    Player().Data_int[Int::adventurelimitstage] = kStage;
    Player().Data_int[Int::killing_search] = -1;
    // Every monthly charge bought and no power offer: row 11 stays away unless a case wants it.
    RestorePlayer();
    // The cases start from empty server settings, so a switch or window is present only where a
    // case writes it.
    PartOf<GameManagerContentSettingsPart>(game()).admin_lobbymenu.clear();
    PartOf<GameManagerPremiumPackagesPart>(game()).admin_realpantipackage.clear();
    PartOf<GameManagerContentsOnOffPart>(game()).admin_contentsOnOff.clear();
    PartOf<GameManagerSpecialOffersPart>(game()).admin_specialPricePackageData.clear();
  }
  // The tables are static and outlive the fixture, so rows left in them would feed later tests.
  // The held clock is dropped before the base class tears the stage down.
  void TearDown() override {
    // The grids are of different types, and the braced list needs a single one, hence the casts to
    // the shared base.
    for (GameGridBase* grid : {static_cast<GameGridBase*>(&GDM::lobbymenu), static_cast<GameGridBase*>(&GDM::systemdataTemplate),
                               static_cast<GameGridBase*>(&GDM::billingTemplate), static_cast<GameGridBase*>(&GDM::attendanceReward),
                               static_cast<GameGridBase*>(&GDM::rotationPackage), static_cast<GameGridBase*>(&GDM::GrowthPowerPackage)}) {
      grid->Reset();
    }
    devicetime::SetSource(nullptr);
    GameStageFixture::TearDown();
  }

 public:
  // The cases arrange the world through these.
  using HeldClockStage::game;
  using HeldClockStage::ui;
  // The qualified name is needed: inside the class, plain Player would find this member and not
  // the free function.
  playerinfo& Player() { return ::Player(game()); }
  // Puts back the slots the cases change.
  void RestorePlayer() {
    // "1" marks a charge as bought. The icon follows the first one that isn't: with only Superior
    // cleared, the third in this list, the case expects LobbyIconMonthlyPack2, counted from 0.
    for (Str s : {Str::newMonthCharge, Str::newMonthChargeDeluxe, Str::newMonthChargeSuperior,
                  Str::newMonthChargePrestige, Str::newMonthChargeNobless}) {
      Player().Data_string[s] = "1";
    }
    // Empty texts keep the packages away that need data of their own; row 67, for example, places
    // nothing while the rotation text is empty.
    for (Str s : {Str::powerMonthCharge1, Str::zeroPackageStartDate, Str::rotationPackage, Str::GrowthPowerPackage,
                  Str::AttendanceReward}) {
      Player().Data_string[s].clear();
    }
    Player().userRankPoint.clear();
  }
  eng::Object& Lobby() { return *PartOf<ProcessButtonCorePart>(ui()).MainUIObj[0].get(); }

  // Fills the menu table: the listed rows, and rows that never show in the gaps below the
  // last, so the table runs on to it.
  void FillMenu(const std::map<int, std::string>& rows) {
    std::vector<std::pair<int, std::string>> all;
    // The map is sorted by id, so its last entry has the highest one. Without rows the loop
    // doesn't run and the table is filled with none.
    const int last = rows.empty() ? 0 : rows.rbegin()->first;
    for (int id = 1; id <= last; ++id) {
      const auto it = rows.find(id);
      // A filler needs an action type, because an empty one ends the table, and an empty guide
      // mission, which keeps it hidden. A case with only row 83 gets 82 fillers before it.
      all.emplace_back(id, it != rows.end() ? it->second : MenuRow("1", "10", "Filler", ""));
    }
    ASSERT_TRUE(tables.Fill(GDM::lobbymenu, all));
  }

  // The placed icons, grid by grid: "grid sprite [dot] clicks"; the three fixed icons left out.
  std::vector<std::string> Placed() {
    // The result follows the order of the grids below and of the children within each, so a case
    // has to list its expected icons in that order too. An entry reads like "package PantiReal dot
    // " followed by the click bindings.
    std::vector<std::string> out;
    const std::pair<const char*, const char*> grids[] = {{"LobbyNormalItemGrid", "normal"},
                                                         {"LobbySpecialItemGrid", "special"},
                                                         {"LobbyPurchaseItemGrid", "purchase"},
                                                         {"LobbyPackageItemGrid", "package"}};
    for (const auto& [path, name] : grids) {
      eng::Object* grid = Lobby().find(path);
      // A grid that isn't there counts as one without children.
      for (size_t i = 0; grid != nullptr && i < grid->child_count(); ++i) {
        eng::Object& item = *grid->child(i);
        // The package icons draw on their own "IconPackage".
        eng::Object* iconObj = eng::probe(item, "IconLobby");
        if (iconObj == nullptr) iconObj = item.try_find("IconPackage");
        // An item without an icon or sprite is reported as "?", so it shows up as a mismatch and
        // isn't dropped.
        const auto* sprite = iconObj != nullptr ? iconObj->get<eng::ui::Sprite>() : nullptr;
        const std::string icon = sprite != nullptr ? sprite->sprite_name() : "?";
        // These three come with no case's rows and would otherwise have to be listed in every
        // expectation.
        if (icon == "LobbyDailyMission" || icon == "LobbyIconChargeReward" || icon == "LobbyHunting") continue;
        const eng::Object* dot = item.try_find("Dot");
        // Both a missing dot and an inactive one count as no dot.
        out.push_back(std::string(name) + " " + icon + (dot != nullptr && dot->active_self() ? " dot " : " ") +
                      test_support::ClickBindings(&item));
      }
    }
    return out;
  }

  // Only collects the row. It reaches the game's table when the test fills systemdataTemplate
  // after the arrange step, so a call made later than that has no effect on the case.
  void System(GDM::systemdataid row, const std::vector<std::pair<Sys, std::string>>& cells) {
    systemRows.emplace_back(static_cast<int>(row), SceneRow(Sys::max, cells));
  }

  test_support::SceneTables tables;
  // Emptied at the start of each case, so the rows of one case don't add up with those of the
  // next.
  std::vector<std::pair<int, std::string>> systemRows;
};

// One case of the menu build. The key of a row is its table id, and that matters as much as its
// cells: several rules belong to a fixed id, such as 18 for the lunch package or 67 for the
// rotation.
struct MenuCase {
  const char* name;
  std::map<int, std::string> rows;
  // May be null when the rows alone make the case. The test body is a class derived from
  // LobbyMenu, and protected members can't be reached through a LobbyMenu reference there, so what
  // an arrange uses has to be public.
  std::function<void(LobbyMenu&)> arrange;
  // The exact list, in order; an empty one means that nothing but the fixed icons may be placed.
  std::vector<std::string> placed;
};

// Many cases come in pairs on either side of a limit, so a changed comparison makes one of the two
// fail. The lunch package, for example, is tested at 08:00 with the hours 8 to 10, where it shows,
// and with 6 to 8, where it is gone: the start counts and the end doesn't.
TEST_F(LobbyMenu, PlacesTheRowsTheRulesAllow) {
  // A window is written "start,end". This one runs from a day before the held moment to a day
  // after it, while the closed one starts only tomorrow.
  const std::string open = Date(kNow - kDay) + "," + Date(kNow + kDay);
  const std::string closed = Date(kNow + kDay) + "," + Date(kNow + 2 * kDay);
  // Rows 19, 42, 47, 55 and 65 with every window of `admin_realpantipackage` open.
  const std::map<int, std::string> panti = {{19, MenuRow("1", "48", "PantiReal")},  {42, MenuRow("1", "87", "PantiPure")},
                                            {47, MenuRow("1", "98", "PantiT")},     {55, MenuRow("1", "109", "PantiSilver")},
                                            {65, MenuRow("1", "122", "PantiCopper")}};
  // Joins twenty equal windows with '#'. The place in the text picks the package: the window in
  // field 0 is the one the real panti waits for, and the mini panti cases put theirs behind
  // sixteen '#', into field 16.
  const auto allWindows = [open](LobbyMenu& t) {
    std::string text;
    for (int i = 0; i < 20; ++i) text += (i == 0 ? "" : "#") + open;
    PartOf<GameManagerPremiumPackagesPart>(t.game()).admin_realpantipackage = text;
  };
  // Builds the 21 menu switches, fields 0 to 20, all "0" but the listed ones. switches({17, 18})
  // turns on the two of the pure and T panti case, and switches({}) writes a text in which none is
  // on.
  const auto switches = [](std::vector<int> set) {
    return [set](LobbyMenu& t) {
      std::vector<std::string> fields(21, "0");
      for (int i : set) fields[static_cast<size_t>(i)] = "1";
      std::string text;
      // Testing for an empty text is enough to find the first field, because each field holds a
      // character.
      for (const auto& f : fields) text += (text.empty() ? "" : "#") + f;
      PartOf<GameManagerContentSettingsPart>(t.game()).admin_lobbymenu = text;
    };
  };
  // Runs a and then b. Neither may be null, since calling an empty std::function throws.
  const auto both = [](std::function<void(LobbyMenu&)> a, std::function<void(LobbyMenu&)> b) {
    return [a, b](LobbyMenu& t) { a(t); b(t); };
  };
  // Replaces the held clock for one case; the loop sets kNow again before the next one.
  const auto clockAt = [](int64_t moment) { return [moment](LobbyMenu&) { devicetime::SetSource([moment] { return moment; }); }; };
  // 18 January 2027 is a Monday. The cases probe 21:59:59, 22:00:00 and 23:59:59, which is 7200 -
  // 1 seconds later, and the same hour on Tuesday.
  const int64_t monday2200 = devicetime::FromCivil(2027, 1, 18, 22);
  // Growth packages of types 2 and 3 (billing type 8), a row of each below the player's power.
  const auto growth = [](std::string claimed) {
    // The claimed text parts types with '&', a type from its steps with '#', and steps with '*'.
    // "2#1*1&3#1" has both steps of type 2 and the one of type 3 claimed, so the icon goes. In
    // "2#1*0&3#1" the second step of type 2 is open, so it stays.
    return [claimed](LobbyMenu& t) {
      using B = GDM::billingTemplate_;
      using G = GDM::GrowthPowerPackage_;
      // A failed ASSERT_TRUE leaves only this lambda, not the test, so the case then goes on to
      // its comparison.
      ASSERT_TRUE(t.tables.Fill(GDM::billingTemplate, {{1, SceneRow(B::max, {{B::index, "1"}, {B::type, "8"}, {B::subtype, "2"}})},
                                                       {2, SceneRow(B::max, {{B::index, "2"}, {B::type, "8"}, {B::subtype, "3"}})}}));
      // Row 1 is of type 3 and row 2 of type 2, so the order of the rows differs from that of the
      // types.
      ASSERT_TRUE(t.tables.Fill(GDM::GrowthPowerPackage, {{1, SceneRow(G::max, {{G::index, "1"}, {G::type, "3"}, {G::power, "10"}})},
                                                          {2, SceneRow(G::max, {{G::index, "2"}, {G::type, "2"}, {G::power, "500"}})}}));
      PartOf<GameManagerPremiumPackagesPart>(t.game()).admin_realpantipackage = "x";
      // One above the 500 that type 2 asks for, and far above the 10 of type 3, so power holds
      // back neither type.
      t.Player().userRankPoint = "501";
      t.Player().Data_string[Str::GrowthPowerPackage] = claimed;
    };
  };
  // The server opened `daysAgo` days ago; its opening event lasts 14 days from server 1 on.
  const auto openEvent = [](int64_t daysAgo, bool serverDot, bool once) {
    // Captured by value, because the returned function runs long after the parameters are gone.
    return [=](LobbyMenu& t) {
      // Value 1 is the length in days. An opening 13 days ago is still within the 14, so the icon
      // becomes OpenEventIcon and leads to screen 129. After 15 days the row's own icon and screen
      // 62 are back.
      t.System(GDM::systemdataid::ServerOpenEventData, {{Sys::value1, "14"}, {Sys::value2, "OpenEventIcon"}, {Sys::value5, "1"}});
      PartOf<GameManagerServerStartPart>(t.game()).admin_serverStartDate = Date(kNow - daysAgo * kDay);
      // Either flag alone is enough for the dot: one case lights it with the server's flag,
      // another with the once flag.
      LobbyMenuStateOf(t.ui()).LobbyEventIconReddot = serverDot;
      PartOf<ProcessButtonCorePart>(t.ui()).LobbyEventReddotOnce = once;
    };
  };

  // The number after UI_STATE is normally the row's value 1. Where a rule replaces the target, it
  // differs: row 9 holds 62 but opens 129 during the server-open event, and row 67 holds 124 but
  // opens 130 for the return package.
  const MenuCase cases[] = {
      {"a row needs the guide mission it names, no more",
       {{3, MenuRow("1", "17", "LobbyMail", std::to_string(kGuide))},
        {4, MenuRow("1", "21", "LobbyAchieve", std::to_string(kGuide + 1))}},
       nullptr,
       {"normal LobbyMail delayChangeUI(none, enum ProcessButton::UI_STATE 17, text \"\")"}},
      {"a row needs the stage it names, no more",
       {{5, MenuRow("1", "14", "LobbyVip", "1", std::to_string(kStage))},
        {6, MenuRow("1", "23", "LobbyPvp", "1", std::to_string(kStage + 1))}},
       nullptr,
       {"special LobbyVip delayChangeUI(none, enum ProcessButton::UI_STATE 14, text \"\")"}},
      {"an empty action type ends the table",
       {{3, MenuRow("1", "17", "LobbyMail")}, {4, MenuRow("", "", "LobbyAchieve")}, {5, MenuRow("1", "14", "LobbyVip")}},
       nullptr,
       {"normal LobbyMail delayChangeUI(none, enum ProcessButton::UI_STATE 17, text \"\")"}},
      {"without a panti switch the real panti shows with its dot", panti, allWindows,
       {"package PantiReal dot delayChangeUI(none, enum ProcessButton::UI_STATE 48, text \"\")"}},
      {"the pure panti switch wins over the T panti switch", panti, both(allWindows, switches({17, 18})),
       {"package PantiPure dot delayChangeUI(none, enum ProcessButton::UI_STATE 87, text \"\")"}},
      {"the copper panti switch wins over the silver one and keeps the template's dot", panti,
       both(allWindows, switches({19, 20})),
       {"package PantiCopper delayChangeUI(none, enum ProcessButton::UI_STATE 122, text \"\")"}},
      {"the chosen panti row waits for its own window", panti,
       both([closed](LobbyMenu& t) { PartOf<GameManagerPremiumPackagesPart>(t.game()).admin_realpantipackage = std::string(closed) + "#x"; }, switches({})),
       {}},
      {"the lunch package from exactly +value1 hours",
       {{18, MenuRow("1", "47", "LunchPackage")}},
       [](LobbyMenu& t) { t.System(GDM::systemdataid::LunchPackageTime, {{Sys::value1, "8"}, {Sys::value2, "10"}}); },
       {"package LunchPackage delayChangeUI(none, enum ProcessButton::UI_STATE 47, text \"\")"}},
      {"the lunch package gone at exactly +value2 hours",
       {{18, MenuRow("1", "47", "LunchPackage")}},
       [](LobbyMenu& t) { t.System(GDM::systemdataid::LunchPackageTime, {{Sys::value1, "6"}, {Sys::value2, "8"}}); },
       {}},
      {"the market's default window opens on Monday at 22:00", {{44, MenuRow("1", "88", "LobbyMarket")}},
       clockAt(monday2200), {"package LobbyMarket delayChangeUI(none, enum ProcessButton::UI_STATE 88, text \"\")"}},
      {"the market's default window includes its end at midnight", {{44, MenuRow("1", "88", "LobbyMarket")}},
       clockAt(monday2200 + 7200 - 1), {"package LobbyMarket delayChangeUI(none, enum ProcessButton::UI_STATE 88, text \"\")"}},
      {"the market is closed a second before", {{44, MenuRow("1", "88", "LobbyMarket")}}, clockAt(monday2200 - 1), {}},
      {"the market is closed on Tuesday", {{44, MenuRow("1", "88", "LobbyMarket")}}, clockAt(monday2200 + kDay), {}},
      {"the zero package while its days last on a later server",
       {{83, MenuRow("1", "130", "ZeroPackage")}},
       [](LobbyMenu& t) {
         // Value 1 is the length in days and value 4 the server number that this server has to be
         // above. Six days after the start lie within the 7.
         t.System(GDM::systemdataid::ZeroPackageData, {{Sys::value1, "7"}, {Sys::value4, "0"}});
         t.Player().Data_string[Str::zeroPackageStartDate] = Date(kNow - 6 * kDay);
       },
       {"package ZeroPackage delayChangeUI(none, enum ProcessButton::UI_STATE 130, text \"\")"}},
      {"the zero package after its days",
       {{83, MenuRow("1", "130", "ZeroPackage")}},
       [](LobbyMenu& t) {
         t.System(GDM::systemdataid::ZeroPackageData, {{Sys::value1, "7"}, {Sys::value4, "0"}});
         // Eight days after the start are past the 7, with the server condition still met.
         t.Player().Data_string[Str::zeroPackageStartDate] = Date(kNow - 8 * kDay);
       },
       {}},
      {"the zero package on a server not above the least",
       {{83, MenuRow("1", "130", "ZeroPackage")}},
       [](LobbyMenu& t) {
         // The package started just now, so only the server number can hide it: this server is not
         // above 1.
         t.System(GDM::systemdataid::ZeroPackageData, {{Sys::value1, "7"}, {Sys::value4, "1"}});
         t.Player().Data_string[Str::zeroPackageStartDate] = Date(kNow);
       },
       {}},
      {"the return package replaces the rotation icon",
       {{67, MenuRow("1", "124", "LobbyRotation")}},
       [](LobbyMenu& t) {
         // The same data that hides row 83 turns row 67 into the return icon, though no rotation
         // text is set.
         t.System(GDM::systemdataid::ZeroPackageData, {{Sys::value1, "7"}, {Sys::value4, "1"}});
         t.Player().Data_string[Str::zeroPackageStartDate] = Date(kNow);
       },
       {"purchase LobbyIconPurchaseReturn delayChangeUI(none, enum ProcessButton::UI_STATE 130, text \"\")"}},
      {"the rotation package of its row",
       {{67, MenuRow("1", "124", "LobbyRotation")}},
       [](LobbyMenu& t) {
         using R = GDM::rotationPackage_;
         // The table holds only row 2. The rotation began yesterday, so field 2 of the text,
         // counted from 0, names the package: "2".
         ASSERT_TRUE(t.tables.Fill(GDM::rotationPackage,
                                   {{2, SceneRow(R::Max, {{R::index, "2"}, {R::grade, "3"}, {R::icon, "RotationGold"}, {R::time, "7"}})}}));
         t.Player().Data_string[Str::rotationPackage] = Date(kNow - kDay) + "#x#2#3";
       },
       {"purchase RotationGold delayChangeUI(none, enum ProcessButton::UI_STATE 124, text \"\")"}},
      {"no rotation data, no rotation icon", {{67, MenuRow("1", "124", "LobbyRotation")}}, nullptr, {}},
      {"a rotation not started yet shows field 3's package",
       {{67, MenuRow("1", "124", "LobbyRotation")}},
       [](LobbyMenu& t) {
         using R = GDM::rotationPackage_;
         // Here only row 3 exists, so the icon can come from nowhere but field 3. The start lies a
         // day ahead, and until then the next package is shown.
         ASSERT_TRUE(t.tables.Fill(GDM::rotationPackage,
                                   {{3, SceneRow(R::Max, {{R::index, "3"}, {R::grade, "1"}, {R::icon, "RotationNext"}, {R::time, "7"}})}}));
         t.Player().Data_string[Str::rotationPackage] = Date(kNow + kDay) + "#x#2#3";
       },
       {"purchase RotationNext delayChangeUI(none, enum ProcessButton::UI_STATE 124, text \"\")"}},
      {"a rotation not started yet with three fields has no package to cover",
       {{67, MenuRow("1", "124", "LobbyRotation")}},
       [](LobbyMenu& t) { t.Player().Data_string[Str::rotationPackage] = Date(kNow + kDay) + "#x#2"; },
       {}},
      {"the growth package at a power above a row of its type", {{75, MenuRow("1", "128", "")}}, growth(""),
       {"package LobbyIconDefault delayChangeUI(none, enum ProcessButton::UI_STATE 128, text \"\")"}},
      {"the growth package of the next type once every step of the first is claimed", {{75, MenuRow("1", "128", "")}},
       growth("2#1*1"), {"package LobbyIconDefault delayChangeUI(none, enum ProcessButton::UI_STATE 128, text \"\")"}},
      {"the growth package gone once every type is claimed", {{75, MenuRow("1", "128", "")}}, growth("2#1*1&3#1"), {}},
      {"the growth package waits while a step is open", {{75, MenuRow("1", "128", "")}}, growth("2#1*0&3#1"),
       {"package LobbyIconDefault delayChangeUI(none, enum ProcessButton::UI_STATE 128, text \"\")"}},
      {"the attendance icon of its row, lit for a day before today",
       {{64, MenuRow("1", "121", "")}},
       [](LobbyMenu& t) {
         using A = GDM::attendanceReward_;
         ASSERT_TRUE(t.tables.Fill(GDM::attendanceReward, {{3, SceneRow(A::Max, {{A::index, "3"}, {A::iconName, "Attend3"}})}}));
         // Field 1 names row 3, which supplies the icon the menu row leaves empty. Yesterday's
         // date lights the dot.
         t.Player().Data_string[Str::AttendanceReward] = Date(kNow - kDay) + "#3";
       },
       {"purchase Attend3 dot delayChangeUI(none, enum ProcessButton::UI_STATE 121, text \"\")"}},
      {"an attendance text without its row index places nothing",
       {{64, MenuRow("1", "121", "")}},
       [](LobbyMenu& t) { t.Player().Data_string[Str::AttendanceReward] = Date(kNow - kDay); },
       {}},
      {"the event icon opens the server-open event while it runs, lit by the server", {{9, MenuRow("1", "62", "LobbyEvent")}},
       openEvent(13, true, false), {"purchase OpenEventIcon dot delayChangeUI(none, enum ProcessButton::UI_STATE 129, text \"\")"}},
      {"the event icon keeps its own screen after the opening days", {{9, MenuRow("1", "62", "LobbyEvent")}},
       openEvent(15, false, false), {"purchase LobbyEvent delayChangeUI(none, enum ProcessButton::UI_STATE 62, text \"\")"}},
      {"the event icon lit once after yesterday's 21:59:59", {{9, MenuRow("1", "62", "LobbyEvent")}},
       openEvent(15, false, true), {"purchase LobbyEvent dot delayChangeUI(none, enum ProcessButton::UI_STATE 62, text \"\")"}},
      {"the mini panti off this server's range",
       {{56, MenuRow("1", "110", "MiniPanti")}},
       [open](LobbyMenu& t) { PartOf<GameManagerPremiumPackagesPart>(t.game()).admin_realpantipackage = std::string(16, '#') + open + ",5:9"; },
       {}},
      {"the mini panti on this server's range",
       {{56, MenuRow("1", "110", "MiniPanti")}},
       [open](LobbyMenu& t) {
         // The limited-bonus test switched off: the fixture player holds the bonus goods.
         PartOf<GameManagerPremiumPackagesPart>(t.game()).admin_realpantipackage = std::string(16, '#') + open + ",1:9##0&1";
       },
       {"package MiniPanti dot delayChangeUI(none, enum ProcessButton::UI_STATE 110, text \"\")"}},
      {"the monthly pack shows the first charge not bought",
       {{11, MenuRow("1", "3", "LobbyIconMonthlyPack")}},
       [](LobbyMenu& t) { t.Player().Data_string[Str::newMonthChargeSuperior].clear(); },
       {"purchase LobbyIconMonthlyPack2 delayChangeUI(none, enum ProcessButton::UI_STATE 3, text \"\")"}},
      {"the monthly pack turns into the power pack the player's power reaches",
       {{11, MenuRow("1", "3", "LobbyIconMonthlyPack")}},
       [](LobbyMenu& t) {
         // The eight '#' put "1,9" into field 8.
         PartOf<GameManagerSpecialOffersPart>(t.game()).admin_specialPricePackageData = "########1,9";
         // The limits are 100, 200 and 300. A power of 200 is exactly at the second and below the
         // third.
         t.System(GDM::systemdataid::powerMonthPackage, {{Sys::value1, "100"}, {Sys::value2, "200"}, {Sys::value3, "300"}});
         t.Player().Data_string[Str::powerMonthCharge1] = "1";
         LobbyMenuStateOf(t.ui()).myMaxpoint = 200;
       },
       {"purchase LobbyIconPowerPackage delayChangeUI(none, enum ProcessButton::UI_STATE 125, text \"\")"}},
      {"a request row and a link row",
       {{3, MenuRow("2", "44", "LobbyRequest")}, {4, MenuRow("3", "1", "LobbyCafe")}},
       nullptr,
       {"normal LobbyRequest sendtotalpacket(enum Totalpacket_type 44, text \"\", text \"\", bool false)",
        "normal LobbyCafe clicklobbymenu(text \"3\", text \"1\")"}},
  };
  // The order within a round matters: reset the flags and the clock, arrange, fill the tables,
  // build, compare, put back.
  for (const MenuCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before may have moved the clock, and the windows of most cases are written around
    // kNow.
    devicetime::SetSource([] { return kNow; });
    systemRows.clear();
    PartOf<ProcessButtonCorePart>(ui()).LobbyEventReddotOnce = false;
    LobbyMenuStateOf(ui()).LobbyEventIconReddot = false;
    // Kept so that both texts can be put back after the comparison, whatever the case writes into
    // them.
    const std::string lobbymenu = PartOf<GameManagerContentSettingsPart>(game()).admin_lobbymenu, realpanti = PartOf<GameManagerPremiumPackagesPart>(game()).admin_realpantipackage;
    if (c.arrange) c.arrange(*this);
    // Has to follow the arrange step, which is what collects these rows.
    ASSERT_TRUE(tables.Fill(GDM::systemdataTemplate, systemRows));
    FillMenu(c.rows);
    PartOf<ProcessButtonLobbyMenuPart>(ui()).initMenu();
    // A frame runs between the build and the reading of the grids.
    step(1);
    EXPECT_EQ(Placed(), c.placed);
    // From here on the round undoes what an arrange may have changed. A start date left behind,
    // for example, would keep the opening event running in later cases.
    RestorePlayer();
    PartOf<GameManagerContentSettingsPart>(game()).admin_lobbymenu = lobbymenu;
    PartOf<GameManagerPremiumPackagesPart>(game()).admin_realpantipackage = realpanti;
    PartOf<GameManagerServerStartPart>(game()).admin_serverStartDate.clear();
    PartOf<GameManagerSpecialOffersPart>(game()).admin_specialPricePackageData.clear();
    // Back to 0, so that a later case doesn't inherit the power that brings up the power pack.
    LobbyMenuStateOf(ui()).myMaxpoint = 0;
    // Only some cases fill these four tables, and their rows would otherwise still be there for
    // the cases that expect none.
    for (GameGridBase* grid : {static_cast<GameGridBase*>(&GDM::billingTemplate), static_cast<GameGridBase*>(&GDM::attendanceReward),
                               static_cast<GameGridBase*>(&GDM::rotationPackage), static_cast<GameGridBase*>(&GDM::GrowthPowerPackage)}) {
      grid->Reset();
    }
  }
}

}  // namespace
