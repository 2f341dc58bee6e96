// The girl album on the game stage: which rows each tab lists and in what order, the
// reveal of variants and first-time girls, the badges, the item bonuses, the skill texts
// and the way into a girl's details and back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/client/sound/sound_type.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/items/game_manager_girl_list_part.h"
#include "game/lobby/game_manager_lobby_part.h"
#include "game/lobby/process_button_album_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"
#include "support/ui_recorder.h"

namespace {

using GDM = GameDataManager;
using G = GDM::somegirlTemplate_;
using I = GDM::itemTemplate_;
using K = GDM::girlskilltemplate_;
using UI = ProcessButtonCorePart::UI_STATE;
using Str = playerinfo::ST_characterdata_string;
using Int = playerinfo::ST_characterdata_int;
using test_support::GridRows;

// One girl table row as text cells. The defaults make a girl of type 1 and class 4 with main girl
// 0, which means she belongs to no other girl's family; only the variants 73 and 50 name a main
// girl.
struct Girl {
  int32_t id;
  const char* grade;
  const char* isOpen;
  const char* sort;
  const char* type = "1";
  const char* main = "0";
  const char* girlClass = "4";
};

// Normal girls 2 (sort 10, `isOpen` 2) and 1 (sort 30); high-grade girls 7 (sort 2) and
// 4 (sort 20); girl 3 (`isOpen` 2, grade 7), 5 (closed) and 6 (no sort) are never listed.
// Main girl 37 (rich) with her variants 73 (manner) and 50 (sexy); girl 60 stands alone.
const Girl kGirls[] = {
    {1, "5", "1", "30"}, {2, "5", "2", "10"}, {3, "7", "2", "5"}, {4, "7", "1", "20"},
    {5, "3", "0", "1"},  {6, "4", "1", ""},   {7, "8", "3", "2"},
    {37, "5", "1", "40", "2", "0", "0"}, {73, "5", "1", "41", "3", "37", "7"},
    {50, "5", "1", "42", "1", "37"}, {60, "5", "1", "43", "2", "0", "1"},
};

// Holds the tables and player data the album reads. A test first sets what it needs through
// Collect or the player's data, then calls Open. Data changed after that shows up only once
// UpdateFacegram draws the album again.
class Album : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    SettleRequests();
    // Eighty rows are made so that a girl's row sits at index id - 1, up to variant 73. Rows not
    // named in kGirls carry an id and nothing else, so they have no sort and stay unlisted.
    std::vector<std::string> girls(80, "");
    for (size_t i = 0; i < girls.size(); ++i) girls[i] = GridRows::Row(std::to_string(i + 1), G::max, {});
    for (const Girl& g : kGirls) {
      girls[static_cast<size_t>(g.id - 1)] = GridRows::Row(
          std::to_string(g.id), G::max,
          {{G::grade, g.grade}, {G::isOpen, g.isOpen}, {G::sort, g.sort}, {G::type, g.type}, {G::mainGirlID, g.main},
           {G::girlClass, g.girlClass}, {G::profile_src, "p"}, {G::name_key, "GIRL_NAME"}});
    }
    // A row without an `ID` stays out of every list.
    girls[78] = GridRows::Row(std::string(), G::max, {{G::grade, "1"}, {G::isOpen, "1"}, {G::sort, "0"}});
    // The table is filled only after the special rows have replaced their blank ones, because Fill
    // gets the finished list of rows.
    rows.Fill(GDM::somegirlTemplate, girls);
    // Every skill has the same numbers, base 150 plus 10 a level, so two skills differ in their
    // text only through `addtype` or their id.
    const auto skill = [](int id, const char* addtype) {
      return GridRows::Row(std::to_string(id), K::max,
                           {{K::addtype, addtype}, {K::upgradevalue, "150"}, {K::upgradeaddvalue, "10"},
                            {K::desc_key, "SKILL_DESC"}});
    };
    std::vector<std::string> skills;
    // Skill 2 is the flat kind, skill 4 a kind without a text, and the others the percent kind.
    // The list runs to 40 so that skill 35, which SkillTexts asks for, has a row.
    for (int id = 1; id <= 40; ++id) skills.push_back(skill(id, id == 2 ? "2" : id == 4 ? "3" : "1"));
    rows.Fill(GDM::girlskilltemplate, skills);
    // The two skill ids feed different lines of a card: `addSkillIndex` the State4 line and
    // `addSkillIndex2` the State5 line. An id of "0" means no skill. Manner is 0 for every item,
    // which leaves one stat line to test as empty.
    const auto item = [](int id, const char* type, const char* sort, const char* rich, const char* sexy, const char* skillId,
                         const char* skill2) {
      return GridRows::Row(std::to_string(id), I::max,
                           {{I::type, type}, {I::isOpen, "1"}, {I::sort, sort}, {I::rich, rich}, {I::manner, "0"},
                            {I::sexy, sexy}, {I::richrate, "5"}, {I::sexyrate, "3"}, {I::profile_src, "item" + std::to_string(id)},
                            {I::name_key, "ITEM_NAME"}, {I::passiveName, "PASSIVE"}, {I::addSkillIndex, skillId},
                            {I::addSkillIndex2, skill2}});
    };
    // The sorts differ from the id order: the type 1 items 1, 2 and 4 have sorts 2, 1 and 3, so
    // the list must read 2, 1, 4. Item 3 is the only one of type 2.
    rows.Fill(GDM::itemTemplate, {item(1, "1", "2", "100", "50", "1", "0"), item(2, "1", "1", "0", "0", "2", "0"),
                                  item(3, "2", "1", "1", "1", "0", "5"), item(4, "1", "3", "0", "0", "0", "0")});
    for (auto [key, text] : {std::pair{"GIRL_NAME", "Mia"}, std::pair{"SKILL_DESC", " up"}, std::pair{"ITEM_NAME", "Ring"},
                             std::pair{"PASSIVE", "Luck"}, std::pair{"GM_STATE_ABILITY", "Ability"},
                             std::pair{"GM_STATE_SENSE", "Sense"}, std::pair{"GM_STATE_SWAG", "Swag"}}) {
      // The same text goes into all four slots of the entry, so the expected labels don't depend
      // on which slot is read.
      TextManager::Instance().stringTable[key] = {text, text, text, text};
    }
    // The tab, the filter and the reveal maps are state of the game part and not of the album
    // screen, so they get known values here, before the screen exists.
    PartOf<GameManagerGirlListPart>(game()).facegramtab = 1;
    PartOf<GameManagerGirlListPart>(game()).facegramitemfilter = 1;
    PartOf<GameManagerGirlListPart>(game()).CheckNewGirlFirsttime.clear();
    PartOf<GameManagerGirlListPart>(game()).CheckotherTypeGirl.clear();
    PartOf<GameManagerGirlListPart>(game()).getmemoryfirsttime = 0;
    Collect({});
  }

  // The character at position id says whether that girl is collected, so position 0 belongs to no
  // girl: Collect({1, 2}) gives "0110..." with 100 characters. Ids must stay below 100, since the
  // subscript isn't checked. Each call replaces the whole text and forgets earlier girls.
  void Collect(const std::vector<int32_t>& ids) {
    std::string text(100, '0');
    for (const int32_t id : ids) text[static_cast<size_t>(id)] = '1';
    Player(game()).Data_string[Str::facegrambinary] = text;
  }
  // Uses the same screen change as the game. A failed ASSERT here ends only this helper, not the
  // test that called it.
  void Open() {
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::facegram, "");
    step(2);
    ASSERT_NE(Screen(), nullptr);
  }
  // Null while no album is built. Grid, Card and Pictures go through it without a check, so they
  // need a successful Open first.
  eng::Object* Screen() {
    return PartOf<ProcessButtonCorePart>(ui()).menuTapObj[static_cast<size_t>(ProcessButtonCorePart::eMenuTap::FaceGram)].get();
  }
  eng::Object* Grid(const char* path = "NormalGirlList/Grid") { return Screen()->find(path); }
  // The listed girls by the picture each card shows.
  std::vector<std::string> Pictures() {
    // Child order is the order on screen, so comparing this list checks both the filter and the
    // sort. The texture name is set on hidden pictures too, so girls not yet collected are listed
    // as well.
    std::vector<std::string> out;
    eng::Object* grid = Grid();
    for (size_t i = 0; i < grid->child_count(); ++i) {
      out.push_back(grid->child(i)->find<eng::ui::Texture>("Girl")->texture_name());
    }
    return out;
  }
  // Finds a card by its full picture name, built from the id and the "p" every girl has as
  // `profile_src`. A girl the current tab doesn't list gives null, and the callers use the result
  // directly.
  eng::Object* Card(int32_t id) {
    eng::Object* grid = Grid();
    for (size_t i = 0; i < grid->child_count(); ++i) {
      if (grid->child(i)->find<eng::ui::Texture>("Girl")->texture_name() == "Girl_" + std::to_string(id) + "/p") return grid->child(i);
    }
    return nullptr;
  }
  static std::string Label(eng::Object* root, const std::string& path) { return root->find<eng::ui::Label>(path)->text(); }

  GridRows rows;
};

