#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/services/settings_store.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/girls/girls_state.h"
#include "game/girls/process_button_auto_date_switch_part.h"
#include "game/girls/process_button_girl_date_part.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_platform.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"
#include "support/harness/reply_entry.h"
#include "support/ui_recorder.h"

namespace {

using Int = playerinfo::ST_characterdata_int;
using GDM = GameDataManager;
using D = GDM::dateTemplate_;
using S = GDM::systemdataTemplate_;
using test_support::ClickBindings;
using test_support::GridRows;

constexpr int32_t kDateOnce = 65;

// The automatic dates' popup over the real stage. Courses 1 to 11 cost 150 a unit; course 1
// takes 10 units (usual 10), course 5 takes 7 (usual 10). The event text is "Sale " + the
// percent + "% off". Settings are kept in memory for the account "7" on server "s1".
class AutoDatePopup : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    step(2);
    GamePlatform::settings = &m_settings;
    FileManager::ServerID = "s1";
    FileManager::id = "7";
    Courses(10, 7);
    auto& texts = TextManager::Instance().stringTable;
    texts["T_SALE_START"] = {"Sale", "Sale", "Sale", "Sale"};
    texts["T_SALE_END"] = {"% off", "% off", "% off", "% off"};
    texts["PB_TEXT_NOLIMIT"] = {"free", "free", "free", "free"};
    Sale("20");
    Player(game()).Data_int[Int::memoryGirlSlotAdd] = 10;
    Player(game()).Data_int[Int::DateCount1] = 3;
    ClearRecords();
  }
  void TearDown() override {
    GamePlatform::settings = nullptr;
    FileManager::ServerID.clear();
    FileManager::id.clear();
    GameStageFixture::TearDown();
  }
  void Courses(int32_t firstUnits, int32_t specialUnits) {
    std::vector<std::string> rows;
    for (int32_t id = 1; id <= 11; ++id) {
      const int32_t units = id == 1 ? firstUnits : id == 5 ? specialUnits : 10;
      rows.push_back(GridRows::Row(std::to_string(id), D::max,
                                   {{D::pricevalue, "150"}, {D::getpoint, "5"}, {D::auto_, std::to_string(units)},
                                    {D::defaultauto, "10"}, {D::rate, "250"}, {D::raterewardtype, "1"}}));
    }
    m_rows.Fill(GDM::dateTemplate, rows);
  }
  void Sale(const std::string& percent) {
    std::vector<std::string> rows(137, "");
    for (size_t i = 0; i < rows.size(); ++i) rows[i] = GridRows::Row(std::to_string(i + 1), S::max, {});
    rows[136] = GridRows::Row("137", S::max, {{S::value1, "T_SALE_START"}, {S::value2, percent}, {S::value3, "T_SALE_END"}});
    m_rows.Fill(GDM::systemdataTemplate, rows);
  }
  eng::Object* Popup() { return PartOf<ProcessButtonScreensPart>(ui()).AutoDatePopup.get(); }
  eng::Object* Item(size_t i) { return Popup()->find("AutoDatePopupScrollView/Grid")->child(i); }
  std::string Label(eng::Object* root, const std::string& path) {
    auto* label = root->find<eng::ui::Label>(path);
    return label != nullptr ? label->text() : "(none)";
  }
  bool Shown(eng::Object* root, const std::string& path) {
    eng::Object* at = root->find(path);
    return at != nullptr && at->active_self();
  }
  void OpenTab(int32_t tab) {
    GirlsStateOf(ui()).AutoDateSelectTab = tab;
    PartOf<ProcessButtonGirlDatePart>(ui()).onclickautodatePopUp();
    ASSERT_NE(Popup(), nullptr);
  }
  eng::services::MemorySettingsStore m_settings;
  GridRows m_rows;
};

// The event text's percent for a course off its usual price units: 100 less the share, at
// least 10, else cut down to a multiple of 10; no division by a usual value of 0.
TEST_F(AutoDatePopup, SalePercentOfTheUnits) {
  struct Case {
    int64_t units, usual;
    int32_t percent;
  } cases[] = {{7, 10, 30}, {95, 100, 10}, {33, 100, 60}, {10, 10, 10}, {5, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.units) + " of " + std::to_string(c.usual));
    EXPECT_EQ(ProcessButtonGirlDatePart::AutoSalePercent(c.units, c.usual), c.percent);
  }
}

