/*
 * Switches the UI into each state of the lobby menus and checks what the player would meet: the
 * visible roots, the built screen, its close button, the back key, the sounds and the requests.
 * Enter plants the state the player came from, clears the records and then calls ChangeUI, so what
 * is recorded belongs to that one switch. Later tests set player data and template tables first
 * and then enter, because the screens are checked as the switch leaves them. The last ones follow
 * screens that outlive a switch, such as the supply and the album.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/girls/girls_state.h"
#include "game/items/game_manager_girl_list_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/worldmap/process_button_adventure_mode_part.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"
#include "support/ui_recorder.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using Tab = ProcessButtonCorePart::eMenuTap;
using Int = playerinfo::ST_characterdata_int;
using GDM = GameDataManager;
using test_support::ClickBindings;
using test_support::GridRows;
using Log = std::vector<std::string>;

// The lobby menus' screens over the real stage, entered from a chosen last state.
class MenuScreens : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    // Lets the stage run its first steps before recording starts, so that its own start-up stays
    // out of the records that Reset then empties.
    step(2);
    RecordSounds();
    Reset();
  }
  // The back key action goes too. Otherwise a state that sets none would seem to keep the previous
  // screen's button.
  void Reset() {
    ClearRecords();
    BackKeyManager::SetBackKeyAction(nullptr);
  }
  // Switches to `state` as if the player came from `last`.
  void Enter(UI state, UI last, const std::string& actionvalue = "") {
    // Written directly, without a switch, so nothing of the `last` screen is built. ChangeUI then
    // moves this value to LastUIState. Reset has to come before ChangeUI, or it would wipe the
    // sounds, requests and back key that the tests want to see.
    PartOf<ProcessButtonCorePart>(ui()).curUIState = last;
    Reset();
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(state, actionvalue);
  }
  // The game-server requests since the last reset: a `PT_Totalpacket` as its data text,
  // any other kind as "kind N".
  Log Requests() {
    // Gives the requests of the last switch time to reach the peer. This moves the stage on, so
    // check anything that must be seen right after the switch before calling Requests.
    step(2);
    Log out;
    for (const auto& r : peer().requests()) {
      // Requests to other server roles are left out, so they can't upset an exact comparison of
      // the list.
      if (r.server != localserver::ServerRole::game) continue;
      out.push_back(r.kind == 40 ? r.field("data") : "kind " + std::to_string(r.kind));
    }
    return out;
  }
  // Joins the names of the active roots with blanks, in the order of MainUIObj: lobby and property
  // together give "lobby property". A root that doesn't exist counts as not shown, and no active
  // root gives an empty text.
  std::string RootsShown() {
    std::string out;
    const char* names[] = {"lobby", "relation", "property"};
    for (size_t i = 0; i < 3; ++i) {
      const eng::Object* root = PartOf<ProcessButtonCorePart>(ui()).MainUIObj[i].get();
      if (root != nullptr && root->active_self()) out += (out.empty() ? "" : " ") + std::string(names[i]);
    }
    return out;
  }
  playerinfo& Player() { return ::Player(game()); }
  eng::Object* TabObj(Tab tab) { return PartOf<ProcessButtonCorePart>(ui()).menuTapObj[static_cast<size_t>(tab)].get(); }

  // A member and not a local, so it lives as long as the test whose tables it fills.
  GridRows m_rows;
};

// Each state of the lobby menus: the roots it shows, the screen it builds from which
// template, its close button's binding, whether the back key takes that button, its sounds
// and its requests.
TEST_F(MenuScreens, EveryStateShowsItsScreenBindsItsCloseAndSendsItsRequests) {
  ProcessButton& ui = this->ui();
  // The adventure rows need this: at 6 the book stays shut, as the next test shows.
  Player().Data_int[Int::guidemission_curid] = 7;
  // The table is built before any screen exists, so each row keeps a getter that runs after its
  // switch. This one refers to the part's own handle and not to a copy, and so sees an object that
  // the switch puts there later.
  const auto field = [](eng::Handle<eng::Object>& h) { return [&h] { return h.get(); }; };
  // `t` is copied into the inner lambda because the parameter is gone by the time the getter runs;
  // `root` copies `r` for the same reason.
  const auto tab = [this](Tab t) { return [this, t] { return TabObj(t); }; };
  const auto root = [&ui](ProcessButtonCorePart::eMainUI r) {
    return [&ui, r] { return PartOf<ProcessButtonCorePart>(ui).MainUIObj[static_cast<size_t>(r)].get(); };
  };
  // Typed as an object pointer so that it fits the same std::function as the other getters.
  const auto none = [] { return static_cast<eng::Object*>(nullptr); };
  // One row is one switch. The action text can name the state to return to: adventure entered from
  // the lobby closes to state 10 with an empty action, and to 60 with "60".
  struct Case {
    const char* name;
    UI state, last;
    std::string action;
    std::function<eng::Object*()> screen;
    std::string templateName;  // empty: the state builds no screen of its own
    std::string roots;
    std::string close;  // the close button under the screen; empty for none
    std::string bound;  // its click list
    bool backKey;       // the back key takes the close button
    // Compared whole and in the order played. Coming from the lobby, relation plays 201 and then
    // 3; entered again from itself it plays nothing.
    std::vector<int32_t> sounds;
    Log requests;
  } cases[] = {
      {"relation from the lobby", UI::relation, UI::lobby, "", root(ProcessButtonCorePart::eMainUI::relation), "Relation",
       "lobby relation", "Top/Close", "ChangeUIClick(enum ProcessButton::UI_STATE 10)", true, {201, 3}, {}},
      {"relation again", UI::relation, UI::relation, "", root(ProcessButtonCorePart::eMainUI::relation), "Relation",
       "lobby relation", "Top/Close", "ChangeUIClick(enum ProcessButton::UI_STATE 10)", true, {}, {}},
      {"item from the lobby", UI::item, UI::lobby, "", root(ProcessButtonCorePart::eMainUI::property), "Property",
       "lobby property", "Close", "", true, {204, 2}, {}},
      {"item from another tab", UI::item, UI::memorypieces, "", root(ProcessButtonCorePart::eMainUI::property), "Property",
       "lobby property", "Close", "", true, {}, {}},
      {"item2", UI::item2, UI::lobby, "", root(ProcessButtonCorePart::eMainUI::property), "Property", "lobby property", "", "",
       false, {}, {}},
      {"memorypieces", UI::memorypieces, UI::lobby, "", root(ProcessButtonCorePart::eMainUI::property), "Property",
       "lobby property", "Close", "", true, {}, {}},
      {"adventure", UI::adventure, UI::lobby, "", field(PartOf<ProcessButtonScreensPart>(ui).adventureobj), "adventureLobby", "", "Close",
       "delayChangeUI(none, enum ProcessButton::UI_STATE 10)", true, {2}, {}},
      {"adventure back to the map", UI::adventure, UI::lobby, "60", field(PartOf<ProcessButtonScreensPart>(ui).adventureobj), "adventureLobby", "",
       "Close", "delayChangeUI(none, enum ProcessButton::UI_STATE 60)", true, {2}, {}},
      {"searching", UI::searching, UI::lobby, "", field(PartOf<ProcessButtonScreensPart>(ui).searchobj), "Search", "", "Tab/Close",
       "ChangeUIClick(enum ProcessButton::UI_STATE 10)", true, {}, {}},
      {"searching back to the map", UI::searching, UI::lobby, "60", field(PartOf<ProcessButtonScreensPart>(ui).searchobj), "Search", "", "Tab/Close",
       "delayChangeUI(none, enum ProcessButton::UI_STATE 60)", true, {}, {}},
      {"introduction", UI::introduction, UI::lobby, "", none, "", "", "", "", false, {}, {}},
      {"facegram", UI::facegram, UI::lobby, "", tab(Tab::FaceGram), "FaceGram", "", "FaceGramName/Sprite",
       "ChangeUIClick(enum ProcessButton::UI_STATE 60)", true, {}, {}},
      {"NormalGirlList", UI::NormalGirlList, UI::lobby, "", none, "", "", "", "", false, {}, {}},
      {"SpecialGirlList", UI::SpecialGirlList, UI::lobby, "", none, "", "", "", "", false, {}, {}},
      {"vipstore", UI::vipstore, UI::lobby, "", field(PartOf<ProcessButtonScreensPart>(ui).vipstoreobj), "VipStore", "",
       "Container/Close", "ChangeUIClick(enum ProcessButton::UI_STATE 10)", true, {208, 4},
       {"327,,,", "316,0,5#4#3#2#1#,", "kind 55"}},
      {"girldetail", UI::girldetail, UI::lobby, "", field(PartOf<ProcessButtonScreensPart>(ui).girldetail), "GirlDetail", "", "", "", false, {}, {}},
      {"date", UI::date, UI::relation, "", field(PartOf<ProcessButtonScreensPart>(ui).date), "date", "", "Tab/Close",
       "ChangeUIClick(enum ProcessButton::UI_STATE 1)", true, {201}, {}},
      {"Fedex", UI::Fedex, UI::lobby, "", none, "", "", "", "", false, {40, 202}, {"kind 13"}},
      {"searchchoice", UI::searchchoice, UI::searching, "", field(PartOf<ProcessButtonScreensPart>(ui).searchChoice), "Search_Choice", "", "Tab/Close",
       "ChangeUIClick(enum ProcessButton::UI_STATE 7)", true, {48}, {}},
      {"tutorial", UI::tutorial, UI::lobby, "", field(PartOf<ProcessButtonScreensPart>(ui).Tutorialobj), "Guide", "", "", "", false, {}, {}},
      {"dailyreward", UI::dailyreward, UI::lobby, "", tab(Tab::dailyReward), "DailyReward", "", "Close",
       "ChangeUIClick(enum ProcessButton::UI_STATE 60)", true, {}, {}},
      {"achieve", UI::achieve, UI::lobby, "", tab(Tab::achieve), "Achievements", "", "Tab/Close",
       "ChangeUIClick(enum ProcessButton::UI_STATE 10)", true, {}, {}},
      {"pvplobby", UI::pvplobby, UI::lobby, "", tab(Tab::pvp), "PVPLobby", "", "Close",
       "ChangeUIClick(enum ProcessButton::UI_STATE 10)", true, {}, {}},
      {"darkstonestore", UI::darkstonestore, UI::lobby, "", field(PartOf<ProcessButtonScreensPart>(ui).darkstonestoreobj), "DarkStore", "",
       "Container/Sprite", "delayChangeUI(none, enum ProcessButton::UI_STATE 10)", false, {}, {}},
      {"setup", UI::setup, UI::lobby, "", field(PartOf<ProcessButtonScreensPart>(ui).setupobj), "Setup", "", "Setup/Close",
       "ChangeUIClick(enum ProcessButton::UI_STATE 60)", true, {}, {}},
      {"CombatSelect", UI::CombatSelect, UI::lobby, "", field(PartOf<ProcessButtonScreensPart>(ui).combatSelectObj), "CombatSelect", "lobby", "Close",
       "ChangeUIClick(enum ProcessButton::UI_STATE 10)", true, {}, {}},
      {"pvpTotalLobby", UI::pvpTotalLobby, UI::lobby, "", tab(Tab::pvpTotal), "PVPLobbyServer", "", "Close",
       "ChangeUIClick(enum ProcessButton::UI_STATE 10)", true, {}, {}},
      {"Supply", UI::Supply, UI::lobby, "", field(PartOf<ProcessButtonScreensPart>(ui).supplyobj), "Supply", "", "Tab/Close", "CloseSupply(float 0.000)",
       true, {}, {}},
      {"MyInfo", UI::MyInfo, UI::lobby, "", field(PartOf<ProcessButtonScreensPart>(ui).myinfoobj), "MyInformation", "", "Tab/Close", "CloseMyInfo()",
       true, {}, {}},
  };
  // The rows share one stage and run in table order, so each starts with the objects the earlier
  // ones left. Enter resets only the current state, the records and the back key.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(c.state, c.last, c.action);
    EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui).curUIState, c.state);
    EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui).LastUIState, c.last);
    EXPECT_EQ(RootsShown(), c.roots);
    eng::Object* screen = c.screen();
    if (c.templateName.empty()) {
      EXPECT_EQ(screen, nullptr);
    } else {
      // An assert, since the lines below dereference the screen. It ends the whole test, so the
      // rows after a failing one don't run.
      ASSERT_NE(screen, nullptr);
      EXPECT_EQ(screen->name(), c.templateName);
      EXPECT_TRUE(screen->active_in_hierarchy());
    }
    // Looked up under the row's screen, so a row that names a close button must name a template as
    // well; without one the screen is null here.
    eng::Object* close = c.close.empty() ? nullptr : screen->find(c.close);
    // An empty `bound` means not checked, rather than no binding. The item rows name their Close
    // only for the back key check below.
    if (!c.bound.empty()) {
      EXPECT_EQ(ClickBindings(close), c.bound);
    }
    // A row without a back key expects null, even when it has a close button: darkstonestore binds
    // its button but leaves the back key unset.
    EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), c.backKey ? close : nullptr);
    EXPECT_EQ(Sounds(), c.sounds);
    // Last on purpose, because Requests steps the stage and could change what the checks above
    // look at.
    EXPECT_EQ(Requests(), c.requests);
  }
}

// One mission short of the 7 used elsewhere, the switch is refused: the current state stays the
// lobby, no book is built and a message box opens instead.
TEST_F(MenuScreens, TheAdventureBookWaitsForTheGuideMission) {
  ProcessButton& ui = this->ui();
  Player().Data_int[Int::guidemission_curid] = 6;
  Enter(UI::adventure, UI::lobby);
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui).curUIState, UI::lobby);
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui).adventureobj.alive());
  ASSERT_TRUE(PartOf<ProcessButtonScreensPart>(ui).messageBoxpopup.alive());
}

// The action text goes before the last state. From pvplobby an empty action binds a request, while
// "61" binds a delayed change to state 61. An action that is no number, such as "x", falls back to
// state 10.
TEST_F(MenuScreens, TheStoreClosesToWhereThePlayerCameFrom) {
  ProcessButton& ui = this->ui();
  struct Case {
    UI last;
    std::string action;
    std::string bound;
  } cases[] = {
      {UI::rankingeventplay, "", "ChangeUIClcik_mainEventPlay()"},
      {UI::firstcharge, "", "ChangeUIClick(enum ProcessButton::UI_STATE 10)"},
      {UI::pvplobby, "", "sendtotalpacket(enum Totalpacket_type 3, text \"1\", text \"\")"},
      {UI::WorldMap, "", "ChangeUIClick(enum ProcessButton::UI_STATE 60)"},
      {UI::relation, "", "ChangeUIClick(enum ProcessButton::UI_STATE 1)"},
      {UI::pvplobby, "61", "delayChangeUI(none, enum ProcessButton::UI_STATE 61)"},
      {UI::lobby, "x", "delayChangeUI(none, enum ProcessButton::UI_STATE 10)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int32_t>(c.last));
    // Removes what the previous row left, so the binding can only come from this row's last state
    // and action.
    PartOf<ProcessButtonCorePart>(ui).LastUIState = UI::none;
    Enter(UI::store, c.last, c.action);
    eng::Object* store = TabObj(Tab::store);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(ClickBindings(store->find("Tab/Close")), c.bound);
    EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), store->find("Tab/Close"));
    EXPECT_EQ(ClickBindings(store->find("Tab/ProductMenu/Package")), "OnClickStore(int32 3)");
  }
  // A store opened from the store closes to the lobby.
  PartOf<ProcessButtonSwitchPart>(ui).ChangeUI(UI::store, "");
  // The store is already the current state here, so it also becomes the last state, and closing
  // must not lead back into the store itself.
  PartOf<ProcessButtonSwitchPart>(ui).ChangeUI(UI::store, "");
  EXPECT_EQ(ClickBindings(TabObj(Tab::store)->find("Tab/Close")), "ChangeUIClick(enum ProcessButton::UI_STATE 10)");
}

// Area 1 reads row 66, area 2 row 67, area 3 row 68 and area 10 row 81; value1 is the goods type
// and value2 the price. Free uses replace the price only in area 2, by dailyhuntingcount2, and
// area 3, by dailyhuntingcount3. Area 1 still shows 5,000 although both counts are 3.
TEST_F(MenuScreens, TheChoiceScreenPricesASearchByAreaAndFreeUses) {
  ProcessButton& ui = this->ui();
  using Sys = GDM::systemdataTemplate_;
  // Row ids start at 1 and the vector at 0, so row 66 sits at index 65, and 81 entries are needed
  // to reach row 81. Rows left empty stand for areas without a price: area 4 shows "0" and no
  // sprite.
  std::vector<std::string> rows(81, "");
  const auto price = [](const std::string& id, const std::string& goods, const std::string& value) {
    return GridRows::Row(id, Sys::max, {{Sys::value1, goods}, {Sys::value2, value}});
  };
  rows[65] = price("66", "1", "5000");
  rows[66] = price("67", "2", "12000");
  rows[67] = price("68", "2", "30");
  rows[80] = price("81", "1", "1234567");
  m_rows.Fill(GDM::systemdataTemplate, rows);
  // The free count takes the place of {0}, so 2 free uses read "Free 2".
  TextManager::Instance().stringTable["PB_TEXT_FREECOUNT"] = {"Free {0}", "Free {0}", "Free {0}", "Free {0}"};
  struct Case {
    int32_t area;
    int64_t free2, free3;
    std::string label;
    std::string sprite;
  } cases[] = {
      {1, 3, 3, "5,000", PartOf<ProcessButtonContentPart>(ui).rewardtypename("1")},
      {2, 0, 3, "12,000", PartOf<ProcessButtonContentPart>(ui).rewardtypename("2")},
      {2, 2, 0, "Free 2", PartOf<ProcessButtonContentPart>(ui).rewardtypename("2")},
      {3, 0, 1, "Free 1", PartOf<ProcessButtonContentPart>(ui).rewardtypename("2")},
      {10, 5, 5, "1,234,567", PartOf<ProcessButtonContentPart>(ui).rewardtypename("1")},
      {4, 0, 0, "0", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    // The area and both counts must be in place before Enter, since the label is checked straight
    // after the switch.
    GirlsStateOf(ui).searchgirlAreaIndex = c.area;
    Player().Data_int[Int::dailyhuntingcount2] = c.free2;
    Player().Data_int[Int::dailyhuntingcount3] = c.free3;
    Enter(UI::searchchoice, UI::searching);
    eng::Object* screen = PartOf<ProcessButtonScreensPart>(ui).searchChoice.get();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->find<eng::ui::Label>("Research/ButtonLabel (1)")->text(), c.label);
    // Checked in the free rows too: the goods sprite stays when the label turns from a price into
    // a free count.
    EXPECT_EQ(screen->find<eng::ui::Sprite>("Research/ButtonLabel (1)/Sprite")->sprite_name(), c.sprite);
    EXPECT_EQ(ClickBindings(screen->find("Research")),
              "sendsearchgirl(none, text \"" + std::to_string(c.area) + "\", bool true)");
  }
}

// Unlike the screens that are built on entry, this one exists before its state is first entered.
TEST_F(MenuScreens, TheSupplyScreenIsKeptHiddenAndShownAgain) {
  ProcessButton& ui = this->ui();
  eng::Object* supply = PartOf<ProcessButtonScreensPart>(ui).supplyobj.get();
  ASSERT_NE(supply, nullptr);
  Enter(UI::Supply, UI::lobby);
  EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui).supplyobj.get(), supply);
  EXPECT_TRUE(supply->active_self());
  // Both are switched on by hand, so the next entry has something to turn off; without this the
  // two checks after it would pass even if nothing were reset.
  supply->find("Money/Jackpot")->set_active(true);
  supply->find("Ability/ImageOn")->set_active(true);
  Enter(UI::Supply, UI::Supply);
  EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui).supplyobj.get(), supply);
  EXPECT_FALSE(supply->find("Money/Jackpot")->active_self());
  EXPECT_FALSE(supply->find("Ability/ImageOn")->active_self());
  // Another screen hides it and keeps it.
  Enter(UI::setup, UI::Supply);
  EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui).supplyobj.get(), supply);
  EXPECT_FALSE(supply->active_self());
  // Gone, it is built again (a new object, which may take the old one's memory).
  const eng::Handle<eng::Object> old = supply;
  supply->destroy();
  Enter(UI::Supply, UI::lobby);
  // Checked first, because a dead handle would also differ from the old one.
  ASSERT_TRUE(PartOf<ProcessButtonScreensPart>(ui).supplyobj.alive());
  EXPECT_NE(eng::Handle<eng::Object>(PartOf<ProcessButtonScreensPart>(ui).supplyobj.get()), old);
}

// Row 40 holds the level of area 1 in value1, area 2 in value2 and area 3 in value3. At level 12
// the area that needs 12 is open, so reaching the level is enough, and the one that needs 30 is
// locked. The search count of 10 equals value1 of row 45, and the reward button's effect is on.
TEST_F(MenuScreens, TheSearchScreenLocksAreasAboveThePlayersLevel) {
  ProcessButton& ui = this->ui();
  using Sys = GDM::systemdataTemplate_;
  std::vector<std::string> rows(45, "");
  rows[39] = GridRows::Row("40", Sys::max, {{Sys::value1, "1"}, {Sys::value2, "12"}, {Sys::value3, "30"}});
  rows[44] = GridRows::Row("45", Sys::max, {{Sys::value1, "10"}});
  m_rows.Fill(GDM::systemdataTemplate, rows);
  Player().Data_int[Int::lv] = 12;
  Player().Data_int[Int::searchcount] = 10;
  Player().Data_int[Int::HuntingTicket] = 7;
  TextManager::Instance().stringTable["PB_TEXT_LEVEL"] = {"Lv.", "Lv.", "Lv.", "Lv."};
  Enter(UI::searching, UI::lobby);
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(ui).searchobj.get();
  ASSERT_NE(screen, nullptr);
  // Each area's item carries its level and is covered while the player is below it.
  Log locks;
  for (int area = 1; area <= 3; ++area) {
    eng::Object* item = screen->find("scrollview/NumberOfCace/SearchItem_" + std::to_string(area));
    ASSERT_NE(item, nullptr) << area;
    // Level and cover are joined into one text, so a failure prints all three areas together.
    locks.push_back(item->find<eng::ui::Label>("failLabel")->text() +
                    (item->find("failBack")->active_self() ? " locked" : " open"));
  }
  EXPECT_EQ(locks, (Log{"Lv.1 open", "Lv.12 open", "Lv.30 locked"}));
  EXPECT_EQ(screen->find<eng::ui::Label>("HuntingTicket/TicketScore")->text(), "7");
  EXPECT_TRUE(screen->find("SearchGageBar (1)/RewardButton/OnEffect")->active_self());
  EXPECT_EQ(ClickBindings(screen->find("SearchMiddleTab/BuySearchChance")),
            "askpopup(object, enum ProcessButton::eAskType 2, text \"1\")");
}

}  // namespace

namespace {

// A girl detail opened from the album keeps the album and hides its list; the album shown
// again is the same object with its list back; the next visit builds it anew.
TEST_F(MenuScreens, TheAlbumSurvivesAGirlDetailOpenedFromIt) {
  ProcessButton& ui = this->ui();
  Enter(UI::facegram, UI::lobby);
  eng::Object* album = TabObj(Tab::FaceGram);
  ASSERT_NE(album, nullptr);
  // Set by hand to prove that coming back from the girl detail clears it.
  PartOf<GameManagerGirlListPart>(game()).NomalGirlLoad = true;
  Enter(UI::girldetail, UI::facegram);
  ASSERT_EQ(TabObj(Tab::FaceGram), album);
  // The same three parts are checked again after the return, so a part that is hidden here but
  // never shown again fails below.
  for (const char* path : {"NormalGirlList", "Banner", "FaceGramName/Sprite"}) {
    EXPECT_FALSE(album->find(path)->active_self()) << path;
  }
  Enter(UI::facegram, UI::girldetail);
  ASSERT_EQ(TabObj(Tab::FaceGram), album);
  for (const char* path : {"NormalGirlList", "Banner", "FaceGramName/Sprite"}) {
    EXPECT_TRUE(album->find(path)->active_self()) << path;
  }
  EXPECT_FALSE(PartOf<GameManagerGirlListPart>(game()).NomalGirlLoad);
  // Coming from the lobby and not from a girl detail, the old album is not reused.
  Enter(UI::facegram, UI::lobby);
  EXPECT_NE(TabObj(Tab::FaceGram), album);
  EXPECT_TRUE(PartOf<ProcessButtonCorePart>(ui).menuTapObj[static_cast<size_t>(Tab::FaceGram)].alive());
}

// The stage book's mode comes from the record before the player's stage limit; an empty
// mode draws type "1". Each mode has one one-stage chapter, so the mode drawn is the one kept.
TEST_F(MenuScreens, TheStageBookDrawsTheModeOfTheLastStageOrTypeOne) {
  using A = GDM::adventure_;
  // Builds a chapter of a single page; only the row id and the mode differ between chapters.
  const auto chapter = [](const char* row, const char* mode) {
    return GridRows::Row(row, A::max, {{A::modtype, mode}, {A::page, "1"}, {A::stagemaingirl, "5"}, {A::name, "n"}});
  };
  // Limit 2 looks at row 1 and draws its mode "3". Limit 3 looks at row 2, whose mode is empty,
  // and so draws "1"; row 3 is there to give that mode a chapter.
  m_rows.Fill(GDM::adventure, {chapter("1", "3"), GridRows::Row("2", A::max, {}), chapter("3", "1")});
  Player().Data_int[Int::guidemission_curid] = 7;
  struct Case {
    int64_t limit;
    std::string drawn;
  } cases[] = {{2, "3"}, {3, "1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limit);
    Player().Data_int[Int::adventurelimitstage] = c.limit;
    // The mode is static and stays from one entry to the next. Emptied here, it can't pass on the
    // previous row's value.
    ProcessButtonAdventureModePart::adventureModType.clear();
    Enter(UI::adventure, UI::lobby);
    EXPECT_EQ(ProcessButtonAdventureModePart::adventureModType, c.drawn);
  }
}

}  // namespace
