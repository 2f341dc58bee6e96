// The lobby's event screens over the real stage: the daily-mission rows and paid boxes,
// the notice board, the attendance board, the server-open and period events.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/dump.h"
#include "engine/core/object.h"
#include "engine/core/timers.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/events/game_manager_events_part.h"
#include "game/events/lobbyevents/process_button_faq_part.h"
#include "game/events/lobbyevents/process_button_lobby_events_part.h"
#include "game/events/lobbyevents/process_button_notices_part.h"
#include "game/lobby/process_button_daily_mission_package_part.h"
#include "game/lobby/process_button_daily_mission_part.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_manager_premium_packages_part.h"
#include "game/net/game_manager_server_start_part.h"
#include "game/net/game_manager_settings_part.h"
#include "game/lobby/game_manager_special_offers_part.h"
#include "game/net/game_platform.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"
#include "support/harness/reply_entry.h"
#include "support/ui_recorder.h"

namespace {

using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;
using GDM = GameDataManager;
using Log = std::vector<std::string>;
using test_support::GridRows;
using devicetime::FromCivil;

// Counted in seconds, like the values FromCivil and SetNow work with. Code that needs the clock's
// unit multiplies it by k_micros_per_second, as the ServerTimeGap test does.
constexpr int64_t kDay = 86'400;

// The game stage at the lobby; text keys read as themselves.
class LobbyEvents : public GameStageFixture {
 protected:
  // The requests the lobby sends while it starts are cleared after two steps, so the first Sent()
  // of a test holds only what that test caused.
  void SetUp() override {
    GameStageFixture::SetUp();
    step(2);
    peer().clear_requests();
  }
  // The requests of these sub-kinds are answered without records: each test sends its own.
  void PlainReplies(std::initializer_list<int> subs) {
    // Each reply is a bare success header: sub-kind 208 is answered with "40,True,208" and nothing
    // after it. A test that needs data feeds it by hand through ReceiveDataHeader or
    // ReceiveDataST, so the moment it arrives is under the test's control.
    for (int sub : subs) {
      localserver::ReplyScript script;
      script.kind = 40;
      script.sub = sub;
      script.header = "40,True," + std::to_string(sub);
      peer().add_game_script(script);
    }
  }
  void Keys(std::initializer_list<const char*> keys) {
    // The key is stored in all four text columns, so whichever column is read gives the key back.
    // Expected labels can then be written as the key plus the inserted value, such as
    // "PB_TEXT_GOAL5/5".
    for (const char* key : keys) TextManager::Instance().stringTable[key] = {key, key, key, key};
  }
  // Takes seconds and hands the clock microseconds. The clock set here still moves on with
  // advance(): the attendance test sets it one second before midnight and relies on 2.5 seconds of
  // advancing to cross into the next day.
  void SetNow(int64_t seconds) {
    world().set_wall_clock(std::make_unique<eng::ManualWallClock>(seconds * eng::k_micros_per_second, true));
  }
  // Steps twice first, so requests made by a click just before the call have gone out, then
  // empties the peer's list. Two calls in a row therefore never report the same request twice, and
  // a call whose result is ignored serves to throw away earlier traffic.
  Log Sent() {
    step(2);
    Log sent = peer().totalpackets();
    peer().clear_requests();
    return sent;
  }
  // Looks for the text anywhere in the dump of the box's whole tree, so a part of a message is
  // enough: "- badword" matches inside a longer sentence. Without an open box the answer is false.
  bool BoxSays(const std::string& text) {
    eng::Object* box = Screens().messageBoxpopup.get();
    return box != nullptr && eng::dump_tree(*box).find(text) != std::string::npos;
  }
  // The step after destroy() lets the removal take effect before the next action, so a later
  // BoxSays cannot match the old message. With no box open only the step happens.
  void CloseBox() {
    if (eng::Object* box = Screens().messageBoxpopup.get()) box->destroy();
    step();
  }
  // An empty path means the button on the root itself, as for the paid boxes and the attendance
  // days. The assertions end only this helper, so after a missing button the calling test carries
  // on with its next line.
  static void Click(eng::Object* root, const std::string& path) {
    ASSERT_NE(root, nullptr) << path;
    auto* button = path.empty() ? root->get<eng::ui::Button>() : root->find<eng::ui::Button>(path);
    ASSERT_NE(button, nullptr) << path;
    button->click();
  }
  // A label that is not there reads "(missing)", which keeps it apart from a label that exists and
  // is empty.
  static std::string LabelOf(eng::Object* root, const std::string& path) {
    auto* label = root != nullptr ? root->find<eng::ui::Label>(path) : nullptr;
    return label != nullptr ? label->text() : "(missing)";
  }
  // Reads the object's own active flag and not its parents'. A path that leads nowhere counts as
  // not shown, just like a hidden object.
  static bool Shown(eng::Object* root, const std::string& path) {
    eng::Object* obj = root != nullptr ? root->find(path) : nullptr;
    return obj != nullptr && obj->active_self();
  }
  // System row `id` with `values` from `value1` on; the rows before it empty.
  void System(GDM::systemdataid id, const std::string& values) {
    // Rows are numbered from 1, so row `id` sits at index id - 1 and the id must be at least 1.
    // For id 3 the table becomes "1,,0,0,0,0,0", "2,,0,0,0,0,0" and "3,row," followed by the
    // values.
    const auto last = static_cast<size_t>(id);
    std::vector<std::string> table(last);
    for (size_t i = 0; i < last; ++i) table[i] = std::to_string(i + 1) + ",,0,0,0,0,0";
    table[last - 1] = std::to_string(last) + ",row," + values;
    rows.Fill(GDM::systemdataTemplate, table);
  }
  ProcessButtonScreensPart& Screens() { return PartOf<ProcessButtonScreensPart>(ui()); }
  ProcessButtonLobbyEventsPart& Events() { return PartOf<ProcessButtonLobbyEventsPart>(ui()); }
  ProcessButtonNoticesPart& NoticePart() { return PartOf<ProcessButtonNoticesPart>(ui()); }
  ProcessButtonFaqPart& FaqPart() { return PartOf<ProcessButtonFaqPart>(ui()); }
  playerinfo& Me() { return ::Player(game()); }

