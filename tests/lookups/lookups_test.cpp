/*
 * Checks the static lookups of GameDataManager against small tables that each test fills itself. A
 * test writes rows into the shared grids and texts into the text manager, then compares what the
 * lookups return for hits, misses and edges of a range. The later fixtures also add an idle UI
 * controller, because the event and red dot lookups read or change state kept on its parts. Those
 * lookups remember results between calls, so the order of calls inside such a test is part of what
 * it checks.
 */
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/data/columns/event_columns.h"
#include "game/data/columns/girl_item_columns.h"
#include "game/data/columns/shop_columns.h"
#include "game/data/game_data_manager.h"
#include "game/data/game_grid.h"
#include "game/data/lookups/gamedata_lookups.h"
#include "game/data/player/slot_array.h"
#include "game/events/tutorial_calls.h"
#include "game/events/running_events.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_redpoint_part.h"
#include "tests/lookups/tables_fixture.h"
#include "tests/player/clock_fixture.h"

using GDM = GameDataManager;

class TextCells : public TablesFixture {};

// The name cell itself holds Gold, so getting "gold ja" proves that the text comes through
// name_key and not from the cell.
TEST_F(TextCells, NameKeyAndPlainColumns) {
  using G = GDM::goodstype_;
  // index,goodsid,icon,texture,type,value,name,name_key,linkintdata,ininven,sortOrder,isuse,
  // isalluse,desc,getdesc
  Fill(GDM::goodstype, {"1,money,ic,tx,1,0,Gold,GOODS_1,0,1,1,0,0,GOODS_1_DESC,GOODS_1_GET"});
  Texts({{"GOODS_1", "gold ja"}, {"GOODS_1_DESC", "desc ja"}});
  struct Case {
    int32_t row;
    G col;
    const char* want;
  };
  const Case cases[] = {
      {1, G::name, "gold ja"},  // the key beside the name is translated
      {1, G::name_key, "GOODS_1"},
      {1, G::desc, "desc ja"},
      {1, G::getdesc, ""},  // a key no table holds
      {1, G::icon, "ic"},
      {2, G::name, ""},  // a blank row
      {900, G::icon, ""},  // beyond the grid
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GDM::GetGoodsTypeTextData(c.row, Idx(c.col)), c.want) << Idx(c.col);
  }
  EXPECT_EQ(GDM::GetGoodsTypeTextData(1, -1), "");
}

TEST_F(TextCells, TwoNameColumnsAndTutorialPlaceholders) {
  using M = GDM::MissionTemplate_;
  // Each title has a key column of its own, so the two different texts show that title2 is not
  // read through the first key.
  Fill(GDM::missionTemplate, {Row<M>("1", M::max, {{M::title_key, "T1"}, {M::title2_key, "T2"}})});
  // The word girl1 has a text here so that the tutorial checks can tell a placeholder from a key.
  // In name1 it comes back unchanged, while in name2 it is translated to G. The word nickname in
  // name2 also comes back as it stands.
  Texts({{"T1", "one"}, {"T2", "two"}, {"girl1", "G"}, {"N", "name"}, {"D", "said"}});
  EXPECT_EQ(GDM::GetMissionTemplateTextData(1, Idx(M::title)), "one");
  EXPECT_EQ(GDM::GetMissionTemplateTextData(1, Idx(M::title2)), "two");

  using T = GDM::tutorialTemplate_;
  auto tutorial = [](const char* name1, const char* name2) {
    return Row<T>("1", T::max, {{T::name1, name1}, {T::name2, name2}, {T::desc, "D"}});
  };
  Fill(GDM::tutorialTemplate, {tutorial("girl1", "nickname"), tutorial("N", "girl1")});
  EXPECT_EQ(GDM::GetTutorialTemplateTextData(1, Idx(T::name1)), "girl1");
  EXPECT_EQ(GDM::GetTutorialTemplateTextData(1, Idx(T::name2)), "nickname");
  EXPECT_EQ(GDM::GetTutorialTemplateTextData(2, Idx(T::name1)), "name");
  EXPECT_EQ(GDM::GetTutorialTemplateTextData(2, Idx(T::name2)), "G");
  EXPECT_EQ(GDM::GetTutorialTemplateTextData(2, Idx(T::desc)), "said");
}