TEST_F(Album, EachTabListsItsRowsBySort) {
  Open();
  // The sorts run 10, 30, 40, 41, 42, 43. Girl 3 is missing for her grade 7, girl 5 because she is
  // closed and girl 6 for her empty sort.
  EXPECT_EQ(Pictures(), (std::vector<std::string>{"Girl_2/p", "Girl_1/p", "Girl_37/p", "Girl_73/p", "Girl_50/p", "Girl_60/p"}))
      << "grade 6 or less, open, with a sort; `isOpen` 2 counts here";
  Screen()->find<eng::ui::Button>("ListTab/Tab (2)")->click();
  step();
  // Sorts 2 and 20. Girl 3 has grade 7 and sort 5, so she would stand between these two if
  // `isOpen` 2 counted on this tab.
  EXPECT_EQ(Pictures(), (std::vector<std::string>{"Girl_7/p", "Girl_4/p"})) << "grade 7 and up, never `isOpen` 2";
  EXPECT_TRUE(Screen()->find("ListTab/Tab (2)/Border")->active_self());
  EXPECT_FALSE(Screen()->find("ListTab/Tab (1)/Border")->active_self());
  EXPECT_TRUE(Screen()->find("ListTab/GirlScrollbar")->active_self());
  EXPECT_EQ(PartOf<GameManagerGirlListPart>(game()).facegramtab, 2);
}

