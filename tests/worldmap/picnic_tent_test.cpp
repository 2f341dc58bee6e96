/*
 * Feeds tent records to the client and checks the screen they build: seats, buttons, clocks, the
 * attack effect, popups, leaving, and the skill list. The helpers `Master`, `SeatRec` and `Tent`
 * compose one record, which `Records` hands to the reply code. The viewer has the id "me" and
 * power 10,000, so a test makes the viewer master, seated player or visitor by where it puts "me".
 * As device time and engine time are separate, countdown tests set `m_now` and then call
 * `advance`. The skill tests reuse the tent fixture and add a skill table.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"
#include "game/worldmap/game_manager_worldmap_part.h"
#include "game/worldmap/picnic/picnic_tent.h"
#include "game/worldmap/picnic/process_button_picnic_attack_part.h"
#include "game/worldmap/picnic/process_button_picnic_skill_part.h"
#include "game/worldmap/picnic/process_button_picnic_tent_part.h"
#include "game/worldmap/picnic/process_button_tent_actions_part.h"
#include "support/grid_rows.h"
#include "support/harness/reply_entry.h"
#include "support/no_screen_fixture.h"
#include "worldmap/message_box_text.h"
#include "worldmap/picnic_clock.h"

namespace {

using Int = playerinfo::ST_characterdata_int;
using V = std::vector<std::string>;
using GDM = GameDataManager;

using picnic_test::kNow;
// Negative offsets work as well: `EndAt(-5)` is 11:59:55, a time that has already passed at
// `kNow`.
const auto EndAt = picnic_test::EndIn;

// A master's record: 10 fields, or 14 with the traps ("1" a trapped seat).
std::string Master(const std::string& name, const std::string& id, int64_t power, int kind,
                   const std::string& traps = "") {
  // Counted from 0, the end time is field 2, the experience 1200 field 3, the power field 6 and
  // the kind field 7.
  std::string m = name + "#" + id + "#" + EndAt(3600 + 65) + "#1200#0#0#" + std::to_string(power) + "#" +
                  std::to_string(kind) + "##0";
  // The traps go to fields 11 to 13, one per seat. A non-empty `traps` must have three characters,
  // since all three are read here: "110" traps seats 1 and 2.
  if (!traps.empty()) m += "#0#" + std::string(1, traps[0]) + "#" + traps[1] + "#" + traps[2];
  return m;
}

// A taken seat: name, id, power and guard state.
std::string SeatRec(const std::string& name, const std::string& id, int64_t power, const std::string& guard = "0") {
  // Field 3 is the experience 300, field 4 the guard and field 6 the power. The guard is "0" for
  // none, "1" for one already used, or an end time while it is set.
  return name + "#" + id + "#t#300#" + guard + "#0#" + std::to_string(power) + "#0#0#0";
}

// Each record after the tent number ends with "*", and a free seat is the single record "0". Tent
// 8 with no guests becomes "129,1,8.<master>*0*0*0*".
std::string Tent(const std::string& index, const std::string& master, const V& seats) {
  std::string d = "129,1," + index + "." + master + "*";
  for (const auto& s : seats) d += s + "*";
  return d;
}

// Fixture for the tent tests. It replaces the text table, one system setting, the device clock and
// the static `FileManager::id`. No tent is open after `SetUp`, so `Screen()` is null until a test
// sends a tent record.
class PicnicTent : public NoScreenStage {
 protected:
  void SetUp() override {
    NoScreenStage::SetUp();
    devicetime::SetSource([this] { return m_now; });
    V texts;
    auto text = [&](const std::string& key, const std::string& value) {
      texts.push_back(key + "," + value + "," + value + "," + value + "," + value);
    };
    // These keys serve as their own text, so message boxes and button labels can be checked by key
    // name.
    for (const char* key : {"GM_FAIL", "GM_WRONGCALL", "GM_TEXT_PICNIC_CANTFIGHT", "GM_TENTPROTECTIONING",
                            "GM_TENTPROTECTIONUSE", "GM_TEXT_ITEMEXPULSION", "PB_TEXT_FINISHED"}) {
      text(key, key);
    }
    // The short texts differ in their first letters, so a result shows which text was used:
    // "E300+5%" is an ordinary experience line and "T300+5%" the one for a trapped seat.
    text("GM_TEMP1", "P:");
    text("GM_TEMP2", "E{0}+{1}%");
    text("GM_TEXT_TENTEXP0", "T{0}+{1}%");
    text("GM_TEMP3", "M:");
    text("GM_TEMP4", "x{0}");
    text("GM_TEMP5", "W:");
    text("GM_NUMBERTENT", "#");
    text("GM_TENT_REMAIN_TIME", "R{0}");
    text("GM_TENT_REMAIN_TIME1", "L:");
    text("GM_TENT_EXP", "EXP");
    text("GM_BELL", "BELL");
    text("GM_TENT_TEMP5", "{0}/{1}/{2}");
    // Number 5 is left out because it has its own text with three placeholders above. The leading
    // digit tells the history tests which text was taken.
    for (int k : {1, 2, 3, 4, 6, 7, 8, 9}) text("GM_TENT_TEMP" + std::to_string(k), std::to_string(k) + ":{0}-{1}");
    m_rows.Fill(GDM::stringTableSystem, texts);
    TextManager::Instance().SetStringTable(GDM::stringTableDev, GDM::stringTableUI, GDM::stringTableSystem);
    const auto row = static_cast<size_t>(GDM::systemdataid::powerTentExperience);
    V rows(row);
    for (size_t i = 0; i < rows.size(); ++i) rows[i] = std::to_string(i + 1) + ",,0,0,0,0,0";
    // A power tent adds 5 percent. That is the difference between "+15%" and "+10%" on the
    // master's line, and the "+5%" on a seat's line.
    rows[row - 1] = std::to_string(row) + ",powerTentExperience,5,0,0,0,0";
    m_rows.Fill(GDM::systemdataTemplate, rows);
    // The id is a static shared by the whole test program, so the old value is kept here and put
    // back in `TearDown`.
    m_savedId = FileManager::id;
    FileManager::id = "me";
    Player(game()).Data_int[Int::currentTentIndex] = 0;
    Player(game()).Data_int[Int::tentGuardItem] = 0;
    // The viewer's own power. It decides as a visitor which seats can be fought: one of 9,000 can,
    // one of 20,000 cannot.
    Player(game()).userRankPoint = "10000";
    SettleRequests();
  }
  void TearDown() override {
    FileManager::id = m_savedId;
    devicetime::SetSource({});
    NoScreenStage::TearDown();
  }

  ReplyBodyResult Records(const std::string& body) { return test_support::ReceiveDataST(game(), body); }
  // The handle is read anew on each call because a tent record may replace the screen. A pointer
  // kept across `Records` may belong to the old one.
  eng::Object* Screen() { return PartOf<ProcessButtonScreensPart>(ui()).HanRiverPicnicTentObj.get(); }
  std::string Label(const std::string& path) {
    auto* label = Screen() != nullptr ? Screen()->try_find<eng::ui::Label>(path) : nullptr;
    return label != nullptr ? label->text() : "<none>";
  }
  bool Shown(const std::string& path) {
    eng::Object* o = Screen() != nullptr ? Screen()->try_find(path) : nullptr;
    return o != nullptr && o->active_self();
  }
  // A missing button counts as disabled, so a false result does not prove that the button exists.
  bool Enabled(const std::string& path) {
    auto* b = Screen() != nullptr ? Screen()->try_find<eng::ui::Button>(path) : nullptr;
    return b != nullptr && b->enabled();
  }
  // Taps the button at `path` of the tent screen and returns the requests it sent.
  V Tap(const std::string& path) {
    // The index is taken before the click, so the result holds only what the tap and the two steps
    // after it sent. A tent screen must be open, since `Screen()` is used without a null check.
    const size_t from = RequestCount();
    auto* b = Screen()->find<eng::ui::Button>(path);
    if (b == nullptr) return {"<no button>"};
    b->click();
    step(2);
    return SentTotalpackets(from);
  }
  std::string TakeBox() {
    const std::string text = worldmap_test::TakeMessageBox(ui());
    step();
    return text;
  }
  template <class Part>
  Part& Picnic() { return PartOf<Part>(ui()); }
  GameManagerWorldmapPart& Clocks() { return PartOf<GameManagerWorldmapPart>(game()); }
  // Tells whether the named repeating call is still scheduled, which is how the tests see a clock
  // stop or restart.
  bool Ticking(const char* clock) { return AsBehaviour(game()).is_invoking(clock); }

  int64_t m_now = kNow;
  test_support::GridRows m_rows;
  std::string m_savedId;
};

TEST(PicnicTentNumbers, PowerUnitsAndShortTimes) {
  // Power counts in whole units of 10,000 with a minimum of 1: 25,000 gives 2, 1,234,567 gives
  // 123, and 0 still gives 1.
  struct Case {
    int64_t power, units;
  } powers[] = {{0, 1}, {9999, 1}, {10000, 1}, {25000, 2}, {1234567, 123}};
  for (const auto& c : powers) EXPECT_EQ(picnic::PowerUnits(c.power), c.units) << c.power;
  // The hours appear only from 3600 seconds on, and they do not wrap at a day: 26 hours stay "26",
  // where the page's `TimeLeft` would show "02". A passed time stops at zero.
  struct Time {
    int64_t left;
    const char* text;
  } times[] = {{90, "01:30"}, {3599, "59:59"}, {3600, "01:00:00"}, {26 * 3600 + 5, "26:00:05"}, {-20, "00:00"}};
  for (const auto& t : times) EXPECT_EQ(picnic::ShortTimeLeft(kNow + t.left, kNow), t.text) << t.left;
  // The tent number ends at the first '.', so a name with a dot stays whole. The closing "*" adds
  // no empty third record.
  const picnic::TentData split = picnic::SplitTentData("4.A.b#1*B*");
  EXPECT_EQ(split.tent, "4");
  ASSERT_EQ(split.records.size(), 2u);
  EXPECT_EQ(split.records[0], "A.b#1") << "only the first '.' cuts";
}

TEST_F(PicnicTent, TentsOfBothMasterSizesShowMasterAndSeats) {
  // A power tent under a master of 14 fields; the viewer (power 10,000) is a visitor.
  ASSERT_EQ(Records(Tent("7", Master("An.na", "m1", 25000, 1, "000"), {SeatRec("[b]Bo", "b1", 9000), "0",
                                                                        SeatRec("Cy", "c1", 20000)})),
            ReplyBodyResult::completed);
  ASSERT_NE(Screen(), nullptr);
  EXPECT_EQ(Screen()->name(), "SocialEvent3");
  EXPECT_EQ(Label("Panel/Master/Name"), "An.na") << "a '.' in the master's record stays";
  EXPECT_EQ(Label("RoomMaster"), "M:An.na");
  EXPECT_EQ(Label("RoomMaster/Label"), "7#");
  // The factor is the master's power in units: 25,000 / 10,000, rounded down to 2.
  EXPECT_EQ(Label("ExpInfo"), "x2");
  EXPECT_EQ(Label("Panel/Master/Power"), "P:25,000");
  EXPECT_EQ(Label("Panel/Master/Exp"), "E1,200+15%") << "10 for the master and 5 for a power tent";
  EXPECT_EQ(Label("Timer"), "W:01:01:05");
  EXPECT_EQ(Label("Panel/User1/Girl/Name"), ui::EscapeMarkup("[b]Bo"));
  EXPECT_EQ(Label("Panel/User1/Girl/Power"), "P:9000") << "the seat's power label has its text key";
  EXPECT_EQ(Label("Panel/User1/Girl/Exp"), "E300+5%");
  EXPECT_EQ(Clocks().TentTime, EndAt(3600 + 65));
  EXPECT_EQ(Clocks().tentIndexForExp, "7");
  EXPECT_EQ(Clocks().stareTentIndex, "7");
  // One flag per seat in order; the record "0" in the middle makes seat 2 free.
  EXPECT_EQ(Picnic<ProcessButtonPicnicTentPart>().TentinUser, (std::array<bool, 3>{true, false, true}));

  // Seat 2 is free: its sit icon joins; seat 1 can be fought, seat 3 (stronger) cannot.
  EXPECT_TRUE(Shown("Panel/User2/SitIcon"));
  EXPECT_FALSE(Shown("Panel/User2/Girl"));
  EXPECT_FALSE(Shown("Panel/Fight2"));
  // The join and fight requests carry the tent number first and the seat, counted from 1, after
  // it.
  EXPECT_EQ(Tap("Panel/User2/SitIcon"), V{"71,7,2,"});
  EXPECT_EQ(Tap("Panel/Fight1"), V{"90,7,1"});
  EXPECT_FALSE(Shown("Panel/Fight3"));
  EXPECT_FALSE(Enabled("Panel/Fight3"));
  EXPECT_NEAR(Screen()->find<eng::ui::Sprite>("Panel/Fight3")->color().r, 65 / 255.f, 1e-4);
  EXPECT_TRUE(Ticking("UpdateTentTime") && Ticking("UpdateTentTrap") && Ticking("UpdateTentExpInfo"));

  // A normal tent under a master of 10 fields: the tent screen is replaced.
  ASSERT_EQ(Records(Tent("8", Master("Dee", "m2", 9999, 0), {"0", "0", "0"})), ReplyBodyResult::completed);
  EXPECT_EQ(Screen()->name(), "SocialEvent2");
  EXPECT_EQ(Label("ExpInfo"), "x1");
  EXPECT_EQ(Label("Panel/Master/Exp"), "E1,200+10%");
  // A master's record of 10 fields carries no trap fields, and the seats then count as untrapped.
  EXPECT_EQ(Picnic<ProcessButtonPicnicTentPart>().TentTrapInfo, (std::array<int32_t, 3>{0, 0, 0}));
}

TEST_F(PicnicTent, ABadRecordShowsNothingOrFails) {
  // An empty tent number is answered with a message box and the reply completes, unlike the
  // unreadable records below, which make it fail.
  ASSERT_EQ(Records("129,1,.x*"), ReplyBodyResult::completed);
  EXPECT_EQ(TakeBox(), "GM_FAIL / GM_WRONGCALL");
  EXPECT_EQ(Screen(), nullptr);
  // The bad parts are in turn the tent number, the master's end time, the girl's field and a
  // seat's guard. No screen may be left behind by any of them, so a half-read tent is never
  // visible.
  for (const std::string& body : V{"129,1,x." + Master("A", "m", 1, 0) + "*",
                                   "129,1,3.A#m#never#1#0#0#1#0##0*",
                                   "129,1,3.A#m#" + EndAt(60) + "#1#0#0#1#0#5#0*" /* a girl without her costume */,
                                   Tent("3", Master("A", "m", 1, 0), {"B#b#t#1#soon#0#1#0#0#0"})}) {
    EXPECT_EQ(Records(body), ReplyBodyResult::failed) << body;
    EXPECT_EQ(Screen(), nullptr) << body;
  }
}

