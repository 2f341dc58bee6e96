// The girl state screen on the game stage: the panel, the arrows, the skill pane, the skill
// return popup and the transcendence popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/girls/girls_state.h"
#include "game/girls/process_button_girl_panel_part.h"
#include "game/girls/process_button_girl_state_part.h"
#include "game/items/game_manager_owned_girls_part.h"
#include "game/net/game_manager_access.h"
#include "game/pvp/pvp_state.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"
#include "support/harness/reply_entry.h"
#include "support/ui_recorder.h"
#include "tests/girls/girl_state_support.h"

namespace {

using GDM = GameDataManager;
using F = playerinfo::ST_Inventory_memory;
using Int = playerinfo::ST_characterdata_int;
using test_support::ClickBindings;
using test_support::GridRows;
using girl_state_test::Label;
using girl_state_test::Press;
using girl_state_test::Shown;

// Drives the girl state screen, the skill return popup and the transcendence popup through their
// buttons and fields, then reads back labels, click bindings and sent packets. The fixture builds
// three cards whose differences pick the branches: 11 has skills, 12 sits in the middle of the
// arrow order, and 13 is three points short of the transcendence limit. Screens and popups are
// reached through handles held by the UI parts, and the current card through the static GirlsState
// index. Packet checks note the request count first, so that they see just what was sent after it.
class GirlStateScreen : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    using G = GDM::somegirlTemplate_;
    // Grade, group and the three stats are the same for all three girls, so the differences in
    // type marker and class sprite come from the two arguments that vary.
    const auto girl = [](const char* id, const char* type, const char* girlClass) {
      return GridRows::Row(id, G::max, {{G::type, type}, {G::grade, "5"}, {G::group, "1"}, {G::rich, "100"},
                                        {G::manner, "100"}, {G::sexy, "100"}, {G::girlClass, girlClass},
                                        {G::sameTextureGirlID, "0"}});
    };
    m_rows.Fill(GDM::somegirlTemplate, {girl("1", "2", "6"), girl("2", "0", "0"), girl("3", "1", "9")});
    using K = GDM::girlskilltemplate_;
    std::vector<std::string> skills;
    // Ids 10 to 16 get skilltype 1 and lower ids 2, which decides the tab a skill lands on. Id 16
    // alone has a different upgradetype, and its row is the one checked for a ReturnButton.
    for (int id = 1; id <= 16; ++id) {
      const bool material = id == 16;
      skills.push_back(GridRows::Row(std::to_string(id), K::max,
                                     {{K::skilltype, id >= 10 ? "1" : "2"}, {K::upgradetype, material ? "89" : "62"},
                                      {K::upgradeaddvalue, "10"}, {K::addtype, "2"}, {K::conditionvalue, "5"},
                                      {K::needfriendship, "0"}, {K::upgradeTicketBase, "100"},
                                      {K::upgradeTicketMultiple, "0"}, {K::title_key, "SKILL"}}));
    }
    m_rows.Fill(GDM::girlskilltemplate, skills);
    m_rows.Fill(GDM::systemdataTemplate,
                girl_state_test::SystemRows({{GDM::systemdataid::skillfriendshipmax, "1000", "2000"},
                                             {GDM::systemdataid::girlTranscendence, "2500", ""},
                                             {GDM::systemdataid::returnGirlSkillMaterialPrice, "3", ""}}));
    using B = GDM::GirlFriendshipTemplate_;
    m_rows.Fill(GDM::GirlFriendshipTemplate,
                {GridRows::Row("1", B::Max, {{B::FriendshipValue, "0"}, {B::girlGrade, "5"},
                                             {B::transcendenceIncreaseValue, "5"}})});
    using Gd = GDM::goodstype_;
    std::vector<std::string> goods;
    // Row 1 gets goodsid 29 and linkintdata 142, row 4 gets 32 and 145. The enchantment test
    // expects four list entries to match these four rows.
    for (int row = 1; row <= 4; ++row) {
      goods.push_back(GridRows::Row(std::to_string(row), Gd::max,
                                    {{Gd::goodsid, std::to_string(28 + row)},
                                     {Gd::linkintdata, std::to_string(141 + row)}, {Gd::icon, "f" + std::to_string(row)}}));
    }
    m_rows.Fill(GDM::goodstype, goods);
    playerinfo& p = Player(game());
    // Clearing first leaves cards 11 to 13 as the whole inventory.
    p.inventory_memory.clear();
    // The skill text is a list of id_level pairs joined by *: skill 16 at level 0, skill 10 at 120
    // and skill 3 at 1.
    Girl(11, 1, "16_0*10_120*3_1", "0");
    Girl(12, 2, "", "600");
    // The limit in systemdata is 2500, so 2497 leaves 3 points. At ten stones a point, that is the
    // 30 the popup counts to.
    Girl(13, 3, "", "2497");
    // The arrows walk this list, which makes 11 the left end and 13 the right end.
    PartOf<GameManagerOwnedGirlsPart>(game()).MemoryData = {{"11", ""}, {"12", ""}, {"13", ""}};
    p.Data_int[Int::cash] = 1000;
    p.Data_int[Int::crystal] = 0;
  }
  void Girl(int32_t index, int32_t id, const char* skills, const char* transcendence) {
    playerinfo::MemoryRecord r{};
    r.set(F::id, std::to_string(id));
    r.set(F::index, std::to_string(index));
    r.set(F::level, "1");
    r.set(F::skillfriendship, "7");
    r.set(F::skilldatas, skills);
    r.set(F::transcendence, transcendence);
    Player(game()).inventory_memory[index] = r;
  }
  ProcessButtonGirlStatePart& part() { return PartOf<ProcessButtonGirlStatePart>(ui()); }
  // The handle is read at each call, so a test that has pressed an arrow can pick up whichever
  // object stands for the screen afterwards.
  eng::Object* Screen() { return PartOf<ProcessButtonScreensPart>(ui()).girlstateobj.get(); }

  GridRows m_rows;
};

