// The way into an adventure stage: the lobby's chapter cards, the stage book of a chapter,
// its enter button and the way back. The fixture table has one chapter (page 1) whose
// stages 1 to 3 end with the main-girl stage 3; the fixture player stands at stage 3.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/ui_text.h"
#include "game/worldmap/adventure_chapters.h"
#include "support/harness/reply_entry.h"
#include "tests/support/game_stage_fixture.h"

namespace {

using Int = playerinfo::ST_characterdata_int;

// The helpers look their object up by path on every call and keep no pointer, so a test can use
// them again after a click has closed or rebuilt a screen.
class AdventureBookTest : public GameStageFixture {
 protected:
  static constexpr const char* kLobby = "UI Root/base/adventureLobby";
  static constexpr const char* kBook = "UI Root/base/adventure";

  playerinfo& player() { return Player(game()); }
  std::string LabelAt(const std::string& path) {
    eng::Object* o = At(path);
    eng::ui::Label* l = o != nullptr ? o->get<eng::ui::Label>() : nullptr;
    return l != nullptr ? l->text() : "<none>";
  }
  // A missing object counts as not shown. EXPECT_FALSE(Shown(path)) therefore also holds for a
  // path that leads nowhere; where existence matters, the tests check At() against null.
  bool Shown(const std::string& path) {
    eng::Object* o = At(path);
    return o != nullptr && o->active_self();
  }
  // Requests still under way are settled before the screen is switched, so their replies do not
  // arrive in the middle of a test. The result is null if the lobby did not come up, which the
  // callers assert on.
  eng::Object* OpenLobby() {
    SettleRequests();
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(ProcessButtonCorePart::UI_STATE::adventure, "");
    step(2);
    return At(kLobby);
  }
  eng::Object* Card() { return At(std::string(kLobby) + "/StageScrollView/Grid/AdventureStage_Item"); }
  std::string Item() { return std::string(kBook) + "/Scroll/Grid/adventure_item"; }
};

TEST_F(AdventureBookTest, ChapterStatesFollowTheStageInProgressAndThePieces) {
  const std::vector<adventure_book::Chapter> chapters = adventure_book::ChaptersOf("1");
  ASSERT_EQ(chapters.size(), 1u);
  const adventure_book::Chapter& c = chapters[0];
  EXPECT_EQ(c.page, "1");
  EXPECT_EQ(c.first, 1);
  EXPECT_EQ(c.last, 3);
  EXPECT_TRUE(adventure_book::ChaptersOf("2").empty());
  EXPECT_EQ(adventure_book::PageCount(), 1);
  // Both lists are split at '#' and read by stage number, entry 0 being unused. "0#0#0#" leaves
  // entry 3 empty, so stage 3 lacks its pieces: with "0#0#0#1" the day list makes up for it and
  // the state is '4', while "0#1#1#0" flags only stages 1 and 2 and the state stays '2'. Without
  // pieces the limit alone decides: 0 lies before the chapter, 1 is its first stage, 2 and 3 are
  // inside it and 4 is past its last.
  struct Case {
    int32_t limit;
    const char* pieces;
    const char* forday;
    char state;
  };
  // Stage 3 needs 0 pieces: a list reading "0" at stages 1 to 3 completes the chapter.
  const Case cases[] = {
      {0, "", "", '0'},           {1, "", "", '1'},           {2, "", "", '2'},
      {3, "", "", '2'},           {4, "", "", '3'},           {2, "0#0#0#0", "", '4'},
      {2, "0#0#0#", "0#0#0#1", '4'}, {2, "0#0#0#", "0#1#1#0", '2'},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(adventure_book::ChapterState(c, k.limit, k.pieces, k.forday), k.state)
        << k.limit << " '" << k.pieces << "' '" << k.forday << "'";
  }
  // A chapter whose first stage is 0 has no state and answers with a blank. The copy leaves `c` as
  // the table gave it.
  adventure_book::Chapter single = c;
  single.first = 0;
  EXPECT_EQ(adventure_book::ChapterState(single, 2, "", ""), ' ');
}

TEST_F(AdventureBookTest, TheLobbyCardOpensTheBookAndItsCloseBringsTheLobbyBack) {
  // This pointer is kept for the whole test because opening the book only hides the lobby; the
  // last checks expect the same object to be active again.
  eng::Object* lobby = OpenLobby();
  ASSERT_NE(lobby, nullptr);
  ASSERT_NE(Card(), nullptr);
  const std::string card = std::string(kLobby) + "/StageScrollView/Grid/AdventureStage_Item";
  EXPECT_EQ(LabelAt(card + "/Difficulty/Stage"), ui::Text("PB_Adventure_Stage") + "1");
  // Stage 3 in progress: two stars, the card marked as the current chapter.
  EXPECT_TRUE(Shown(card + "/Difficulty/Star1On"));
  EXPECT_TRUE(Shown(card + "/Difficulty/Star2On"));
  EXPECT_FALSE(Shown(card + "/Difficulty/Star3On"));
  EXPECT_TRUE(Shown(card + "/Select"));
  EXPECT_TRUE(Shown(std::string(kLobby) + "/Difficult/BtnEasy/Select"));

  // The team: girls 1001 (level 20) and 1002 in slots 1 and 2, slot 3 empty.
  EXPECT_EQ(LabelAt(std::string(kLobby) + "/MyInfo/Portrait/1/Girl/level"), "+20");
  EXPECT_TRUE(Shown(std::string(kLobby) + "/MyInfo/Portrait/2"));
  EXPECT_FALSE(Shown(std::string(kLobby) + "/MyInfo/Portrait/3"));
  click(std::string(kLobby) + "/BtnRule");
  ASSERT_NE(At("UI Root/base/AdventureRule"), nullptr);
  click("UI Root/base/AdventureRule/Back");
  step();
  EXPECT_EQ(At("UI Root/base/AdventureRule"), nullptr);

  click(card);
  step();
  ASSERT_NE(At(kBook), nullptr);
  EXPECT_EQ(LabelAt(std::string(kBook) + "/MyInfo/Portrait/1/Girl/level"), "+20");
  EXPECT_FALSE(lobby->active_self());
  EXPECT_EQ(LabelAt(std::string(kBook) + "/PageNumber"), "1 / 1");
  eng::Object* grid = At(std::string(kBook) + "/Scroll/Grid");
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->child_count(), 1u);
  EXPECT_EQ(LabelAt(Item() + "/state"), ui::Text("PB_TEXT_INPROGRESS1"));
  EXPECT_TRUE(Shown(Item() + "/FitstClear"));
  EXPECT_EQ(LabelAt(Item() + "/FitstClear/DiaNumb"), "x100");
  EXPECT_TRUE(Shown(Item() + "/GetGirl2/Cover"));

