/*
 * Checks the card popup reached from the inventory: its bonus text, its picture and its paging
 * arrows. The popup tests use Show to place a list of key and count pairs in one part and a
 * selected position in another, then call the illustration part, which works from both. Paging is
 * observed through that same position and through the popup, which is looked up afresh each time.
 * Key 190 is the pieces entry, used like ordinary goods, while the other keys are cards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/items/game_manager_goods_tabs_part.h"
#include "game/items/process_button_goods_choice_part.h"
#include "game/items/process_button_illustration_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_screens_part.h"
#include "items/goods_use_fixture.h"

namespace {

using namespace goods_use_test;
using Ill = GDM::illustrationTemplate_;
using Skill = GDM::girlskilltemplate_;

// Cards 1 to 3 link skills 1 (a rate) and 2 (a plain value); card 3 links skill 35.
class IllustrationPopup : public GoodsUseStage {
 protected:
  void SetUp() override {
    GoodsUseStage::SetUp();
    m_rows.Fill(GDM::illustrationTemplate,
                {test_support::GridRows::Row("1", Ill::Max, {{Ill::link, "1"}, {Ill::full_src, "card1"}}),
                 test_support::GridRows::Row("2", Ill::Max, {{Ill::link, "2"}}),
                 test_support::GridRows::Row("3", Ill::Max, {{Ill::link, "35"}})});
    // Thirty-five rows, so that linked skill 35 has a row, though a blank one. Skill n sits at
    // index n - 1.
    std::vector<std::string> skills(35, "");
    for (const char* id : {"1", "2"}) {
      // Both skills start at 100 and add 50 per count. Their value cells match, so addtype, 1 or
      // 2, is what makes their texts differ.
      skills[static_cast<size_t>(std::stoi(id) - 1)] = test_support::GridRows::Row(
          id, Skill::max, {{Skill::upgradevalue, "100"}, {Skill::upgradeaddvalue, "50"}, {Skill::addtype, id}});
    }
    m_rows.Fill(GDM::girlskilltemplate, skills);
  }
  eng::Object* Popup() { return PartOf<ProcessButtonScreensPart>(ui()).IllustrationObj.get(); }
  // The position counts from 0 within the list; the field holds no goods kind in these tests.
  void Show(const GameManagerGoodsTabsPart::KeyValueList& list, int32_t at) {
    PartOf<GameManagerGoodsTabsPart>(game()).illustrationData = list;
    PartOf<ProcessButtonGoodsChoicePart>(ui()).invengoodsclickgoodtype = at;
  }
  int32_t At() { return PartOf<ProcessButtonGoodsChoicePart>(ui()).invengoodsclickgoodtype; }
};

TEST_F(IllustrationPopup, BonusText) {
  // 100 + 3 * 50 = 250, which the rate shows divided by 100 as 2.5 and the plain value shows
  // whole. A count of 0 leaves the base 100, and the rate keeps its decimal: 1.0.
  EXPECT_EQ(PartOf<ProcessButtonIllustrationPart>(ui()).IllustrationBonusText(1, 3), "2.5");
  EXPECT_EQ(PartOf<ProcessButtonIllustrationPart>(ui()).IllustrationBonusText(2, 3), "250");
  EXPECT_EQ(PartOf<ProcessButtonIllustrationPart>(ui()).IllustrationBonusText(1, 0), "1.0");
}

TEST_F(IllustrationPopup, PiecesAreUsedCardsAreShown) {
  Show({{"190", "4"}, {"1", "3"}, {"2", "1"}}, 0);
  const size_t from = RequestCount();
  PartOf<ProcessButtonIllustrationPart>(ui()).ClickUseInvenIlustration({});
  // Position 0 is the pieces entry: it sends the ordinary use request, with 2 in the third field
  // although the list says 4, and opens no popup.
  EXPECT_EQ(SentTotalpackets(from), std::vector<std::string>{"25,190,2,"});
  EXPECT_EQ(Popup(), nullptr);
  Show({{"190", "4"}, {"1", "3"}, {"2", "1"}}, 1);
  PartOf<ProcessButtonIllustrationPart>(ui()).ClickUseInvenIlustration({});
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(Popup()->find<eng::ui::Label>("BgBuffStat/BuffEffectText")->text(), "2.5");
  EXPECT_EQ(Popup()->find<eng::ui::Texture>("ObjIllust/IllustTexture")->texture_name(), "Illustration/card1");
  // A position past the list does nothing.
  Show({{"1", "3"}}, 5);
  PartOf<ProcessButtonIllustrationPart>(ui()).ClickUseInvenIlustration({});
  PartOf<ProcessButtonIllustrationPart>(ui()).UpdatePopUpIllustration();
  // The list has one entry, so position 5 lies outside it. The popup opened for card 1 was still
  // up before these calls and must be gone after one step.
  step(1);
  EXPECT_EQ(Popup(), nullptr);
}

// Paging wraps at both ends and skips the pieces entry; one card has no arrows.
TEST_F(IllustrationPopup, Paging) {
  // With pieces at position 0 the cards are 1 and 2, so right from 2 lands on 1 and left from 1
  // lands on 2. Without pieces the cards start at 0, and the wrap uses the whole list.
  struct Case {
    const char* name;
    GameManagerGoodsTabsPart::KeyValueList list;
    int32_t from;
    const char* arrow;
    int32_t to;
  } cases[] = {
      {"right on the last card", {{"190", "4"}, {"1", "3"}, {"2", "1"}}, 2, "BtnGotoRight", 1},
      {"left on the first card", {{"190", "4"}, {"1", "3"}, {"2", "1"}}, 1, "BtnGotoLeft", 2},
      {"right without pieces", {{"1", "3"}, {"2", "1"}}, 1, "BtnGotoRight", 0},
      {"left without pieces", {{"1", "3"}, {"2", "1"}}, 0, "BtnGotoLeft", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Show(c.list, c.from);
    PartOf<ProcessButtonIllustrationPart>(ui()).OpenIllustration();
    Tap(Popup(), c.arrow);
    EXPECT_EQ(At(), c.to);
    ASSERT_NE(Popup(), nullptr);
  }
  for (const GameManagerGoodsTabsPart::KeyValueList& list :
       {GameManagerGoodsTabsPart::KeyValueList{{"190", "4"}, {"1", "3"}}, GameManagerGoodsTabsPart::KeyValueList{{"1", "3"}}}) {
    // The last position is the card in both lists: 1 behind the pieces entry, 0 when the card
    // stands alone.
    Show(list, static_cast<int32_t>(list.size()) - 1);
    PartOf<ProcessButtonIllustrationPart>(ui()).OpenIllustration();
    EXPECT_FALSE(Shown(Popup(), "BtnGotoLeft"));
    EXPECT_FALSE(Shown(Popup(), "BtnGotoRight"));
  }
}

// Paging to a card whose picture cell makes no content name shows no picture, not the last card.
TEST_F(IllustrationPopup, PagingShowsOnlyPicturesWithContentNames) {
  // A plain name or a subfolder gives a picture under Illustration/. A parent step, a leading
  // slash or an empty cell gives an empty texture name.
  struct Case {
    const char* cell;
    std::string picture;
  } cases[] = {{"card2", "Illustration/card2"}, {"sub/card2", "Illustration/sub/card2"}, {"../card2", ""},
               {"/card2", ""}, {"", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    m_rows.Fill(GDM::illustrationTemplate,
                {test_support::GridRows::Row("1", Ill::Max, {{Ill::link, "1"}, {Ill::full_src, "card1"}}),
                 test_support::GridRows::Row("2", Ill::Max, {{Ill::link, "2"}, {Ill::full_src, c.cell}})});
    Show({{"1", "3"}, {"2", "1"}}, 0);
    PartOf<ProcessButtonIllustrationPart>(ui()).OpenIllustration();
    ASSERT_NE(Popup(), nullptr);
    // Card 1's picture has to be showing first; otherwise an empty name after paging could mean
    // that no picture was ever set.
    ASSERT_EQ(Popup()->find<eng::ui::Texture>("ObjIllust/IllustTexture")->texture_name(), "Illustration/card1");
    Tap(Popup(), "BtnGotoRight");
    EXPECT_EQ(Popup()->find<eng::ui::Texture>("ObjIllust/IllustTexture")->texture_name(), c.picture);
  }
}

}  // namespace
