// The back key over popups that register no key of their own: it closes the popup first and
// leaves the screen under it, whose close the next press reaches.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/input.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "game/battle/team/battlefield_pvp.h"
#include "game/client/back_key_manager.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/net/game_manager_access.h"
#include "game/pvp/process_button_pvp_series_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/worldmap/mystery/process_button_mystery_actions_part.h"
#include "game/worldmap/mystery/process_button_mystery_popups_part.h"
#include "game/worldmap/picnic/process_button_picnic_rule_part.h"
#include "game/worldmap/picnic/process_button_picnic_skill_part.h"
#include "game/worldmap/process_button_adventure_book_part.h"
#include "support/game_stage_fixture.h"

namespace {

using Slot = playerinfo::ST_characterdata_int;

class BackKeyPopups : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    SettleRequests();
    step(2);
  }
  // A screen under the UI base whose registered close counts its taps.
  eng::Object* Screen() {
    eng::Object* base = At("UI Root/base");
    EXPECT_NE(base, nullptr);
    eng::Object& screen = base->create_child("TestScreen");
    eng::Object& close = screen.create_child("Close");
    close.add<eng::ui::Button>().on_click().append(eng::ui::callback_entry(nullptr, [this] { ++closes_; }));
    BackKeyManager::SetBackKeyAction(&close);
    return &screen;
  }
  void Back() {
    PartOf<GameManagerBackKeyPart>(game()).EnableBackKey = true;
    world().input().back_key();
    step(2);
  }
  bool Shown(const std::string& path) {
    eng::Object* o = At(path);
    return o != nullptr && o->active_in_hierarchy();
  }
  int closes_ = 0;
};

// The six popups that take no key: each goes on the first press, by its own close where one
// is bound, and the screen's close waits for the second.
TEST_F(BackKeyPopups, APopupWithoutItsOwnKeyClosesBeforeTheScreenUnderIt) {
  ProcessButton& ui = this->ui();
  Player(game()).Data_int[Slot::vipTotalcrystallastgrade] = 5;
  Player(game()).Data_int[Slot::lv] = 60;
  struct Case {
    const char* name;
    const char* popup;
    std::function<void()> open;
  } cases[] = {
      {"adventure rule", "UI Root/base/AdventureRule", [&] { PartOf<ProcessButtonAdventureBookPart>(ui).OpenAdventureRule(); }},
      {"picnic rule", "UI Root/base/PicnicRule",
       [&] {
         if (!PartOf<ProcessButtonPicnicRulePart>(ui).HanRiverPicnicRuleObj) {
           PartOf<ProcessButtonPicnicRulePart>(ui).HanRiverPicnicRuleObj = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("PicnicEvent/PicnicRule");
         }
         PartOf<ProcessButtonPicnicRulePart>(ui).OnClickPicnicRule();
       }},
      {"ten-fight tickets", "UI Root/base/PvpTicketUsePopUp", [&] { PartOf<ProcessButtonPvpSeriesPart>(ui).OpenStartPVP10Popup(); }},
      {"mystery ranking", "UI Root/base/MysteryDungeonRanking", [&] { PartOf<ProcessButtonMysteryPopupsPart>(ui).OnClickMysteryRank(); }},
      {"mystery support window", "UI Root/base/MysteryDungeonSingularity",
       [&] { PartOf<ProcessButtonMysteryActionsPart>(ui).OnClickMysteryDungeonOpenSupportWindow(); }},
      {"tent skills", "UI Root/base/PicnicSpecialSkill", [&] { PartOf<ProcessButtonPicnicSkillPart>(ui).OnClickSpecialSkill(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    closes_ = 0;
    eng::Object* screen = Screen();
    c.open();
    step(2);
    ASSERT_TRUE(Shown(c.popup));
    Back();
    EXPECT_FALSE(Shown(c.popup));
    EXPECT_EQ(closes_, 0) << "the screen stays";
    Back();
    EXPECT_EQ(closes_, 1);
    screen->destroy();
    step(2);
  }
  battlefieldPVP* pvp = battlefieldPVP::instance;
  ASSERT_NE(pvp, nullptr);
  EXPECT_FALSE(pvp->readyPVPContinuity) << "the ticket popup's own No ran and freed the next series";
}

// A popup that registers its own close is closed by it; one shown before the screen took the
// key is left to the screen's close.
TEST_F(BackKeyPopups, APopupWithItsOwnKeyAndOneOpenedBeforeTheScreen) {
  ProcessButton& ui = this->ui();
  eng::Object* older = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("Rule/AdventureRule");
  ASSERT_NE(older, nullptr);
  Screen();
  PartOf<ProcessButtonPopupPart>(ui).OpenRule("Rule/DailyMissionPurchaseRule");
  step(1);
  eng::Object* own = At("UI Root/base/DailyMissionPurchaseRule/Back");
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), own);
  Back();
  EXPECT_EQ(At("UI Root/base/DailyMissionPurchaseRule"), nullptr) << "its own Back took the key";
  EXPECT_EQ(closes_, 0);
  Back();
  EXPECT_EQ(closes_, 1) << "the older popup does not stand in the screen's way";
  EXPECT_TRUE(older->active_in_hierarchy());
}

}  // namespace
