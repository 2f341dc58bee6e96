/*
 * Drives the once-a-second screen pass with hand-built scenes and a hand-set clock, then reads
 * label texts, button bindings and recorded requests. A test puts labels at the paths the pass
 * looks up, hands the root object to the UI part that holds the pointer, fills player, table or
 * guild state, and calls `updateforsec()` directly or lets `advance()` reach it. End times are set
 * relative to the device clock, so the expected texts follow from subtraction. `Mark()` must come
 * before the action whose requests are counted, since `Requests()` and `Dates()` report what
 * followed it.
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
#include "game/events/running_events.h"
#include "game/data/guild/guild_manager.h"
#include "game/girls/girls_state.h"
#include "game/guild/guild_screen_states.h"
#include "game/guild/process_button_guild_menus_part.h"
#include "game/guild/process_button_guild_part.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/lobby/game_manager_bonus_settings_part.h"
#include "game/net/request_kinds.h"
#include "game/pvp/pvp_state.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "loops_fixture.h"
#include "support/ui_recorder.h"

namespace {

using test_support::ClickBindings;
using test_support::DateTimeText;
using test_support::LabelAt;
using test_support::MakePath;
using test_support::MakeWidget;
using test_support::SceneRow;
using GDM = GameDataManager;
using Int = PlayerSlotKinds::ST_characterdata_int;
using Str = PlayerSlotKinds::ST_characterdata_string;
using Label = eng::ui::Label;
using System = GDM::systemdataTemplate_;
using Tab = ProcessButtonCorePart::eMenuTap;

// Seconds from the start of year 1 to the start of 1970. Added to DeviceTime(), which counts from
// 1970, it gives the year-1 count that IcePieceTime is kept in.
constexpr int64_t kYear1ToUnix = 62'135'596'800;
constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;

using devicetime::FromCivil;

// Fixture with a fixed start time and known texts, plus short ways to fill the text and system
// tables and to read back the automatic date requests.
class Tick : public LoopsFixture {
 protected:
  void SetUp() override {
    LoopsFixture::SetUp();
    SetDeviceTime(FromCivil(2026, 3, 18, 12, 0));  // a Wednesday, on a whole second
    // The texts differ from one another, so a label shows which branch of the pass wrote it.
    // Leading and trailing spaces matter, because the pass joins these pieces with the count-down.
    Texts({{"PB_TEXT_UNTILREWARDRESET", "Reset in {0}"}, {"PB_TEXT_DURATIONTIME", "Lasts "},
           {"PB_TEXT_EVENTINPROGRESS", "On"}, {"PB_TEXT_EVENTWAITING", "Waiting"},
           {"PB_TEXT_EVENTINBONUSTIMEPROGRESS", "Bonus on"}, {"PB_TEXT_EVENTEND", "Over"},
           {"PB_TEXT_NEXTEVENT", "Next "}, {"PB_TEXT_REMAINTIME", "Left "}, {"PB_TEXT_EVENTREWARD", "Rewards"},
           {"PB_TEXT_EVENTREWARDTIME", "Reward time"}, {"PB_TEXT_EVENTTIMER", "Event "}, {"PB_TEXT_REMAIN", "ends in "},
           {"PB_TEXT_EVENTTIMEREND", "Event over"}, {"PB_TEXT_EVENTBUFFTIMEREND", "No bonus"},
           {"PB_TEXT_DAY", " d"}, {"PB_TEXT_DAY2", " days "}, {"PB_TEXT_FINISHALL", "All done"}});
  }
  // Assignment replaces an entry that is already there, so a test can call this again to override
  // a text from SetUp(). The text goes into the third of the four fields.
  void Texts(const std::vector<std::pair<std::string, std::string>>& texts) {
    for (const auto& [key, text] : texts) TextManager::Instance().stringTable[key] = {"", "", text, ""};
  }
  // Turns the typed row ids and cells into the int keys and row texts that the table filler takes.
  // Cells that are not named are left to SceneRow().
  void SystemRows(const std::vector<std::pair<GDM::systemdataid, std::vector<std::pair<System, std::string>>>>& rows) {
    std::vector<std::pair<int, std::string>> filled;
    for (const auto& [id, cells] : rows) filled.emplace_back(Idx(id), SceneRow(System::max, cells));
    tables.Fill(GDM::systemdataTemplate, filled);
  }
  playerinfo& player() { return Player(game()); }
  // The dates asked for since the last Mark(), as the data of their `PT_dategetpoint`
  // requests ("girl,course,automatic").
  std::vector<std::string> Dates() const { return SentData(Idx(PACKETTYPE::PT_dategetpoint), m_dateMark); }
  // Hides the base Mark() and has to call it: the base mark serves Requests(), the index kept here
  // serves Dates(). Setting one without the other would make the two report different spans.
  void Mark() {
    LoopsFixture::Mark();
    m_dateMark = RequestCount();
  }

 private:
  // Position in the recorded requests where Dates() starts to read; at 0, before a Mark(), it
  // reads from the first request.
  size_t m_dateMark = 0;
};

// There is one Mark() in this test, so the request counts add up from stage to stage: one after
// the first expiry, two after the second, and still two at the end.
TEST_F(Tick, TheIcePieceResetIsAskedForOncePerExpiry) {
  SystemRows({{GDM::systemdataid::IcePieceInitTime, {{System::value1, "100"}}}});
  eng::Object& adventure = world().create("Adventure");
  auto& iceLabel = MakeWidget<Label>(adventure, "IcePiece/Time");
  MakeWidget<Label>(adventure, "MyInfo/totalkey/LabelTime");
  PartOf<ProcessButtonScreensPart>(ui()).adventureobj = &adventure;
  // Six set flags mean that no box is left to take, which the reset count-down needs; the last
  // stage drops one flag to show the other case.
  player().Data_string[Str::binary_adventurebox] = "111111";
  player().Data_int[Int::adventurekey] = 99;  // keys full
  // The wait is 100 s and 95 s of it have gone by, so 5 s are left.
  player().Data_int[Int::IcePieceTime] = DeviceTime() + kYear1ToUnix - 95;
  Mark();
  // With the counter at zero a single step is enough to reach the once-a-second pass and fill the
  // label.
  PartOf<ProcessButtonCorePart>(ui()).secondcheck = 0;
  step();
  EXPECT_EQ(iceLabel.text(), "Reset in 0:0:5");
  // Seven seconds take the clock past the 5 s that were left: the label turns to a dash and the
  // reset is requested.
  advance(7.0f);
  EXPECT_EQ(iceLabel.text(), "Reset in -");
  EXPECT_EQ(Requests(), std::vector<std::string>{"135,,,"});
  advance(3.0f);
  EXPECT_EQ(Requests().size(), 1u) << "waits for its reply, not once a second";

  // The daily schedule shows the same reset and does not ask again.
  eng::Object& schedule = world().create("DailySchedule");
  MakeWidget<Label>(schedule, "DailyScheduleScrollView/Grid/AdventureBox/BtnStat");
  PartOf<ProcessButtonScreensPart>(ui()).DailyScheduleObj = &schedule;
  // The reset is still expired while this second screen is open, so a request of its own would
  // show up as a second entry.
  advance(2.0f);
  EXPECT_EQ(Requests().size(), 1u);

  // The reply moved the reset time; the next expiry asks again.
  player().Data_int[Int::IcePieceTime] = DeviceTime() + kYear1ToUnix;
  // Calling the pass directly avoids waiting for frames. The reset time is now the current second,
  // so the full 100 s are left: 0:1:40 unpadded on one screen, 00:01:40 padded on the other.
  PartOf<ProcessButtonFramePart>(ui()).updateforsec();
  EXPECT_EQ(iceLabel.text(), "Reset in 0:1:40");
  EXPECT_EQ(LabelAt(schedule, "DailyScheduleScrollView/Grid/AdventureBox/BtnStat"), "00:01:40");
  // 200 s gone of a 100 s wait is an expiry again. The count-down seen in between is what lets
  // this one send its own request.
  player().Data_int[Int::IcePieceTime] = DeviceTime() + kYear1ToUnix - 200;
  PartOf<ProcessButtonFramePart>(ui()).updateforsec();
  EXPECT_EQ(Requests(), (std::vector<std::string>{"135,,,", "135,,,"}));

  // A box still to take (the sixth flag is missing): no count-down and nothing asked.
  player().Data_string[Str::binary_adventurebox] = "11111";
  // By time alone this would have expired 300 s ago, so the missing flag is the sole reason for
  // sending nothing.
  player().Data_int[Int::IcePieceTime] = DeviceTime() + kYear1ToUnix - 400;
  PartOf<ProcessButtonFramePart>(ui()).updateforsec();
  EXPECT_EQ(iceLabel.text(), "Reset in -");
  EXPECT_EQ(Requests().size(), 2u) << ::testing::PrintToString(Requests());
}

// The time to the next key is the interval minus the time since the last one, and both the
// adventure screen and its stage screen get the same text from one pass.
TEST_F(Tick, AdventureKeysShowTheirHoursAndADashWhenFull) {
  using Vip = GDM::vipTemplate_;
  // The VIP row adds 2 keys to the maximum. The cases place that maximum at 12, so a player with
  // 11 still counts down and one with 12 gets the dash.
  tables.Fill(GDM::vipTemplate, {{1, SceneRow(Vip::max, {{Vip::AddMaxAdventureKey, "2"}})}});
  eng::Object& adventure = world().create("Adventure");
  MakeWidget<Label>(adventure, "IcePiece/Time");
  auto& keys = MakeWidget<Label>(adventure, "MyInfo/totalkey/LabelTime");
  eng::Object& stage = world().create("Stage");
  auto& stageKeys = MakeWidget<Label>(stage, "MyInfo/totalkey/LabelTime");
  PartOf<ProcessButtonScreensPart>(ui()).adventureobj = &adventure;
  PartOf<ProcessButtonScreensPart>(ui()).adventureStageobj = &stage;
  player().Data_int[Int::vipTotalcrystallastgrade] = 1;
  // One minute of the interval is already used: 30 minutes leave 29:00, and 90 minutes leave
  // 01:29:00. The hour part appears only in the longer case.
  player().Data_string[Str::adventurekeyregentime] = DateTimeText(DeviceTime() - 60);
  struct Case {
    const char* name;
    const char* minutes;
    int64_t keys;
    const char* shown;
  } cases[] = {
      {"half an hour", "30", 3, "29:00"},
      {"an hour and a half keeps its hour", "90", 3, "01:29:00"},
      {"one below the VIP maximum", "30", 11, "29:00"},
      {"at the VIP maximum", "30", 12, "-"},
  };
  for (const Case& c : cases) {
    // The interval is rewritten for each case, as minutes in the second value.
    SystemRows({{GDM::systemdataid::AdventureKeyRegenTime, {{System::value1, "0"}, {System::value2, c.minutes}}}});
    player().Data_int[Int::adventurekey] = c.keys;
    PartOf<ProcessButtonFramePart>(ui()).updateforsec();
    EXPECT_EQ(keys.text(), c.shown) << c.name;
    EXPECT_EQ(stageKeys.text(), c.shown) << c.name;
  }
}

// The guild screen's active skills: a long one counts its whole hours, an expired one asks
// for the skills once and the list is drawn again; the gift list counts down the same way.
TEST_F(Tick, AnExpiredGuildSkillRefreshesOnceAndLongSkillsKeepTheirDays) {
  using Skill = GDM::guildskilltemplate_;
  // Three rows of the same skill type, with type indexes 0, 1 and 2. These match the positions in
  // guildskillactive, where the end times are put below.
  tables.Fill(GDM::guildskilltemplate,
              {{1, SceneRow(Skill::max, {{Skill::index, "1"}, {Skill::skilltype, "2"}, {Skill::typeindex, "0"},
                                         {Skill::flag, "1"}, {Skill::needguildlevel, "1"}, {Skill::desc, "A"}})},
               {2, SceneRow(Skill::max, {{Skill::index, "2"}, {Skill::skilltype, "2"}, {Skill::typeindex, "1"},
                                         {Skill::flag, "1"}, {Skill::needguildlevel, "1"}, {Skill::desc, "B"}})},
               {3, SceneRow(Skill::max, {{Skill::index, "3"}, {Skill::skilltype, "2"}, {Skill::typeindex, "2"},
                                         {Skill::flag, "1"}, {Skill::needguildlevel, "1"}, {Skill::desc, "C"}})}});
  auto& guildPart = PartOf<ProcessButtonGuildPart>(ui());
  guildPart.OpenGuildUI("1");
  // The requests made by opening the screen are settled first; the guild state is filled by hand
  // after that.
  SettleRequests();
  GuildManager& state = *GuildManager::instance.get();
  const int64_t now = DeviceTime();
  state.guildData[Idx(GuildManager::SP_Guild::level)] = "5";
  // The ends are 49 h, 10 s and 1 h away. The first is over two days and must show as 49:00:00,
  // not as 01:00:00 with its days lost.
  state.guildskillactive = {DateTimeText(now + 2 * kDay + kHour), DateTimeText(now + 10), DateTimeText(now + kHour)};
  PartOf<ProcessButtonGuildMenusPart>(ui()).openguildmenu(GuildKinds::guildmenu::guildskill_active, true);
  eng::Object* grid = PartOf<ProcessButtonScreensPart>(ui()).guildobj.get()->find("GuildLobby/Skill/Scroll/Grid");
  ASSERT_EQ(grid->child_count(), 3u);
  // Holds the grid pointer by reference, because the pointer is looked up again after the list is
  // drawn anew; a copy would stay with the old grid.
  const auto label = [&grid](size_t i) { return grid->child(i)->find<Label>("Label"); };
  // Keeps just the skill requests, so that others sent by the open screens do not disturb the
  // counts.
  const auto SkillRequests = [this] {
    std::vector<std::string> out;
    for (const std::string& request : Requests()) {
      if (request.starts_with("30,")) out.push_back(request);
    }
    return out;
  };

  Mark();
  PartOf<ProcessButtonFramePart>(ui()).updateforsec();
  EXPECT_EQ(label(0)->text(), "Lasts 49:00:00");
  EXPECT_EQ(label(1)->text(), "Lasts 00:00:10");
  EXPECT_EQ(label(2)->text(), "Lasts 01:00:00");
  EXPECT_TRUE(SkillRequests().empty());

  // Past the second skill's end: one request, and the list drawn again with that skill
  // open to start (its button back, no count-down).
  state.guildskillactive[1] = DateTimeText(now - 1);
  // The end time sits in two places, the guild state and the row's hidden label. Both are moved
  // into the past so that the row on screen and the list drawn from the state agree.
  grid->child(1)->find<Label>("hidelabel")->set_text(DateTimeText(now - 1));
  PartOf<ProcessButtonFramePart>(ui()).updateforsec();
  EXPECT_EQ(SkillRequests(), std::vector<std::string>{"30,,,"});
  // The grid is looked up again after the redraw, as pointers taken before it may belong to rows
  // that are gone.
  grid = PartOf<ProcessButtonScreensPart>(ui()).guildobj.get()->find("GuildLobby/Skill/Scroll/Grid");
  ASSERT_EQ(grid->child_count(), 3u);
  EXPECT_FALSE(grid->child(1)->find("Label")->active_self());
  EXPECT_TRUE(grid->child(1)->find("Get")->active_self());
  // The same end is still in the past on this pass, yet the count stays at one.
  PartOf<ProcessButtonFramePart>(ui()).updateforsec();
  EXPECT_EQ(SkillRequests().size(), 1u) << "once for this end";

  // The gift list: running skills count down; a passive one has no end.
  state.guildskillactive = {DateTimeText(now + 3 * kDay), DateTimeText(now + 2)};
  state.guildskillpassive = {"0", "1"};
  PartOf<ProcessButtonGuildMenusPart>(ui()).openguildmenu(GuildKinds::guildmenu::none, true);
  PartOf<ProcessButtonGuildMenusPart>(ui()).updateguildbuff();
  eng::Object* gifts = PartOf<ProcessButtonScreensPart>(ui()).guildobj.get()->find("GuildLobby/MainInfo/GuildGift/OnOff");
  // The list is switched on before the pass is asked to count it down.
  gifts->set_active(true);
  eng::Object* giftGrid = gifts->find("Scroll/Grid");
  ASSERT_EQ(giftGrid->child_count(), 3u);
  // Counting starts afresh here, so the single request expected further down belongs to the gift
  // list's expiry and not to the earlier one.
  Mark();
  PartOf<ProcessButtonFramePart>(ui()).updateforsec();
  // Three days show as 72 hours; this list has no day part either.
  EXPECT_EQ(giftGrid->child(0)->find<Label>("Time")->text(), "72:00:00");
  state.guildskillactive[1] = DateTimeText(now - 3);
  // As before, the end moves in both the state and the hidden label. The passed skill then costs
  // one request and its row, leaving one running and one passive skill.
  giftGrid->child(1)->find<Label>("hidelabel")->set_text(DateTimeText(now - 3));
  PartOf<ProcessButtonFramePart>(ui()).updateforsec();
  EXPECT_EQ(SkillRequests().size(), 1u);
  // Drawn again without the skill that ended.
  EXPECT_EQ(gifts->find("Scroll/Grid")->child_count(), 2u);
}

// The event is open from 10:00 to 22:00 until 2026-03-20. While it is open the texts count to the
// final close, and outside the hours they count to the next 10:00.
TEST_F(Tick, TheRankingEventBannerWaitsRunsAndEnds) {
  using Event = GDM::rankingevent_;
  using Schedule = GDM::rankingeventschdule_;
  tables.Fill(GDM::rankingevent, {{1, SceneRow(Event::max, {{Event::icon, "hunt"}, {Event::starttime, "10"},
                                                            {Event::endtime, "22"}})}});
  GDM::rankingeventschedule.Set(1, Idx(Schedule::index), "1");
  GDM::rankingeventschedule.Set(1, Idx(Schedule::enddate), "2026-03-20");
  eng::Object* lobby = PartOf<ProcessButtonCorePart>(ui()).MainUIObj[static_cast<size_t>(ProcessButtonCorePart::eMainUI::lobby)].get();
  ASSERT_NE(lobby, nullptr);
  lobby->set_active(true);
  eng::Object& banner = *PartOf<ProcessButtonCorePart>(ui()).LobbyrankingeventBanner.get();
  eng::Object& ranking = world().create("RankingEvent");
  MakeWidget<Label>(ranking, "time");
  PartOf<ProcessButtonScreensPart>(ui()).rankingeventobj = &ranking;
  PartOf<ProcessButtonCorePart>(ui()).isMainEvent = true;
  RunningEventsOf(ui()).rankingeventschduleindex = "1";
  // The server runs an hour behind the device.
  PartOf<ProcessButtonCorePart>(ui()).ServerTimeGap = kHour * eng::k_micros_per_second;
  struct Case {
    const char* name;
    int64_t server;
    const char *join, *remain, *rankingTime;
    bool reddot;
  } cases[] = {
      {"running", FromCivil(2026, 3, 19, 12), "On", "Left 34:00:00", "Event ends in 34:00:00", true},
      {"after today's window", FromCivil(2026, 3, 19, 23, 30), "Waiting", "Left 10:30:00", "Event ends in 10:30:00", false},
      {"the last day, over", FromCivil(2026, 3, 20, 23, 30), "Over", "Next 10:30:00", "Event over", false},
      {"the same day a month before", FromCivil(2026, 2, 20, 23, 30), "Waiting", "Left 10:30:00", "Event ends in 10:30:00",
       false},
  };
  RunningEventsOf(ui()).rankingeventindex = "1";
  // From noon on the 19th to 22:00 on the 20th is 34 h. From 23:30 to 10:00 is 10 h 30 min, and
  // the date decides whether that reads as waiting or over: February 20 shares the day number with
  // the last day but not the month.
  for (const Case& c : cases) {
    SetDeviceTime(c.server + kHour);
    // Starts as the opposite of the expected value, so the check passes only if the pass writes
    // the flag.
    PartOf<ProcessButtonCorePart>(ui()).needRefreshMainEventReddot = !c.reddot;
    PartOf<ProcessButtonFramePart>(ui()).updateforsec();
    EXPECT_EQ(LabelAt(banner, "Hunting/NormalTime/EventJoinText"), c.join) << c.name;
    // The trailing space belongs to the object's name; without it the path would not match.
    EXPECT_EQ(LabelAt(banner, "Hunting/NormalTime/EventRemainingTime "), c.remain) << c.name;
    EXPECT_EQ(LabelAt(banner, "Hunting/HotTime/HotTimeRemainingTime "), c.remain) << c.name;
    EXPECT_EQ(LabelAt(ranking, "time"), c.rankingTime) << c.name;
    EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).needRefreshMainEventReddot, c.reddot) << c.name;
    EXPECT_TRUE(banner.find("Hunting/NormalTime")->active_self()) << c.name;
  }

  // A bonus hour for this server shows the hot-time half.
  FileManager::ServerID = "local3";
  // Fields are parted by '#': the switch, the start, the end, a number and the server range.
  // Server 3 lies within 1 to 5, and at 12:00 server time one hour is left of 11:00 to 13:00.
  PartOf<GameManagerBonusSettingsPart>(game()).admin_RankingeventBuff = "1#2026-03-19 11:00:00#2026-03-19 13:00:00#20#1,5";
  MakeWidget<Label>(ranking, "HotTime/HotTimeRemaningTime");
  SetDeviceTime(FromCivil(2026, 3, 19, 12) + kHour);
  PartOf<ProcessButtonFramePart>(ui()).updateforsec();
  EXPECT_FALSE(banner.find("Hunting/NormalTime")->active_self());
  EXPECT_TRUE(banner.find("Hunting/HotTime")->active_self());
  EXPECT_EQ(LabelAt(banner, "Hunting/HotTime/HotTimeText"), "Bonus on");
  EXPECT_EQ(LabelAt(ranking, "HotTime/HotTimeRemaningTime"), "ends in 01:00:00");
  // Server 9 is outside the range, so the same setting at the same time gives no bonus.
  FileManager::ServerID = "local9";
  PartOf<ProcessButtonFramePart>(ui()).updateforsec();
  EXPECT_EQ(LabelAt(ranking, "HotTime/HotTimeRemaningTime"), "No bonus");
  FileManager::ServerID = "local1";

  // Without a running event the banner turns to its reward texts, whatever the schedule says.
  RunningEventsOf(ui()).rankingeventindex.clear();
  PartOf<ProcessButtonFramePart>(ui()).updateforsec();
  EXPECT_EQ(LabelAt(banner, "Hunting/NormalTime/EventJoinText"), "Rewards");
  EXPECT_EQ(LabelAt(banner, "Hunting/HotTime/HotTimeRemainingTime "), "Reward time");
}

// The first tab counts to the end of Sunday in all four cases. The total tab counts to the end of
// Friday when the reward day is "1" or "5", and to Sunday when it is "0" or empty.
TEST_F(Tick, PvpTabsCountDownToTheirRewardDay) {
  eng::Object& pvp = world().create("PvpTab");
  MakeWidget<Label>(pvp, "MyInfo/Time");
  MakeWidget<Label>(pvp, "BtnReady/base/Fillter/Number/label");
  eng::Object& total = world().create("PvpTotalTab");
  MakeWidget<Label>(total, "MyInfo/Time");
  PartOf<ProcessButtonCorePart>(ui()).menuTapObj[static_cast<size_t>(Tab::pvp)] = &pvp;
  PartOf<ProcessButtonCorePart>(ui()).menuTapObj[static_cast<size_t>(Tab::pvpTotal)] = &total;
  struct Case {
    const char* name;
    int64_t now;
    const char* rewardDay;
    const char *pvpText, *totalText;
  } cases[] = {
      {"Sunday: the same day", FromCivil(2026, 3, 22, 10), "0", "0 days 13:59:59", "0 days 13:59:59"},
      {"Saturday with a reward day: next Friday", FromCivil(2026, 3, 21, 10), "1", "1 days 13:59:59", "6 days 13:59:59"},
      {"Friday with a reward day: today", FromCivil(2026, 3, 20, 23, 59), "5", "2 days 00:00:59", "0 days 00:00:59"},
      {"Wednesday without one", FromCivil(2026, 3, 18, 0, 0, 0), "", "4 days 23:59:59", "4 days 23:59:59"},
  };
  // The target is 23:59:59, not midnight: Saturday 10:00 leaves 13:59:59 of that day, plus 1 day
  // to Sunday or 6 to the next Friday. On Friday at 23:59 the total tab shows 0 days and 59 s, so
  // the day itself still counts.
  for (const Case& c : cases) {
    SetDeviceTime(c.now);
    PvpStateOf(ui()).pvpRewardDay = c.rewardDay;
    PartOf<ProcessButtonFramePart>(ui()).updateforsec();
    EXPECT_EQ(LabelAt(pvp, "MyInfo/Time"), c.pvpText) << c.name;
    EXPECT_EQ(LabelAt(total, "MyInfo/Time"), c.totalText) << c.name;
  }
}

TEST_F(Tick, TheStudyRoomRebindsItsAllDoneButtonOnlyWhenAChairFinishes) {
  Texts({{"PB_TEXT_REMAINTIME", "Left "}});
  const int64_t now = DeviceTime();
  // A chair holds its number, the girl and the end time as text. The first is done, the second has
  // two hours left, and the third has no girl or end to read.
  player().Data_studyRoom[1] = {"1", "11", DateTimeText(now - 1)};
  player().Data_studyRoom[2] = {"2", "12", DateTimeText(now + 2 * kHour)};
  player().Data_studyRoom[3] = {"3"};  // a free chair
  eng::Object& room = world().create("StudyRoom");
  for (int chair = 1; chair <= 3; ++chair) {
    const std::string seat = "GirlList/Grid/Study_item" + std::to_string(chair);
    MakeWidget<Label>(room, seat + "/Girl/Time");
    // Finish buttons start hidden, so seeing one active proves that the pass switched it on.
    MakeWidget<eng::ui::Button>(room, seat + "/Girl/Finish").object().set_active(false);
  }
  auto& all = MakeWidget<eng::ui::Button>(room, "AllClear");
  auto& allLabel = MakeWidget<Label>(room, "AllClear/Label");
  PartOf<ProcessButtonScreensPart>(ui()).StudyRoomObj = &room;

  PartOf<ProcessButtonFramePart>(ui()).updateforsec();
  EXPECT_FALSE(room.find("GirlList/Grid/Study_item1/Girl/Time")->active_self());
  EXPECT_TRUE(room.find("GirlList/Grid/Study_item1/Girl/Finish")->active_self());
  // The two arguments are the first two fields of the chair, its number and the girl.
  EXPECT_EQ(ClickBindings(room.find("GirlList/Grid/Study_item1/Girl/Finish")),
            "OnClickToStudyComplate(int32 1, int32 11)");
  EXPECT_EQ(LabelAt(room, "GirlList/Grid/Study_item2/Girl/Time"), "Left 02:00:00");
  EXPECT_EQ(allLabel.text(), "All done");
  EXPECT_EQ(ClickBindings(&all.object()), "OnClickToStudyComplateAll()");

  // The binding is emptied so that a needless rebind would be visible; a pass with no newly
  // finished chair must leave it empty.
  all.on_click().clear();
  PartOf<ProcessButtonFramePart>(ui()).updateforsec();
  EXPECT_EQ(ClickBindings(&all.object()), "") << "no chair finished in this pass";
  // A chair does finish now and gets its own button, but the label already reads "All done", so
  // the shared button is not bound a second time.
  player().Data_studyRoom[2][2] = DateTimeText(now - 1);
  PartOf<ProcessButtonFramePart>(ui()).updateforsec();
  EXPECT_TRUE(room.find("GirlList/Grid/Study_item2/Girl/Finish")->active_self());
  EXPECT_EQ(ClickBindings(&all.object()), "") << "the label says so already";
}

// A date is requested, then the reply flag holds back the next one until the test raises it. The
// passes walk through the chosen course list and wrap at its end; an empty course list, too little
// money or an empty girl list turns the dates off.
TEST_F(Tick, AutomaticDatesAskForTheNextCourseAndStopThemselves) {
  eng::Object& date = world().create("Date");
  for (int i = 0; i < 8; ++i) MakePath(date, "scrollview/Cources/Course" + std::to_string(i) + "/PressEffect");
  PartOf<ProcessButtonScreensPart>(ui()).date = &date;
  GirlsStateOf(ui()).autodate = true;
  GirlsStateOf(ui()).dategirldbindex = 5;
  GirlsStateOf(ui()).AutoDateSelectTab = 1;
  // The list holds course numbers as text and AutoDateCounter is the position in it, so the first
  // request is for course 2.
  GirlsStateOf(ui()).AutoDateListNormal = {"2", "3"};
  GirlsStateOf(ui()).autodateturn = 0;
  GirlsStateOf(ui()).AutoDateCounter = 0;
  // Enough money and free slots, so that neither can stop the dates in the first part.
  player().Data_int[Int::money] = 50'000;
  player().Data_int[Int::invenitemslot] = 10;
  player().inventory_item.clear();  // all ten slots free, whatever the fixture player holds
  // A pass of the tick a second after the last: a date is asked for at most every half second.
  const auto second = [this] {
    SetDeviceTime(DeviceTime() + 1);
    PartOf<ProcessButtonFramePart>(ui()).updateforsec();
  };
  Mark();
  second();
  EXPECT_EQ(Dates(), std::vector<std::string>{"5,2,True"});
  // The request lowers the flag, which plays no part in the request's data but blocks the next
  // pass.
  EXPECT_FALSE(GirlsStateOf(ui()).autodateServerReceiveFlag);
  // After a request this holds the course that comes next: 3 after course 2, and 2 again after
  // course 3.
  EXPECT_EQ(GirlsStateOf(ui()).autodateturn, 3);
  second();
  EXPECT_EQ(Dates().size(), 1u) << "waits for the date's reply";
  // Takes the place of the server's reply and lets the next pass ask again.
  GirlsStateOf(ui()).autodateServerReceiveFlag = true;
  second();
  ASSERT_EQ(Dates().size(), 2u);
  EXPECT_EQ(Dates().back(), "5,3,True");
  EXPECT_EQ(GirlsStateOf(ui()).AutoDateCounter, 0) << "wraps past the last course";
  EXPECT_EQ(GirlsStateOf(ui()).autodateturn, 2);

  // The other tab counts its courses from 5.
  GirlsStateOf(ui()).AutoDateSelectTab = 2;
  // With this tab chosen the course comes from AutoDateList, and the other list is left alone.
  GirlsStateOf(ui()).AutoDateList = {"6"};
  GirlsStateOf(ui()).autodateServerReceiveFlag = true;
  second();
  ASSERT_EQ(Dates().size(), 3u);
  EXPECT_EQ(Dates().back(), "5,6,True");

  // No course to date: the dates switch themselves off instead.
  GirlsStateOf(ui()).AutoDateList.clear();
  GirlsStateOf(ui()).autodateServerReceiveFlag = true;
  // Dates() starts empty from here, so the check shows that the pass switching the dates off sent
  // none.
  Mark();
  second();
  EXPECT_EQ(Dates(), std::vector<std::string>{});
  EXPECT_FALSE(GirlsStateOf(ui()).autodate);

  // Back on the girl list: the first found girl is dated; too little money stops it.
  eng::Object* relation = PartOf<ProcessButtonCorePart>(ui()).MainUIObj[static_cast<size_t>(ProcessButtonCorePart::eMainUI::relation)].get();
  ASSERT_NE(relation, nullptr);
  relation->set_active(true);
  MakePath(*relation, "scrollview/MyRealation/Girl1");
  player().inventory_girl.clear();
  player().inventory_item.clear();
  // The table key 3 differs from the girl's index 44, which tells the two apart in the check
  // below.
  player().inventory_girl[3].set(playerinfo::ST_Inventory_girl::index, "44");
  GirlsStateOf(ui()).autodateServerReceiveFlag = false;
  GirlsStateOf(ui()).autodate = true;
  // Too little for a date. The girl is still picked first, replacing 5 with 44, and then the dates
  // are switched off.
  player().Data_int[Int::money] = 1999;
  second();
  EXPECT_EQ(GirlsStateOf(ui()).dategirldbindex, 44) << "the first found girl is dated";
  EXPECT_FALSE(GirlsStateOf(ui()).autodate);
  // Every row goes, the found-girl list's own included.
  for (eng::Object* list = relation->find("scrollview/MyRealation"); list->child_count() > 0;) {
    list->child(list->child_count() - 1)->destroy();
  }
  // With the date screen gone as well, the pass has just the empty girl list to go by.
  date.destroy();
  GirlsStateOf(ui()).autodate = true;
  second();
  EXPECT_FALSE(GirlsStateOf(ui()).autodate) << "an empty girl list stops them too";
}

// One pass fills four kinds of count-down. Their ends come from different places: a text in the
// row, the coming midnight, or the event schedule.
TEST_F(Tick, MailPackagesPeriodEventAndTentRowsCountDown) {
  using Schedule = GDM::rankingeventschdule_;
  // At 21:30 the time to midnight is 2 h 30 min, a value that no row end set below would give.
  SetDeviceTime(FromCivil(2026, 3, 18, 21, 30));
  const int64_t now = DeviceTime();
  eng::Object& mail = world().create("Fedex");
  MakeWidget<eng::ui::ScrollView>(mail, "ProductScrollview");
  const std::string list = "ProductScrollview/MissionList/";
  // The end time is stored as text in the row's residual label and the result goes to its Time
  // label. Row A is over a day away and gets a day part; row B is not.
  MakeWidget<Label>(mail, list + "A/residual/residual").set_text(DateTimeText(now + 3 * kDay + 2 * kHour));
  MakeWidget<Label>(mail, list + "A/residual/Time");
  MakeWidget<Label>(mail, list + "B/residual/residual").set_text(DateTimeText(now + 5 * kHour));
  MakeWidget<Label>(mail, list + "B/residual/Time");
  // The residual label stays empty here, and the preset "kept" shows whether the pass touches the
  // row.
  MakeWidget<Label>(mail, list + "C/residual/residual");
  MakeWidget<Label>(mail, list + "C/residual/Time").set_text("kept");
  PartOf<ProcessButtonCorePart>(ui()).menuTapObj[static_cast<size_t>(Tab::Fedex)] = &mail;

  eng::Object& daily = world().create("DailyPackage");
  MakeWidget<Label>(daily, "NormalScroll/Grid/Row/remaintime/Label");
  PartOf<ProcessButtonScreensPart>(ui()).dailypackageobj = &daily;
  eng::Object& dia = world().create("DiaPackage");
  MakeWidget<Label>(dia, "NormalScroll/Grid2/Row/remaintime/Label");
  PartOf<ProcessButtonScreensPart>(ui()).diapackageobj = &dia;

  eng::Object& period = world().create("PeriodEvent");
  MakeWidget<Label>(period, "Contents/Scroll View/ItemGrid/Row/EventTermsContents");
  PartOf<ProcessButtonScreensPart>(ui()).PeriodEventObj = &period;
  RunningEventsOf(ui()).periodeventindex = "2";
  GDM::rankingeventschedule.Set(2, Idx(Schedule::index), "2");
  // The event lasts to 23:59:59 of this date. From the 18th at 21:30 that is four days plus
  // 02:29:59, or 98:29:59, with the days counted as hours.
  GDM::rankingeventschedule.Set(2, Idx(Schedule::enddate), "2026-03-22");

  Texts({{"PB_TEXT_DAILYSCHEDULE_TENT", "Tent"}});
  eng::Object& schedule = world().create("DailySchedule");
  // The tent's end is read from a label of its own; 90 s from now must show as 00:01:30.
  MakeWidget<Label>(schedule, "DailyScheduleScrollView/Grid/TentBox/TimeText").set_text(DateTimeText(now + 90));
  MakeWidget<Label>(schedule, "DailyScheduleScrollView/Grid/TentBox/ScheduleText");
  MakeWidget<Label>(schedule, "DailyScheduleScrollView/Grid/TentBox/BtnStat");
  PartOf<ProcessButtonScreensPart>(ui()).DailyScheduleObj = &schedule;

  PartOf<ProcessButtonFramePart>(ui()).updateforsec();
  EXPECT_EQ(LabelAt(mail, list + "A/residual/Time"), "3 d 02:00:00");
  EXPECT_EQ(LabelAt(mail, list + "B/residual/Time"), "05:00:00");
  EXPECT_EQ(LabelAt(mail, list + "C/residual/Time"), "kept") << "rows without an end are left";
  EXPECT_EQ(LabelAt(daily, "NormalScroll/Grid/Row/remaintime/Label"), "02:30:00");
  EXPECT_EQ(LabelAt(dia, "NormalScroll/Grid2/Row/remaintime/Label"), "02:30:00");
  EXPECT_EQ(LabelAt(period, "Contents/Scroll View/ItemGrid/Row/EventTermsContents"), "98:29:59");
  EXPECT_EQ(LabelAt(schedule, "DailyScheduleScrollView/Grid/TentBox/ScheduleText"), "Tent");
  EXPECT_EQ(LabelAt(schedule, "DailyScheduleScrollView/Grid/TentBox/BtnStat"), "00:01:30");
}

// All count-downs are open at once here, so the checks ask for some text rather than an exact one
// and watch for requests that an expiry would cause.
TEST_F(Tick, EveryCountDownRunsTogetherWithoutErrors) {
  test_support::OpenCountdownScene(ui(), game(), tables, DeviceTime());
  test_support::RestartCountdownGauges(ui());
  Mark();
  // Long enough for the pass to run more than once and for the date gauge to finish.
  advance(2.5f);
  EXPECT_NE(LabelAt(*PartOf<ProcessButtonScreensPart>(ui()).adventureobj.get(), "IcePiece/Time"), "");
  EXPECT_NE(LabelAt(*PartOf<ProcessButtonScreensPart>(ui()).guildobj.get(), "GuildLobby/Skill/Scroll/Grid/Row0/Label"), "");
  EXPECT_NE(LabelAt(*PartOf<ProcessButtonScreensPart>(ui()).StudyRoomObj.get(), "GirlList/Grid/Study_item1/Girl/Time"), "");
  EXPECT_NE(LabelAt(*PartOf<ProcessButtonCorePart>(ui()).LobbyrankingeventBanner.get(), "Hunting/NormalTime/EventRemainingTime "), "");
  EXPECT_FALSE(GirlsStateOf(ui()).isdategage) << "the date gauge ran to its end";
  // Two kinds of request are allowed, those starting with "4," and exactly "307,,,"; another one
  // would mean that a count-down had expired.
  for (const std::string& request : Requests()) {
    EXPECT_TRUE(request.rfind("4,", 0) == 0 || request == "307,,,") << "nothing expired: " << request;
  }
}

}  // namespace
