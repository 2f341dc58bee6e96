// The girl detail screen on the game stage: the type variants and their arrows, the album
// states and the reveal, the picture and reaction toggles, the skill texts, the voice, the
// link and the close per screen it returns to.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/client/web_links.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/girls/girls_state.h"
#include "game/girls/process_button_girl_detail_part.h"
#include "game/girls/process_button_girls_part.h"
#include "game/items/game_manager_girl_list_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_screens_part.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"
#include "support/ui_recorder.h"

namespace {

using GDM = GameDataManager;
using G = GDM::somegirlTemplate_;
using K = GDM::girlskilltemplate_;
using UI = ProcessButtonCorePart::UI_STATE;
using Str = PlayerSlotKinds::ST_characterdata_string;
using test_support::ClickBindings;
using test_support::GridRows;
using Variants = std::array<int32_t, 3>;

// Girls 1 to 120, each of type sexy with no variants unless set. The variant set of main
// girl 37: 37 rich, 73 manner, 50 sexy. Main girl 60 (rich) has only a sexy variant, 61.
// Girl 6 is of the fourth kind. Girl 37 carries skills 1 (tab 1) and 2 (tab 3).
class GirlDetail : public GameStageFixture {
 protected:
  // The defaults make a main girl: `main` "0" means she names no other girl. In these rows type 2
  // is rich, 3 is manner, 1 is sexy and 0 is the fourth kind. Member order matters, since
  // CellsOf() fills the struct by position.
  struct Cells {
    const char* type = "1";
    const char* main = "0";
    const char* isOpen = "0";
    const char* voice = "0";
    const char* link = "";
  };
  void SetUp() override {
    GameStageFixture::SetUp();
    // The start's lobby menu sends its red-dot requests once its reply is in.
    SettleRequests();
    std::vector<std::string> girls;
    // The album text and the bonus checks below rely on this id range. Ids run without a gap from
    // 1 to 120, so a new test girl must take her cells from CellsOf() rather than from an extra
    // row.
    for (int32_t id = 1; id <= 120; ++id) girls.push_back(GirlRow(id, CellsOf(id)));
    m_rows.Fill(GDM::somegirlTemplate, girls);
    std::vector<std::string> skills;
    // The cells left out of the parameters are the same for all skills, above all the condition
    // value 7 and the text key. Two skills can therefore differ in their value text only through
    // id, tab, addtype, value, add, passive and condition.
    const auto skill = [](int id, const char* tab, const char* addtype, const char* value, const char* add,
                          const char* passive, const char* condition) {
      return GridRows::Row(std::to_string(id), K::max,
                           {{K::skilltype, tab}, {K::addtype, addtype}, {K::upgradevalue, value},
                            {K::upgradeaddvalue, add}, {K::ispassive, passive}, {K::conditiontype, condition},
                            {K::conditionvalue, "7"}, {K::desc_key, "SKILL_DESC"}, {K::title_key, "SKILL"},
                            {K::icon, "icon" + std::to_string(id)}});
    };
    // Rows go in by rising id, so the row of skill n sits at position n - 1. The replacements
    // below count on that: skills[2] is skill 3 and skills[34] is skill 35.
    for (int id = 1; id <= 40; ++id) skills.push_back(skill(id, id == 2 ? "3" : "1", "1", "250", "50", "0", "0"));
    skills[2] = skill(3, "1", "1", "250", "50", "1", "0");
    skills[3] = skill(4, "1", "2", "10", "5", "0", "65");
    skills[4] = skill(5, "1", "2", "10", "5", "0", "1");
    skills[5] = skill(6, "1", "3", "10", "5", "0", "0");
    // These are the same cells that the loop already gave skill 35. Written out, they show that
    // her different text in SkillValueTexts comes from the id alone and not from the data.
    skills[34] = skill(35, "1", "1", "250", "50", "0", "0");
    m_rows.Fill(GDM::girlskilltemplate, skills);
    TextManager::Instance().stringTable["SKILL_DESC"] = {"X up", "X up", "X up", "X up"};
    Album("");
    // The reveal state lives in the game manager, not in the screen. A leftover entry would hold
    // back the picture's click and change the bindings the tests compare.
    PartOf<GameManagerGirlListPart>(game()).CheckNewGirlFirsttime.clear();
    PartOf<GameManagerGirlListPart>(game()).getmemoryfirsttime = 0;
    Own({});
    RecordSounds();
  }
  // Variants are linked from the variant's side only: 73 and 50 name 37, and 61 names 60, while
  // the main girls name nobody. Girl 73 is also the one with `isOpen` "2", which the shared album
  // cases depend on.
  static Cells CellsOf(int32_t id) {
    switch (id) {
      case 37: return {"2", "0", "0", "1", "https://example.com/girl/37"};
      case 73: return {"3", "37", "2"};
      case 50: return {"1", "37"};
      case 60: return {"2"};
      case 61: return {"1", "60"};
      case 6: return {"0"};
      default: return {};
    }
  }
  // The rich bonus equals the girl's id, so the BonusStat1 label tells which girl the screen
  // really shows. Manner and sexy are fixed at 10 and 1, which gives girl 37 a total of 37 + 10 +
  // 1 = 48.
  static std::string GirlRow(int32_t id, const Cells& s) {
    std::vector<std::pair<G, std::string>> cells{
        {G::type, s.type}, {G::mainGirlID, s.main}, {G::isOpen, s.isOpen}, {G::GirlVoice, s.voice},
        {G::linkURL, s.link}, {G::grade, "5"}, {G::rich, std::to_string(id)}, {G::manner, "10"},
        {G::sexy, "1"}, {G::girlClass, "4"}, {G::sameTextureGirlID, "0"}, {G::spawnarea, "2"},
        {G::full_src, "full1"}};
    if (id == 37) {
      cells.push_back({G::skill1, "1"});
      cells.push_back({G::skill2, "2"});
      cells.push_back({G::skill3, "3"});
    }
    return GridRows::Row(std::to_string(id), G::max, cells);
  }
  // The album's collection text with '1' at each id given.
  void Album(const std::vector<int32_t>& ids) {
    // Position 0 stays unused so that an id is its own position. With 121 characters the highest
    // id that fits is 120, and a caller must not pass more.
    std::string album(121, '0');
    for (const int32_t id : ids) album[static_cast<size_t>(id)] = '1';
    Player(game()).Data_string[Str::facegrambinary] = album;
  }
  void Album(const char* text) { Player(game()).Data_string[Str::facegrambinary] = text; }
  // Replaces the whole inventory. Indexes count up from 100 in the order given, and each record is
  // stored under the same index it carries, so Own({50, 73}) puts girl 50 at 100 and girl 73 at
  // 101.
  void Own(const std::vector<int32_t>& ids) {
    auto& owned = Player(game()).inventory_memory;
    owned.clear();
    int32_t index = 100;
    for (const int32_t id : ids) {
      playerinfo::MemoryRecord r{};
      r.set(playerinfo::ST_Inventory_memory::id, std::to_string(id));
      r.set(playerinfo::ST_Inventory_memory::index, std::to_string(index));
      owned[index++] = r;
    }
  }
  eng::Object* Screen() { return PartOf<ProcessButtonScreensPart>(ui()).girldetail.get(); }
  std::string Label(const std::string& path) { return Screen()->find<eng::ui::Label>(path)->text(); }
  // Reads the object's own flag, not its parents', so a child can count as shown inside a hidden
  // parent. Like Label() and Bindings(), it needs an open screen, because Screen() is used
  // unchecked.
  bool Shown(const std::string& path) { return Screen()->find(path)->active_self(); }
  std::string Bindings(const std::string& path) { return ClickBindings(Screen()->find(path)); }
  // `back` is the screen to return to and `from` the name of the arrow that was pressed, empty for
  // a plain opening. The ASSERT ends only this helper: after a failure the calling test runs on
  // and would use a null screen.
  void Open(int32_t id, UI back, const std::string& from = "") {
    PartOf<ProcessButtonGirlsPart>(ui()).ClickGirlDetail(id, 0, back, from, "");
    step();
    ASSERT_NE(Screen(), nullptr);
  }