class Searches : public TablesFixture {};

TEST_F(Searches, PvpRankTiers) {
  // index,iconid,name,name_key,pointtype,startpoint,endpoint,...
  std::vector<std::string> rows;
  rows.push_back("1,0,n,k,1,1,1");       // rank 1
  rows.push_back("2,0,n,k,1,2,10");      // ranks 2-10
  for (int i = 3; i <= 9; ++i) {
    // Rows 3 to 9 are bands of 100 points that fall as the row number rises: row 3 spans 600 to
    // 699, row 5 spans 400 to 499 and row 9 spans 0 to 99.
    int lo = (9 - i) * 100, hi = lo + 99;
    rows.push_back(std::to_string(i) + ",0,n,k,0," + std::to_string(lo) + "," + std::to_string(hi));
  }
  // Row 5 starts at 400: rank ranges count from 400 points up.
  Fill(GDM::pvpranktemplate, rows);
  struct Case {
    int32_t rank, point, want;
  };
  // The choice between rank and points is made first, by comparing the points with row 5's start
  // of 400. With 450 points, rank 5 falls in 2 to 10 and gives row 2. With 1 point, both row 1 (1
  // to 1) and row 9 (0 to 99) fit, and the earlier row wins.
  const Case cases[] = {
      {1, 450, 1},    // high enough: rank decides
      {5, 450, 2},
      {50, 450, 5},   // rank outside the rank rows: points
      {1, 150, 8},    // below row 5's start: points, even for rank 1
      {7, 1, 1},      // row 1 by points spans 1..1
      {50, 5000, 9},  // nothing matches: the last tier
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GDM::GetPVPRanktemplateID(c.rank, c.point), c.want) << c.rank << " " << c.point;
  }
}

// Same search as for the other PvP table, but the points must reach the start of row 8 before rank
// counts: (12 - 8) * 100 = 400. At 399 even rank 1 is placed by points, in row 9, which spans 300
// to 399.
TEST_F(Searches, TotalPvpTiersTakeTheirThresholdFromRowEight) {
  std::vector<std::string> rows;
  for (int i = 1; i <= 12; ++i) {
    // Rows 1-2 are rank ranges; the rest point bands of 100 falling with the row.
    const bool byRank = i <= 2;
    // The ranges of the two rank rows do not overlap: row 1 is rank 1 alone and row 2 is ranks 2
    // to 10.
    const int lo = byRank ? (i == 1 ? 1 : 2) : (12 - i) * 100;
    const int hi = byRank ? (i == 1 ? 1 : 10) : lo + 99;
    rows.push_back(std::to_string(i) + ",0,n,k," + (byRank ? "1," : "0,") + std::to_string(lo) +
                   "," + std::to_string(hi));
  }
  Fill(GDM::pvpTotalRankTemplate, rows);  // row 8 starts at 400
  EXPECT_EQ(GDM::GetPVPTotalRanktemplateID(1, 450), 1);
  EXPECT_EQ(GDM::GetPVPTotalRanktemplateID(1, 399), 9);
  EXPECT_EQ(GDM::GetPVPTotalRanktemplateID(50, 5000), 12);
}

