// The opponent lists of both leagues: colours, point previews, the rows the replies give,
// the choice of a row and the start it sends, and the closed league's count-down.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_access.h"
#include "game/pvp/process_button_pvp_lists_part.h"
#include "game/pvp/pvp_list_kit.h"
#include "game/pvp/pvp_state.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/ui_text.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"
#include "support/harness/countdown_scene.h"
#include "support/harness/reply_entry.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using Tab = ProcessButtonCorePart::eMenuTap;
using GDM = GameDataManager;
using test_support::GridRows;

// Checks the opponent lists from their arithmetic up to the requests they send. The PvpListKit
// tests call the colour, preview and clock functions directly. The OpponentLists tests open a
// lobby, feed it a reply as the server would send it, let time pass until the rows have been added
// one by one, and then read the widgets. The lobby has to be open before the reply arrives, and a
// row has to be chosen before a start sends a fight.
TEST(PvpListKit, PowerColoursTakeTheHigherColourAtEachBound) {
  // The enemy's power is taken as a percentage of one's own, with bounds at 135, 105, 95 and 75. A
  // value on a bound belongs to the stronger colour: 95 of 100 is colour 3, and 94.99 is already
  // 4.
  struct Case {
    double enemy, mine;
    int32_t colour;
  } cases[] = {
      {135, 100, 1}, {134.99, 100, 2}, {105, 100, 2}, {95, 100, 3}, {94.99, 100, 4},
      {75, 100, 4},  {74.99, 100, 5},  {0, 100, 5},
      // No own power: the weakest colour rather than the strongest.
      {1000, 0, 5},  {0, 0, 5},
  };
  for (const Case& c : cases) EXPECT_EQ(pvplists::PowerColour(c.enemy, c.mine), c.colour) << c.enemy << " / " << c.mine;
}

// Both bounds are strict. With an enemy at 1000, 949 + 50 is 999 and earns the bonus, 20 + 10 =
// 30, while 950 + 50 is exactly 1000 and does not. Upwards, 1051 doubles the loss from 15 to 30
// and 1050 leaves it alone.
TEST(PvpListKit, ThePreviewBonusAndDoubleLossStartPastFiftyPoints) {
  // bonus 10, win 20, loss 15
  struct Case {
    int64_t mine;
    const char* enemy;
    int64_t win, loss;
  } cases[] = {
      {980, "", 20, 15},    // empty counts as 1000: 1030 < 1000 is false
      {980, "0", 20, 15},   // so does 0
      {949, "1000", 30, 15}, {950, "1000", 20, 15},  // exactly 50 below: no bonus
      {1050, "1000", 20, 15}, {1051, "1000", 20, 30},  // past 50 above: the loss doubles once
  };
  for (const Case& c : cases) {
    const pvplists::PointPreview p = pvplists::ServerLeaguePreview(c.mine, c.enemy, 10, 20, 15);
    EXPECT_EQ(p.win, c.win) << c.mine << " vs " << c.enemy;
    EXPECT_EQ(p.loss, c.loss) << c.mine << " vs " << c.enemy;
  }
}

// The hour part appears from 3600 seconds on: 5407 is 1 hour, 30 minutes and 7 seconds. A negative
// rest, possible once the end time has passed, is shown as zero.
TEST(PvpListKit, TheCountDownShowsHoursFromOneHourUp) {
  EXPECT_EQ(pvplists::RemainText(59), "00:59");
  EXPECT_EQ(pvplists::RemainText(3599), "59:59");
  EXPECT_EQ(pvplists::RemainText(3600), "01:00:00");
  EXPECT_EQ(pvplists::RemainText(5400 + 7), "01:30:07");
  EXPECT_EQ(pvplists::RemainText(-5), "00:00");
}

// Puts the separator between pieces and not after the last, so the number of fields a reader
// splits off equals the size of the vector.
std::string Join(const std::vector<std::string>& f, char sep) {
  std::string out;
  for (size_t i = 0; i < f.size(); ++i) out += (i ? std::string(1, sep) : "") + f[i];
  return out;
}

// A server-league entry of 16 fields.
std::string ServerEntry(const std::string& name, const std::string& rank, const std::string& love1,
                        const std::string& points, const std::string& power) {
  // Positions count here: field 4 is the first item's id, 10 the rank, 11 the first girl's
  // friendship, 14 the points and 15 the power.
  return Join({name, "Girl1", "Girl2", "Girl3", "1", "", "", "", "", "", rank, love1, "0", "0", points, power}, '#');
}