// The first course decides the event text and the cut: at its usual units the table's
// percent cuts every price of the tab; off them the text shows the units' percent and no
// price is cut; without a sale nothing shows.
TEST_F(AutoDatePopup, EventTextAndPricesFollowTheFirstCourse) {
  struct Case {
    const char* name;
    int32_t tab;
    std::string sale;
    bool text;
    std::string eventText, firstCost;
    int32_t salePercent;
  } cases[] = {
      {"usual units on sale", 1, "20", true, "Sale 20% off", "[EE1600]1,200[-]", 20},
      {"fewer units on sale", 2, "20", true, "Sale 30% off", "[EE1600]1,050[-]", 0},
      {"no sale", 1, "0", false, "", "[EE1600]1,500[-]", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sale(c.sale);
    OpenTab(c.tab);
    EXPECT_EQ(Shown(Item(0), "EventText"), c.text);
    if (c.text) {
      EXPECT_EQ(Label(Item(0), "EventText"), c.eventText);
    }
    EXPECT_EQ(Label(Item(0), "UseCashText"), c.firstCost);
    EXPECT_EQ(PartOf<ProcessButtonGirlDatePart>(ui()).salePercent, c.salePercent);
    EXPECT_EQ(GirlsStateOf(ui()).loadLastdategrade, c.tab);
  }
  OpenTab(1);
  EXPECT_EQ(Popup()->find("AutoDatePopupScrollView/Grid")->child_count(), 4u);
  EXPECT_EQ(Label(Item(0), "CountText"), "3");
  EXPECT_EQ(Label(Item(3), "CountText"), "free");
}

// Checks are saved per tab as ids followed by '#'; unchecking the last leaves the saved list
// empty; a saved list is merged into the one in memory when the popup is drawn.
TEST_F(AutoDatePopup, ChecksPersistAndMerge) {
  OpenTab(1);
  PartOf<ProcessButtonGirlDatePart>(ui()).OnClickCheckItemNormal(Item(2), 3);
  PartOf<ProcessButtonGirlDatePart>(ui()).OnClickCheckItemNormal(Item(0), 1);
  EXPECT_EQ(m_settings.get_text("s1_7_AutoDateListNormal"), "3#1#");
  EXPECT_TRUE(Shown(Item(2), "CheckBG/CheckOn"));
  PartOf<ProcessButtonGirlDatePart>(ui()).OnClickCheckItemNormal(Item(2), 3);
  PartOf<ProcessButtonGirlDatePart>(ui()).OnClickCheckItemNormal(Item(0), 1);
  EXPECT_EQ(m_settings.get_text("s1_7_AutoDateListNormal"), "");
  EXPECT_TRUE(GirlsStateOf(ui()).AutoDateListNormal.empty());

  GirlsStateOf(ui()).AutoDateList = {"6"};
  ASSERT_TRUE(m_settings.set_text("s1_7_AutoDateList", "8##6#").ok());
  OpenTab(2);
  EXPECT_EQ(GirlsStateOf(ui()).AutoDateList, (std::vector<std::string>{"6", "8"}));
  EXPECT_TRUE(Shown(Item(1), "CheckBG/CheckOn"));
  EXPECT_TRUE(Shown(Item(3), "CheckBG/CheckOn"));
  EXPECT_FALSE(Shown(Item(0), "CheckBG/CheckOn"));
}

// The tabs: the special tab shows the chance-reward list button; the list names each
// special course's reward and its chance in percent, and its back button closes it.
TEST_F(AutoDatePopup, SpecialTabOpensTheChanceRewardList) {
  auto& texts = TextManager::Instance().stringTable;
  texts["PB_TEXT_GETRATE"] = {"{0}%", "{0}%", "{0}%", "{0}%"};
  OpenTab(1);
  EXPECT_FALSE(Shown(Popup(), "BtnList"));
  PartOf<ProcessButtonGirlDatePart>(ui()).onclickDatePopUpTab(2);
  EXPECT_EQ(GirlsStateOf(ui()).AutoDateSelectTab, 2);
  EXPECT_TRUE(Shown(Popup(), "BtnList"));
  EXPECT_EQ(Popup()->find("AutoDatePopupScrollView/Grid")->child_count(), 7u);
  PartOf<ProcessButtonGirlDatePart>(ui()).onclickDatePopUpTab(3);
  EXPECT_EQ(GirlsStateOf(ui()).AutoDateSelectTab, 2) << "only two tabs";
  PartOf<ProcessButtonGirlDatePart>(ui()).OpenDateRewardList();
  eng::Object* list = PartOf<ProcessButtonScreensPart>(ui()).DateListPopUp.get();
  ASSERT_NE(list, nullptr);
  eng::Object* grid = list->find("DateListScrollView/Grid");
  ASSERT_EQ(grid->child_count(), 7u);
  EXPECT_EQ(Label(grid->child(0), "Rate"), "2.5%");
  EXPECT_EQ(ClickBindings(list->find("Back")), "deletepopupobj(object)");
}

// The batch date needs a checked course, a free girl slot and a found girl; it sends the
// tab's courses with the girl filter and waits for the reply, which closes the wait.
TEST_F(AutoDatePopup, BatchDateSendsTheCheckedCoursesOrNothing) {
  struct Case {
    const char* name;
    std::vector<std::string> courses;
    bool slotsFull, girls;
    std::vector<std::string> sent;
    bool popupStays;
  } cases[] = {
      {"two courses", {"2", "1"}, false, true, {"3,2#1#,0"}, false},
      {"no course", {}, false, true, {}, true},
      {"girl slots full", {"2"}, true, true, {}, true},
      {"no found girl", {"2"}, false, false, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Player(game()).inventory_memory.clear();
    if (c.slotsFull) {
      for (int32_t key = 1; key <= Player(game()).GetMaxGirlInvenSlot(); ++key)
        Player(game()).inventory_memory[key] = {};
    }
    Player(game()).inventory_girl.clear();
    if (c.girls) Player(game()).inventory_girl[4] = {};
    OpenTab(1);
    GirlsStateOf(ui()).AutoDateListNormal = c.courses;
    const size_t from = RequestCount();
    PartOf<ProcessButtonAutoDateSwitchPart>(ui()).onclickautodateOnce();
    EXPECT_EQ(SentData(kDateOnce, from), c.sent);
    EXPECT_EQ(Popup() != nullptr, c.popupStays);
    EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).waitingpopupobj.alive(), !c.sent.empty());
    if (!c.sent.empty()) {
      test_support::ReceiveDataHeader(game(), "65,False");
      EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).waitingpopupobj.alive()) << "a failed reply still closes the wait";
    }
    if (eng::Object* box = PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get()) box->destroy();
    step();
  }
}