  GridRows m_rows;
};

TEST_F(GirlDetail, VariantsAndArrowsFollowRichMannerSexy) {
  // The three slots stand for rich, manner and sexy, with 0 for a variant that does not exist. The
  // arrows are the nearest filled slots on either side of the girl: for 60 in {60, 0, 61} the
  // right arrow passes over the 0 to 61, and nothing lies to the left.
  struct Case {
    int32_t girl;
    Variants variants;
    int32_t left, right;
  } cases[] = {
      {37, {37, 73, 50}, 0, 73},  // a main girl finds the rows that name her
      {73, {37, 73, 50}, 37, 50},  // a variant finds her main girl and her sisters
      {50, {37, 73, 50}, 73, 0},
      {60, {60, 0, 61}, 0, 61},  // a missing manner variant: the arrow skips to sexy
      {5, {0, 0, 5}, 0, 0},
      {6, {0, 0, 0}, 0, 0},  // the fourth kind has no slot
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.girl);
    const std::string id = std::to_string(c.girl);
    EXPECT_EQ(ProcessButtonGirlDetailPart::LoadtargethaveGirl(id, std::string(GDM::somegirlTemplate(c.girl, G::type)),
                                                std::string(GDM::somegirlTemplate(c.girl, G::mainGirlID))),
              c.variants);
    const auto n = ProcessButtonGirlDetailPart::LoadtargetGirl(c.girl);
    EXPECT_EQ(n.left, c.left);
    EXPECT_EQ(n.right, c.right);
    Open(c.girl, UI::NormalGirlList);
    EXPECT_EQ(Shown("Left"), c.left != 0);
    EXPECT_EQ(Shown("Right"), c.right != 0);
    if (c.right != 0) {
      // The arrow carries the return screen along: 11 is the NormalGirlList that Open() passed in.
      // The closing text "Right" comes back as `from`, which is how the next opening knows that an
      // arrow led to it.
      EXPECT_EQ(Bindings("Right"), "ClickGirlDetail(int32 " + std::to_string(c.right) +
                                       ", int32 0, enum ProcessButton::UI_STATE 11, text \"Right\")");
    }
  }
}

