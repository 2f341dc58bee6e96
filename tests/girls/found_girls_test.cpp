#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <array>
#include <functional>

#include "engine/core/dump.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/girls/game_manager_start_choice_part.h"
#include "game/girls/found_girls.h"
#include "game/girls/girls_state.h"
#include "game/girls/process_button_found_girls_part.h"
#include "game/girls/process_button_girl_road_part.h"
#include "game/girls/game_manager_girl_filter_part.h"
#include "game/girls/process_button_search_count_part.h"
#include "game/items/process_button_inventory_looks_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"
#include "support/harness/reply_entry.h"
#include "support/ui_recorder.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using Int = playerinfo::ST_characterdata_int;
using GDM = GameDataManager;
using Girl = GDM::somegirlTemplate_;
using Sys = GDM::systemdataTemplate_;
using test_support::ClickBindings;
using test_support::GridRows;

constexpr int32_t kTotalpacket = 40;
constexpr int32_t kFireGirl = 18;

// Found girls over the real stage with small tables. Girls: 1 grade 4 (special try 100,
// 10 off a try), 2 grade 5 (30, 20 off: clamps at 0), 3 grade 6, 4 grade 7 (paid in money),
// 5 grade 3. Take-all prices by grade 4 to 7: 10, 20, 30, 70.
class FoundGirls : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    step(2);
    const auto girl = [](int id, int grade, int getType, int getValue, int minus) {
      return GridRows::Row(std::to_string(id), Girl::max,
                           {{Girl::grade, std::to_string(grade)}, {Girl::getnormalType, "2"},
                            {Girl::getnormalValue, "1500"}, {Girl::getType, std::to_string(getType)},
                            {Girl::getValue, std::to_string(getValue)}, {Girl::minuscrystal, std::to_string(minus)},
                            {Girl::spawnarea, "1"}});
    };
    m_rows.Fill(GDM::somegirlTemplate,
                {girl(1, 4, 2, 100, 10), girl(2, 5, 2, 30, 20), girl(3, 6, 2, 50, 5), girl(4, 7, 1, 900, 0),
                 girl(5, 3, 2, 10, 0)});
    std::vector<std::string> rows(99, "");
    rows[19] = GridRows::Row("20", Sys::max, {{Sys::value1, "10"}, {Sys::value2, "20"}, {Sys::value3, "30"},
                                              {Sys::value4, "70"}});
    rows[98] = GridRows::Row("99", Sys::max, {{Sys::value1, "50"}});
    m_rows.Fill(GDM::systemdataTemplate, rows);
    ClearRecords();
  }
  playerinfo& Player() { return ::Player(game()); }
  // Found girls in the inventory: `count` girls of template `girl` from key `first` on.
  void Inventory(int32_t first, int32_t count, int32_t girl) {
    for (int32_t key = first; key < first + count; ++key) {
      playerinfo::GirlRecord record{};
      record.set(playerinfo::ST_Inventory_girl::id, std::to_string(girl));
      record.set(playerinfo::ST_Inventory_girl::index, std::to_string(key));
      Player().inventory_girl[key] = record;
    }
  }
  void OpenChoice(std::array<int32_t, 4> girls, std::array<int64_t, 4> tries) {
    PartOf<GameManagerStartChoicePart>(game()).choicegirlids = girls;
    PartOf<GameManagerStartChoicePart>(game()).choicegirllistIDs.fill(false);
    for (size_t i = 0; i < 4; ++i) Player().Data_int[foundgirls::TriesSlot(i)] = tries[i];
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::searchchoice, "");
    step();
  }
  std::string Amount(size_t slot) {
    eng::Object* item = GirlsStateOf(ui()).searchchoiceItem[slot].get();
    auto* label = item != nullptr ? item->find<eng::ui::Label>("ButtonSpe/Icon/Amount") : nullptr;
    return label != nullptr ? label->text() : "(none)";
  }
  bool Finished(size_t slot) {
    eng::Object* item = GirlsStateOf(ui()).searchchoiceItem[slot].get();
    return item != nullptr && item->find("Result/failback")->active_self();
  }

  GridRows m_rows;
};