TEST_F(PicnicTent, TrapsShowOnlyToTheMasterAndTheSeated) {
  // Traps on seats 1 and 2; seat 1 taken, seat 2 free, seat 3 taken and untrapped.
  struct Case {
    // The viewer's role follows from where "me" stands: as the master's id, as the id of seat 3,
    // or nowhere.
    const char* viewer;
    const char* masterId;
    const char* seat3Id;
    bool trap1, stun1, trap2, stun3;
  } cases[] = {
      {"master", "me", "c1", false, true, true, false},
      {"seated", "m1", "me", false, true, true, false},
      {"visitor", "m1", "c1", false, true, false, false},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(Records(Tent("4", Master("A", c.masterId, 50000, 0, "110"),
                           {SeatRec("B", "b1", 1000), "0", SeatRec("C", c.seat3Id, 1000)})),
              ReplyBodyResult::completed)
        << c.viewer;
    // A taken trapped seat shows its stun to everyone and no trap sign, not even to the master.
    // The sign is for a free trapped seat, and only for viewers who may see traps.
    EXPECT_EQ(Shown("Panel/User1/Trap"), c.trap1) << c.viewer;
    EXPECT_EQ(Shown("Panel/User1/Stun"), c.stun1) << c.viewer;
    EXPECT_EQ(Shown("Panel/User2/Trap"), c.trap2) << c.viewer << ": a free trapped seat";
    EXPECT_EQ(Shown("Panel/User3/Stun"), c.stun3) << c.viewer;
    EXPECT_FALSE(Shown("Panel/User3/Trap")) << c.viewer;
    // The trapped seat uses the "T" text. The bonus is 0 because this is a normal tent.
    EXPECT_EQ(Label("Panel/User1/Girl/Exp"), "T300+0%") << c.viewer;
    EXPECT_EQ(Picnic<ProcessButtonPicnicTentPart>().canSeeTrap, std::string(c.viewer) != "visitor") << c.viewer;
  }
}