// A cross-server entry of 24 fields with the girls and items given.
std::string CrossEntry(const std::string& name, std::vector<std::string> girls, std::vector<std::string> items) {
  // The total of 24 holds for three girls and six items: 3 + 3 + 3 + 6 + 6 + 3. Other sizes would
  // shift the later fields, such as the power of 2400 in field 21.
  std::vector<std::string> f = {name, "3", "1500"};
  for (auto& g : girls) f.push_back(g);
  f.insert(f.end(), {"", "", ""});
  for (auto& i : items) f.push_back(i);
  f.insert(f.end(), 6, "");
  f.insert(f.end(), {"2400", "", ""});
  return Join(f, '#');
}

// Gives the tests a stage with an own power of 2000, which the row colours are measured against,
// and short ways to the lists and their rows.
class OpponentLists : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    SettleRequests();
    Player(game()).userRankPoint = "2000";
  }
  eng::Object* Tab(Tab tab) { return PartOf<ProcessButtonCorePart>(ui()).menuTapObj[static_cast<size_t>(tab)].get(); }
  // The steps after the switch let the lobby come into being, so that the reply that follows finds
  // it.
  void OpenLobby(UI state) {
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(state, "");
    step(2);
  }
  // Looked up by path on each call, so it gives null while the list is closed and the new list
  // after it is opened again.
  eng::Object* ServerList() { return At("UI Root/base/PVPNormalSelect"); }
  eng::Object* Rows(eng::Object* list) { return list->find("ItemScrollview/Grid"); }
  static std::string Text(eng::Object* root, const std::string& path) { return root->find<eng::ui::Label>(path)->text(); }
  static bool Shown(eng::Object* root, const std::string& path) { return root->find(path)->active_self(); }
  ProcessButtonPvpListsPart& Pvp() { return PartOf<ProcessButtonPvpListsPart>(ui()); }
  GridRows m_rows;
};

TEST_F(OpponentLists, TheServerLeagueListShowsEveryEntryEndedByAnAt) {
  // ServerEntry puts item 1 into its first slot, so the template row supplies the picture name
  // checked further down.
  m_rows.Fill(GDM::itemTemplate, {GridRows::Row("1", GDM::itemTemplate_::max, {{GDM::itemTemplate_::profile_src, "item_1_s"}})});
  // Without its lobby the reply is ignored.
  test_support::ReceiveDataHeader(game(), "40,True,333,0#1200,," + ServerEntry("Rival", "5", "3000", "1180", "2400") + "@");
  EXPECT_EQ(ServerList(), nullptr);

  OpenLobby(UI::pvplobby);
  // The second entry covers the odd values: rank -1 is shown as UNRANK, and empty points are shown
  // as 0.
  const std::string two = ServerEntry("[b]Rival", "5", "3000", "1180", "2400") + "@" +
                          ServerEntry("Foe", "-1", "0", "", "900") + "@";
  test_support::ReceiveDataHeader(game(), "40,True,333,0#1200,," + two);
  eng::Object* list = ServerList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Text(list, "MyInfoBG/MyRank"), ui::Text("PB_TEXT_RANKING4") + "1" + ui::Text("PB_TEXT_RANKING2"))
      << "rank 0 counted from 0";
  EXPECT_EQ(Rows(list)->child_count(), 1u) << "rows come one by one";
  // The prompt to choose stays hidden until the last row has been added, so it is checked before
  // and after the wait.
  EXPECT_FALSE(Shown(list, "SelectText"));
  advance(1.0f);
  ASSERT_EQ(Rows(list)->child_count(), 2u);
  EXPECT_TRUE(Shown(list, "SelectText"));

  eng::Object* first = Rows(list)->child(0);
  EXPECT_EQ(Text(first, "ID"), "[[]b]Rival") << "the name's mark-up is shown, not read";
  EXPECT_EQ(Text(first, "Server"), "5 " + ui::Text("GM_RANKING"));
  EXPECT_TRUE(Shown(first, "GirlInfo/girl1/FriendlyBorder/Friendly3000"));
  EXPECT_EQ(first->find<eng::ui::Sprite>("ItemInfo/Item1")->sprite_name(), "item_1_s");
  eng::Object* second = Rows(list)->child(1);
  EXPECT_EQ(Text(second, "Server"), "UNRANK");
  EXPECT_EQ(Text(second, "Rank"), "0 " + ui::Text("PB_TEXT_POINT1"));
  // 2400 against my 2000 is 120%: the second colour; 900 is 45%: the fifth.
  EXPECT_EQ(first->find<eng::ui::Label>("PowerScore")->color(), pvplists::PowerColourValue(2));
  EXPECT_EQ(second->find<eng::ui::Sprite>("PowerFrame")->color(), pvplists::PowerColourValue(5));

  // The same text without its last '@': the last piece is never a row.
  PartOf<ProcessButtonPvpListsPart>(ui()).ClosePvPTotalList(list);
  step();
  // The text now ends in Foe's entry without its '@', so that piece is dropped and one row
  // remains.
  test_support::ReceiveDataHeader(game(), "40,True,333,0#1200,," + two.substr(0, two.size() - 1));
  advance(1.0f);
  ASSERT_NE(ServerList(), nullptr);
  EXPECT_EQ(Rows(ServerList())->child_count(), 1u);
}

