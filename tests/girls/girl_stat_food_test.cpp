// The girl state screen on the game stage: the skill rows' effect texts and the stat food
// window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/girls/process_button_girl_state_part.h"
#include "game/items/game_manager_owned_girls_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"
#include "tests/girls/girl_state_support.h"

namespace {

using GDM = GameDataManager;
using F = playerinfo::ST_Inventory_memory;
using Int = playerinfo::ST_characterdata_int;
using test_support::GridRows;
using girl_state_test::Label;
using girl_state_test::Press;
using girl_state_test::Shown;

class GirlStatFood : public GameStageFixture {
 protected:
  // The tables and the player are filled once the stage has started and before a test opens the
  // screen, so the screen is built from these rows.
  void SetUp() override {
    GameStageFixture::SetUp();
    using G = GDM::somegirlTemplate_;
    // Stats of 100 make the gain from feeding easy to read, and type 1 selects the sexy foods.
    m_rows.Fill(GDM::somegirlTemplate,
                {GridRows::Row("1", G::max, {{G::type, "1"}, {G::grade, "5"}, {G::group, "1"}, {G::rich, "100"},
                                             {G::manner, "100"}, {G::sexy, "100"}, {G::girlClass, "0"},
                                             {G::sameTextureGirlID, "0"}})});
    using K = GDM::girlskilltemplate_;
    const auto skill = [](const char* id, const char* addtype, const char* condition) {
      return GridRows::Row(id, K::max,
                           {{K::skilltype, "1"}, {K::upgradetype, "89"}, {K::addtype, addtype},
                            {K::upgradevalue, "250"}, {K::upgradeaddvalue, "50"}, {K::conditiontype, condition},
                            {K::conditionvalue, "5"}, {K::needfriendship, "0"}, {K::upgradeTicketBase, "100"},
                            {K::upgradeTicketMultiple, "0"}, {K::title_key, "SKILL"}, {K::desc_key, "SKILL_DESC"}});
    };
    // addtype 1 shows hundredths of the value with one decimal, 2 shows it whole, and 0 gives no
    // effect text. Conditions 0 and 1 leave the X of SKILL_DESC in place, so the expected labels
    // still carry it.
    m_rows.Fill(GDM::girlskilltemplate, {skill("1", "1", "0"), skill("2", "2", "1"), skill("3", "0", "0")});
    TextManager::Instance().stringTable["SKILL_DESC"] = {"X up", "X up", "X up", "X up"};
    m_rows.Fill(GDM::systemdataTemplate,
                girl_state_test::SystemRows({{GDM::systemdataid::skillfriendshipmax, "1000", "2000"},
                                             {GDM::systemdataid::returnGirlSkillMaterialPrice, "3", ""},
                                             {GDM::systemdataid::FoodItemUpgradePoint1, "3", "6"}}));
    using B = GDM::GirlFriendshipTemplate_;
    m_rows.Fill(GDM::GirlFriendshipTemplate,
                {GridRows::Row("1", B::Max, {{B::FriendshipValue, "0"}, {B::girlGrade, "5"}})});
    using Gd = GDM::goodstype_;
    std::vector<std::string> goods;
    // The row id comes from the list's size before the push, so ids run on from 1 across both
    // loops.
    const auto add = [&](int32_t goodsId, Int slot) {
      goods.push_back(GridRows::Row(std::to_string(goods.size() + 1), Gd::max,
                                    {{Gd::goodsid, std::to_string(goodsId)},
                                     {Gd::linkintdata, std::to_string(static_cast<int>(slot))}}));
    };
    // Goods 29 to 32 and 120 to 123 are linked to four neighbouring slots each; counting up from
    // the first slot needs those enumerators to stay consecutive.
    for (int i = 0; i < 4; ++i) add(29 + i, static_cast<Int>(static_cast<int>(Int::friendshipitem4) + i));
    for (int i = 0; i < 4; ++i) add(120 + i, static_cast<Int>(static_cast<int>(Int::FoodSexyItem1) + i));
    m_rows.Fill(GDM::goodstype, goods);
    playerinfo& p = Player(game());
    p.inventory_memory.clear();
    playerinfo::MemoryRecord r{};
    r.set(F::id, "1");
    r.set(F::index, "21");
    r.set(F::level, "1");
    r.set(F::skillfriendship, "0");
    // Pairs of skill_level: skill 1 at level 2, skill 2 at 0 and skill 3 at 1. They give the skill
    // tab its three rows.
    r.set(F::skilldatas, "1_2*2_0*3_1");
    p.inventory_memory[21] = r;
    // The girl is entered here as well as in inventory_memory, under the same index 21.
    PartOf<GameManagerOwnedGirlsPart>(game()).MemoryData = {{"21", ""}};
    p.Data_int[Int::cash] = 1000;
    p.Data_int[Int::FoodSexyItem1] = 7;
    p.Data_int[static_cast<Int>(static_cast<int>(Int::FoodSexyItem1) + 1)] = 3;
  }
  ProcessButtonGirlStatePart& part() { return PartOf<ProcessButtonGirlStatePart>(ui()); }
  // The handle is read on each call, so a closed screen shows up as null; FoodWindow() works the
  // same way.
  eng::Object* Screen() { return PartOf<ProcessButtonScreensPart>(ui()).girlstateobj.get(); }
  eng::Object* FoodWindow() { return PartOf<ProcessButtonScreensPart>(ui()).girlstatelevelupobj.get(); }

