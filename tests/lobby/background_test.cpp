// The lobby background popup on the game stage: the owned list in id order, the arrows'
// wrap, the preview of a background not owned, the expiry and effect box and the girl
// shown in front.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/lobby/process_button_background_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "support/game_stage_fixture.h"
#include "support/harness/countdown_scene.h"
#include "support/harness/reply_entry.h"

namespace {

using GDM = GameDataManager;
using B = GDM::Expirebackground_;
using K = GDM::girlskilltemplate_;
using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;
using UI = ProcessButtonCorePart::UI_STATE;
using test_support::SceneRow;

// Gives the popup twelve backgrounds, of which the player owns 3, 7 and 12. Tests change the owned
// text or the selected id before Open, because the popup reads them when it is built.
class Background : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    SettleRequests();
    std::vector<std::pair<int, std::string>> rows;
    for (int id = 1; id <= 12; ++id) {
      // Only background 7 has an effect, and its "3" is the id of the skill row filled below. "0"
      // means no effect.
      rows.push_back({id, SceneRow(B::Max, {{B::index, std::to_string(id)}, {B::name_key, "BG_" + std::to_string(id)},
                                            {B::icon, "icon" + std::to_string(id)}, {B::fullfile, "bg" + std::to_string(id)},
                                            {B::Effect, id == 7 ? "3" : "0"}})});
      const std::string name = "Bg" + std::to_string(id);
      TextManager::Instance().stringTable["BG_" + std::to_string(id)] = {name, name, name, name};
    }
    ASSERT_TRUE(tables.Fill(GDM::Expirebackground, rows));
    ASSERT_TRUE(tables.Fill(GDM::girlskilltemplate, {{3, SceneRow(K::max, {{K::index, "3"}, {K::addtype, "2"}, {K::upgradevalue, "5"},
                                                                           {K::upgradeaddvalue, "1"}, {K::desc_key, "SK"}})}}));
    TextManager::Instance().stringTable["SK"] = {" luck", " luck", " luck", " luck"};
    TextManager::Instance().stringTable["GM_ENDTIMEDAY"] = {"{0} until {1}", "{0} until {1}", "{0} until {1}", "{0} until {1}"};
    // Entries are split by '#', and '*' parts an id from its expiry date. The ids are out of order
    // so that the list has to sort them, and the three entries cover a date, no '*' at all and a
    // '*' with nothing after it.
    Owned("7*2027-01-01#3#12*");
    Player().Data_int[Int::selectBackGround] = 0;
  }
  // The tables are static and outlive the test, so they are emptied here, before the stage goes
  // down.
  void TearDown() override {
    GDM::Expirebackground.Reset();
    GDM::girlskilltemplate.Reset();
    GameStageFixture::TearDown();
  }
  // The leading :: is needed: this member hides the free function of the same name, and without it
  // the call would not compile.
  playerinfo& Player() { return ::Player(game()); }
  void Owned(const std::string& data) { Player().Data_string[Str::BackgroundData] = data; }
  void Open() {
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::BackGround, "");
    step(2);
    ASSERT_NE(Popup(), nullptr);
  }
  eng::Object* Popup() { return PartOf<ProcessButtonScreensPart>(ui()).Background.get(); }
  std::string Label(const std::string& path) { return Popup()->find<eng::ui::Label>(path)->text(); }
  bool Shown(const std::string& path) { return Popup()->find(path)->active_self(); }
  std::string Previewed() { return Label("ObjBackgroundTitle/BackgroundName"); }
  void Press(const char* path) {
    Popup()->find<eng::ui::Button>(path)->click();
    step();
  }
  std::vector<std::string> List() {
    std::vector<std::string> out;
    eng::Object* grid = Popup()->find("BackgroundListScrollView/Grid");
    for (size_t i = 0; i < grid->child_count(); ++i) out.push_back(grid->child(i)->find<eng::ui::Label>("BackgroundListName")->text());
    return out;
  }

  test_support::SceneTables tables;
};

