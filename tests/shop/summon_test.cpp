/*
 * Drives the summon store on a staged game: the price a window asks, the pull and its timed
 * reveal, the list and rate replies, and the product list that depends on the player's card. Tests
 * set the player's data, open the store and click by path; replies either come from the staged
 * server through SettleRequests or are handed straight to the receiving method. RequestCount is
 * taken before a click so that the sent requests read afterwards are those of that click. Dialogs,
 * cards and the gauge move on the clock, so time is advanced before they are checked. VipStore
 * builds on the same fixture and adds its own product table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/data/random_source.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_manager_content_settings_part.h"
#include "game/shop/summon/process_button_summon_part.h"
#include "game/shop/summon/process_button_vip_store_part.h"
#include "game/shop/summon/summon_rules.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"
#include "support/harness/reply_entry.h"
#include "support/ui_recorder.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;
using GDM = GameDataManager;
using test_support::ClickBindings;

// The fixture tables: girl price 100 (sale 80), accessory price 100 (sale 90).
class Summon : public GameStageFixture {
 protected:
  // The base class has to set the stage first. Settling then lets the requests of the start
  // finish, so they do not mix with those a test looks at.
  void SetUp() override {
    GameStageFixture::SetUp();
    SettleRequests();
  }
  // Null once the store has been left; the helpers below use it unchecked, so the store must be
  // open.
  eng::Object* Store() { return PartOf<ProcessButtonScreensPart>(ui()).vipstoreobj.get(); }
  // Returned by reference, so a test can write the player's value as well as read it.
  int64_t& Data(Int slot) { return Player(game()).Data_int[slot]; }
  // The ASSERT leaves only this helper when it fails, not the calling test.
  void Open() {
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::vipstore, "");
    step(2);
    ASSERT_NE(Store(), nullptr);
    SettleRequests();  // the event settings and the stored list are in
  }
  std::string Text(const std::string& path) {
    auto* label = Store()->find<eng::ui::Label>(path);
    return label != nullptr ? label->text() : "<none>";
  }
  bool Shown(const std::string& path) { return Store()->find(path)->active_self(); }
  // What a label shows for a case's text: a text key's text (formatted with the count a
  // "COUNT" key takes), or the price as it stands.
  std::string Expected(const char* text) {
    // "80" has no key prefix and is returned as it is. PB_TEXT_FREE1 is looked up and returned
    // unformatted, and PB_TEXT_FREECOUNT1 is formatted with the free pulls, 2 in the first girl
    // case. The count is read at the time of the call, so call this after the data is set.
    const std::string key(text);
    if (key.rfind("PB_TEXT_", 0) != 0) return key;
    const std::string format = TextManager::Instance().GetString(key);
    if (key.find("COUNT") == std::string::npos) return format;
    const int64_t count = Data(key.find("FREE") != std::string::npos ? Int::dailygacha : Int::gachaitem);
    return Util::FormatText(format, std::array<std::string, 1>{std::to_string(count)});
  }
  std::string SpriteOf(eng::Object* root, const std::string& path) {
    auto* sprite = root->find<eng::ui::Sprite>(path);
    return sprite != nullptr ? sprite->sprite_name() : "<none>";
  }
  // Null for a missing grid or an index past its end. Callers that use the result directly need
  // the card to be there.
  eng::Object* Card(const std::string& grid, size_t j) {
    eng::Object* g = Store()->find(grid);
    return g != nullptr && j < g->child_count() ? g->child(j) : nullptr;
  }
  // A dialog that does not exist counts as not shown.
  bool DialogShown() {
    eng::Object* dialog = At("UI Root/base/SearchWindow");
    return dialog != nullptr && dialog->active_self();
  }
  void Header(const std::string& text) { test_support::ReceiveDataHeader(game(), text); }
  // Eleven entries of kind, value and effect code, enough for the ten cards of Grid and the one of
  // Grid2. They mix girls (23), an item (21), goods (12 and 2) and an accessory (322), and the
  // code "x" checks that one which is not a number gives no effect.
  std::string Girls() { return "23*1*0#23*2*1#21*5001*4#12*5*0#2*100*x#322*7001*6#23*3*0#23*4*0#23*5*0#23*6*0#23*8*3"; }
};

TEST_F(Summon, TheGirlPriceModeAtEachShowing) {
  // The first mode that applies wins: free pulls, then tickets, then the sale, then the crystal
  // price. The first row sets three of them at once to prove the order.
  const struct {
    const char* name;
    int64_t free, tickets, sale;
    const char* enterDia;     // the button's label on opening
    bool enterTicket, enterSale;
    const char* resultEntry;  // the entry label after a pull
    bool resultMarker;
    const char* closeEntry;
    bool closeMarker;
  } cases[] = {
      {"free beats tickets and a sale", 2, 3, 1, "PB_TEXT_FREE1", false, false, "PB_TEXT_FREECOUNT1", true,
       "PB_TEXT_FREECOUNT1", true},
      {"tickets beat a sale", 0, 3, 1, "PB_TEXT_SUMMONTICKET", true, false, "PB_TEXT_SUMMONTICKETCOUNT", true,
       "PB_TEXT_SUMMONTICKETCOUNT", true},
      {"the sale price", 0, 0, 1, "80", false, true, "80", false, "100", false},
      {"the crystal price", 0, 0, 0, "100", false, false, "100", false, "100", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Data(Int::dailygacha) = c.free;
    Data(Int::gachaitem) = c.tickets;
    Data(Int::gachaSale) = c.sale;
    Open();
    click("UI Root/base/VipStore/GetItem2");
    EXPECT_TRUE(Shown("GachaWindow2"));
    // The label's text is checked even in the ticket case, where the label itself is hidden behind
    // the ticket mark.
    EXPECT_EQ(Text("GachaWindow2/Product1/GachaButton/Dia"), Expected(c.enterDia));
    EXPECT_EQ(Shown("GachaWindow2/Product1/GachaButton/Summonticket"), c.enterTicket);
    EXPECT_EQ(Shown("GachaWindow2/Product1/GachaButton/Dia"), !c.enterTicket);
    EXPECT_EQ(Shown("GachaWindow2/Product1/GachaButton/Sale"), c.enterSale);
    // Handing over the reply text directly skips the click, the question and the request. It must
    // also redraw the entry button outside the window.
    PartOf<ProcessButtonSummonPart>(ui()).updategacha10(Girls());
    EXPECT_EQ(Text("GetItem2/GetItem/Pay/Label"), Expected(c.resultEntry));
    EXPECT_EQ(Shown("GetItem2/On"), c.resultMarker);
    // The pull leaves the window's sale badge as it was on opening.
    EXPECT_EQ(Shown("GachaWindow2/Product1/GachaButton/Sale"), c.enterSale);
    // This is why the sale row expects "80" after the pull but "100" after the close. Free pulls
    // and tickets do not depend on the sale and keep their labels.
    Data(Int::gachaSale) = 0;  // the close resets the sale first
    PartOf<ProcessButtonSummonPart>(ui()).CloseGacha(eng::ui::ObjectRef(Store()->find("GachaWindow2")), "2", true);
    step(1);
    EXPECT_FALSE(Shown("GachaWindow2"));
    EXPECT_EQ(Text("GetItem2/GetItem/Pay/Label"), Expected(c.closeEntry));
    EXPECT_EQ(Shown("GetItem2/On"), c.closeMarker);
  }
}

TEST_F(Summon, TheAccessoryPriceModeAndItsPreCheck) {
  // Accessories have no free mode: tickets come first, then the sale, then the crystal price.
  const struct {
    const char* name;
    int64_t tickets, sale;
    const char* dia;
    bool ticket, badge, marker;
  } cases[] = {
      {"tickets beat a sale", 2, 1, "", true, false, true},
      {"the sale price and badge", 0, 1, "90", false, true, false},
      {"the crystal price", 0, 0, "100", false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Data(Int::AccessoryGacha) = c.tickets;
    Data(Int::gachaAccessorySale) = c.sale;
    Open();
    click("UI Root/base/VipStore/AccessoryItem");
    EXPECT_TRUE(Shown("AccessoryWindow"));
    EXPECT_EQ(Shown("AccessoryWindow/Product1/AccessoryButton/Summonticket"), c.ticket);
    EXPECT_EQ(Shown("AccessoryWindow/Product1/AccessoryButton/Sale"), c.badge);
    // With tickets the price is not compared, so the empty text in the first row is unused.
    if (!c.ticket) {
      EXPECT_EQ(Text("AccessoryWindow/Product1/AccessoryButton/Dia"), c.dia);
    }
    // These parts exist in the accessory window too, but mileage is not shown there.
    for (const char* hidden : {"AccessoryWindow/Product1/Mileage", "AccessoryWindow/Product1/MileageCount",
                               "AccessoryWindow/Product1/MileageReward"}) {
      EXPECT_FALSE(Shown(hidden)) << hidden;
    }
    PartOf<ProcessButtonSummonPart>(ui()).updategacha10_Accessory(Girls());
    // The entry marker follows the tickets; a sale alone does not light it.
    EXPECT_EQ(Shown("AccessoryItem/On"), c.marker);
  }
  // The accessory button's press effect is its own, and the question is the accessory one.
  EXPECT_EQ(ClickBindings(Store()->find("AccessoryWindow/Product1/AccessoryButton")),
            "askpopupcheck(object, enum ProcessButton::eAskType 25, text \"1\")");
  // Null beforehand, so the check after the click can only hold through that click.
  EXPECT_EQ(PartOf<ProcessButtonConfirmPart>(ui()).clickedObj.get(), nullptr);
  click("UI Root/base/VipStore/AccessoryWindow/Product1/AccessoryButton");
  EXPECT_EQ(PartOf<ProcessButtonConfirmPart>(ui()).clickedObj.get(),
            Store()->find("AccessoryWindow/Product1/AccessoryButton/PressEffect"));
}

TEST_F(Summon, ThePullAsksTheServerAndShowsItsReply) {
  // Enough for the price of 100; set before the store opens.
  Data(Int::crystal) = 500;
  Open();
  click("UI Root/base/VipStore/GetItem2");
  const size_t from = RequestCount();
  click("UI Root/base/VipStore/GachaWindow2/Product1/GachaButton");
  // The question needs time to come up before it can be answered, and the answer needs time again
  // before the request is out.
  advance(0.3f);
  click("UI Root/base/SearchWindow/Yes");
  advance(0.3f);
  EXPECT_EQ(SentData(5, from), (std::vector<std::string>{"8,"}));
  SettleRequests();
  // The last card shows at 2.0 s, so 2.1 s is just past the whole reveal.
  advance(2.1f);
  eng::Object* grid = Store()->find("GachaWindow2/Product1/Grid");
  ASSERT_EQ(grid->child_count(), 10u);
  for (size_t j = 0; j < 10; ++j) EXPECT_TRUE(grid->child(j)->active_self()) << j;
  EXPECT_TRUE(Card("GachaWindow2/Product1/Grid2", 0)->active_self());
  EXPECT_EQ(SpriteOf(Card("GachaWindow2/Product1/Grid2", 0), "GirlIcon"), "Girl8");
}

TEST_F(Summon, ThePullIsRevealedCardByCardOnTheClock) {
  Open();
  click("UI Root/base/VipStore/GetItem2");
  PartOf<ProcessButtonSummonPart>(ui()).updategacha10(Girls());
  const std::string grid = "GachaWindow2/Product1/Grid";
  // The cards are all made at once and start hidden; the clock decides only when they are shown.
  ASSERT_EQ(Store()->find(grid)->child_count(), 10u);
  ASSERT_EQ(Store()->find("GachaWindow2/Product1/Grid2")->child_count(), 1u);
  // Card j shows from j x 0.2 s on, the eleventh at 2.0 s.
  EXPECT_FALSE(Card(grid, 0)->active_self());
  // Card 0 has a delay of 0 but still waits for the next frame.
  step(1);
  for (size_t j = 0; j < 10; ++j) {
    SCOPED_TRACE(j);
    if (j > 0) advance(0.2f);
    EXPECT_TRUE(Card(grid, j)->active_self());
    // Card 9 has no follower in this grid: Card would return null for index 10, and using that
    // would crash the test.
    if (j + 1 < 10) {
      EXPECT_FALSE(Card(grid, j + 1)->active_self());
    }
  }
  eng::Object* eleventh = Card("GachaWindow2/Product1/Grid2", 0);
  EXPECT_FALSE(eleventh->active_self());
  // The loop has advanced 9 x 0.2 = 1.8 s, so another 0.25 s passes the 2.0 s mark.
  advance(0.25f);
  EXPECT_TRUE(eleventh->active_self());

  // Each kind its icon, each card the detail of its own kind; effect codes switch one child on.
  EXPECT_EQ(SpriteOf(Card(grid, 0), "GirlIcon"), "Girl1");
  EXPECT_TRUE(Card(grid, 0)->find("GirlIcon")->active_self());
  EXPECT_FALSE(Card(grid, 0)->find("GoodsIcon")->active_self());
  // The reply's codes in use here: 1 switches on ClassUp5, 3 ClassUp7, 4 ClassTier3_1 and 6
  // ClassTier3_3.
  EXPECT_TRUE(Card(grid, 1)->find("ClassUp5")->active_self());
  EXPECT_TRUE(Card(grid, 2)->find("ClassTier3_1")->active_self());
  EXPECT_TRUE(Card(grid, 2)->find("ItemIcon")->active_self());
  EXPECT_EQ(SpriteOf(Card(grid, 3), "GoodsIcon"), "KeySlot");
  EXPECT_EQ(Card(grid, 4)->find<eng::ui::Label>("GoodsIcon/GoodsCount")->text(), "100");
  EXPECT_TRUE(Card(grid, 5)->find("ClassTier3_3")->active_self());
  EXPECT_TRUE(eleventh->find("ClassUp7")->active_self());
  // Cards 0 and 3 carry code 0 and card 4 the unreadable "x": none of the six effects may be on.
  for (size_t j : {0u, 3u, 4u}) {
    for (const char* fx : {"ClassUp5", "ClassUp6", "ClassUp7", "ClassTier3_1", "ClassTier3_2", "ClassTier3_3"}) {
      EXPECT_FALSE(Card(grid, j)->find(fx)->active_self()) << j << " " << fx;
    }
  }
  EXPECT_EQ(ClickBindings(Card(grid, 0)),
            "LoaddataGirlDetail(int32 1, int32 0, enum ProcessButton::UI_STATE 14, text \"\")");
  EXPECT_EQ(ClickBindings(Card(grid, 2)), "OpenItemDetailPopup(text \"5001\")");
  // Goods are looked up by their kind, so the 2 is passed and not the amount of 100. The item and
  // the accessory pass their own value instead.
  EXPECT_EQ(ClickBindings(Card(grid, 4)), "opengoodsdetailpopup(text \"2\")");
  EXPECT_EQ(ClickBindings(Card(grid, 5)), "OpenAccessoryDetailPopup(text \"7001\", int32 0)");
}

TEST_F(Summon, AccessoryCardsNameTheirGoodsAndLateRepliesStayHidden) {
  Open();
  click("UI Root/base/VipStore/AccessoryItem");
  // Goods with amounts 1 and 5 come first because they are labelled differently: an amount of 1
  // shows the name alone, 5 adds the number and its unit.
  PartOf<ProcessButtonSummonPart>(ui()).updategacha10_Accessory("2*1*0#2*5*2#322*7001*0#12*3*0#23*4*0#2*1*0#2*1*0#2*1*0#2*1*0#2*1*0#2*1*0");
  advance(2.1f);
  const std::string grid = "AccessoryWindow/Product1/Grid";
  const std::string one = Card(grid, 0)->find<eng::ui::Label>("GoodsIcon/GoodsCount")->text();
  const std::string five = Card(grid, 1)->find<eng::ui::Label>("GoodsIcon/GoodsCount")->text();
  // Asked from the game itself, so the expected label follows the text tables.
  const std::string name = PartOf<ProcessButtonContentPart>(ui()).rewardtypegoods("2");
  EXPECT_EQ(one, name);
  EXPECT_EQ(five, name + " 5" + TextManager::Instance().GetString("GM_VAL"));
  // The girl window shows the amount alone.
  click("UI Root/base/VipStore/GetItem2");
  // A reply of two entries is accepted as well and makes its two cards.
  PartOf<ProcessButtonSummonPart>(ui()).updategacha10("2*1*0#2*5*0");
  EXPECT_EQ(Card("GachaWindow2/Product1/Grid", 1)->find<eng::ui::Label>("GoodsIcon/GoodsCount")->text(), "5");
  // The accessory grid keeps its cards while the girl window opens and fills, so these checks
  // still read the first reply. Its second entry has code 2, which is ClassUp6.
  EXPECT_TRUE(Card(grid, 1)->find("ClassUp6")->active_self());
  // An accessory is drawn on the goods icon, not on the item icon.
  EXPECT_TRUE(Card(grid, 2)->find("GoodsIcon")->active_self());
  EXPECT_FALSE(Card(grid, 2)->find("ItemIcon")->active_self());
  EXPECT_EQ(SpriteOf(Card(grid, 4), "GirlIcon"), "Girl4");

  // Closed but the store still open: the hidden grids fill, the window stays closed.
  PartOf<ProcessButtonSummonPart>(ui()).CloseGacha(eng::ui::ObjectRef(Store()->find("AccessoryWindow")), "3", true);
  step(1);
  EXPECT_EQ(Store()->find(grid)->child_count(), 0u);
  PartOf<ProcessButtonSummonPart>(ui()).updategacha10_Accessory(Girls());
  EXPECT_EQ(Store()->find(grid)->child_count(), 10u);
  EXPECT_FALSE(Shown("AccessoryWindow"));
  // The store gone: nothing is drawn.
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::lobby, "");
  step(2);
  // Has to hold before the two replies below, which then must return without touching a store. The
  // frame after them would run anything they had left waiting.
  ASSERT_EQ(Store(), nullptr);
  PartOf<ProcessButtonSummonPart>(ui()).updategacha10(Girls());
  PartOf<ProcessButtonSummonPart>(ui()).updategacha10_Accessory(Girls());
  step(1);
}

TEST_F(Summon, ClosingDuringASaleAsksFirst) {
  Data(Int::gachaSale) = 1;
  Open();
  click("UI Root/base/VipStore/GetItem2");
  // Not taken again until the sale is over, so the one request found after Yes is the sum of the
  // whole exchange: neither the question nor the No sends anything.
  size_t from = RequestCount();
  click("UI Root/base/VipStore/GachaWindow2/Product1/Close");
  advance(0.3f);
  EXPECT_TRUE(Shown("GachaWindow2"));
  EXPECT_TRUE(SentTotalpackets(from).empty());
  click("UI Root/base/SearchWindow/No");
  advance(0.3f);
  EXPECT_TRUE(Shown("GachaWindow2"));
  EXPECT_TRUE(SentTotalpackets(from).empty());
  click("UI Root/base/VipStore/GachaWindow2/Product1/Close");
  advance(0.3f);
  click("UI Root/base/SearchWindow/Yes");
  advance(0.3f);
  EXPECT_FALSE(Shown("GachaWindow2"));
  EXPECT_EQ(SentTotalpackets(from), (std::vector<std::string>{"327,,,"}));
  // The reference to the window waiting for the answer is dropped once the answer is in.
  EXPECT_EQ(PartOf<ProcessButtonSummonPart>(ui()).tempCloseObject.get(), nullptr);
  // No sale: closed at once, the reset still sent.
  Data(Int::gachaSale) = 0;
  click("UI Root/base/VipStore/GetItem2");
  from = RequestCount();
  click("UI Root/base/VipStore/GachaWindow2/Product1/Close");
  step(1);
  EXPECT_FALSE(Shown("GachaWindow2"));
  EXPECT_EQ(SentTotalpackets(from), (std::vector<std::string>{"327,,,"}));
  // A card grade-up held back during the summon plays once a window closes.
  auto& reactions = PartOf<ProcessButtonCorePart>(ui()).showReactionDic;
  // Set by hand in place of a grade-up that arrived during the summon.
  reactions[ProcessButtonCorePart::ReactionType::cardgradeup] = true;
  auto* effect = Store()->find<eng::ui::ParticlePlayer>("UserInfo/CardIcon/CardUpEffect");
  ASSERT_NE(effect, nullptr);
  EXPECT_FALSE(effect->playing());
  click("UI Root/base/VipStore/GetItem2");
  // The sale is 0 by now, so no question comes between the click and the effect.
  click("UI Root/base/VipStore/GachaWindow2/Product1/Close");
  EXPECT_TRUE(effect->playing());
  // Cleared on playing, so that the next close does not play it again.
  EXPECT_FALSE(reactions[ProcessButtonCorePart::ReactionType::cardgradeup]);
}

TEST_F(Summon, TheEventPanelBannerGirlsAndMileage) {
  auto& settings = PartOf<GameManagerContentSettingsPart>(game());
  // The setting is split at '#'. Its first part is the time window, here a lone comma without
  // dates, and the girl lists in it are split at commas.
  const struct {
    const char* name;
    const char* setting;
    bool event;
    size_t girls;
  } cases[] = {
      {"a window of only the comma is on with a banner", ",###7#100##1,2,##1,,2,", true, 2},
      {"and off without one", ",######", false, 0},
      {"an empty setting", "", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    // Set after Open, because the settings reply that Open waits for could overwrite it.
    settings.admin_eventcontent = c.setting;
    click("UI Root/base/VipStore/GetItem2");
    click("UI Root/base/VipStore/GetItem2");  // twice: rebuilt, not added to
    EXPECT_EQ(Shown("GachaWindow2/Product1/Event"), c.event);
    EXPECT_EQ(Store()->find("GachaWindow2/Product1/Event/GirlList")->child_count(), c.girls);
  }
  Open();
  EXPECT_FALSE(Shown("EventBanner"));  // hidden by the event settings' reply
  settings.admin_eventcontent = ",###7#100##1,2,##1,,2,";
  Data(Int::gachamisscount) = 37;
  click("UI Root/base/VipStore/GetItem2");
  // Without dates in the window there is nothing to show here, although the event is on.
  EXPECT_FALSE(Shown("GachaWindow2/Product1/Event/Date"));
  EXPECT_EQ(Text("GachaWindow2/Product1/MileageCount"), "37/100");
  eng::Object* rewards = Store()->find("GachaWindow2/Product1/MileageReward/Info/GirlListGridScrollView/GirlListGrid");
  // The blank after the last comma makes a child here, while GirlList above has 2 children from
  // the same setting.
  ASSERT_EQ(rewards->child_count(), 3u);  // 1, 2 and the blank after the comma
  EXPECT_EQ(SpriteOf(rewards->child(0), ""), "Girl1");
  EXPECT_EQ(SpriteOf(rewards->child(2), ""), "");
  click("UI Root/base/VipStore/GachaWindow2/Product1/MileageReward");
  EXPECT_TRUE(Shown("GachaWindow2/Product1/MileageReward/Info"));
  click("UI Root/base/VipStore/GachaWindow2/Product1/MileageReward/Info/TouchBack");
  EXPECT_FALSE(Shown("GachaWindow2/Product1/MileageReward/Info"));

  // The claim: the server's check, the question with the value of the table, the claim.
  size_t from = RequestCount();
  click("UI Root/base/VipStore/GachaWindow2/Product1/Mileage");
  EXPECT_EQ(SentTotalpackets(from), (std::vector<std::string>{"59,,,"}));
  SettleRequests();
  advance(0.3f);
  from = RequestCount();
  click("UI Root/base/SearchWindow/Yes");
  advance(0.3f);
  EXPECT_EQ(SentTotalpackets(from), (std::vector<std::string>{"52,0,500,"}));
  SettleRequests();
  // The dialog must be gone before the refusal arrives, or the check after it would say nothing
  // about the refusal.
  EXPECT_FALSE(DialogShown());
  Header("40,False,59");
  advance(0.3f);
  EXPECT_FALSE(DialogShown());
}

TEST_F(Summon, BannerNamesFromTheServerStayNames) {
  Open();
  eng::Object* event = Store()->find("GachaWindow2/Product1/Event");
  for (const char* name : {"../x", "a/b", "a\\b", ".."}) {
    SCOPED_TRACE(name);
    // A known name beforehand shows that the refused one clears the texture and does not just
    // leave it alone.
    event->get<eng::ui::Texture>()->set_texture_name("before");
    PartOf<ProcessButtonSummonPart>(ui()).SetGachaBanner(event, name);
    EXPECT_EQ(event->get<eng::ui::Texture>()->texture_name(), "");
  }
  // A ".." is refused after a slash as well as in front of one, while a plain number is accepted.
  EXPECT_FALSE(summon::SafeBannerName("x/.."));
  EXPECT_TRUE(summon::SafeBannerName("12"));
}

TEST_F(Summon, TheListAndRateRepliesAreReadAsTheRequestSent) {
  Open();
  click("UI Root/base/VipStore/GetItem2");
  eng::Object* panel = Store()->find("GachaWindow2/Product1/GachGirlLIst/Info");
  // Looks the popup up on each call, because it is destroyed and made again during the test. Null
  // means that no rate popup exists.
  const auto rates = [&]() -> eng::Object* {
    eng::Object* popup = PartOf<ProcessButtonScreensPart>(ui()).GachaRateObj.get();
    return popup != nullptr ? popup->find("GachaChanceScrollView/Grid") : nullptr;
  };
  using Asked = ProcessButtonSummonPart::GachaListRequest;
  // The list and the rates share command 136: "136,,," asks for the list and "136,0,," for the
  // rates. The reply is read by what GachaListAsked says was asked.
  size_t from = RequestCount();
  click("UI Root/base/VipStore/GachaWindow2/Product1/GachGirlLIst");
  EXPECT_EQ(SentTotalpackets(from), (std::vector<std::string>{"136,,,"}));
  SettleRequests();
  ASSERT_TRUE(panel->active_self());
  eng::Object* list = panel->find("GirlListGridScrollView/GirlListGrid");
  ASSERT_EQ(list->child_count(), 3u);  // two girls and the ticket kind; the item is skipped
  EXPECT_EQ(SpriteOf(list->child(0), ""), "Girl1");
  EXPECT_EQ(list->child(2)->get<eng::ui::Sprite>()->atlas(), "main");
  click("UI Root/base/VipStore/GachaWindow2/Product1/GachGirlLIst/Info/TouchBack");
  EXPECT_FALSE(panel->active_self());

  // The rates: rows in the reverse order of the table, 1 of 4 as 25.000%.
  from = RequestCount();
  click("UI Root/base/VipStore/GachaWindow2/Product1/BtnPercent");
  EXPECT_EQ(SentTotalpackets(from), (std::vector<std::string>{"136,0,,"}));
  SettleRequests();
  ASSERT_NE(rates(), nullptr);
  ASSERT_EQ(rates()->child_count(), 3u);
  // The first row of the table comes last on the screen, so the 1 of 4 is child 2; the row in the
  // middle has 2 of 4, or 50.000%.
  EXPECT_EQ(rates()->child(2)->find<eng::ui::Label>("Percentage")->text(), "25.000%");
  EXPECT_EQ(rates()->child(1)->find<eng::ui::Label>("Percentage")->text(), "50.000%");
  EXPECT_EQ(SpriteOf(rates()->child(1), "GirlIcon"), "Girl2");
  EXPECT_EQ(SpriteOf(rates()->child(1), "TypeIcon"), "IconGanzi");
  EXPECT_FALSE(rates()->child(0)->find("TypeIcon")->active_self());
  // Asked again: still one popup.
  click("UI Root/base/VipStore/GachaWindow2/Product1/BtnPercent");
  SettleRequests();
  eng::Object* base = At("UI Root/base");
  size_t popups = 0;
  // Counted by name among the base's children, since the reference alone would not reveal a second
  // popup left behind.
  for (size_t i = 0; i < base->child_count(); ++i) popups += base->child(i)->name() == "GachaChancePopup" ? 1 : 0;
  EXPECT_EQ(popups, 1u);

  // A refusal of the rate request is no rate table.
  PartOf<ProcessButtonScreensPart>(ui()).GachaRateObj.get()->destroy();
  // A frame passes so that the old popup is really gone and cannot be taken for one the refusal
  // opened.
  step(1);
  // Set by hand because the reply is handed over without a request having been sent.
  PartOf<ProcessButtonSummonPart>(ui()).GachaListAsked = Asked::rate;
  Header("40,False,136");
  EXPECT_EQ(rates(), nullptr);
  EXPECT_TRUE(logged(eng::LogLevel::warning, "summon list: refused"));
  // A total of 0 shows the rows without chances.
  PartOf<ProcessButtonSummonPart>(ui()).GachaListAsked = Asked::rate;
  // A rate table comes with False too, so it is the missing data that makes the reply before it a
  // refusal. Here the total after the comma is 0, and no share can be worked out from it.
  Header("40,False,136,23*1*1,0");
  ASSERT_EQ(rates()->child_count(), 1u);
  EXPECT_FALSE(rates()->child(0)->find("Percentage")->active_self());
  // A list reply while the rates were asked opens no list, nor does a reply nobody asked for.
  for (Asked asked : {Asked::rate, Asked::none}) {
    PartOf<ProcessButtonSummonPart>(ui()).GachaListAsked = asked;
    Header("40,True,136,23*1");
    EXPECT_FALSE(panel->active_self());
  }
}

TEST_F(Summon, TheAccessoryListAndRatesComeFromTheSetting) {
  Open();
  // Three usable entries with weights 1, 2 and 1. The empty parts and the malformed "5,1**" are
  // left out of the rows and of the total of 4.
  PartOf<GameManagerContentSettingsPart>(game()).admin_AccessoryGacha = "322,7001,0,1#2,100,0,2##322,7002,0,1#5,1**#";
  click("UI Root/base/VipStore/AccessoryItem");
  click("UI Root/base/VipStore/AccessoryWindow/Product1/GachGirlLIst");
  eng::Object* list = Store()->find("AccessoryWindow/Product1/GachGirlLIst/Info/GirlListGridScrollView/GirlListGrid");
  EXPECT_EQ(list->child_count(), 2u);  // only the accessories
  // No request has to be settled here: the rates are worked out from the setting, so the popup is
  // there right after the click.
  click("UI Root/base/VipStore/AccessoryWindow/Product1/BtnPercent");
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(ui()).GachaRateObj.get();
  ASSERT_NE(popup, nullptr);
  eng::Object* grid = popup->find("GachaChanceScrollView/Grid");
  ASSERT_EQ(grid->child_count(), 3u);
  EXPECT_EQ(grid->child(1)->find<eng::ui::Label>("Percentage")->text(), "50.000%");  // 2 of 4, the goods
  EXPECT_FALSE(grid->child(0)->find("TypeIcon")->active_self());
  // Its close hands the back key to the window's close.
  click("UI Root/base/" + popup->name() + "/BackClose");
  EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).GachaRateObj.get(), nullptr);
}

class VipStore : public Summon {
 protected:
  test_support::GridRows rows;
  // Builds one table line; the second column is a 1 followed by the id. Row("5", "2", "50", "5",
  // "1", "1") gives "5,15,1,2,50,5,title5,1,1".
  std::string Row(const std::string& id, const std::string& kind, const std::string& value, const std::string& grade,
                  const std::string& max, const std::string& rate) {
    return id + ",1" + id + ",1," + kind + "," + value + "," + grade + ",title" + id + "," + max + "," + rate;
  }
};

TEST_F(VipStore, CardGradeLocksAndSoldOut) {
  // One product per class 1 to 5 (row r of class r), row 3 never to be bought again.
  rows.Fill(GDM::shoplistTemplate, {Row("1", "2", "50", "1", "1", "1"), Row("2", "2", "50", "2", "1", "1"),
                                    Row("3", "2", "50", "3", "0", "1"), Row("4", "2", "50", "4", "1", "1"),
                                    Row("5", "2", "50", "5", "1", "1")});
  // Card grades and classes run in opposite directions: grade 5 is class 1 with card_1, while
  // grade 0 is no card and shows card_6. Product 3 is not marked as locked even without a card,
  // because being sold out takes the place of the lock.
  const struct {
    const char* name;
    int64_t grade;
    const char* cardClass;
    const char* card;
    std::vector<bool> locked;  // rows 5 to 1 in the list's order
    const char* gauge;
  } cases[] = {
      {"no card", 0, "PB_TEXT_NOGRADECARD", "card_6", {true, true, false, true, true}, "40/100"},
      {"the best card", 5, "1", "card_1", {false, false, false, false, false}, "Max"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Data(Int::vipmileagegrade) = c.grade;
    Data(Int::vipmileagepoint) = 40;
    // Given before Open, so the screen shows this list and does not draw one of its own.
    PartOf<ProcessButtonVipStorePart>(ui()).VipStoreSalingList = "5##4#3#2#1#";
    Open();
    advance(1.2f);  // the gauge's climb
    EXPECT_EQ(Text("UserInfo/Class/CardClass"),
              c.grade == 0 ? Expected(c.cardClass) : c.cardClass + TextManager::Instance().GetString("PB_TEXT_GRADE"));
    EXPECT_EQ(SpriteOf(Store(), "UserInfo/CardIcon"), c.card);
    EXPECT_EQ(Text("UserInfo/Label"), c.gauge);
    eng::Object* list = Store()->find("ProductScrollview/ProductList");
    ASSERT_EQ(list->child_count(), 5u);  // the empty part is skipped
    for (size_t p = 0; p < 5; ++p) {
      SCOPED_TRACE(p);
      eng::Object* row = list->child(p);
      // The list runs from product 5 down to 1, so index 2 is product 3, whose maximum is 0.
      const bool soldOut = p == 2;
      EXPECT_EQ(row->find("timecover")->active_self(), soldOut);
      // The two covers exclude each other: a sold-out row shows timecover and never the lock.
      EXPECT_EQ(row->find("cover")->active_self(), !soldOut && c.locked[p]);
      const std::string bound = ClickBindings(row->find("buybutton/buybutton"));
      // The question is bound just to rows that can be bought; a locked or sold-out row must not
      // lead to it.
      EXPECT_EQ(bound.find("askpopup") != std::string::npos, !soldOut && !c.locked[p]) << bound;
      EXPECT_FALSE(row->find("State1")->active_self());
    }
  }
  // The last case of the loop is still on the screen, so the first product is unlocked. Its text
  // holds the row's id 5, kind 2, value 50 and second column 15.
  const std::string bound = ClickBindings(Store()->find("ProductScrollview/ProductList")->child(0)->find("buybutton/buybutton"));
  EXPECT_NE(bound.find("text \"5,2,50,15,0\""), std::string::npos) << bound;
}

TEST_F(VipStore, AnEmptyListIsDrawnByWeightAndStored) {
  rows.Fill(GDM::shoplistTemplate, {Row("1", "2", "1", "5", "1", "3"), Row("2", "2", "2", "5", "1", "1"),
                                    Row("3", "2", "3", "4", "1", "1"), Row("4", "2", "4", "3", "1", "1"),
                                    Row("5", "2", "5", "1", "1", "0")});
  // The fixed seed makes the 4000 draws the same on each run, so the tolerance below cannot fail
  // by chance.
  SeededRandomSource random(7);
  std::map<std::string, int> firsts;
  for (int k = 0; k < 4000; ++k) {
    const std::string list = summon::DrawVipStoreList(random);
    // Class 2 has no row and class 1 only a rate of 0: both are left out.
    ASSERT_EQ(std::count(list.begin(), list.end(), '#'), 3) << list;
    // The part before the first '#' is the pick for class 5, the one class with two rows to choose
    // from.
    ++firsts[list.substr(0, list.find('#'))];
  }
  EXPECT_TRUE(logged(eng::LogLevel::warning, "no product of class 2"));
  // Rates 3 and 1 give about 3000 and 1000 of the 4000 draws, a ratio near 3.
  EXPECT_NEAR(static_cast<double>(firsts["1"]) / firsts["2"], 3.0, 0.35);
  // The screen draws with the game's source and stores the list on the server.
  SetGameRandom(&random);
  // An empty list is what makes the screen draw a new one on opening.
  PartOf<ProcessButtonVipStorePart>(ui()).VipStoreSalingList.clear();
  const size_t from = RequestCount();
  Open();
  // The source is a local object, so the game must let go of it before the test ends.
  SetGameRandom(nullptr);
  const std::vector<std::string> sent = SentTotalpackets(from);
  ASSERT_FALSE(sent.empty());
  // Only the start of the record is compared; the list that was drawn is left open.
  EXPECT_EQ(sent.back().rfind("316,0,", 0), 0u) << sent.back();
  EXPECT_EQ(Store()->find("ProductScrollview/ProductList")->child_count(), 3u);
  // The stored list comes back in the lobby's request.
  test_support::ReceiveDataHeader(game(), "40,True,316,3#4#");
  // The server's list replaces the one the screen has just drawn.
  EXPECT_EQ(PartOf<ProcessButtonVipStorePart>(ui()).VipStoreSalingList, "3#4#");
}

}  // namespace