TEST_F(GirlDetail, FromTheAlbumAnUnownedGirlGivesWayToHerFirstOwnedVariant) {
  // Girl 50 gets the lower inventory index, yet 73 must win. That shows the choice follows the
  // slot order and not the order of the inventory.
  Own({50, 73});
  Open(37, UI::facegram);
  EXPECT_EQ(Label("State/State1/BonusStat1"), "+73") << "manner comes before sexy";
  Open(37, UI::facegram, "Left");
  EXPECT_EQ(Label("State/State1/BonusStat1"), "+37") << "an arrow shows the girl herself";
  Open(37, UI::NormalGirlList);
  EXPECT_EQ(Label("State/State1/BonusStat1"), "+37");
  EXPECT_EQ(Label("State/Total/TotalValue"), "+48");
  EXPECT_FALSE(Shown("Sprite")) << "not owned";
  // Once she is owned herself, the album has no reason to swap her, and the Sprite that was hidden
  // for the unowned girl appears.
  Own({37});
  Open(37, UI::facegram);
  EXPECT_TRUE(Shown("Sprite"));
}

TEST_F(GirlDetail, AlbumStateDecidesPictureAndReaction) {
  // Picture and reaction are decided separately. From the gacha an uncollected girl shows her full
  // picture but keeps the locked reaction. In the shared album girl 73 counts as collected through
  // her sister 50, although her own place in the album is '0'.
  struct Case {
    const char* name;
    int32_t girl;
    std::vector<int32_t> collected;
    UI back;
    bool full;
    const char* picture;
    const char* reaction;
  } cases[] = {
      {"collected", 37, {37}, UI::NormalGirlList, true, "ClickGirlPicture(int32 37)", "ClickGirlReaction(int32 37)"},
      {"uncollected", 37, {}, UI::NormalGirlList, false, "", "ShowGirlDetailLocked()"},
      {"uncollected from the gacha", 37, {}, UI::vipstore, true, "ClickGirlPicture(int32 37)",
       "ShowGirlDetailLocked()"},
      {"shared album, a variant collected", 73, {50}, UI::NormalGirlList, true, "ClickGirlPicture(int32 73)",
       "ClickGirlReaction(int32 73)"},
      {"shared album, none collected", 73, {}, UI::NormalGirlList, false, "", "ShowGirlDetailLocked()"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Album(c.collected);
    Open(c.girl, c.back);
    EXPECT_EQ(Shown("Girl_full"), c.full);
    EXPECT_EQ(Shown("Girl_No"), !c.full);
    EXPECT_EQ(Bindings("Girl_full"), c.picture);
    EXPECT_EQ(Bindings("ReAction"), c.reaction);
    EXPECT_EQ(Bindings("Girl_No"), "ShowGirlDetailLocked()");
  }
  // Touching the locked reaction tells the player why.
  Album("");
  Open(37, UI::NormalGirlList);
  // Runs the click list that the screen itself bound, so the test covers the binding as well as
  // the message behind it.
  Screen()->find<eng::ui::Button>("ReAction")->on_click().run();
  step();
  ASSERT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.alive());
}