TEST_F(GirlStateScreen, PanelShowsTheGirlAndTheArrowsFollowTheMemoryTab) {
  part().opengirlstate(12, false);
  eng::Object* screen = Screen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(GirlsState::girlstateIndex, 12);
  EXPECT_EQ(Label(screen, "GirlProfile/girlinfo/LV/value"), "7 /  2600");  // grade 5: value2 + 600
  EXPECT_EQ(Label(screen, "GirlProfile/girlinfo/Wealth/WealthScore"), "100");
  // Attack is the sum of the three stats: 100 + 100 + 100.
  EXPECT_EQ(Label(screen, "GirlProfile/girlinfo/Attack/AttackScore"), "300");
  EXPECT_FALSE(Shown(screen, "GirlProfile/Grade"));  // class 0
  EXPECT_TRUE(Shown(screen, "GirlProfile/girlinfo/All"));
  EXPECT_TRUE(Shown(screen, "GirlProfile/BtnLeft"));
  EXPECT_TRUE(Shown(screen, "GirlProfile/BtnRight"));
  EXPECT_TRUE(Shown(screen, "FriendlyTap"));
  EXPECT_FALSE(Shown(screen, "SkillTap"));

  Press(screen, "GirlProfile/BtnRight");
  screen = Screen();
  EXPECT_EQ(GirlsState::girlstateIndex, 13);
  EXPECT_FALSE(Shown(screen, "GirlProfile/BtnRight"));
  EXPECT_EQ(screen->find<eng::ui::Sprite>("GirlProfile/Grade")->sprite_name(), "");  // class 9
  EXPECT_TRUE(Shown(screen, "GirlProfile/girlinfo/Ganzi"));
  // Press runs the click handler even though the arrow is hidden, so the handler itself has to
  // stop at the end of the list.
  Press(screen, "GirlProfile/BtnRight");  // the last girl stays
  EXPECT_EQ(GirlsState::girlstateIndex, 13);

  Press(Screen(), "GirlProfile/BtnLeft");
  Press(Screen(), "GirlProfile/BtnLeft");
  screen = Screen();
  EXPECT_EQ(GirlsState::girlstateIndex, 11);
  EXPECT_FALSE(Shown(screen, "GirlProfile/BtnLeft"));
  // Card 11 has transcendence 0, and the label then leaves out the maximum that card 12 shows
  // after the slash.
  EXPECT_EQ(Label(screen, "GirlProfile/girlinfo/LV/value"), "7");
  // The rich type's marker is its own object: the rich row stays shown beside it.
  EXPECT_TRUE(Shown(screen, "GirlProfile/girlinfo/WealthMark"));
  EXPECT_TRUE(Shown(screen, "GirlProfile/girlinfo/Wealth"));
  EXPECT_FALSE(Shown(screen, "GirlProfile/girlinfo/All"));
  EXPECT_EQ(screen->find<eng::ui::Sprite>("GirlProfile/Grade")->sprite_name(), "GradeT2");
}

