// Records 264 (the total power ranking popup) and 272 (the server-open event ranking).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/net/game_manager_access.h"
#include "game/net/reply_text.h"
#include "game/pvp/process_button_ranking_detail_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "support/game_stage_fixture.h"
#include "support/harness/observers.h"
#include "support/harness/reply_entry.h"
#include "support/ui_recorder.h"

namespace {

using test_support::ClickBindings;

// Each test feeds a raw reply body to the game stage and reads the outcome off the scene objects.
// In a body, '$' parts the records, commas part a record's kind, ST and data, and '#' parts the
// values inside the data.
class TotalPowerRankings : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    // Requests still under way from the stage's start are settled first, so that their replies
    // cannot mix with the bodies a test feeds in.
    SettleRequests();
  }
  // The path must lead to an existing label: the search result is used unchecked.
  static std::string Text(eng::Object* root, const std::string& path) { return root->find<eng::ui::Label>(path)->text(); }
  static std::string SpriteOf(eng::Object* root, const std::string& path) {
    return root->find<eng::ui::Sprite>(path)->sprite_name();
  }
  // Looked up anew on each call, so it gives the popup standing now, or null once that popup is
  // destroyed.
  eng::Object* Popup() { return PartOf<ProcessButtonRankingDetailPart>(ui()).realPantiRankingTotalObj.get(); }
  ReplyBodyResult Receive(const std::string& body) { return test_support::ReceiveDataST(game(), body); }

  // The parts of the server-open event screen the ranking fills; the screen itself belongs
  // to the events.
  eng::Object* OpenEventScreen() {
    eng::Object& screen = At("UI Root")->create_child("ServerOpenEvent");
    screen.create_child("RankScrollview").create_child("RankGrid").add<eng::ui::Grid>();
    eng::Object& info = screen.create_child("RankInfo");
    // Starts hidden, so that finding it active later proves the own-place record switched it on.
    info.set_active(false);
    info.create_child("Label (1)");
    for (const char* name : {"Rank", "nickname", "Score"}) info.create_child(name).add<eng::ui::Label>();
    // Records of kind 272 are skipped while no screen is set here, so the handle is stored once
    // the children they fill exist.
    PartOf<ProcessButtonScreensPart>(ui()).ServerOpenEventObj = screen.handle();
    return &screen;
  }
};

TEST_F(TotalPowerRankings, ThePopupListsItsRowsInOrderAndCloses) {
  EXPECT_EQ(Receive("264,2,Srv#A#3#7#100"), ReplyBodyResult::completed) << "no popup: the row is skipped";
  ASSERT_NE(Receive("264,1,$264,2,S1#[b]One#3#7#1234567$264,2,S2#Two#0#1#-5$264,2,S3#Three#9#2#0"),
            ReplyBodyResult::failed);
  eng::Object* popup = Popup();
  ASSERT_NE(popup, nullptr);
  eng::Object* grid = popup->find("Ranking/Grid");
  ASSERT_EQ(grid->child_count(), 3u);
  eng::Object* first = grid->child(0);
  EXPECT_EQ(Text(first, "Server"), "S1");
  // The name arrived as "[b]One". Its opening bracket is escaped to "[[]", so a label shows the
  // player's text instead of reading it as markup.
  EXPECT_EQ(Text(first, "ID"), "[[]b]One");
  EXPECT_EQ(Text(first, "PowerScore"), "1,234,567");
  EXPECT_EQ(SpriteOf(first, "Grade"), "LabelVip3");
  EXPECT_EQ(SpriteOf(first, "IconTitleEmblem"), "EmblemGoods7");
  EXPECT_EQ(Text(grid->child(1), "PowerScore"), "-5");
  EXPECT_EQ(Text(grid->child(2), "Server"), "S3");

  EXPECT_EQ(ClickBindings(popup->find("Close")), "OnClickDestroyObj(object)");
  ASSERT_TRUE(popup->find<eng::ui::Button>("Close")->click());
  EXPECT_EQ(Popup(), nullptr) << "the close button destroys the popup itself";
}