TEST_F(PicnicTent, AViewerInATentNeitherJoinsNorFights) {
  // The viewer sits in tent 2 but looks at tent 4. Seat 1 has a power of only 10, so it is the
  // viewer's own tent, not the guest's strength, that rules out the fight.
  Player(game()).Data_int[Int::currentTentIndex] = 2;
  ASSERT_EQ(Records(Tent("4", Master("A", "m1", 50000, 0), {SeatRec("B", "b1", 10), "0", "0"})),
            ReplyBodyResult::completed);
  EXPECT_TRUE(Shown("Panel/User2/SitIcon"));
  EXPECT_FALSE(Enabled("Panel/User2/SitIcon"));
  EXPECT_FALSE(Shown("Panel/Fight1"));
  EXPECT_FALSE(Enabled("Panel/Fight1"));
}

TEST_F(PicnicTent, TheMasterExpelsWeakerSeatsAndBreaksRunningGuards) {
  // The guard item is held through the whole test, so the offer at the end depends on whose seat
  // it is and not on the stock.
  Player(game()).Data_int[Int::tentGuardItem] = 1;
  // The master's power is the 5,000 of the record, not the viewer's 10,000: seat 2 with exactly
  // 5,000 cannot be expelled. A seat has to be strictly weaker and have no running guard.
  ASSERT_EQ(Records(Tent("5", Master("A", "me", 5000, 0),
                         {SeatRec("B", "b1", 4000, "1"), SeatRec("C", "c1", 5000, "0"), SeatRec("D", "d1", 10, EndAt(90))})),
            ReplyBodyResult::completed);
  EXPECT_TRUE(Shown("Panel/BtnKickAss1")) << "used guard, weaker";
  EXPECT_EQ(Label("Panel/BtnKickAss1/Label"), "GM_TEXT_ITEMEXPULSION");
  EXPECT_FALSE(Shown("Panel/GuardItem1"));
  EXPECT_FALSE(Shown("Panel/BtnKickAss2")) << "as strong as the master";
  EXPECT_FALSE(Shown("Panel/BtnKickAss3")) << "a running guard";
  EXPECT_TRUE(Shown("Panel/breakEgg3"));
  EXPECT_TRUE(Shown("Panel/GuardItem3"));
  EXPECT_FALSE(Enabled("Panel/GuardItem3"));
  EXPECT_EQ(Label("Panel/GuardItem3/Label"), "GM_TENTPROTECTIONING");
  EXPECT_TRUE(Shown("Panel/GuardItemLabel3"));
  EXPECT_EQ(Label("Panel/GuardItemLabel3"), "01:30");
  EXPECT_FALSE(Shown("Panel/Fight3"));
  // Index 2 belongs to seat 3, as the array counts from 0.
  EXPECT_EQ(Clocks().TentGuardTime[2], EndAt(90));
  Tap("Panel/breakEgg3");
  EXPECT_NE(PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.get(), nullptr);

  // A guard of two hours shows its hours; one that has passed shows neither egg nor time.
  ASSERT_EQ(Records(Tent("5", Master("A", "me", 5000, 0), {SeatRec("B", "b1", 10, EndAt(7200)),
                                                            SeatRec("C", "c1", 10, EndAt(-5)), "0"})),
            ReplyBodyResult::completed);
  EXPECT_EQ(Label("Panel/GuardItemLabel1"), "02:00:00");
  // Seat 2's guard ended five seconds ago and is stored as empty, so only seat 1 has a guard time
  // to count down.
  EXPECT_EQ(Clocks().TentGuardTime, (std::array<std::string, 3>{EndAt(7200), "", ""}))
      << "seat 3's guard went with the tent shown before";
  EXPECT_EQ(Label("Panel/GuardItem2/Label"), "GM_TENTPROTECTIONING");
  EXPECT_FALSE(Shown("Panel/breakEgg2"));
  EXPECT_FALSE(Shown("Panel/GuardItemLabel2"));

  // The player's own seat offers the guard item; another's does not.
  ASSERT_EQ(Records(Tent("5", Master("A", "m1", 5000, 0), {SeatRec("Me", "me", 10), SeatRec("C", "c1", 10), "0"})),
            ReplyBodyResult::completed);
  // The button can be offered here because seat 1 carries the viewer's id and its guard field is
  // "0".
  EXPECT_TRUE(Shown("Panel/GuardItem1"));
  EXPECT_EQ(Label("Panel/GuardItem1/Label"), "GM_TENTPROTECTIONUSE");
  EXPECT_FALSE(Shown("Panel/GuardItem2"));
}

