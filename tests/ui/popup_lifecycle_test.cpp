/*
 * Checks how the controller's popups end: by the full tear-down, by number, by the general close
 * with its follow-ups, by their own buttons and after a delay. Most tests put plain objects into
 * the controller's popup fields, run one close and ask the handles what is still alive. Follow-up
 * work is seen through the log, the back key's current action and the state of neighbouring
 * screens. The tables share one controller and player, so the order of their rows can matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/battle/boss/battlefield_mystery_dungeon.h"
#include "game/client/back_key_manager.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/net/game_manager_access.h"
#include "game/stage/process_button_class.h"
#include "support/game_stage_fixture.h"

namespace {

using UI = ProcessButton::UI_STATE;
using Slot = playerinfo::ST_characterdata_int;

class PopupLifecycle : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    m_logStart = log_lines().size();
  }
  // Makes an empty object, at the top level unless a parent is given, and returns a handle. The
  // handle can still be asked whether the object lives after it has been closed.
  eng::Handle<eng::Object> Popup(const std::string& name, eng::Object* parent = nullptr) {
    return parent != nullptr ? &parent->create_child(name) : &world().create(name);
  }
  // Looks only at lines from the mark on, so a test that moves the mark forgets what was logged
  // before.
  bool Said(const std::string& text) const {
    for (size_t i = m_logStart; i < log_lines().size(); ++i) {
      if (log_lines()[i].text.find(text) != std::string::npos) return true;
    }
    return false;
  }
  size_t m_logStart = 0;
};

// Fills the listed fields and five that are not listed, tears down, and checks both groups. The
// second tear-down runs on fields already closed.
TEST_F(PopupLifecycle, TheTearDownClosesEveryListedScreenAndOnlyThose) {
  ProcessButton& ui = this->ui();
  std::vector<ProcessButton::ScreenField> listed;
  for (auto field : ProcessButton::TearDownList()) {
    // A field listed twice would get a second object here, and the handle to the first would be
    // lost, so the list must not repeat itself.
    EXPECT_EQ(std::find(listed.begin(), listed.end(), field), listed.end()) << "listed twice";
    listed.push_back(field);
    ui.*field = Popup("screen");
  }
  // Pins the length of the list: adding or removing a screen there has to be matched here on
  // purpose.
  EXPECT_EQ(listed.size(), 133u);
  // These five stay outside the list and must outlive the tear-down.
  ui.messageBoxpopup = Popup("box");
  ui.waitingpopupobj = Popup("wait");
  ui.Tutorialobj = Popup("guide");
  ui.MainMissionObj = Popup("mission");
  ui.reactionobject_lvgradeup = Popup("levelup");

  ui.DestroyObjects();
  for (auto field : ProcessButton::TearDownList()) EXPECT_FALSE((ui.*field).alive());
  for (auto* kept : {&ui.messageBoxpopup, &ui.waitingpopupobj, &ui.Tutorialobj, &ui.MainMissionObj,
                     &ui.reactionobject_lvgradeup}) {
    EXPECT_TRUE(kept->alive());
  }
  // Closing closed screens again does nothing.
  ui.DestroyObjects();
}

TEST_F(PopupLifecycle, TheMysteryDungeonBattlesScreensCloseOnlyWhileTheBattleExists) {
  battlefieldMysteryDungeon battle;
  battle.DungeonObj = Popup("dungeon");
  battle.DungeonStoreObj = Popup("store");
  ui().DestroyObjects();
  EXPECT_TRUE(battle.DungeonObj.alive()) << "no battle instance: skipped";
  // The instance points at a local object, so it is set for one call only and put back to null
  // before the checks. Left set, it would dangle once the test returns.
  battlefieldMysteryDungeon::Instance = &battle;
  ui().DestroyObjects();
  battlefieldMysteryDungeon::Instance = nullptr;
  EXPECT_FALSE(battle.DungeonObj.alive());
  EXPECT_FALSE(battle.DungeonStoreObj.alive());
}

TEST_F(PopupLifecycle, NumberedCloseClosesOnePopup) {
  ProcessButton& ui = this->ui();
  // The order is the popup's number less one: deletepopup(1) closes MainMissionObj, deletepopup(5)
  // the last field.
  eng::Handle<eng::Object> ProcessButton::*fields[] = {
      &ProcessButton::MainMissionObj, &ProcessButton::KillingTimeContentObj, &ProcessButton::reactionobject_lvgradeup,
      &ProcessButton::EventpackageItemObj, &ProcessButton::GuildMembersContribution};
  // 0 and 6 lie just outside the five numbers and must close nothing.
  for (int value = 0; value <= 6; ++value) {
    SCOPED_TRACE(value);
    for (auto f : fields) ui.*f = Popup("p");
    ui.deletepopup(value);
    // With value 3, only the field at index 2 may be dead, because 2 + 1 equals 3.
    for (int i = 0; i < 5; ++i) EXPECT_EQ((ui.*fields[i]).alive(), i + 1 != value) << i + 1;
  }
  ui.itemupgradeobj = Popup("upgrade");
  ui.ItemUpgradeVictimList = {7, 8};
  ui.itemupgradeOrgItemIndex = 3;
  // Besides closing the popup, this empties the chosen victims and sets the item index back from 3
  // to 0.
  ui.inititemupgrade();
  EXPECT_FALSE(ui.itemupgradeobj.alive());
  EXPECT_TRUE(ui.ItemUpgradeVictimList.empty());
  EXPECT_EQ(ui.itemupgradeOrgItemIndex, 0);
}

// Sends different popups through the same close and checks what else happens. A row prepares the
// state and returns the popup; its check runs after the close.
TEST_F(PopupLifecycle, TheGeneralCloseRunsTheFollowUpOfThePopupClosed) {
  ProcessButton& ui = this->ui();
  auto& slots = Player(game()).Data_int;
  struct Case {
    const char* name;
    std::function<eng::Handle<eng::Object>()> open;  // the popup closed
    std::function<void()> check;
  } cases[] = {
      {"chosen girl, guide 8 at count 0: back to the lobby (whose switch closes it) and the mission closes",
       [&] {
         slots[Slot::guidemission_curid] = 8;
         slots[Slot::guidemission_curcount] = 0;
         ui.MainMissionObj = Popup("mission");
         return ui.SearchChoice_Girldetail = Popup("girl");
       },
       [&] {
         EXPECT_FALSE(ui.MainMissionObj.alive());
         EXPECT_TRUE(Said("ProcessButton::ChangeUI(10"));
       }},
      {"chosen girl, guide 8 at count 1: only the detail closes",
       [&] {
         // Only the count changes; guide mission 8 is still set by the row before, so this row
         // must stay behind it.
         slots[Slot::guidemission_curcount] = 1;
         ui.MainMissionObj = Popup("mission");
         return ui.SearchChoice_Girldetail = Popup("girl");
       },
       [&] {
         EXPECT_TRUE(ui.MainMissionObj.alive());
         EXPECT_FALSE(Said("ProcessButton::ChangeUI(10"));
       }},
      {"chosen girl, guide 4 with the stat tutorial pending: it starts",
       [&] {
         slots[Slot::guidemission_curid] = 4;
         auto& flags = Player(game()).Data_string[playerinfo::ST_characterdata_string::tutorialdata];
         // Forty flags are set to '1' and the stat tutorial's alone to '0', which leaves it as the
         // one pending. The string must be longer than that flag's index.
         flags = std::string(40, '1');
         flags[static_cast<size_t>(GameDataManager::TutorialType_::getstat1)] = '0';
         return ui.SearchChoice_Girldetail = Popup("girl");
       },
       [&] { EXPECT_TRUE(Said("ProcessButton::StartTutorial(30, false)")); }},
      {"event package item with the store tab open: the tab comes back",
       [&] {
         eng::Object* store = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("MenuTap/Store");
         // Off until the store's normal tab is drawn again.
         store->find("Tab/ProductMenu/normal/Light")->set_active(false);
         store->set_active(false);
         ui.menuTapObj[static_cast<size_t>(ProcessButton::eMenuTap::store)] = store;
         return ui.EventpackageItemObj = Popup("package");
       },
       [&] {
         eng::Object* store = ui.menuTapObj[static_cast<size_t>(ProcessButton::eMenuTap::store)].get();
         EXPECT_TRUE(store->active_self());
         EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), store->try_find("Tab/Close"));
         EXPECT_TRUE(store->find("Tab/ProductMenu/normal/Light")->active_self());
         EXPECT_TRUE(Said("ProcessButton::updatemission(false)"));
       }},
      {"the total reward: the PvP tab's reward dot goes",
       [&] {
         eng::Object* pvp = &world().create("Pvp");
         // Builds the path to the dot that the close has to switch off.
         pvp->create_child("MyInfo").create_child("GetReward").create_child("Dot");
         ui.menuTapObj[static_cast<size_t>(ProcessButton::eMenuTap::pvp)] = pvp;
         return ui.totalrewardobj = Popup("total");
       },
       [&] {
         eng::Object* pvp = ui.menuTapObj[static_cast<size_t>(ProcessButton::eMenuTap::pvp)].get();
         EXPECT_FALSE(pvp->try_find("MyInfo/GetReward/Dot")->active_self());
       }},
      {"the girl state screen takes its skill-book popup with it",
       [&] {
         // Only the state screen is passed to the close; the skill book has to go along with it.
         ui.girlstateskillbookobj = Popup("book");
         return ui.girlstateobj = Popup("state");
       },
       [&] { EXPECT_FALSE(ui.girlstateskillbookobj.alive()); }},
      {"another popup under the auto dates: the relation close takes the back key",
       [&] {
         ui.AutoDatePopup = Popup("auto");
         return Popup("other");
       },
       [&] {
         eng::Object* relation = ui.MainUIObj[static_cast<size_t>(ProcessButton::eMainUI::relation)].get();
         EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), relation->try_find("Top/Close"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Moved for each row. Otherwise the lobby switch logged by the first row would fail the
    // second, which expects none.
    m_logStart = log_lines().size();
    // Cleared so that an action left by an earlier row cannot pass for the one this close has to
    // set.
    BackKeyManager::SetBackKeyAction(nullptr);
    eng::Handle<eng::Object> popup = c.open();
    ui.deletepopupobj(popup);
    EXPECT_FALSE(popup.alive());
    c.check();
  }
}

TEST_F(PopupLifecycle, TheRuleAndLayerPopups) {
  ProcessButton& ui = this->ui();
  ui.OpenRule("Rule/GrownPackageRule");
  eng::Object* rule = At("UI Root/base/GrownPackageRule");
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), rule->try_find("Back"));
  // Clicks the popup's own button, so the test covers the binding and not just the close behind
  // it.
  rule->try_find<eng::ui::Button>("Back")->click();
  EXPECT_FALSE(rule->alive());

  struct Case {
    ProcessButton::UI_LAYER_STATE state;
    bool girlInfo, message;
  } cases[] = {{ProcessButton::UI_LAYER_STATE::GirlInfor, true, false},
               {ProcessButton::UI_LAYER_STATE::NotEnoughMessage, false, true},
               {ProcessButton::UI_LAYER_STATE::searchpopup_ask, false, false},
               {ProcessButton::UI_LAYER_STATE::none, false, false}};
  for (const Case& c : cases) {
    // A fresh info popup stands before each change, so the states other than GirlInfor must
    // actively close it. The message popup from the second row must likewise be gone in the third.
    ui.girlinfo = Popup("old info");
    ui.ChangeLayerUI(c.state, ProcessButton::eWaitingType::none, "");
    EXPECT_EQ(ui.girlinfo.alive(), c.girlInfo) << int(c.state);
    EXPECT_EQ(ui.popupMessage.alive(), c.message) << int(c.state);
  }
}

// Closing the box must also leave the back key enabled, or the player could not go back
// afterwards.
TEST_F(PopupLifecycle, TheDefaultCloseOfTheBoxAndThePlainClose) {
  ProcessButton& ui = this->ui();
  ui.MessageBox(false, "", "t", "d", "");
  ASSERT_TRUE(ui.IsShowPopup());
  ui.Onclick_close();
  EXPECT_FALSE(ui.IsShowPopup());
  EXPECT_TRUE(PartOf<GameManagerBackKeyPart>(game()).BackKeyEnabled());
  eng::Handle<eng::Object> p = Popup("plain");
  // The plain close is run with both values of its flag, the second time on a handle whose object
  // is already gone.
  ui.DestroyGameObject(p, true);
  EXPECT_FALSE(p.alive());
  ui.DestroyGameObject(p, false);  // twice is harmless
}

TEST_F(PopupLifecycle, DelayedCloseWaitsItsTime) {
  ui().MainMissionObj = Popup("mission");
  // Number 1 is MainMissionObj, as in the numbered close. With a delay of 1 second it is alive at
  // 0.5 and gone at 1.1.
  ui().DelayDeletePopup(1, 1.0f);
  advance(0.5f);
  EXPECT_TRUE(ui().MainMissionObj.alive());
  advance(0.6f);
  EXPECT_FALSE(ui().MainMissionObj.alive());
}

}  // namespace