TEST_F(Searches, ByValue) {
  Fill(GDM::goodstype, {"1,money", "2,cash", ",", "4,darkstone"});
  EXPECT_EQ(GDM::getgoodstypeindex("cash"), 2);
  EXPECT_EQ(GDM::getgoodstypeindex("darkstone"), 0);  // after the empty index row
  EXPECT_EQ(GDM::getgoodstypeindex(""), 0);

  // Both values must match. The pair 2, 1 skips row 1, which shares only the second value, and 2,
  // 2 finds nothing although each number occurs in the table.
  Fill(GDM::guildskilltemplate, {"1,1,1", "2,1,2", "3,2,1"});
  EXPECT_EQ(GDM::getguildskillindex(2, 1), 3);
  EXPECT_EQ(GDM::getguildskillindex(2, 2), 0);

  using B = GDM::billingTemplate_;
  // The wanted row is second in the table but has index 7, so the price can only be found by
  // searching the item codes, not by using a row number.
  Fill(GDM::billingTemplate,
       {"1,x", Row<B>("7", B::max, {{B::itemcode, "dia_100"}, {B::price, "1200"}})});
  EXPECT_EQ(GDM::GetBillingData(Idx(B::price), "dia_100"), "1200");
  EXPECT_EQ(GDM::GetBillingData(Idx(B::price), "dia_200"), "");
  EXPECT_EQ(GDM::GetBillingData(Idx(B::price), ""), "");

  using S = GDM::somegirlTemplate_;
  auto girl = [](const char* id, const char* src, const char* key) {
    return Row<S>(id, S::max, {{S::profile_src, src}, {S::name_key, key}});
  };
  // One table serves two lookups: the texture search goes from profile_src to the girl's number,
  // and the name lookup goes from the number, given as text, to the translated name_key.
  Fill(GDM::somegirlTemplate, {girl("1", "p_a", "GIRL_1"), girl("2", "p_b", "GIRL_2")});
  Texts({{"GIRL_2", "Bea"}});
  EXPECT_EQ(GDM::GetNPCTextureFromCharacter("p_b"), 2);
  EXPECT_EQ(GDM::GetNPCTextureFromCharacter("p_c"), 0);
  EXPECT_EQ(GDM::GetNPCTextureFromCharacter(""), 0);
  EXPECT_EQ(GDM::GetSomeGirlName("2"), "Bea");
  EXPECT_EQ(GDM::GetSomeGirlName("two"), "");
}

// The total effect follows a chain through three tables. Group 5, grade 1 links to item 101, whose
// addSkillIndex is 7, and skill row 7 adds 30. Grades up to the one asked for are summed, so grade
// 3 gives 30 + 0 + 30 = 60.
TEST_F(Searches, ExclusiveItems) {
  // GirlPrivateItem: index,group,grade,girlid,linkitemid
  Fill(GDM::GirlPrivateItem, {"11,5,1,501,101", "12,5,2,502,102", "13,5,3,503,103", "14,6,1,601,104"});
  // itemTemplate rows 101..104 with addSkillIndex.
  using I = GDM::itemTemplate_;
  // Item ids double as row numbers here, so the table needs 104 rows with row n at position n - 1.
  // The first 100 stay blank.
  std::vector<std::string> items(104);
  auto item = [&](int row, const char* skill) {
    items[static_cast<size_t>(row - 1)] = Row<I>(std::to_string(row), I::max, {{I::addSkillIndex, skill}});
  };
  item(101, "7");
  item(102, "8");
  item(103, "7");
  item(104, "0");
  Fill(GDM::itemTemplate, items);
  // girlskilltemplate rows 7 (total stat up 30) and 8 (another kind).
  using K = GDM::girlskilltemplate_;
  auto skill = [](int id, int kind, int value) {
    return Row<K>(std::to_string(id), K::max,
                  {{K::conditiontype, std::to_string(kind)}, {K::upgradevalue, std::to_string(value)}});
  };
  // Six blank rows come first so that skills 7 and 8 stand in the rows their ids name. Skill 8 has
  // the larger value, 99, so a sum that ignored the condition type would be plainly off.
  Fill(GDM::girlskilltemplate, {"", "", "", "", "", "", skill(7, 23, 30), skill(8, 5, 99)});

  EXPECT_EQ(GDM::GetGirlPrivateItemEquipItemTotalEffect("5", 0), 0);
  EXPECT_EQ(GDM::GetGirlPrivateItemEquipItemTotalEffect("5", 1), 30);
  EXPECT_EQ(GDM::GetGirlPrivateItemEquipItemTotalEffect("5", 2), 30);  // grade 2 is not total stat
  EXPECT_EQ(GDM::GetGirlPrivateItemEquipItemTotalEffect("5", 3), 60);
  EXPECT_EQ(GDM::GetGirlPrivateItemEquipItemTotalEffect("6", 1), 0);   // skill "0"

  // The indexes 11 to 14 stand in rows 1 to 4, so a result of 12 is the index cell and not the row
  // number, which would be 2.
  EXPECT_EQ(GDM::GetGirlPrivateItemIndex(12), 12);
  EXPECT_EQ(GDM::GetGirlPrivateItemIndex(99), 0);
  EXPECT_EQ(GDM::GetGirlPrivateItemGroup(14), 6);
  EXPECT_EQ(GDM::GetGirlPrivateItemGrade(13), 3);
  EXPECT_EQ(GDM::GetGirlPrivateItemIndex_GirlID(502), 12);
  EXPECT_EQ(GDM::GetGirlPrivateItemGroup_GirlID(601), 6);
  EXPECT_EQ(GDM::GetGirlPrivateItemGrade1GirlID_Group(5), 501);
  EXPECT_EQ(GDM::GetGirlPrivateItemGrade1GirlID_Group(7), 0);
  EXPECT_TRUE(GDM::IsExistGirlPrivateItem("6"));
  EXPECT_FALSE(GDM::IsExistGirlPrivateItem("7"));
  EXPECT_FALSE(GDM::IsExistGirlPrivateItem(""));
}

