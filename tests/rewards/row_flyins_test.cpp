#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/client/sound/sound_type.h"
#include "game/net/game_manager_access.h"
#include "game/shop/purchase_event.h"
#include "game/stage/process_button_class.h"
#include "game/ui/reaction_reward_steps.h"
#include "rewards/rewards_fixture.h"

namespace {

using R = ReplyBodyResult;
using Lines = std::vector<std::string>;
using Tap = ProcessButton::eMenuTap;
using GDM = GameDataManager;
using test_support::GridRows;

using Open = std::function<void(ProcessButton&, eng::Object&)>;

Open Tab(Tap tab) {
  return [tab](ProcessButton& ui, eng::Object& s) { ui.menuTapObj[static_cast<std::size_t>(tab)] = s.handle(); };
}
Open Package(PurchaseEvent kind) {
  return [kind](ProcessButton& ui, eng::Object& s) {
    if (!ui.PurchaseEventArray) ui.PurchaseEventArray.emplace();
    (*ui.PurchaseEventArray)[static_cast<std::size_t>(kind)] = s.handle();
  };
}
#define GC_SCREEN(field) [](ProcessButton& ui, eng::Object& s) { ui.field = s.handle(); }

class RowFlyIns : public RewardsFixture {};

// Each row fly-in lands on the one object its walk names, with the goods icon, the amount
// and the size the value gives it; the rows beside it stay bare.
TEST_F(RowFlyIns, EachValueLandsOnItsTarget) {
  struct Row {
    const char* data;
    Open open;
    std::vector<std::string> paths;
    const char* target;
    Lines flyIns;
  };
  const std::string pant = "RealPantWindow/RealPantScrollview/RealpantList/";
  const std::string pantB = pant + "b/itemslot_items_4", pantA = pant + "a/itemslot_items_0";
  const Row rows[] = {
      {"10,2#3#500#1", GC_SCREEN(dailypackageobj),
       {"NormalScroll/Grid2/a/Grid/s0", "NormalScroll/Grid2/b/Grid/s0", "NormalScroll/Grid2/b/Grid/s1"},
       "NormalScroll/Grid2/b/Grid/s1", {"icon_ticket + 500 big"}},
      {"8,0#5#0", GC_SCREEN(rankingeventplayobj), {"EventStore/CurrentDia"}, "EventStore/CurrentDia", {"icon_dia 0"}},
      {"8,0#5#-3", GC_SCREEN(rankingeventplayobj), {"EventStore/CurrentDia"}, "EventStore/CurrentDia", {"icon_dia -3"}},
      {"11,4#1#20", GC_SCREEN(date), {"Tab/GageBack/Grid/pivot3button", "Tab/GageBack/Grid/pivot4button"},
       "Tab/GageBack/Grid/pivot4button", {"icon_gold + 20"}},
      {"12,2#1#7", Tab(Tap::dailyReward), {"SelectScrollView/Grid/a/Rewardarea", "SelectScrollView/Grid/b/Rewardarea"},
       "SelectScrollView/Grid/b/Rewardarea", {"icon_gold + 7"}},
      {"26,2#3#1#4", Package(PurchaseEvent::RealPantiPackage), {pant + "a/itemslot_items_4", pant + "b/itemslot_items_4"},
       pantB.c_str(), {"icon_ticket + 1"}},
      {"40,1#3#2#0", Package(PurchaseEvent::CopperPantiPackage), {pant + "a/itemslot_items_0"},
       pantA.c_str(), {"icon_ticket + 2"}},
      // Counted from 0: row 0 is the first row.
      {"27,0#1#10#2", GC_SCREEN(PeriodEventDetailObj),
       {"Contents/Scroll View/Grid/a/GridItem/s0", "Contents/Scroll View/Grid/a/GridItem/s1",
        "Contents/Scroll View/Grid/a/GridItem/s2"},
       "Contents/Scroll View/Grid/a/GridItem/s2", {"icon_gold + 10 big"}},
      {"28,0#3#2", GC_SCREEN(ChatObj), {"Input/Sprite"}, "Input/Sprite", {"icon_ticket + 2 big"}},
      {"34,9#1#5", GC_SCREEN(MysteryDungeonEventStore), {"MysteryStoreScrollView/Grid/a/Icon",
       "MysteryStoreScrollView/Grid/b/Icon"}, "MysteryStoreScrollView/Grid/a/Icon", {"icon_gold + 5"}},
      {"42,0#1#5#1", GC_SCREEN(attendanceRewardObj), {"ItemGrid/a", "ItemGrid/b"}, "ItemGrid/b", {"icon_gold + 5 big"}},
      {"48,1#1#5", GC_SCREEN(guildstoreobj), {"Scroll/Grid/a/ProductImage"}, "Scroll/Grid/a/ProductImage",
       {"icon_gold + 5"}},
      // Girlfriend goods show nothing in the guild store.
      {"48,1#24#5", GC_SCREEN(guildstoreobj), {"Scroll/Grid/a/ProductImage"}, "Scroll/Grid/a/ProductImage", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.data);
    eng::Object& screen = Screen("Screen", row.paths);
    row.open(ui(), screen);
    EXPECT_EQ(Apply(std::string("119,") + row.data), R::completed);
    for (const std::string& path : row.paths) {
      EXPECT_EQ(FlyIns(At(screen, path)), path == row.target ? row.flyIns : Lines{}) << path;
    }
    screen.destroy();
  }
}

TEST_F(RowFlyIns, ThePivotFlyInPlaysItsSound) {
  eng::Object& screen = Screen("Date", {"Tab/GageBack/Grid/pivot2button"});
  ui().date = screen.handle();
  RecordSounds();
  EXPECT_EQ(Apply("119,11,2#1#20"), R::completed);
  EXPECT_EQ(Sounds(), std::vector<int32_t>{static_cast<int32_t>(SoundType::Ddororong01)});
}

// Values past the list are skipped; bad Data fails the body even with the screen closed;
// a closed screen or a path its template lacks only ends the record's work.
TEST_F(RowFlyIns, SkipsAndFailures) {
  eng::Object& screen = Screen("Package", {"NormalScroll/Grid2/a/Grid/s0"});
  struct Row {
    const char* body;
    bool open;
    R result;
  };
  const Row rows[] = {
      {"119,51,1#1#1#0", true, R::completed},   {"119,99,1#1#1#0", true, R::completed},
      {"119,-1,1#1#1#0", true, R::completed},   {"119,x,1#1#1#0", true, R::failed},
      {"119,25,", true, R::completed},          {"119,10,1#1#1#0", false, R::endedEarly},
      {"119,10,1#1", false, R::failed},         {"119,10,1#1#x#0", false, R::failed},
      {"119,10,9#1#1#0", true, R::failed},      {"119,10,1#1#1#3", true, R::failed},
      {"119,10,0#1#1#0", true, R::failed},      {"119,2,1#1#1#0", true, R::endedEarly},
      {"119,24,1#1#1#0", true, R::endedEarly},  {"119,12,1#1#1", false, R::endedEarly},
  };
  for (const Row& row : rows) {
    ui().dailypackageobj = row.open ? screen.handle() : eng::Handle<eng::Object>{};
    EXPECT_EQ(Apply(row.body), row.result) << row.body;
    EXPECT_EQ(FlyIns(At(screen, "NormalScroll/Grid2/a/Grid/s0")), Lines{}) << row.body;
  }
}

// A failed record stops the body: the slot record after it is not applied.
TEST_F(RowFlyIns, MixedBodiesApplyWhole) {
  eng::Object& screen = Screen("Chat", {"Input/Sprite"});
  ui().ChatObj = screen.handle();
  EXPECT_EQ(Apply("119,28,0#3#2$0,62,777$119,28,0#1#4"), R::completed);
  EXPECT_EQ(Player(game()).Data_int[62], 777);
  EXPECT_EQ(FlyIns(At(screen, "Input/Sprite")), (Lines{"icon_ticket + 2 big", "icon_gold + 4 big"}));
  EXPECT_EQ(Apply("119,28,0#3$0,62,5"), R::failed);
  EXPECT_EQ(Player(game()).Data_int[62], 777);
}

// The daily store's item index: rows of the other tab with the same type, counted back to
// the first row of another type, are left out.
TEST_F(RowFlyIns, DailyStoreItemIndex) {
  using C = GDM::dailystore_;
  auto row = [](const char* id, const char* type, const char* tab, const char* index) {
    return GridRows::Row(id, C::max, {{C::type, type}, {C::tabtype, tab}, {C::typeindex, index}});
  };
  m_rows.Fill(GDM::dailystore, {row("1", "1", "1", "1"), row("2", "1", "2", "2"), row("3", "1", "1", "3"),
                                row("4", "2", "1", "1"), row("5", "2", "2", "4"), row("6", "2", "3", "6")});
  struct Case {
    int32_t row;
    int32_t item;
  };
  const Case cases[] = {{3, 1}, {2, 0}, {1, 0}, {4, 0}, {5, 2}, {6, 5}, {0, -1}};
  for (const Case& c : cases) EXPECT_EQ(replies::DailyStoreItem(c.row), c.item) << "row " << c.row;
}

// A received mail flies from the row of the mail claimed with the echoed position (pinned
// on the game stage, tests/guild); a position no claim was sent with flies nothing, even
// where a row stands at it.
TEST_F(RowFlyIns, MailRowOnlyForAClaimedPosition) {
  eng::Object& mail = Screen("Mailbox", {"ProductScrollview/MissionList/a/GoodsIcon"});
  At(mail, "ProductScrollview/MissionList/a").set_position(eng::Axis::y, -40.0f);
  ui().menuTapObj[static_cast<std::size_t>(Tap::Fedex)] = mail.handle();
  EXPECT_EQ(Apply("119,46,0#3#9#-40"), R::completed);
  EXPECT_EQ(FlyIns(At(mail, "ProductScrollview/MissionList/a/GoodsIcon")), Lines{});
  EXPECT_EQ(Apply("119,46,0#3#9#low"), R::failed);
  mail.destroy();
}

// Which part of a mail row shows the goods: its goods icon when that already shows the
// kind, else the part for the kind.
TEST_F(RowFlyIns, MailRowIconByGoodsKind) {
  struct Row {
    int32_t goods;
    const char* goodsSprite;
    bool goodsShown;
    const char* icon;
  };
  const Row rows[] = {
      {3, "icon_ticket", true, "GoodsIcon"}, {3, "other", true, "GoodsIcon"},  {21, "giftbox_4", true, "GoodsIcon"},
      {21, "giftbox_4", false, "ItemIcon"},  {21, "other", true, "ItemIcon"},  {23, "other", true, "GirlIcon"},
      {50, "other", true, "EventIcon"},      {51, "", true, "EventIcon"},       {237, "x", true, "EmblemTitle"},
      {239, "x", true, "EmblemTitle"},       {243, "x", true, "EmblemTitle"},  {322, "x", true, "EmblemTitle"},
  };
  for (const Row& row : rows) {
    eng::Object& mail = Screen("Row", {"GoodsIcon"});
    At(mail, "GoodsIcon").add<eng::ui::Sprite>().set_sprite_name(row.goodsSprite);
    At(mail, "GoodsIcon").set_active(row.goodsShown);
    EXPECT_EQ(replies::MailRowIcon(mail, row.goods, row.goods == 3 ? "icon_ticket" : "icon_x"), row.icon)
        << row.goods << " " << row.goodsSprite;
    mail.destroy();
  }
}

}  // namespace