TEST_F(PicnicTent, HistoryIsNumberedDownAndColouredByKind) {
  // Each history entry has two names, a time and a kind. The second body follows the tent record
  // after "$", as the history needs the tent screen to be there.
  ASSERT_EQ(Records(Tent("5", Master("A", "m1", 5000, 0), {"0", "0", "0"}) +
                    "$129,2,A#B#2027-01-15 13:04:05#1*C#D#2027-01-15 14:00:00#3*E#F#2027-01-15 09:00:00#x*"),
            ReplyBodyResult::completed);
  eng::Object* grid = Screen()->find("HistoryScroll/Grid");
  ASSERT_EQ(grid->child_count(), 3u);
  // Numbers fall from the entry count to 1 in record order. Kind 1 takes text 2 and kind 3 takes
  // text 4, which is given only the first name, so its "{1}" stays as it is. The unreadable kind
  // "x" keeps its number and time but has no text and stays white.
  struct Row {
    const char* number;
    const char* time;
    const char* id;
    const char* colour;
  } rows[] = {{"3", "13:04:05", "2:A-B", "31dd1fff"}, {"2", "14:00:00", "4:C-{1}", "fdc538ff"}, {"1", "09:00:00", "", "ffffffff"}};
  for (size_t i = 0; i < 3; ++i) {
    eng::Object* item = grid->find("TentHistory_item" + std::to_string(i));
    ASSERT_NE(item, nullptr) << i;
    EXPECT_EQ(item->find<eng::ui::Label>("Number")->text(), rows[i].number) << i;
    EXPECT_EQ(item->find<eng::ui::Label>("Time")->text(), rows[i].time) << i;
    EXPECT_EQ(item->find<eng::ui::Label>("Id")->text(), rows[i].id) << i;
    EXPECT_EQ(item->find<eng::ui::Label>("Id")->color().hex(), rows[i].colour) << i;
  }
  // An empty history clears the list. `grid` is still valid because a history record does not
  // rebuild the tent screen.
  ASSERT_EQ(Records("129,2,"), ReplyBodyResult::completed);
  EXPECT_EQ(grid->child_count(), 0u);
}

