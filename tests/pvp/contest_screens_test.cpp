// The contest's main screen records, team choice, entry, timers, results and rewards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/lobby/lobby_menu_state.h"
#include "game/net/game_manager_access.h"
#include "game/pvp/game_manager_contest_settings_part.h"
#include "game/net/reply_text.h"
#include "game/pvp/contest_kit.h"
#include "game/pvp/game_manager_pvp_part.h"
#include "game/pvp/process_button_contest_part.h"
#include "game/pvp/process_button_contest_power_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/worldmap/game_manager_worldmap_part.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"
#include "support/harness/reply_entry.h"
#include "support/ui_recorder.h"

namespace {

using GDM = GameDataManager;
using test_support::ClickBindings;
using test_support::GridRows;
using UI = ProcessButtonCorePart::UI_STATE;

// 2026-12-28 12:00:00, local.
const int64_t kNow = devicetime::FromCivil(2026, 12, 28, 12);

// Fixture for the contest tests. It pins device time to m_now, fills the girl and text tables and
// leaves the player without cards. A test then sets the contest record straight through Main, or
// sends it as a server reply through Receive, which also runs the handling of that reply.
class ContestScreens : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    // Start-up requests must be done before a test takes RequestCount, or they would show up among
    // its own packets.
    SettleRequests();
    // The source reads m_now at each call, so a test moves time by assigning the member.
    devicetime::SetSource([this] { return m_now; });
    using G = GDM::somegirlTemplate_;
    // Girls 1 and 2 are the pair that Record puts up against each other. Girl 2 has zero in all
    // three power figures and names girl 1 for her texture.
    m_rows.Fill(GDM::somegirlTemplate,
                {GridRows::Row("1", G::max, {{G::type, "2"}, {G::grade, "1"}, {G::group, "1"}, {G::rich, "100"},
                                             {G::manner, "50"}, {G::sexy, "0"}, {G::full_src, "full1"},
                                             {G::profile_src, "prof1"}}),
                 GridRows::Row("2", G::max, {{G::type, "5"}, {G::grade, "1"}, {G::group, "1"}, {G::rich, "0"},
                                             {G::manner, "0"}, {G::sexy, "0"}, {G::sameTextureGirlID, "1"}})});
    std::vector<std::string> texts;
    for (const char* key : {"PB_TEXT_CONTESTALREADYJOIN", "SVR_TEXT_0069", "PB_TEXT_CONTESTCANTJOIN", "GM_RANKING",
                            "GM_RANKING2", "PB_TEXT_EVENTTIMER", "PB_TEXT_EVENTTIMEREND",
                            "PB_TEXT_MONTH", "PB_TEXT_DAY", "BTF_TEXT_CITYNUMBER", "GM_TEMP1", "GM_INTIMACY",
                            "PB_TEXT_RANKING", "GM_TEXT_OURTEAM", "GM_TEXT_ENEMYTEAM", "PB_TEXT_CONTEST"}) {
      // Each key becomes its own text in the four columns after it, so the assertions can compare
      // labels with the key.
      texts.push_back(std::string(key) + "," + key + "," + key + "," + key + "," + key);
    }
    // Keeps both placeholders, so the hours filled in can be read back, as in "09|21".
    texts.push_back("GM_TEXT_CONTESTEVENTHOUR,{0}|{1},{0}|{1},{0}|{1},{0}|{1}");
    m_rows.Fill(GDM::stringTableSystem, texts);
    TextManager::Instance().SetStringTable(GDM::stringTableDev, GDM::stringTableUI, GDM::stringTableSystem);
    // Which girls the player owns decides several outcomes, so each test starts with none and adds
    // its own.
    Player(game()).inventory_memory.clear();
  }
  void TearDown() override {
    // The source holds a pointer to this fixture, so it is dropped before the fixture goes away.
    devicetime::SetSource({});
    GameStageFixture::TearDown();
  }
  // Adds a card of girl `id` under the number `unique`, replacing any card already there. The two
  // differ on purpose in the tests: packets and ContestSelectedGirlIndex carry the card's number,
  // not the girl's.
  void Card(int32_t unique, int32_t id, const std::string& friendship = "0") {
    using F = playerinfo::ST_Inventory_memory;
    playerinfo::MemoryRecord r{};
    r.set(F::id, std::to_string(id));
    r.set(F::index, std::to_string(unique));
    r.set(F::level, "3");
    r.set(F::skillfriendship, friendship);
    Player(game()).inventory_memory[unique] = r;
  }
  void Main(const std::string& data) { PartOf<GameManagerContestSettingsPart>(game()).ContestMainData = data; }
  // Ten fields parted by '#', read by position: 1 is the start, 2 the end, 4 the contest type, and
  // 5 and 6 are the girls of the blue and the red team.
  static std::string Record(const std::string& start, const std::string& end, const std::string& type = "1") {
    return "1#" + start + "#" + end + "#9#" + type + "#1#2#0#0#0";
  }
  ProcessButtonContestPart& Contest() { return PartOf<ProcessButtonContestPart>(ui()); }
  ProcessButtonScreensPart& Screens() { return PartOf<ProcessButtonScreensPart>(ui()); }
  // The contest screen, with the local server's contest and ranking applied, so that a
  // test's own records come after them.
  eng::Object* OpenMain() {
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::Contest, "");
    SettleRequests();
    return Screens().ContestMainObj.get();
  }
  // One body can carry several records joined by '$', each beginning with its packet number.
  ReplyBodyResult Receive(const std::string& body) { return test_support::ReceiveDataST(game(), body); }
  // The open message box's text, the box closed; empty without one.
  std::string TakeBox() {
    step(1);
    eng::Object* box = Screens().messageBoxpopup.get();
    if (box == nullptr) return "";
    const std::string text = box->find<eng::ui::Label>("Message2")->text();
    // The box is removed once its text is read, so the next case cannot pick up this message
    // again.
    box->destroy();
    step(1);
    return text;
  }
  static std::string Text(eng::Object* root, const std::string& path) { return root->find<eng::ui::Label>(path)->text(); }
  static bool Shown(eng::Object* root, const std::string& path) { return root->find(path)->active_self(); }

  int64_t m_now = kNow;
  GridRows m_rows;
};

