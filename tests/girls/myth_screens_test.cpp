// The myth girls' screens on the game stage: the entry popup's terms, the group tabs and the
// list, the panel's shortfall text and summon button, the power popup and the summon road to
// its request and reply.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/data/player/player_slots.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/girls/girls_state.h"
#include "game/girls/process_button_girl_myth_part.h"
#include "game/girls/process_button_myth_summon_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/ui_state.h"
#include "girls/myth_fixture.h"
#include "support/harness/reply_entry.h"
#include "support/ui_recorder.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using Int = playerinfo::ST_characterdata_int;
using test_support::ClickBindings;

// Adds the screen texts and the cash to the myth tables. The tests call the screen parts directly
// or run a button's binding, then read labels, bindings and active flags from the object tree.
class MythScreens : public myth_test::MythFixture {
 protected:
  void SetUp() override {
    MythFixture::SetUp();
    auto& texts = TextManager::Instance().stringTable;
    // Each text carries its own kind number, so a label such as "short5 1" tells both which kind
    // was chosen and which count was filled in.
    for (int kind = 1; kind <= 6; ++kind) {
      const std::string key = "PB_TEXT_MYTH_LIMIT_" + std::to_string(kind);
      const std::string text = "short" + std::to_string(kind) + " {0}";
      texts[key] = {text, text, text, text};
    }
    texts["PB_TEXT_MYTH_LIMIT_OK"] = {"ok", "ok", "ok", "ok"};
    // Goods 2 is counted in the cash slot and row 5 needs 100 of it, so the material is exactly
    // met unless a case lowers it.
    Player().Data_int[Int::cash] = 100;
  }
  // The handle is read again on every call, so a test gets the current screen after a reopening
  // instead of keeping an old pointer.
  eng::Object* Screen() { return PartOf<ProcessButtonScreensPart>(ui()).MythGirlObj.get(); }
  // The path must lead to an existing label, because the result of the lookup is used without a
  // null check.
  std::string Label(eng::Object* root, const std::string& path) { return root->find<eng::ui::Label>(path)->text(); }
  // Runs the binding at once, without a pointer event or a frame. Tests that check a destroyed
  // popup therefore call step() before they look.
  static void Press(eng::Object* root, const std::string& path) {
    root->find<eng::ui::Button>(path)->on_click().run();
  }
};

TEST_F(MythScreens, TheEntryOpensGroupOneAtEighteen) {
  // 17 and 18 are the two sides of the limit. Only the binding of the first group's button changes
  // between them; the close button's stays the same.
  for (const int32_t owned : {17, 18}) {
    SCOPED_TRACE(owned);
    Player().inventory_memory.clear();
    for (int32_t id = 1; id <= owned; ++id) Own(100 + id, id);
    PartOf<ProcessButtonMythSummonPart>(ui()).ChoiceOpenGirlMyth();
    eng::Object* entry = PartOf<ProcessButtonScreensPart>(ui()).MythGirlTileObj.get();
    ASSERT_NE(entry, nullptr);
    // ClickBindings gives the handler and its arguments as text, so the target is checked without
    // running it.
    const std::string first = ClickBindings(entry->find("Texture/Container/type1"));
    EXPECT_EQ(first, owned >= 18 ? "OpenGirlMyth(int32 1)" : "MythGroupOneLocked(object)");
    EXPECT_EQ(ClickBindings(entry->find("Close")), "ChangeUIClick(enum ProcessButton::UI_STATE 60)");
  }
}

