/*
 * Feeds server records and player values to the game, then reads the VIP popups and the store back
 * from the object tree. The progress popup is reached through ReceiveDataST with a "#"-separated
 * record, the reward popup by a direct call and the store by a change of UI state. The tests find
 * what is open through the screens part, move time on with advance or step, and compare labels,
 * bars and click bindings with fixed values.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/net/game_manager_access.h"
#include "game/shop/game_manager_shop_part.h"
#include "game/shop/process_button_vip_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "support/game_stage_fixture.h"
#include "support/harness/reply_entry.h"
#include "support/ui_recorder.h"

namespace {

using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;
using test_support::ClickBindings;

class VipPopups : public GameStageFixture {
 protected:
  // Looks the box up again on every call, so a popup that replaced another is the one seen. It can
  // be null, so tests check it before going on.
  eng::Object* Box() { return PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get(); }
  std::string Text(eng::Object* root, const std::string& path) { return root->find<eng::ui::Label>(path)->text(); }
  // The box and the path must both exist, because the result is dereferenced at once.
  float Bar(const std::string& path) { return Box()->find<eng::ui::ProgressBar>(path)->value(); }
  bool BackKeyOn() { return PartOf<GameManagerBackKeyPart>(game()).EnableBackKey; }
};

TEST_F(VipPopups, TheProgressCountsUpInWholeCrystalsAndEndsWhenItsTimeIsUp) {
  // The record holds grade 3, the new total 750, the earlier total 150 and a post flag of 1. Both
  // bars are shares of the 3,000 the next grade needs: 150 / 3000 = 0.05 for Gagefront, where the
  // count starts, and 750 / 3000 = 0.25 for Gage, which stands at the goal from the beginning.
  ASSERT_EQ(test_support::ReceiveDataST(game(), "170,,3#750#150#1"), ReplyBodyResult::completed);
  ASSERT_NE(Box(), nullptr);
  EXPECT_FALSE(BackKeyOn());
  // Grade 3: the next grade, 4, needs 3,000.
  EXPECT_EQ(Text(Box(), "DiaScore"), "750/3000");
  EXPECT_FLOAT_EQ(Bar("GageBorder/Gagefront"), 0.05f);
  EXPECT_FLOAT_EQ(Bar("GageBorder/Gage"), 0.25f);
  EXPECT_TRUE(Box()->find("PostLabel")->active_self());
  EXPECT_EQ(Box()->find<eng::ui::Sprite>("imgVipLevel")->sprite_name(), "VipRewardText3");
  EXPECT_EQ(ClickBindings(Box()->find("BtnGotoFedex")), "GoToFedex()");

  advance(1.1f);  // the first wait and about half the count
  // Before the count began the label already showed the final 750. Now the number must lie
  // strictly between 150 and 750, and without a decimal point.
  const std::string half = Text(Box(), "DiaScore");
  EXPECT_EQ(half.find('.'), std::string::npos) << half;
  const int64_t shown = std::stoll(half.substr(0, half.find('/')));
  EXPECT_GT(shown, 150);
  EXPECT_LT(shown, 750);
  EXPECT_GT(Bar("GageBorder/Gagefront"), 0.05f);
  // After 2.6 seconds in all, the count must have landed on the exact total.
  advance(1.5f);
  EXPECT_EQ(Text(Box(), "DiaScore"), "750/3000");
  EXPECT_FLOAT_EQ(Bar("GageBorder/Gagefront"), 0.25f);
  // Ended: a later change to the label stays.
  Box()->find<eng::ui::Label>("DiaScore")->set_text("kept");
  // If the count were still running, one of these frames would write its number over "kept".
  step(5);
  EXPECT_EQ(Text(Box(), "DiaScore"), "kept");
}

TEST_F(VipPopups, TheProgressPopupCases) {
  const struct {
    const char* name;
    const char* record;
    bool boxFirst;      // a message box is open already
    // Where this is false the loop moves on before score, gauge and post are checked, so their
    // values do not matter in those rows.
    bool opens;
    const char* score;  // after the count
    bool gauge, post;
  } cases[] = {
      {"equal totals", "170,,1#300#300#0", false, true, "300/500", true, false},
      {"the top grade shows the total alone", "170,,13#400000#350000#1", false, true, "400000", false, true},
      {"a box is open", "170,,1#300#200#1", true, false, "", false, false},
      {"a grade past the table", "170,,14#1#1#1", false, false, "", false, false},
      {"a total that is no number", "170,,2#x#1#1", false, false, "", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Undoes the previous case: its box is destroyed and the back key switched on again, so the
    // checks below see the effect of this record alone.
    if (eng::Object* old = Box()) old->destroy();
    PartOf<GameManagerBackKeyPart>(game()).EnableBackKey = true;
    step(1);
    if (c.boxFirst) PartOf<ProcessButtonMessagePart>(ui()).MessageBox_TextKey(false, "", "PB_TEXT_FAILED", "X", "main");
    step(1);
    // Null when nothing is open, the message box when boxFirst is set. Comparing with it later
    // covers both ways of not opening: no box appeared, or the open one was not replaced.
    eng::Object* before = Box();
    ASSERT_EQ(test_support::ReceiveDataST(game(), c.record), ReplyBodyResult::completed);
    // The back key goes off in every case, as the popup would have it.
    EXPECT_FALSE(BackKeyOn());
    if (!c.opens) {
      EXPECT_EQ(Box(), before);
      continue;
    }
    ASSERT_NE(Box(), nullptr);
    // Long enough for the count to end. Grade 1 then reads "300/500", while grade 13 has no next
    // grade to measure against and reads "400000" with the gauge hidden.
    advance(2.5f);
    EXPECT_EQ(Text(Box(), "DiaScore"), c.score);
    EXPECT_EQ(Box()->find("GageBorder")->active_self(), c.gauge);
    EXPECT_EQ(Box()->find("PostLabel")->active_self(), c.post);
  }
}

TEST_F(VipPopups, TheRewardGirlFollowsTheGradeUpAndLeadsToTheNextOne) {
  Player(game()).Data_string[Str::nickname] = "[ff0000]Rin";
  ProcessButtonVipPart& shop = PartOf<ProcessButtonVipPart>(ui());
  // The first argument supplies the grade in the tip, the second the amount shown as "+ 3" in the
  // girl's name.
  shop.closevipgrade_openvipgetgirl(5, 3);
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(ui()).reactionobject_vipgradeup_girl.get();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Text(popup, "Tip"), "VIP 5");
  EXPECT_NE(Text(popup, "Girl/name").find("+ 3"), std::string::npos);
  EXPECT_EQ(Text(popup, "Girl/State/Value"), "1350");  // girl 5's total
  // The player's own name keeps its brackets as text.
  EXPECT_NE(Text(popup, "nickname"), "[ff0000]Rin");
  EXPECT_NE(Text(popup, "nickname").find("Rin"), std::string::npos);
  EXPECT_EQ(ClickBindings(popup->find("Close")), "deletepopupobj(object)");

  PartOf<GameManagerShopPart>(game()).vipLevelUpQueue.push_back({5, 6, 1});
  // An amount of 1 gets no "+ " suffix. With an entry waiting in vipLevelUpQueue, Close is bound
  // to CloseVipGirlToLobby() instead of the plain delete. The popup is fetched again afterwards
  // because the slot may hold a new object.
  shop.closevipgrade_openvipgetgirl(5, 1);
  popup = PartOf<ProcessButtonScreensPart>(ui()).reactionobject_vipgradeup_girl.get();
  EXPECT_EQ(Text(popup, "Girl/name").find("+ "), std::string::npos);
  EXPECT_EQ(ClickBindings(popup->find("Close")), "CloseVipGirlToLobby()");
}

TEST_F(VipPopups, TheSummonStoreShowsFreeSummonsBeforeTickets) {
  const struct {
    int64_t free, tickets, sale;
    const char* pay;
    bool dia, ticket, saleMark;
  } cases[] = {
      {1, 3, 0, "PB_TEXT_FREECOUNT1", true, false, false},
      {0, 3, 0, "PB_TEXT_SUMMONTICKETCOUNT", false, true, false},
      {0, 0, 1, "", true, false, true},
  };
  for (const auto& c : cases) {
    // Labels a failure with a single number, for example 1 * 10 + 3 = 13 for the first row.
    SCOPED_TRACE(c.free * 10 + c.tickets);
    // The values go in before ChangeUI so that the store opens with them. In the first row one
    // free summon wins over three tickets; the ticket display needs free to be 0.
    Player(game()).Data_int[Int::dailygacha] = c.free;
    Player(game()).Data_int[Int::gachaitem] = c.tickets;
    Player(game()).Data_int[Int::gachaSale] = c.sale;
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(ProcessButtonCorePart::UI_STATE::vipstore, "");
    step(1);
    eng::Object* store = PartOf<ProcessButtonScreensPart>(ui()).vipstoreobj.get();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->find("GachaWindow2/Product1/GachaButton/Dia")->active_self(), c.dia);
    EXPECT_EQ(store->find("GachaWindow2/Product1/GachaButton/Summonticket")->active_self(), c.ticket);
    EXPECT_EQ(store->find("GachaWindow2/Product1/GachaButton/Sale")->active_self(), c.saleMark);
    // Either source lights this mark, so it is off just in the last row, where both counts are 0.
    EXPECT_EQ(store->find("GetItem2/On")->active_self(), c.free > 0 || c.tickets > 0);
    EXPECT_EQ(ClickBindings(store->find("Pay/Button (2)")), "sendvipmileage(text \"2\")");
  }
}

}  // namespace