TEST_F(Album, AVariantCollectedRevealsHerWholeFamily) {
  // Only position 73 is set. Girls 73 and 50 both name 37 as their main girl, so all three cards
  // must open although 37 and 50 themselves read '0'.
  Collect({73});
  Open();
  for (int32_t id : {37, 73, 50}) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(Card(id)->find("Girl")->active_self());
    EXPECT_FALSE(Card(id)->find("GirlNo")->active_self());
  }
  EXPECT_FALSE(Card(60)->find("Girl")->active_self()) << "no variant of hers is collected";
  EXPECT_TRUE(Card(60)->find("GirlNo")->active_self());
  // The family is recorded under the main girl's id, not under the id of the variant that was
  // collected.
  EXPECT_TRUE(PartOf<GameManagerGirlListPart>(game()).CheckotherTypeGirl[37]);
}

TEST_F(Album, ACollectionTextShorterThanTheIdReadsNotCollected) {
  // The text has positions 0 and 1 only. Girl 1 is read from the last character, while 37 lies
  // past the end and must count as '0' instead of being read out of range.
  Player(game()).Data_string[Str::facegrambinary] = "01";
  Open();
  EXPECT_TRUE(Card(1)->find("Girl")->active_self());
  EXPECT_FALSE(Card(37)->find("Girl")->active_self());
  EXPECT_TRUE(Card(37)->find("GirlNo")->active_self());
}