TEST_F(GirlStateScreen, SkillPaneRowsAndTheirButtons) {
  part().opengirlstate(11, false);
  eng::Object* screen = Screen();
  ASSERT_NE(screen, nullptr);
  Press(screen, "BtnTab/BtnSkill");
  EXPECT_TRUE(Shown(screen, "SkillTap"));
  EXPECT_TRUE(Shown(screen, "SkillTap/SkillTab1"));
  EXPECT_TRUE(Shown(screen, "SkillTap/SkillTab2"));
  // The girl's skills are of two types, so the third tab has nothing to hold.
  EXPECT_FALSE(Shown(screen, "SkillTap/SkillTab3"));
  eng::Object* grid = screen->find("SkillTap/Scroll/Grid");
  ASSERT_EQ(grid->child_count(), 2u);  // skills 16 and 10 are of tab 1; skill 3 of tab 2
  eng::Object* material = grid->child(0);
  EXPECT_EQ(Label(material, "SkillName/Label"), "LV : 0");
  EXPECT_TRUE(Shown(material, "ReturnButton"));
  // The bound text carries the skill id, the card index and the level: 16, 11 and 0.
  EXPECT_EQ(ClickBindings(material->find("button")),
            "askpopupcheck(none, enum ProcessButton::eAskType 55, text \"16,11,0\")");
  // Level 120 is shown as MAX, and with nothing left to buy the price is hidden.
  eng::Object* top = grid->child(1);
  EXPECT_EQ(Label(top, "SkillName/Label"), "LV : MAX");
  EXPECT_FALSE(Shown(top, "price"));
  EXPECT_EQ(ClickBindings(top->find("buttonAll")),
            "askpopupcheck(none, enum ProcessButton::eAskType 74, text \"10,11,1\")");

  // The grid object stays and its rows are replaced, so the grid pointer still serves after the
  // switch while row pointers have to be fetched again.
  Press(screen, "SkillTap/SkillTab2");
  ASSERT_EQ(grid->child_count(), 1u);
  EXPECT_EQ(Label(grid->child(0), "SkillName/Label"), "LV : 1");
  // The same girl refreshed keeps her tab.
  PartOf<ProcessButtonGirlPanelPart>(ui()).updategirlstate(11);
  EXPECT_EQ(GirlsStateOf(ui()).girlstatetabindex, 2);
}