// The special price drops by the table's amount for each normal try used and never goes
// below 0; a girl the table lacks costs nothing.
TEST_F(FoundGirls, SpecialPriceFallsWithTriesUsedAndStopsAtZero) {
  struct Case {
    int32_t girl;
    int64_t triesLeft;
    int64_t price;
  } cases[] = {{1, 3, 100}, {1, 2, 90}, {1, 0, 70}, {2, 3, 30}, {2, 1, 0}, {2, 0, 0}, {99, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.girl) + " with " + std::to_string(c.triesLeft));
    EXPECT_EQ(foundgirls::SpecialTryPrice(c.girl, c.triesLeft), c.price);
  }
}

// Every 20 ms a shown price steps down by 1 towards its target, to 0 at the lowest; it
// pauses while the call popup is open, and a finished girl's label stays as it is.
TEST_F(FoundGirls, SpecialPriceCountsDownEvery20msAndPausesForThePopup) {
  set_frame_length(20'000);
  OpenChoice({1, 2, 3, 1}, {3, 3, 3, 3});
  EXPECT_EQ(Amount(0), "100");
  PartOf<GameManagerStartChoicePart>(game()).choicegirllistIDs[3] = true;
  GirlsStateOf(ui()).searchchoiceItem[3].get()->find("Result/failback")->set_active(true);
  // A lost normal try on girls 1 and 2 and 4: the targets move to 90, 10 and 90.
  Player().Data_int[Int::searchcount1] = 2;
  Player().Data_int[Int::searchcount2] = 2;
  Player().Data_int[Int::searchcount4] = 2;
  PartOf<ProcessButtonSearchCountPart>(ui()).UpdateSearchCount(1);
  EXPECT_EQ(GirlsStateOf(ui()).searchitempricevalue_to, (std::array<int32_t, 4>{90, 10, 50, 90}));
  struct Step {
    float seconds;
    bool popup;
    std::string first, second, fourth;
  } steps[] = {
      {0.1f, false, "95", "25", "100"},
      {0.1f, true, "95", "25", "100"},
      {0.5f, false, "90", "10", "100"},
  };
  eng::Handle<eng::Object> popup;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.first);
    if (s.popup) {
      popup = &world().create("CallGirlStandIn");
      PartOf<ProcessButtonScreensPart>(ui()).SearchChoice_Girldetail = popup;
    } else if (eng::Object* open = popup.get()) {
      open->destroy();
    }
    advance(s.seconds);
    EXPECT_EQ(Amount(0), s.first);
    EXPECT_EQ(Amount(1), s.second);
    EXPECT_EQ(Amount(3), s.fourth);
  }
  GirlsStateOf(ui()).searchitempricevalue_to[1] = 0;
  advance(0.5f);
  EXPECT_EQ(Amount(1), "0");
}

// A try goes out at once when paid in money and through the dialog otherwise; the
// buttons carry slot, kind and girl.
TEST_F(FoundGirls, TryRoutesByTheCostsGoodsKind) {
  OpenChoice({1, 4, 3, 2}, {3, 3, 3, 3});
  EXPECT_EQ(ClickBindings(GirlsStateOf(ui()).searchchoiceItem[1].get()->find("ButtonSpe")),
            "askpopupcheck(object, enum ProcessButton::eAskType 5, text \"2,2,4\")");
  struct Case {
    std::string param;
    bool asks;
  } cases[] = {{"2,2,4", false}, {"1,2,1", true}, {"1,1,1", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.param);
    if (eng::Object* ask = PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.get()) ask->destroy();
    step();
    const size_t from = RequestCount();
    PartOf<ProcessButtonConfirmPart>(ui()).askpopupcheck(nullptr, ProcessButtonConfirmPart::eAskType::search_getgirl, c.param);
    step();
    EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.alive(), c.asks);
    EXPECT_EQ(SentData(16, from), c.asks ? std::vector<std::string>{} : std::vector<std::string>{c.param});
  }
}