TEST_F(MythScreens, GroupsAfterTheFirstShareOneScreenWithATabEach) {
  Own(200, 53);  // the myth girl of row 4
  PartOf<ProcessButtonGirlMythPart>(ui()).OpenGirlMyth(3);
  ASSERT_NE(Screen(), nullptr);
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).MythGirlTileObj.alive());
  EXPECT_EQ(GirlsStateOf(ui()).iSelectMythGroup, 3);
  eng::Object* tabs = Screen()->find("TabScroll/TabGrid");
  // The tables hold groups 1 to 3 and group 1 gets no tab here, so the first tab is group 2.
  ASSERT_EQ(tabs->child_count(), 2u);
  EXPECT_EQ(ClickBindings(tabs->child(0)), "OpenGirlMyth(int32 2)");
  EXPECT_EQ(ClickBindings(tabs->child(1)), "OpenGirlMyth(int32 3)");
  // Group 3 consists of rows 4 and 5, so child 0 is row 4, whose girl 53 is owned, and child 1 is
  // row 5.
  eng::Object* list = Screen()->find("MakelListScrollView/Grid");
  ASSERT_EQ(list->child_count(), 2u);
  EXPECT_TRUE(list->child(0)->find("Cover")->active_self()) << "an owned myth girl is covered";
  EXPECT_EQ(ClickBindings(list->child(1)), "UpdateTypeGirlMyth(int32 5)");
  EXPECT_TRUE(list->child(0)->find("On")->active_self()) << "the first entry's panel opens";
  // Choosing another entry must also switch off the mark of the previous one, so both marks are
  // checked.
  PartOf<ProcessButtonGirlMythPart>(ui()).UpdateTypeGirlMyth(5);
  EXPECT_FALSE(list->child(0)->find("On")->active_self());
  EXPECT_TRUE(list->child(1)->find("On")->active_self());
  // Its close brings the entry back over it.
  Press(Screen(), "Close");
  EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).MythGirlTileObj.alive());
}

TEST_F(MythScreens, ThePanelListsShortfallsAndGuardsTheSummon) {
  struct Case {
    const char* name;
    std::function<void(MythScreens&)> own;
    int64_t cash;
    std::string terms, summon;
  } cases[] = {
      {"nothing owned, material short", [](MythScreens&) {}, 99, "short5 1\nshort4 2", "MythGirlFailed()"},
      {"all met", [](MythScreens& t) { t.Own(12, 10); t.Own(40, 11); }, 100, "ok",
       "askpopupcheck(object, enum ProcessButton::eAskType 107, text \"5$12#40\")"},
      {"the myth girl is owned already", [](MythScreens& t) { t.Own(12, 10); t.Own(40, 11); t.Own(41, 54); }, 100, "ok",
       "MythGirlOwned()"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Inventory and cash must be set before the screen is opened, because the panel's text and
    // binding are worked out from the slots when it is drawn.
    Player().inventory_memory.clear();
    Player().Data_int[Int::cash] = c.cash;
    c.own(*this);
    PartOf<ProcessButtonGirlMythPart>(ui()).OpenGirlMyth(3);
    // Opening the group selects its first entry, row 4; the requirements under test belong to row
    // 5.
    PartOf<ProcessButtonGirlMythPart>(ui()).UpdateTypeGirlMyth(5);
    EXPECT_EQ(Label(Screen(), "TermsText"), c.terms);
    EXPECT_EQ(ClickBindings(Screen()->find("BtnSummon")), c.summon);
    // The list has a line for each required girl, 10 and 11, whether or not she is owned.
    EXPECT_EQ(Screen()->find("LegendGirlListScrollView/Grid")->child_count(), 2u);
  }
}

TEST_F(MythScreens, ThePowerPopupLeadsToTheRequest) {
  Own(12, 10);
  Own(40, 11);
  // An equipped slot whose item has no record adds nothing and breaks nothing.
  const int64_t power = PartOf<ProcessButtonGirlMythPart>(ui()).CalcMyHP();
  Player().Data_int[Int::itemslot_1] = 999;
  EXPECT_EQ(PartOf<ProcessButtonGirlMythPart>(ui()).CalcMyHP(), power);
  // With no required girl no sub-group is left out: only the new girl is added.
  PartOf<ProcessButtonMythSummonPart>(ui()).OpenSummonMythGirlHPDownWarningPopup("5$");
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(ui()).TempPopupObj.get();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Label(popup, "PowerDown/PowerDownText/PoweBeforeNumb"), std::to_string(power));
  // 54 is the girl of row 5, and the empty first argument stands for no girls given up.
  EXPECT_EQ(Label(popup, "PowerDown/PowerDownText/PoweAfterNumb"),
            std::to_string(PartOf<ProcessButtonGirlMythPart>(ui()).CalcMyHPWithoutGirlSubGroup("", "54")));
  // No destroys it and sends nothing.
  size_t before = RequestCount();
  Press(popup, "BtnNo");
  step();
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).TempPopupObj.alive());
  EXPECT_TRUE(SentTotalpackets(before).empty());
  // A screen switch closes it too.
  PartOf<ProcessButtonMythSummonPart>(ui()).OpenSummonMythGirlHPDownWarningPopup("5$12#40");
  ASSERT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).TempPopupObj.alive());
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::lobby, "");
  step();
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).TempPopupObj.alive());
  SettleRequests();  // the lobby's own requests go out first
  // Yes: the waiting popup, then the request with the row and the index list.
  PartOf<ProcessButtonMythSummonPart>(ui()).OpenSummonMythGirlHPDownWarningPopup("5$12#40");
  // The mark is moved again after the popup is open, so the list below can hold only what the Yes
  // button caused.
  before = RequestCount();
  Press(PartOf<ProcessButtonScreensPart>(ui()).TempPopupObj.get(), "BtnYes");
  // The request does not leave within the click itself, so the stage has to run until it appears.
  ASSERT_TRUE(run_until([&] { return !SentTotalpackets(before).empty(); }));
  // The popup's "5$12#40" is split at the dollar sign: 5 becomes the row field and 12#40 the index
  // field.
  EXPECT_EQ(SentTotalpackets(before), std::vector<std::string>{"260,5,12#40,"});
}