TEST_F(Background, TheListGoesByIdAndTheArrowsWrap) {
  Player().Data_int[Int::selectBackGround] = 3;
  Open();
  EXPECT_EQ(List(), (std::vector<std::string>{"Bg3", "Bg7", "Bg12"}));
  // The Select mark follows the chosen background, 3, which is the first entry once the list is
  // sorted.
  EXPECT_TRUE(Popup()->find("BackgroundListScrollView/Grid")->child(0)->find("Select")->active_self());
  Press("BtnGotoLeft");
  EXPECT_EQ(Previewed(), "Bg12") << "left of the first is the last";
  Press("BtnGotoRight");
  EXPECT_EQ(Previewed(), "Bg3") << "right of the last is the first";
  Press("BtnGotoRight");
  EXPECT_EQ(Previewed(), "Bg7");
  EXPECT_EQ(Popup()->find<eng::ui::Texture>("ObjBackground/BackgroundTexture")->texture_name(), "LobbyBackground/bg7");
  EXPECT_EQ(Label("ObjBackground/BgBuffStat/Date"), "Bg7 until 2027-01-01");
  // The flat skill at level 1 gives 5 + 1 x 1 = 6, followed by its text.
  EXPECT_EQ(Label("ObjBackground/BgBuffStat/BuffEffectText"), "6 luck");
  // Taken just before the press, so that only requests sent from here on are compared.
  const size_t before = RequestCount();
  Press("BtnSelect");
  EXPECT_EQ(SentTotalpackets(before), (std::vector<std::string>{"202,7,,"}));
}

TEST_F(Background, AnUnownedPreviewStepsToTheFirstOrTheLast) {
  Open();  // nothing chosen: background 1, not owned
  // A selected id of 0 falls back to background 1. It isn't in the owned list, so no entry carries
  // the Select mark.
  EXPECT_EQ(Previewed(), "Bg1");
  eng::Object* grid = Popup()->find("BackgroundListScrollView/Grid");
  for (size_t i = 0; i < grid->child_count(); ++i) EXPECT_FALSE(grid->child(i)->find("Select")->active_self());
  Press("BtnGotoRight");
  EXPECT_EQ(Previewed(), "Bg3") << "the first entry, not the second";
  // Puts the unowned background back in the preview, since the press before moved it to 3. From
  // outside the list, left must land on the last entry, 12.
  PartOf<ProcessButtonBackgroundPart>(ui()).ShowBackground(1);
  Press("BtnGotoLeft");
  EXPECT_EQ(Previewed(), "Bg12");
}

TEST_F(Background, TheServersAnswerRebuildsTheOpenPopup) {
  Open();
  // The field after 189 is the newly chosen background, and the open popup follows it without
  // being opened again.
  EXPECT_EQ(test_support::ReceiveDataST(game(), "189,12,"), ReplyBodyResult::completed);
  EXPECT_EQ(Previewed(), "Bg12");
  // An id that isn't a number fails the reply and leaves the preview at 12.
  EXPECT_EQ(test_support::ReceiveDataST(game(), "189,x,"), ReplyBodyResult::failed);
  EXPECT_EQ(Previewed(), "Bg12");
}

TEST_F(Background, OneBackgroundWithoutExpiryHidesTheArrowsAndTheBuffBox) {
  // With one entry the arrows would have nowhere to go. Background 3 has neither a date nor an
  // effect, so the buff box has nothing to show.
  Owned("3");
  Player().Data_int[Int::selectBackGround] = 3;
  Open();
  EXPECT_FALSE(Shown("BtnGotoLeft"));
  EXPECT_FALSE(Shown("BtnGotoRight"));
  EXPECT_FALSE(Shown("ObjBackground/BgBuffStat"));
}

TEST_F(Background, TheGirlInFrontIsTheMainGirlOrGirlThirty) {
  // The inventory key 77 and the girl id "5" differ on purpose: the preview must follow the record
  // to its girl and not show the key.
  playerinfo::MemoryRecord girl{};
  girl.set(playerinfo::ST_Inventory_memory::id, "5");
  Player().inventory_memory[77] = girl;
  struct Case {
    int64_t main;
    int32_t shown;
  } cases[] = {{77, 5}, {100'000'077, 5}, {100'000'000, 30}, {78, 30}, {0, 30}};
  // 100,000,077 leads to the same record as 77, so the 100,000,000 on top is taken off before the
  // lookup. 100,000,000 leaves 0 and 78 has no record, so both fall back to girl 30.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.main);
    EXPECT_EQ(ProcessButtonBackgroundPart::PreviewGirl(c.main), c.shown);
  }
}

}  // namespace