TEST_F(GirlDetail, TheRevealPlaysOnceInEachViewThenEveryStateClears) {
  Album({37, 73});
  PartOf<GameManagerGirlListPart>(game()).getmemoryfirsttime = 37;
  auto& reveal = PartOf<GameManagerGirlListPart>(game()).CheckNewGirlFirsttime;
  // Each view moves an entry one stage on. Opening the detail turns "new" into "detailonly", and
  // "listonly", where the list has had its turn, into "checkdone". The next opening that meets a
  // "checkdone" entry empties the map, even though it shows another girl.
  reveal = {{"37", "new"}, {"73", "listonly"}};
  Open(37, UI::NormalGirlList);
  EXPECT_EQ(reveal.at("37"), "detailonly");
  EXPECT_EQ(Bindings("Girl_full"), "") << "the picture waits for the reveal";
  // The picture has no click while the reveal runs and gets it back within 3.1 seconds. A longer
  // reveal needs a longer wait here.
  advance(3.1f);
  EXPECT_EQ(Bindings("Girl_full"), "ClickGirlPicture(int32 37)");
  Open(73, UI::NormalGirlList);
  EXPECT_EQ(reveal.at("73"), "checkdone");
  Open(37, UI::NormalGirlList);
  EXPECT_TRUE(reveal.empty()) << "a checkdone entry clears every state";
  EXPECT_EQ(Bindings("Girl_full"), "ClickGirlPicture(int32 37)") << "no reveal without a state";
}

TEST_F(GirlDetail, PictureAndReactionToggle) {
  Album({37});
  Open(37, UI::NormalGirlList);
  EXPECT_FALSE(Shown("Girl_full/01"));
  // Opening girl 37 plays her voice, so the record is emptied first. The sound check then sees
  // just what the touch played.
  ClearSounds();
  PartOf<ProcessButtonGirlDetailPart>(ui()).ClickGirlPicture(37);
  EXPECT_TRUE(Shown("Girl_full/01"));
  EXPECT_TRUE(Shown("Girl_full/02"));
  EXPECT_EQ(Sounds(), std::vector<int32_t>{120});
  PartOf<ProcessButtonGirlDetailPart>(ui()).ClickGirlPicture(37);
  EXPECT_FALSE(Shown("Girl_full/01"));
  EXPECT_FALSE(Shown("Girl_full/02"));
  EXPECT_FALSE(GirlsStateOf(ui()).GirlReactionCoverOpened);
  PartOf<ProcessButtonGirlDetailPart>(ui()).ClickGirlReaction(37);
  EXPECT_TRUE(GirlsStateOf(ui()).GirlReactionCoverOpened);
  PartOf<ProcessButtonGirlDetailPart>(ui()).ClickGirlReaction(37);
  EXPECT_FALSE(GirlsStateOf(ui()).GirlReactionCoverOpened);
  // An arrow resets the cover; the close does too.
  PartOf<ProcessButtonGirlDetailPart>(ui()).ClickGirlReaction(37);
  Open(73, UI::NormalGirlList, "Right");
  EXPECT_FALSE(GirlsStateOf(ui()).GirlReactionCoverOpened);
  // Without a screen both do nothing.
  Screen()->destroy();
  step();
  // A late click can arrive after the screen is gone. Both methods must cope with that and must
  // leave the cover flag, which lives outside the screen, unchanged.
  PartOf<ProcessButtonGirlDetailPart>(ui()).ClickGirlPicture(37);
  PartOf<ProcessButtonGirlDetailPart>(ui()).ClickGirlReaction(37);
  EXPECT_FALSE(GirlsStateOf(ui()).GirlReactionCoverOpened);
}

