#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/girls/game_manager_girls_part.h"
#include "game/girls/girls_state.h"
#include "game/girls/process_button_date_course_part.h"
#include "game/girls/process_button_girl_date_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_manager_content_settings_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"
#include "support/harness/reply_entry.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using Int = playerinfo::ST_characterdata_int;
using Rec = playerinfo::ST_Inventory_girl;
using GDM = GameDataManager;
using D = GDM::dateTemplate_;
using Girl = GDM::somegirlTemplate_;
using Gd = GDM::goodstype_;
using test_support::GridRows;

constexpr int32_t kDateGetPoint = 10;
// The date discount running from 2000 to 2100.
constexpr const char* kDiscountOn = "#,#2000-01-01 00:00:00,2100-01-01 00:00:00";

// The date screen over the real stage with a small course table. Courses: 1 normal for
// grade 1 up (price 1,000), 2 normal for grade 3 up, 3 switched off, 4 normal without a
// daily counter, 5 special. Found girl 7 (template 2, grade 2) at stage 1.
class DateScreen : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    step(2);
    const auto course = [](int id, int active, int grade, int price) {
      return GridRows::Row(std::to_string(id), D::max,
                           {{D::active, std::to_string(active)}, {D::grade, std::to_string(grade)},
                            {D::name, "Course" + std::to_string(id)}, {D::profile_src, "P" + std::to_string(id)},
                            {D::pricetype, "1"}, {D::pricevalue, std::to_string(price)}, {D::getpoint, "15"}});
    };
    m_rows.Fill(GDM::dateTemplate, {course(1, 1, 1, 1000), course(2, 3, 1, 500), course(3, 0, 1, 10),
                                    course(4, 1, 1, 20), course(5, 2, 2, 3000)});
    m_rows.Fill(GDM::somegirlTemplate,
                {GridRows::Row("1", Girl::max, {{Girl::grade, "5"}}),
                 GridRows::Row("2", Girl::max, {{Girl::grade, "2"}, {Girl::profile_src, "face"}, {Girl::madement, "Hi"}})});
    m_rows.Fill(GDM::goodstype, {GridRows::Row("1", Gd::max, {{Gd::icon, "Gold"}}),
                                 GridRows::Row("2", Gd::max, {{Gd::icon, "Ruby"}}),
                                 GridRows::Row("3", Gd::max, {{Gd::icon, "Ticket"}})});
    Player(game()).Data_int[Int::memoryGirlSlotAdd] = 10;
    Player(game()).Data_int[Int::DateCount1] = 4;
    FoundGirl(7, "1", "25", "100", "12");
    ClearRecords();
  }
  void FoundGirl(int32_t key, std::string stage, std::string cur, std::string max, std::string pivots) {
    playerinfo::GirlRecord record{};
    record.set(Rec::id, "2");
    record.set(Rec::index, std::to_string(key));
    record.set(Rec::somegrade, std::move(stage));
    record.set(Rec::somepointcur, std::move(cur));
    record.set(Rec::somepointmax, std::move(max));
    record.set(Rec::rewardcrystalstate, std::move(pivots));
    Player(game()).inventory_girl[key] = record;
  }
  void Open(int32_t tab = 1) {
    GirlsStateOf(ui()).loadLastdategrade = tab;
    PartOf<ProcessButtonDateCoursePart>(ui()).click_relation_date(nullptr, 7);
    step(30);
    ASSERT_NE(Screen(), nullptr);
  }
  eng::Object* Screen() { return PartOf<ProcessButtonScreensPart>(ui()).date.get(); }
  std::vector<eng::Object*> Courses() {
    std::vector<eng::Object*> rows;
    eng::Object* list = Screen()->find("scrollview/Cources");
    for (size_t i = 0; i < list->child_count(); ++i) rows.push_back(list->child(i));
    return rows;
  }
  std::string Label(eng::Object* root, const std::string& path) {
    auto* label = root->find<eng::ui::Label>(path);
    return label != nullptr ? label->text() : "(none)";
  }
  bool Shown(eng::Object* root, const std::string& path) {
    eng::Object* at = root->find(path);
    return at != nullptr && at->active_self();
  }
  bool AnyEnabled() {
    bool any = false;
    for (eng::Object* row : Courses()) any = any || row->find<eng::ui::Button>("Button")->enabled();
    return any;
  }
  GridRows m_rows;
};