  GridRows m_rows;
};

TEST_F(GirlStatFood, SkillRowsShowTheEffectAtTheLevelAndTheNext) {
  part().opengirlstate(21, false);
  eng::Object* screen = Screen();
  ASSERT_NE(screen, nullptr);
  Press(screen, "BtnTab/BtnSkill");
  eng::Object* grid = screen->find("SkillTap/Scroll/Grid");
  ASSERT_EQ(grid->child_count(), 3u);
  struct Case {
    const char* current;
    const char* next;
  };
  // The next text is one level on: (250 + 3 x 50) / 100 = 4.0 for the first skill and 250 + 1 x 50
  // = 300 for the second.
  const std::vector<Case> cases = {
      {"3.5X up", "4.0X up"},  // tenths: (250 + 2 x 50) / 100 at level 2
      {"250X up", "300X up"},  // whole numbers at level 0
      {"", ""},                // another addtype keeps the template's texts
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(Label(grid->child(i), "Current/Value"), cases[i].current) << i;
    EXPECT_EQ(Label(grid->child(i), "Next/Value"), cases[i].next) << i;
  }
}

TEST_F(GirlStatFood, TheWindowOpensFromTheEnchantmentPaneAndFeeds) {
  part().opengirlstate(21, false);
  eng::Object* screen = Screen();
  ASSERT_NE(screen, nullptr);
  Press(screen, "FriendlyTap/BtnEatFood");
  eng::Object* window = FoodWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(Shown(window, "EatFood"));
  EXPECT_FALSE(Shown(window, "Container/curstat/desc"));
  eng::Object* list = window->find("Scroll/Grid");
  ASSERT_EQ(list->child_count(), 4u);  // the sexy foods of a type 1 girl
  EXPECT_EQ(Label(list->child(0), "needlevel"), "7");
  EXPECT_EQ(Label(window, "Container/curstat/ganji/Label"), "100");
  EXPECT_EQ(Label(window, "Container/nextstat/ganji/Label"), "100");  // nothing chosen yet

  ClearRecords();
  // Taken ahead of the refused press, so the single packet expected after feeding also proves that
  // the refusal sent nothing.
  const size_t before = RequestCount();
  Press(window, "EatFood/Button");  // no food chosen: refused
  EXPECT_TRUE(SentTotalpackets(before).empty());
  // The list entry is itself the button, so it is fetched from the child and not by a path.
  list->child(1)->get<eng::ui::Button>()->on_click().run();
  Press(window, "EatFood/2");  // five at a time
  // The field holds the number of the multiple button, not the food: choice 2 stands for five
  // feedings.
  EXPECT_EQ(part().selectedFoodItem, 2);
  EXPECT_EQ(Label(window, "Container/nextstat/ganji/Label"), "130");  // 100 + 5 x 6
  // A sexy food raises its own stat; wealth stays where it was.
  EXPECT_EQ(Label(window, "Container/nextstat/Wealth/Label"), "100");
  Press(window, "EatFood/Button");
  // 21 is the girl's inventory index, and 1*5 is the food's position counted from 0 with the
  // number of feedings.
  EXPECT_EQ(SentTotalpackets(before), std::vector<std::string>{"66,6,21,1*5"});

  // The friendship pane of the window shows the descriptions and no food.
  Press(window, "BtnTab/BtnFriendly");
  EXPECT_FALSE(Shown(window, "EatFood"));
  EXPECT_TRUE(Shown(window, "Container/nextstat/desc"));
  // The entries are removed and not just hidden; BtnFood has to build them again.
  EXPECT_EQ(list->child_count(), 0u);
  Press(window, "BtnTab/BtnFood");
  EXPECT_EQ(list->child_count(), 4u);

  Press(window, "Close");
  EXPECT_EQ(FoodWindow(), nullptr);
  EXPECT_NE(Screen(), nullptr);
}

TEST_F(GirlStatFood, ClosingTheStateScreenClosesTheWindow) {
  part().opengirlstate(21, false);
  Press(Screen(), "FriendlyTap/BtnEatFood");
  ASSERT_NE(FoodWindow(), nullptr);
  // The window has a handle of its own beside the screen's, so closing the screen must take the
  // window down too, or it would stay up without the screen it was opened from.
  Press(Screen(), "Close");
  EXPECT_EQ(Screen(), nullptr);
  EXPECT_EQ(FoodWindow(), nullptr);
}

}  // namespace