TEST_F(TotalPowerRankings, ASecondOpeningReplacesThePopup) {
  ASSERT_NE(Receive("264,1,$264,2,S1#One#3#7#1"), ReplyBodyResult::failed);
  // A handle is kept rather than a pointer, because the object is gone after the second opening
  // and only a handle can still be asked whether it lives.
  const eng::Handle<eng::Object> first = Popup()->handle();
  ASSERT_NE(Receive("264,1,"), ReplyBodyResult::failed);
  EXPECT_FALSE(first.alive()) << "the first popup is not left standing";
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(Popup()->find("Ranking/Grid")->child_count(), 0u);
}

TEST_F(TotalPowerRankings, APowerThatIsNoNumberFailsAfterTheLabelsBeforeIt) {
  ASSERT_NE(Receive("264,1,"), ReplyBodyResult::failed);
  // The first row lacks the fifth value altogether, the second has one that cannot be read; both
  // must fail alike.
  for (const char* data : {"S#Four#1#2", "S#Four#1#2#lots"}) {
    SCOPED_TRACE(data);
    EXPECT_EQ(Receive(std::string("264,2,") + data), ReplyBodyResult::failed);
    eng::Object* grid = Popup()->find("Ranking/Grid");
    // The row is added before its power is read, so the failed record's row is the grid's last
    // child, with the name set and the power still blank.
    eng::Object* row = grid->child(grid->child_count() - 1);
    EXPECT_EQ(Text(row, "ID"), "Four");
    EXPECT_EQ(Text(row, "PowerScore"), "");
  }
}

TEST_F(TotalPowerRankings, TheServerOpenRankingShowsMedalsAndTheOwnPlace) {
  EXPECT_EQ(Receive("272,1,Nick#1#10#2"), ReplyBodyResult::completed) << "closed screen: skipped";
  eng::Object* screen = OpenEventScreen();
  ASSERT_NE(Receive("272,1,[i]Nick#2#35#2$272,1,Far#4#1#8$272,1,Short"), ReplyBodyResult::failed);
  eng::Object* grid = screen->find("RankScrollview/RankGrid");
  ASSERT_EQ(grid->child_count(), 3u);
  // Only ranks 1 to 3 have a medal: rank 2 lights the second alone and rank 4 none. "Short"
  // carries nothing but a name, so its rank stays blank, without a medal.
  struct Case {
    const char* rank;
    bool medal1, medal2, medal3;
  } cases[] = {{"2", false, true, false}, {"4", false, false, false}, {"", false, false, false}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    eng::Object* row = grid->child(i);
    EXPECT_EQ(row->find("Rank/Rank1")->active_self(), cases[i].medal1);
    EXPECT_EQ(row->find("Rank/Rank2")->active_self(), cases[i].medal2);
    EXPECT_EQ(row->find("Rank/Rank3")->active_self(), cases[i].medal3);
    EXPECT_EQ(Text(row, "Rank"), cases[i].rank);
  }
  EXPECT_EQ(Text(grid->child(0), "Name"), "[[]i]Nick");
  // Each row's score in its contest's words: kind 2 in levels, kind 8 as a VIP grade.
  EXPECT_EQ(Text(grid->child(0), "Score"), "35Lv");
  EXPECT_EQ(Text(grid->child(1), "Score"), "VIP1");

  // ST 2 is the player's own place: it adds no row but fills RankInfo, shows it and hides "Label
  // (1)" inside it.
  ASSERT_NE(Receive("272,2,Me#12#99#9"), ReplyBodyResult::failed);
  EXPECT_TRUE(screen->find("RankInfo")->active_self());
  EXPECT_FALSE(screen->find("RankInfo/Label (1)")->active_self());
  EXPECT_EQ(Text(screen, "RankInfo/Rank"), "12");
  EXPECT_EQ(Text(screen, "RankInfo/nickname"), "Me");
}

}  // namespace