TEST_F(Searches, TutorialTypeCount) {
  EXPECT_EQ(GDM::tutorialtypecount(), 0);
  // The largest type here is 9, so the expected 4 shows that the result is not simply the highest
  // type.
  Fill(GDM::tutorialTemplate, {"1,9", "2,3", "3,4", "4,"});
  EXPECT_EQ(GDM::tutorialtypecount(), 4);
}

class PowerUp : public TablesFixture {
 protected:
  // Replaces the whole list of steps rather than adding to it, so a test states all its steps in
  // one call.
  void Steps(std::vector<std::array<std::string, 4>> steps) {
    GDM::DungeonPowerUpEffectData = std::move(steps);
  }
};

TEST_F(PowerUp, OpenEndedSingleStep) {
  Steps({{"1", "1", "1", ""}});
  EXPECT_EQ(GDM::GetDungeonPowerUpGirlEffectData(0), 0);
  EXPECT_EQ(GDM::GetDungeonPowerUpGirlEffectData(1000), 1000);
  EXPECT_EQ(GDM::GetDungeonPowerUpGirlEffectData(1200), 10000);
  // The current effect is already 1 with no material used, and the single step still applies at
  // 5000.
  for (int n : {0, 1, 999, 5000}) EXPECT_EQ(GDM::GetDungeonPowerUpUseMaterialCurrentEffect(n), 1);
  // A huge count does not wrap around.
  EXPECT_EQ(GDM::GetDungeonPowerUpGirlEffectData(INT32_MAX), INT32_MAX);
}

TEST_F(PowerUp, TwoSteps) {
  Steps({{"1", "1", "1", "10"}, {"2", "2", "2", "10"}});
  struct Case {
    int32_t n, total, current, next, need;
  };
  // The first step takes 10 materials and adds 1 for each. In the second, every 2 materials add 2,
  // up to ten times. So 11 still gives 10, as one material is left over, and 15 gives 10 + 2 * 2 =
  // 14. At 30 both steps are full, and the total stays 30 beyond that.
  const Case cases[] = {
      {0, 0, 1, 1, 1},
      {5, 5, 1, 2, 1},
      {11, 10, 2, 2, 2},
      {15, 14, 2, 2, 2},
      {30, 30, 2, 2, 2},
      {31, 30, 0, 0, 0},  // past the last step
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GDM::GetDungeonPowerUpGirlEffectData(c.n), c.total) << c.n;
    EXPECT_EQ(GDM::GetDungeonPowerUpUseMaterialCurrentEffect(c.n), c.current) << c.n;
    // The next effect looks one step ahead: at 5 it is already the second step's 2. In the last
    // step it repeats that step's own 2, and with no material used it is the first step's 1.
    EXPECT_EQ(GDM::GetDungeonPowerUpUseMaterialNextEffect(c.n), c.next) << c.n;
    EXPECT_EQ(GDM::GetDungeonPowerUpGirlMaterialNeedCount(c.n), c.need) << c.n;
  }
}

TEST_F(PowerUp, NoStepsAndMaterials) {
  // Steps is not called in this test, so these checks depend on the fixture starting with an empty
  // step list.
  EXPECT_EQ(GDM::GetDungeonPowerUpUseMaterialCurrentEffect(0), 0);
  EXPECT_EQ(GDM::GetDungeonPowerUpUseMaterialNextEffect(0), 0);
  EXPECT_EQ(GDM::GetDungeonPowerUpGirlMaterialNeedCount(0), 0);
  // The material table is keyed by the number as text, and the amount is the second cell. Numbers
  // without an entry give 0.
  GDM::DungeonPowerUpMaterialData["3"] = {"3", "250"};
  EXPECT_EQ(GDM::GetDungeonPowerUpGirlMaterialData(3), 250);
  EXPECT_EQ(GDM::GetDungeonPowerUpGirlMaterialData(4), 0);
  EXPECT_EQ(GDM::GetDungeonPowerUpGirlMaterialData(0), 0);
}