// The running automatic date starts only with a checked course and a free girl slot, shows
// its stop overlay, and stops by the overlay or by the back key.
TEST_F(AutoDatePopup, SwitchStartsWithACourseAndStopsByTheBackKey) {
  GirlsStateOf(ui()).AutoDateSelectTab = 1;
  GirlsStateOf(ui()).AutoDateListNormal.clear();
  PartOf<ProcessButtonAutoDateSwitchPart>(ui()).onclickautodate();
  EXPECT_FALSE(GirlsStateOf(ui()).autodate) << "no course checked";
  GirlsStateOf(ui()).AutoDateListNormal = {"1"};
  PartOf<ProcessButtonAutoDateSwitchPart>(ui()).onclickautodate();
  EXPECT_TRUE(GirlsStateOf(ui()).autodate);
  EXPECT_TRUE(GirlsStateOf(ui()).autodateServerReceiveFlag);
  ASSERT_TRUE(PartOf<ProcessButtonGirlDatePart>(ui()).offautodate.alive());
  PartOf<ProcessButtonAutoDateSwitchPart>(ui()).onclickautodate();
  EXPECT_FALSE(GirlsStateOf(ui()).autodate);
  EXPECT_FALSE(PartOf<ProcessButtonGirlDatePart>(ui()).offautodate.alive());

  PartOf<ProcessButtonAutoDateSwitchPart>(ui()).onclickautodate();
  ASSERT_TRUE(GirlsStateOf(ui()).autodate);
  OpenTab(1);
  world().input().back_key();
  step(2);
  EXPECT_FALSE(GirlsStateOf(ui()).autodate) << "the back key stops them even while a popup takes the key";
}

}  // namespace