TEST_F(Album, ClassBadgesAndTheSubwayTint) {
  Collect({37, 73, 60, 1});
  // The tint hangs on the third character. Here it is '1'; the later "00" ends before it.
  Player(game()).Data_string[Str::binary_setup] = "001";
  Open();
  EXPECT_FALSE(Card(37)->find("Grade")->active_self()) << "class 0";
  EXPECT_TRUE(Card(73)->find("Grade")->active_self());
  EXPECT_EQ(Card(73)->find<eng::ui::Sprite>("Grade")->sprite_name(), "") << "class 7 has no badge of its own";
  EXPECT_EQ(Card(60)->find<eng::ui::Sprite>("Grade")->sprite_name(), "GradeC");
  EXPECT_EQ(Card(1)->find<eng::ui::Sprite>("Grade")->sprite_name(), "GradeS");
  EXPECT_EQ(Label(Card(1), "name"), "Mia");
  EXPECT_EQ(Card(1)->find<eng::ui::Sprite>("name/star")->sprite_name(), "Star5");
  // The tinted red channel is 16 of 255, about 0.063, against 1.0 for an untinted picture.
  EXPECT_NEAR(Card(1)->find<eng::ui::Texture>("Girl")->color().r, 16.0f / 255, 1e-4);
  Player(game()).Data_string[Str::binary_setup] = "00";
  // The open album keeps its old colours until it is drawn again, so the new setting needs this
  // call before the check.
  PartOf<GameManagerLobbyPart>(game()).UpdateFacegram();
  EXPECT_EQ(Card(1)->find<eng::ui::Texture>("Girl")->color().r, 1.0f) << "a short setting text reads '0'";
}

TEST_F(Album, AFirstTimeGirlRevealsOnceInEachPlace) {
  Collect({1, 2});
  PartOf<GameManagerGirlListPart>(game()).getmemoryfirsttime = 1;
  // The two girls start at different stages: girl 1 has both reveals ahead of her, while girl 2
  // has only the list's one left.
  PartOf<GameManagerGirlListPart>(game()).CheckNewGirlFirsttime = {{"1", "new"}, {"2", "detailonly"}};
  Open();
  EXPECT_TRUE(Card(1)->find("GirlNo")->active_self()) << "the reveal plays on the silhouette";
  EXPECT_TRUE(Card(1)->find<eng::ui::TweenColor>("GirlNo")->enabled());
  // Playing the list's reveal moves each entry one stage on: "new" becomes "listonly", with the
  // details still to come, and "detailonly" becomes "checkdone", with both places done.
  EXPECT_EQ(PartOf<GameManagerGirlListPart>(game()).CheckNewGirlFirsttime["1"], "listonly");
  EXPECT_EQ(PartOf<GameManagerGirlListPart>(game()).CheckNewGirlFirsttime["2"], "checkdone");
  EXPECT_TRUE(Card(2)->find("GirlNo")->active_self());
  // The second drawing finds girl 2 at "checkdone" and empties the whole map, so girl 1 loses her
  // "listonly" entry too and shows her normal picture.
  PartOf<GameManagerLobbyPart>(game()).UpdateFacegram();
  EXPECT_TRUE(PartOf<GameManagerGirlListPart>(game()).CheckNewGirlFirsttime.empty())
      << "a finished reveal clears them all";
  EXPECT_FALSE(Card(1)->find("GirlNo")->active_self());
  EXPECT_TRUE(Card(1)->find("Girl")->active_self());
}

TEST_F(Album, TheGuideMarksTheFirstRevealedCard) {
  Collect({1, 2});
  // Mission 10 with a count of 0 is the guide step that points at the album's cards.
  Player(game()).Data_int[Int::guidemission_curid] = 10;
  Player(game()).Data_int[Int::guidemission_curcount] = 0;
  Open();
  // Both girls are collected, but girl 2 comes first in the list (sort 10 against 30), so the mark
  // goes to her and to no second card.
  EXPECT_TRUE(Card(2)->find("tutorialeffect")->active_self());
  EXPECT_FALSE(Card(1)->find("tutorialeffect")->active_self());
  EXPECT_FALSE(Screen()->find("ListTab/Tab (1)/tutorialeffect")->active_self()) << "tab 1 is already chosen";
}