TEST_F(MythScreens, TheSummonReplyRedrawsAndShowsTheNewGirl) {
  Own(12, 10);
  Own(40, 11);
  PartOf<ProcessButtonGirlMythPart>(ui()).OpenGirlMyth(3);
  // The new girl is stored after the panel was drawn. The screen still shows her as not owned, so
  // only the reply's redraw can change the button and the cover.
  Own(41, 54);
  // The reply names row 5, and its last field, 41, is the index under which the girl was just
  // stored.
  test_support::ReceiveDataHeader(game(), "40,True,260,5,3,41");
  EXPECT_EQ(ClickBindings(Screen()->find("BtnSummon")), "MythGirlOwned()");
  EXPECT_TRUE(Screen()->find("MakelListScrollView/Grid")->child(1)->find("Cover")->active_self());
  EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).SearchChoice_Girldetail.alive());
  // The detail view from the success must be gone first; otherwise it would still be alive after
  // the refusal and hide whether that opened one.
  PartOf<ProcessButtonScreensPart>(ui()).SearchChoice_Girldetail.get()->destroy();
  step();
  test_support::ReceiveDataHeader(game(), "40,False,260");
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).SearchChoice_Girldetail.alive()) << "a refusal shows nothing";
}

TEST_F(MythScreens, TheBonusExplanationPicksItsTextByKind) {
  auto& texts = TextManager::Instance().stringTable;
  texts["PB_TEXT_GIRLMYTH_FRIEND_DESC"] = {"f {0}+{1}={2}", "f {0}+{1}={2}", "f {0}+{1}={2}", "f {0}+{1}={2}"};
  texts["PB_TEXT_GIRLMYTH_SKILL_DESC"] = {"s {0}+{1}={2}", "s {0}+{1}={2}", "s {0}+{1}={2}", "s {0}+{1}={2}"};
  // The last three arguments fill the placeholders in order, giving 10+5=15; the leading letter
  // shows which text was picked. The second argument, "3", appears in neither result.
  for (const auto& [kind, text] : {std::pair{"1", "f 10+5=15"}, std::pair{"2", "s 10+5=15"}}) {
    SCOPED_TRACE(kind);
    PartOf<ProcessButtonGirlMythPart>(ui()).OpenMythGirlInfoDesc(kind, "3", "10", "5", "15");
    step();
    ASSERT_NE(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get(), nullptr);
    EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get()->find<eng::ui::Label>("Message2")->text(), text);
    // Removing the box makes sure that the next kind is read from a new box and not from this one.
    PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get()->destroy();
    step();
  }
}

}  // namespace
