// The one-punch selection screen the 245 reply builds: the cool-down tiles, the girl tiles
// in list order, the choice of a girl and the start request it sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/battle/boss/one_punch_battle.h"
#include "game/client/util.h"
#include "game/net/game_manager_access.h"
#include "game/pvp/process_button_one_punch_ranking_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"
#include "support/harness/reply_entry.h"
#include "tests/battle_boss/boss_stage.h"
#include "tests/combat/table_writer.h"

namespace {

// Stages the lobby with three girls and reads the selection screen through small helpers that
// tolerate missing objects, so a wrong screen shows up as a failed expectation and not as a null
// access.
class OnePunchSelectTest : public boss_test::BossStageTest {
 protected:
  void SetUp() override {
    BossStageTest::SetUp();
    // Girls 7 (grade 7, power 1500), 8 (grade 6) and 9 (grade 7, power 1800), owned at
    // indexes 41, 42 and 43; girl 7 at level 5.
    Player(game()).inventory_memory.clear();
    // The fourth value is the level, which the tile later shows as "+5". The other two girls get
    // none, and the test expects girl 9's tile to hide that label.
    AddPunchGirl(tables_, 7, "7", "500", "5");
    AddPunchGirl(tables_, 8, "6", "500");
    AddPunchGirl(tables_, 9, "7", "600");
    tables_.Apply();
    ClearRecords();
  }

  // Follows the screen the UI part currently holds, so after a second reply the helpers read the
  // new screen and not the replaced one.
  eng::Object* Screen() override { return PartOf<ProcessButtonScreensPart>(ui()).OnePunchSelectGirl.get(); }
  // Returns null for a missing grid or a position past its last child. The tile helpers below
  // accept that null.
  eng::Object* Tile(const char* grid, size_t i) {
    eng::Object* g = Field(grid);
    return g != nullptr && i < g->child_count() ? g->child(i) : nullptr;
  }
  std::string TileLabel(eng::Object* tile, const char* path) {
    auto* l = tile != nullptr ? tile->try_find<eng::ui::Label>(path) : nullptr;
    return l != nullptr ? l->text() : "<none>";
  }
  // Reads the object's own active flag. A missing tile or path counts as not shown.
  bool TileShows(eng::Object* tile, const char* path) {
    eng::Object* o = tile != nullptr ? tile->try_find(path) : nullptr;
    return o != nullptr && o->active_self();
  }
  // Touches the object by handle, not by path, because the tiles of a grid are picked by position.
  // The step lets the game handle the touch. A failed ASSERT_NE leaves this helper alone, and the
  // calling test goes on.
  void Touch(eng::Object* o) {
    ASSERT_NE(o, nullptr);
    world().input().touch(o->handle());
    step();
  }
  // Gives an empty string while no message box is open, so comparing it with a real text also
  // proves that the box is there.
  std::string BoxMessage() {
    eng::Object* box = PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get();
    auto* l = box != nullptr ? box->try_find<eng::ui::Label>("Message2") : nullptr;
    return l != nullptr ? l->text() : "";
  }

  // The start requests among the lobby's own.
  std::vector<std::string> Starts(size_t from) {
    std::vector<std::string> out;
    for (const std::string& d : SentTotalpackets(from)) {
      if (d.starts_with("246,")) out.push_back(d);
    }
    return out;
  }

