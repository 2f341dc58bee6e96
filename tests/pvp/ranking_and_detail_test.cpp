// Records 107 and 111 with their entry cells, and another player's detail popup.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/battle/game_manager_battle_part.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_access.h"
#include "game/net/reply_text.h"
#include "game/pvp/process_button_ranking_detail_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/ui_text.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"
#include "support/harness/reply_entry.h"
#include "support/ui_recorder.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using Tab = ProcessButtonCorePart::eMenuTap;
using GDM = GameDataManager;
using Int = playerinfo::ST_characterdata_int;
using test_support::ClickBindings;
using test_support::GridRows;

// A ranking entry of `fields` fields: girls 1-3 at fields 3-5, their levels, six items
// with levels, power 21, VIP 22, then whatever the optional triples hold.
struct Entry {
  // Thirty-three slots make field 32 the highest index. What the constructor doesn't set stays
  // empty: items 9 to 14, field 23, and the two triples at 27 to 29 and 30 to 32.
  std::vector<std::string> f = std::vector<std::string>(33, "");
  Entry() {
    f[0] = "Rival";
    f[1] = "1";
    f[2] = "1500";
    f[3] = "1", f[4] = "2", f[5] = "3";
    f[6] = "1", f[7] = "2", f[8] = "3";
    for (int i = 15; i <= 20; ++i) f[static_cast<size_t>(i)] = "0";
    f[21] = "3000000";
    f[22] = "4";
    f[24] = f[25] = f[26] = "0";
  }
  // Returns the entry itself so calls can be chained on a temporary. The index isn't checked, so
  // it must stay below 33.
  Entry& Set(size_t i, std::string v) {
    f[i] = std::move(v);
    return *this;
  }
  // Joins the first `fields` fields with '#' and no trailing separator, so one entry can be cut to
  // any record length. Text(27) ends with field 26, and a value set at 27 or later is then left
  // out. More than 33 would read past the vector.
  std::string Text(size_t fields) const {
    std::string out;
    for (size_t i = 0; i < fields; ++i) out += (i ? "#" : "") + f[i];
    return out;
  }
};

class RankingRecords : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    SettleRequests();
  }
  // Reads the object's own flag, so a hidden parent does not make this false. The path must exist,
  // because the result of find is used unchecked.
  static bool Shown(eng::Object* root, const std::string& path) { return root->find(path)->active_self(); }
  static std::string Text(eng::Object* root, const std::string& path) { return root->find<eng::ui::Label>(path)->text(); }
  static std::string SpriteOf(eng::Object* root, const std::string& path) {
    return root->find<eng::ui::Sprite>(path)->sprite_name();
  }
  // Null until the ranking screen has been opened, which the first test relies on to show that an
  // early row was dropped.
  eng::Object* Ranking() { return PartOf<ProcessButtonScreensPart>(ui()).rankingobj.get(); }
  eng::Object* Lobby(Tab tab) { return PartOf<ProcessButtonCorePart>(ui()).menuTapObj[static_cast<size_t>(tab)].get(); }
  eng::Object* Popup() { return PartOf<ProcessButtonScreensPart>(ui()).UserInfoDetail.get(); }
  eng::Object* Row(eng::Object* screen, size_t i) { return screen->find("ItemScrollview/Grid")->child(i); }
  // Handed out by reference, so reading a missing slot with [] inserts an empty string. Slots 1 to
  // 3 match the three girls in order.
  std::map<int32_t, std::string>& Enemy() { return PartOf<GameManagerBattlePart>(game()).EnemySlotGirlBorderInfo; }
  GridRows m_rows;
};