// The tabs list the courses the girl's grade allows, never a switched-off one, with their
// prices (70 % and the hot-time mark while the discount runs) and daily counters.
TEST_F(DateScreen, CourseListFollowsGradeTabAndDiscount) {
  struct Case {
    const char* name;
    int32_t tab;
    std::string eventcontent;
    std::map<int32_t, int32_t> ids;
    std::string firstPrice;
    bool hottime;
  } cases[] = {
      {"normal tab", 1, "", {{1, 1}, {2, 4}}, "1,000", false},
      {"normal tab on discount", 1, kDiscountOn, {{1, 1}, {2, 4}}, "700", true},
      {"special tab", 2, "", {{1, 5}}, "3,000", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PartOf<GameManagerContentSettingsPart>(game()).admin_eventcontent = c.eventcontent;
    Open(c.tab);
    EXPECT_EQ(GirlsStateOf(ui()).dateids, c.ids);
    const std::vector<eng::Object*> rows = Courses();
    ASSERT_EQ(rows.size(), c.ids.size());
    EXPECT_EQ(Label(rows[0], "CostAmount"), c.firstPrice);
    EXPECT_EQ(Shown(rows[0], "hottime"), c.hottime);
    if (c.tab == 1) {
      EXPECT_TRUE(Shown(rows[0], "LimitNumber"));
      EXPECT_NE(Label(rows[0], "LimitNumber").find('4'), std::string::npos);
      EXPECT_FALSE(Shown(rows[1], "LimitNumber"));
    }
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::relation, "");
    step(5);
  }
}

// The girl panel: the gauge at points over the stage maximum (an empty gauge for a stage
// without one), the pivot marks of her stage and the stage texts.
TEST_F(DateScreen, GirlPanelShowsGaugeAndPivotsOfHerStage) {
  struct Case {
    const char* name;
    std::string stage, cur, max, pivots;
    float gauge;
    bool pivotsShown, firstEffect, secondEffect, secondGrey;
  } cases[] = {
      {"stage 1, first pending, second taken", "1", "25", "100", "12", 150, true, true, false, true},
      {"stage 2 reads its own pair", "2", "50", "100", "0021", 300, true, false, true, false},
      {"stage 4 has no pivots", "4", "10", "100", "", 60, false, false, false, false},
      {"a stage without a maximum", "1", "10", "0", "00", 0, true, false, false, false},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FoundGirl(7, c.stage, c.cur, c.max, c.pivots);
    PartOf<ProcessButtonGirlDatePart>(ui()).LoaddataGirlData(7);
    eng::Object* screen = Screen();
    EXPECT_EQ(Label(screen, "Tab/GageBack/Label"), c.cur + " / " + c.max);
    EXPECT_FLOAT_EQ(screen->find<eng::ui::Sprite>("Tab/GageBack/CurrentGage")->width(), c.gauge);
    EXPECT_FLOAT_EQ(screen->find("Girl")->position().x, c.gauge - 278);
    EXPECT_EQ(Shown(screen, "Tab/GageBack/Grid/pivot1button"), c.pivotsShown);
    if (c.pivotsShown) {
      EXPECT_EQ(Shown(screen, "Tab/GageBack/Grid/pivot1button/Effect"), c.firstEffect);
      EXPECT_EQ(Shown(screen, "Tab/GageBack/Grid/pivot2button/Effect"), c.secondEffect);
      const auto grey = screen->find<eng::ui::Sprite>("Tab/GageBack/Grid/pivot2button/DiaReward/DiaReward")->color();
      EXPECT_EQ(grey.r < 1, c.secondGrey);
    }
  }
  EXPECT_EQ(PartOf<ProcessButtonGirlDatePart>(ui()).dategirlgrade, 2);
}

// A course click disables the list and sends the date 0.4 s later; a second date within
// half a second is dropped, and its list comes back at once.
TEST_F(DateScreen, CourseClickSendsOnceAndTheGuardBringsTheListBack) {
  Open();
  const size_t from = RequestCount();
  const auto click = [this] {
    PartOf<ProcessButtonGirlDatePart>(ui()).onClickDateItem(Courses()[0]->find("PressEffect"), ProcessButtonConfirmPart::eAskType::dategogo, "7,1,Course1");
  };
  click();
  EXPECT_FALSE(AnyEnabled());
  advance(0.5f);
  EXPECT_EQ(SentData(kDateGetPoint, from), std::vector<std::string>{"7,1,False"});
  EXPECT_FALSE(AnyEnabled()) << "the list waits for the reply";
  PartOf<ProcessButtonCorePart>(ui()).dategogotime = 0;
  click();
  advance(0.05f);
  click();
  advance(0.5f);
  EXPECT_EQ(SentData(kDateGetPoint, from).size(), 2u);
  EXPECT_TRUE(AnyEnabled()) << "a dropped click brings the list back";
}