  static constexpr const char* kGirls = "GirlListScrollView/Grid";
  static constexpr const char* kCooling = "CoolTimeListScrollView/Grid";
  combat_test::TableWriter tables_;
};

TEST_F(OnePunchSelectTest, TheReplyListsTheCoolingGirlsAndTheStrongestFirst) {
  // The entry names inventory index 43, which is girl 9, followed by three flags. "0*1*0" shows
  // Type3, hides Type1 and shows Type2.
  test_support::ReceiveDataHeader(game(), "40,True,245,43*0*1*0#");
  ASSERT_NE(Screen(), nullptr);
  // Until a girl is chosen the portrait holds placeholder texts, a power of "0" and no picture.
  EXPECT_EQ(LabelAt("GirlPortrait/CharacterName"), ui::Text("GM_TEXT_NO_SELECTGIRL"));
  EXPECT_EQ(LabelAt("GirlPortrait/BuffScore"), ui::Text("GM_TEXT_ZERO_PERCENT"));
  EXPECT_EQ(LabelAt("GirlPortrait/PowerScore"), "0");
  EXPECT_FALSE(Shown("GirlPortrait/Texture"));

  ASSERT_EQ(Field(kCooling)->child_count(), 1u);
  eng::Object* cool = Tile(kCooling, 0);
  EXPECT_EQ(TileLabel(cool, "IllustName"), Util::GetGirlName("9"));
  // Flags "0" show their type: positions 1 and 3 are Type3 and Type2.
  EXPECT_TRUE(TileShows(cool, "Type/Type3"));
  EXPECT_FALSE(TileShows(cool, "Type/Type1"));
  EXPECT_TRUE(TileShows(cool, "Type/Type2"));

  // Grade 6 is not listed; girl 9 is strongest but cooling down, so her tile takes no tap.
  ASSERT_EQ(Field(kGirls)->child_count(), 2u);
  // Tiles follow the power order: girl 9 with 1800 comes first and girl 7 with 1500 second. The
  // cool-down does not move her down the list.
  eng::Object* first = Tile(kGirls, 0);
  eng::Object* second = Tile(kGirls, 1);
  EXPECT_TRUE(TileShows(first, "CoolTime"));
  EXPECT_FALSE(TileShows(first, "SpwanFX"));
  EXPECT_FALSE(TileShows(first, "Inchant"));
  EXPECT_EQ(TileLabel(second, "Inchant"), "+5");
  Touch(first);
  // The index still reads -1, the value for no choice, so the touch on the cooling tile selected
  // nobody.
  EXPECT_EQ(PartOf<ProcessButtonOnePunchRankingPart>(ui()).onePunchGirlCurrentIndex, -1);

  // A second reply replaces the screen: one screen, one set of tiles.
  eng::Object* before = Screen();
  // An empty cool-down list removes the cooling tile and the mark on girl 9, while both girls stay
  // listed.
  test_support::ReceiveDataHeader(game(), "40,True,245,");
  step();
  ASSERT_NE(Screen(), nullptr);
  EXPECT_NE(Screen(), before);
  EXPECT_EQ(Field(kCooling)->child_count(), 0u);
  EXPECT_EQ(Field(kGirls)->child_count(), 2u);
  EXPECT_FALSE(TileShows(Tile(kGirls, 0), "CoolTime"));
}

TEST_F(OnePunchSelectTest, AChosenGirlStartsAndNoChoiceSaysSo) {
  test_support::ReceiveDataHeader(game(), "40,True,245,43*0*0*0");
  ASSERT_NE(Screen(), nullptr);
  // Taken before the refused tap, so the last check covers both taps: the first adds no start
  // request and the second exactly one.
  const size_t from = SentTotalpackets().size();
  click("UI Root/base/OnePunchMain/BtnGoToBattle");
  EXPECT_EQ(BoxMessage(), ui::Text("GM_TEXT_NO_SELECTGIRL"));
  EXPECT_TRUE(Starts(from).empty());
  // The refusal covers the screen until it is closed.
  Touch(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get()->find("Back (1)"));

  // Position 1 is girl 7. Girl 9 at position 0 is in the cool-down list of this reply, so she
  // can't be the one to choose.
  Touch(Tile(kGirls, 1));
  EXPECT_EQ(LabelAt("GirlPortrait/CharacterName"), Util::GetGirlName("7"));
  EXPECT_TRUE(Shown("GirlPortrait/Star"));
  ASSERT_NE(BattleFieldOnePunch::Instance, nullptr);
  // GetGirlPower takes the position in the list, not the inventory index: 1 here stands for the
  // girl at index 41.
  EXPECT_EQ(LabelAt("GirlPortrait/PowerScore"), BattleFieldOnePunch::Instance->GetGirlPower(1));
  EXPECT_TRUE(TileShows(Tile(kGirls, 1), "Select"));
  EXPECT_FALSE(TileShows(Tile(kGirls, 0), "Select"));
  click("UI Root/base/OnePunchMain/BtnGoToBattle");
  // The request carries inventory index 41, not the tile position 1 or the girl id 7.
  EXPECT_EQ(Starts(from), std::vector<std::string>{"246,41,1,"});
}

// The portrait takes her profile picture, or her costume's, and her type; the tap is silent.
TEST_F(OnePunchSelectTest, AChosenGirlsPortraitShowsHerPictureAndType) {
  using Col = GameDataManager::somegirlTemplate_;
  using Cos = GameDataManager::GirlCostume_;
  // Both girls get a profile picture, so girl 9 has one that her costume must override: the test
  // expects "Pmaid" for her and not "face9".
  for (int32_t id : {7, 9}) tables_.Cell(GameDataManager::somegirlTemplate, id, Col::profile_src, "face" + std::to_string(id));
  tables_.Cell(GameDataManager::somegirlTemplate, 9, Col::type, "3");
  tables_.Cell(GameDataManager::GirlCostume, 4, Cos::index, "4");
  tables_.Cell(GameDataManager::GirlCostume, 4, Cos::full_src, "maid");
  tables_.Apply();
  for (const char* key : {"PB_TEXT_GIRLTYPERICH", "PB_TEXT_GIRLTYPEMANNER"}) {
    // Each language column holds the key itself, so the label shows which key was looked up and
    // the test needs no real translation.
    TextManager::Instance().stringTable[key] = {key, key, key, key};
  }
  TextManager::Instance().mLanguageIndex = 0;
  // Puts costume 4 on the girl at index 43, which is girl 9. Girl 7 has no entry and keeps her
  // profile picture.
  Player(game()).Data_string[playerinfo::ST_characterdata_string::CostumeData] = "4*43#";
  test_support::ReceiveDataHeader(game(), "40,True,245,");
  ASSERT_NE(Screen(), nullptr);
  RecordSounds();
  struct Case {
    size_t tile;
    const char* picture;
    const char* type;
  } cases[] = {{0, "Girl_9/Pmaid", "PB_TEXT_GIRLTYPEMANNER"}, {1, "Girl_7/face7", "PB_TEXT_GIRLTYPERICH"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    // Cleared for each case, so a sound can be blamed on the touch that follows.
    ClearSounds();
    Touch(Tile(kGirls, c.tile));
    EXPECT_TRUE(Sounds().empty()) << "the choice plays no click";
    auto* texture = Field("GirlPortrait/Texture")->get<eng::ui::Texture>();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->texture_name(), c.picture);
    EXPECT_TRUE(Shown("GirlPortrait/Texture"));
    EXPECT_EQ(LabelAt("GirlPortrait/Type"), c.type);
    // Both tiles are checked after each choice. In the second case this proves that tile 0 went
    // back to NonSelect when tile 1 was taken.
    for (size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(TileShows(Tile(kGirls, i), "Select"), i == c.tile);
      EXPECT_EQ(TileShows(Tile(kGirls, i), "NonSelect"), i != c.tile);
    }
  }
}

TEST_F(OnePunchSelectTest, AFailedReplyBuildsNothingAndTheRuleOpensAndCloses) {
  // The same record with "False" has to leave the screen null. This runs first, while no earlier
  // screen could hide a wrongly built one.
  test_support::ReceiveDataHeader(game(), "40,False,245,");
  EXPECT_EQ(Screen(), nullptr);
  test_support::ReceiveDataHeader(game(), "40,True,245,");
  ASSERT_NE(Screen(), nullptr);
  click("UI Root/base/OnePunchMain/Rule");
  ASSERT_NE(At("UI Root/base/OnePunchRule"), nullptr);
  click("UI Root/base/OnePunchRule/Back");
  step();
  EXPECT_EQ(At("UI Root/base/OnePunchRule"), nullptr);
}

}  // namespace