TEST_F(PicnicTent, TheExperienceRefreshRewritesTheLabels) {
  // Seat 1 is trapped in a power tent, so it starts with the "T" text and a bonus of 5.
  ASSERT_EQ(Records(Tent("5", Master("A", "m1", 5000, 1, "100"), {SeatRec("B", "b1", 10), "0", "0"})),
            ReplyBodyResult::completed);
  EXPECT_EQ(Label("Panel/User1/Girl/Exp"), "T300+5%");
  // A record too short to hold a master completes and leaves the labels as they were.
  ASSERT_EQ(Records("134,0,5.x"), ReplyBodyResult::completed);
  EXPECT_EQ(Label("Panel/Master/Exp"), "E1,200+15%");
  // These records are shorter than those of a tent record, but experience, power and kind keep
  // their places. The new amounts replace 1,200 and 300.
  ASSERT_EQ(Records("134,0,5.A#m1#t#4321#0#0#5000#1*B#b1#t#77#0#0#10*0*0*"), ReplyBodyResult::completed);
  EXPECT_EQ(Label("Panel/Master/Exp"), "E4,321+15%");
  EXPECT_EQ(Label("Panel/User1/Girl/Exp"), "E77+5%") << "a trapped seat too";
  EXPECT_EQ(Records("134,0,5.A#m1#t#many#0#0#5000#1*"), ReplyBodyResult::failed);
  Screen()->destroy();
  step();
  // Once the screen is gone, a late refresh has no labels to write to and must still complete.
  EXPECT_EQ(Records("134,0,5.A#m1#t#1#0#0#5000#1*"), ReplyBodyResult::completed);
}

TEST_F(PicnicTent, ExpiriesAskForTheTentOnTheScreen) {
  // A visitor (in no tent) looks at tent 9 with a guard running out before the tent.
  ASSERT_EQ(Records(Tent("9", Master("A", "m1", 5000, 0), {SeatRec("B", "b1", 10, EndAt(2)), "0", "0"})),
            ReplyBodyResult::completed);
  size_t from = RequestCount();
  // One tick switches the label from the opening text "W:" to the running text "L:". The time
  // itself stays the same because `m_now` has not moved.
  advance(1.05f);
  EXPECT_EQ(Label("Timer"), "L:01:01:05");
  // The guard ended at two seconds, so its label stops at zero and the tent on the screen is asked
  // for, although the viewer's own tent index is 0.
  m_now = kNow + 3;
  advance(1);
  EXPECT_EQ(Label("Panel/GuardItemLabel1"), "00:00");
  EXPECT_EQ(SentTotalpackets(from), V{"68,9"});
  // The clock stops after asking, so the expired guard does not send the request again on each
  // tick.
  EXPECT_FALSE(Ticking("UpdateTentTime"));

  // The tent itself running out asks again for tent 9, also once the 10 s refresh has gone.
  ASSERT_EQ(Records(Tent("9", Master("A", "m1", 5000, 0), {"0", "0", "0"})), ReplyBodyResult::completed);
  m_now = kNow + 3 * 3600;
  // The ten-second refresh clears this number when it has asked. The expiry must still know which
  // tent is shown, so it may not depend on it.
  Clocks().tentIndexForExp.clear();
  from = RequestCount();
  advance(1.05f);
  EXPECT_EQ(Label("Timer"), "L:00:00:00");
  EXPECT_EQ(SentTotalpackets(from), V{"68,9"});
}

TEST_F(PicnicTent, TheTenSecondRefreshAsksOnceThenOnlyKeepsTheSeatFresh) {
  ASSERT_EQ(Records(Tent("9", Master("A", "m1", 5000, 0), {"0", "0", "0"})), ReplyBodyResult::completed);
  size_t from = RequestCount();
  // Just past ten seconds the seat refresh "89" goes out first, then the request for the shown
  // tent. The stored number is cleared and the clock ends, so the tent is asked for only once.
  advance(10.05f);
  EXPECT_EQ(SentTotalpackets(from), (V{"89", "68,9"}));
  EXPECT_FALSE(Ticking("UpdateTentExpInfo"));
  EXPECT_TRUE(Clocks().tentIndexForExp.empty());
  // Without a tent to ask for, the clock keeps sending the seat refresh alone.
  Clocks().RestartTentClocks();
  from = RequestCount();
  // Two intervals pass. The number is still empty, so each sends "89" alone and the clock goes on.
  advance(20.1f);
  EXPECT_EQ(SentTotalpackets(from), (V{"89", "89"}));
}