TEST_F(RankingRecords, TheLobbyRankingDrawsItsRowsMedalsAndPortraitCells) {
  // A row before the screen is dropped.
  test_support::ReceiveDataST(game(), "107,2," + Entry().Text(27));
  EXPECT_EQ(Ranking(), nullptr);

  // Friendship borders compare strictly: 3000 shows none, 3001 and 4000 show the first, 4001 shows
  // the second alone. Medals go to ranks 1 to 3, so both 4 and 0 must leave the medal hidden.
  struct Case {
    const char* rank;
    const char* friendship;
    bool medal, border3000, border4000;
  } cases[] = {
      {"1", "3000", true, false, false}, {"2", "3001", true, true, false}, {"3", "4000", true, true, false},
      {"4", "4001", false, false, true}, {"0", "", false, false, false},
  };
  std::string body = "107,1,";
  for (const Case& c : cases) {
    Entry e;
    // Girl 1 is blanked and girl 2 set to "0", two ways to be absent, while girl 3 gets id 2 and
    // level 2. Field 27 belongs to girl 1, so it must not light a border on girl 3, whose own
    // field 29 is empty.
    e.Set(1, c.rank).Set(27, c.friendship).Set(3, "").Set(4, "0").Set(5, "2").Set(8, "2").Set(0, "[b]Rival");
    // '$' separates records inside one reply, so the opening record 107,1 and all five rows arrive
    // together and the rows must follow it in order.
    body += "$107,2," + e.Text(30);
  }
  ASSERT_NE(test_support::ReceiveDataST(game(), body), ReplyBodyResult::failed);
  ASSERT_NE(Ranking(), nullptr);
  EXPECT_FALSE(Shown(Ranking(), "TabMyRank/TabMyRankOff")) << "the my-rank tab is the chosen one";
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.rank);
    eng::Object* row = Row(Ranking(), i);
    EXPECT_EQ(Shown(row, "Number/Class"), c.medal);
    EXPECT_EQ(Shown(row, "Profile/Mask (2)/FriendlyBorder/Friendly3000"), false) << "girl 3's friendship is empty";
    // The opening bracket of a name is escaped to "[[]", so the label prints "[b]" as text instead
    // of taking it as markup.
    EXPECT_EQ(Text(row, "Profile/Label"), "[[]b]Rival");
  }
  // The friendship of girl 1 sits in field 27, but girl 1 is absent ("") here: check girl 3.
  eng::Object* row = Row(Ranking(), 0);
  EXPECT_FALSE(Shown(row, "Profile/Mask/Texture")) << "girl id \"\" is no girl";
  EXPECT_FALSE(Shown(row, "Profile/Mask (1)/ClassBorder")) << "girl id \"0\" is no girl";
  EXPECT_TRUE(Shown(row, "Profile/Mask (2)/ClassBorder"));
  EXPECT_EQ(Text(row, "Profile/Mask (2)/level"), "+2");
  EXPECT_EQ(SpriteOf(row, "Profile/Mask (2)/Star"), "Star2");

  // The borders by friendship, on a present girl 1.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.friendship);
    // Every pass sends 107,0 ahead of its row, which has to start the list afresh: the row checked
    // is child 0 each time. Text(30) is the shortest cut that carries the friendship triple.
    test_support::ReceiveDataST(game(), "107,0,$107,2," + Entry().Set(27, c.friendship).Text(30));
    eng::Object* only = Row(Ranking(), 0);
    EXPECT_EQ(Shown(only, "Profile/Mask/FriendlyBorder/Friendly3000"), c.border3000);
    EXPECT_EQ(Shown(only, "Profile/Mask/FriendlyBorder/Friendly4000"), c.border4000);
    EXPECT_EQ(Text(only, "Profile/Mask/level"), "") << "level 1";
  }
  // A rank that is no number fails the record.
  EXPECT_EQ(test_support::ReceiveDataST(game(), "107,2," + Entry().Set(1, "x").Text(23)),
            ReplyBodyResult::failed);
  // The record above was cut at 23 fields, long enough to be whole, so its failure comes from the
  // rank alone. This one ends at field 21 and fails for lacking the VIP field.
  EXPECT_EQ(test_support::ReceiveDataST(game(), "107,2," + Entry().Text(22)), ReplyBodyResult::failed);
}