TEST_F(ContestScreens, TheTeamChoiceSaysWhyItCannotJoinAndStops) {
  Card(5, 1);
  // Team 0 stands for a player who has already joined. For teams 1 and 2 the end date is checked
  // before the card: a missing record or an end that is no date counts as over. In the last row
  // the contest still runs, but its red girl is 3, whom the player does not own.
  struct Case {
    const char* name;
    const char* main;
    int32_t team;
    bool changeUI;
    const char* entered;
    const char* message;
  } cases[] = {
      {"joined, the other team", "", 0, false, "5", "PB_TEXT_CONTESTALREADYJOIN"},
      {"joined, no entered card", "", 0, true, "", "PB_TEXT_CONTESTALREADYJOIN"},
      {"over", "1#2026-12-01 00:00:00#2026-12-27 00:00:00#9#1#1#2#0#0#0", 1, false, "", "SVR_TEXT_0069"},
      {"no contest record", "", 1, false, "", "SVR_TEXT_0069"},
      {"an end that is no date", "1#x#soon#9#1#1#2#0#0#0", 2, false, "", "SVR_TEXT_0069"},
      {"no card of the red girl", "1#2026-12-01 00:00:00#2026-12-29 00:00:00#9#1#1#3#0#0#0", 2, false, "",
       "PB_TEXT_CONTESTCANTJOIN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Main(c.main);
    Contest().ContestSelectedGirlIndex = c.entered;
    Contest().SelectContestTeamPoPup(c.team, c.changeUI);
    EXPECT_EQ(TakeBox(), c.message);
    EXPECT_EQ(Screens().ContestJoinPopUp.get(), nullptr) << "each message ends the choice";
  }
  // An entered card together with true is what leads to the question. The first two cases above
  // each lack one of them and end in the message.
  Contest().ContestSelectedGirlIndex = "5";
  Contest().SelectContestTeamPoPup(0, true);
  step(30);
  EXPECT_NE(Screens().askpopupobj.get(), nullptr) << "the own team's girl asks about the power-up";
}

TEST_F(ContestScreens, ThePowerUpJumpOpensTheEnteredCardForTheContest) {
  Card(5, 1);
  Contest().ContestSelectedGirlIndex = "5";
  // Taken before the jump, so this number is also the index of the first switch that the jump
  // makes.
  const size_t switches = screens().switches().size();
  PartOf<ProcessButtonContestPowerPart>(ui()).MoveContestSelectGirlPowerUp();
  step(2);
  ASSERT_GT(screens().switches().size(), switches);
  EXPECT_EQ(screens().switches()[switches].state, static_cast<int32_t>(UI::memorypieces));
  eng::Object* state = Screens().girlstateobj.get();
  ASSERT_NE(state, nullptr);
  // Only the start of the binding is compared, which leaves its arguments open.
  EXPECT_EQ(ClickBindings(state->find("Close")).rfind("CloseGirlSkillWindow_Contest(", 0), 0u)
      << "its close leads back to the contest";
}

TEST_F(ContestScreens, JoiningSendsTheBestCardAndTheEntryPopupCloses) {
  // The friendship of 77 is what a type 5 contest shows as the score. Card 6 belongs to girl 2 and
  // must not be the one offered below.
  Card(5, 1, "77");
  Card(6, 2);
  for (const char* type : {"1", "5", "9"}) {
    SCOPED_TRACE(std::string("contest type ") + type);
    Main(Record("2026-12-01 00:00:00", "2026-12-29 00:00:00", type));
    Contest().SelectContestTeamPoPup(7, false);
    eng::Object* popup = Screens().ContestJoinPopUp.get();
    ASSERT_NE(popup, nullptr) << "any team but 2 takes the first girl";
    const std::string power = Text(popup, "CharacterSelect/GirlName/PowerScore");
    // Type 1 has no figure written down here: its own text is used, and the check below asks that
    // it is not empty.
    const std::string want = std::string(type) == "5" ? "77" : std::string(type) == "9" ? "" : power;
    EXPECT_EQ(power, want) << "type 5: the friendship, unformatted; an unknown type: nothing";
    if (std::string(type) == "1") {
      EXPECT_FALSE(power.empty());
    }
    // The team goes through as given, 7, while the card is number 5, the one of girl 1.
    EXPECT_EQ(ClickBindings(popup->find("BtnChoice")), "JoinContest(int32 7, int32 5)");
  }
  const size_t before = RequestCount();
  // Clicks the popup left open by the last pass. Packet 298 then carries the team and the card.
  Screens().ContestJoinPopUp.get()->find("BtnChoice")->get<eng::ui::Button>()->click();
  EXPECT_EQ(Screens().ContestJoinPopUp.get(), nullptr);
  EXPECT_EQ(SentTotalpackets(before), std::vector<std::string>{"298,7,5,"});

  ASSERT_EQ(Receive("254,2,0"), ReplyBodyResult::completed);
  eng::Object* entry = Screens().ContestEnterPopUpObj.get();
  ASSERT_NE(entry, nullptr);
  // The closing call is handed the very text shown in the talk box, so the expectation is built
  // from the label.
  EXPECT_EQ(ClickBindings(entry->find("Close")), "CloseContestEnterPopUp(text \"" + Text(entry, "Talkbox/ID") + "\")");
  const size_t switches = screens().switches().size();
  entry->find("Close")->get<eng::ui::Button>()->click();
  EXPECT_EQ(Screens().ContestEnterPopUpObj.get(), nullptr);
  EXPECT_EQ(screens().switches().size(), switches + 1) << "no main screen: the contest opens";
}

TEST_F(ContestScreens, TheEventRecordFillsTheScreenAndStartsItsTimers) {
  EXPECT_EQ(Receive("245,0,"), ReplyBodyResult::completed);
  EXPECT_EQ(screens().switches().back().state, static_cast<int32_t>(UI::lobby)) << "no record: back to the lobby";
  const std::string closed = Record("2026-12-01 00:00:00", "2026-12-29 00:00:00");
  ASSERT_EQ(Receive("245,0," + closed), ReplyBodyResult::completed);
  EXPECT_EQ(PartOf<GameManagerContestSettingsPart>(game()).ContestMainData, closed) << "kept with the screen closed";

  // The hours are the part of the contest that falls on the present day, 12-28. A start on an
  // earlier day gives 00 and an end on a later day gives 24, so 12-27 09:00 to 12-28 21:00 reads
  // "00|21".
  struct Case {
    const char* name;
    const char* start;
    const char* end;
    const char* hours;
  } cases[] = {
      {"today only", "2026-12-28 09:00:00", "2026-12-28 21:00:00", "09|21"},
      {"ends today", "2026-12-27 09:00:00", "2026-12-28 21:00:00", "00|21"},
      {"starts today", "2026-12-28 09:00:00", "2026-12-30 21:00:00", "09|24"},
      {"a middle day", "2026-12-27 09:00:00", "2026-12-30 21:00:00", "00|24"},
  };
  // Opened before the loop because opening applies the local server's contest, which would replace
  // a case's record. The same screen is then refilled by each reply.
  eng::Object* screen = OpenMain();
  ASSERT_NE(screen, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(Receive("245,0," + Record(c.start, c.end)), ReplyBodyResult::completed);
    EXPECT_EQ(Text(screen, "EventContents/EventDateDayTime"), c.hours);
  }
  EXPECT_EQ(ClickBindings(screen->find("EventContents/BtnReward")), "OpenContestRewardPopUp()");
  // The event record alone leaves the girl's button off.
  EXPECT_FALSE(screen->find("Versus/TeamBlue/Girl")->get<eng::ui::Button>()->enabled());

  // One day, two hours, three minutes and four seconds to the end.
  m_now = devicetime::FromCivil(2026, 12, 29, 18, 56, 56);
  step(1);
  advance(1.1f);
  // The end is still that of the last case, 12-30 21:00. The day is folded into the hours, 24 + 2
  // = 26.
  EXPECT_EQ(Text(screen, "EventContents/EventTimer"), "PB_TEXT_EVENTTIMER26:03:04");
  m_now = devicetime::FromCivil(2026, 12, 31);
  advance(1.1f);
  EXPECT_EQ(Text(screen, "EventContents/EventTimer"), "PB_TEXT_EVENTTIMEREND");
  EXPECT_FALSE(AsBehaviour(game()).is_invoking("SetContestEventTime")) << "the count-down stops at the end";

  // The ranking is asked for every 10 s while the contest is the screen.
  const size_t before = RequestCount();
  // Just over 10 s, so one request fits and a second does not.
  advance(10.1f);
  EXPECT_EQ(SentTotalpackets(before), std::vector<std::string>{"297,,,"});
  screen->destroy();
  advance(10.1f);
  // With the screen destroyed, the girls' talk must not stay scheduled.
  EXPECT_FALSE(AsBehaviour(game()).is_invoking("SetContestGirlTalk"));
  // A time already past is held at zero and gives no negative digits.
  EXPECT_EQ(contest::Clock(-5), "00:00:00");
}

TEST_F(ContestScreens, TheStandingBindsTheGirlsByTheSideJoined) {
  Main(Record("2026-12-01 00:00:00", "2026-12-29 00:00:00"));
  eng::Object* screen = OpenMain();
  ASSERT_NE(screen, nullptr);
  // Kind 0 empties the lists, 1 adds a blue player, 2 a red one, and 3 is the player's own line. A
  // player's line starts with the server number, an underscore and the user, then name, rank and
  // power. In the own line the fifth field is the side joined, 0 for none, and a sixth may name
  // the entered card.
  ASSERT_EQ(Receive("246,0,$246,1,3_u#[b]Blue#1#12345$246,2,4_v#Red#1#99$246,3,1_me#Me#-1#0#0"),
            ReplyBodyResult::completed);
  EXPECT_TRUE(screen->active_self());
  eng::Object* row = screen->find("BlueTeamScrollVew/Grid")->child(0);
  EXPECT_EQ(Text(row, "PowerScore"), "12,345");
  EXPECT_EQ(Text(row, "Server"), "BTF_TEXT_CITYNUMBER3");
  // The opening bracket is escaped as "[[]", so a label prints "[b]" as part of the name and does
  // not take it for markup.
  EXPECT_EQ(Text(row, "Id"), "[[]b]Blue");
  EXPECT_EQ(ClickBindings(screen->find("Versus/TeamRed/Girl")), "SelectContestTeamPoPup(int32 2)");
  EXPECT_FALSE(Shown(screen, "Versus/TeamBlue/Dot")) << "the red dot is off";
  EXPECT_FALSE(Shown(screen, "Myrank/MyPower"));

  // With the red dot on, each girl's dot says whether the player owns her.
  Card(5, 1);
  // Opening the screen put the local server's contest in place of the first record, so girls 1 and
  // 2 are set again before ownership is checked.
  Main(Record("2026-12-01 00:00:00", "2026-12-29 00:00:00"));
  LobbyMenuStateOf(ui()).contestReddot = true;
  ASSERT_EQ(Receive("246,3,1_me#Me#-1#0#0"), ReplyBodyResult::completed);
  // Card 5 is of girl 1, the blue one. The player has no card of girl 2, so the red side stays
  // without a dot.
  EXPECT_TRUE(Shown(screen, "Versus/TeamBlue/Dot"));
  EXPECT_FALSE(Shown(screen, "Versus/TeamRed/Dot"));

  ASSERT_EQ(Receive("246,0,$246,3,1_me#Me#4#1234.9#2#77"), ReplyBodyResult::completed);
  EXPECT_EQ(screen->find("BlueTeamScrollVew/Grid")->child_count(), 0u);
  // Side 2 was joined, so the red girl gets true and leads to the power-up question. The blue girl
  // gets 0 alone, which ends in the "already joined" message.
  EXPECT_EQ(ClickBindings(screen->find("Versus/TeamRed/Girl")), "SelectContestTeamPoPup(int32 0, bool true)");
  EXPECT_EQ(ClickBindings(screen->find("Versus/TeamBlue/Girl")), "SelectContestTeamPoPup(int32 0)");
  EXPECT_EQ(Text(screen, "Versus/TeamRed/GirlName/GirlNameText"), "GM_TEXT_OURTEAM");
  EXPECT_LT(screen->find<eng::ui::Texture>("Versus/TeamBlue/Girl")->color().r, 0.2f) << "the other team is tinted";
  // The fraction is cut off and not rounded: 1234.9 would round to 1,235.
  EXPECT_EQ(Text(screen, "Myrank/MyPower"), "1,234");
  EXPECT_EQ(Contest().ContestSelectedGirlIndex, "77");
  ASSERT_EQ(Receive("246,3,1_me#Me#4#1#1"), ReplyBodyResult::completed);
  EXPECT_EQ(Contest().ContestSelectedGirlIndex, "77") << "five fields leave the entered card";
  // A power that is no number fails the whole body.
  EXPECT_EQ(Receive("246,1,3_u#Blue#1#lots"), ReplyBodyResult::failed);

  ASSERT_EQ(Receive("267,8##9#,"), ReplyBodyResult::completed);
  // Empty entries between and after the '#' are skipped.
  EXPECT_EQ(PartOf<GameManagerWorldmapPart>(game()).ContentJoinGirlList, (std::vector<std::string>{"8", "9"}));
}

TEST_F(ContestScreens, TheResultScreenMarksTheWinnerAndListsThePlayers) {
  EXPECT_EQ(Receive("250,0,1#10#5"), ReplyBodyResult::completed) << "no contest screen: ignored";
  EXPECT_EQ(Contest().ContestResultObj.get(), nullptr);
  eng::Object* main = OpenMain();
  ASSERT_NE(main, nullptr);
  // Kind 0 holds both teams joined by '&', with the power last; kind 1 names the winner; each kind
  // 2 is one listed player.
  ASSERT_EQ(Receive("250,0,1#10#12345.9&2#8#-3.5$250,1,2$250,2,3_u#[b]P#1#99.9#1#0$250,2,$250,2,4_v#Q#2#5#2#3$250,3,"),
            ReplyBodyResult::completed);
  eng::Object* result = Contest().ContestResultObj.get();
  ASSERT_NE(result, nullptr);
  EXPECT_FALSE(main->active_self());
  EXPECT_EQ(Text(result, "ContestResultScreen/TeamBlue/TeamBluePowerNumb"), "12,345");
  // Cut towards zero: rounding down would turn -3.5 into -4.
  EXPECT_EQ(Text(result, "ContestResultScreen/TeamRed/TeamRedPowerNumb"), "-3");
  // Red wins with -3 against 12,345, so the mark follows the winner record and not the powers.
  EXPECT_TRUE(Shown(result, "ContestResultScreen/TeamRed/ResultWin"));
  EXPECT_FALSE(Shown(result, "ContestResultScreen/TeamBlue/ResultWin"));
  // The losing team's portrait is drawn smaller.
  EXPECT_FLOAT_EQ(result->find("ContestResultScreen/TeamBlue/CharacterPortrait")->scale().x, 0.7f);
  eng::Object* grid = result->find("ContestResultScrollView/Grid");
  ASSERT_EQ(grid->child_count(), 2u) << "an empty line adds nothing";
  EXPECT_EQ(Text(grid->child(0), "Rank"), "1PB_TEXT_RANKING");
  EXPECT_EQ(Text(grid->child(0), "PowerScore"), "99");
  EXPECT_EQ(ClickBindings(result->find("ContestResultScreen/TeamRed/CharacterPortrait")), "ShowContestResult(text \"2\")");
  EXPECT_EQ(Receive("250,2,3_u#P#1#much#1#0"), ReplyBodyResult::failed);

  result->find("Close")->get<eng::ui::Button>()->click();
  EXPECT_EQ(Contest().ContestResultObj.get(), nullptr);
  // The main screen was hidden, not destroyed, while the results were open, so closing them shows
  // the same object again.
  EXPECT_TRUE(main->active_self());
  EXPECT_EQ(Receive("250,1,1$250,3,"), ReplyBodyResult::completed) << "no result screen: ignored";
}

TEST_F(ContestScreens, TheRewardListsFollowTheTablesAndTheClaimsGoOut) {
  using R = GDM::contestReward_;
  using Goods = GDM::goodstype_;
  m_rows.Fill(GDM::goodstype, {GridRows::Row("1", Goods::max, {{Goods::goodsid, "1"}, {Goods::icon, "gold"}})});
  // Row 1 is for a single rank and has a third pair of type 0, which must be left out although its
  // value is 5. Row 2 covers ranks 4 to 10 with a girl and a kind that is not known. The last row
  // has no column 0.
  m_rows.Fill(GDM::contestRewardTemplate,
              {GridRows::Row("1", R::Max, {{R::startrank, "1"}, {R::endrank, "1"}, {R::rewardtype1, "1"},
                                           {R::rewardvalue1, "1"}, {R::rewardtype2, "1"}, {R::rewardvalue2, "2"},
                                           {R::rewardtype3, "0"}, {R::rewardvalue3, "5"}}),
               GridRows::Row("2", R::Max, {{R::startrank, "4"}, {R::endrank, "10"}, {R::rewardtype1, "23"},
                                           {R::rewardvalue1, "1"}, {R::rewardtype2, "999"}, {R::rewardvalue2, "1"}}),
               GridRows::Row("", R::Max, {})});
  // The team table uses the same columns, but here startrank tells the side: 1 is the winners'
  // reward.
  m_rows.Fill(GDM::contestRewardTeamTemplate,
              {GridRows::Row("1", R::Max, {{R::startrank, "1"}, {R::rewardtype1, "1"}, {R::rewardvalue1, "3"}}),
               GridRows::Row("2", R::Max, {{R::startrank, "0"}, {R::rewardtype1, "1"}, {R::rewardvalue1, "1"}}),
               GridRows::Row("3", R::Max, {{R::rewardtype1, "1"}, {R::rewardvalue1, "1"}})});
  eng::Object* main = OpenMain();
  // A bare object is enough, because what blocks the rewards is that the handle points to a live
  // object.
  Screens().ContestJoinPopUp = At("UI Root")->create_child("JoinPopUp").handle();
  Contest().OpenContestRewardPopUp();
  EXPECT_EQ(Screens().ContestRewardObj.get(), nullptr) << "not while the team choice is open";
  Screens().ContestJoinPopUp.get()->destroy();

  // Counted before opening, since opening the popup already sends a packet.
  const size_t before = RequestCount();
  Contest().OpenContestRewardPopUp();
  eng::Object* popup = Screens().ContestRewardObj.get();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(main->active_self());
  eng::Object* list = popup->find("RewardScrollView/Grid");
  ASSERT_EQ(list->child_count(), 2u) << "a row without column 0 is not used";
  EXPECT_EQ(Text(list->child(0), "RewardRank"), "1GM_RANKING2");
  // Equal start and end ranks print one number, as for rank 1; different ones print a range.
  EXPECT_EQ(Text(list->child(1), "RewardRank"), "4GM_RANKING2 ~ 10GM_RANKING2");
  eng::Object* cells = list->child(0)->find("RewardGrid");
  ASSERT_EQ(cells->child_count(), 2u) << "a pair of type 0 has no cell";
  EXPECT_EQ(Text(cells->child(0), "ItemCounts"), "") << "one of a kind shows no count";
  EXPECT_EQ(Text(cells->child(1), "ItemCounts"), "2");
  EXPECT_EQ(ClickBindings(cells->child(0)), "opengoodsdetailpopup(text \"1\")");
  eng::Object* girl = list->child(1)->find("RewardGrid")->child(0);
  EXPECT_TRUE(Shown(girl, "ItemGirl"));
  EXPECT_EQ(girl->find<eng::ui::Sprite>("ItemGirl/GirlIcon")->sprite_name(), "Girl1");
  EXPECT_EQ(ClickBindings(list->child(1)->find("RewardGrid")->child(1)), "") << "an unknown kind: empty";
  EXPECT_EQ(popup->find("TeamReward/RewardGridWin")->child_count(), 1u);
  EXPECT_EQ(popup->find("TeamReward/RewardGridLose")->child_count(), 2u) << "\"0\" and empty are the losers'";

  popup->find("BtnTeamRewardsGet")->get<eng::ui::Button>()->click();
  // The team claim clears its own dot and leaves the one for the personal reward.
  EXPECT_FALSE(Shown(popup, "BtnTeamRewardsGet/Dot"));
  EXPECT_TRUE(Shown(popup, "BtnRewardsGet/Dot"));
  popup->find("Close")->get<eng::ui::Button>()->click();
  EXPECT_EQ(Screens().ContestRewardObj.get(), nullptr);
  EXPECT_TRUE(main->active_self());
  // The team claim is the 299 with a 2, and it stands between two 311 requests, the first of which
  // comes from opening the popup.
  EXPECT_EQ(SentTotalpackets(before), (std::vector<std::string>{"311,,,", "299,2,,", "311,,,"}));
}

TEST_F(ContestScreens, EachRewardKindHasItsOwnCell) {
  using Goods = GDM::goodstype_;
  // Goods 1 has an icon; kinds 21, 23, 237 and 322 have none, so they take their own look.
  m_rows.Fill(GDM::goodstype, {GridRows::Row("1", Goods::max, {{Goods::goodsid, "1"}, {Goods::icon, "gold"}})});
  // For an unknown kind `shown` is null, and the cell must stay blank and have no click. A null
  // `sprite` skips the sprite check, as for the girl.
  struct Case {
    const char* name;
    int32_t type;
    const char* value;
    const char* shown;  // the part shown, or none
    const char* sprite;
    const char* click;
  } cases[] = {
      {"goods", 1, "5", "ItemGoods", "gold", "opengoodsdetailpopup(text \"1\")"},
      {"item", 21, "1", "ItemIcon", "item_1_s", "OpenItemDetailPopup(text \"1\")"},
      {"girl", 23, "1", "ItemGirl", nullptr, "openGirlDetailpopup(text \"1\")"},
      {"emblem", 237, "1", "ItemTitleEmblem", "icon_1", "openemblemdetailpopup(text \"1\")"},
      {"accessory", 322, "1", "ItemTitleEmblem", "icon_1", "OpenAccessoryDetailPopup(text \"1\")"},
      {"another kind", 999, "1", nullptr, nullptr, ""},
  };
  eng::Object* grid = &At("UI Root")->create_child("Cells");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case gets a new cell, so nothing set for one kind can remain for the next. The cells
    // stay in the grid in table order, which the checks after the loop rely on.
    eng::Object* cell = PartOf<ProcessButtonCorePart>(ui()).GetPrefabsBase("EventRewardsItem_Item", grid, true);
    ASSERT_NE(cell, nullptr);
    contest::FillRewardCell(ui(), cell, c.type, c.value);
    // All four parts are looked at in every case, so a part left on by mistake fails too.
    // "ItemIcon" is not among them: in the "item" case all four must be off, and the check after
    // this loop covers the icon.
    for (const char* part : {"ItemGoods", "ItemGirl", "ItemItems", "ItemTitleEmblem"}) {
      EXPECT_EQ(Shown(cell, part), c.shown != nullptr && std::string(part) == c.shown) << part;
    }
    if (c.shown != nullptr) {
      EXPECT_TRUE(Shown(cell, c.shown));
    }
    if (c.sprite != nullptr) {
      EXPECT_EQ(cell->find<eng::ui::Sprite>(c.shown)->sprite_name(), c.sprite);
    }
    EXPECT_EQ(ClickBindings(cell), c.click);
  }
  // Child 4 is the accessory. It shares both the part and the sprite name "icon_1" with the
  // emblem, so the atlas is what tells them apart.
  EXPECT_EQ(grid->child(4)->find<eng::ui::Sprite>("ItemTitleEmblem")->atlas(), "uiaccessory");
  EXPECT_FALSE(Shown(grid->child(3), "ItemCounts")) << "an emblem shows no count";
}

}  // namespace