// The last field of the argument is the level, 20, which caps the count that can be returned.
TEST_F(GirlStateScreen, ReturnPopupCountsTheTypedDigits) {
  part().ReturnGirlSkill("16,11,0,20");
  eng::Object* popup = part().returnPopup.get();
  ASSERT_NE(popup, nullptr);
  struct Case {
    const char* typed;
    std::string label, need, bound;
  };
  // "a1b2" loses its letters and leaves 12, which needs 12 x 5 = 60. "99" is cut to the level 20
  // and needs 100. "0" leaves the use button with no binding, so a press has nothing to ask.
  const std::vector<Case> cases = {
      {"a1b2", "12", "60", "askpopupcheck(none, enum ProcessButton::eAskType 61, text \"16,11,0,20#12\")"},
      {"99", "20", "100", "askpopupcheck(none, enum ProcessButton::eAskType 61, text \"16,11,0,20#20\")"},
      {"0", "0", "0", ""},
  };
  // Typed into the field: the field and the label keep the count the rules leave.
  auto* input = popup->find<eng::ui::InputField>("Input/Input");
  ASSERT_NE(input, nullptr);
  for (const Case& c : cases) {
    // Setting the value runs the popup's rules, which write the corrected count back into the
    // field. That is why the field is compared with the label and not with the typed text.
    input->set_value(c.typed);
    EXPECT_EQ(input->value(), c.label) << c.typed;
    EXPECT_EQ(Label(popup, "Input/Input/Label"), c.label) << c.typed;
    EXPECT_EQ(Label(popup, "treasureslot_items/needlevel"), c.need) << c.typed;
    EXPECT_EQ(ClickBindings(popup->find("BtnUse")), c.bound) << c.typed;
  }
  // The 0 still shown as the need below is left from the last case; an empty field is not counted
  // afresh.
  input->set_value("");  // an empty field changes nothing but the label
  EXPECT_EQ(Label(popup, "Input/Input/Label"), "");
  EXPECT_EQ(Label(popup, "treasureslot_items/needlevel"), "0");
  // Max puts the level into the field too, so the next key counts from there.
  Press(popup, "BtnMax");
  EXPECT_EQ(input->value(), "20");
  EXPECT_EQ(ClickBindings(popup->find("BtnUse")),
            "askpopupcheck(none, enum ProcessButton::eAskType 61, text \"16,11,0,20#20\")");
  // Level 0 asks at once and is refused without a popup.
  part().ReturnGirlSkill("16,11,0,0");
  // The handle still holds the popup of the first call, so equal pointers mean that no second
  // popup took its place.
  EXPECT_EQ(part().returnPopup.get(), popup);
}

// The score now is 1000 + 2497 = 3497. One press up goes from 10 stones to 20, which buys 2 points
// and gives 3499.
TEST_F(GirlStateScreen, TenStoneTranscendenceSendsTheCountItShows) {
  playerinfo& p = Player(game());
  // 100 stones are more than can be used, so the 30 in the label comes from the points left and
  // not from the stones held.
  p.Data_int[Int::FriendlyStone] = 100;
  ClearRecords();
  const size_t before = RequestCount();
  part().ClickTranscendenceAll("13");
  eng::Object* popup = PvpStateOf(ui()).UseCountCheck.get();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Label(popup, "GoodsNumber"), "10 / 30");
  EXPECT_EQ(Label(popup, "FriendlyChange/FriendlyNowScore"), "3497");
  Press(popup, "BtnUP");
  EXPECT_EQ(Label(popup, "GoodsNumber"), "20 / 30");
  EXPECT_EQ(Label(popup, "FriendlyChange/FriendlyAfrterScore"), "3499");
  Press(popup, "BtnYes");
  EXPECT_EQ(PvpStateOf(ui()).UseCountCheck.get(), nullptr);
  const std::vector<std::string> sent = SentTotalpackets(before);
  ASSERT_FALSE(sent.empty());
  // The packet carries card 13 and the 20 stones last shown, not the 2 points they buy.
  EXPECT_EQ(sent.back(), "255,13,272,20");
}

// The count is 10 plus ten for each whole group the slider has reached, out of two. At 0.4 it has
// covered 0.8 of a group and stays at 10, at 0.9 it has covered 1.8 and gives 20, and only the
// very end gives 30.
TEST_F(GirlStateScreen, TenStoneSliderCountsFromTenInTens) {
  Player(game()).Data_int[Int::FriendlyStone] = 100;
  // This must run before the popup opens, because it checks the answer given when there is no
  // slider to read.
  EXPECT_EQ(part().GetUseTranscendenceAll_5000("10", "10"), "10");  // no popup: the minimum
  part().ClickTranscendenceAll("13");
  eng::Object* popup = PvpStateOf(ui()).UseCountCheck.get();
  ASSERT_NE(popup, nullptr);
  auto* bar = popup->find<eng::ui::ProgressBar>("GageBorder/Gage");
  ASSERT_NE(bar, nullptr);
  // 30 stones: a slider of 31 steps, two groups of ten above the first ten.
  EXPECT_EQ(bar->steps(), 31);
  struct Case {
    float value;
    const char* count;
    const char* after;
  } cases[] = {
      {0.0f, "10", "3498"}, {0.4f, "10", "3498"}, {0.5f, "20", "3499"}, {0.9f, "20", "3499"}, {1.0f, "30", "3500"},
  };
  // One popup serves all the values, so its labels have to follow the slider each time. The score
  // after is 3497 plus a tenth of the count.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    bar->set_value(c.value);
    EXPECT_EQ(part().GetUseTranscendenceAll_5000("10", "10"), c.count);
    EXPECT_EQ(Label(popup, "GoodsNumber"), std::string(c.count) + " / 30");
    EXPECT_EQ(Label(popup, "FriendlyChange/FriendlyAfrterScore"), c.after);
  }
}