TEST_F(OpponentLists, AChosenRowStartsItsFightAndNoChoiceSendsNothing) {
  OpenLobby(UI::pvplobby);
  test_support::ReceiveDataHeader(game(), "40,True,333,3#1200,," + ServerEntry("A", "1", "0", "1", "1") + "@" +
                                              ServerEntry("B", "2", "0", "1", "1") + "@");
  advance(1.0f);
  eng::Object* list = ServerList();
  ASSERT_NE(list, nullptr);
  // Requests are counted from here, so those sent while the lobby opened do not count.
  const size_t from = RequestCount();
  // No row is chosen yet, so the button brings up a message box instead of sending request 37.
  click("UI Root/base/PVPNormalSelect/BtnSelect/base");
  step(2);
  EXPECT_TRUE(SentData(37, from).empty());
  ASSERT_NE(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get(), nullptr);
  EXPECT_NE(ServerList(), nullptr) << "the list stays open";

  // Server-league rows are chosen by an index from 0, so 1 marks the second row and takes the mark
  // off the first.
  Pvp().SelectedPvPTotalList(list, 1);
  EXPECT_FALSE(Shown(Rows(list)->child(0), "Select"));
  EXPECT_TRUE(Shown(Rows(list)->child(1), "Select"));
  // The goods chosen for the fight become the first field of the request and the row index the
  // second, hence "2,1".
  PvpStateOf(ui()).pvpgoods = "2";
  Pvp().StartPVPNomal(list);
  step();
  EXPECT_EQ(SentData(37, from), std::vector<std::string>{"2,1"});
  // Starting uses up the choice: the goods are emptied and the index goes back to -1, so a later
  // start cannot send this row again.
  EXPECT_TRUE(PvpStateOf(ui()).pvpgoods.empty());
  EXPECT_EQ(Pvp().PvPEnemyCurrentIndex, -1);
  EXPECT_EQ(ServerList(), nullptr);
}

