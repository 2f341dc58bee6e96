/*
 * Drives the legend dungeon's event store, equipment store, external shop, ranking tabs and reward
 * window through clicks and direct calls. A case compares what the player sees with the packets
 * sent and, for the event store, with the marks kept in the settings. Most cases call Own and
 * Enter first; the external shop works on an instance made without entering a dungeon. Requests
 * are settled before the packets they produce are read, and from_ is moved forward where a case
 * wants just the newest ones. Products are numbered from 1 on screen but from 0 in packets and
 * stored marks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/lookup_miss.h"
#include "engine/services/settings_store.h"
#include "game/net/file_manager.h"
#include "game/net/game_platform.h"
#include "tests/battle_boss/legend_stage.h"

namespace {

using namespace legend_test;
using Reward = GameDataManager::LegendGirlDungeonRankReward_;

class LegendStoreRankTest : public LegendDungeonTest {
 protected:
  // Adds the texts for the limits and rank bands to those of the base fixture, so the expected
  // labels below are built from these strings.
  void SetUp() override {
    LegendDungeonTest::SetUp();
    for (auto [key, text] : {std::pair{"BTF_TEXT_0023", "{0} left"}, std::pair{"BTF_TEXT_0026", "th"},
                             std::pair{"BTF_TEXT_0027", " to "}}) {
      TextManager::Instance().stringTable[key] = {text, text, text, text};
    }
    // Server and user id form the prefix of the settings key that Stored reads, "s1_u1_".
    FileManager::ServerID = "s1";
    FileManager::id = "u1";
    // The equipment prices are paid in gems, or money for the training kinds.
    using Slot = playerinfo::ST_characterdata_int;
    for (Slot s : {Slot::money, Slot::DimentionGemStone, Slot::DarkGemStone}) Player(game()).Data_int[s] = 1'000'000;
  }

  std::string Stored() { return GamePlatform::settings->get_text("s1_u1_LegendDungeonBuyItem"); }
  eng::Object* Product(int n) { return Field("EventStore/Grid/Product" + std::to_string(n)); }
  // Takes the on-screen number, so Marked(2) tells whether the product stored as 1 is marked.
  bool Marked(int n) { return Product(n)->find("Button/CheckBG/CheckOn")->active_self(); }
  void ClickInPane(const std::string& path) { click("UI Root/base/LegendDungeonPvp/" + path); }

  // The rank text and the reward needlevels of the rows of a reward window's list.
  std::vector<std::string> Rows(eng::Object* window, const std::string& grid) {
    // A row becomes its rank text, a colon and one bracket per reward slot, as in "4 to
    // 10th:[5][3]". A slot that shows no number gives "[]", so the slot count stays visible in the
    // result.
    std::vector<std::string> out;
    eng::Object* list = window->find(grid);
    for (size_t i = 0; i < list->child_count(); ++i) {
      eng::Object* row = list->child(i);
      std::string line = row->find<eng::ui::Label>("st")->text() + ":";
      for (const char* g : {"Grid", "Grid2"}) {
        // Rows without a second list give null here, which the loop condition turns into no slots.
        eng::Object* slots = eng::probe(*row, g);  // the guild rows have a second list
        for (size_t k = 0; slots != nullptr && k < slots->child_count(); ++k) {
          line += "[" + slots->child(k)->find<eng::ui::Label>("needlevel")->text() + "]";
        }
      }
      out.push_back(line);
    }
    return out;
  }
};

TEST_F(LegendStoreRankTest, TheEventStoreShowsLimitsAndRemembersItsMarksAsProductNumbers) {
  Own({{40, 40, "7", "2"}});
  // Limits 3, 2, 2, 2 from the fixture; bought 2, 0, 1, 0.
  Legend& b = Enter(1, UserData("", 0, "0*0*0*0", "2*0*1*0"));
  // Three stored pieces, of which just "1" names one of the products 0 to 3. It has to be in place
  // before the store opens, since opening is what reads the marks.
  ASSERT_TRUE(GamePlatform::settings->set_text("s1_u1_LegendDungeonBuyItem", "7#x#1#"));
  b.OnClickOpenShop(1);
  EXPECT_TRUE(Shown("EventStore"));
  std::vector<std::string> limits;
  for (int n = 1; n <= 4; ++n) limits.push_back(Product(n)->find<eng::ui::Label>("limit")->text());
  // Products 2 to 4 show limit minus bought: 2 - 0, 2 - 1 and 2 - 0. The first has 3 - 2 = 1 but
  // shows 0.
  EXPECT_EQ(limits, (std::vector<std::string>{"0 left", "2 left", "1 left", "2 left"}))
      << "the first product shows one less, as recorded";
  EXPECT_EQ(b.BuyItemCheckIndex, (std::list<std::string>{"1"})) << "stored pieces that are no product stay out";
  EXPECT_TRUE(Marked(2));
  EXPECT_TRUE(Shown("EventStore/Grid/Product1/Button/LegendDungeon1"));
  EXPECT_EQ(Product(1)->find<eng::ui::Label>("Button/price")->text(), "100");

  SettleRequests();
  ClickInPane("EventStore/Grid/Product2/Button/CheckBG");  // unmark 1
  ClickInPane("EventStore/Grid/Product3/Button/CheckBG");
  ClickInPane("EventStore/Grid/Product1/Button/CheckBG");
  // Marks are kept in the order they were set, not sorted: 1 was removed, then 2 and 0 were added.
  // Each ends in '#', the last one too.
  EXPECT_EQ(Stored(), "2#0#");
  b.OnClickBuyAllitemOK();
  SettleRequests();
  // Buying all sends the stored text as it stands, with its closing '#'.
  EXPECT_EQ(Sent("250,").back(), "250,1,1,2#0#");
  ClickInPane("EventStore/Grid/Product3/Button/CheckBG");
  EXPECT_EQ(Stored(), "0#");
  EXPECT_FALSE(Marked(3));

  // The same button sends different packets depending on the mark: 250 for marked product 1 and 63
  // for unmarked product 2. Both name the product by its zero-based number.
  ClickInPane("EventStore/Grid/Product1/Button");
  SettleRequests();
  EXPECT_EQ(Sent("250,").back(), "250,1,1,0") << "a marked product alone, without '#'";
  ClickInPane("EventStore/Grid/Product2/Button");
  SettleRequests();
  EXPECT_EQ(Sent("63,").back(), "63,1,1,1");

  ClickInPane("EventStore/Grid/Product1/Button/CheckBG");
  EXPECT_EQ(Stored(), "");
  // The count is taken before the call because earlier 250 packets are still in the log; an
  // unchanged count proves that nothing new went out.
  const size_t sent = Sent("250,").size();
  b.OnClickBuyAllitemOK();
  EXPECT_EQ(Sent("250,").size(), sent) << "nothing marked: a message instead";
  EXPECT_NE(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get(), nullptr);
}

TEST_F(LegendStoreRankTest, TheTrainingStoreUsesItsBaseItemsAndTheEquipmentIsBoughtAfterYes) {
  Own({{40, 40, "7", "3"}});
  Legend& b = Enter(8);
  b.OnClickOpenShop(1);
  // Checking all six frames shows that the price frame of kind 2 is on and the others are off.
  // Kind 8 is the training form of kind 2 and borrows its look.
  for (int frame = 1; frame <= 6; ++frame) {
    EXPECT_EQ(Shown("EventStore/Grid/Product1/Button/LegendDungeon" + std::to_string(frame)), frame == 2) << frame;
  }
  b.OnClickCloseShop(1);
  EXPECT_FALSE(Shown("EventStore"));

  b.OnClickOpenShop(2);
  EXPECT_TRUE(Shown("ItemStore"));
  ClickInPane("ItemStore/Grid/Product2/Button");
  // Read before Yes is clicked, to show that the first click alone sends nothing. The later packet
  // names kind 8 itself, not its base kind, and gives Product2 as 1.
  EXPECT_TRUE(Sent("64,").empty()) << "the equipment asks first";
  step(2);
  click("UI Root/base/SearchWindow/Yes");
  advance(0.5f);
  SettleRequests();
  EXPECT_EQ(Sent("64,"), (std::vector<std::string>{"64,8,2,1"}));
}

TEST_F(LegendStoreRankTest, TheExternalShopOpensOnceAndNamesOnlyDungeonKinds) {
  // No dungeon is entered here, so from_ keeps its initial 0 and Sent reads the whole request log.
  Legend* b = Legend::Ensure();
  ASSERT_NE(b, nullptr);
  b->OpenItemStore(2);
  // The plain pointer is kept for comparison: opening the same store again must leave this very
  // object in place instead of building a second window.
  eng::Object* shop = b->DungeonStoreObj.get();
  ASSERT_NE(shop, nullptr);
  b->OpenItemStore(2);
  EXPECT_EQ(b->DungeonStoreObj.get(), shop) << "redrawn in place";
  EXPECT_EQ(Idx(b->ExternalShopDungeonType), 2);
  b->OnClickBuyExternalShopItem(2, 0);
  step(2);
  click("UI Root/base/SearchWindow/Yes");
  advance(0.5f);
  SettleRequests();
  EXPECT_EQ(Sent("95,"), (std::vector<std::string>{"95,2,2,0"}));
  b->OnClickCloseExternalShop();
  step(1);
  EXPECT_FALSE(b->DungeonStoreObj.alive());
  b->OpenItemStore(8);
  ASSERT_TRUE(b->DungeonStoreObj.alive()) << "a training kind opens its base kind's window";
  EXPECT_EQ(b->DungeonStoreObj.get()->name(), "ItemStore2");
  b->OnClickCloseExternalShop();
  // The previous window is closed first, so a live object after this call could only come from
  // kind 12, which opens nothing and logs a warning.
  b->OpenItemStore(12);
  EXPECT_FALSE(b->DungeonStoreObj.alive());
  EXPECT_TRUE(logged(eng::LogLevel::warning, "store of kind 12"));
}

// The total switch matters for tab 1 alone, where it sends 310 instead of 61; tab 2 sends 62
// either way. Tab 3 sends nothing, yet it still becomes the current tab.
TEST_F(LegendStoreRankTest, TheRankButtonsAskForTheirRankingAndKeepTheTab) {
  Own({{50, 50, "7", "1", "6"}});
  Legend& b = Enter(4);
  struct Case {
    int32_t type;
    bool total;
    std::string sent;
  };
  SettleRequests();
  for (const Case& c : std::vector<Case>{{1, true, "310,4,1,"}, {2, true, "62,4,1,"}, {1, false, "61,4,1,"},
                                         {2, false, "62,4,1,"}, {3, false, ""}}) {
    // Moved for every row, so that a click sending nothing gives an empty list and not the packet
    // of the row before.
    from_ = RequestCount();
    b.OnClickRank(c.type, c.total);
    SettleRequests();
    const std::vector<std::string> sent = SentTotalpackets(from_);
    EXPECT_EQ(sent.empty() ? std::string() : sent.back(), c.sent) << c.type << " " << c.total;
    EXPECT_EQ(b.CurrentRankTab, c.type);
  }
}

TEST_F(LegendStoreRankTest, TheRankRewardWindowListsTheBandsOfItsTypeAndTab) {
  auto& t = GameDataManager::LegendGirlDungeonRankReward;
  // Writes one reward band with different values per receiver, so the lists can be told apart: 1
  // and 2 for the user, 5 for the master and 3 for the member. Start and end may be equal, which
  // gives a single rank in the row text.
  const auto band = [&](int32_t row, const char* type, const char* start, const char* end) {
    tables_.Cell(t, row, Reward::Index, std::to_string(row));
    tables_.Cell(t, row, Reward::DungeonType, type);
    tables_.Cell(t, row, Reward::StartRank, start);
    tables_.Cell(t, row, Reward::EndRank, end);
    tables_.Cell(t, row, Reward::UserRewardType1, "1");
    tables_.Cell(t, row, Reward::UserRewardValue1, "1");
    tables_.Cell(t, row, Reward::UserRewardType2, "1");
    tables_.Cell(t, row, Reward::UserRewardValue2, "2");
    tables_.Cell(t, row, Reward::MasterRewardType1, "1");
    tables_.Cell(t, row, Reward::MasterRewardValue1, "5");
    tables_.Cell(t, row, Reward::MemberRewardType1, "1");
    tables_.Cell(t, row, Reward::MemberRewardValue1, "3");
  };
  band(1, "1", "1", "1");
  band(2, "1", "4", "10");
  band(3, "2", "1", "3");
  // The bands are applied before the dungeon is entered and the reward window reads them.
  tables_.Apply();
  Own({{40, 40, "7", "2"}});
  Legend& b = Enter(1);
  // Selects the guild tab first, because the reward window opens on whichever tab is current.
  b.OnClickRank(2, false);
  SettleRequests();
  from_ = RequestCount();
  b.OpenRankRewardWindow();
  SettleRequests();
  eng::Object* window = b.RankRewardObj.get();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->find("NormalScroll/Grid")->active_self()) << "the guild tab was current";
  // Bands 1 and 2 belong to type 1 and appear; band 3 has type 2 and is left out. Equal ends give
  // "1th", different ones "4 to 10th", and the two brackets hold the master and member values.
  EXPECT_EQ(Rows(window, "NormalScroll/Grid2"), (std::vector<std::string>{"1th:[5][3]", "4 to 10th:[5][3]"}));
  EXPECT_EQ(SentTotalpackets(from_), (std::vector<std::string>{"62,1,2,"}));
  // Taken before clicking the tab already shown, so that both a repeated request and a click sound
  // would be noticed.
  const size_t sounds = Sounds().size();
  b.OnClickRankReward(2, false, Kind::None);
  EXPECT_EQ(SentTotalpackets(from_).size(), 1u) << "the current tab does nothing";
  EXPECT_EQ(Sounds().size(), sounds);
  b.OnClickRankReward(1, false, Kind::None);
  SettleRequests();
  EXPECT_EQ(Rows(window, "NormalScroll/Grid"), (std::vector<std::string>{"1th:[][2]", "4 to 10th:[][2]"}))
      << "a goods value of 1 shows no number";
  EXPECT_EQ(SentTotalpackets(from_).back(), "61,1,2,");

  b.CloseRankRewardWindow();
  // Opened for type 2 while the dungeon in play is type 1, so band 3 now appears alone. The last
  // packet is still the one from the tab click above.
  b.OpenRankRewardWindowOutside(2);
  window = b.RankRewardObj.get();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Rows(window, "NormalScroll/Grid"), (std::vector<std::string>{"1 to 3th:[][2]"}))
      << "only the rows of the window's type";
  EXPECT_EQ(SentTotalpackets(from_).back(), "61,1,2,") << "the outside window asks for nothing";
}

TEST_F(LegendStoreRankTest, TheExplanationPanelFollowsTheTypeAndExitResetsTheScreenState) {
  Own({{40, 40, "7", "2"}});
  Legend& b = Enter(7);
  b.OnClickExplain(true, Kind::DimensionTrain);
  EXPECT_TRUE(Shown("OnOff3"));
  b.OnClickExplain(false, Kind::DimensionTrain);
  EXPECT_FALSE(Shown("OnOff3"));
  // Kind::None selects a different panel from the training kind, even though the dungeon in play
  // is kind 7.
  b.OnClickExplain(true, Kind::None);
  EXPECT_TRUE(Shown("OnOff2"));
  // These three are set by hand to values other than their resting ones, so the checks after the
  // exit prove a real reset.
  b.CurrentRankTab = 2;
  b.isOneKilling = true;
  b.OnKillCount = 1;
  b.OnClickExit();
  EXPECT_EQ(b.CurrentRankTab, 1);
  EXPECT_FALSE(b.isOneKilling) << "an unanswered one-kill does not block the next visit";
  EXPECT_EQ(b.OnKillCount, 0);
  EXPECT_FALSE(b.DungeonObj.alive());
}

}  // namespace