  // A refresh record rebuilds the book in place, not a second list.
  test_support::ReceiveDataST(game(), "26,");
  step();
  // The grid is fetched anew, since the rebuild may have replaced the object `grid` points to. A
  // refresh that added to the old list would count 2 here.
  EXPECT_EQ(At(std::string(kBook) + "/Scroll/Grid")->child_count(), 1u);

  click(std::string(kBook) + "/Close");
  step();
  EXPECT_EQ(At(kBook), nullptr);
  EXPECT_TRUE(lobby->active_self());
  // The owner's handle has to be empty too, not just the scene path, or later code would take the
  // book for open.
  EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).adventureStageobj.get(), nullptr);
}

TEST_F(AdventureBookTest, TheBackKeyLeavesTheBookForTheLobbyWithoutAMissingLabel) {
  eng::Object* lobby = OpenLobby();
  ASSERT_NE(lobby, nullptr);
  ASSERT_NE(Card(), nullptr);
  click(std::string(kLobby) + "/StageScrollView/Grid/AdventureStage_Item");
  step();
  ASSERT_NE(At(kBook), nullptr);
  world().input().back_key();
  step(2);
  EXPECT_EQ(At(kBook), nullptr);
  EXPECT_TRUE(lobby->active_self());
  // Two and a half seconds let the once-a-second tick run at least twice with the book already
  // gone, which is when a lookup of one of its labels would be logged.
  advance(2.5f);
  EXPECT_FALSE(logged(eng::LogLevel::error, "")) << "the once-a-second tick finds what it shows";
  EXPECT_FALSE(logged(eng::LogLevel::warning, "IcePiece"));
}

TEST_F(AdventureBookTest, EnterSendsTheStartOnlyUpToTheStageInProgress) {
  ASSERT_NE(OpenLobby(), nullptr);
  click(std::string(kLobby) + "/StageScrollView/Grid/AdventureStage_Item");
  step();
  ASSERT_NE(At(Item()), nullptr);
  // Stage 3 above the stage in progress: refused here, nothing sent.
  player().Data_int[Int::adventurelimitstage] = 2;
  // Both clicks below are measured from this one mark. The final list {"3"} thus shows that the
  // second click sent stage 3 once and also that the refused click sent nothing late.
  const size_t before = RequestCount();
  click(Item() + "/GetGirl");
  step();
  EXPECT_TRUE(SentData(45, before).empty());
  eng::Object* box = PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get();
  ASSERT_NE(box, nullptr);
  auto* text = box->try_find<eng::ui::Label>("Message2");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), ui::Text("PB_TEXT_PREVIOUSSTAGEFIRST"));
  // The refusal covers the book until it is closed.
  world().input().touch(box->find("Back (1)")->handle());
  step();

  // A stage equal to the limit may be entered: 3 against 3 passes, where 3 against 2 was refused.
  player().Data_int[Int::adventurelimitstage] = 3;
  click(Item() + "/GetGirl");
  EXPECT_EQ(SentData(45, before), std::vector<std::string>{"3"});
  // The start reply puts the battle over the book and hides it.
  ASSERT_TRUE(run_until([&] { return At("UI Root/base/adventurePVP") != nullptr; }, 600));
  // The book is still there under the battle, only inactive; closing it, by contrast, removes the
  // object.
  EXPECT_FALSE(At(kBook)->active_self());
}

}  // namespace