TEST_F(PicnicTent, ARecordDuringTheAttackIsIgnoredAndTheClocksRestartAfterTheNext) {
  // Seats 2 and 3 are trapped and taken. One will be attacked and the other serves as the
  // comparison for the trap pulse.
  ASSERT_EQ(Records(Tent("4", Master("A", "m1", 50000, 0, "011"),
                         {SeatRec("B", "b1", 10), SeatRec("C", "c1", 10), SeatRec("D", "d1", 10)})),
            ReplyBodyResult::completed);
  // The empty time after the seat means that the attack may begin now. With an end time in that
  // place, the wait popup opens instead.
  ASSERT_EQ(Records("137,0,4#2#"), ReplyBodyResult::completed);
  EXPECT_EQ(Picnic<ProcessButtonPicnicAttackPart>().picnicAttackEffectOn, "2");
  EXPECT_EQ(Clocks().TentAttackFailTime, "0");
  EXPECT_FALSE(Ticking("UpdateTentTime") || Ticking("UpdateTentTrap") || Ticking("UpdateTentExpInfo"));
  ASSERT_EQ(Records(Tent("4", Master("Other", "m1", 50000, 0), {"0", "0", "0"})), ReplyBodyResult::completed);
  EXPECT_EQ(Label("Panel/Master/Name"), "A") << "ignored while the attack plays";

  // The trap pulse leaves the attacked seat alone and pulses the other trapped seat.
  auto* pulse2 = Screen()->find<eng::ui::TweenScale>("Panel/User2/Girl/GirlTrap");
  auto* pulse3 = Screen()->find<eng::ui::TweenScale>("Panel/User3/Girl/GirlTrap");
  // Both pulses are switched off by hand, so one that is enabled afterwards must have been started
  // by the call below. The call is direct because the attack has stopped the clocks.
  pulse2->set_enabled(false);
  pulse3->set_enabled(false);
  Clocks().UpdateTentTrap();
  EXPECT_FALSE(pulse2->enabled());
  EXPECT_TRUE(pulse3->enabled());

  const size_t from = RequestCount();
  advance(4.9f);
  // The attack request goes out while the effect runs its course. By then the effect's seat is
  // cleared too, and that is what lets the next tent record through.
  EXPECT_EQ(SentTotalpackets(from), V{"69,4,2"});
  EXPECT_TRUE(Picnic<ProcessButtonPicnicAttackPart>().picnicAttackEffectOn.empty());
  ASSERT_EQ(Records(Tent("4", Master("Other", "m1", 50000, 0), {"0", "0", "0"})), ReplyBodyResult::completed);
  EXPECT_EQ(Label("Panel/Master/Name"), "Other");
  // All three clocks were stopped by the attack and run again once a tent record has been
  // accepted.
  EXPECT_TRUE(Ticking("UpdateTentTime") && Ticking("UpdateTentTrap") && Ticking("UpdateTentExpInfo"));
}

TEST_F(PicnicTent, TheWaitPopupCountsDownIsReplacedAndStopsWhenClosed) {
  ASSERT_EQ(Records(Tent("4", Master("A", "m1", 50000, 0), {SeatRec("B", "b1", 10), "0", "0"})),
            ReplyBodyResult::completed);
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(ui());
  ASSERT_EQ(Records("137,0,4#1#" + EndAt(90)), ReplyBodyResult::completed);
  eng::Object* first = screens.PicnicRemainAttackTimeObj.get();
  ASSERT_NE(first, nullptr);
  // The handle is kept next to the raw pointer because the popup is about to be destroyed. Only
  // the handle can still be asked whether it is alive.
  const eng::Handle<eng::Object> firstHandle = screens.PicnicRemainAttackTimeObj;
  EXPECT_EQ(first->find<eng::ui::Label>("Message")->text(), "GM_TEXT_PICNIC_CANTFIGHT");
  EXPECT_EQ(first->find<eng::ui::Label>("Amount")->text(), "W:01:30");
  m_now = kNow + 1;
  advance(1.05f);
  // The opening text "W:" gives way to the running text "R{0}" at the first tick, with 89 seconds
  // left.
  EXPECT_EQ(first->find<eng::ui::Label>("Amount")->text(), "R01:29");

  ASSERT_EQ(Records("137,0,4#1#" + EndAt(7200)), ReplyBodyResult::completed);
  step();
  EXPECT_FALSE(firstHandle.alive()) << "replaced, not stacked";
  eng::Object* second = screens.PicnicRemainAttackTimeObj.get();
  ASSERT_NE(second, nullptr);
  // `m_now` is already one second past `kNow`, so 7200 seconds have become 1:59:59.
  EXPECT_EQ(second->find<eng::ui::Label>("Amount")->text(), "W:01:59:59");
  m_now = kNow + 7300;
  advance(1);
  EXPECT_EQ(second->find<eng::ui::Label>("Amount")->text(), "R00:00") << "never negative";
  second->find<eng::ui::Button>("Back")->click();
  step();
  // Closing the popup does not need to stop the clock itself: at its next tick the popup is gone,
  // the clock has ended and the stored time is empty.
  advance(1.1f);
  EXPECT_FALSE(Ticking("UpdateTentAttackRemainTIme"));
  EXPECT_TRUE(Clocks().TentAttackFailTime.empty());

  // A seat that is no number, a seat outside the tent and an unreadable time each make the reply
  // fail.
  for (const char* body : {"137,0,4#x#", "137,0,4#9#", "137,0,4#1#soon"}) {
    EXPECT_EQ(Records(body), ReplyBodyResult::failed) << body;
  }
}