  // Fills the static data tables through Fill(). The derived fixtures and the tests share this one
  // member.
  GridRows rows;
};

// The daily-mission window from its template, open in the lobby.
class DailyMissionRows : public LobbyEvents {
 protected:
  // The window is built from its prefab and its handle put straight into the part, without going
  // through the lobby's own opening path. Grid(), Pass() and Box() all reach the window through
  // that handle, so it must be set before any of them is called.
  void SetUp() override {
    LobbyEvents::SetUp();
    auto& part = PartOf<ProcessButtonDailyMissionPart>(ui());
    part.Menu_DailyMission = &world().create("DailyMissionIcon");
    eng::Object* list = PartOf<ProcessButtonCorePart>(ui()).GetPrefabs("LobbyMenu/DailyMission");
    ASSERT_NE(list, nullptr);
    part.Menu_DailyMissionList = list->handle();
  }
  // Today's missions of the given types (id = type), each needing 5.
  void Missions(std::initializer_list<int32_t> types) {
    using D = GDM::dailymissionTemplate_;
    std::vector<std::string> r;
    // A real row carries the current day in daytype, which is what makes it one of today's
    // missions. The day is read when the table is built, so the test works on whatever day it
    // runs.
    const std::string today = std::to_string(ProcessButtonContentPart::GetCurrentDay());
    for (int32_t t : types) {
      r.push_back(GridRows::Row(std::to_string(t), D::max,
                                {{D::daytype, today}, {D::typevalue, std::to_string(t)}, {D::needvalue, "5"},
                                 {D::title, "T" + std::to_string(t)}, {D::rewardtype, "1"}, {D::rewardvalue, "10"}}));
    }
    // Ids are row numbers: fill the rows up to the largest type.
    std::vector<std::string> table(static_cast<size_t>(*std::max_element(types.begin(), types.end())),
                                   GridRows::Row("0", D::max, {}));
    // `r` was filled in the order of `types`, so walking `types` again with a running index pairs
    // each row with its type. Missions({1, 19}) makes a table of 19 rows with real ones at index 0
    // and 18.
    size_t i = 0;
    for (int32_t t : types) table[static_cast<size_t>(t - 1)] = r[i++];
    for (size_t k = 0; k < table.size(); ++k) {
      // A row still starting with "0," was not replaced by a real mission. It gets its proper row
      // number and daytype 9, so it takes up its place without being listed for today. An id such
      // as 10 is not mistaken for a filler, because its text starts with "1".
      if (table[k].rfind("0,", 0) == 0) table[k] = GridRows::Row(std::to_string(k + 1), D::max, {{D::daytype, "9"}});
    }
    rows.Fill(GDM::dailymissionTemplate, table);
  }
  eng::Object* Grid() { return PartOf<ProcessButtonDailyMissionPart>(ui()).Menu_DailyMissionList.get()->find("Scroll/Grid"); }
  // The missions the pass lists, by their buttons' bindings.
  Log Pass(int32_t pass) {
    // dailymissionitemadd appends to the grid, so the rows of an earlier pass are destroyed first,
    // from the last to the first. Any row pointer taken before a call is dead afterwards and must
    // be fetched from Grid() again.
    eng::Object* grid = Grid();
    while (grid->child_count() > 0) grid->child(grid->child_count() - 1)->destroy();
    step();
    PartOf<ProcessButtonDailyMissionPart>(ui()).dailymissionitemadd(pass);
    Log names;
    // A listed mission is told by what its button would call, for example
    // "ClickMission_daily(int32 1, int32 1)". The size of the result is the number of missions in
    // the pass.
    for (size_t i = 0; i < grid->child_count(); ++i) names.push_back(test_support::ClickBindings(grid->child(i)->find("Button")));
    return names;
  }
};

// Pass 1 lists the claimable missions, pass 2 those in progress and pass 3 those already done.
// Every count is tried against all three, so a mission that showed up twice or fell between two
// passes would be caught.
TEST_F(DailyMissionRows, EachCountLandsInExactlyOnePass) {
  Missions({1});
  struct Case {
    const char* name;
    int64_t count;
    int32_t pass;
  } const cases[] = {
      {"count equal to the need is claimable", 5, 1},
      {"count above the need is claimable too", 9, 1},
      {"count below the need is in progress", 2, 2},
      {"zero is in progress", 0, 2},
      {"-1 is done", -1, 3},
  };
  for (const Case& c : cases) {
    Me().Data_int[Int::dailymissioncount1] = c.count;
    for (int32_t pass = 1; pass <= 3; ++pass) {
      EXPECT_EQ(Pass(pass).size(), pass == c.pass ? 1u : 0u) << c.name << ", pass " << pass;
    }
  }
}

TEST_F(DailyMissionRows, TheRowShowsItsStateAndADoneGoalReadsNeedOverNeed) {
  Keys({"PB_TEXT_GOAL", "PB_TEXT_FINISHED1", "PB_TEXT_REWARD", "PB_TEXT_MOVE"});
  Missions({1});
  // -1 is the mark for a reward already taken and not a real count. The row must not print it, so
  // the goal reads 5/5, while a real count of 7 further down is shown uncapped as 7/5.
  Me().Data_int[Int::dailymissioncount1] = -1;
  Pass(3);
  eng::Object* row = Grid()->child(0);
  EXPECT_EQ(LabelOf(row, "Condition"), "PB_TEXT_GOAL5/5");
  EXPECT_EQ(LabelOf(row, "Button/Label"), "PB_TEXT_FINISHED1");
  Me().Data_int[Int::dailymissioncount1] = 7;
  Pass(1);
  // Pass(1) destroyed the row that was checked above, so the pointer has to be taken again.
  row = Grid()->child(0);
  EXPECT_EQ(LabelOf(row, "Condition"), "PB_TEXT_GOAL7/5");
  EXPECT_EQ(LabelOf(row, "Button/Label"), "PB_TEXT_REWARD");
  EXPECT_TRUE(Shown(row, "OnEffect"));
  EXPECT_EQ(test_support::ClickBindings(row->find("Button")), "ClickMission_daily(int32 1, int32 1)");
}

TEST_F(DailyMissionRows, TheGuidesPointerMarksAReadyMissionAtGuideTwenty) {
  Missions({1, 19});
  Me().Data_int[Int::dailymissioncount1] = 5;
  // The mission of type 19 takes its count from slot 21, so this line makes the second mission
  // claimable. Both are then in pass 1: the normal one as child 0, the special one as child 1.
  Me().Data_int[Int::dailymissioncount21] = 5;
  struct Case {
    const char* name;
    int64_t guide, achieve39;
    bool normal, special;
  } const cases[] = {
      {"guide 20, the achievement not begun", 20, 0, true, true},
      {"guide 20, the achievement under way", 20, 3, false, true},
      {"another guide step", 19, 0, false, false},
  };
  // At guide step 20 the special mission has the pointer whatever the achievement count is. The
  // normal mission has it only while achieve39count is 0, so a count of 3 leaves the pointer on
  // child 1 alone.
  for (const Case& c : cases) {
    Me().Data_int[Int::guidemission_curid] = c.guide;
    Me().Data_int[Int::achieve39count] = c.achieve39;
    ASSERT_EQ(Pass(1).size(), 2u) << c.name;
    EXPECT_EQ(Shown(Grid()->child(0), "tutorialeffect"), c.normal) << c.name;
    EXPECT_EQ(Shown(Grid()->child(1), "tutorialeffect"), c.special) << c.name;
  }
}

TEST_F(DailyMissionRows, TypesFourteenAndNineteenReadTheirOwnSlots) {
  Missions({14, 19});
  Me().Data_int[Int::dailymissioncount14] = 5;
  // Type 14 reads slot 16 and not the slot that bears its number. Slot 14 holds a full 5 as a
  // decoy: if it were read, the mission would appear in pass 1. With 1 of 5 from slot 16 it
  // belongs to pass 2.
  Me().Data_int[Int::dailymissioncount16] = 1;
  Me().Data_int[Int::dailymissioncount21] = 5;
  EXPECT_EQ(Pass(1), (Log{"ClickMission_daily(int32 19, int32 19)"}));
  EXPECT_EQ(LabelOf(Grid()->child(0), "MissionName"), "T19") << "a special-price mission shows its table title";
  EXPECT_EQ(Pass(2), (Log{"ClickMission_daily(int32 14, int32 14)"}));
}

TEST_F(DailyMissionRows, SpecialPriceMissionsFollowTheServerRange) {
  Missions({19});
  Me().Data_int[Int::dailymissioncount21] = 0;
  const std::string saved = FileManager::ServerID;
  FileManager::ServerID = "local7";
  struct Case {
    const char* field8;
    bool listed;
  } const cases[] = {{"3,5", false}, {"5,9", true}, {"", true}, {"0,5", true}};
  for (const Case& c : cases) {
    // The range is the field at index 8 when the setting is split at '#', hence the eight numbered
    // fields before it. The server number 7 comes from "local7": "3,5" leaves it out and "5,9"
    // takes it in. An empty field sets no limit, and "0,5" lists the mission too although 7 is
    // above 5.
    PartOf<GameManagerSpecialOffersPart>(game()).admin_specialPricePackageData = "0#1#2#3#4#5#6#7#" + std::string(c.field8);
    EXPECT_EQ(Pass(2).size(), c.listed ? 1u : 0u) << c.field8;
  }
  // ServerID is static and outlives the test, so it is put back. The checks above are EXPECTs,
  // which do not leave the function, so this line is reached even when one of them fails.
  FileManager::ServerID = saved;
}

// The paid boxes: package type 1 has boxes of amounts 11 to 15, type 3 of 31 to 35.
class DailyMissionPackage : public DailyMissionRows {
 protected:
  void SetUp() override {
    DailyMissionRows::SetUp();
    using P = GDM::DailyMissionPackage_;
    // Ten rows in one table: ids 1 to 5 belong to type 1 and ids 6 to 10 to type 3. The amount is
    // the type's digit followed by the box number, so a box's label alone tells which type was
    // chosen.
    std::vector<std::string> table;
    for (const char* type : {"1", "3"}) {
      for (int n = 1; n <= 5; ++n) {
        const std::string amount = std::string(type) + std::to_string(n);
        table.push_back(GridRows::Row(std::to_string(table.size() + 1), P::max,
                                      {{P::type, type}, {P::rewardtype1, "1"}, {P::rewardval1, amount}}));
      }
    }
    rows.Fill(GDM::DailyMissionPackage, table);
    using R = GDM::dailymissionreward_;
    std::vector<std::string> needs;
    // Box n opens at 10 * n points. The tests below use 25 points, which reach boxes 1 and 2 but
    // not box 3 with its 30.
    for (int n = 1; n <= 5; ++n) needs.push_back(GridRows::Row(std::to_string(n), R::max, {{R::getpoint, std::to_string(10 * n)}}));
    rows.Fill(GDM::dailymissionreward, needs);
    m_server = FileManager::ServerID;
  }
  // The server id is restored here and not at the end of a test, so it comes back even when an
  // assertion ends the test early.
  void TearDown() override {
    FileManager::ServerID = m_server;
    DailyMissionRows::TearDown();
  }
  eng::Object* Box(int n) {
    return PartOf<ProcessButtonDailyMissionPart>(ui()).Menu_DailyMissionList.get()->find("PayReward/PayReward" + std::to_string(n));
  }
  std::string m_server;
};

// Field 22 holds entries of the form low_high*type, joined by '&'. Server 15 lies in 11_20, which
// gives type 3 and a first amount of 31. When no entry matches, or the setting has no such field,
// type 1 is used and the first box reads 11.
TEST_F(DailyMissionPackage, TheTypeComesFromTheServerRanges) {
  struct Case {
    const char* name;
    const char* server;
    const char* field22;
    const char* firstAmount;
  } const cases[] = {
      {"server 15 in the second range", "local15", "1_10*2&11_20*3", "31"},
      {"server 30 in none", "local30", "1_10*2&11_20*3", "11"},
      {"a single entry applies", "local15", "11_20*3", "31"},
      {"no field 22", "local15", "", "11"},
      {"numbers that do not parse are passed over", "local15", "a_b*2&11_20*3", "31"},
  };
  for (const Case& c : cases) {
    FileManager::ServerID = c.server;
    std::string setting;
    // Twenty-two separators put the text that follows at index 22 of the split setting. The case
    // without that field uses the short "0#1" instead.
    for (int i = 0; i < 22; ++i) setting += "#";
    PartOf<GameManagerPremiumPackagesPart>(game()).admin_realpantipackage = *c.field22 != '\0' ? setting + c.field22 : std::string("0#1");
    PartOf<ProcessButtonDailyMissionPackagePart>(ui()).updatedailymissionpackage();
    EXPECT_EQ(LabelOf(Box(1), "GoodsNumb"), c.firstAmount) << c.name;
  }
}

TEST_F(DailyMissionPackage, BoughtBoxesAreClaimableTakenOrShowTheirRewards) {
  Me().Data_int[Int::dailymissionpoint] = 25;
  // The last field holds one taken flag for each box, joined by '*', so here only box 2 is taken.
  // With 25 points box 1 is claimable, box 2 has been claimed and box 3 is still out of reach,
  // which covers the three states at once.
  Me().Data_string[Str::DailymissionPackage] = "1#2026-12-01#x#0*1*0*0*0";
  PartOf<ProcessButtonDailyMissionPackagePart>(ui()).updatedailymissionpackage();
  EXPECT_TRUE(Shown(Box(1), "On"));
  EXPECT_FALSE(Shown(Box(2), "On"));
  EXPECT_FALSE(Shown(Box(3), "On"));
  EXPECT_FALSE(Shown(Box(1), "Cover"));
  EXPECT_LT(Box(2)->find<eng::ui::Widget>("IconItem")->color().r, 1.0f) << "a taken box is grey";
  EXPECT_EQ(test_support::ClickBindings(Box(1)), "SendDailyMissionPackage(int32 0)");
  EXPECT_EQ(test_support::ClickBindings(Box(3)), "OpenDailymissionPackageReward(int32 2)");
  // The request carries the box's index counted from 0, so box 1 sends "335,0,".
  Click(Box(1), "");
  EXPECT_EQ(Sent(), (Log{"335,0,"}));
  // The claim's records take box 1; a failed reply leaves the boxes, a successful one draws
  // them again, each box with one binding.
  Me().Data_string[Str::DailymissionPackage] = "1#2026-12-01#x#1*1*0*0*0";
  test_support::ReceiveDataHeader(game(), "40,False,335");
  EXPECT_EQ(test_support::ClickBindings(Box(1)), "SendDailyMissionPackage(int32 0)");
  test_support::ReceiveDataHeader(game(), "40,True,335");
  EXPECT_EQ(test_support::ClickBindings(Box(1)), "OpenDailymissionPackageReward(int32 0)");
}

TEST_F(DailyMissionPackage, BeforePurchaseABoxExplainsItselfUnderItsCover) {
  Keys({"PB_TEXT_DAILYMISSIONPACAGE_DESC1"});
  Me().Data_int[Int::dailymissionpoint] = 25;
  // An empty record means the package has not been bought. Box 2 needs 20 of the 25 points, so its
  // "On" mark shows together with the cover, and still the click only opens the explanation and
  // sends nothing.
  Me().Data_string[Str::DailymissionPackage] = "";
  PartOf<ProcessButtonDailyMissionPackagePart>(ui()).updatedailymissionpackage();
  EXPECT_TRUE(Shown(Box(2), "On"));
  EXPECT_TRUE(Shown(Box(2), "Cover"));
  Click(Box(2), "");
  step();
  EXPECT_TRUE(BoxSays("PB_TEXT_DAILYMISSIONPACAGE_DESC1"));
  EXPECT_TRUE(Sent().empty());
}

// ---- Notices ----

std::string Notice(const std::string& id, const std::string& key, const std::string& version,
                   std::initializer_list<std::pair<size_t, std::string>> more = {}) {
  // Builds one notice of 22 fields joined by '#'. The tests rely on field 4 as the key of the seen
  // mark, 6 as the title in the list, 7 as the layout, 10 as the version, 14 and 15 as the link's
  // words and address, and 16 as the review switch. Values must not contain '#' or '&', which
  // would split the record differently.
  std::vector<std::string> f(22);
  f[0] = id;
  f[1] = "title " + id;
  f[2] = "body " + id;
  f[4] = key;
  f[6] = "list " + id;
  f[10] = version;
  f[21] = "s" + id;
  // The extra fields are written last, so they can also replace a default, as the layout test does
  // with the body in field 2.
  for (const auto& [i, v] : more) f[i] = v;
  std::string out;
  for (size_t i = 0; i < f.size(); ++i) out += (i == 0 ? "" : "#") + f[i];
  return out;
}

class Notices : public LobbyEvents {
 protected:
  void SetUp() override {
    LobbyEvents::SetUp();
    PlainReplies({208});
  }
  eng::Object* List() { return Screens().noticemessageListobj.get(); }
  eng::Object* Detail() { return Screens().noticemessageobj.get(); }
  // The list is rebuilt when a detail closes, so rows are looked up on each call and not kept.
  eng::Object* Row(size_t i) { return List()->find("SelectScrollView/Grid")->child(i); }
  // Stores the same setting that opening a notice writes: "NoticeSee" plus the key, holding the
  // version that was seen. A notice whose version differs from the stored one counts as unseen.
  void Mark(const std::string& key, const std::string& version) {
    GamePlatform::settings->set_text("NoticeSee" + key, version);
  }
};

// Keys 9, 10 and 9 leave two rows, with the higher key on top. Compared as text "9" would come
// before "10" in that order; as numbers 10 comes first. The second argument ends up in
// NoticeMessageSee.
TEST_F(Notices, TheListKeepsTheLaterOfTwoKeysAndOrdersKeysAsNumbers) {
  const std::string notices = Notice("a", "9", "1") + "&" + Notice("b", "10", "1") + "&" + Notice("c", "9", "1");
  NoticePart().OpenNoticeMessage(notices, "4");
  ASSERT_NE(List(), nullptr);
  ASSERT_EQ(List()->find("SelectScrollView/Grid")->child_count(), 2u);
  EXPECT_EQ(LabelOf(Row(0), "NoticeTitle"), "list b");
  EXPECT_EQ(LabelOf(Row(1), "NoticeTitle"), "list c") << "the later record of key 9 wins";
  EXPECT_EQ(PartOf<ProcessButtonNoticesPart>(ui()).NoticeMessageSee, "4");
}

TEST_F(Notices, TheSeenMarkDecidesTheDotAndTheCheckRequest) {
  // The notice with key 10 carries version 3 as well, so it counts as seen. Key 11 has no mark at
  // all. The higher key is on top, so the unseen notice is row 0 and the seen one row 1.
  Mark("10", "3");
  NoticePart().OpenNoticeMessage(Notice("a", "10", "3") + "&" + Notice("b", "11", "2"), "0");
  EXPECT_FALSE(Shown(Row(1), "BtnSelect/Reddot")) << "seen at its version";
  EXPECT_TRUE(Shown(Row(0), "BtnSelect/Reddot")) << "never opened";
  Click(Row(1), "BtnSelect");
  EXPECT_TRUE(Sent().empty()) << "a seen notice sends no check";
  Click(Detail(), "BtnClose");
  step();
  Click(Row(0), "BtnSelect");
  // The request is made of the notice's own fields: field 21 ("sb"), the id ("b") and the key
  // ("11"). The version goes only into the local seen mark, checked on the next line.
  EXPECT_EQ(Sent(), (Log{"208,sb,b,11"}));
  EXPECT_EQ(GamePlatform::settings->get_text("NoticeSee11"), "2");
  // Closing the detail rebuilds the list with the new mark.
  Click(Detail(), "BtnClose");
  step();
  EXPECT_FALSE(Shown(Row(0), "BtnSelect/Reddot"));
}

// With the last argument true the notice is opened from the lobby and not from the list. Its close
// button is bound to destroying the window, while a detail opened from the list goes back to a
// rebuilt list.
TEST_F(Notices, TheLobbyPopupMarksSeenWithoutTheCheckAndClosesAlone) {
  NoticePart().OpenNoticeMessageDetatil(Notice("a", "12", "5"), "", true);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(GamePlatform::settings->get_text("NoticeSee12"), "5");
  EXPECT_EQ(test_support::ClickBindings(Detail()->find("BtnClose")).rfind("DestroyGameObject", 0), 0u);
}

TEST_F(Notices, LayoutFiveLinksOnlyAnHttpsAddressAndShowsNoticeTextWithoutMarkup) {
  struct Case {
    const char* name;
    const char* focus;
    const char* url;
    const char* body;
  } const cases[] = {
      {"a link", "here", "https://example.com/a", "see [1166BB][url=https://example.com/a][u]here[/u][/url][-] now"},
      {"no focus words", "", "https://example.com/a", "see here now"},
      {"no address", "here", "", "see here now"},
      {"not https", "here", "http://example.com/a", "see here now"},
  };
  // The words of field 14 are wrapped in link markup inside the body, and only when they are given
  // and the address starts with https. In the other three cases the body must come out exactly as
  // it was written.
  for (const Case& c : cases) {
    NoticePart().OpenNoticeMessageDetatil(
        Notice("a", "1", "1", {{2, "see here now"}, {7, "5"}, {14, c.focus}, {15, c.url}}), "", true);
    EXPECT_EQ(LabelOf(Detail(), "Type5/scrollwithpic/Grid/NoticeContents1"), c.body) << c.name;
  }
  NoticePart().OpenNoticeMessageDetatil(Notice("a", "1", "1", {{1, "[ff0000]red"}, {7, ""}}), "", true);
  EXPECT_TRUE(Shown(Detail(), "Type0")) << "an empty layout is 0";
  EXPECT_NE(LabelOf(Detail(), "NoticeTitle"), "[ff0000]red");
}

TEST_F(Notices, FieldSixteenMakesThePictureAskForAReview) {
  // The notice has a link address as well as the review switch, so the case shows that field 16
  // wins over field 15 when the picture is clicked.
  NoticePart().OpenNoticeMessageDetatil(Notice("a", "1", "1", {{7, "5"}, {15, "https://example.com"}, {16, "1"}}), "", true);
  Click(Detail(), "Type5/Texture");
  step(30);
  EXPECT_TRUE(Screens().askpopupobj.alive()) << "the review dialog opens, not the browser";
}

// The first argument picks the notice and the second its field, both counted from 0. In
// "a#t1#x$y#7" field 3 is "7". An index past the last notice or past the last field gives an empty
// string.
TEST_F(Notices, TheAdminAccessorSplitsNoticesAtTheAmpersand) {
  PartOf<GameManagerSettingsPart>(game()).admin_noticemessage = "a#t1#x$y#7&b#t2#z#8";
  const auto& data = PartOf<ProcessButtonNoticesPart>(ui());
  EXPECT_EQ(data.GetAdmin_NoticeMessage(0, 3), "7") << "a '$' inside a notice does not end it";
  EXPECT_EQ(data.GetAdmin_NoticeMessage(1, 3), "8");
  EXPECT_EQ(data.GetAdmin_NoticeMessage(2, 3), "");
  EXPECT_EQ(data.GetAdmin_NoticeMessage(0, 9), "");
}

// ---- Attendance ----

// Two board days, 10:00 on 2024-05-01.
class Attendance : public LobbyEvents {
 protected:
  void SetUp() override {
    LobbyEvents::SetUp();
    using A = GDM::attendanceReward_;
    std::vector<std::string> days;
    for (int d = 1; d <= 7; ++d) {
      // Day d rewards 100 * d, except day 6, whose empty value is the case of a day that must be
      // hidden. Guide step 13, set below, is the first at which the board opens.
      days.push_back(GridRows::Row(std::to_string(d), A::Max,
                                   {{A::rewardType1, "1"}, {A::rewardValue1, d == 6 ? "" : std::to_string(100 * d)}}));
    }
    rows.Fill(GDM::attendanceReward, days);
    SetNow(FromCivil(2024, 5, 1, 10));
    Me().Data_int[Int::guidemission_curid] = 13;
  }
  eng::Object* Board() { return Screens().attendanceRewardObj.get(); }
  eng::Object* Day(int d) { return Board()->find("DayGrid/Day" + std::to_string(d)); }
  // The progress is the time of the last claim, then '#', then the number of the day due next.
  // "#3" means days 1 and 2 are claimed, and "#8" that all seven are. The record has to be set
  // before the call, because the board is drawn from it.
  void Open(const std::string& progress) {
    Me().Data_string[Str::AttendanceReward] = progress;
    PartOf<ProcessButtonLobbyEventsPart>(ui()).DelayOpenAttendanceReward(0, "0");
    step(2);
  }
};

TEST_F(Attendance, ClaimedTodayCountsDownAndClaimableTomorrow) {
  Keys({"PB_TEXT_ATTENDANCEREMAINTIME"});
  // Replaces the plain key with a text that has a place for the time; the key alone would hide the
  // count-down. From 10:00 to midnight there are 14 hours, so the label reads "left 14:00:00".
  TextManager::Instance().stringTable["PB_TEXT_ATTENDANCEREMAINTIME"] = {"left {0}", "left {0}", "left {0}", "left {0}"};
  Open("2024-05-01 08:00:00#3");
  ASSERT_NE(Board(), nullptr);
  EXPECT_FALSE(Shown(Board(), "BtnGet"));
  EXPECT_EQ(LabelOf(Board(), "RewardRemainTime"), "left 14:00:00");
  EXPECT_TRUE(Shown(Day(1), "Complete"));
  EXPECT_TRUE(Shown(Day(2), "Complete"));
  EXPECT_FALSE(Shown(Day(3), "Complete"));
  EXPECT_TRUE(Shown(Day(3), "Search")) << "the detail shows day 3";
  EXPECT_FALSE(Day(6)->active_self()) << "a day without its first reward is hidden";
  // Midnight: the board opens the claim by itself and the count-down stops.
  SetNow(FromCivil(2024, 5, 1, 23, 59, 59));
  advance(2.5f);
  EXPECT_TRUE(Shown(Board(), "BtnGet"));
  EXPECT_TRUE(Shown(Day(3), "Select"));
  EXPECT_FALSE(AsBehaviour(ui()).is_invoking("UpdateAttendanceRewardRemainTime"));
}

TEST_F(Attendance, TheClaimNamesTheDueDayWhicheverDayIsShown) {
  Open("2024-04-30 08:00:00#3");
  EXPECT_TRUE(Shown(Board(), "BtnGet"));
  EXPECT_TRUE(Shown(Day(3), "Select"));
  // Looking at day 5 changes AttendanceRewardCurrentIndex, which is only the day on display. The
  // claim must still name day 3, the one that is due, so the request reads "317,3,,".
  Click(Day(5), "");
  EXPECT_EQ(Events().AttendanceRewardCurrentIndex, 5);
  Click(Board(), "BtnGet");
  EXPECT_EQ(Sent(), (Log{"317,3,,"}));
}

// Guide step 12 is refused with a message. At step 13 a finished board does not open either. Only
// the third call shows the board, and that leaves today's date in a setting named after the server
// and the player's id.
TEST_F(Attendance, TheBoardNeedsTheGuidePastTwelveAndADayStillToClaim) {
  Keys({"PB_TEXT_TUTORIALINPROGRESS1"});
  Me().Data_int[Int::guidemission_curid] = 12;
  Open("2024-04-30 08:00:00#3");
  EXPECT_EQ(Board(), nullptr);
  EXPECT_TRUE(BoxSays("PB_TEXT_TUTORIALINPROGRESS1"));
  CloseBox();
  Me().Data_int[Int::guidemission_curid] = 13;
  Open("2024-04-30 08:00:00#8");
  EXPECT_EQ(Board(), nullptr) << "all seven days claimed";
  Open("2024-04-30 08:00:00#3");
  EXPECT_NE(Board(), nullptr);
  EXPECT_EQ(GamePlatform::settings->get_text(FileManager::ServerID + "_" + FileManager::id + "_AttendanceReward"),
            "2024-05-01");
}

TEST_F(Attendance, AClaimReplyWithAReviewReopensThenAsksForTheReview) {
  Open("2024-04-30 08:00:00#3");
  // The new progress is stored before the header arrives, because the board that the reply reopens
  // is drawn from it. The last field of the header, 1 here and 0 in the next test, tells whether a
  // review is asked for.
  Me().Data_string[Str::AttendanceReward] = "2024-05-01 10:00:00#4";
  test_support::ReceiveDataHeader(game(), "40,True,317,1");
  advance(1.0f);
  EXPECT_FALSE(Screens().askpopupobj.alive()) << "the board waits 1.2 s";
  advance(0.6f);
  step(2);
  EXPECT_TRUE(Shown(Day(3), "Search"));
  EXPECT_TRUE(Screens().askpopupobj.alive()) << "then the review dialog";
}

// After the claim the record names day 4 as the next one, yet the reopened board shows day 3. An
// ordinary opening shows the day in the record, so the reply path has to go one day back.
TEST_F(Attendance, TheClaimReplyReopensOnTheDayJustClaimed) {
  Open("2024-04-30 08:00:00#3");
  Me().Data_string[Str::AttendanceReward] = "2024-05-01 10:00:00#4";
  test_support::ReceiveDataHeader(game(), "40,True,317,0");
  advance(1.3f);
  step(2);
  EXPECT_FALSE(Shown(Board(), "BtnGet"));
  EXPECT_TRUE(Shown(Day(3), "Search")) << "the day just claimed";
}

// ---- Server-open event ----

class ServerOpenEvent : public LobbyEvents {
 protected:
  void SetUp() override {
    LobbyEvents::SetUp();
    Keys({"GM_TEXT_DAILYREWARDDAY", "PB_TEXT_SERVEROPENEVENT_AFTEREVENT", "PB_TEXT_EVENTEND", "PB_TEXT_POINT1"});
    // The fourth value, 24, is the number of hours a contest keeps running after the start of its
    // end day. A contest ending on day 2 thus runs through the whole of that day, up to the
    // midnight that begins day 3.
    System(GDM::systemdataid::ServerOpenEventData, "0,0,0,24");
    PartOf<GameManagerServerStartPart>(game()).admin_serverStartDate = "2024-05-01 00:00:00";
  }
  // Each pair is the opening day and the end day, counted from the server's start with 0 as the
  // first. Row numbers start at 1 and match the tab numbers that currentEventTab holds.
  void Contests(std::initializer_list<std::pair<const char*, const char*>> days) {
    using L = GDM::serverOpenEventListTemplate_;
    std::vector<std::string> table;
    for (const auto& [open, end] : days) {
      table.push_back(GridRows::Row(std::to_string(table.size() + 1), L::Max,
                                    {{L::eventOpenAddDay, open}, {L::eventEndAddDay, end}, {L::rewardType, "1"}}));
    }
    rows.Fill(GDM::serverOpenEventListTemplate, table);
  }
  eng::Object* Screen() { return Screens().ServerOpenEventObj.get(); }
  eng::Object* Tab(size_t i) { return Screen()->find("TabScroll/Grid")->child(i); }
};

TEST_F(ServerOpenEvent, TheTabShowsItsDaysAndTheWindowRunsFromOpeningDayToEndDayPlusHours) {
  Contests({{"0", "2"}, {"4", "4"}});
  struct Case {
    int64_t now;
    int32_t selected;
  } const cases[] = {
      {FromCivil(2024, 5, 1, 0), 1},
      {FromCivil(2024, 5, 3, 23, 59, 59), 1},
      {FromCivil(2024, 5, 5, 12), 2},
  };
  for (const Case& c : cases) {
    SetNow(c.now);
    // A value that is no tab is set before each opening, so the check cannot pass on a selection
    // left over from the previous case.
    PartOf<ProcessButtonLobbyEventsPart>(ui()).currentEventTab = -5;
    Events().OpenServerOpenEvent();
    EXPECT_EQ(PartOf<ProcessButtonLobbyEventsPart>(ui()).currentEventTab, c.selected) << devicetime::DateText(c.now);
  }
  // Days count from 0 in the table and from 1 on screen: 0 to 2 reads "1,3" and 4 to 4 reads "5".
  // The last case selected tab 2, so the first tab is read from its "off" label and the second
  // from its "on" label.
  EXPECT_EQ(LabelOf(Tab(0), "off/EventName").rfind("1,3GM_TEXT_DAILYREWARDDAY", 0), 0u);
  EXPECT_EQ(LabelOf(Tab(1), "on/EventName").rfind("5GM_TEXT_DAILYREWARDDAY", 0), 0u) << "equal days: one number";
}

TEST_F(ServerOpenEvent, TwoRunningContestsSelectTheLaterWithOneCountDown) {
  Contests({{"0", "5"}, {"1", "3"}});
  // Noon of day 1 lies inside both contests, 0 to 5 and 1 to 3. The later row wins, and the timer
  // count may grow by one only, however many contests are running.
  SetNow(FromCivil(2024, 5, 2, 12));
  const size_t before = world().timers().count();
  Events().OpenServerOpenEvent();
  EXPECT_EQ(PartOf<ProcessButtonLobbyEventsPart>(ui()).currentEventTab, 2);
  EXPECT_EQ(world().timers().count(), before + 1);
  // Switching to the other running contest keeps the one count-down.
  Events().ChangeServerOpenEventTab(1);
  EXPECT_EQ(PartOf<ProcessButtonLobbyEventsPart>(ui()).currentEventTab, 1);
  EXPECT_EQ(world().timers().count(), before + 1);
  EXPECT_TRUE(Shown(Tab(0), "on"));
  EXPECT_FALSE(Shown(Tab(1), "on"));
}

TEST_F(ServerOpenEvent, AContestThatEndedThisMorningIsSelectedAndItsFirstTickSaysItEnded) {
  // Days 0 and 2 end on 2024-05-04 00:00 (the end day plus 24 hours); later that day at 10:00.
  Contests({{"0", "2"}});
  SetNow(FromCivil(2024, 5, 4, 10));
  // The contest ended ten hours ago but is still selected. The two steps after this let the first
  // tick run, which shows the message and must also stop the count-down, or the box would come
  // back with every tick.
  Events().OpenServerOpenEvent();
  step(2);
  EXPECT_EQ(PartOf<ProcessButtonLobbyEventsPart>(ui()).currentEventTab, 1);
  EXPECT_TRUE(BoxSays("PB_TEXT_SERVEROPENEVENT_AFTEREVENT"));
  EXPECT_FALSE(AsBehaviour(ui()).is_invoking("UpdateServerOpenEventTime"));
}

// Kind 2 puts "Lv" after the score, kind 8 puts "VIP" before it and kind 3 adds the points text. A
// kind without a format, or one that is no number, gives an empty string and not the bare score.
TEST_F(ServerOpenEvent, TheScoreTextFollowsTheContestKind) {
  auto& part = PartOf<GameManagerEventsPart>(game());
  struct Case {
    const char* kind;
    const char* score;
    const char* text;
  } const cases[] = {{"2", "35", "35Lv"}, {"8", "7", "VIP7"}, {"3", "12", "12PB_TEXT_POINT1"}, {"10", "5", ""}, {"x", "5", ""}};
  for (const Case& c : cases) EXPECT_EQ(part.GetServerOpenEventPointReturnType(c.kind, c.score), c.text) << c.kind;
}

TEST_F(ServerOpenEvent, TheTipsLeadToTheirScreensAndSkipTipFive) {
  using L = GDM::serverOpenEventListTemplate_;
  // The tip list has six entries. Tip 5 and the empty one are left out, so children 0 to 3 stand
  // for tips 1, 2, 3 and 14. An end day of 9 keeps the contest running at the time set below.
  rows.Fill(GDM::serverOpenEventListTemplate,
            {GridRows::Row("1", L::Max, {{L::eventOpenAddDay, "0"}, {L::eventEndAddDay, "9"}, {L::tipList, "1#5##2#3#14"}})});
  SetNow(FromCivil(2024, 5, 2, 12));
  Events().OpenServerOpenEvent();
  Events().OpenServerOpenEventTip();
  eng::Object* grid = Screens().ServerOpenEventTipObj.get()->find("OpenEventTipScrollView/Grid");
  ASSERT_EQ(grid->child_count(), 4u) << "tip 5 and the empty id are skipped";
  EXPECT_EQ(test_support::ClickBindings(grid->child(0)->find("BtnMove")).rfind("delayChangeUI(", 0), 0u);
  EXPECT_EQ(test_support::ClickBindings(grid->child(1)->find("BtnMove")),
            "OpenDailyPackage(text \"1\", text \"129\")");
  EXPECT_NE(test_support::ClickBindings(grid->child(2)->find("BtnMove")).find("129"), std::string::npos);
  EXPECT_EQ(test_support::ClickBindings(grid->child(3)->find("BtnMove")).rfind("UpdateLightPackage(", 0), 0u);
  EXPECT_NE(test_support::ClickBindings(grid->child(3)->find("BtnMove")).find("129"), std::string::npos);
}

// ---- Period event ----

TEST_F(LobbyEvents, ThePeriodEventWalksTheStepsOfEachLine) {
  using S = GDM::rankingeventschdule_;
  GDM::rankingeventschedule.Clear();
  GDM::rankingeventschedule.Set(1, Idx(S::index), "1");
  GDM::rankingeventschedule.Set(1, Idx(S::startdate), "2024-05-01 00:00:00");
  GDM::rankingeventschedule.Set(1, Idx(S::enddate), "2024-05-07 00:00:00");
  GDM::rankingeventschedule.Set(1, Idx(S::periodreward), "1");
  using G = GDM::PeriodEventGroupTemplate_;
  // The group names two types, 7 and 8, and each becomes one row of the screen. Type 7 has three
  // steps at 1000, 2000 and 3000, type 8 a single one at 10.
  rows.Fill(GDM::PeriodEventGroupTemplate, {GridRows::Row("1", G::Max, {{G::type1, "7"}, {G::type2, "8"}})});
  using Q = GDM::PeriodEventTemplate_;
  rows.Fill(GDM::PeriodEventTemplate, {GridRows::Row("1", Q::Max, {{Q::type, "7"}, {Q::useval, "1000"}}),
                                       GridRows::Row("2", Q::Max, {{Q::type, "7"}, {Q::useval, "2000"}}),
                                       GridRows::Row("3", Q::Max, {{Q::type, "7"}, {Q::useval, "3000"}}),
                                       GridRows::Row("4", Q::Max, {{Q::type, "8"}, {Q::useval, "10"}})});
  // Each line holds a type, its reward flags joined by '*' and the amount used. Type 7 has used
  // 1500, which is past 1000, so the row aims at 2000. Type 8 has used 50 of 10 and has no later
  // step, so it keeps showing the last requirement.
  Me().Data_string[Str::PeriodEventReward] = "7#0*1#1500&8#0#50";
  SetNow(FromCivil(2024, 5, 7, 10));
  Events().OpenPeriodEvent();
  eng::Object* grid = Screens().PeriodEventObj.get()->find("Contents/Scroll View/ItemGrid");
  ASSERT_EQ(grid->child_count(), 2u);
  EXPECT_EQ(LabelOf(grid->child(0), "resourcesusedContents"), "(1,500 / 2,000)");
  EXPECT_TRUE(Shown(grid->child(0), "BtnOpen/Dot")) << "the second step's flag is noted too";
  EXPECT_EQ(LabelOf(grid->child(1), "resourcesusedContents"), "(50 / 10)") << "all reached: the last requirement";
  EXPECT_FALSE(Shown(grid->child(1), "BtnOpen/Dot"));
  // The end date is given as the midnight that begins the last day, but the event runs until that
  // day is over. At 10:00 on it 14 hours are left.
  EXPECT_EQ(LabelOf(grid->child(0), "EventTermsContents"), "14:00:00");
  EXPECT_TRUE(Shown(Screens().PeriodEventObj.get(), "BtnGetAll/Dot"));
  Click(Screens().PeriodEventObj.get(), "BtnGetAll");
  EXPECT_EQ(Sent(), (Log{"188,,,"}));
  // Nothing waiting: "get all" explains itself.
  Me().Data_string[Str::PeriodEventReward] = "7#0*0#1500";
  Keys({"PB_TEXT_NOREWARDTOGET"});
  Events().OpenPeriodEvent();
  EXPECT_FALSE(Shown(Screens().PeriodEventObj.get(), "BtnGetAll/Dot"));
  Click(Screens().PeriodEventObj.get(), "BtnGetAll");
  step();
  EXPECT_TRUE(BoxSays("PB_TEXT_NOREWARDTOGET"));
  EXPECT_TRUE(Sent().empty());
  CloseBox();
  // The day after the end no row runs, unless the server's clock is a day behind the device's:
  // the window follows the server clock, as its once-a-second refresh does.
  SetNow(FromCivil(2024, 5, 8, 10));
  Events().OpenPeriodEvent();
  EXPECT_EQ(Screens().PeriodEventObj.get()->find("Contents/Scroll View/ItemGrid")->child_count(), 0u);
  // The gap is taken off the device's time. One day back from 10:00 on the day after the end is
  // 10:00 on the last day, so the event is running again.
  PartOf<ProcessButtonCorePart>(ui()).ServerTimeGap = kDay * eng::k_micros_per_second;
  Events().OpenPeriodEvent();
  EXPECT_EQ(Screens().PeriodEventObj.get()->find("Contents/Scroll View/ItemGrid")->child_count(), 1u);
  PartOf<ProcessButtonCorePart>(ui()).ServerTimeGap = 0;
}

// ---- FAQ and inquiries ----

class Faq : public LobbyEvents {
 protected:
  void SetUp() override {
    LobbyEvents::SetUp();
    Keys({"PB_TEXT_INPUTTITLEPLZ", "PB_TEXT_CONTENTPLZ", "PB_TEXT_MSGPLZ", "PB_TEXT_UNFITWORD", "PB_TEXT_SELECTEFAQTYPE",
          "PB_TEXT_ALREADYFINISHFAQ", "SVR_TEXT_FAQLIMIT"});
    // Sets the daily limit of inquiries to 3, which the limit test reaches through SendFAQCount.
    System(GDM::systemdataid::dailyFAQCount, "3,0,0,0,0");
    GDM::ForbidenWordList = {"badword", "worse"};
    PlainReplies({301, 303, 304});
  }
  // The requests sent since the last call, without the lobby chat's own.
  Log Sent() {
    // Hides the base version by name, so every Sent() in the Faq tests is the filtered one. The
    // comma in "6," matters: only kind 6 is dropped, while a request such as "60,..." would stay.
    Log sent = LobbyEvents::Sent();
    std::erase_if(sent, [](const std::string& r) { return r.rfind("6,", 0) == 0; });
    return sent;
  }
  void TearDown() override {
    // The word list is static and would otherwise carry over into the tests that run after this
    // one.
    GDM::ForbidenWordList.clear();
    LobbyEvents::TearDown();
  }
  eng::Object* Form() { return Screens().FAQQuestionObj.get(); }
  eng::Object* Chat() { return Screens().FAQChatObj.get(); }
  void Type(eng::Object* window, const std::string& path, const std::string& text) {
    window->find<eng::ui::InputField>(path)->set_value(text);
  }
  // Opens the form, types both texts, picks `kind` (0: none) and sends.
  void Send(const std::string& title, const std::string& text, int32_t kind) {
    // A box left from an earlier send is closed first, so that BoxSays afterwards can only match
    // what this send brought up. Each call opens the form anew, and a kind picked in an earlier
    // call does not carry over.
    CloseBox();
    FaqPart().OpenFAQQuestion();
    ASSERT_NE(Form(), nullptr);
    Type(Form(), "QnaTitle/QnaTitleContents", title);
    Type(Form(), "QnaContents/QnaDescContents", text);
    if (kind != 0) FaqPart().SelectFAQQuestionType("PB_TEXT_FAQTYPE3", kind);
    FaqPart().SendFAQ();
    step();
  }
  // Feeds one chat record. The tests send state 1 first, then 2 with the inquiry and its messages,
  // then 3 as the done record. The overload without arguments returns the chat window instead.
  void Chat(const std::string& st, const std::string& data) {
    test_support::ReceiveDataST(game(), "249," + st + "," + data);
  }
};

// The checks run in a fixed order: empty title, empty text, forbidden word in the text, forbidden
// word in the title, and last the missing kind. Separators are removed before the title is tested,
// so "#&_" counts as empty.
TEST_F(Faq, TheFormRefusesInItsOrderAndSendsCleanedTexts) {
  FaqPart().OpenFAQmain();
  EXPECT_EQ(Sent(), (Log{"312,,,"}));
  struct Case {
    const char* name;
    const char* title;
    const char* text;
    int32_t kind;
    const char* message;
  } const cases[] = {
      {"a title of separators only is empty", "#&_", "text", 3, "PB_TEXT_INPUTTITLEPLZ"},
      {"an empty text", "title", "", 3, "PB_TEXT_CONTENTPLZ"},
      {"the text's word is named first", "worse", "a badword here", 3, "- badword"},
      {"the title's word", "worse", "fine", 3, "- worse"},
      {"no kind chosen", "title", "text", 0, "PB_TEXT_SELECTEFAQTYPE"},
  };
  for (const Case& c : cases) {
    Send(c.title, c.text, c.kind);
    EXPECT_TRUE(BoxSays(c.message)) << c.name;
    EXPECT_NE(Form(), nullptr) << c.name << ": the form stays with its input";
    EXPECT_TRUE(Sent().empty()) << c.name;
  }
  // The comma separates the fields of a request, so it is taken out of the title and "a,b" is sent
  // as "ab". The line break in the text is kept.
  Send("a,b", "line one\nline two \xF0\x9F\x98\x80 \xEC\x95\x88\xEB\x85\x95", 3);
  EXPECT_EQ(Form(), nullptr);
  EXPECT_NE(Screens().FAQMainObj.get(), nullptr) << "sending returns to the menu";
  // Returning to the menu sends its own "312,,," request, and that one goes out ahead of the
  // inquiry itself.
  const Log sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], "312,,,");
  EXPECT_EQ(sent[1].rfind("300,3,ab,line one\nline two ", 0), 0u) << sent[1];
  EXPECT_EQ(sent[1].find("\xF0\x9F\x98\x80"), std::string::npos) << "the emoji is removed";
  EXPECT_NE(sent[1].find("\xEC\x95\x88\xEB\x85\x95"), std::string::npos) << "Korean stays";
  // A new form starts without a kind.
  Send("title", "text", 0);
  EXPECT_TRUE(BoxSays("PB_TEXT_SELECTEFAQTYPE"));
}

