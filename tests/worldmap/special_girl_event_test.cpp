#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/table_writer.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/girls/girls_state.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_manager_content_settings_part.h"
#include "game/net/game_manager_server_start_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/worldmap/process_button_special_girl_event_part.h"
#include "support/no_screen_fixture.h"

namespace {

using GDM = GameDataManager;
using D = GDM::darkgirltemplate_;
using P = GDM::GirlPrivateItem_;
using Str = playerinfo::ST_characterdata_string;
using UI = ProcessButtonCorePart::UI_STATE;
using V = std::vector<std::string>;

// Group 1 offers six girls the fixture player owns (1, 7, 11, 12, 13, 14), group 2 six
// she does not; girls 1 and 7 have exclusive items.
class SpecialGirlEvent : public NoScreenStage {
 protected:
  void SetUp() override {
    NoScreenStage::SetUp();
    const char* owned[] = {"1", "7", "11", "12", "13", "14"};
    const char* others[] = {"2", "3", "4", "5", "6", "8"};
    for (int32_t g = 1; g <= 5; ++g) {
      m_tables.Cell(GDM::darkgirltemplate, g, D::index, std::to_string(g));
      for (int32_t k = 0; k < 6; ++k) {
        const int32_t column = static_cast<int32_t>(D::rewardgirlid) + 3 * k;
        m_tables.Cell(GDM::darkgirltemplate, g, static_cast<D>(column), g == 1 ? owned[k] : others[k]);
        m_tables.Cell(GDM::darkgirltemplate, g, static_cast<D>(column + 1), "3");
        m_tables.Cell(GDM::darkgirltemplate, g, static_cast<D>(column + 2), "100");
      }
      m_tables.Cell(GDM::darkgirltemplate, g, D::prefabs, "SpecialGirlEvent_item");
    }
    for (int32_t row = 1; row <= 2; ++row) {
      m_tables.Cell(GDM::GirlPrivateItem, row, P::index, std::to_string(row));
      m_tables.Cell(GDM::GirlPrivateItem, row, P::group, std::string(GDM::somegirlTemplate(row == 1 ? 1 : 7, GDM::somegirlTemplate_::group)));
      m_tables.Cell(GDM::GirlPrivateItem, row, P::grade, "1");
      m_tables.Cell(GDM::GirlPrivateItem, row, P::girlid, row == 1 ? "1" : "7");
      m_tables.Cell(GDM::GirlPrivateItem, row, P::linkitemid, "301");
    }
    m_tables.Apply();
    // The exclusive items open far in the future.
    PartOf<GameManagerServerStartPart>(game()).admin_serverStartDate = "2099-01-01 00:00:00";
    Player(game()).Data_string[Str::GirlPrivateItemInfo] = "";
  }
  void Open(int32_t group) {
    GirlsStateOf(ui()).CurrentEventGirlIndex = group;
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::SpecialGirlEvent, "60");
    step();
  }
  eng::Object* Screen() { return PartOf<ProcessButtonScreensPart>(ui()).SpecialGirlEventObj.get(); }
  std::vector<eng::Object*> Slots() {
    std::vector<eng::Object*> out;
    eng::Object* grid = Screen()->find("Scroll/Grid");
    for (size_t i = 0; i < grid->child_count(); ++i) {
      if (grid->child(i)->alive()) out.push_back(grid->child(i));
    }
    return out;
  }
  // Each slot as what its "Get" asks for: an item (the private-item question's six values)
  // with whether its cover shows, or the girl (the summon question's two).
  V Sells() {
    V out;
    for (eng::Object* slot : Slots()) {
      const auto& clicks = slot->find<eng::ui::Button>("Get")->on_click().entries();
      const std::string param = clicks.empty() ? "" : clicks[0].args[2].describe();
      const bool item = std::count(param.begin(), param.end(), ',') == 5;
      out.push_back(item ? std::string("item") + (slot->find("Cover")->active_self() ? " covered" : "") : "girl");
    }
    return out;
  }

  combat_test::TableWriter m_tables;
};

TEST_F(SpecialGirlEvent, TheServerSettingRevealsTheFirstSlotsOfAGroup) {
  struct Case {
    const char* setting;
    size_t slots;
  } cases[] = {{"3", 3}, {"1", 6}, {"0", 6}, {"", 6}, {"9", 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    // Group 2 reads the first field of the lobby menu setting.
    PartOf<GameManagerContentSettingsPart>(game()).admin_lobbymenu = std::string(c.setting) + "#0#0#0#0#0#0";
    Open(2);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Slots().size(), c.slots);
    EXPECT_EQ(Sells(), V(c.slots, "girl"));
  }
}

TEST_F(SpecialGirlEvent, ACompleteGroupSellsItsItemsWithOnlyTheFirstUncovered) {
  Open(1);
  ASSERT_NE(Screen(), nullptr);
  // The other girls have no exclusive item: their slots still sell the girl.
  EXPECT_EQ(Sells(), (V{"item", "item covered", "girl", "girl", "girl", "girl"}));
  // Before the exclusive items open, the complete group still shows its item button.
  EXPECT_TRUE(Screen()->find("SpecialGirl/SpecialGirlItem")->active_self());
  // The first item bought moves the uncovered slot to the second.
  Player(game()).Data_string[Str::GirlPrivateItemInfo] =
      std::string(GDM::somegirlTemplate(7, GDM::somegirlTemplate_::group)) + "_1*";
  PartOf<ProcessButtonSpecialGirlEventPart>(ui()).UpdateDarkGirl();
  step();
  const V sells = Sells();
  ASSERT_EQ(sells.size(), 6u);
  EXPECT_EQ(sells[1], "item");
}

TEST_F(SpecialGirlEvent, TheItemButtonStaysHiddenForGroupsFourAndFiveAndIncompleteGroups) {
  for (int32_t group : {2, 4, 5}) {
    SCOPED_TRACE(group);
    // Even with the exclusive items open for everyone.
    PartOf<GameManagerServerStartPart>(game()).admin_serverStartDate = group == 2 ? "2099-01-01 00:00:00" : "2000-01-01 00:00:00";
    Open(group);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_FALSE(Screen()->find("SpecialGirl/SpecialGirlItem")->active_self());
    // The tabs: five, the open one glowing.
    EXPECT_TRUE(Screen()->find("Grid/" + std::to_string(group) + "/Fx")->active_self());
    EXPECT_FALSE(Screen()->find("Grid/1/Fx")->active_self());
  }
  // A tab opens its group.
  Screen()->find<eng::ui::Button>("Grid/1")->click();
  step();
  EXPECT_EQ(GirlsStateOf(ui()).CurrentEventGirlIndex, 1);
}

}  // namespace
