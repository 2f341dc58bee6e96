/*
 * Checks the daily schedule popup: who may ask for it, which rows it builds, their order and
 * colours, and what the buttons do. The rows depend on two sources, the player's own data and the
 * server's reply, so a case first resets the player with Base, then changes what it needs, then
 * feeds a reply through Open. Rows turns the finished popup into lines of text that can be
 * compared as a list. The clock is fixed at kNow, which makes countdowns exact.
 */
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
#include "game/net/reply_text.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/worldmap/process_button_daily_schedule_part.h"
#include "combat/table_writer.h"
#include "support/grid_rows.h"
#include "support/harness/reply_entry.h"
#include "support/no_screen_fixture.h"
#include "worldmap/message_box_text.h"

namespace {

using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;
using V = std::vector<std::string>;
using GDM = GameDataManager;

// Noon, so that times a minute before or an hour after still fall on the same date.
const int64_t kNow = devicetime::FromCivil(2027, 3, 10, 12, 0, 0);
// Seconds from the start of year 1 to the start of 1970. The ice piece time is counted from year
// 1, while kNow is counted from 1970.
constexpr int64_t kYear1ToUnix = 62'135'596'800;

std::string Stamp(int64_t seconds) {
  // Counted from midnight on the 10th, so the moment must not lie before it, or the parts would
  // turn negative. Thirty hours after noon is 42 hours, one day and 18 hours, which gives
  // 2027-03-11 18:00:00.
  const int64_t day = seconds - devicetime::FromCivil(2027, 3, 10);
  auto two = [](int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  // Within three days of kNow, enough for these cases.
  return "2027-03-" + two(10 + day / 86400) + " " + two(day % 86400 / 3600) + ":" + two(day % 3600 / 60) + ":" +
         two(day % 60);
}

// Opens the schedule through its reply header, as the server's answer would.
class DailySchedule : public NoScreenStage {
 protected:
  void SetUp() override {
    NoScreenStage::SetUp();
    // Must be in place before a popup opens, since the remaining times and the check of today's
    // date are worked out from this clock.
    devicetime::SetSource([] { return kNow; });
    m_rows.Fill(GDM::stringTableSystem, {"PB_TEXT_FAILED,Failed,Failed,Failed,Failed",
                                         "PB_TEXT_VIPORLEVEL16,VipOrLevel,VipOrLevel,VipOrLevel,VipOrLevel"});
    TextManager::Instance().SetStringTable(GDM::stringTableDev, GDM::stringTableUI, GDM::stringTableSystem);
    Base();
  }
  // Nothing to do: each case turns on what it shows.
  void Base() {
    playerinfo& p = Player(game());
    // Today's date means the daily reward has been taken; a case that wants row 1 sets the day
    // before.
    p.Data_string[Str::lastdailyrewardtime] = "2027-03-10";
    // With -1 the two killing rows stay away. Zero already brings them up, as the tests below
    // show.
    p.Data_int[Int::killing_facegram] = -1;
    p.Data_int[Int::killing_search] = -1;
    p.Data_string[Str::hallofFame] = "";
    p.Data_int[Int::adventurestone] = 0;
    // A 0 is a box still to open. With no stones in hand the open boxes give no row, so both
    // values are needed to keep it away.
    p.Data_string[Str::binary_adventurebox] = "000000";
    p.Data_int[Int::studyChairCount] = 0;
    p.Data_int[Int::tentCumulativeExperience] = 0;
    p.Data_int[Int::DirtyFightAvailableCount] = 0;
    std::string used;
    // Thirty used entries hide this row; the case with every task open puts a 2 among them to
    // bring it back.
    for (int i = 0; i < 30; ++i) used += "1*";
    p.Data_DimentionCrackUser[2] = used;
  }
  void TearDown() override {
    // The clock source is shared by the whole program, so it is given back here or later tests
    // would go on seeing the fixed time.
    devicetime::SetSource({});
    NoScreenStage::TearDown();
  }
  playerinfo& P() { return Player(game()); }
  eng::Object* Popup() { return PartOf<ProcessButtonScreensPart>(ui()).DailyScheduleObj.get(); }
  void Open(const std::string& data) {
    // 253 is the number of the request that asks for the schedule. The data after it has parts
    // split by &: the studies, the tent as flag_time, then five counts.
    test_support::ReceiveDataHeader(game(), "40,True,253," + data);
    step();
  }
  // Each row as "name: button -> method(args)" for the button it shows (the reward button
  // when shown, else the go-now one), or "name: stat" for a timer row.
  V Rows() {
    V out;
    eng::Object* grid = Popup() != nullptr ? Popup()->find("DailyScheduleScrollView/Grid") : nullptr;
    if (grid == nullptr) return out;
    for (size_t i = 0; i < grid->child_count(); ++i) {
      eng::Object* row = grid->child(i);
      // A second Open in the same test may leave old rows waiting to be removed, so only live ones
      // are read.
      if (!row->alive()) continue;
      std::string line = row->name() + ":";
      eng::Object* reward = row->find("BtnReward");
      eng::Object* button = reward->active_self() ? reward : row->find("BtnMove");
      // A row without a click action is a timer row, and its text is read instead. For the others
      // the first action and its arguments are enough to tell where the button leads.
      const auto& clicks = button->get<eng::ui::Button>()->on_click().entries();
      if (clicks.empty()) {
        line += " " + row->find<eng::ui::Label>("BtnStat")->text();
      } else {
        line += std::string(button == reward ? " reward " : " move ") + clicks[0].method + "(";
        for (size_t a = 0; a < clicks[0].args.size(); ++a) {
          // "enum Totalpacket_type 254" and "text \"1\"" read as 254 and "1".
          std::string arg = clicks[0].args[a].describe();
          // The prefixes are cut so that an expected line shows the bare values, such as
          // SendTotalPacketType(254,"1","4","1").
          if (arg.rfind("text ", 0) == 0) arg = arg.substr(5);
          if (arg.rfind("enum ", 0) == 0) arg = arg.substr(arg.rfind(' ') + 1);
          line += (a ? "," : "") + arg;
        }
        line += ")";
      }
      out.push_back(line);
    }
    return out;
  }
  eng::ui::Color Tint(const std::string& row) {
    return Popup()->find<eng::ui::Sprite>("DailyScheduleScrollView/Grid/" + row)->color();
  }

  test_support::GridRows m_rows;
};

TEST_F(DailySchedule, OnlyAHighEnoughGradeOrLevelAsksForTheList) {
  // Grade 5 or level 100 is enough on its own. Grade 4 with level 99 sits just below both limits,
  // so it gets the box and sends nothing.
  struct Case {
    int64_t grade, level;
    V sent;
    std::string box;
  } cases[] = {
      {5, 10, {"253,,,"}, ""},
      {0, 100, {"253,,,"}, ""},
      {4, 99, {}, "Failed / VipOrLevel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grade);
    P().Data_int[Int::vipTotalcrystallastgrade] = c.grade;
    P().Data_int[Int::lv] = c.level;
    const size_t from = RequestCount();
    PartOf<ProcessButtonDailySchedulePart>(ui()).SendDailyScheduleInfo();
    EXPECT_EQ(SentTotalpackets(from), c.sent);
    EXPECT_EQ(worldmap_test::TakeMessageBox(ui()), c.box);
    step();
  }
}

TEST_F(DailySchedule, RowsFollowThePlayerStateAndTheReplyInTheirOrder) {
  struct Case {
    const char* name;
    // Changes the player after Base has run, so a case lists only what differs from a player with
    // nothing to do.
    void (*state)(playerinfo&);
    std::string reply;
    V rows;
  };
  // Relative to noon on the 10th these are 11:59:00, 13:00:00 and 18:00:00 on the 11th. The last
  // shows that hours are not turned into days: the tent row reads 30:00:00.
  const std::string past = Stamp(kNow - 60), soon = Stamp(kNow + 3600), dayAndAHalf = Stamp(kNow + 30 * 3600);
  // The last argument of a reward request is the row's own number. With two chairs and one study
  // running a chair is free, so row 6 shows. A tent gives a timer only while it runs with no
  // experience waiting; otherwise row 7 shows. A reply that ends after the first count, 5, still
  // gives row 8, but none of the rows for the counts it lacks. For the adventure box 25 stones are
  // enough and 24 are not.
  const Case cases[] = {
      {"nothing open, tent running for 30 hours (all the hours shown)",
       [](playerinfo&) {},
       "&1_" + dayAndAHalf + "&0&0&0&0&0",
       {"TentBox: 30:00:00"}},
      {"every task open",
       [](playerinfo& p) {
         p.Data_string[Str::lastdailyrewardtime] = "2027-03-09";
         p.Data_int[Int::dailycount] = 4;
         p.Data_int[Int::killing_facegram] = 2;
         p.Data_int[Int::killing_search] = 0;
         p.Data_string[Str::hallofFame] = "x#1#0";
         p.Data_int[Int::adventurestone] = 25;
         p.Data_string[Str::binary_adventurebox] = "110111";
         p.Data_int[Int::studyChairCount] = 2;
         p.Data_int[Int::DirtyFightAvailableCount] = 1;
         p.Data_DimentionCrackUser[2] = "1*2*";
       },
       "1*Aya*" + soon + "#2**&0_&1&1&1&1&1",
       {"1: reward SendTotalPacketType(254,\"1\",\"4\",\"1\")", "2: reward SendTotalPacketType(254,\"2\",\"2\",\"2\")",
        "3: reward SendTotalPacketType(254,\"2\",\"1\",\"3\")", "4: reward OnClickDailyScheduleMove(100)",
        "5: reward SendTotalPacketType(254,\"3\",\"1\",\"5\")", "6: move OnClickDailyScheduleMove(61)",
        "7: move OnClickDailyScheduleMove(58)", "8: move OnClickDailyScheduleMove(97)",
        "9: move OnClickDailyScheduleTotalPvP()", "10: move OnClickDailyScheduleMove(84)",
        "11: move OnClickDailyScheduleMove(105)", "12: move OnClickDailyScheduleMove(33)",
        "13: move OnClickDailyScheduleMove(64)", "14: move OnClickDailyScheduleMove(50)"}},
      {"a study ended a minute ago; the chairs match the count",
       [](playerinfo& p) { p.Data_int[Int::studyChairCount] = 1; },
       "1*Aya*" + past + "&0_",
       {"6: move OnClickDailyScheduleMove(61)", "7: move OnClickDailyScheduleMove(58)"}},
      {"a tent ended; a short reply shows none of the count rows",
       [](playerinfo&) {},
       "&1_" + past + "&5",
       {"7: move OnClickDailyScheduleMove(58)", "8: move OnClickDailyScheduleMove(97)"}},
      {"tent experience waiting beats a running tent",
       [](playerinfo& p) { p.Data_int[Int::tentCumulativeExperience] = 40; },
       "&1_" + soon,
       {"7: move OnClickDailyScheduleMove(58)"}},
      {"two boxes left give one adventure row; no stones, no row",
       [](playerinfo& p) {
         p.Data_int[Int::adventurestone] = 24;
         p.Data_string[Str::binary_adventurebox] = "100111";
       },
       "&0_",
       {"7: move OnClickDailyScheduleMove(58)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Run again for each case, as the player's data is shared and the changes of the case before
    // would add rows.
    Base();
    c.state(P());
    Open(c.reply);
    EXPECT_EQ(Rows(), c.rows);
    // Only the case with every task open has more than eight rows, and the colours are read from
    // rows that exist there alone.
    if (c.rows.size() > 8) {
      EXPECT_EQ(Tint("1"), (eng::ui::Color{1, 1, 0, 1})) << "a reward row is yellow";
      EXPECT_EQ(Tint("5"), (eng::ui::Color{1, 1, 1, 1})) << "the adventure box row keeps its colour";
      EXPECT_EQ(Tint("8"), (eng::ui::Color{1, 0, 0, 1})) << "a count row is red";
      EXPECT_EQ(Tint("12"), (eng::ui::Color{1, 1, 1, 1}));
    }
  }
}

TEST_F(DailySchedule, TheAdventureBoxRowCountsDownTheIcePieceWait) {
  combat_test::TableWriter tables;
  // Sets the wait to 7200 seconds, two hours, which the countdowns below are measured against.
  tables.Cell(GDM::systemdataTemplate, static_cast<int32_t>(GDM::systemdataid::IcePieceInitTime),
              GDM::systemdataTemplate_::value1, "7200");
  tables.Apply();
  // With all six boxes opened there is nothing to collect, so the row shows a timer in place of a
  // button.
  P().Data_string[Str::binary_adventurebox] = "111111";
  P().Data_int[Int::vipTotalcrystallastgrade] = 0;
  struct Case {
    int64_t elapsed;
    // The first case has 6891 seconds gone, and 7200 - 6891 leaves 309, which is 00:05:09. With
    // nothing gone the full 02:00:00 is shown, and once the wait is over the text is empty.
    std::string stat;
  } cases[] = {{3600 - 5 * 60 - 9 + 3600, "00:05:09"}, {0, "02:00:00"}, {7200, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.elapsed);
    P().Data_int[Int::IcePieceTime] = kNow + kYear1ToUnix - c.elapsed;
    Open("&0_");
    // The reply has no running tent and so adds row 7 as well; the box row is the last one.
    EXPECT_EQ(Rows().back(), "AdventureBox: " + c.stat);
  }
}

TEST_F(DailySchedule, AnswersFindTheirRowByKeyAndGoNowLeavesThePopup) {
  // Zero opens rows 2 and 3, the idle tent adds row 7 and the second count adds row 9, which makes
  // the four rows expected.
  P().Data_int[Int::killing_facegram] = 0;
  P().Data_int[Int::killing_search] = 0;
  Open("&0_&0&1&0&0&0");
  ASSERT_EQ(Rows().size(), 4u);
  // The search reward is the second row of the list; its request carries its key 3.
  const size_t from = RequestCount();
  Popup()->find<eng::ui::Button>("DailyScheduleScrollView/Grid/3/BtnReward")->click();
  EXPECT_EQ(SentTotalpackets(from), (V{"254,2,1,3"}));
  // The answer's first value, 3, is the row's key and not its place in the list. Going by place
  // would switch off the button of another row, so row 2 must stay enabled.
  EXPECT_EQ(test_support::ReceiveDataST(game(), "119,37,3#1#50"), ReplyBodyResult::completed);
  EXPECT_FALSE(Popup()->find<eng::ui::Button>("DailyScheduleScrollView/Grid/3/BtnReward")->enabled());
  EXPECT_TRUE(Popup()->find<eng::ui::Button>("DailyScheduleScrollView/Grid/2/BtnReward")->enabled());

  // The server PvP row sends its entry and closes, without a screen change of its own.
  const size_t switches = screens().switches().size();
  const size_t sent = RequestCount();
  Popup()->find<eng::ui::Button>("DailyScheduleScrollView/Grid/9/BtnMove")->click();
  EXPECT_EQ(SentTotalpackets(sent), (V{"155,1,,"}));
  EXPECT_EQ(screens().switches().size(), switches);
  step();
  EXPECT_EQ(Popup(), nullptr);

  // A go-now row passes the world map on its way.
  Open("&0_");
  Popup()->find<eng::ui::Button>("DailyScheduleScrollView/Grid/7/BtnMove")->click();
  step(2);
  const V moves = screens().Lines(switches);
  ASSERT_GE(moves.size(), 2u);
  // Only the last two moves are compared, since others may come before them. The world map has to
  // come first and the target screen last.
  EXPECT_EQ(moves[moves.size() - 2], "screen 60");
  EXPECT_EQ(moves.back(), "screen 58");
  EXPECT_EQ(Popup(), nullptr);

  // The close button.
  Open("&0_");
  Popup()->find<eng::ui::Button>("BtnClose")->click();
  step();
  EXPECT_EQ(Popup(), nullptr);
}

}  // namespace
