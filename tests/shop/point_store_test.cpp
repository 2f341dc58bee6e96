/*
 * Follows the point store from its product list through a buy click to the server's reply. A test
 * first opens the store against a scripted empty list, then hands the shop part its own products,
 * clicks or replies and reads the resulting labels, popups and sent packets. Opening must come
 * first, since the helpers search below the store object.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_access.h"
#include "game/pvp/process_button_pvp_part.h"
#include "game/shop/process_button_point_store_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "support/game_stage_fixture.h"
#include "support/harness/reply_entry.h"
#include "support/ui_recorder.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using Int = playerinfo::ST_characterdata_int;
using test_support::ClickBindings;

class PointStore : public GameStageFixture {
 protected:
  eng::Object* Store() { return PartOf<ProcessButtonScreensPart>(ui()).PointStore.get(); }
  // The store opened on an empty list: each test gives the products it draws.
  void Open() {
    // The reply must be queued before the screen changes, because opening the store sends request
    // 201 and this is its answer.
    localserver::ReplyScript empty;
    empty.kind = 40;
    empty.sub = 201;
    empty.header = "40,True,201";
    peer().add_game_script(empty);
    // Waits for earlier traffic and notes the request count, so that the packets read from m_from
    // on begin with those of the opening.
    SettleRequests();
    m_from = RequestCount();
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::pointStore, "");
    step(2);
    ASSERT_NE(Store(), nullptr);
  }
  // The number is the product's position in the list text, not its position among the entries
  // drawn.
  eng::Object* Item(int i) { return Store()->find("PointStoreScrollView/Grid/pointStoreItem" + std::to_string(i)); }
  std::string Text(eng::Object* root, const std::string& path) { return root->find<eng::ui::Label>(path)->text(); }
  size_t m_from = 0;
};

// Feeds one list with a product of each kind plus broken ones, and checks which become entries and
// what these show.
TEST_F(PointStore, TheListDrawsEachKindOfProduct) {
  // The four texts are the same, so the expected name does not depend on which of them is picked.
  TextManager::Instance().stringTable["PB_TEXT_PIECES"] = {" pcs", " pcs", " pcs", " pcs"};
  Open();
  EXPECT_EQ(SentTotalpackets(m_from), (std::vector<std::string>{"201,,,"}));
  // Products part at '*', fields at '#'. The first piece ends with '*' and the second begins with
  // one, which leaves an empty product at number 1. The dress is therefore Item(2), the beach
  // Item(3) and the unknown type Item(4).
  PartOf<ProcessButtonPointStorePart>(ui()).SetPointStoreItem(
      "12#0#Potion#potion#5#30#sale#9#15*"          // goods, five a purchase, 15% off
      "*13#1#Dress\\nRed#dress_1#1#200#m#0#- 1*"     // a costume, the mark without text
      "14#2#Beach#bg_beach#1#300#m#0*"               // a background
      "15#3#Odd#x#1#1#m#0*"                          // an unknown type: an empty entry
      "16#0#Short");                                 // too few fields: left out
  EXPECT_NE(Item(0), nullptr);
  // The empty product is skipped, its number kept.
  EXPECT_EQ(Store()->try_find("PointStoreScrollView/Grid/pointStoreItem1"), nullptr);
  EXPECT_EQ(Text(Item(0), "ProductName"), "Potion 5 pcs");
  EXPECT_TRUE(Item(0)->find("EventTab")->active_self());
  EXPECT_EQ(Text(Item(0), "EventTab/EventLabel"), "15%");
  // The click carries id and type joined by '#', then the price, the type and the eighth field of
  // the product.
  EXPECT_EQ(ClickBindings(Item(0)->find("Button")),
            "OnclickPointStoreBuyItem(text \"12#0\", text \"30\", text \"0\", text \"9\")");
  // The name arrives with a backslash and an 'n' as two characters, and is drawn with a space in
  // their place.
  EXPECT_EQ(Text(Item(2), "ProductName"), "Dress Red");
  EXPECT_TRUE(Item(2)->find("EventTab")->active_self());
  EXPECT_TRUE(Item(2)->find("Product/CostumeImg")->active_self());
  EXPECT_FALSE(Item(2)->find("Sprite")->active_self());
  EXPECT_EQ(Item(3)->find<eng::ui::Sprite>("Product/BackgroundImg")->atlas(), "uibackground");
  EXPECT_TRUE(Item(3)->find("Product/BackgroundImg")->active_self());
  EXPECT_NE(Item(4), nullptr);
  EXPECT_EQ(ClickBindings(Item(4)->find("Button")), "");
  // The four are potion, dress, beach and the unknown type; the empty and the short product add no
  // entry.
  EXPECT_EQ(Store()->find("PointStoreScrollView/Grid")->child_count(), 4u);
}

TEST_F(PointStore, ABuyChecksTheBalanceOffersAQuantityOrAsks) {
  Open();
  Player(game()).Data_int[Int::pointCoin] = 250;
  Player(game()).Data_int[Int::Coinmileage] = 100;
  ProcessButtonPointStorePart& shop = PartOf<ProcessButtonPointStorePart>(ui());
  shop.OnclickPointStoreBuyItem("12#0", "100", "0", "9");
  eng::Object* count = PartOf<ProcessButtonPvpPart>(ui()).UseCountCheck.get();
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(ClickBindings(count->find("BtnUse")), "PointStoreCountUse(text \"12#0\", text \"100\", text \"0\")");
  // The count popup is removed and a frame run before the second click, which has 0 as its last
  // argument and leads to a message box.
  count->destroy();
  step(1);
  shop.OnclickPointStoreBuyItem("14#2", "300", "2", "0");
  EXPECT_NE(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get(), nullptr);
}

TEST_F(PointStore, ThePurchaseReplyRefreshesTheBalancesAndNamesWhatWasBought) {
  Open();
  // The replies below carry no balance. The label can show 70 only because the reply redraws it
  // from the player's data.
  Player(game()).Data_int[Int::pointCoin] = 70;
  ASSERT_EQ(test_support::ReceiveSereverData(game(), "40,True,203,-3,Potion"), ReplyBodyResult::completed);
  EXPECT_EQ(Text(Store(), "IconCoinbg/CurrentCoin"), "70");
  // Both replies complete, but the one with -3 opens no box, while -2 does.
  EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get(), nullptr);
  ASSERT_EQ(test_support::ReceiveSereverData(game(), "40,True,203,-2,[b]Beach"), ReplyBodyResult::completed);
  eng::Object* box = PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get();
  ASSERT_NE(box, nullptr);
}

}  // namespace