TEST_F(GirlDetail, TheAlbumTutorialPointsAtEachTouchOnce) {
  using Int = playerinfo::ST_characterdata_int;
  Album({37});
  // The pointers need all three values together: the chosen girl must be the one opened, and the
  // guide mission must be 10 at count 0. `before` is taken ahead of the opening, because the
  // opening itself sends the request.
  PartOf<ProcessButtonGirlDetailPart>(ui()).selectedTutorialFaceGramGirl = 37;
  Player(game()).Data_int[Int::guidemission_curid] = 10;
  Player(game()).Data_int[Int::guidemission_curcount] = 0;
  const size_t before = RequestCount();
  Open(37, UI::NormalGirlList);
  EXPECT_TRUE(Shown("ReAction/tutorialeffect")) << "the step's first pointer";
  EXPECT_EQ(SentTotalpackets(before), std::vector<std::string>{"127,228,,"});
  // The count is moved on by hand, since the test does not wait for a reply to do it. From here
  // the touches drive the pointer: picture, then reaction, then the pointer on the screen itself.
  Player(game()).Data_int[Int::guidemission_curcount] = 1;
  PartOf<ProcessButtonGirlDetailPart>(ui()).ClickGirlPicture(37);
  EXPECT_FALSE(Shown("tutorialeffect"));
  advance(0.6f);
  EXPECT_TRUE(Shown("tutorialeffect")) << "shown half a second later";
  PartOf<ProcessButtonGirlDetailPart>(ui()).ClickGirlPicture(37);
  advance(0.6f);
  EXPECT_FALSE(Shown("tutorialeffect")) << "only the first touch points again";
  PartOf<ProcessButtonGirlDetailPart>(ui()).ClickGirlReaction(37);
  advance(0.6f);
  EXPECT_TRUE(Shown("ReAction/tutorialeffect"));
  EXPECT_FALSE(Shown("tutorialeffect"));
  PartOf<ProcessButtonGirlDetailPart>(ui()).ClickGirlReaction(37);
  EXPECT_TRUE(Shown("tutorialeffect")) << "the second reaction touch points on at once";
  EXPECT_TRUE(PartOf<ProcessButtonGirlDetailPart>(ui()).girlTutorialeffectOpen);
}

TEST_F(GirlDetail, SkillValueTexts) {
  struct Case {
    int32_t skill;
    std::string text;
  } cases[] = {
      {1, "3X up"},  // addtype 1 at level 1: (250 + 50) x 0.01
      {3, "2.5X up"},  // passive: level 0
      {4, "157 up"},  // addtype 2 with condition 65: every X becomes the condition value
      {5, "15X up"},  // addtype 2, another condition: X stays
      {35, "X up"},  // skill 35 shows its text alone
      {6, ""},  // any other addtype leaves the label
  };
  // The level is 1 for an active skill and 0 for a passive one. Skill 4 shows the order of the
  // steps: 10 + 5 = 15 first gives "15X up", then the remaining X is replaced by the condition
  // value 7, giving "157 up". Replacing in the other order would lose the place for the value.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill);
    EXPECT_EQ(ProcessButtonGirlDetailPart::GirlDetailSkillValue(c.skill), c.text);
  }
  Open(37, UI::NormalGirlList);
  // A tab shows only if one of the girl's skills belongs to it. Skills 1 and 3 are on tab 1 and
  // skill 2 is on tab 3, so tab 2 stays hidden.
  EXPECT_TRUE(Shown("SkillTab/SkillTab1"));
  EXPECT_FALSE(Shown("SkillTab/SkillTab2"));
  EXPECT_TRUE(Shown("SkillTab/SkillTab3"));
  eng::Object* grid = Screen()->find("GirlSkillScrollView/Grid");
  ASSERT_EQ(grid->child_count(), 2u) << "skills 1 and 3 sit on tab 1";
  EXPECT_EQ(grid->child(0)->find<eng::ui::Label>("SkillName/Label")->text(), "1");
  EXPECT_EQ(grid->child(1)->find<eng::ui::Label>("SkillName/Label")->text(), "0");
  EXPECT_EQ(grid->child(1)->find<eng::ui::Label>("Current/Value")->text(), "2.5X up");
  // The same grid is refilled, so the pointer taken above stays usable. The count is read without
  // a step, so the old items must be out of the grid by the time the call returns.
  PartOf<ProcessButtonGirlDetailPart>(ui()).changegirldetailstatetab(3, 37);
  ASSERT_EQ(grid->child_count(), 1u);
  EXPECT_EQ(grid->child(0)->find<eng::ui::Sprite>("Icon1")->sprite_name(), "icon2");
}

