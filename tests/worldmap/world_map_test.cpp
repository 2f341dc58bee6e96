/*
 * Drives the world map screen through the real UI switch and checks which spots are shown,
 * covered, clickable or counting down for a given clock and set of server settings. Each test goes
 * through Open, which installs a manual clock, writes the settings into the game's parts and
 * switches to the map; the tests then read labels, visibility and click handlers by object path.
 * The clock, the settings and the player values have to be in place before the switch, because
 * many looks are checked straight after it, with no frame run. Tests that open the map for several
 * cases mostly go back to UI::none in between and reset fields that would carry a result over.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/events/running_events.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_manager_contents_on_off_part.h"
#include "game/worldmap/game_manager_open_schedule_part.h"
#include "game/net/game_manager_server_start_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_navigation_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/worldmap/process_button_mystery_map_dot_part.h"
#include "game/worldmap/process_button_world_map_screen_part.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"
#include "support/ui_recorder.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using Int = playerinfo::ST_characterdata_int;
using GDM = GameDataManager;
using devicetime::FromCivil;

// Key and the text the test tables give it.
const std::pair<const char*, const char*> kTexts[] = {
    {"PB_TEXT_SUN", "Sun"},      {"PB_TEXT_MON", "Mon"},        {"PB_TEXT_THES", "Tue"},
    {"PB_TEXT_WED", "Wed"},      {"PB_TEXT_THURS", "Thu"},      {"PB_TEXT_FRI", "Fri"},
    {"PB_TEXT_SAT", "Sat"},      {"PB_TEXT_DAYTEXT", "day"},    {"PB_TEXT_INPROGRESS", "live"},
    {"PB_TEXT_WILLOPEN", "soon"}, {"PB_TEXT_ENTERREQUEST", "entry"}, {"PB_TEXT_DAYSAGO", "d"},
    {"PB_TEXT_CONTENTWILLOPENAFTERDAY", "in {0}d"}, {"PB_TEXT_CONTENTWILLOPENAFTERDAY2", "opens in {0}d"},
    {"PB_TEXT_HOURANDMIN", "{0}h{1}m"},
};

// Every content open from 2025-12-01; 2026-01-04 is a Sunday.
constexpr const char* kAllOpen = "0#0#0#0#0#0#0#0#0";

// Raw setting strings as the server would send them; Open hands them on unparsed. Day numbers in
// them count from Sunday as 1, so "x*2,4" in onePunch gives "Mon, Wed". terms holds nine day
// counts separated by '#', each added to start: 400 days after 2025-12-01 is 2027-01-05.
struct Settings {
  std::string start, terms, onePunch, dirtyFight, onOff;
};

// The parameters run in a different order from the fields of Settings: terms comes last here, so
// that a test can leave everything open and name just the schedules it cares about. Keep the
// return line in field order when adding a setting, since all five are strings and a swap would
// still compile.
Settings With(std::string onePunch = "", std::string dirtyFight = "", std::string onOff = "",
              std::string terms = kAllOpen) {
  // The opening date is fixed here; a test whose clock lies before it, such as the one set in
  // 2019, has to overwrite start afterwards.
  return {"2025-12-01", std::move(terms), std::move(onePunch), std::move(dirtyFight), std::move(onOff)};
}

// Shared set-up and lookup helpers for the map tests. The game, the UI and the world come from
// GameStageFixture and last for the whole test, so cases looped inside one test see each other's
// leftovers unless they reset them.
class WorldMap : public GameStageFixture {
 protected:
  // The texts must be in the string table before any map is built, because the expected labels are
  // put together from them. Ending on UI::none gives the first Open a real change of screen.
  void SetUp() override {
    GameStageFixture::SetUp();
    SettleRequests();
    std::vector<std::string> rows;
    for (const auto& [key, text] : kTexts) {
      // The same text goes into all four columns after the key, so the expected labels do not
      // depend on which of those columns is read.
      rows.push_back(std::string(key) + "," + text + "," + text + "," + text + "," + text);
    }
    m_rows.Fill(GDM::stringTableSystem, rows);
    TextManager::Instance().SetStringTable(GDM::stringTableDev, GDM::stringTableUI, GDM::stringTableSystem);
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::none, "");
    step(2);
  }

  // Sets the clock (it then follows the frames) and the server's settings, and opens the map.
  eng::Object& Open(int64_t at, const Settings& s = With()) {
    // The raw pointer is taken before the move, as the world owns the clock from then on. Another
    // Open replaces the clock and m_clock with it, so a pointer saved from an earlier call must
    // not be used. FromCivil counts in seconds and the clock in microseconds, hence the factor.
    auto clock = std::make_unique<eng::ManualWallClock>(at * eng::k_micros_per_second);
    m_clock = clock.get();
    world().set_wall_clock(std::move(clock));
    GameManager& g = game();
    PartOf<GameManagerServerStartPart>(g).admin_serverStartDate = s.start;
    PartOf<GameManagerOpenSchedulePart>(g).admin_contentsOpenTerms = s.terms;
    PartOf<GameManagerOpenSchedulePart>(g).onePunchServerSchedule = s.onePunch;
    PartOf<GameManagerOpenSchedulePart>(g).dirtyFightServerSchedule = s.dirtyFight;
    PartOf<GameManagerContentsOnOffPart>(g).admin_contentsOnOff = s.onOff;
    // Counted after the settings are written and just before the switch, so that the requests read
    // from this point on begin with those the map build sends.
    m_from = RequestCount();
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::WorldMap, "");
    eng::Object* map = PartOf<ProcessButtonScreensPart>(ui()).WorldMapMainObj.get();
    EXPECT_NE(map, nullptr);
    return *map;
  }
  // Looks at the object's own active flag, not at its parents': a child of a hidden parent can
  // still count as shown. A path that finds nothing also gives false, so an expected false does
  // not prove that the object exists.
  static bool Shown(eng::Object& map, const std::string& path) {
    eng::Object* o = map.find(path);
    return o != nullptr && o->active_self();
  }
  static std::string LabelOf(eng::Object& map, const std::string& path) {
    auto* l = map.find<eng::ui::Label>(path);
    return l != nullptr ? l->text() : "<none>";
  }
  // True when the button has at least one click handler; it does not tell which one. A path
  // without a button gives false, just like a button without handlers.
  static bool Bound(eng::Object& map, const std::string& path) {
    auto* b = map.find<eng::ui::Button>(path);
    return b != nullptr && !b->on_click().empty();
  }

  // Kept as a member because one test fills the system string table a second time with an extra
  // row.
  test_support::GridRows m_rows;
  // Not owned; set by Open and null before the first call. Tests use it to jump to an exact second
  // without running frames.
  eng::ManualWallClock* m_clock = nullptr;
  // Request count just before the latest map build, the starting point for SentTotalpackets.
  size_t m_from = 0;
};

// Each row pins one moment against one set of settings, mostly at the edge of a window. For the
// market, "20#7200#2" means Monday from 20:00 for 7200 seconds: at 22:00:00 it is still open and
// at 22:00:01 it is closed. The mystery badge differs at its start: with "22#3600" it is already
// gone at 22:00:00, while with "21#3601" it still shows at that second.
TEST_F(WorldMap, SpotLooksFollowTheClockAndTheSettings) {
  struct Case {
    const char* name;
    int64_t at;
    Settings settings;
    bool mysteryDot;  // the badge as the server left it
    // Paths that are not listed are not checked, so a row names just the objects its moment is
    // about.
    std::vector<std::pair<std::string, bool>> shown;
    std::vector<std::pair<std::string, std::string>> labels;
    std::vector<std::pair<std::string, bool>> bound;
    // Target dates the build leaves for the count-downs. An empty onePunchDate would be compared
    // like any other value, whereas an empty date in the other two means that the row makes no
    // check. For a contest on Tuesdays opened on Sunday 2026-01-04 the target is 2026-01-06; on a
    // contest day it is that same day.
    std::string onePunchDate, dirtyFightDate, dimentionDate;
  } cases[] = {
      {"Monday morning: contest days, entry day, event 8, market closed",
       FromCivil(2026, 1, 5, 10),
       With("x*2,4", "x*2*3", "22#7200#2#0#0#0#5#68400#1"),
       true,
       {{"Scroll/Texture/Sweetstore", false}, {"Scroll/Texture/SweetstoreReady", true},
        {"Scroll/Texture/MysteryDungeon/Dot", true}, {"Scroll/Texture/Legend/Cover", false},
        {"TopIconPanel/OnePunch", true}, {"TopIconPanel/OnePunch/OnePunchoff", false},
        {"TopIconPanel/ServerDimention/ServerDimentionFX", true},
        {"TopIconPanel/ServerDimention/ServerDimentionoff", false}},
       {{"TopIconPanel/OnePunch/OpenDay", "Mon, Wed"}, {"TopIconPanel/OnePunch/OpenDate", "live"},
        {"TopIconPanel/DirtyFightTotal/OpenDay", "Mon, Tue"}, {"TopIconPanel/DirtyFightTotal/OpenDate", "entry"},
        {"TopIconPanel/ServerDimention/OpenDay", "Mon ~ Sat"},
        {"TopIconPanel/ServerDimention/OpenDate", "live"}},
       {{"Scroll/Texture/SweetstoreReady", true}, {"TopIconPanel/ServerDimention", true}},
       "2026-01-05", "2026-01-05", ""},
      {"Tuesday: fight day, contest base day passed",
       FromCivil(2026, 1, 6, 12),
       With("x*3", "x*2*3", "20#7200#3#0#0#0#5#68400#1"),
       true,
       {{"TopIconPanel/DirtyFightTotal/DirtyFightTotalOff", false}},
       {{"TopIconPanel/OnePunch/OpenDay", "Tueday"}, {"TopIconPanel/OnePunch/OpenDate", "live"},
        {"TopIconPanel/DirtyFightTotal/OpenDate", "live"}},
       {},
       "2026-01-06", "2026-01-05", ""},
      {"Sunday at the start second: market opens, the mystery badge goes",
       FromCivil(2026, 1, 4, 22),
       With("x*3", "x*2*3", "22#7200#1#0#0#0#22#3600#1"),
       true,
       {{"Scroll/Texture/Sweetstore", true}, {"Scroll/Texture/SweetstoreReady", false},
        {"Scroll/Texture/MysteryDungeon/Dot", false}, {"TopIconPanel/OnePunch/OnePunchoff", true},
        {"TopIconPanel/OnePunch/ServerDimentionFX", false},
        {"TopIconPanel/DirtyFightTotal/DirtyFightTotalOff", true},
        {"TopIconPanel/DirtyFightTotal/FX", false},
        {"TopIconPanel/ServerDimention/ServerDimentionoff", true},
        {"TopIconPanel/ServerDimention/ServerDimentionFX", false}},
       {{"TopIconPanel/OnePunch/OpenDay", "Tueday"}},
       {{"Scroll/Texture/Sweetstore", true}},
       "2026-01-06", "2026-01-05", "2026-01-05"},
      {"Market open at its end second; mystery window one second wide",
       FromCivil(2026, 1, 5, 22),
       With("", "", "20#7200#2#0#0#0#21#3601#1"),
       true,
       {{"Scroll/Texture/Sweetstore", true}, {"Scroll/Texture/MysteryDungeon/Dot", true}},
       {},
       {},
       "2026-01-05", "2026-01-05", ""},
      {"Market closed one second after its end",
       FromCivil(2026, 1, 5, 22, 0, 1),
       With("", "", "20#7200#2"),
       false,
       {{"Scroll/Texture/Sweetstore", false}, {"Scroll/Texture/SweetstoreReady", true}},
       {},
       {},
       "2026-01-05", "2026-01-05", ""},
      {"Empty settings: market 22:00 on Mondays, mystery badge off, no contest days",
       FromCivil(2026, 1, 5, 23, 59, 59),
       With("", "", ""),
       true,
       {{"Scroll/Texture/Sweetstore", true}, {"Scroll/Texture/MysteryDungeon/Dot", false},
        {"TopIconPanel/OnePunch/OnePunchoff", true}},
       {{"TopIconPanel/OnePunch/OpenDay", "day"}, {"TopIconPanel/OnePunch/OpenDate", "0:00:00"},
        {"TopIconPanel/DirtyFightTotal/OpenDay", ""}},
       {},
       "2026-01-05", "2026-01-05", ""},
      {"A day outside the week keeps its separator",
       FromCivil(2026, 1, 8, 9),
       With("x*2,9,4", "", ""),
       false,
       {},
       {{"TopIconPanel/OnePunch/OpenDay", "Mon, , Wed"}},
       {},
       "2026-01-12", "2026-01-08", ""},
      {"Not open yet: covered, unbound, counting down",
       FromCivil(2026, 1, 5, 10),
       With("x*2", "x*2*3", "", "400#0#0#0#400#400#0#0#400"),
       false,
       {{"Scroll/Texture/Legend/Cover", true}, {"Scroll/Texture/Legend/Time", true},
        {"TopIconPanel/OnePunch", true}, {"TopIconPanel/OnePunch/OnePunchoff", true},
        {"TopIconPanel/DirtyFightTotal/DirtyFightTotalOff", true},
        {"TopIconPanel/ServerDimention/ServerDimentionoff", true}},
       {{"TopIconPanel/OnePunch/OpenDate", "soon"}, {"TopIconPanel/DirtyFightTotal/OpenDate", "soon"},
        {"TopIconPanel/ServerDimention/OpenDate", "soon"}, {"TopIconPanel/OnePunch/OpenDay", "in 365d"}},
       {{"Scroll/Texture/Legend", true}, {"TopIconPanel/OnePunch", false},
        {"TopIconPanel/DirtyFightTotal", false}, {"TopIconPanel/ServerDimention", false}},
       "2027-01-05", "", "2027-01-05"},
  };
  // The last row shows how waiting days are rounded: from 2026-01-05 10:00 to 2027-01-05 00:00 is
  // 364 days and 14 hours, which the label gives as "in 365d". The same row expects the legend
  // spot to keep its click handler although it is covered, while the three top icons lose theirs.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::none, "");
    // Set before the build, which may take the badge away: the rows start from true where the
    // clock or the settings are expected to decide, so a hidden dot is the work of the build and
    // not of the starting value.
    PartOf<ProcessButtonMysteryMapDotPart>(ui()).mysteryDungeonWorldMapReddot = c.mysteryDot;
    // Cleared so that a date left by the row before cannot satisfy this row's check.
    PartOf<ProcessButtonWorldMapScreenPart>(ui()).dirtyFightTotalOpenRemainTime.clear();
    eng::Object& map = Open(c.at, c.settings);
    // One frame lets the repeating count-downs write their labels, such as the "0:00:00" of a
    // contest whose target midnight has already passed.
    step();
    for (const auto& [path, shown] : c.shown) EXPECT_EQ(Shown(map, path), shown) << path;
    for (const auto& [path, text] : c.labels) EXPECT_EQ(LabelOf(map, path), text) << path;
    for (const auto& [path, bound] : c.bound) EXPECT_EQ(Bound(map, path), bound) << path;
    EXPECT_EQ(PartOf<ProcessButtonWorldMapScreenPart>(ui()).onePunchTotalOpenRemainTime, c.onePunchDate);
    if (!c.dirtyFightDate.empty()) {
      EXPECT_EQ(PartOf<ProcessButtonWorldMapScreenPart>(ui()).dirtyFightTotalOpenRemainTime, c.dirtyFightDate);
    }
    if (!c.dimentionDate.empty()) {
      EXPECT_EQ(PartOf<ProcessButtonWorldMapScreenPart>(ui()).serverDimentionOpenRemainTime, c.dimentionDate);
    }
    EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, UI::WorldMap);
  }
}

// Which event's fields the world map handed to `SetRankingEvent` ("8", "9", "10" or ""), and
// with which event number: the call rewrites the fields it fills (cleared, then the running
// row if any) and a number other than "0" becomes the working event and asks for its red dots.
struct RankingEventAsk {
  std::string event, number;
};
// Puts marker values into the fields that SetRankingEvent rewrites, so that a later read can tell
// an untouched field from one that was cleared. Call it before Open, since the map build makes the
// call.
void MarkRankingEventFields(ProcessButton& ui) {
  RunningEventsOf(ui).rankingeventschduleindex8 = RunningEventsOf(ui).rankingeventschduleindex9 = RunningEventsOf(ui).rankingeventschduleindex10 = "x";
  PartOf<ProcessButtonCorePart>(ui).rankingeventNum = "unset";
}
// A field counts as asked about once it differs from its marker, even if it is now empty. If more
// than one event was touched the numbers run together, for example "89", and the comparison with a
// single event fails.
RankingEventAsk AskedRankingEvent(const ProcessButton& ui) {
  RankingEventAsk asked;
  if (RunningEventsOf(ui).rankingeventschduleindex8 != "x") asked.event += "8";
  if (RunningEventsOf(ui).rankingeventschduleindex9 != "x") asked.event += "9";
  if (RunningEventsOf(ui).rankingeventschduleindex10 != "x") asked.event += "10";
  if (PartOf<ProcessButtonCorePart>(ui).rankingeventNum != "unset") asked.number = PartOf<ProcessButtonCorePart>(ui).rankingeventNum;
  return asked;
}

// The event changes every two days: 8 on Monday and Tuesday, 9 on Wednesday and Thursday, 10 on
// Friday and Saturday. Sunday has none, so the icon has no effect and no click handler, and it
// counts down to Monday.
TEST_F(WorldMap, TheDimensionEventFollowsTheWeek) {
  struct Case {
    const char* name;
    int64_t at;
    bool fx;
    std::string schedule;  // the event whose schedule SetRankingEvent is asked about; empty for none
    // Compared in every row, empty or not: on a running day the build must leave the field empty.
    std::string remain;
  } cases[] = {
      {"Sunday", FromCivil(2026, 1, 4, 12), false, "", "2026-01-05"},
      {"Monday", FromCivil(2026, 1, 5, 12), true, "8", ""},
      {"Tuesday", FromCivil(2026, 1, 6, 12), true, "8", ""},
      {"Wednesday", FromCivil(2026, 1, 7, 12), true, "9", ""},
      {"Thursday", FromCivil(2026, 1, 8, 12), true, "9", ""},
      {"Friday", FromCivil(2026, 1, 9, 12), true, "10", ""},
      {"Saturday", FromCivil(2026, 1, 10, 12), true, "10", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::none, "");
    // Sunday runs first and leaves "2026-01-05" in this field; without the reset Monday's check
    // for an empty value would see it.
    PartOf<ProcessButtonWorldMapScreenPart>(ui()).serverDimentionOpenRemainTime.clear();
    MarkRankingEventFields(ui());
    const size_t from = RequestCount();
    eng::Object& map = Open(c.at);
    EXPECT_EQ(Shown(map, "TopIconPanel/ServerDimention/ServerDimentionFX"), c.fx);
    EXPECT_EQ(Bound(map, "TopIconPanel/ServerDimention"), !c.schedule.empty());
    EXPECT_EQ(PartOf<ProcessButtonWorldMapScreenPart>(ui()).serverDimentionOpenRemainTime, c.remain);
    const RankingEventAsk asked = AskedRankingEvent(ui());
    EXPECT_EQ(asked.event, c.schedule);
    EXPECT_EQ(asked.number, c.schedule);
    // The red dot request is looked for after three more frames, to give the queue time to send
    // it.
    step(3);
    const std::vector<std::string> sent = SentTotalpackets(from);
    const int reddotAsks = static_cast<int>(std::count(sent.begin(), sent.end(), "319," + c.schedule + ",,"));
    // Exactly one request on a running day: asking twice for the same event fails as well as not
    // asking.
    EXPECT_EQ(reddotAsks, c.schedule.empty() ? 0 : 1);
  }
}

// In this stretch of December 2019 an event ends at 22:00, and the next target is the following
// midnight, except after Wednesday's, which waits for Monday 2019-12-23. Event and number are
// separate arguments here: Monday asks about the schedule of event 8 under number 10.
TEST_F(WorldMap, TheDimensionEventsFirstWeeksEndEachDayAt22) {
  struct Case {
    const char* name;
    int64_t at;
    bool fx;
    std::string event, number;  // the SetRankingEvent call: whose schedule, which number ("" for none)
    // The label is checked by key where the row has one, because kTexts gives no text for the
    // waiting and ended keys. Where dateKey is empty dateText is compared, and the last row leaves
    // the label unchecked.
    std::string remain, dateKey, dateText;
  } cases[] = {
      {"Monday morning", FromCivil(2019, 12, 16, 10), true, "8", "10", "", "PB_TEXT_INPROGRESS", ""},
      {"Monday from 22:00", FromCivil(2019, 12, 16, 22), false, "8", "10", "2019-12-17", "PB_TEXT_WAITING", ""},
      {"Tuesday evening", FromCivil(2019, 12, 17, 23), false, "9", "0", "2019-12-18", "PB_TEXT_WAITING", ""},
      {"Wednesday from 22:00", FromCivil(2019, 12, 18, 22, 30), false, "10", "0", "2019-12-23", "PB_TEXT_EVENTEND",
       ""},
      {"Thursday: four days to Monday", FromCivil(2019, 12, 19, 10), false, "", "", "2019-12-23", "", "4 days"},
      {"the last old Sunday", FromCivil(2019, 12, 22), false, "", "", "2019-12-23", "", ""},
  };
  // The day-count text is needed by this test alone. The shared texts go in again beside it, so
  // the table is complete however Fill treats earlier rows. Thursday 10:00 to Monday 00:00 is
  // three days and 14 hours, rounded up to "4 days".
  std::vector<std::string> rows = {"PB_TEXT_BEFOREDAY,{0} days,{0} days,{0} days,{0} days"};
  for (const auto& [key, text] : kTexts) {
    rows.push_back(std::string(key) + "," + text + "," + text + "," + text + "," + text);
  }
  m_rows.Fill(GDM::stringTableSystem, rows);
  TextManager::Instance().SetStringTable(GDM::stringTableDev, GDM::stringTableUI, GDM::stringTableSystem);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::none, "");
    PartOf<ProcessButtonWorldMapScreenPart>(ui()).serverDimentionOpenRemainTime.clear();
    Settings s = With();
    // Opened well before the dates in the table; with the default start of 2025-12-01 the contents
    // would not be open yet in 2019.
    s.start = "2019-01-01";
    MarkRankingEventFields(ui());
    eng::Object& map = Open(c.at, s);
    EXPECT_EQ(Shown(map, "TopIconPanel/ServerDimention/ServerDimentionFX"), c.fx);
    EXPECT_EQ(PartOf<ProcessButtonWorldMapScreenPart>(ui()).serverDimentionOpenRemainTime, c.remain);
    auto* date = map.find<eng::ui::Label>("TopIconPanel/ServerDimention/OpenDate");
    if (!c.dateKey.empty()) {
      EXPECT_EQ(date->key(), c.dateKey);
    } else if (!c.dateText.empty()) {
      EXPECT_EQ(date->text(), c.dateText);
    }
    // A number "0" fills the fields only; it does not become the working event.
    const RankingEventAsk asked = AskedRankingEvent(ui());
    EXPECT_EQ(asked.event, c.event);
    EXPECT_EQ(asked.number, c.number == "0" ? "" : c.number);
  }
}

// ServerTimeGap is device time minus server time in microseconds, and it is set before Open
// because the spots are judged during the build. Read by the device clock it would be Tuesday,
// outside both the market day and the contest day set here.
TEST_F(WorldMap, SpotsGoByTheServerClock) {
  // The device runs an hour ahead of the server: past midnight on the device it is still
  // Monday 23:30 on the server, inside Monday's market window and its contest day.
  PartOf<ProcessButtonCorePart>(ui()).ServerTimeGap = 3600 * eng::k_micros_per_second;
  eng::Object& map = Open(FromCivil(2026, 1, 6, 0, 30), With("x*2", "", "22#7200#2"));
  EXPECT_TRUE(Shown(map, "Scroll/Texture/Sweetstore"));
  EXPECT_EQ(LabelOf(map, "TopIconPanel/OnePunch/OpenDate"), "live");
  EXPECT_EQ(PartOf<ProcessButtonWorldMapScreenPart>(ui()).onePunchTotalOpenRemainTime, "2026-01-05");
  step();
  // Put together from the test texts: "Mon" and "day" joined, then "{0}h{1}m" filled with 23 and
  // 30. The same joining explains "Tueday" in other tests.
  EXPECT_EQ(LabelOf(map, "TopIconPanel/Time/TimeText"), "Monday 23h30m");
}

TEST_F(WorldMap, TheBuildSendsTheDirtyFightBadgeRequestAndWiresTheSideButtons) {
  eng::Object& map = Open(FromCivil(2026, 1, 5, 10));
  step(3);
  // Monday: besides its own request and the guild dungeon's red point, the map names event 8
  // the working event, which asks for that event's red dots.
  EXPECT_EQ(SentTotalpackets(m_from), (std::vector<std::string>{"235,,,", "19,ForRedPoint,,", "319,8,,"}));
  // The back key has to do what the close button does, so the registered action is compared with
  // that very object.
  EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), map.find("TopIconPanel/Close"));
  struct Case {
    const char* path;
    UI to;
  } cases[] = {{"TopIconPanel/SideIcon/Setup", UI::setup}, {"Check", UI::dailyreward}, {"FaceGram", UI::facegram}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // The map is opened anew for each button, because the click before it has left for another
    // screen; objects found in the earlier map must not be used again.
    eng::Object& opened = Open(FromCivil(2026, 1, 5, 10));
    // Appended with no action value: the three-argument form would replace the list.
    EXPECT_THAT(test_support::ClickBindings(opened.find(c.path)),
                ::testing::EndsWith("delayChangeUI(none, enum ProcessButton::UI_STATE " + std::to_string(Idx(c.to)) + ")"));
    // The handler switches with a delay, so the new state is read after a few frames and not right
    // after the click.
    opened.find<eng::ui::Button>(c.path)->click();
    step(3);
    EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, c.to);
  }
}

// The level bound is inclusive: 10 passes and 9 is refused. The pointer shows for guide mission 10
// with a count of 0 and is gone once the count is 1; the second row changes both values at once,
// and each has its own check.
TEST_F(WorldMap, TheMythSummonAndTheGuidePointerFollowThePlayer) {
  struct Case {
    const char* name;
    int64_t level, guideId, guideCount;
    bool summons, pointer;
  } cases[] = {
      {"at the level (the fixture table's 10)", 10, 10, 0, true, true},
      {"one level below", 9, 10, 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::none, "");
    playerinfo& p = Player(game());
    // Written before Open because the pointer is checked straight after the build, with no frame
    // in between.
    p.Data_int[Int::lv] = c.level;
    p.Data_int[Int::guidemission_curid] = c.guideId;
    p.Data_int[Int::guidemission_curcount] = c.guideCount;
    eng::Object& map = Open(FromCivil(2026, 1, 5, 10));
    EXPECT_EQ(Shown(map, "FaceGram/tutorialeffect"), c.pointer);
    test_support::SoundObserver sounds(SoundManager::Instance());
    map.find<eng::ui::Button>("GirlChaosCube")->click();
    step(3);
    // The hook is taken off while the observer is still alive, as the sound manager outlives this
    // pass of the loop. The sounds recorded so far stay readable for the checks below.
    SoundManager::Instance().onPlay = nullptr;
    if (c.summons) {
      // The myth summon's entry opens, with no refusal.
      EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, UI::GirlMyth);
      EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).MythGirlTileObj.alive());
      EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get(), nullptr);
    } else {
      EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, UI::WorldMap);
      // The refusal is told by the first sound as well as by the message box, so a sound played
      // ahead of it would fail here.
      EXPECT_EQ(sounds.sounds().front(), static_cast<int32_t>(SoundType::Button12));
      EXPECT_NE(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get(), nullptr);
    }
  }
}

// Covers two ways of leaving the map, the close button and ChangeUIWithWorldMapPosition, and both
// must store the scroll value. A different value is used for each, so the second check cannot pass
// on what the first one stored.
TEST_F(WorldMap, TheScrollPositionIsKeptPerAccountAcrossVisits) {
  eng::Object& first = Open(FromCivil(2026, 1, 5, 10));
  EXPECT_FLOAT_EQ(first.find<eng::ui::ScrollBar>("Scroll/ScrollBar")->value(), 0.0f);
  first.find<eng::ui::ScrollBar>("Scroll/ScrollBar")->set_value(0.625f);
  test_support::SoundObserver sounds(SoundManager::Instance());
  first.find<eng::ui::Button>("TopIconPanel/Close")->click();
  SoundManager::Instance().onPlay = nullptr;
  step(3);
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, UI::lobby);
  // Stops the test when nothing was played, since front() on an empty list is undefined.
  ASSERT_FALSE(sounds.sounds().empty());
  EXPECT_EQ(sounds.sounds().front(), static_cast<int32_t>(SoundType::SE_ButtonClick));
  SettleRequests();
  eng::Object& second = Open(FromCivil(2026, 1, 5, 10));
  EXPECT_FLOAT_EQ(second.find<eng::ui::ScrollBar>("Scroll/ScrollBar")->value(), 0.625f);
  second.find<eng::ui::ScrollBar>("Scroll/ScrollBar")->set_value(0.25f);
  PartOf<ProcessButtonNavigationPart>(ui()).ChangeUIWithWorldMapPosition(UI::StudyRoom);
  step(2);
  EXPECT_FLOAT_EQ(Open(FromCivil(2026, 1, 5, 10)).find<eng::ui::ScrollBar>("Scroll/ScrollBar")->value(), 0.25f);
}

// The legend spot's opening follows from the last term: 36 days after 2025-12-01 is 2026-01-06.
// The one contest day, 4, is a Wednesday, so a second count-down runs beside it in the days form.
TEST_F(WorldMap, TheTimersCountDownAndUncoverAtTheirBoundary) {
  // The legend dungeon opens at 2026-01-06 00:00; two seconds before it the spot is covered.
  eng::Object& map = Open(FromCivil(2026, 1, 5, 23, 59, 58),
                          With("x*4", "", "", "0#0#0#0#0#0#0#0#36"));
  step();
  EXPECT_EQ(LabelOf(map, "Scroll/Texture/Legend/Time"), "0:00:02");
  EXPECT_EQ(LabelOf(map, "TopIconPanel/OnePunch/OpenDate"), "2d");  // Wednesday, a day and 2 s away
  EXPECT_EQ(LabelOf(map, "TopIconPanel/Time/TimeText"), "Monday 23h59m");
  EXPECT_TRUE(Shown(map, "Scroll/Texture/Legend/Cover"));
  // Moves the frames and with them the clock, so the repeating timers do the work here and no tick
  // is called by hand.
  advance(2.0f);
  EXPECT_EQ(LabelOf(map, "Scroll/Texture/Legend/Time"), "0:00:00");
  EXPECT_TRUE(Shown(map, "Scroll/Texture/Legend/Cover")) << "at the end second itself the clock still runs";
  advance(1.0f);
  EXPECT_FALSE(Shown(map, "Scroll/Texture/Legend/Cover"));
  EXPECT_FALSE(Shown(map, "Scroll/Texture/Legend/Time"));
  // Uncovering the spot must also end its own timer, otherwise it would go on ticking for a spot
  // that is already open.
  EXPECT_FALSE(AsBehaviour(ui()).is_invoking("UpdateLegendDungeonOpenTime_WillOpen"));
  EXPECT_EQ(LabelOf(map, "TopIconPanel/Time/TimeText"), "Tueday 0h0m");
  // Leaving the map has to stop the timers that are still running, as they write to labels of a
  // screen that is no longer there.
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::none, "");
  advance(1.0f);
  EXPECT_FALSE(AsBehaviour(ui()).is_invoking("UpdateWorldMapTime"));
  EXPECT_FALSE(AsBehaviour(ui()).is_invoking("UpdateOnePunchTotalOpenTime"));
}

// Each count-down's text for a span before its target (midnight of the target date), on the
// device clock: the day forms above 24 hours (the days rounded up), hours below, and nothing
// negative.
TEST_F(WorldMap, EachCountdownFormatsItsSpan) {
  using P = ProcessButtonWorldMapScreenPart;
  // One count-down: the name it is invoked under, the method that ticks it, the field holding its
  // target date and the label it writes. Some pairs share a target field, and
  // dirtyFightTotalOpenRemainTime and DirtyFightTotalOpenRemainTime are two different fields that
  // differ in the case of the first letter.
  struct Member {
    const char* name;
    void (P::*tick)();
    std::string P::*target;
    const char* label;
    // Exactly 24 hours still reads "24:00:00"; the days form starts above that and rounds up, so
    // 30 hours and 48 hours both give 2 and 49 hours gives 3. UpdateServerDimentionOpenTime has no
    // days form and goes on counting in hours.
    const char* thirtyHours;
    const char* fortyEightHours;
    const char* fortyNineHours;
  } members[] = {
      {"UpdateDirtyFightTotalOpenTime", &P::UpdateDirtyFightTotalOpenTime, &P::dirtyFightTotalOpenRemainTime, "TopIconPanel/DirtyFightTotal/OpenDate", "2d", "2d", "3d"},
      {"UpdateOnePunchTotalOpenTime", &P::UpdateOnePunchTotalOpenTime, &P::onePunchTotalOpenRemainTime, "TopIconPanel/OnePunch/OpenDate", "2d", "2d", "3d"},
      {"UpdateServerDimentionOpenTime", &P::UpdateServerDimentionOpenTime, &P::serverDimentionOpenRemainTime, "TopIconPanel/ServerDimention/OpenDate", "30:00:00", "48:00:00", "49:00:00"},
      {"UpdateOnePunchTotalOpenTime_WillOpen", &P::UpdateOnePunchTotalOpenTime_WillOpen, &P::onePunchTotalOpenRemainTime, "TopIconPanel/OnePunch/OpenDay", "in 2d", "in 2d", "in 3d"},
      {"UpdateServerDimentionOpenTime_WillOpen", &P::UpdateServerDimentionOpenTime_WillOpen, &P::serverDimentionOpenRemainTime, "TopIconPanel/ServerDimention/OpenDay", "in 2d", "in 2d", "in 3d"},
      {"UpdateDirtyFightTotalOpenTime_WillOpen", &P::UpdateDirtyFightTotalOpenTime_WillOpen, &P::DirtyFightTotalOpenRemainTime, "TopIconPanel/DirtyFightTotal/OpenDay", "in 2d", "in 2d", "in 3d"},
      {"UpdateMysteryDungeonOpenTime_WillOpen", &P::UpdateMysteryDungeonOpenTime_WillOpen, &P::MysteryDungeonOpenRemainTime, "Scroll/Texture/MysteryDungeon/Cover/Time", "in 2d", "in 2d", "in 3d"},
      {"UpdateLegendDungeonOpenTime_WillOpen", &P::UpdateLegendDungeonOpenTime_WillOpen, &P::LegendDungeonOpenRemainTime, "Scroll/Texture/Legend/Time", "opens in 2d", "opens in 2d", "opens in 3d"},
  };
  const int64_t target = FromCivil(2026, 1, 10);
  // Opened three days ahead with every content open. No frame is run after this, so each label
  // read below comes from the tick called by hand.
  eng::Object& map = Open(target - 3 * 86'400);
  // The server clock is ten hours behind: the count-downs do not follow it.
  PartOf<ProcessButtonCorePart>(ui()).ServerTimeGap = int64_t{10} * 3600 * eng::k_micros_per_second;
  auto& part = PartOf<ProcessButtonWorldMapScreenPart>(ui());
  for (const Member& m : members) {
    SCOPED_TRACE(m.label);
    // Writing the target directly makes the result independent of the date the build chose, and
    // gives all eight count-downs the same midnight to count to.
    part.*(m.target) = "2026-01-10";
    const struct {
      int64_t before;
      std::string text;
    } spans[] = {
        {30 * 3600, m.thirtyHours}, {24 * 3600, "24:00:00"}, {3 * 3600 + 5 * 60 + 9, "3:05:09"},
        {48 * 3600, m.fortyEightHours}, {49 * 3600, m.fortyNineHours}, {0, "0:00:00"},
    };
    for (const auto& span : spans) {
      // The spans are not in descending order, so the clock is moved back as well as forward; each
      // tick has to work out its text from the clock and the target alone.
      m_clock->set((target - span.before) * eng::k_micros_per_second);
      (part.*(m.tick))();
      EXPECT_EQ(LabelOf(map, m.label), span.text) << span.before << " s before";
    }
    // Past the target: the span never shows negative, and the clock stops.
    AsBehaviour(ui()).invoke_repeating(m.name, 0, 1, [] {});
    m_clock->set((target + 5) * eng::k_micros_per_second);
    (part.*(m.tick))();
    EXPECT_EQ(LabelOf(map, m.label), "0:00:00");
    EXPECT_FALSE(AsBehaviour(ui()).is_invoking(m.name));
  }
  EXPECT_FALSE(Shown(map, "Scroll/Texture/Legend/Cover")) << "the legend member uncovers its spot at its end";
}

}  // namespace
