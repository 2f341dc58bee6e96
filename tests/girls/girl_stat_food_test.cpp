// The stat food window over the girl state screen: its opener, the feeding request with the
// chosen food and multiple, and the pane switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "game/data/game_data_manager.h"
#include "game/girls/process_button_girl_state_part.h"
#include "game/net/game_manager.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_screens_part.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"
#include "support/ui_recorder.h"

namespace {

using GDM = GameDataManager;
using F = playerinfo::ST_Inventory_memory;
using Int = playerinfo::ST_characterdata_int;
using test_support::ClickBindings;
using test_support::GridRows;

// Girl 1 is a sexy girl (type 1), whose foods are goods 120 to 123; she holds two of 121.
class GirlStatFood : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    step(2);
    using G = GDM::somegirlTemplate_;
    m_rows.Fill(GDM::somegirlTemplate, {GridRows::Row("1", G::max, {{G::type, "1"}, {G::grade, "5"}, {G::rich, "100"},
                                                                    {G::manner, "100"}, {G::sexy, "100"},
                                                                    {G::sameTextureGirlID, "0"}})});
    using Gd = GDM::goodstype_;
    std::vector<std::string> goods;
    for (int row = 1; row <= 123; ++row) {
      const bool food = row >= 120;
      goods.push_back(GridRows::Row(std::to_string(row), Gd::max,
                                    {{Gd::goodsid, std::to_string(row)}, {Gd::linkintdata, food ? std::to_string(700 + row) : ""}}));
    }
    m_rows.Fill(GDM::goodstype, goods);
    for (int row = 120; row <= 123; ++row) game().playerinfo.Data_int[static_cast<Int>(700 + row)] = 0;
    game().playerinfo.Data_int[static_cast<Int>(821)] = 2;
    playerinfo::MemoryRecord r{};
    r[F::id] = "1";
    r[F::index] = "77";
    r[F::level] = "1";
    r[F::fooddatas] = "0*0*0";
    game().playerinfo.inventory_memory.clear();
    game().playerinfo.inventory_memory[77] = r;
  }
  ProcessButtonGirlStatePart& part() { return PartOf<ProcessButtonGirlStatePart>(ui()); }
  eng::Object* Window() { return PartOf<ProcessButtonScreensPart>(ui()).girlstatelevelupobj.get(); }
  static void Tap(eng::Object* obj) { obj->get<eng::ui::Button>()->on_click().run(); }

  GridRows m_rows;
};

TEST_F(GirlStatFood, TheStateScreenOpensItAndAFeedSendsFoodGirlAndMultiple) {
  part().opengirlstate(77, false);
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(ui()).girlstateobj.get();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(ClickBindings(screen->find("FriendlyTap/BtnFood")), "OpenGirlStatFood(int32 77)");
  Tap(screen->find("FriendlyTap/BtnFood"));
  ASSERT_NE(Window(), nullptr);
  EXPECT_TRUE(Window()->find("EatFood")->active_self());
  ASSERT_EQ(Window()->find("Scroll/Grid")->child_count(), 4u);
  EXPECT_EQ(ClickBindings(Window()->find("EatFood/3")), "ClickEatFoodUpgradeTimes(int32 3, int32 77)");
  const size_t from = RequestCount();
  Tap(Window()->find("EatFood/Button"));  // nothing chosen yet: a message, no request
  EXPECT_TRUE(SentTotalpackets(from).empty());
  Tap(Window()->find("Scroll/Grid")->child(1));
  Tap(Window()->find("EatFood/2"));
  Tap(Window()->find("EatFood/Button"));
  ASSERT_EQ(SentTotalpackets(from).size(), 1u);
  EXPECT_EQ(SentTotalpackets(from).front().substr(0, 3), "66,");
  EXPECT_NE(SentTotalpackets(from).front().find("121,77,1*5"), std::string::npos) << SentTotalpackets(from).front();

  Tap(Window()->find("BtnTab/BtnFriendly"));
  EXPECT_FALSE(Window()->find("EatFood")->active_self());
  EXPECT_TRUE(Window()->find("Container/curstat/desc")->active_self());
  Tap(Window()->find("Close"));
  step();
  EXPECT_EQ(Window(), nullptr);
}

}  // namespace