class SubEvent : public TablesFixture {
 protected:
  // Base classes are constructed before members, so the fixture's world can already be used when
  // this controller is added.
  ProcessButton& ui = AddController();
  void SetUp() override {
    TablesFixture::SetUp();
    using C = GDM::rankingeventschdule_;
    auto& s = GDM::rankingeventschedule2;
    auto row = [&](int r, const char* start, const char* end, const char* tmpl, const char* pkg) {
      s.Set(r, Idx(C::index), std::to_string(r));
      s.Set(r, Idx(C::startdate), start);
      s.Set(r, Idx(C::enddate), end);
      s.Set(r, Idx(C::templateindex), tmpl);
      s.Set(r, Idx(C::dailyPackage), pkg);
    };
    row(1, "2026-03-01 00:00:00", "2026-03-05 00:00:00", "40", "1");
    // Row 2 starts exactly when row 1's extra day ends, and its dailyPackage is 0. The tests use
    // this to tell which of the two rows was chosen.
    row(2, "2026-03-06 00:00:00", "2026-03-09 00:00:00", "41", "0");
    Fill(GDM::subEventRotationPackage, {"1,40,77"});
  }
};

TEST_F(SubEvent, EntryCountsUntilADayAfterItsEnd) {
  struct Case {
    int64_t now;
    bool open;
    const char* row;
  };
  // Row 1 ends on 5 March at midnight, so it counts up to and including 6 March at midnight. Row 2
  // has started by then too, but row 1 still wins. One second later row 2 is chosen, and the
  // package is closed.
  const Case cases[] = {
      {devicetime::FromCivil(2026, 3, 3), true, "1"},
      {devicetime::FromCivil(2026, 3, 6), true, "1"},  // end + 1 day, included
      {devicetime::FromCivil(2026, 3, 6, 0, 0, 1), false, "2"},
  };
  for (const auto& c : cases) {
    FixedDeviceTime clock{c.now};
    EXPECT_EQ(GDM::IsOpenSubEventRotationPackage(), c.open) << c.row;
    // IsOpenSubEventRotationPackage stores the row it chose on the controller's running events, so
    // this must be read after the call.
    EXPECT_EQ(RunningEventsOf(ui).rankingeventschduleindex2, c.row);
  }
  // The loop ended on row 2, so template 40 is set by hand. The package row with 40 in its second
  // cell then yields 77.
  RunningEventsOf(ui).rankingeventindex2 = "40";
  EXPECT_EQ(GDM::GetSubEventRotationPackageStartBillingIndex(), "77");
}

TEST_F(SubEvent, NoEntryTodayKeepsTheLastOne) {
  FixedDeviceTime clock{devicetime::FromCivil(2026, 3, 2)};
  EXPECT_TRUE(GDM::IsOpenSubEventRotationPackage());
  // 1 April lies past both rows. The answer and template 40 remain from the first call, so the
  // test needs that call on 2 March to come first.
  clock.Set(devicetime::FromCivil(2026, 4, 1));
  EXPECT_TRUE(GDM::IsOpenSubEventRotationPackage());
  EXPECT_EQ(RunningEventsOf(ui).rankingeventindex2, "40");
}

class Talk : public TablesFixture {
 protected:
  ProcessButton& ui = AddController();
  void SetUp() override {
    TablesFixture::SetUp();
    // The red dot table is optional and must exist before Dot is used, since Dot dereferences it
    // without a check.
    PartOf<ProcessButtonRedPointPart>(ui).redpointinfo.emplace();
    Texts({{"GDM_MAINGIRL_TALK_LEGENDDUNGEON", "A"},
           {"GDM_MAINGIRL_TALK_PICNIC", "B"},
           {"GDM_MAINGIRL_TALK_DIMENTIONCRACK", "C"},
           {"GDM_MAINGIRL_TALK_PVPTOTAL", "P"},
           {"GDM_MAINGIRL_TALK_COFFEE", "K"}});
  }
  void Dot(ProcessButtonRedPointPart::redpointtype_ kind, bool on) { (*PartOf<ProcessButtonRedPointPart>(ui).redpointinfo)[Idx(kind)] = on; }
};