TEST_F(RankingRecords, TheOwnEntryDrawsItsEquipmentByBigtype) {
  using C = GDM::itemTemplate_;
  // The bigtype picks the frame: 6 gives Tier5, 7 gives Tier4 and 17 gives Tier8 without a star.
  // Types 8 and 16 draw a break star numbered bigtype minus 8, hence Star0 and Star8.
  m_rows.Fill(GDM::itemTemplate, {GridRows::Row("1", C::max, {{C::bigtype, "6"}, {C::profile_src, "i1"}}),
                                  GridRows::Row("2", C::max, {{C::bigtype, "7"}}), GridRows::Row("3", C::max, {{C::bigtype, "8"}}),
                                  GridRows::Row("4", C::max, {{C::bigtype, "16"}}), GridRows::Row("5", C::max, {{C::bigtype, "17"}})});
  Entry e;
  // Item ids 1 to 5 go into fields 9 to 13. Field 14 stays empty, so the sixth cell must fall back
  // to the "Slot" sprite with its level hidden.
  for (int n = 0; n < 5; ++n) e.Set(9 + static_cast<size_t>(n), std::to_string(n + 1));
  // Levels sit six fields after their items, so field 15 belongs to the item in field 9 and shows
  // as "+3".
  e.Set(15, "3");
  test_support::ReceiveDataST(game(), "107,0,$107,3," + e.Text(27));
  eng::Object* list = Ranking()->find("MyInfo/List");
  EXPECT_TRUE(Shown(list, "Item (1)/ItemBorder/Tier5"));
  EXPECT_EQ(SpriteOf(list, "Item (1)"), "i1");
  EXPECT_EQ(Text(list, "Item (1)/level"), "+3");
  EXPECT_TRUE(Shown(list, "Item (2)/ItemBorder/Tier4"));
  EXPECT_EQ(SpriteOf(list, "Item (3)/BreakStar"), "11star1_Star0");
  EXPECT_EQ(SpriteOf(list, "Item (4)/BreakStar"), "11star1_Star8");
  EXPECT_TRUE(Shown(list, "Item (5)/ItemBorder/Tier8"));
  EXPECT_FALSE(Shown(list, "Item (5)/BreakStar"));
  EXPECT_EQ(SpriteOf(list, "Item (6)"), "Slot");
  EXPECT_FALSE(Shown(list, "Item (6)/level"));
}

TEST_F(RankingRecords, PvpRankingMarkersLandWithTheLobbyClosedAndRatesRoundDown) {
  // No lobby open: the markers still replace the look-up.
  test_support::ReceiveDataST(game(), "111,2," + Entry().Text(27) + "`4000`3000&Skillmax`1800");
  EXPECT_EQ(Enemy()[1], "4000");
  EXPECT_EQ(Enemy()[2], "3000&Skillmax");
  EXPECT_EQ(Enemy()[3], "1800");
  // Two markers are malformed and change nothing.
  test_support::ReceiveDataST(game(), "111,5," + Entry().Text(27) + "`0`0");
  EXPECT_EQ(Enemy()[1], "4000");

  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::pvplobby, "");
  step(2);
  eng::Object* lobby = Lobby(Tab::pvp);
  ASSERT_NE(lobby, nullptr);
  Player(game()).Data_int[Int::pvpwincount] = 7;
  Player(game()).Data_int[Int::pvplosecount] = 3;
  // These records bring no markers, so the row is drawn from the values stored earlier. A marker
  // names its border outright: 4000 gives Friendly4000, whereas a friendship of 4000 would still
  // give Friendly3000.
  test_support::ReceiveDataST(game(), "111,1,$111,2," + Entry().Text(27) + "$111,3," + Entry().Text(27));
  eng::Object* row = Row(lobby, 0);
  EXPECT_TRUE(Shown(row, "Profile/Mask/FriendlyBorder/Friendly4000")) << "the earlier record's tiers";
  EXPECT_TRUE(Shown(row, "Profile/Mask (1)/FriendlyBorder/Friendly3000"));
  EXPECT_FALSE(Shown(row, "Profile/Mask (2)/FriendlyBorder/Friendly3000"));
  // Seven wins out of 7 + 3 fights give 70 percent.
  EXPECT_EQ(Text(lobby, "Info/Winpercentvalue"), "70%");
  EXPECT_EQ(Text(lobby, "Info/WinNumbervalue"), "7");
  // With no fights at all the total is zero, and the rate must come out as 0% rather than divide
  // by it.
  Player(game()).Data_int[Int::pvpwincount] = 0;
  Player(game()).Data_int[Int::pvplosecount] = 0;
  test_support::ReceiveDataST(game(), "111,3," + Entry().Text(27));
  EXPECT_EQ(Text(lobby, "Info/Winpercentvalue"), "0%");

  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::pvpTotalLobby, "");
  step(2);
  eng::Object* total = Lobby(Tab::pvpTotal);
  ASSERT_NE(total, nullptr);
  // The overall record carries its own counts in field 30 as wins*losses. Two of three is 66.67
  // percent, cut down to 66.
  test_support::ReceiveDataST(game(), "111,6," + Entry().Text(30) + "#2*1");
  EXPECT_EQ(Text(total, "Info/Winpercentvalue"), "66%");
  EXPECT_EQ(Text(total, "Info/LoseNumbervalue"), "1");
  // A cross-server row hands the popup its friendship in fields 30 to 32, padded to 30
  // first; a missing girl 2 gives the empty value.
  const std::string entry = Entry().Set(4, "").Text(27);
  test_support::ReceiveDataST(game(), "111,4,$111,5," + entry + "`3000`0`4000");
  // Markers are turned into friendship one above their threshold, 3000 into 3001 and 4000 into
  // 4001, because the popup compares strictly. The four '#' skip the empty fields 27 to 29. The
  // flag true tells the popup that friendship comes last.
  EXPECT_EQ(ClickBindings(Row(total, 0)->find("ChangeButton")),
            "OnUserInfoDetail(text \"" + entry + "####3001##4001\", bool true, text \"\")");
}

