/*
 * Drives the red-dot flags and the badges they light on a running game stage. The tests set player
 * fields, table rows, server settings, stored visits or raw reply headers, then call
 * updateredpoint, which computes flags and sends requests, or OnOffRedPoint, which carries the
 * flags over to badge objects on the screens. Several tests write single flags into redpointinfo
 * themselves, so the drawing half is checked apart from the computing half. The wall clock is
 * pinned because some badges depend on elapsed days or on the hour. Cases of one table share a
 * stage, so whatever a case does not overwrite carries into the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <memory>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "engine/services/settings_store.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/events/process_button_event_dots_part.h"
#include "game/events/running_events.h"
#include "game/lobby/lobby_menu_state.h"
#include "game/lobby/process_button_market_played_part.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/worldmap/game_manager_open_schedule_part.h"
#include "game/net/game_manager_premium_packages_part.h"
#include "game/net/game_manager_server_start_part.h"
#include "game/net/game_platform.h"
#include "game/shop/packages/process_button_premium_store_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"
#include "support/harness/reply_entry.h"

namespace {

using RP = ProcessButtonRedPointPart::redpointtype_;
using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;
using GDM = GameDataManager;
using test_support::GridRows;

// Holds a pinned clock, a snapshot of the player and helpers to build screens, read badges and
// reach the stored settings. The helpers go through the stage, so they work only once the base
// SetUp has run.
class RedDots : public GameStageFixture {
 protected:
  // The base goes first: the clock is put into its world and the snapshot is taken from its
  // player. The date matters to the tests below, which give visits, reset dates and opening dates
  // relative to 16 December 2026, 10:00.
  void SetUp() override {
    GameStageFixture::SetUp();
    SetNow(devicetime::FromCivil(2026, 12, 16, 10, 0));
    m_saved = std::make_unique<playerinfo>(Player());
  }

  // Replaces the whole clock instead of moving it, so a test can jump to an earlier time as easily
  // as to a later one. Seconds are scaled up because the clock counts in microseconds.
  void SetNow(int64_t seconds) {
    world().set_wall_clock(std::make_unique<eng::ManualWallClock>(seconds * eng::k_micros_per_second, false));
  }
  // The leading :: reaches the free function; without it the name would find this method again,
  // which takes no argument.
  playerinfo& Player() { return ::Player(game()); }
  // The player as the user data left it.
  void RestorePlayer() {
    // Just these three containers come back. Server settings, stored texts and the flags are not
    // part of the snapshot, so a case that changes them must leave them fit for the next one or be
    // followed by one that sets them again.
    Player().Data_int = m_saved->Data_int;
    Player().Data_string = m_saved->Data_string;
    Player().inventory_girl = m_saved->inventory_girl;
  }
  // Slot 0 of the main screens. The result may be null, which is why tests that build on it assert
  // first.
  eng::Object* Lobby() { return PartOf<ProcessButtonCorePart>(ui()).MainUIObj[0].get(); }
  // A null root, a path that does not exist and a hidden object all give false. An expected false
  // therefore does not prove that the badge exists; an expected true proves both that it exists
  // and that it is on.
  bool Shown(eng::Object* root, const std::string& path) {
    eng::Object* obj = root != nullptr ? root->try_find(path) : nullptr;
    return obj != nullptr && obj->active_self();
  }
  // A screen of badge objects at the given paths, all hidden, with no template behind it.
  eng::Object& Screen(const std::string& name, const std::vector<std::string>& badges) {
    eng::Object& root = world().create(name);
    for (const std::string& path : badges) {
      // Each path is walked from the root again. For "Pvp/Panel/Dot2" after "Pvp/Panel/Dot", the
      // walk finds Pvp and Panel already there and creates Dot2 alone.
      eng::Object* at = &root;
      size_t start = 0;
      // The end of the text counts as a last separator. "Dot" gives slash 3, the part "Dot" and
      // start 4, which is past size 3 and ends the loop.
      while (start <= path.size()) {
        // find returns npos when no slash is left; the min turns that into the path's length, so
        // the substr and the next start stay in range.
        const size_t slash = std::min(path.find('/', start), path.size());
        const std::string part = path.substr(start, slash - start);
        // Looking before creating keeps paths with a common beginning under one parent. Creating
        // blindly would leave two objects of the same name, and a later lookup could land on the
        // wrong one.
        eng::Object* next = at->try_find(part);
        at = next != nullptr ? next : &at->create_child(part);
        start = slash + 1;
      }
      // After the walk, at stands on the last part, so the badge is hidden and its parents are
      // left as they were created.
      at->set_active(false);
    }
    return root;
  }
  // The key is built from the server id and the id at the moment of the call, as in Store below.
  // Both must use the same prefix, or a test would read back something other than what it wrote.
  std::string Stored(const std::string& name) {
    return GamePlatform::settings->get_text(FileManager::ServerID + "_" + FileManager::id + "_" + name);
  }
  void Store(const std::string& name, const std::string& value) {
    GamePlatform::settings->set_text(FileManager::ServerID + "_" + FileManager::id + "_" + name, value);
  }

  // A full copy taken once in SetUp and never written afterwards, so it can be restored from any
  // number of times.
  std::unique_ptr<playerinfo> m_saved;
  GridRows m_rows;
};

// With redpointinfo empty, a set is dropped, a get answers false and drawing must simply get
// through. The update is what creates the flags, and from then on a set holds.
TEST_F(RedDots, FlagsDoNotExistBeforeTheFirstUpdate) {
  PartOf<ProcessButtonRedPointPart>(ui()).redpointinfo.reset();
  PartOf<ProcessButtonRedPointPart>(ui()).SetRedPointInfo(RP::guild, true);
  EXPECT_FALSE(PartOf<ProcessButtonRedPointPart>(ui()).GetRedPointInfo(RP::guild));
  PartOf<ProcessButtonRedPointPart>(ui()).OnOffRedPoint();
  PartOf<ProcessButtonRedPointPart>(ui()).updateredpoint();
  // Still false after the update: the early set was lost, not kept for later. It also shows that
  // the update itself does not light the guild flag here.
  EXPECT_FALSE(PartOf<ProcessButtonRedPointPart>(ui()).GetRedPointInfo(RP::guild));
  PartOf<ProcessButtonRedPointPart>(ui()).SetRedPointInfo(RP::guild, true);
  EXPECT_TRUE(PartOf<ProcessButtonRedPointPart>(ui()).GetRedPointInfo(RP::guild));
}

// Player state -> the flags the update computes from it.
TEST_F(RedDots, ThePlayerStateDecidesTheComputedFlags) {
  using Ach = GDM::AchievemissionTemplate_;
  // One achievement of type value 7 that needs a count of 5. The two achievement cases below put 7
  // into the player's type index and a count of 5 or 4 beside it, one on each side of the limit.
  m_rows.Fill(GDM::AchievemissionTemplate,
              {GridRows::Row("1", Ach::max, {{Ach::type, "1"}, {Ach::typevalue, "7"}, {Ach::needvalue, "5"}})});
  using Box = GDM::dailymissionreward_;
  // A single mission box at 30 points, so the first character of the player's box flags is the one
  // that matters in the cases below.
  m_rows.Fill(GDM::dailymissionreward, {GridRows::Row("1", Box::max, {{Box::getpoint, "30"}})});
  // The flags list names just what a case vouches for; other flags may take any value without
  // failing it.
  struct Case {
    const char* name;
    std::function<void(playerinfo&, GameManager&)> setup;
    std::vector<std::pair<RP, bool>> flags;
  };
  const Case cases[] = {
      {"found girls wait for a date", [](playerinfo&, GameManager&) {}, {{RP::relation, true}}},
      {"no found girl", [](playerinfo& p, GameManager&) { p.inventory_girl.clear(); }, {{RP::relation, false}}},
      {"an achievement is done",
       [](playerinfo& p, GameManager&) {
         // The type index has to match the row's 7, otherwise the count would be held against no
         // achievement at all.
         p.Data_int[Int::achieve1Typeindex] = 7;
         p.Data_int[Int::achieve1count] = 5;
       },
       {{RP::achieve, true}}},
      {"an achievement short of its count",
       [](playerinfo& p, GameManager&) {
         p.Data_int[Int::achieve1Typeindex] = 7;
         // One below the needed 5, so a comparison that is off by one shows up here.
         p.Data_int[Int::achieve1count] = 4;
       },
       {{RP::achieve, false}}},
      {"a mission box can be opened, so the home badge too",
       [](playerinfo& p, GameManager&) {
         // The first character is 0, so box 1 has not been taken, and 30 points meet its 30
         // exactly. The other boxes are marked as taken to keep them out of the result.
         p.Data_string[Str::binary_dailymissionbox] = "01111";
         p.Data_int[Int::dailymissionpoint] = 30;
       },
       {{RP::dailymission, true}, {RP::home, true}}},
      {"a mission box already taken",
       [](playerinfo& p, GameManager&) {
         // The points still suffice; the changed first character alone turns the flag off.
         p.Data_string[Str::binary_dailymissionbox] = "11111";
         p.Data_int[Int::dailymissionpoint] = 30;
       },
       {{RP::dailymission, false}}},
      {"an adventure key",
       [](playerinfo& p, GameManager&) { p.Data_int[Int::adventurekey] = 1; },
       {{RP::adventure, true}}},
      {"enough stones for a closed adventure box",
       [](playerinfo& p, GameManager&) {
         // No keys, since a key lights the same flag by itself, as the case above shows. That
         // leaves the stones and the closed third box of "110" as the cause.
         p.Data_int[Int::adventurekey] = 0;
         p.Data_int[Int::adventurestone] = 25;
         p.Data_string[Str::binary_adventurebox] = "110";
       },
       {{RP::adventure, true}, {RP::DailySchedule, true}}},
      {"first purchase open",
       [](playerinfo& p, GameManager&) { p.Data_string[Str::binary_firstflags] = "10"; },
       {{RP::store, true}}},
      {"first purchases done",
       [](playerinfo& p, GameManager&) { p.Data_string[Str::binary_firstflags] = "11"; },
       {{RP::store, false}}},
      {"a free gacha", [](playerinfo& p, GameManager&) { p.Data_int[Int::dailygacha] = 1; }, {{RP::gachashop, true}}},
      {"a period reward waits",
       [](playerinfo& p, GameManager&) { p.Data_string[Str::PeriodEventReward] = "0#1&3#0*1"; },
       {{RP::PeriodEvent, true}}},
      {"a period reward of a closed event",
       [](playerinfo& p, GameManager&) { p.Data_string[Str::PeriodEventReward] = "0#1&#1*1&3#0*2"; },
       {{RP::PeriodEvent, false}}},
      {"the package offers' badge switch",
       [](playerinfo&, GameManager& g) { PartOf<GameManagerPremiumPackagesPart>(g).admin_realpantipackage = "a#b#c#1,0"; },
       {{RP::realPanti, true}, {RP::purePanti, true}, {RP::GoldPanti, true}, {RP::CopperPanti, true}}},
      {"the package offers without a switch",
       [](playerinfo&, GameManager& g) { PartOf<GameManagerPremiumPackagesPart>(g).admin_realpantipackage = ""; },
       {{RP::realPanti, false}, {RP::CopperPanti, false}}},
      {"the search reward is past the guide mission",
       [](playerinfo& p, GameManager&) {
         p.Data_int[Int::killing_search] = 0;
         p.Data_int[Int::guidemission_curid] = 22;
       },
       {{RP::killing_search, true}, {RP::DailySchedule, true}}},
      {"the search has nothing left today",
       [](playerinfo& p, GameManager&) {
         // Here the guide mission stands further on than the 22 of the case before, so it is the
         // search values, not the guide, that keep the flag off.
         p.Data_int[Int::killing_search] = -1;
         p.Data_int[Int::searchcount] = 1;
         p.Data_int[Int::dailyhuntingcount] = 0;
         p.Data_int[Int::guidemission_curid] = 30;
       },
       {{RP::killing_search, false}}},
  };
  for (const Case& c : cases) {
    // Restoring comes before the setup, so an achievement count or box string of one case cannot
    // light a flag in another. The package setting lives in the game, not the player, and is set
    // back by the case without a switch.
    RestorePlayer();
    c.setup(Player(), game());
    PartOf<ProcessButtonRedPointPart>(ui()).updateredpoint();
    for (const auto& [flag, on] : c.flags) {
      EXPECT_EQ(PartOf<ProcessButtonRedPointPart>(ui()).GetRedPointInfo(flag), on) << c.name << ": flag " << Idx(flag);
    }
  }
}

TEST_F(RedDots, TheUpdateAsksTheServerForItsBadgesInOrder) {
  // Marks the place in the request record, so what the stage sent while starting is not taken for
  // the update's own requests.
  const size_t from = RequestCount();
  PartOf<ProcessButtonRedPointPart>(ui()).updateredpoint();
  // A few frames let the queued requests go out before the record is read.
  step(3);
  const std::vector<std::string> sent = SentTotalpackets(from);
  const std::vector<std::string> expected{"312,,,", "101,,,", "242,,,", "156,,,"};
  // Must be fatal: the next line takes begin() + 4, which would run past the end of a shorter
  // list. Further requests after these four are allowed.
  ASSERT_GE(sent.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 4), expected);
}

// One flag on -> the badges it shows on the lobby, the world map, the combat choice and the
// daily package screen; every other badge stays hidden.
TEST_F(RedDots, EachFlagShowsItsBadges) {
  eng::Object& map = Screen("WorldMap", {"Check/On", "FaceGram/On", "Scroll/Texture/Legend/On",
                                         "Scroll/Texture/Sweetstore/On", "Scroll/Texture/Guild/Sprite",
                                         "TopIconPanel/OnePunch/On", "HallofFame/On"});
  eng::Object& combat = Screen("CombatSelect", {"Adventure/Dot", "Pvp/Panel/Dot", "Pvp/Panel/Dot2", "Pvp/Dot3"});
  eng::Object& daily = Screen("DailyPackage", {"Day/RedOn", "Continuity/RedOn"});
  eng::Object& charge = Screen("ChargeReward", {"Dot"});
  // The drawing code finds its screens through these holders, so the bare objects built above
  // stand in for the real screens without their templates.
  PartOf<ProcessButtonScreensPart>(ui()).WorldMapMainObj = &map;
  PartOf<ProcessButtonScreensPart>(ui()).combatSelectObj = &combat;
  PartOf<ProcessButtonScreensPart>(ui()).dailypackageobj = &daily;
  LobbyMenuStateOf(ui()).Menu_ChargeReward = &charge;
  // The server-wide PvP is open, so its badges show.
  PartOf<GameManagerServerStartPart>(game()).admin_serverStartDate = "2026-01-01 00:00:00";
  PartOf<GameManagerOpenSchedulePart>(game()).admin_contentsOpenTerms = "0#0";
  // The root is part of the identity, because a path such as "Dot" says nothing without its
  // screen.
  struct Where {
    eng::Object* root;
    const char* path;
  };
  eng::Object* lobby = Lobby();
  ASSERT_NE(lobby, nullptr);
  // The full list of badges watched. A badge named in a case but absent here would never be looked
  // at, so a new badge has to be added in both places.
  const std::vector<Where> all = {
      {lobby, "LobbyBottom/BtnDate/On"}, {lobby, "LobbyBottom/BtnLobby/On"}, {lobby, "LobbyBottom/BtnBattle/On"},
      {lobby, "LobbyBottom/BtnExchange/On"}, {lobby, "BtnGuild/Dot"}, {lobby, "LobbyMenu_worldmap/On"},
      {&map, "Check/On"}, {&map, "FaceGram/On"}, {&map, "Scroll/Texture/Legend/On"},
      {&map, "Scroll/Texture/Sweetstore/On"}, {&map, "Scroll/Texture/Guild/Sprite"}, {&map, "TopIconPanel/OnePunch/On"},
      {&map, "HallofFame/On"}, {&combat, "Adventure/Dot"}, {&combat, "Pvp/Panel/Dot"}, {&combat, "Pvp/Panel/Dot2"},
      {&combat, "Pvp/Dot3"}, {&daily, "Day/RedOn"}, {&daily, "Continuity/RedOn"}, {&charge, "Dot"}};
  // An empty list is a real expectation: the flag must light none of the watched badges.
  struct Case {
    RP flag;
    std::vector<Where> shown;
  };
  // The two charge flags share the Dot on the charge screen, and the guild flag reaches two
  // screens, so badges and flags are not paired one to one.
  const Case cases[] = {
      {RP::relation, {{lobby, "LobbyBottom/BtnDate/On"}}},
      {RP::home, {{lobby, "LobbyBottom/BtnLobby/On"}}},
      {RP::adventure, {{lobby, "LobbyBottom/BtnBattle/On"}}},
      {RP::diashop, {{lobby, "LobbyBottom/BtnExchange/On"}}},
      {RP::guild, {{lobby, "BtnGuild/Dot"}, {&map, "Scroll/Texture/Guild/Sprite"}}},
      {RP::worldMap, {{lobby, "LobbyMenu_worldmap/On"}}},
      {RP::dailyreward, {{&map, "Check/On"}}},
      {RP::killing_facegram, {{&map, "FaceGram/On"}}},
      // The album's own flag is overwritten by its killing-time flag.
      {RP::facegram, {}},
      {RP::LegendlDungeon, {{&map, "Scroll/Texture/Legend/On"}}},
      {RP::cookiemarket, {{&map, "Scroll/Texture/Sweetstore/On"}}},
      {RP::onePunchTotal, {{&map, "TopIconPanel/OnePunch/On"}}},
      {RP::hallOfFame, {{&map, "HallofFame/On"}}},
      {RP::CombatSelect_Adventure, {{&combat, "Adventure/Dot"}}},
      {RP::pvpRemain, {{&combat, "Pvp/Panel/Dot"}}},
      {RP::pvpTotalRemain, {{&combat, "Pvp/Panel/Dot2"}}},
      {RP::pvpRemain_new, {{&combat, "Pvp/Dot3"}}},
      {RP::dailycharge, {{&daily, "Day/RedOn"}, {&charge, "Dot"}}},
      {RP::dailyChargeContinuity, {{&daily, "Continuity/RedOn"}, {&charge, "Dot"}}},
      {RP::pvpTotalRemainCount, {}},
      {RP::store, {}},
  };
  for (const Case& c : cases) {
    // Starts from a fresh set with all flags off, so exactly one is on when the badges are drawn.
    PartOf<ProcessButtonRedPointPart>(ui()).redpointinfo.emplace();
    PartOf<ProcessButtonRedPointPart>(ui()).SetRedPointInfo(c.flag, true);
    // Nothing hides the badges between cases. The badge of the previous flag must be switched off
    // by this call, so the loop checks the turning off as well as the turning on.
    PartOf<ProcessButtonRedPointPart>(ui()).OnOffRedPoint();
    for (const Where& w : all) {
      bool expected = false;
      // One path is made a std::string on purpose: comparing two char pointers would compare
      // addresses, not text.
      for (const Where& s : c.shown) expected = expected || (s.root == w.root && std::string(s.path) == w.path);
      EXPECT_EQ(Shown(w.root, w.path), expected) << "flag " << Idx(c.flag) << ": " << w.root->name() << "/" << w.path;
    }
  }
}

TEST_F(RedDots, TheLobbyMenuBadgesAndTheirAggregate) {
  using Menu = GDM::lobbymenu_;
  // Two blank rows come first so that Mail and Deeds sit at rows 3 and 4, the numbers they carry
  // in their first field.
  std::vector<std::string> rows(4, GridRows::Row("", Menu::max, {}));
  rows[2] = GridRows::Row("3", Menu::max, {{Menu::label, "Mail"}, {Menu::label_key, "MENU_MAIL"}});
  rows[3] = GridRows::Row("4", Menu::max, {{Menu::label, "Deeds"}, {Menu::label_key, "MENU_DEEDS"}});
  // All four texts are the same, so it makes no difference which of them the menu picks.
  TextManager::Instance().stringTable["MENU_MAIL"] = {"Mail", "Mail", "Mail", "Mail"};
  TextManager::Instance().stringTable["MENU_DEEDS"] = {"Deeds", "Deeds", "Deeds", "Deeds"};
  m_rows.Fill(GDM::lobbymenu, {rows[0], rows[1], rows[2], rows[3]});
  eng::Object* grid = Lobby()->find("LobbyNormalItemGrid");
  ASSERT_NE(grid, nullptr);
  for (const char* label : {"Mail", "Deeds"}) {
    // The item's label shows the same text that the row's key gives in the string table, so the
    // row and its item can be brought together by text. The dot starts hidden.
    eng::Object& item = grid->create_child(label);
    item.create_child("IconText").add<eng::ui::Label>().set_text(label);
    item.create_child("Dot").set_active(false);
  }
  // The aggregate is the lobby_menu flag as it stands after drawing, not a badge object.
  struct Case {
    const char* name;
    RP flag;
    bool mail, deeds, aggregate;
  };
  const Case cases[] = {
      {"a mail waits", RP::postbox, true, false, true},
      {"an achievement is done", RP::achieve, false, true, true},
      {"the search reward waits", RP::killing_search, false, false, true},
      {"nothing for the menu", RP::relation, false, false, false},
  };
  for (const Case& c : cases) {
    PartOf<ProcessButtonRedPointPart>(ui()).redpointinfo.emplace();
    // The aggregate goes in as true, so the last case, which expects false, proves that drawing
    // works it out anew. The search reward shows the other side: it keeps the aggregate on
    // although neither of the two items lights up.
    PartOf<ProcessButtonRedPointPart>(ui()).SetRedPointInfo(RP::lobby_menu, true);
    PartOf<ProcessButtonRedPointPart>(ui()).SetRedPointInfo(c.flag, true);
    PartOf<ProcessButtonRedPointPart>(ui()).OnOffRedPoint();
    EXPECT_EQ(Shown(grid, "Mail/Dot"), c.mail) << c.name;
    EXPECT_EQ(Shown(grid, "Deeds/Dot"), c.deeds) << c.name;
    EXPECT_EQ(PartOf<ProcessButtonRedPointPart>(ui()).GetRedPointInfo(RP::lobby_menu), c.aggregate) << c.name;
  }
}

// The three cases stand around the two limits: VIP 6 with level 79 fails both, level 80 is enough
// at VIP 6, and VIP 7 is enough even at level 1.
TEST_F(RedDots, TheDailyScheduleBadgeWaitsForVipOrLevel) {
  struct Case {
    int64_t vip, level;
    bool shown;
  } cases[] = {{6, 79, false}, {6, 80, true}, {7, 1, true}};
  for (const Case& c : cases) {
    PartOf<ProcessButtonRedPointPart>(ui()).redpointinfo.emplace();
    PartOf<ProcessButtonRedPointPart>(ui()).SetRedPointInfo(RP::DailySchedule, true);
    // Both fields are written in every case, so no restore is needed between them. They must be in
    // place before the drawing call, which reads them.
    Player().Data_int[Int::vipTotalcrystallastgrade] = c.vip;
    Player().Data_int[Int::lv] = c.level;
    PartOf<ProcessButtonRedPointPart>(ui()).OnOffRedPoint();
    EXPECT_EQ(Shown(Lobby(), "DailyScheduleTab/Dot"), c.shown) << c.vip << " " << c.level;
  }
}

// A badge is written only onto an object that lives: closed screens and templates that lack
// the badge are skipped without a word.
TEST_F(RedDots, BadgesOfClosedOrBareScreensAreSkipped) {
  // The lobby entry's own red-dot requests answer first, while the world map is still whole.
  SettleRequests();
  // A living map without a single child, so any badge path looked up on it is missing.
  eng::Object& map = world().create("BareWorldMap");
  eng::Object& combat = Screen("GoneCombat", {"Adventure/Dot"});
  PartOf<ProcessButtonScreensPart>(ui()).WorldMapMainObj = &map;
  PartOf<ProcessButtonScreensPart>(ui()).combatSelectObj = &combat;
  // Destroyed after it was handed to the holder, which is how a closed screen looks to the drawing
  // code: the holder was set, the object is gone.
  combat.destroy();
  PartOf<ProcessButtonRedPointPart>(ui()).redpointinfo.emplace();
  // With every flag on, the drawing has a reason to write each badge it knows, including those on
  // the bare map and the closed combat screen.
  PartOf<ProcessButtonRedPointPart>(ui()).redpointinfo->fill(true);
  PartOf<ProcessButtonRedPointPart>(ui()).OnOffRedPoint();
  step();
  // A lit lobby badge shows that the pass did its work and was not cut short by the two unusable
  // screens.
  EXPECT_TRUE(Shown(Lobby(), "LobbyBottom/BtnDate/On"));
  // No children afterwards: a missing badge is left out, not created.
  EXPECT_EQ(map.child_count(), 0u);
}

TEST_F(RedDots, TheEventBannerBadgeOnlyComesOnBefore22ServerTime) {
  eng::Object* dot = Lobby()->find("EventBanner/Hunting/Reddot");
  ASSERT_NE(dot, nullptr);
  // before is the dot's state on entry and after the state expected. They differ only in the two
  // morning cases that have a reward or items.
  struct Case {
    const char* name;
    int hour, minute;
    bool reward, itemCount, before, after;
  } cases[] = {
      {"late evening: no change even with rewards", 22, 30, true, false, false, false},
      {"morning with a reward", 10, 0, true, false, false, true},
      {"morning with event items", 10, 0, false, true, false, true},
      {"morning with nothing: stays as it is", 10, 0, false, false, false, false},
      {"never switched off", 10, 0, false, false, true, true},
  };
  for (const Case& c : cases) {
    SetNow(devicetime::FromCivil(2026, 12, 16, c.hour, c.minute));
    // No gap between device and server, so the hour given in the case is the server's hour.
    PartOf<ProcessButtonCorePart>(ui()).ServerTimeGap = 0;
    PartOf<ProcessButtonRedPointPart>(ui()).redpointinfo.emplace();
    PartOf<ProcessButtonRedPointPart>(ui()).SetRedPointInfo(RP::rankingEventReward_guild, c.reward);
    // Any leftover count from the previous case would light the dot, so "0" is written explicitly
    // when the case has no items.
    Player().Data_rankingevent[0] = c.itemCount ? "3" : "0";
    dot->set_active(c.before);
    // This call can light the dot but does not put it out: in the last case nothing is waiting and
    // the dot that was on stays on.
    PartOf<ProcessButtonEventDotsPart>(ui()).setMainEventReddotMainLobby();
    EXPECT_EQ(dot->active_self(), c.after) << c.name;
  }
}

// Days since the server opened, the settings and the stored page visits -> the premium
// package badge and the stored values after; the reset date is applied once per load.
TEST_F(RedDots, ThePremiumPackageBadge) {
  // The endings of the stored keys, one per page, so a case can give all pages the same stored
  // value.
  const std::vector<std::string> pages = {"eventPackage", "diaPackage", "friendshipPackage",
                                          "darkPackage", "legendPackage", "piecePackage"};
  struct Case {
    const char* name;
    int days;                     // since the server opened
    std::string info, reset;      // admin_premiumShopInfo, admin_PremiumShopRedDotReset
    std::string visit;            // "{0}_{1}_PremiumStore"
    std::string stored;           // every page's stored value before
    bool badge;
    std::string eventAfter;       // the event page's stored value after
  };
  // A page becomes due once more days have passed than its slot says. With an empty second field
  // the default of 8 applies: 9 days light the badge, 8 do not. A visit on 12 December is later
  // than the reset date of the 10th and keeps the "1"; a visit on the 1st is earlier, so the date
  // replaces the "1" and the badge returns.
  const Case cases[] = {
      {"8 days: no page is due yet", 8, "", "", "", "", false, ""},
      {"9 days: the event page is due and unseen", 9, "", "", "", "", true, ""},
      {"every page seen", 30, "", "", "", "1", false, "1"},
      {"seen after the reset date: stays off", 30, "", "2026-12-10", "2026-12-12 23:59:59", "1", false, "1"},
      {"seen before the reset date: comes back", 30, "", "2026-12-10", "2026-12-01 23:59:59", "1", true,
       "2026-12-10"},
      {"a negative slot drops its page", 30, "15#-1#-1#-1#-1#-1#20#-1", "", "", "", false, ""},
      {"an empty field keeps its default", 9, "15##-1#-1#-1#-1#20#-1", "", "", "", true, ""},
      {"its default is 8 days", 8, "15##-1#-1#-1#-1#20#-1", "", "", "", false, ""},
  };
  for (const Case& c : cases) {
    SetNow(devicetime::FromCivil(2026, 12, 16, 10, 0));
    // The opening gets the same 10:00:00 as the pinned clock, so the difference is a whole number
    // of days. For 9 days it is 2026-12-07 10:00:00.
    PartOf<GameManagerServerStartPart>(game()).admin_serverStartDate =
        devicetime::DateText(devicetime::Now() - c.days * 86400) + " 10:00:00";
    PartOf<GameManagerPremiumPackagesPart>(game()).admin_premiumShopInfo = c.info;
    // Has to be set again in each case, because the check below leaves "0" here once it has dealt
    // with the date.
    PartOf<GameManagerPremiumPackagesPart>(game()).admin_PremiumShopRedDotReset = c.reset;
    PartOf<ProcessButtonPremiumStorePart>(ui()).LobbypackageList.clear();
    Store("PremiumStore", c.visit);
    for (const std::string& page : pages) Store("PremiumStore_" + page, c.stored);
    // Runs before the stored value is read, since the check itself may rewrite the pages' values.
    EXPECT_EQ(PartOf<ProcessButtonRedPointPart>(ui()).CheckPremiumPackageReddot(), c.badge) << c.name;
    EXPECT_EQ(Stored("PremiumStore_eventPackage"), c.eventAfter) << c.name;
    // "0" marks the reset as applied, and it is written even when no date was given.
    EXPECT_EQ(PartOf<GameManagerPremiumPackagesPart>(game()).admin_PremiumShopRedDotReset, "0") << c.name;
  }
  // A page the lobby already offers as a package carries no badge here.
  PartOf<GameManagerServerStartPart>(game()).admin_serverStartDate = "2026-11-01 00:00:00";
  // The server is 45 days old here, so the event page's 8 days in the second slot are long past.
  // The cases above show that the slots 15 and 20 alone give no badge, so the event page is the
  // one that the lobby's list has to hold back.
  PartOf<GameManagerPremiumPackagesPart>(game()).admin_premiumShopInfo = "15#8#-1#-1#-1#-1#20#-1";
  PartOf<ProcessButtonPremiumStorePart>(ui()).LobbypackageList = {"EventPackage", "DiamondPackage"};
  for (const std::string& page : pages) Store("PremiumStore_" + page, "");
  EXPECT_FALSE(PartOf<ProcessButtonRedPointPart>(ui()).CheckPremiumPackageReddot());
  // An opening date that is no date gives no badge.
  PartOf<ProcessButtonPremiumStorePart>(ui()).LobbypackageList.clear();
  // The settings and unseen pages stay as they were and the lobby's list is empty again, so the
  // unreadable date is the one thing left to keep the badge off.
  PartOf<GameManagerServerStartPart>(game()).admin_serverStartDate = "soon";
  EXPECT_FALSE(PartOf<ProcessButtonRedPointPart>(ui()).CheckPremiumPackageReddot());
}

TEST_F(RedDots, SpecialGirlSummonStepsThePlayerCanPay) {
  using Col = GDM::darkgirltemplate_;
  // Group 1: its steps cost goods 1 (the player's money); the first step's girl is owned, the
  // third is too dear.
  m_rows.Fill(GDM::darkgirltemplate,
              {GridRows::Row("1", Col::max,
                             {{Col::girlGroup, "101"}, {Col::rewardgirlid, "11"}, {Col::pricetype, "1"},
                              {Col::pricevalue, "10"}, {Col::rewardgirlid2, "6"}, {Col::pricetype2, "1"},
                              {Col::pricevalue2, "100"}, {Col::rewardgirlid3, "5"}, {Col::pricetype3, "1"},
                              {Col::pricevalue3, "999999999"}})});
  // Of the three steps, step 1 is cheap but its girl is owned, step 3 is not owned but costs
  // 999999999, and step 2 at 100 is both missing and payable. Hence the list holds "2" alone.
  PartOf<ProcessButtonRedPointPart>(ui()).specialGirlSummonDotCheck();
  // Counted first, because indexing a map with a missing key would add an empty entry and hide
  // that the group was never written.
  ASSERT_EQ(PartOf<ProcessButtonEventDotsPart>(ui()).specialGirlSummonDotDict.count(1), 1u);
  EXPECT_EQ(PartOf<ProcessButtonEventDotsPart>(ui()).specialGirlSummonDotDict[1], (std::vector<std::string>{"2"}));
  // A group with a payable step is also what lights the PrivateItem flag in the full update.
  PartOf<ProcessButtonRedPointPart>(ui()).updateredpoint();
  EXPECT_TRUE(PartOf<ProcessButtonRedPointPart>(ui()).GetRedPointInfo(RP::PrivateItem));
}

TEST_F(RedDots, TheChargeRewardBadgeWaitsADayAfterTheLastVisit) {
  // No ranking event runs, so only the visit decides.
  GDM::rankingeventschedule.Clear();
  RunningEventsOf(ui()).rankingeventindex.clear();
  eng::Object& charge = Screen("ChargeReward", {"Dot"});
  LobbyMenuStateOf(ui()).Menu_ChargeReward = &charge;
  // The clock stands at 10:00:00 on the 16th. A visit at 10:00:00 on the 15th is exactly 86400
  // seconds old and lights the flag; one second later makes it 86399 and the flag stays off. No
  // stored visit counts as long ago.
  struct Case {
    const char* visited;
    bool on;
  } cases[] = {{"", true}, {"2026-12-16 09:00:00", false}, {"2026-12-15 10:00:00", true}, {"2026-12-15 10:00:01", false}};
  for (const Case& c : cases) {
    Store("DailyChargeReward", c.visited);
    PartOf<ProcessButtonRedPointPart>(ui()).updateredpoint();
    EXPECT_EQ(PartOf<ProcessButtonRedPointPart>(ui()).GetRedPointInfo(RP::dailycharge), c.on) << c.visited;
  }
  // Without the charge-reward button the visit does not count.
  charge.destroy();
  // The same empty visit that lit the flag in the first case, so the missing button is the only
  // difference.
  Store("DailyChargeReward", "");
  PartOf<ProcessButtonRedPointPart>(ui()).updateredpoint();
  EXPECT_FALSE(PartOf<ProcessButtonRedPointPart>(ui()).GetRedPointInfo(RP::dailycharge));
}

// The four red-dot reply headers: header -> the state they leave.
TEST_F(RedDots, TheRedDotRepliesStoreWhatTheServerSays) {
  eng::Object& faq = Screen("FAQ", {"ButtonGrid/Response/Dot"});
  PartOf<ProcessButtonScreensPart>(ui()).FAQMainObj = &faq;
  // The second field is the answer and the third the kind of request it belongs to, the same 312
  // that the update sends.
  test_support::ReceiveDataHeader(game(), "40,False,312");
  EXPECT_FALSE(PartOf<ProcessButtonRedPointPart>(ui()).FAQReddot);
  EXPECT_FALSE(Shown(&faq, "ButtonGrid/Response/Dot"));
  test_support::ReceiveDataHeader(game(), "40,True,312");
  EXPECT_TRUE(PartOf<ProcessButtonRedPointPart>(ui()).FAQReddot);
  EXPECT_TRUE(Shown(&faq, "ButtonGrid/Response/Dot"));
  // "False" clears the flag and leaves the dot as it is.
  test_support::ReceiveDataHeader(game(), "40,False,312");
  EXPECT_FALSE(PartOf<ProcessButtonRedPointPart>(ui()).FAQReddot);
  EXPECT_TRUE(Shown(&faq, "ButtonGrid/Response/Dot"));

  // The market's answer is taken whatever the flag says.
  test_support::ReceiveDataHeader(game(), "40,False,242,1");
  // For kind 242 the payload is the fourth field, and it is stored under "False" just as under
  // "True".
  EXPECT_EQ(PartOf<ProcessButtonMarketPlayedPart>(ui()).marketPlayed, "1");
  test_support::ReceiveDataHeader(game(), "40,True,242,0");
  EXPECT_EQ(PartOf<ProcessButtonMarketPlayedPart>(ui()).marketPlayed, "0");

  // A known old entry makes it visible that "False" leaves the list alone while "True" replaces it
  // instead of adding to it.
  Player().LegendEventData = {"old"};
  test_support::ReceiveDataHeader(game(), "40,False,101,a$b");
  EXPECT_EQ(Player().LegendEventData, (std::list<std::string>{"old"}));
  // The empty piece between the two separators is kept. Entries are read by position, so dropping
  // it would move the ones behind it to the wrong place.
  test_support::ReceiveDataHeader(game(), "40,True,101,a$$b");
  EXPECT_EQ(Player().LegendEventData, (std::list<std::string>{"a", "", "b"}));
}

// The lobby entry's red-dot requests, answered by the local server from the fixture, light
// the flags and badges the fixture player's state and the replies say.
TEST_F(RedDots, TheLobbyEntryLightsTheFixturesBadges) {
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(ProcessButtonCorePart::UI_STATE::lobby, "");
  step(2);
  // Taken after the lobby has been entered and has run two frames, so the requests looked for
  // below come from the two calls that follow.
  const size_t from = RequestCount();
  PartOf<ProcessButtonRedPointPart>(ui()).updateredpoint();
  PartOf<ProcessButtonRedPointPart>(ui()).OnOffRedPoint();
  // Waits for two replies, the market's and the FAQ's, and gives up after 300. Fatal, because the
  // checks below rely on the replies having arrived.
  ASSERT_TRUE(run_until([&] { return PartOf<ProcessButtonMarketPlayedPart>(ui()).marketPlayed == "1" && PartOf<ProcessButtonRedPointPart>(ui()).FAQReddot; }, 300));
  step(3);
  const std::vector<std::string> sent = SentTotalpackets(from);
  // Looked for anywhere in the record, not at its start, as other requests may lie between them.
  // The order has its own test above.
  for (const char* request : {"312,,,", "101,,,", "242,,,", "156,,,"}) {
    EXPECT_NE(std::find(sent.begin(), sent.end(), request), sent.end()) << request;
  }
  // The legend dungeons' schedule by kind: kind 1 open, the others off.
  ASSERT_EQ(Player().LegendEventData.size(), 10u);
  // rfind with position 0 tries the beginning of the text alone, so this asks whether the entry
  // starts with "1*". The size check before it keeps std::next within the list.
  EXPECT_EQ(std::next(Player().LegendEventData.begin(), 1)->rfind("1*", 0), 0u);
  EXPECT_EQ(*std::next(Player().LegendEventData.begin(), 2), "0");
  // The fixture player has a found girl and an unused first purchase.
  EXPECT_TRUE(PartOf<ProcessButtonRedPointPart>(ui()).GetRedPointInfo(RP::relation));
  EXPECT_TRUE(PartOf<ProcessButtonRedPointPart>(ui()).GetRedPointInfo(RP::store));
  EXPECT_TRUE(Shown(Lobby(), "LobbyBottom/BtnDate/On"));
  EXPECT_FALSE(Shown(Lobby(), "BtnGuild/Dot"));
}

}  // namespace