TEST_F(PicnicTent, ExperiencePopupsAndNotices) {
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(ui());
  ASSERT_EQ(Records("136,1,12345"), ReplyBodyResult::completed);
  eng::Object* first = screens.PicnicPopUpObj.get();
  ASSERT_NE(first, nullptr);
  // The second record destroys the first popup, so its end is checked through a handle and not
  // through `first`.
  const eng::Handle<eng::Object> firstHandle = screens.PicnicPopUpObj;
  EXPECT_EQ(first->find<eng::ui::Label>("addpoint")->text(), "EXP");
  EXPECT_EQ(first->find<eng::ui::Label>("addpoint2")->text(), "+12,345");
  ASSERT_EQ(Records("136,1,5"), ReplyBodyResult::completed);
  step();
  EXPECT_FALSE(firstHandle.alive()) << "replaced, not stacked";
  screens.PicnicPopUpObj.get()->find<eng::ui::Button>("back")->click();
  step();
  EXPECT_EQ(screens.PicnicPopUpObj.get(), nullptr);
  // The three parts fill the three placeholders of the notice in order, and the player's name is
  // escaped because it may hold markup.
  ASSERT_EQ(Records("136,2,[i]Zed#3#40"), ReplyBodyResult::completed);
  EXPECT_EQ(TakeBox(), "BELL / " + ui::EscapeMarkup("[i]Zed") + "/3/40");
  // An unknown kind after "136," is accepted and shows nothing, while an unreadable amount under
  // kind 1 fails.
  ASSERT_EQ(Records("136,3,x"), ReplyBodyResult::completed);
  EXPECT_EQ(screens.PicnicPopUpObj.get(), nullptr);
  EXPECT_EQ(Records("136,1,x"), ReplyBodyResult::failed);
}

TEST_F(PicnicTent, SeatActionsTakeOnlySeatsOfTheTent) {
  ASSERT_EQ(Records(Tent("4", Master("A", "me", 50000, 0), {SeatRec("B", "b1", 10, EndAt(60)), "0", "0"})),
            ReplyBodyResult::completed);
  size_t from = RequestCount();
  // Three calls, one request: the guard item names seat 1 of the tent and is sent. The fight with
  // the seat "../x" and the join without a seat are dropped.
  Picnic<ProcessButtonTentActionsPart>().OnClickUseTentGuardItem("4,1");
  Picnic<ProcessButtonTentActionsPart>().OnClickSeatFight("4,../x,B,10");
  Picnic<ProcessButtonTentActionsPart>().OnClickTentJoin("4");
  EXPECT_EQ(SentTotalpackets(from), V{"78,4,1,"});
  from = RequestCount();
  Picnic<ProcessButtonTentActionsPart>().OnClickBreakEgg(Totalpacket_type::breakTentEgg, "4", "1");
  // The request is checked only after 4.9 seconds of engine time, which leaves room for the egg to
  // break first.
  advance(4.9f);
  EXPECT_EQ(SentTotalpackets(from), V{"236,4,1"});

}

TEST_F(PicnicTent, LeavingGoesToThePageOrTheWorldMap) {
  ASSERT_EQ(Records(Tent("4", Master("A", "m1", 50000, 0), {"0", "0", "0"})), ReplyBodyResult::completed);
  size_t from = RequestCount();
  // Set to false beforehand, so that true after the close proves that leaving has reset it.
  Picnic<ProcessButtonPicnicTentPart>().picnicFirstInput = false;
  Tap("Close");
  EXPECT_EQ(Screen(), nullptr);
  EXPECT_TRUE(Picnic<ProcessButtonPicnicTentPart>().picnicFirstInput);
  EXPECT_NE(PartOf<ProcessButtonScreensPart>(ui()).HanRiverPicnicMainObj.get(), nullptr);
  EXPECT_EQ(SentTotalpackets(from).front().substr(0, 3), "67,");
  // The tent's clocks end with it; the 10 s one after its last seat refresh.
  Clocks().tentIndexForExp.clear();
  // With the stored number cleared, the ten-second clock can send only "89". In 21 seconds it has
  // two chances but sends one, since it finds the tent gone and ends.
  from = RequestCount();
  advance(21);
  V refreshes;
  for (const std::string& d : SentTotalpackets(from)) {
    // The page is back on the screen and sends its own "67," refreshes, which are not the tent's
    // and are left out.
    if (d.rfind("67,", 0) != 0) refreshes.push_back(d);
  }
  EXPECT_EQ(refreshes, V{"89"});
  EXPECT_FALSE(Ticking("UpdateTentTime") || Ticking("UpdateTentTrap") || Ticking("UpdateTentExpInfo"));

  // Now the viewer sits in the tent that is closed. Leaving it leads to the world map, where a
  // visitor returned to the page.
  Player(game()).Data_int[Int::currentTentIndex] = 4;
  ASSERT_EQ(Records(Tent("4", Master("A", "m1", 50000, 0), {"0", "0", "0"})), ReplyBodyResult::completed);
  from = RequestCount();
  Picnic<ProcessButtonPicnicTentPart>().ClosePicnicTent();
  // The world map's red points are asked for on the way back.
  const V sent = SentTotalpackets(from);
  // Only the first three requests and their order matter. The `min` keeps the range inside the
  // list if fewer were sent, so the test then fails on the comparison.
  EXPECT_EQ(V(sent.begin(), sent.begin() + std::min<size_t>(sent.size(), 3)), (V{"312,,,", "101,,,", "242,,,"}));
  step(2);
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, ProcessButtonCorePart::UI_STATE::WorldMap);
}

}  // namespace