// The try result: a won girl is marked finished and her voice plays; a lost one is not; the
// screen hides under the popup and comes back 0.2 s after the close.
TEST_F(FoundGirls, TryResultShowsThePopupAndMarksTheGirl) {
  struct Case {
    const char* header;
    bool won;
  } cases[] = {{"16,True,1,3,3,Hello", true}, {"16,True,0,2,2,No", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    OpenChoice({1, 2, 3, 4}, {3, 3, 3, 3});
    test_support::ReceiveDataHeader(game(), c.header);
    eng::Object* popup = PartOf<ProcessButtonScreensPart>(ui()).SearchChoice_Girldetail.get();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->find("Success")->active_self(), c.won);
    EXPECT_EQ(popup->find("Fail")->active_self(), !c.won);
    const size_t slot = c.won ? 2 : 1;
    EXPECT_EQ(PartOf<GameManagerStartChoicePart>(game()).choicegirllistIDs[slot], c.won);
    EXPECT_EQ(Finished(slot), c.won);
    EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).searchChoice.get()->active_self());
    PartOf<ProcessButtonGirlRoadPart>(ui()).click_callgirl_tolobby();
    advance(0.3f);
    EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).SearchChoice_Girldetail.alive());
    EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).searchChoice.get()->active_self());
  }
  // A failed header shows nothing.
  test_support::ReceiveDataHeader(game(), "16,False");
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).SearchChoice_Girldetail.alive());
}

// The take-all of the search marks the girls the reply names.
TEST_F(FoundGirls, TakeAllOfTheSearchMarksTheGirlsTaken) {
  OpenChoice({1, 2, 3, 4}, {3, 3, 3, 3});
  const size_t from = RequestCount();
  PartOf<ProcessButtonFoundGirlsPart>(ui()).OnClickGetAllHunting();
  EXPECT_EQ(SentData(kTotalpacket, from), std::vector<std::string>{"54,,,"});
  test_support::ReceiveDataHeader(game(), "40,True,54,1*0*1*0");
  EXPECT_EQ((std::array<bool, 4>{Finished(0), Finished(1), Finished(2), Finished(3)}),
            (std::array<bool, 4>{true, false, true, false}));
  // Fewer than four marks is not a reply to trust: nothing more is marked.
  test_support::ReceiveDataHeader(game(), "40,True,54,0*1*1");
  EXPECT_FALSE(Finished(1));
}