// Card 11 is refused for having no stones at all. Card 13 is close enough to the limit to pay ten
// stones a point, so 9 stones buy nothing.
TEST_F(GirlStateScreen, TranscendenceRefusalsOpenNoPopup) {
  playerinfo& p = Player(game());
  struct Case {
    const char* name;
    int64_t stones;
    const char* girl;
  };
  const std::vector<Case> cases = {
      {"no stones", 0, "11"},
      {"fewer than ten on the ten-stone path", 9, "13"},
  };
  for (const Case& c : cases) {
    p.Data_int[Int::FriendlyStone] = c.stones;
    part().ClickTranscendenceAll(c.girl);
    EXPECT_EQ(PvpStateOf(ui()).UseCountCheck.get(), nullptr) << c.name;
  }
}

TEST_F(GirlStateScreen, EnchantmentChecksTheItemsHeldAndSendsTheChosenRow) {
  playerinfo& p = Player(game());
  // Four of the first item are enough for a single use or for all at once but not for five, and
  // the second item has none.
  p.Data_int[Int::friendshipitem4] = 4;
  p.Data_int[Int::friendshipitem5] = 0;
  part().opengirlstate(12, false);
  eng::Object* screen = Screen();
  ASSERT_NE(screen, nullptr);
  eng::Object* list = screen->find("FriendlyTap/Scroll/Grid");
  ASSERT_EQ(list->child_count(), 4u);
  EXPECT_EQ(Label(list->child(0), "needlevel"), "4");
  ClearRecords();
  const size_t before = RequestCount();
  Press(screen, "FriendlyTap/Button");  // nothing chosen yet: refused
  EXPECT_TRUE(SentTotalpackets(before).empty());
  list->child(0)->get<eng::ui::Button>()->on_click().run();
  EXPECT_EQ(part().girllevelupchoiceid, 1);
  Press(screen, "FriendlyTap/Inchant5");  // 4 held: not enough for five
  Press(screen, "FriendlyTap/Button");
  // The list must hold exactly this packet, which also shows that the press for five sent nothing.
  // The 1 is the chosen row and the 12 the card.
  EXPECT_EQ(SentTotalpackets(before), std::vector<std::string>{"23,1,12,"});

  Press(screen, "FriendlyTap/InchantAll");
  eng::Object* popup = PvpStateOf(ui()).UseCountCheck.get();
  ASSERT_NE(popup, nullptr);
  // The single use sent above has had no reply, and the popup still counts to the 4 items held
  // before it.
  EXPECT_EQ(Label(popup, "GoodsNumber"), "1 / 4");
  Press(popup, "BtnMax");
  EXPECT_EQ(Label(popup, "GoodsNumber"), "4 / 4");
  Press(popup, "BtnUse");
  EXPECT_EQ(SentTotalpackets(before).back(), "134,1,12,4");
  EXPECT_NE(PartOf<ProcessButtonScreensPart>(ui()).waitingpopupobj.get(), nullptr);
  // The waiting popup stays up until a reply comes in; the last field here repeats the 134 that
  // began the request.
  test_support::ReceiveDataHeader(game(), "40,True,134");
  EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).waitingpopupobj.get(), nullptr);

  // A second item with none held is refused by all three buttons.
  list->child(1)->get<eng::ui::Button>()->on_click().run();
  // The packets are counted after the second item is chosen, so an unchanged count means that none
  // of the three presses sent one.
  const size_t sent = SentTotalpackets(before).size();
  for (const char* button : {"FriendlyTap/Button", "FriendlyTap/Inchant5", "FriendlyTap/InchantAll"}) Press(screen, button);
  EXPECT_EQ(SentTotalpackets(before).size(), sent);
}

}  // namespace