namespace {

// Adds a table of six skills to the tent fixture. Level n costs n * 100 experience, so level 2
// needs 200 and level 6 needs 600.
class PicnicSkill : public PicnicTent {
 protected:
  void SetUp() override {
    PicnicTent::SetUp();
    V rows;
    for (int level = 1; level <= 6; ++level) {
      rows.push_back(std::to_string(level) + "," + std::to_string(level * 100) + ",d,SKILL_" + std::to_string(level) +
                     ",1,101,0,0");
    }
    m_rows.Fill(GDM::picnicSkillTemplate, rows);
  }
  eng::Object* Popup() { return PartOf<ProcessButtonScreensPart>(ui()).PicnicSpecialSkillObj.get(); }
  // Items are named by their level, counted from 1. `Popup()` must be open, as it is used without
  // a check.
  bool ItemShown(int level, const std::string& path) {
    eng::Object* o = Popup()->try_find("Scroll/Grid/SpecialSkill_item" + std::to_string(level) + "/" + path);
    return o != nullptr && o->active_self();
  }
  std::string ItemLabel(int level, const std::string& path) {
    auto* l = Popup()->try_find<eng::ui::Label>("Scroll/Grid/SpecialSkill_item" + std::to_string(level) + "/" + path);
    return l != nullptr ? l->text() : "<none>";
  }
};

TEST_F(PicnicSkill, OnlyTheNextLevelIsOpenAndLearnedOnesAreFinished) {
  // The open level is the one after the last learned. The mark also needs the experience: 150
  // covers the 100 of level 1, but 100 does not cover the 600 of level 6. With all six learned
  // nothing is open, however much experience there is.
  struct Case {
    const char* name;
    int64_t learned, experience;
    int open;  // 0: none
    bool mark;
  } cases[] = {
      {"nothing learned", 0, 150, 1, true},
      {"five learned, too little experience", 5, 100, 6, false},
      {"all learned", 6, 9999, 0, false},
  };
  using RP = ProcessButtonRedPointPart::redpointtype_;
  for (const auto& c : cases) {
    Player(game()).Data_int[Int::currentPicnicSkillIndex] = c.learned;
    Player(game()).Data_int[Int::picnicExperience] = c.experience;
    ASSERT_EQ(Records("135,0,0"), ReplyBodyResult::completed) << c.name;
    ASSERT_NE(Popup(), nullptr) << c.name;
    EXPECT_EQ(Popup()->find("Scroll/Grid")->child_count(), 6u) << c.name;
    for (int level = 1; level <= 6; ++level) {
      const bool open = level == c.open, learned = level <= c.learned;
      EXPECT_EQ(ItemLabel(level, "SkillNumber"), "LV " + std::to_string(level)) << c.name;
      // The cover lies only on levels that are still out of reach; neither a learned level nor the
      // open one has it.
      EXPECT_EQ(ItemShown(level, "Cover"), !open && !learned) << c.name << " level " << level;
      EXPECT_EQ(ItemShown(level, "GetButton"), !learned) << c.name << " level " << level;
      EXPECT_EQ(ItemShown(level, "GetButton/On"), open && c.mark) << c.name << " level " << level;
      if (learned) {
        EXPECT_EQ(ItemLabel(level, "GetButton/Label"), "PB_TEXT_FINISHED") << c.name;
      }
      auto* get = Popup()->find<eng::ui::Button>("Scroll/Grid/SpecialSkill_item" + std::to_string(level) + "/GetButton");
      if (!learned) {
        EXPECT_EQ(get->enabled(), open) << c.name << " level " << level;
      }
    }
    EXPECT_EQ(PartOf<ProcessButtonRedPointPart>(ui()).GetRedPointInfo(RP::picnicSkill), c.mark) << c.name;
  }
  // The open level asks to learn it, whatever the experience; the server decides.
  Player(game()).Data_int[Int::currentPicnicSkillIndex] = 2;
  // Level 3 would cost 300 and the player has nothing, yet its button still opens the question.
  Player(game()).Data_int[Int::picnicExperience] = 0;
  Picnic<ProcessButtonPicnicSkillPart>().OnClickSpecialSkill();
  Popup()->find<eng::ui::Button>("Scroll/Grid/SpecialSkill_item3/GetButton")->click();
  advance(0.5f);
  EXPECT_NE(PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.get(), nullptr);
}

TEST_F(PicnicSkill, TheRedDotShowsOnThePageAndTheTent) {
  using RP = ProcessButtonRedPointPart::redpointtype_;
  ASSERT_EQ(Records(Tent("4", Master("A", "m1", 50000, 0), {"0", "0", "0"})), ReplyBodyResult::completed);
  Player(game()).Data_int[Int::currentPicnicSkillIndex] = 1;
  // Exactly the price of level 2, which is enough for the dot; 199 below is one short and removes
  // it.
  Player(game()).Data_int[Int::picnicExperience] = 200;
  Picnic<ProcessButtonPicnicSkillPart>().UpdatePicnicSkillRedPoint();
  EXPECT_TRUE(Shown("Skill/Dot"));
  EXPECT_TRUE(PartOf<ProcessButtonRedPointPart>(ui()).GetRedPointInfo(RP::picnic));
  Player(game()).Data_int[Int::picnicExperience] = 199;
  Picnic<ProcessButtonPicnicSkillPart>().UpdatePicnicSkillRedPoint();
  EXPECT_FALSE(Shown("Skill/Dot"));
  EXPECT_FALSE(PartOf<ProcessButtonRedPointPart>(ui()).GetRedPointInfo(RP::picnicSkill2));
}

}  // namespace