// The date header: the gauge animates from the points before to those after, to the stage
// maximum when the stage was completed, and to its target when the girl has just left the
// found girls; a failure only clears the sound flag and gives the list back.
TEST_F(DateScreen, DateHeaderStartsTheGaugeOrGivesTheListBack) {
  struct Case {
    const char* name;
    std::string header;
    bool gauge;
    int32_t from, to, max;
  } cases[] = {
      {"points go up", "10,True,7,20,40,0", true, 20, 40, 100},
      {"stage completed", "10,True,7,90,5,0", true, 90, 100, 100},
      {"stop flag", "10,True,7,20,40,1", false, 0, 0, 0},
      {"girl gone", "10,True,8,90,5,0", true, 90, 90, 90},
      {"not a number", "10,True,7,x,40,0", false, 0, 0, 0},
      {"failure", "10,False", false, 0, 0, 0},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GirlsStateOf(ui()).isdategage = false;
    GirlsStateOf(ui()).dategagepointfrom = GirlsStateOf(ui()).dategagepointTo = GirlsStateOf(ui()).datepointMax = 0;
    PartOf<ProcessButtonGirlDatePart>(ui()).onClickDateItemSoundOnce = true;
    for (eng::Object* row : Courses()) row->find<eng::ui::Button>("Button")->set_enabled(false);
    test_support::ReceiveDataHeader(game(), c.header);
    EXPECT_FALSE(PartOf<ProcessButtonGirlDatePart>(ui()).onClickDateItemSoundOnce);
    EXPECT_EQ(GirlsStateOf(ui()).isdategage, c.gauge);
    EXPECT_EQ(GirlsStateOf(ui()).dategagepointfrom, c.from);
    EXPECT_EQ(GirlsStateOf(ui()).dategagepointTo, c.to);
    EXPECT_EQ(GirlsStateOf(ui()).datepointMax, c.max);
    EXPECT_EQ(AnyEnabled(), std::string(c.name) == "failure");
  }
}

// One date reaction at a time; closing it early finishes the gauge at once and announces
// one queued chance reward per close.
TEST_F(DateScreen, ReactionClosesEarlyFinishesTheGaugeAndAnnouncesOneReward) {
  Open();
  test_support::ReceiveDataST(game(), "119,15,1#2");
  test_support::ReceiveDataST(game(), "119,15,1#3");
  ASSERT_EQ(PartOf<GameManagerGirlsPart>(game()).daterewardQueue.size(), 2u);
  test_support::ReceiveDataHeader(game(), "10,True,7,20,60,0");
  test_support::ReceiveDataST(game(), "104,0,2#3#1#5");
  eng::Object* reaction = PartOf<ProcessButtonScreensPart>(ui()).reactionobject_date.get();
  ASSERT_NE(reaction, nullptr);
  EXPECT_TRUE(Shown(reaction, "Layer/Perfect"));
  EXPECT_FALSE(Shown(reaction, "Layer/Good"));
  test_support::ReceiveDataST(game(), "104,0,2#1#1#5");
  EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).reactionobject_date.get(), reaction) << "a second reaction is dropped";
  // The reply's records bring her new points before the reaction closes.
  FoundGirl(7, "1", "60", "100", "12");
  PartOf<ProcessButtonGirlDatePart>(ui()).deleteuichangeui(2);
  EXPECT_FALSE(GirlsStateOf(ui()).isdategage);
  EXPECT_FLOAT_EQ(Screen()->find<eng::ui::Sprite>("Tab/GageBack/CurrentGage")->width(), 360);
  step();
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).reactionobject_date.alive());
  EXPECT_EQ(PartOf<GameManagerGirlsPart>(game()).daterewardQueue.size(), 1u);
  EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.alive());
}

// The date reaction ends by itself after 2 s; the girlfriend reaction after 4 s, and then
// the relation screen opens.
TEST_F(DateScreen, ReactionsEndByThemselves) {
  Open();
  test_support::ReceiveDataST(game(), "104,0,2#1#0#3");
  ASSERT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).reactionobject_date.alive());
  advance(2.1f);
  step();
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).reactionobject_date.alive());
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, UI::date);
  test_support::ReceiveDataST(game(), "104,6,2");
  eng::Object* girlfriend = PartOf<ProcessButtonScreensPart>(ui()).reactionobject_date.get();
  ASSERT_NE(girlfriend, nullptr);
  EXPECT_EQ(Label(girlfriend, "Layer/Mask/TalkBox/Good"), "Hi");
  advance(4.1f);
  step(30);
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).reactionobject_date.alive());
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, UI::relation);
}

// The date screen needs a free girlfriend slot; the third tab is not open yet.
TEST_F(DateScreen, RefusalsOpenAMessageInstead) {
  const int32_t slots = Player(game()).GetMaxGirlInvenSlot();
  for (int32_t key = 1; key <= slots; ++key) Player(game()).inventory_memory[key] = {};
  PartOf<ProcessButtonDateCoursePart>(ui()).click_relation_date(nullptr, 7);
  step(30);
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).date.alive());
  EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.alive());
  Player(game()).inventory_memory.clear();
  PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get()->destroy();
  step();
  Open();
  PartOf<ProcessButtonDateCoursePart>(ui()).dategrade(3, false, false);
  EXPECT_EQ(GirlsStateOf(ui()).loadLastdategrade, 1);
  EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.alive());
}

}  // namespace