TEST_F(Talk, EventLinesRotateAndWrap) {
  using K = ProcessButtonRedPointPart::redpointtype_;
  Dot(K::LegendlDungeon, true);
  Dot(K::picnic, true);
  Dot(K::dimentionCrack, true);
  // Each call moves on to the next lit dot, and after the third it starts again at the first. The
  // position is kept between calls, so these lines cannot be reordered.
  EXPECT_EQ(GDM::getmaingirlEventMent(), "A");
  EXPECT_EQ(GDM::getmaingirlEventMent(), "B");
  EXPECT_EQ(GDM::getmaingirlEventMent(), "C");
  EXPECT_EQ(GDM::getmaingirlEventMent(), "A");
  EXPECT_EQ(GDM::getmaingirlEventMent(), "B");
  EXPECT_EQ(GDM::getmaingirlEventMent(), "C");
  // The last line was C, so the next call wraps to A even with the picnic dot switched off.
  Dot(K::picnic, false);
  EXPECT_EQ(GDM::getmaingirlEventMent(), "A");
}

TEST_F(Talk, SilentDuringATutorialOrWithoutRedDots) {
  using K = ProcessButtonRedPointPart::redpointtype_;
  Dot(K::LegendlDungeon, true);
  // The dot is already lit, so the tutorial alone silences the line.
  TutorialStateOf(ui).curtutorialtype = GDM::TutorialType_::hunting;
  EXPECT_EQ(GDM::getmaingirlEventMent(), "");
  TutorialStateOf(ui).curtutorialtype = GDM::TutorialType_::none;
  EXPECT_EQ(GDM::getSystemStringforReddot(Idx(K::LegendlDungeon)), "A");
  EXPECT_EQ(GDM::getSystemStringforReddot(Idx(K::picnic)), "");
  // The total PvP line needs a PvP count; without one there is none.
  Dot(K::pvpTotalRemain, true);
  // The dot is lit and the text P exists, so the absent count is what keeps the line away.
  EXPECT_EQ(GDM::getSystemStringforReddot(Idx(K::pvpTotalRemain)), "");
  PartOf<ProcessButtonRedPointPart>(ui).redpointinfo.reset();
  EXPECT_EQ(GDM::getSystemStringforReddot(Idx(K::LegendlDungeon)), "");
  // This comes last because ui refers to a part of the destroyed object and must not be used
  // afterwards. The lookup itself must cope without a controller.
  AsBehaviour(ui).object().destroy();
  EXPECT_EQ(GDM::getmaingirlEventMent(), "");
}

TEST_F(Talk, GeneralLinesAndParts) {
  Texts({{"GDM_MAINGIRL_TALK_01", "hello"}, {"GDM_MAINGIRL_TALK_11", "bye"}, {"SPLIT", "x$y"}});
  // Slot i takes the text numbered i + 1, so text 01 lands in slot 0 and text 11 in slot 10. Slot
  // 1 is filled although text 02 does not exist, whereas slot 11 is never set.
  GDM::SetMainGirlMent();
  EXPECT_EQ(GDM::maingirlment[0], "hello");
  EXPECT_EQ(GDM::maingirlment[1], "");
  EXPECT_EQ(GDM::maingirlment[10], "bye");
  EXPECT_FALSE(GDM::maingirlment[11].has_value());
  // Which part or line comes back is not fixed, so the loop checks 20 times that the result is one
  // of the allowed ones. The SPLIT text is cut at the dollar sign into x and y.
  for (int i = 0; i < 20; ++i) {
    std::string part = GDM::getMaingirlment_sys("SPLIT");
    EXPECT_TRUE(part == "x" || part == "y") << part;
    std::string line = GDM::getmaingirlment();
    EXPECT_TRUE(line == "hello" || line == "bye" || line.empty()) << line;
  }
  EXPECT_EQ(GDM::getMaingirlment_sys("NONE"), "");
}