TEST_F(OpponentLists, TheCrossServerListKeepsPositionsFriendshipStarsAndPreviews) {
  using C = GDM::itemTemplate_;
  // The four big types cover the ways an item's rank is drawn. Types 8 and 16 show a star picture
  // numbered from 8, so 8 gives Star0 and 16 gives Star8. Types 17 and 6 show a tier border
  // instead, Tier8 and Tier5.
  m_rows.Fill(GDM::itemTemplate, {GridRows::Row("1", C::max, {{C::bigtype, "8"}}), GridRows::Row("2", C::max, {{C::bigtype, "16"}}),
                                  GridRows::Row("3", C::max, {{C::bigtype, "17"}}), GridRows::Row("4", C::max, {{C::bigtype, "6"}})});
  OpenLobby(UI::pvpTotalLobby);
  // '$' separates the opponents, so "$$" leaves an empty position 1 between One at 0 and Two at 2.
  const std::string entries = CrossEntry("One", {"1", "0", "2"}, {"1", "2", "3", "4", "", ""}) + "$$" +
                              CrossEntry("Two", {"", "1", "1"}, {"", "", "", "", "", ""});
  // Block 1 is the first opponent's friendship; the second preview has three parts.
  test_support::ReceiveDataHeader(game(), "40,True,174,12," + entries + "`3000&Skillmax~1800~4000`4000,15#10$9#9#9");
  eng::Object* list = Tab(Tab::pvpTotal)->find("PVPSelect");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Text(list, "MyInfoBG/MyRank"), ui::Text("PB_TEXT_RANKING4") + "12" + ui::Text("PB_TEXT_RANKING2"));
  advance(1.5f);
  ASSERT_EQ(Rows(list)->child_count(), 2u) << "the empty position has no row";
  eng::Object* one = Rows(list)->child(0);
  EXPECT_TRUE(Shown(one, "GirlInfo/girl1/FriendlyBorder/Friendly3000"));
  EXPECT_FALSE(Shown(one, "GirlInfo/girl2")) << "girl id 0 is no girl";
  // The friendship parts are tied to the girl's place, not to the girls shown: girl 2 is hidden,
  // yet girl 3 still takes the third part, 4000.
  EXPECT_TRUE(Shown(one, "GirlInfo/girl3/FriendlyBorder/Friendly4000"));
  EXPECT_EQ(one->find<eng::ui::Sprite>("ItemInfo/Item1/BreakStar")->sprite_name(), "11star1_Star0");
  EXPECT_EQ(one->find<eng::ui::Sprite>("ItemInfo/Item2/BreakStar")->sprite_name(), "11star1_Star8");
  EXPECT_TRUE(Shown(one, "ItemInfo/Item3/ItemBorder/Tier8"));
  EXPECT_FALSE(Shown(one, "ItemInfo/Item3/BreakStar"));
  EXPECT_TRUE(Shown(one, "ItemInfo/Item4/ItemBorder/Tier5"));
  EXPECT_FALSE(Shown(one, "ItemInfo/Item5")) << "an empty item hides its slot";
  // The preview "15#10" holds the win and then the loss; the signs are added for display.
  EXPECT_EQ(Text(one, "WinPoint"), "+15" + ui::Text("PB_TEXT_POINT1"));
  EXPECT_EQ(Text(one, "LosePoint"), "-10" + ui::Text("PB_TEXT_POINT1"));
  eng::Object* two = Rows(list)->child(1);
  EXPECT_FALSE(Shown(two, "GirlInfo/girl1"));
  EXPECT_FALSE(Shown(two, "GirlInfo/girl2/FriendlyBorder/Friendly3000")) << "no friendship block for it";
  EXPECT_FALSE(Shown(two, "WinPoint"));
  EXPECT_FALSE(Shown(two, "LosePoint"));

  // The second row stands for position 2.
  Pvp().SelectedPvPTotalList(list, 2);
  EXPECT_TRUE(Shown(two, "Select"));
  const size_t from = RequestCount();
  Pvp().StartPVPTotal(list);
  step();
  EXPECT_EQ(SentData(58, from), std::vector<std::string>{"2"});
}

TEST_F(OpponentLists, TheClosedLeaguesCountDownWritesOnlyIntoItsOwnBox) {
  // The text is reduced to a placeholder, so the remaining time can be read straight from the box.
  m_rows.Fill(GDM::stringTableSystem, {"PB_TEXT_SERVERPVPDELAY_DESC,opens in {0},opens in {0},opens in {0},opens in {0}"});
  TextManager::Instance().SetStringTable(GDM::stringTableDev, GDM::stringTableUI, GDM::stringTableSystem);
  auto at = [](int64_t t) {
    // Adding a day before the second remainder keeps the result within 0 to 86,399 even for a
    // negative time.
    const int64_t s = ((t % 86'400) + 86'400) % 86'400;
    char clock[16];
    std::snprintf(clock, sizeof clock, " %02d:%02d:%02d", static_cast<int>(s / 3600), static_cast<int>(s / 60 % 60),
                  static_cast<int>(s % 60));
    return devicetime::DateText(t) + clock;
  };
  // A failed list without an end time shows nothing.
  test_support::ReceiveDataHeader(game(), "40,False,174");
  step();
  EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get(), nullptr);

  // 5400 seconds ahead is 01:30:00. The clock may move on by a second before the box is read,
  // which is why 01:29:59 is accepted as well.
  test_support::ReceiveDataHeader(game(), "40,False,174," + at(devicetime::Now() + 5400));
  step();
  eng::Object* box = PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get();
  ASSERT_NE(box, nullptr);
  const std::string shown = box->find<eng::ui::Label>("Message2")->text();
  EXPECT_TRUE(shown == "opens in 01:30:00" || shown == "opens in 01:29:59") << shown;
  // Another box in the slot is not written into, and the count-down stops.
  box->destroy();
  step();
  // The new box has a label of the same name, so a count-down that went by the name or the slot
  // alone would overwrite "mine".
  eng::Object& other = world().create("OtherBox");
  test_support::MakeWidget<eng::ui::Label>(other, "Message2").set_text("mine");
  PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup = &other;
  advance(2.0f);
  EXPECT_EQ(At("OtherBox")->find<eng::ui::Label>("Message2")->text(), "mine");
  // The repeating call must have ended itself as well, rather than run on without writing.
  EXPECT_FALSE(AsBehaviour(ui()).is_invoking("UpdatePVPTotalDelayPopup"));
}

}  // namespace