TEST_F(Faq, TheDailyLimitIsCheckedAtOpenAndAtSend) {
  Me().Data_int[Int::SendFAQCount] = 3;
  FaqPart().OpenFAQQuestion();
  EXPECT_EQ(Form(), nullptr);
  EXPECT_TRUE(BoxSays("SVR_TEXT_FAQLIMIT"));
  CloseBox();
  Me().Data_int[Int::SendFAQCount] = 2;
  FaqPart().OpenFAQQuestion();
  ASSERT_NE(Form(), nullptr);
  Type(Form(), "QnaTitle/QnaTitleContents", "title");
  Type(Form(), "QnaContents/QnaDescContents", "text");
  FaqPart().SelectFAQQuestionType("k", 1);
  // The count reaches the limit while the form is open, as it would after a send from elsewhere.
  // The check at opening has already passed, so only the one in SendFAQ can still refuse.
  Me().Data_int[Int::SendFAQCount] = 3;
  FaqPart().SendFAQ();
  step();
  EXPECT_TRUE(BoxSays("SVR_TEXT_FAQLIMIT"));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(Faq, TheListRowCutsItsTitleAndPreviewsTheLastMessage) {
  FaqPart().OpenFAQResponse();
  Sent();
  const std::string twenty(20, 't');
  const std::string sixty(60, 'm');
  struct Case {
    const char* name;
    std::string title, messages;
    std::string shownTitle, preview;
    bool dot;
  } const cases[] = {
      {"twenty characters stay whole", twenty, "1#hi#d1#1#0", twenty, "hi", false},
      {"twenty-one are cut", twenty + "u", "1#hi#d1#1#0", twenty + "...", "hi", false},
      {"a line break cuts the preview", "t", "1#Hello\nWorld#d1#1#0", "t", "Hello...", false},
      {"a written \\n cuts it too", "t", "1#Hello\\nWorld#d1#1#0", "t", "Hello...", false},
      {"sixty characters", "t", "1#" + sixty + "#d1#1#0", "t", std::string(50, 'm') + "...", false},
      {"fifty characters stay whole", "t", "1#" + std::string(50, 'm') + "#d1#1#0", "t", std::string(50, 'm'), false},
      {"a trailing empty message is no message", "t", "1#q#d1#1#0*2#last one#d2#0#1*", "t", "last one", true},
      {"an unread answer last", "t", "1#q#d1#1#0*2#a#d2#0#1", "t", "a", true},
      {"the player's message last", "t", "1#a#d1#0#1*2#q#d2#0#0", "t", "q", false},
  };
  eng::Object* grid = Screens().FAQResponseObj.get()->find("ResponseBoardScrollView/ResponseBoardGrid");
  for (const Case& c : cases) {
    // The three records are a start, one inquiry and the done mark. An inquiry has its key, a head
    // whose last two fields are the title and the finished flag, and its messages, joined by '&'.
    // Finding one row after every round shows that the start record cleared the row before.
    test_support::ReceiveDataST(game(), "248,1,$248,2,k1&3#s#u#n#" + c.title + "#0&" + c.messages + "$248,3,");
    step();
    ASSERT_EQ(grid->child_count(), 1u) << c.name;
    eng::Object* row = grid->child(0);
    EXPECT_EQ(LabelOf(row, "Id"), c.shownTitle) << c.name;
    // The date is that of the first message, even when the preview comes from a later one dated
    // d2.
    EXPECT_EQ(LabelOf(row, "Id (1)"), "d1") << c.name;
    EXPECT_EQ(LabelOf(row, "QnAContentsText"), c.preview) << c.name;
    EXPECT_EQ(Shown(row, "Dot"), c.dot) << c.name;
  }
  test_support::ReceiveDataST(game(), "248,1,$248,2,k2&3#s#u#n#t#1&1#q#d1#0#1");
  step();
  EXPECT_TRUE(Shown(grid->child(0), "FinishedCover"));
  EXPECT_FALSE(Shown(grid->child(0), "Dot")) << "a finished inquiry shows no dot";
  // The cover of a finished inquiry is itself the button, so the chat can still be opened for
  // reading, which asks for its messages with request 303.
  Click(grid->child(0), "FinishedCover/FinishedCover");
  EXPECT_NE(Chat(), nullptr);
  EXPECT_EQ(Sent(), (Log{"303,k2,,"}));
}

TEST_F(Faq, ADamagedInquiryIsDroppedAloneAndTheNextTakesItsRow) {
  FaqPart().OpenFAQResponse();
  Sent();
  // The first inquiry has a key and a head but no messages part. It must not use up a row:
  // "second" takes row 0. The rest of the body has to be read as usual, with the trailing '*' of
  // "second" counting as no message.
  const ReplyBodyResult result = test_support::ReceiveDataST(
      game(), "248,1,$248,2,Q3&2#S7#u1#Kai#x#0$248,2,k2&3#s#u#n#second#0&1#last one#2024-05-09#0#0*"
              "$248,2,k3&3#s#u#n#third#0&1#q#d3#0#0$248,3,");
  step();
  EXPECT_EQ(result, ReplyBodyResult::completed) << "the records after a damaged one are applied";
  EXPECT_TRUE(logged(eng::LogLevel::warning, "Q3&2#S7#u1#Kai#x#0")) << "the dropped record is named";
  eng::Object* grid = Screens().FAQResponseObj.get()->find("ResponseBoardScrollView/ResponseBoardGrid");
  ASSERT_EQ(grid->child_count(), 2u);
  EXPECT_EQ(LabelOf(grid->child(0), "Id"), "second");
  EXPECT_EQ(LabelOf(grid->child(0), "QnAContentsText"), "last one");
  EXPECT_EQ(LabelOf(grid->child(0), "Id (1)"), "2024-05-09");
  EXPECT_EQ(LabelOf(grid->child(1), "Id"), "third");
}

TEST_F(Faq, TheChatStacksBubblesMarksTheNewestAnswerReadAndPollsOnce) {
  FaqPart().OpenFAQChat("k1");
  EXPECT_EQ(Sent(), (Log{"303,k1,,"}));
  const std::string data = "k1&3#s#u#n#Title#0&1#q#d1#1#0*2#a1#d2#0#1*3#a2#d3#0#1";
  // The same answer is fed twice, as two polls would bring it. Three rows at the end prove that
  // the board is rebuilt and not added to, each bubble standing 90 units below the one above it.
  for (int poll = 0; poll < 2; ++poll) {
    Chat("1", "");
    Chat("2", data);
    Chat("3", "");
    SettleRequests();
    advance(0.2f);
  }
  eng::Object* grid = Chat()->find("ChatBoardScrollView/ChatBoardGrid");
  ASSERT_EQ(grid->child_count(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(grid->child(i)->position().y, -90.0f * static_cast<float>(i));
  EXPECT_TRUE(Shown(grid->child(2), "Dot"));
  EXPECT_FALSE(Shown(grid->child(2), "TopBgUser"));
  EXPECT_FALSE(Shown(grid->child(0), "TopBgMaster"));
  // One reading mark a rebuild, naming the newest unread answer; the poll asked once more.
  const Log sent = Sent();
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "304,k1,3,"), 2) << ::testing::PrintToString(sent);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "304,k1,2,"), 0);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "303,k1,,"), 1) << "one poll, started by the first done record";
  // Opened again, the board starts the poll again but keeps one timer.
  FaqPart().OpenFAQChat("k1");
  // A second done record arrives while the poll is already running. One request within 10.5
  // seconds shows that no second timer was started beside the first.
  Chat("3", "");
  EXPECT_TRUE(AsBehaviour(game()).is_invoking("UpdateFAQTime"));
  Sent();
  advance(10.5f);
  EXPECT_EQ(Sent(), (Log{"303,k1,,"}));
  // Closed, the poll stops at its next tick.
  FaqPart().CloseFAQChat();
  Sent();
  // Closing the chat does not cancel the timer itself. The next tick finds no chat, sends nothing
  // and ends the poll, so the test has to wait for one full interval.
  advance(10.5f);
  EXPECT_FALSE(AsBehaviour(game()).is_invoking("UpdateFAQTime"));
  EXPECT_EQ(Sent(), (Log{}));
}