// A girl received: her call popup with the name and level, her line and the title, closed
// by its own button; a malformed record opens nothing.
TEST_F(FoundGirls, GirlReceivedShowsHerPopup) {
  TextManager::Instance().stringTable["T_GOT"] = {"Got her", "Got her", "Got her", "Got her"};
  struct Case {
    const char* body;
    bool opens;
    std::string name;
  } cases[] = {
      {"112,2,3#T_GOT", true, "+ 3"},
      {"112,2,1#T_GOT", true, ""},
      {"112,2,T_GOT", false, ""},
      {"112,x,1#T_GOT", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    if (eng::Object* open = PartOf<ProcessButtonScreensPart>(ui()).SearchChoice_Girldetail.get()) open->destroy();
    test_support::ReceiveDataST(game(), c.body);
    eng::Object* popup = PartOf<ProcessButtonScreensPart>(ui()).SearchChoice_Girldetail.get();
    ASSERT_EQ(popup != nullptr, c.opens);
    if (popup == nullptr) continue;
    const std::string name = popup->find<eng::ui::Label>("GirlName")->text();
    if (c.name.empty()) {
      EXPECT_THAT(name, ::testing::Not(::testing::HasSubstr("+"))) << "level 1 shows no level";
    } else {
      EXPECT_THAT(name, ::testing::EndsWith(c.name));
    }
    EXPECT_EQ(popup->find<eng::ui::Label>("Success/MainResult/Sprite/Result_Label")->text(), "Got her");
    EXPECT_TRUE(popup->find("Success")->active_self());
    EXPECT_EQ(ClickBindings(popup->find("Success/ToLobby")), "deletepopupobj(object)");
  }
}

// The take-all walk: at most 30 girls in map order, grades 4 to 6 for type "1" and grade 7
// for "2", one grade under a filter; the dialog's price is the total the request sends.
TEST_F(FoundGirls, TakeAllOfTheInventoryShowsAndSendsTheSameList) {
  struct Case {
    const char* name;
    std::function<void()> setup;
    int32_t filter;
    std::string invenFilter;
    std::string request;
  } cases[] = {
      {"31 of grade 4: 30 go", [&] { Inventory(1, 31, 1); }, 0, "1", ""},
      {"grade 7 never with 4 to 6", [&] { Inventory(1, 2, 4), Inventory(3, 2, 2), Inventory(5, 1, 5); }, 0, "1",
       "31,40,2,3#4#"},
      {"only grade 7", [&] { Inventory(1, 2, 4), Inventory(3, 1, 5); }, 0, "1", "259,140,2,1#2#"},
      {"filter names grade 6", [&] { Inventory(1, 2, 1), Inventory(3, 2, 3); }, 6, "6", "31,60,2,3#4#"},
      {"inventory filter on 7", [&] { Inventory(1, 2, 1), Inventory(3, 1, 4); }, 7, "7", "259,70,1,3#"},
  };
  std::string thirty = "31,300,30,";
  for (int key = 1; key <= 30; ++key) thirty += std::to_string(key) + "#";
  cases[0].request = thirty;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Player().inventory_girl.clear();
    Player().inventory_memory.clear();
    Player().Data_int[Int::dailyfreemakegirlcount] = 0;
    c.setup();
    PartOf<GameManagerGirlFilterPart>(game()).filterType = c.filter;
    PartOf<GameManagerGirlFilterPart>(game()).filterTypegirlcount = 1;
    PartOf<ProcessButtonInventoryLooksPart>(ui()).invenGirlFilterType = c.invenFilter;
    if (eng::Object* ask = PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.get()) ask->destroy();
    step();
    const size_t from = RequestCount();
    PartOf<ProcessButtonGirlRoadPart>(ui()).OnClickGetAllInventoryGirl();
    advance(0.3f);
    eng::Object* dialog = PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.get();
    ASSERT_NE(dialog, nullptr);
    const std::vector<std::string> fields = net::SplitCopy(c.request, ',');
    EXPECT_NE(eng::dump_tree(*dialog).find("\"" + fields[1] + "\""), std::string::npos) << eng::dump_tree(*dialog);
    world().input().tap(*dialog->find("Yes"));
    advance(0.5f);
    EXPECT_EQ(SentData(kTotalpacket, from), std::vector<std::string>{c.request});
  }
}

// The girlfriend request: grade 7 asks first, another grade goes at once, full girl slots
// refuse with a message.
TEST_F(FoundGirls, GirlfriendRequestAsksOnlyForGradeSeven) {
  Inventory(1, 1, 4);
  Inventory(2, 1, 2);
  struct Case {
    std::string param;
    bool full;
    bool asks, sends, box;
  } cases[] = {{"1", false, true, false, false}, {"2", false, false, true, false}, {"2", true, false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.param + (c.full ? " full" : ""));
    for (auto* open : {PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.get(), PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get()}) {
      if (open != nullptr) open->destroy();
    }
    step();
    Player().inventory_memory.clear();
    if (c.full) {
      for (int32_t key = 0; key < Player().GetMaxGirlInvenSlot(); ++key) Player().inventory_memory[key] = {};
    }
    const size_t from = RequestCount();
    PartOf<ProcessButtonGirlRoadPart>(ui()).OnClickFireGirl(nullptr, ProcessButtonConfirmPart::eAskType::firegirl, c.param);
    advance(0.3f);
    EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.alive(), c.asks);
    EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.alive(), c.box);
    EXPECT_EQ(SentData(kFireGirl, from), c.sends ? std::vector<std::string>{c.param} : std::vector<std::string>{});
  }
}

}  // namespace
