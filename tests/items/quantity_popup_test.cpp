#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/events/running_events.h"
#include "game/items/process_button_event_count_part.h"
#include "game/items/process_button_goods_use_part.h"
#include "game/pvp/process_button_pvp_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_screens_part.h"
#include "items/goods_use_fixture.h"

namespace {

using namespace goods_use_test;

class QuantityPopup : public GoodsUseStage {
 protected:
  eng::ui::ProgressBar* Slider() {
    eng::Object* popup = CountPopup();
    return popup != nullptr ? popup->find<eng::ui::ProgressBar>("GageBorder/Gage") : nullptr;
  }
  void Press(const std::string& button) { Tap(CountPopup(), button); }
};

// The count from the slider's position or the keys, for a maximum M; the label follows.
TEST_F(QuantityPopup, CountRule) {
  struct Case {
    const char* name;
    int64_t max;
    std::vector<std::string> presses;  // buttons, or "@k" to put the slider at position k
    std::string count;
  } cases[] = {
      {"opens at 1", 5, {}, "1"},
      {"maximum 1 reads 1 everywhere", 1, {"@0"}, "1"},
      {"maximum 1 at its end", 1, {"BtnMax"}, "1"},
      {"position 0 reads 1", 5, {"@0"}, "1"},
      {"a middle position", 5, {"@3"}, "3"},
      {"max", 5, {"BtnMax"}, "5"},
      {"up once", 5, {"BtnUP"}, "2"},
      {"up at the end stays", 5, {"BtnMax", "BtnUP"}, "5"},
      {"down at the start stays", 5, {"BtnDown", "BtnDown"}, "1"},
      {"down from max", 5, {"BtnMax", "BtnDown"}, "4"},
      {"a large maximum at its end", 100000, {"BtnMax", "BtnDown"}, "99999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    use().ClickCountAll("46", std::to_string(c.max));
    ASSERT_NE(Slider(), nullptr);
    for (const std::string& press : c.presses) {
      if (press[0] == '@') {
        Slider()->set_value(std::stof(press.substr(1)) / static_cast<float>(c.max));
      } else {
        Press(press);
      }
    }
    EXPECT_EQ(use().GetUseCountAll(), c.count);
    EXPECT_EQ(LabelText(CountPopup(), "GoodsNumber"), c.count + " / " + std::to_string(c.max));
    Press("Back");
    step(1);
    EXPECT_EQ(CountPopup(), nullptr);
    EXPECT_EQ(use().GetUseCountAll(), "") << "no popup, no count";
  }
}

// A maximum below 1 opens nothing, so no count of 0 can be sent.
TEST_F(QuantityPopup, NoPopupWithoutACount) {
  for (const char* max : {"0", "-3", "x", ""}) {
    SCOPED_TRACE(max);
    use().ClickCountAll("46", max);
    step(1);
    EXPECT_EQ(CountPopup(), nullptr);
  }
  Select(46, 0);
  use().ClickUseGoodsCountAll({});
  step(1);
  EXPECT_EQ(CountPopup(), nullptr);
}

// The goods popup: Use sends the chosen count through the dispatcher and closes.
TEST_F(QuantityPopup, GoodsUseSendsTheChosenCount) {
  struct Case {
    const char* name;
    std::vector<std::string> presses;
    std::string button;
    std::string sent;
  } cases[] = {
      {"use opens at one", {}, "BtnUse", "25,46,2,1"},
      {"up then use", {"BtnUP"}, "BtnUse", "25,46,2,2"},
      {"max then use", {"BtnMax"}, "BtnUse", "25,46,2,7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Select(46, 7);
    use().ClickUseGoodsCountAll({});
    ASSERT_NE(CountPopup(), nullptr);
    EXPECT_EQ(LabelText(CountPopup(), "GoodsNumber"), "1 / 7");
    for (const std::string& press : c.presses) Press(press);
    const size_t from = RequestCount();
    Press(c.button);
    step(1);
    EXPECT_EQ(SentTotalpackets(from), std::vector<std::string>{c.sent});
    EXPECT_EQ(CountPopup(), nullptr);
  }
  // Without the popup the tab's Use sends an empty count.
  const size_t from = RequestCount();
  use().ClickUseInvenItem({});
  EXPECT_EQ(SentTotalpackets(from), std::vector<std::string>{"25,46,2,"});
}

// A box opened from the popup's Use carries the popup's count into its own Use.
TEST_F(QuantityPopup, ABoxOpenedFromThePopupKeepsItsCount) {
  Select(49, 4);
  use().ClickUseGoodsCountAll({});
  Press("BtnUP");
  Press("BtnUP");
  Press("BtnUse");
  step(1);
  ASSERT_NE(Box(), nullptr);
  EXPECT_EQ(test_support::ClickBindings(Box()->find("Button")), "sendselectitemusegoods(text \"49\", text \"3\")");
}

// After a choice in a box whose goods counts more than one, the count popup follows.
TEST_F(QuantityPopup, CountAfterABoxChoice) {
  KeysAsTexts({"SVR_TEXT_0056"});
  FillGoods({{49, With("3")}});
  Select(49, 5);
  use().ClickUseInvenItem({});
  ASSERT_NE(Box(), nullptr);
  EXPECT_EQ(test_support::ClickBindings(Box()->find("Button")),
            "ClickUseGoodsSelectCountAll(int32 76, int32 77, int32 78, int32 21)");
  Tap(Box(), "Button");
  EXPECT_TRUE(AnyLabelHas(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get(), "SVR_TEXT_0056")) << "nothing chosen";
  EXPECT_NE(Box(), nullptr) << "the box stays open";
  EXPECT_EQ(CountPopup(), nullptr);

  Tap(Box(), "Message/Scroll/grid/2");
  Tap(Box(), "Button");
  step(1);
  EXPECT_EQ(Box(), nullptr);
  ASSERT_NE(CountPopup(), nullptr);
  EXPECT_EQ(LabelText(CountPopup(), "GoodsNumber"), "1 / 5");
  Press("BtnMax");
  const size_t from = RequestCount();
  Press("BtnUse");
  EXPECT_EQ(SentTotalpackets(from), std::vector<std::string>{"25,49,2,5"});
}

// The goods-list box with one box owned sends at once with count 1.
TEST_F(QuantityPopup, GoodsListWithOneOwnedSendsAtOnce) {
  using Sel = GDM::SelectItem_;
  m_rows.Fill(GDM::SelectItem,
              {test_support::GridRows::Row("1", Sel::Max, {{Sel::type, "62"}, {Sel::selecttype, "7"}, {Sel::id, "1"}}),
               test_support::GridRows::Row("2", Sel::Max, {{Sel::type, "63"}, {Sel::selecttype, "7"}, {Sel::id, "1"}})});
  FillGoods({{46, With("3", "1", "4", "7")}});
  Select(46, 1);
  use().ClickUseInvenItem({});
  ASSERT_NE(Box(), nullptr);
  EXPECT_EQ(test_support::ClickBindings(Box()->find("Button")),
            "ClickUseGoodsSelectCountAllList(text \"62#63\", text \"0\")");
  Tap(Box(), "Message/Scroll/grid/2");
  const size_t from = RequestCount();
  Tap(Box(), "Button");
  EXPECT_EQ(SentTotalpackets(from), std::vector<std::string>{"25,46,2,1"});
  EXPECT_EQ(CountPopup(), nullptr);
}

}  // namespace

namespace {

using namespace goods_use_test;

// The store's count: cash buys at Use; a crystal price asks first and buys on Yes (the
// confirmation sends "row,tab,count" as one value).
TEST_F(GoodsUseStage, StoreCountBuysOrAsks) {
  using Normal = GDM::dailyStoreNormal_;
  m_rows.Fill(GDM::dailyStoreNormal,
              {test_support::GridRows::Row("1", Normal::max, {{Normal::pricetype, "2"}}),
               test_support::GridRows::Row("2", Normal::max, {{Normal::pricetype, "3"}})});
  struct Case {
    const char* name;
    const char* row;
    bool asks;
    std::string sent;
  } cases[] = {{"cash", "1", false, "37,1,1,3"}, {"crystal", "2", true, "37,2,1,3,,"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SettleRequests();
    const size_t from = RequestCount();
    use().ClickCountShopAll("46", "5", c.row, "1");
    ASSERT_NE(CountPopup(), nullptr);
    Tap(CountPopup(), "BtnUP");
    Tap(CountPopup(), "BtnUP");
    Tap(CountPopup(), "BtnUse");
    step(1);
    EXPECT_EQ(CountPopup(), nullptr);
    if (c.asks) {
      EXPECT_TRUE(SentTotalpackets(from).empty());
      Answer("Yes");
    }
    EXPECT_EQ(SentTotalpackets(from), std::vector<std::string>{c.sent});
  }
}

// The ranking event's count uses the first event item held, the chosen number of times,
// or all four items at once; each sends after the hit's 1.2 seconds. With no event item
// the popup does not stay.
TEST_F(GoodsUseStage, EventCountUsesTheFirstHeldItem) {
  using Event = playerinfo::ST_rankingeventproduct;
  RunningEventsOf(ui()).rankingeventindex = "4";
  // The event lobby sets the tab the use carries before "#1".
  RunningEventsOf(ui()).rankingeventplaytab = "1";
  auto& record = player().Data_rankingevent;
  struct Case {
    const char* name;
    const char* button;
    std::string sent;
  } cases[] = {{"use two of item 2", "BtnUse", "199,NotAll4|4,0#2#0#0,1#1"},
               {"use all four items", "BtnUseAll", "199,NotAll4|4,0#3#5#0,1#1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    record[Event::item1count] = "0";
    record[Event::item2count] = "3";
    record[Event::item3count] = "5";
    record[Event::item4count] = "0";
    SettleRequests();
    const size_t from = RequestCount();
    PartOf<ProcessButtonEventCountPart>(ui()).ClickEventCountAll();
    ASSERT_NE(CountPopup(), nullptr);
    EXPECT_TRUE(Shown(CountPopup(), "EventItem"));
    EXPECT_FALSE(Shown(CountPopup(), "treasureslot_items"));
    EXPECT_EQ(LabelText(CountPopup(), "GoodsNumber"), "1 / 3");
    Tap(CountPopup(), "BtnUP");
    Tap(CountPopup(), c.button);
    step(1);
    EXPECT_EQ(CountPopup(), nullptr);
    EXPECT_TRUE(SentTotalpackets(from).empty()) << "not before the hit's animation";
    advance(1.3f);
    EXPECT_EQ(SentTotalpackets(from), std::vector<std::string>{c.sent});
  }
  for (Event e : {Event::item1count, Event::item2count, Event::item3count, Event::item4count}) record[e] = "0";
  PartOf<ProcessButtonEventCountPart>(ui()).ClickEventCountAll();
  step(1);
  EXPECT_EQ(CountPopup(), nullptr);
}

}  // namespace