TEST_F(GirlDetail, OnlyAGirlWithAVoicePlaysOne) {
  Open(5, UI::NormalGirlList);
  // Voices are numbered 1000 plus the girl's id, as 1037 for girl 37 shows. Any sound from 1000 up
  // would therefore mean that a girl without a voice had played one.
  for (const int32_t sound : Sounds()) EXPECT_LT(sound, 1000);
  Open(37, UI::NormalGirlList);
  EXPECT_EQ(static_cast<int32_t>(GirlsStateOf(ui()).playingFaceGramGirlVoice), 1037);
  EXPECT_EQ(Sounds().back(), 1037);
}

TEST_F(GirlDetail, TheLinkOpensOnlyThroughTheAllowList) {
  Album({37});
  Open(37, UI::NormalGirlList);
  EXPECT_TRUE(Shown("BtnWeb"));
  EXPECT_FALSE(Shown("BtnWeb/Cover"));
  EXPECT_EQ(Bindings("BtnWeb"), "webLinkURL(text \"https://example.com/girl/37\")");
  Screen()->find<eng::ui::Button>("BtnWeb")->on_click().run();
  EXPECT_TRUE(device().opened_urls().empty()) << "no host is allowed by default";
  weblinks::SetAllowedHosts({"example.com"});
  Screen()->find<eng::ui::Button>("BtnWeb")->on_click().run();
  // The allowed hosts are set through a free function and not on the stage, so they are emptied
  // again to keep this test's host out of the tests that follow.
  weblinks::SetAllowedHosts({});
  // The list holds one entry after two clicks on the same binding, so the allow list is asked at
  // the click and not when the screen is built.
  EXPECT_EQ(device().opened_urls(), std::vector<std::string>{"https://example.com/girl/37"});
  Open(5, UI::NormalGirlList);
  EXPECT_FALSE(Shown("BtnWeb")) << "no link";
}

TEST_F(GirlDetail, CloseGoesBackWhereTheScreenCameFrom) {
  // The return screen chosen at opening decides which close gets bound. The two popup cases have a
  // close of their own without arguments, while the album case uses the general one, which carries
  // the screen to go back to (9 is facegram).
  struct Case {
    UI back;
    std::string close;
  } cases[] = {
      {UI::SpecialGirlEvent, "CloseGirlDetailPopUpSpecialGirlEvent()"},
      {UI::vipstore, "CloseGirlDetailPopUpGacha()"},
      {UI::facegram, "CloseGirlDetail(object, enum ProcessButton::UI_STATE 9, text \"\")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.close);
    Open(37, c.back);
    EXPECT_EQ(Bindings("Close"), c.close);
  }
  // Over the gacha the detail is a popup: its close takes it away without a switch.
  PartOf<ProcessButtonGirlDetailPart>(ui()).CloseGirlDetailPopUpGacha();
  step();
  EXPECT_EQ(Screen(), nullptr);
}

}  // namespace
