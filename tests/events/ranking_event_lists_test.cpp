/*
 * Feeds ranking-event reply text into the client and checks what the screens then show. A test
 * opens the screens it needs through the fixture, which stores each in the field the replies look
 * it up by, sets the event state such as the current tab, and then applies records. A body record
 * reads command, sub-command and fields joined by "#", and "$" joins several records into one
 * body. Tab, server-open flag and stored score are shared state read while a record is applied, so
 * they have to be set before it. Results are read back from the widgets by path, from the event
 * state and from the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/events/process_button_event_data_part.h"
#include "game/events/process_button_sub_event_list_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_screens_part.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"
#include "support/harness/reply_entry.h"
#include "support/ui_recorder.h"

namespace {

using GDM = GameDataManager;
using Col = GDM::rankingeventschdule_;
using Sys = GDM::systemdataTemplate_;
using test_support::ClickBindings;

// The event lobby, the play screen and the reward screen opened straight from their
// templates, the ranking word readable as "th".
class RankingEventLists : public GameStageFixture {
 protected:
  // The base fixture has to be up before the string table is filled. Apart from the ranking word,
  // each text is its own key plus a colon, so an expected label such as "GM_RANKING3:Aya" shows
  // which key was used. The same text fills all four entries, so it does not matter which one is
  // read.
  void SetUp() override {
    GameStageFixture::SetUp();
    step(2);
    for (const char* key : {"GM_RANKING", "GM_RANKING2", "GM_RANKING3", "PB_TEXT_RECEIVE", "PB_TEXT_FINISHED1"}) {
      const std::string text = std::string(key) == "GM_RANKING" ? "th" : std::string(key) + ":";
      TextManager::Instance().stringTable[key] = {text, text, text, text};
    }
  }
  ProcessButtonScreensPart& refs() { return PartOf<ProcessButtonScreensPart>(ui()); }
  ProcessButtonEventDataPart& events() { return PartOf<ProcessButtonEventDataPart>(ui()); }
  // The handle goes into the caller's field as well as being returned: a screen counts as open for
  // the replies through that field, not through the returned pointer.
  eng::Object* Open(eng::Handle<eng::Object>& field, const char* path) {
    field = PartOf<ProcessButtonCorePart>(ui()).GetPrefabs(path);
    return field.get();
  }
  eng::Object* Page() { return Open(refs().rankingeventobj, "EventMenu/EventContents"); }
  eng::Object* Play() { return Open(refs().rankingeventplayobj, "MainEvent/MainEvent"); }
  eng::Object* Reward() { return Open(refs().rankingeventrewardobj, "EventMenu/EventReward"); }
  ReplyBodyResult Apply(const std::string& body) { return test_support::ReceiveDataST(game(), body); }
  // A missing label gives "(none)", which keeps it apart from a label whose text is empty; several
  // cases expect the empty text.
  static std::string Label(eng::Object* root, const std::string& path) {
    auto* label = root->find<eng::ui::Label>(path);
    return label != nullptr ? label->text() : "(none)";
  }
  // Reads the part's own active flag and not its parents', so a part can count as shown inside a
  // hidden screen. A path that finds nothing reads as not shown.
  static bool Shown(eng::Object* root, const std::string& path) {
    const eng::Object* part = root->find(path);
    return part != nullptr && part->active_self();
  }
  // The coin threshold of the play screen's counter.
  void Threshold(const std::string& value) {
    // The 163 empty rows put the filled one at index 163, in line with the 164 in its first
    // column.
    std::vector<std::string> rows(163, "");
    rows.push_back("164,MainEventAddCoinMinScore," + value + ",0,0,0,0");
    tables.Fill(GDM::systemdataTemplate, rows);
  }
  test_support::GridRows tables;
};

TEST_F(RankingEventLists, PageRowsTakeTheirTemplateContributionButtonAndLabels) {
  // The three schedule tables get different row numbers (3, 2 and 4), matched by the index strings
  // below, so a lookup in the wrong table cannot find the right key. Table 7 has an empty key on
  // purpose: its row must end up with a button that has no binding.
  GDM::rankingeventschedule5.Set(3, static_cast<int32_t>(Col::uniquetableindex), "U5");
  GDM::rankingeventschedule6.Set(2, static_cast<int32_t>(Col::uniquetableindex), "U6");
  GDM::rankingeventschedule7.Set(4, static_cast<int32_t>(Col::uniquetableindex), "");
  events().rankingeventschduleindex5 = "3";
  events().rankingeventschduleindex6 = "2";
  events().rankingeventschduleindex7 = "4";
  struct Case {
    const char* name;
    // Fields are name, level, score and a rank counted from zero, so rank 9 shows as "10th". The
    // score loses its fraction and gains separators: 1234.9 becomes "1,234". With sub-command 2 a
    // non-empty sixth field selects the button template; with 22 the sixth field is the server
    // table number.
    const char* record;
    const char* tab;
    const char* row;
    // "(no button)" stands for the plain template, while an empty text means that the row has a
    // button with nothing bound to it.
    const char* click;
    const char* number;
    const char* level;
    const char* score;
    // An opening bracket in a name comes out as "[[]", so "Guild[ff0000]" is expected as
    // "Guild[[]ff0000]".
    const char* nickname;
    bool emblem;
  } const cases[] = {
      {"five fields: a plain row", "121,2,Rabbit#7#1234.9#0#1&2&1&1", "1", "EventContents_item", "(no button)", "1th", "VIP 7", "1,234",
       "Rabbit", true},
      {"an empty key: a plain row", "121,2,Rabbit#7#1234#0#1&2&1&1#", "1", "EventContents_item", "(no button)", "1th", "VIP 7", "1,234",
       "Rabbit", true},
      {"a key: the guild contribution", "121,2,Rabbit#7#1234#0#7#77", "1", "EventContents_item1",
       "sendtotalpacketString(enum Totalpacket_type 123, text \"0\", text \"U6\", text \"0#77\")", "1th", "VIP 7", "1,234",
       "Rabbit", false},
      {"the guild tab names levels", "121,2,Guild[ff0000]#12#5#9", "2", "EventContents_item", "(no button)", "10th", "LEVEL 12", "5",
       "Guild[[]ff0000]", false},
      {"server table 5", "121,22,S1#4#99#2#x#5", "1", "EventContents_item1",
       "sendtotalpacketString(enum Totalpacket_type 200, text \"U5\", text \"5\", text \"\")", "3th", "VIP 4", "99", "S1",
       false},
      {"server table 7 without an index", "121,22,S1#4#99#2#x#7", "1", "EventContents_item1", "", "3th", "VIP 4", "99",
       "S1", false},
      {"another server table", "121,22,S1#4#99#2#x#6", "1", "EventContents_item1", "", "3th", "VIP 4", "99", "S1",
       false},
  };
  eng::Object* page = Page();
  ASSERT_NE(page, nullptr);
  eng::Object* grid = page->find("ItemScrollview/Grid");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events().rankingeventplaytab = c.tab;
    // Empties the grid between cases, so that the one row checked below belongs to the current
    // record. The tab is set first because it decides between the "VIP" and "LEVEL" prefix when
    // the row is built.
    Apply("121,31,");
    ASSERT_EQ(Apply(c.record), ReplyBodyResult::completed);
    ASSERT_EQ(grid->child_count(), 1u);
    eng::Object* row = grid->child(0);
    EXPECT_EQ(row->name(), c.row);
    EXPECT_EQ(ClickBindings(row), c.click);
    EXPECT_EQ(Label(row, "Number"), c.number);
    EXPECT_EQ(Label(row, "Number/VIP"), c.level);
    EXPECT_EQ(Label(row, "Score/Label"), c.score);
    EXPECT_EQ(Label(row, "nickname"), c.nickname);
    EXPECT_EQ(Shown(row, "GuildEmblem"), c.emblem);
  }
}

TEST_F(RankingEventLists, AllServerRowsSplitTheServerFromTheName) {
  struct Case {
    // Server and name arrive together as the first field and are split at the first space: "S1 Big
    // Rabbit" gives "S1" and the rest. Text without a space is all server and leaves the name
    // empty.
    const char* field0;
    const char* server;
    // The name comes back with a space after its last word, hence "Rabbit ". When the server part
    // is empty, the leading space stays in the name too.
    const char* name;
  } const cases[] = {
      {"S12 Rabbit", "S12", "Rabbit "},
      {" Rabbit", "", " Rabbit "},
      {"S12", "S12", ""},
      {"S1 Big Rabbit", "S1", "Big Rabbit "},
  };
  eng::Object* page = Page();
  eng::Object* grid = page->find("ItemScrollview/Grid");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field0);
    Apply("121,31,");
    Apply(std::string("121,32,") + c.field0 + "#3#10#0");
    ASSERT_EQ(grid->child_count(), 1u);
    EXPECT_EQ(grid->child(0)->name(), "EventContentsTotal_item");
    EXPECT_EQ(Label(grid->child(0), "ServerName"), c.server);
    EXPECT_EQ(Label(grid->child(0), "nickname"), c.name);
  }
}

TEST_F(RankingEventLists, ClearsTabBacksAndOwnEntriesOfThePage) {
  eng::Object* page = Page();
  eng::Object* grid = page->find("ItemScrollview/Grid");
  Apply("121,2,A#1#1#0$121,2,B#1#1#1");
  ASSERT_EQ(grid->child_count(), 2u);
  // A clear and new rows in one body leave only the new rows.
  events().rankingeventplaytab = "2";
  // Sub-command 1 also repaints the tab backs from the current tab, here "2", so the server tab
  // turns active and the PC tab inactive.
  Apply("121,1,$121,2,C#1#1#0");
  ASSERT_EQ(grid->child_count(), 1u);
  EXPECT_EQ(Label(grid->child(0), "nickname"), "C");
  EXPECT_TRUE(Shown(page, "PCRanking/DeactiveBack"));
  EXPECT_FALSE(Shown(page, "PCRanking/ActiveBack"));
  EXPECT_TRUE(Shown(page, "ServerRanking/ActiveBack"));
  events().rankingeventplaytab = "1";
  Apply("121,31,");  // a clear of the all-server list leaves the tab backs
  EXPECT_EQ(grid->child_count(), 0u);
  EXPECT_TRUE(Shown(page, "PCRanking/DeactiveBack"));
  // The tab went back to "1" above, but the backs follow only with this clear.
  Apply("121,1,");
  EXPECT_TRUE(Shown(page, "PCRanking/ActiveBack"));
  EXPECT_FALSE(Shown(page, "ServerRanking/ActiveBack"));

  // Rank -1 shows as "0th" by the same plus-one rule as the rows. Sub-commands 3 and 33 fill
  // different info panels, and each hides the other's. The emblem needs the fifth field, which the
  // second record lacks.
  Apply("121,3,Me#5#2350#-1#1&2");
  EXPECT_TRUE(Shown(page, "MyInfo"));
  EXPECT_FALSE(Shown(page, "TotalMyInfo"));
  EXPECT_EQ(Label(page, "MyInfo/Number"), "0th");
  EXPECT_EQ(Label(page, "MyInfo/Score/Label"), "2,350");
  EXPECT_TRUE(Shown(page, "MyInfo/GuildEmblem"));
  Apply("121,33,Me#5#99#0");
  EXPECT_FALSE(Shown(page, "MyInfo"));
  EXPECT_TRUE(Shown(page, "TotalMyInfo"));
  EXPECT_EQ(Label(page, "TotalMyInfo/nickname"), "Me");
  EXPECT_FALSE(Shown(page, "TotalMyInfo/GuildEmblem"));
}

// On tab 1 the record's score is stored and shown as the remainder by the threshold, padded to
// four places: 2350 with 1000 leaves " 350 /" and, as at least one full threshold is reached, the
// use-all button. The guild tab ignores the record's score and compares the stored one, so 50000
// in the record does not help a stored 999. A zero threshold must not be divided by: the score is
// shown whole and the button stays hidden.
TEST_F(RankingEventLists, ThePointCounterByTabScoreAndThreshold) {
  struct Case {
    const char* name;
    const char* threshold;
    const char* tab;
    const char* stored;  // the event score kept from before
    // An empty score field leaves both the stored score and the counter labels as they were, and
    // hides the use-all button even though the stored 5000 is over the threshold.
    const char* data;
    bool point;
    bool useAll;
    const char* score;
    const char* of;
    const char* kept;  // the event score afterwards
  } const cases[] = {
      {"over the threshold", "1000", "1", "0", "Me#3#2350#4", true, true, " 350 /", "1000", "2350"},
      {"under it", "1000", "1", "0", "Me#3#700#4", true, false, " 700 /", "1000", "700"},
      {"a table text kept as written", "01000", "1", "0", "Me#3#1000#4", true, true, "   0 /", "01000", "1000"},
      {"the guild tab reads the kept score", "1000", "2", "1200", "G#3#10#4", false, true, "", "", "1200"},
      {"the guild tab under it", "1000", "2", "999", "G#3#50000#4", false, false, "", "", "999"},
      {"no score", "1000", "1", "5000", "Me#3##4", true, false, "", "", "5000"},
      {"a zero threshold counts no coin", "0", "1", "0", "Me#3#2350#4", true, false, "2350 /", "0", "2350"},
      {"a zero threshold on the guild tab", "0", "2", "2350", "G#3#10#4", false, false, "", "", "2350"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Threshold(c.threshold);
    eng::Object* play = Play();
    ASSERT_NE(play, nullptr);
    events().rankingeventplaytab = c.tab;
    events().myMainEventScore = c.stored;
    // The counter starts hidden, so a shown one is the record's doing. The case without a score
    // starts it shown instead, to prove that the record does not hide it.
    ui::SetActive(play->find("Point"), std::string(c.name) == "no score");
    ASSERT_EQ(Apply(std::string("121,13,") + c.data), ReplyBodyResult::completed);
    EXPECT_EQ(Shown(play, "Point"), c.point);
    EXPECT_EQ(Shown(play, "BtnUseAll"), c.useAll);
    EXPECT_EQ(Label(play, "Point/PointTextBg/EventScore"), c.score);
    EXPECT_EQ(Label(play, "Point/PointTextBg/EventScore1"), c.of);
    EXPECT_EQ(events().myMainEventScore, c.kept);
    EXPECT_EQ(Label(play, "MyInfo/Number"), "5th");
    // The next case needs a fresh screen, since the expected empty labels would otherwise still
    // hold this case's text. The step lets the destruction take effect before the screen is opened
    // again.
    refs().rankingeventplayobj.get()->destroy();
    step();
  }
  EXPECT_TRUE(logged(eng::LogLevel::warning, "coin threshold '0'"));
}

TEST_F(RankingEventLists, ThePlayListOrElseTheRewardPopupsList) {
  eng::Object* reward = Reward();
  eng::Object* play = Play();
  // With both screens open the play screen takes the rows and the reward popup gets none. Once the
  // play screen is gone, the same records go to the popup.
  Apply("121,11,$121,12,A#1#10#0$121,12,B#2#20#1");
  EXPECT_EQ(play->find("Mask/Grid")->child_count(), 2u);
  EXPECT_EQ(reward->find("inback/BelowScroll/Grid")->child_count(), 0u);
  play->destroy();
  step();
  // Command 234 adds to the same grid without clearing it, so its row comes second.
  Apply("121,11,$121,12,A#1#10#0$234,12,C#4#30#2");
  eng::Object* grid = reward->find("inback/BelowScroll/Grid");
  ASSERT_EQ(grid->child_count(), 2u);
  EXPECT_EQ(Label(grid->child(1), "Number/VIP"), "VIP 4");

  // The own entry colours the tabs of the group that the server-open flag picks.
  const auto selected = Util::GetRankingeventtabbutton(true);
  const auto unselected = Util::GetRankingeventtabbutton(false);
  struct Case {
    // Only "1" picks the EventAll group here; "0" and an empty flag both pick EventServer, for
    // which no total tab is checked.
    const char* open;
    const char* tab;
    const char* solo;
    const char* guild;
    const char* all;  // null: not touched
    const char* selectedTab;
    // Tab 2 gives "LEVEL ", while tabs 1 and 3 give "VIP ".
    const char* prefix;
  } const cases[] = {
      {"0", "2", "EventServer/Solo", "EventServer/Guild", nullptr, "EventServer/Guild", "LEVEL "},
      {"", "1", "EventServer/Solo", "EventServer/Guild", nullptr, "EventServer/Solo", "VIP "},
      {"1", "3", "EventAll/Solo", "EventAll/Guild", "EventAll/All", "EventAll/All", "VIP "},
      {"1", "2", "EventAll/Solo", "EventAll/Guild", "EventAll/All", "EventAll/Guild", "LEVEL "},
      {"1", "1", "EventAll/Solo", "EventAll/Guild", "EventAll/All", "EventAll/Solo", "VIP "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.open) + "/" + c.tab);
    events().rankingEventServerOpenFlag = c.open;
    events().rankingeventplaytab = c.tab;
    // The closing "#" adds an empty fifth field, which must not make the entry fail.
    ASSERT_EQ(Apply("121,13,Me#8#1500#2#"), ReplyBodyResult::completed);
    for (const char* tab : {c.solo, c.guild, c.all}) {
      if (tab == nullptr) continue;
      const auto colour = reward->find<eng::ui::Sprite>(tab)->color();
      EXPECT_EQ(colour, std::string(tab) == c.selectedTab ? selected : unselected) << tab;
    }
    EXPECT_EQ(Label(reward, "inback/MyInfo/Number"), "3th");
    EXPECT_EQ(Label(reward, "inback/MyInfo/Number/VIP"), std::string(c.prefix) + "8");
    EXPECT_EQ(Label(reward, "inback/MyInfo/Score/Label"), "1,500");
  }
  // The coffee house's own entry takes the same colours and prefix.
  Apply("234,13,Cafe#2#7#0");
  EXPECT_EQ(Label(reward, "inback/MyInfo/nickname"), "Cafe");
  // The flag "1" and tab "1" still stand from the last case, which makes EventAll/Solo the
  // selected tab.
  EXPECT_EQ(reward->find<eng::ui::Sprite>("EventAll/Solo")->color(), selected);
}

TEST_F(RankingEventLists, ClosedScreensSkipAndBadEntriesStopTheBody) {
  // Every screen closed: each record is skipped and the body goes on.
  EXPECT_EQ(Apply("121,2,A#1#1#0$121,12,A#1#1#0$121,13,A#1#1#0$234,12,A#1#1#0"), ReplyBodyResult::completed);
  eng::Object* page = Page();
  eng::Object* grid = page->find("ItemScrollview/Grid");
  struct Case {
    // Sub-command 2 needs at least four fields and 22 needs the sixth as well, so three and five
    // are too few. Rank and score must be numbers.
    const char* record;
    const char* why;
  } const cases[] = {
      {"121,2,A#1#1", "ranking entry"},
      {"121,2,A#1#1#first", "rank"},
      {"121,2,A#1#lots#0", "score"},
      {"121,22,A#1#1#0#x", "ranking entry"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    Apply("121,31,");
    EXPECT_EQ(Apply(std::string(c.record) + "$121,2,B#1#1#0"), ReplyBodyResult::failed);
    // An empty grid shows two things: the bad record left no half-built row, and the good record
    // after it was not reached.
    EXPECT_EQ(grid->child_count(), 0u);
    EXPECT_TRUE(logged(eng::LogLevel::warning, c.why));
  }
  // Sub-commands the list does not know change nothing.
  EXPECT_EQ(Apply("121,4,B#1#1#0$121,,B#1#1#0"), ReplyBodyResult::completed);
  EXPECT_EQ(grid->child_count(), 0u);
}

TEST_F(RankingEventLists, TheTopThreeSkipsATripleWithoutANickname) {
  eng::Object* page = Page();
  // The three places are named "1st", "2st" and "3st", with the same ending for each number.
  const auto place = [&](int n) { return page->find("WinerBanner/Back/RankerImg/" + std::to_string(n) + "st"); };
  // The list is read in threes, starting with a nickname. The second triple has an empty one and
  // uses up no place, so Rin moves up to second and Mio to third; Zed would be fourth and is left
  // out.
  test_support::ReceiveDataHeader(game(), "40,True,33,Aya#101#0##102#0#Rin[1]#103#1#Mio#104#0#Zed#105#0");
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(place(n)->active_self()) << n;
  EXPECT_EQ(Label(place(1), "ID"), "GM_RANKING3:Aya");
  EXPECT_EQ(Label(place(2), "ID"), "2GM_RANKING2:Rin[[]1]");
  EXPECT_EQ(Label(place(3), "ID"), "3GM_RANKING2:Mio");
  // A refused reply changes nothing; a list of one element hides the three.
  test_support::ReceiveDataHeader(game(), "40,False,33,");
  EXPECT_TRUE(place(1)->active_self());
  test_support::ReceiveDataHeader(game(), "40,True,33,Aya");
  for (int n = 1; n <= 3; ++n) EXPECT_FALSE(place(n)->active_self()) << n;
  // An incomplete last triple takes no place.
  test_support::ReceiveDataHeader(game(), "40,True,33,Aya#101#0#Rin#103");
  EXPECT_TRUE(place(1)->active_self());
  EXPECT_FALSE(place(2)->active_self());
}

TEST_F(RankingEventLists, TheTutorialClearGoesBackToTheLobbyAtOnceOrAfterItsDelay) {
  struct Case {
    // The last field is the delay in seconds. Empty means at once, while a text that is no number
    // cancels the switch and logs a warning. Another target word or a refused reply switches
    // nothing.
    const char* header;
    float wait;  // seconds before the switch, or -1 for none
  } const cases[] = {
      {"40,True,127,moveLobby,", 0.0f},
      {"40,True,127,moveLobby,1.5", 1.5f},
      {"40,True,127,moveLobby,soon", -1.0f},
      {"40,True,127,other,", -1.0f},
      {"40,False,127,moveLobby,", -1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    // Earlier cases have already recorded switches, so only the lines from this count onwards
    // belong to the current case.
    const size_t from = screens().switches().size();
    test_support::ReceiveDataHeader(game(), c.header);
    if (c.wait > 0) {
      // Checks both sides of the delay: for 1.5 seconds nothing may have happened at 1.4, and the
      // switch is due by 1.6.
      advance(c.wait - 0.1f);
      EXPECT_TRUE(screens().Lines(from).empty());
      advance(0.2f);
    }
    step();
    EXPECT_EQ(screens().Lines(from),
              c.wait < 0 ? std::vector<std::string>{} : std::vector<std::string>{"screen 10"});
  }
  EXPECT_TRUE(logged(eng::LogLevel::warning, "'soon'"));
}

TEST_F(RankingEventLists, TheRewardDotsOfTheMainEventAndTheOthers) {
  using RP = ProcessButtonRedPointPart::redpointtype_;
  const auto& points = PartOf<ProcessButtonRedPointPart>(ui());
  eng::Object* page = Page();
  eng::Object* reward = Reward();
  events().rankingeventplaytab = "1";
  // The three flags are personal, guild and total, in that order. The solo and guild flags light
  // their dots in both tab groups, whichever one is in use.
  ASSERT_EQ(Apply("259,1,1#0#1"), ReplyBodyResult::completed);
  EXPECT_TRUE(points.GetRedPointInfo(RP::rankingEventReward_personal));
  EXPECT_FALSE(points.GetRedPointInfo(RP::rankingEventReward_guild));
  EXPECT_TRUE(points.GetRedPointInfo(RP::rankingEventReward_total));
  EXPECT_TRUE(Shown(page, "RankReward/Dot"));
  for (const char* dot : {"EventAll/Solo/RedDot", "EventServer/Solo/RedDot", "EventAll/All/RedDot"}) {
    EXPECT_TRUE(Shown(reward, dot)) << dot;
  }
  for (const char* dot : {"EventAll/Guild/RedDot", "EventServer/Guild/RedDot"}) EXPECT_FALSE(Shown(reward, dot)) << dot;
  EXPECT_TRUE(Shown(reward, "Button/Dot"));  // the solo tab's point
  // Only the total to claim: the event screen's dot stays off, the claim dot follows tab 1.
  ASSERT_EQ(Apply("259,1,0#0#1"), ReplyBodyResult::completed);
  EXPECT_FALSE(Shown(page, "RankReward/Dot"));
  EXPECT_FALSE(Shown(reward, "Button/Dot"));
  // All three flags are required; two make the record fail.
  EXPECT_EQ(Apply("259,1,1#0"), ReplyBodyResult::failed);

  // A sub event: its list row, the event screen's dot and the claim button's look.
  eng::Object* list = Open(refs().subRankingobj, "EventMenu/EventList");
  ASSERT_NE(list, nullptr);
  eng::Object* row = PartOf<ProcessButtonCorePart>(ui()).GetPrefabsBase("EventMenu/EventList_Item", list, false);
  // The reply finds a sub event's row through this dictionary, so the row must be entered under 4
  // before a record for target 4 is applied.
  PartOf<ProcessButtonSubEventListPart>(ui()).subEventListDict[4] = row->handle();
  ASSERT_EQ(Apply("259,4,True"), ReplyBodyResult::completed);
  EXPECT_TRUE(Shown(row, "Dot"));
  EXPECT_TRUE(Shown(page, "RankReward/Dot"));
  EXPECT_TRUE(Shown(reward, "Button/Dot"));
  EXPECT_EQ(Label(reward, "Button/Label"), "PB_TEXT_RECEIVE:");
  EXPECT_EQ(reward->find<eng::ui::Sprite>("Button")->color(), (eng::ui::Color{1, 235.0f / 255.0f, 4.0f / 255.0f, 1}));
  // The server reward lights the event screen's normal reward; another target only the look.
  ASSERT_EQ(Apply("259,9,True"), ReplyBodyResult::completed);
  EXPECT_TRUE(Shown(page, "BtnNormalReward/Dot"));
  // No row is entered for 11, so the dots of row 4 and of the normal reward keep their state,
  // while the claim button still changes to its finished text and colour.
  ASSERT_EQ(Apply("259,11,False"), ReplyBodyResult::completed);
  EXPECT_TRUE(Shown(row, "Dot"));
  EXPECT_TRUE(Shown(page, "BtnNormalReward/Dot"));
  EXPECT_FALSE(Shown(reward, "Button/Dot"));
  EXPECT_EQ(Label(reward, "Button/Label"), "PB_TEXT_FINISHED1:");
  EXPECT_EQ(reward->find<eng::ui::Sprite>("Button")->color(), (eng::ui::Color{0, 1, 0, 1}));
  // Only a readable True or False is accepted; anything like "maybe" fails the record before the
  // row's dot is changed.
  EXPECT_EQ(Apply("259,4,maybe"), ReplyBodyResult::failed);
  EXPECT_TRUE(Shown(row, "Dot"));
}

}  // namespace