TEST_F(Album, ItemCardsShowTheirBonusesAfterTheFilterWaits) {
  // With the tab chosen before the album opens, Open lands directly on the item list.
  PartOf<GameManagerGirlListPart>(game()).facegramtab = 3;
  Open();
  eng::Object* grid = Grid("itemList/Grid");
  ASSERT_EQ(grid->child_count(), 3u) << "type 1 only";
  eng::Object* plain = grid->child(0);  // item 2, sort 1: no stats, a flat skill
  EXPECT_EQ(Label(plain, "Total"), "+0");
  // A card shows the skill at level 1: 150 + 1 x 10 = 160. Item 1 has the same numbers with a
  // percent skill, shown in hundredths as 1.6%.
  EXPECT_EQ(Label(plain, "State4/BonusStat"), "+160");
  EXPECT_EQ(Label(plain, "State4"), "Luck");
  eng::Object* ring = grid->child(1);  // item 1: rich 100, sexy 50, a percent skill
  EXPECT_EQ(ring->get<eng::ui::Sprite>()->sprite_name(), "item1");
  EXPECT_EQ(Label(ring, "Item_Name"), "Ring");
  // The total adds the three stats, 100 rich + 0 manner + 50 sexy. The rates 5 and 3 are not part
  // of it.
  EXPECT_EQ(Label(ring, "Total"), "+150");
  EXPECT_EQ(Label(ring, "State1/BonusStat"), "+100");
  EXPECT_EQ(Label(ring, "State1/BonusStat2"), "5%");
  EXPECT_EQ(Label(ring, "State3/BonusStat"), "+50");
  EXPECT_EQ(Label(ring, "State2"), "Sense");
  EXPECT_EQ(Label(ring, "State2/BonusStat"), "") << "a stat of 0 keeps the template's labels";
  EXPECT_EQ(ring->find<eng::ui::Label>("State2")->color().r, 1.0f);
  EXPECT_NE(ring->find<eng::ui::Label>("State1")->color().r, 1.0f);
  EXPECT_EQ(Label(ring, "State4/BonusStat"), "+1.6%");
  EXPECT_FALSE(grid->child(2)->find("State4")->active_self()) << "no skill at all";
  EXPECT_FALSE(grid->child(2)->find("State5")->active_self());

  // Filter 2 lists the type 2 items, which leaves item 3. Its only skill is the second one, so
  // State5 is the line to look at.
  Screen()->find<eng::ui::Button>("ListTab/Tab (3)/Border/Fillter_2")->click();
  step();
  EXPECT_EQ(PartOf<GameManagerGirlListPart>(game()).facegramitemfilter, 1) << "the filter waits 0.2 s";
  advance(0.25f);
  // The grid is looked up again because the list has been built anew since the first lookup.
  grid = Grid("itemList/Grid");
  ASSERT_EQ(grid->child_count(), 1u);
  EXPECT_TRUE(grid->child(0)->find("State5")->active_self());
  EXPECT_EQ(test_support::ClickBindings(grid->child(0)->find("State5/BonusStat/Sprite")), "OpenItemDetailPopup(text \"3\")");
}

TEST_F(Album, SkillTexts) {
  // Level 2 gives 150 + 2 x 10 = 170, which the percent kind shows as 1.7 without a trailing zero.
  // Skill 35 has the same kind and numbers as skill 1, so its missing number comes from its id
  // alone.
  struct Case {
    int32_t skill, enchant;
    const char* text;
  } cases[] = {
      {1, 2, "1.7 up"},  // percent: 150 + 2 x 10 in hundredths
      {2, 2, "170 up"},  // flat
      {4, 2, ""},        // any other kind
      {35, 2, " up"},    // the text alone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill);
    EXPECT_EQ(GameManagerLobbyPart::GetSkillDesc(c.skill, c.enchant), c.text);
  }
}

TEST_F(Album, ACardOpensTheDetailsAndTheAlbumWaitsBehindThem) {
  Collect({1});
  Open();
  eng::Object* card = Card(1);
  // Kept only to compare identities later: the same first card after the return means the grid was
  // not built again.
  const eng::Object* first = Grid()->child(0);
  card->get<eng::ui::Button>()->click();
  step(2);
  ASSERT_NE(PartOf<ProcessButtonScreensPart>(ui()).girldetail.get(), nullptr);
  ASSERT_NE(Screen(), nullptr) << "the album stays built";
  // The details hide the list but leave the album object in place, which is what lets the way back
  // skip a rebuild.
  EXPECT_FALSE(Screen()->find("NormalGirlList")->active_self());
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::facegram, "");
  step(2);
  EXPECT_TRUE(Screen()->find("NormalGirlList")->active_self());
  EXPECT_EQ(Grid()->child(0), first) << "shown as it was, not rebuilt";
  EXPECT_FALSE(PartOf<GameManagerGirlListPart>(game()).NomalGirlLoad);
}

}  // namespace