TEST_F(Faq, AFinishedInquiryRefusesFollowUpsAndAFollowUpPassesTheWordCheck) {
  FaqPart().OpenFAQChat("k1");
  Chat("1", "");
  // The 1 after the title marks the inquiry as finished. It sets the scroll gap to 0, and both a
  // follow-up and a second finishing are refused with the same message.
  Chat("2", "k1&3#s#u#n#Title#1&1#q#d1#1#0");
  EXPECT_FLOAT_EQ(PartOf<GameManagerEventsPart>(game()).FAQDefualtChatting_Scroll_Gap, 0.0f);
  FaqPart().AddFAQChat();
  EXPECT_EQ(Screens().FAQAddChatObj.get(), nullptr);
  EXPECT_TRUE(BoxSays("PB_TEXT_ALREADYFINISHFAQ"));
  CloseBox();
  FaqPart().FinishFAQ("k1");
  EXPECT_TRUE(BoxSays("PB_TEXT_ALREADYFINISHFAQ"));
  CloseBox();
  // An open inquiry takes a follow-up, refused for a forbidden word or nothing but separators.
  FaqPart().OpenFAQChat("k2");
  Sent();
  struct Case {
    const char* text;
    const char* message;
  } const cases[] = {{"*#,", "PB_TEXT_CONTENTPLZ"}, {"so badword", "- badword"}};
  // A refused follow-up leaves its window open. The line after the loop depends on this, since it
  // types the accepted text into that window without opening it again.
  for (const Case& c : cases) {
    FaqPart().AddFAQChat();
    ASSERT_NE(Screens().FAQAddChatObj.get(), nullptr);
    Type(Screens().FAQAddChatObj.get(), "QnaContents/QnaDescContents", c.text);
    FaqPart().AddFAQChatting();
    step();
    EXPECT_TRUE(BoxSays(c.message)) << c.text;
    CloseBox();
  }
  EXPECT_TRUE(Sent().empty());
  Type(Screens().FAQAddChatObj.get(), "QnaContents/QnaDescContents", "thanks, it works");
  FaqPart().AddFAQChatting();
  EXPECT_EQ(Screens().FAQAddChatObj.get(), nullptr);
  // The comma is removed here too, because it would start a new field of the request: "thanks, it
  // works" is sent as "thanks it works".
  EXPECT_EQ(Sent(), (Log{"302,k2,thanks it works,"}));
}

}  // namespace