class DetailPopup : public RankingRecords {
 protected:
  void SetUp() override {
    RankingRecords::SetUp();
    using A = GDM::AccessoryTemplate_;
    std::vector<std::string> rows;
    // Each icon is named after its row id, so a sprite name such as "acc5" proves which accessory
    // was looked up.
    for (int i = 1; i <= 7; ++i) rows.push_back(GridRows::Row(std::to_string(i), A::Max, {{A::icon, "acc" + std::to_string(i)}}));
    m_rows.Fill(GDM::AccessoryTemplate, rows);
  }
};

// Whole lengths are 23 or 24 fields, then full triples up to 27, 30 and 33. Lengths 25, 26, 28 and
// 32 stop inside a triple and must open nothing.
TEST_F(DetailPopup, EveryWholeRecordLengthOpensAndACutTripleDoesNot) {
  struct Case {
    size_t fields;
    bool opens;
  } cases[] = {{22, false}, {23, true}, {24, true}, {25, false}, {26, false}, {27, true},
               {28, false}, {30, true}, {32, false}, {33, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    // The previous popup has to be gone before the call, or a length that opens nothing would
    // appear to pass or fail on the old one.
    if (eng::Object* old = Popup()) old->destroy();
    step();
    // With the flag false, friendship is read from 27 to 29 and accessories from 30 to 32, the
    // reverse of the cross-server order.
    PartOf<ProcessButtonRankingDetailPart>(ui()).OnUserInfoDetail(Entry().Set(27, "4001").Set(30, "5_2").Text(c.fields), false, "S2");
    EXPECT_EQ(Popup() != nullptr, c.opens);
    // Nothing is left to inspect when no popup came up, and the lookups below would go through a
    // null pointer.
    if (Popup() == nullptr) continue;
    eng::Object* girl1 = Popup()->find("ItemList/Profile/Girl1");
    EXPECT_EQ(Shown(girl1, "FriendlyBorder/Friendly4000"), c.fields >= 30) << "friendship from 28 fields on";
    EXPECT_EQ(SpriteOf(Popup(), "ItemList/AccessoryGrid1/Accessory1"), c.fields >= 33 ? "acc5" : "Slot");
    EXPECT_EQ(Text(Popup(), "UserServer"), "S2");
  }
}

TEST_F(DetailPopup, TheCrossServerOrderSwapsFriendshipAndAccessories) {
  struct Case {
    const char* friendship;
    bool border3000, border4000;
  } cases[] = {{"3000", false, false}, {"3001", true, false}, {"4000", true, false}, {"4001", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.friendship);
    // true: accessories in 27 to 29, friendship in 30 to 32.
    const std::string data = Entry().Set(0, "[u]Rival").Set(27, "5_1*7_3").Set(30, c.friendship).Text(33);
    PartOf<ProcessButtonRankingDetailPart>(ui()).OnUserInfoDetail(data, true, "0");
    // The popup is not destroyed between cases, so it is fetched again after each call, which has
    // to show the new data even with one already open.
    eng::Object* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Text(popup, "UserId"), "[[]u]Rival");
    EXPECT_EQ(Text(popup, "PowerScore"), "3,000,000");
    eng::Object* girl1 = popup->find("ItemList/Profile/Girl1");
    EXPECT_EQ(Shown(girl1, "FriendlyBorder/Friendly3000"), c.border3000);
    EXPECT_EQ(Shown(girl1, "FriendlyBorder/Friendly4000"), c.border4000);
    eng::Object* grid = popup->find("ItemList/AccessoryGrid1");
    EXPECT_EQ(SpriteOf(grid, "Accessory1"), "acc5");
    EXPECT_EQ(Text(grid, "Accessory1/level"), "");
    EXPECT_EQ(SpriteOf(grid, "Accessory2"), "acc7");
    EXPECT_EQ(Text(grid, "Accessory2/level"), "+3");
    EXPECT_EQ(ClickBindings(grid->find("Accessory2")), "OpenAccessoryDetailPopup(text \"7\", int32 3)");
  }
}

}  // namespace
