#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/client/sound/sound_type.h"
#include "game/net/game_manager_access.h"
#include "game/shop/game_manager_shop_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"
#include "rewards/rewards_fixture.h"
#include "support/ui_recorder.h"

namespace {

using R = ReplyBodyResult;
using Lines = std::vector<std::string>;
using GDM = GameDataManager;
using test_support::GridRows;

class ShowReactions : public RewardsFixture {};

// Each reaction reaches its own step and none writes the record's seam line; a closed
// screen ends the record early, values past the list are skipped.
TEST_F(ShowReactions, EveryReactionReachesItsStep) {
  struct Row {
    const char* body;
    bool seam;
    R result;
  };
  const Row rows[] = {
      // The date reactions (0 and 6) are the girls' to test.
      {"104,0,2#3#1#50", false, R::completed}, {"104,1,", false, R::completed},
      {"104,4,", false, R::endedEarly},       {"104,5,7", false, R::completed},
      {"104,6,2", false, R::completed},       {"104,8,", false, R::completed},
      {"104,10,7", false, R::completed},      {"104,11,", false, R::completed},
      {"104,5,x", false, R::failed},          {"104,10,", false, R::failed},
      {"104,-1,", false, R::completed},       {"104,x,", false, R::failed},
      {"104,7,1#2", false, R::failed},        {"104,9,", false, R::failed},
      {"104,0,2#x", false, R::failed},        {"104,6,", false, R::failed},
  };
  for (const Row& row : rows) {
    const std::size_t from = m_seams.seams().size();
    EXPECT_EQ(Apply(row.body), row.result) << row.body;
    EXPECT_EQ(m_seams.Starting("GameManager::Record_showReaction", from).size(), row.seam ? 1u : 0u) << row.body;
  }
  EXPECT_TRUE(PartOf<ProcessButtonCorePart>(ui()).showReactionDic[ProcessButtonCorePart::ReactionType::cardgradeup]);
  // The item results hand the inventory index on to the item screens, which are built.
  EXPECT_TRUE(m_seams.Starting("ProcessButton::afterevolution", 0).empty());
}

// The class grade comes from the level row the player's level falls in; the popup can be
// closed only after 1.5 seconds, and a second popup replaces the first, so the close
// always ends the one shown.
TEST_F(ShowReactions, ClassUpPopup) {
  using L = GDM::LVgradetable_;
  m_rows.Fill(GDM::LVgradetable, {GridRows::Row("1", L::max, {{L::minlevel, "1"}, {L::maxlevel, "30"}, {L::grade, "3"}}),
                                  GridRows::Row("2", L::max, {{L::minlevel, "30"}, {L::maxlevel, "40"}, {L::grade, "4"}})});
  ASSERT_EQ(Apply("0,3,35$104,3,"), R::completed);
  eng::Object* first = PartOf<ProcessButtonScreensPart>(ui()).reactionobject_lvgradeup.get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->find<eng::ui::Sprite>("Profile/TitleEmblem")->sprite_name(), "Class4");
  EXPECT_EQ(first->find<eng::ui::Label>("Profile/Portrait_Pack/MyClass/MyClass")->text(), "LV 35");
  advance(1.4f);
  EXPECT_EQ(test_support::ClickBindings(first->find("Close")), "");
  advance(0.2f);
  EXPECT_EQ(test_support::ClickBindings(first->find("Close")), "deletepopup(int32 3)");

  // Level 45 is in no row: the template's sprite stays.
  ASSERT_EQ(Apply("0,3,45$104,3,"), R::completed);
  eng::Object* second = PartOf<ProcessButtonScreensPart>(ui()).reactionobject_lvgradeup.get();
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(first->alive());
  EXPECT_EQ(second->find<eng::ui::Sprite>("Profile/TitleEmblem")->sprite_name(), "Class1");
  PartOf<ProcessButtonPopupPart>(ui()).deletepopup(3);
  EXPECT_FALSE(second->alive());
}

TEST_F(ShowReactions, VipLevelUpsQueueInOrder) {
  PartOf<GameManagerShopPart>(game()).vipLevelUpQueue.clear();
  ASSERT_EQ(Apply("104,7,1#2#30$104,7,2#4#31"), R::completed);
  ASSERT_EQ(PartOf<GameManagerShopPart>(game()).vipLevelUpQueue.size(), 2u);
  EXPECT_EQ(PartOf<GameManagerShopPart>(game()).vipLevelUpQueue[0].beforeLevel, 1);
  EXPECT_EQ(PartOf<GameManagerShopPart>(game()).vipLevelUpQueue[0].afterLevel, 2);
  EXPECT_EQ(PartOf<GameManagerShopPart>(game()).vipLevelUpQueue[0].girlLevel, 30);
  EXPECT_EQ(PartOf<GameManagerShopPart>(game()).vipLevelUpQueue[1].beforeLevel, 2);
  EXPECT_EQ(PartOf<GameManagerShopPart>(game()).vipLevelUpQueue[1].afterLevel, 4);
  EXPECT_EQ(PartOf<GameManagerShopPart>(game()).vipLevelUpQueue[1].girlLevel, 31);
}

// A sound the build does not name plays nothing and the body goes on.
TEST_F(ShowReactions, SoundsAreRangeChecked) {
  RecordSounds();
  ASSERT_EQ(Apply("104,9,49$104,9,5000$104,9,0$104,9,-7$104,9,142"), R::completed);
  EXPECT_EQ(Sounds(), (std::vector<int32_t>{49, 142}));
}

// The banner shows for four seconds; a level-up meanwhile is dropped.
TEST_F(ShowReactions, LevelUpBanner) {
  ASSERT_EQ(Apply("104,2,"), R::completed);
  ASSERT_NE(PartOf<ProcessButtonScreensPart>(ui()).reactionobject_levelup.get(), nullptr);
  // A handle, not a pointer: the banner's memory goes once it is destroyed.
  const eng::Handle<eng::Object> banner = PartOf<ProcessButtonScreensPart>(ui()).reactionobject_levelup.get()->handle();
  advance(2.0f);
  ASSERT_EQ(Apply("104,2,"), R::completed);
  EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).reactionobject_levelup.get(), banner.get());
  advance(2.1f);
  EXPECT_FALSE(banner.alive());
  EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).reactionobject_levelup.get(), nullptr);
}

// The killing-time search puts its effect on the content's gauge for two seconds; a second
// search within them does not leave the first effect behind.
TEST_F(ShowReactions, KillingTimeSearchEffect) {
  eng::Object& content = Screen("KillingTime", {"Gage"});
  PartOf<ProcessButtonScreensPart>(ui()).KillingTimeContentObj = content.handle();
  eng::Object& gage = At(content, "Gage");
  ASSERT_EQ(Apply("104,4,"), R::completed);
  ASSERT_EQ(gage.child_count(), 1u);
  const eng::Object* first = gage.child(0);
  EXPECT_EQ(first->scale().x, -0.01f);
  EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).reactionobject_killingtime.get(), first);
  advance(1.0f);
  ASSERT_EQ(Apply("104,4,"), R::completed);
  EXPECT_EQ(gage.child_count(), 2u);
  advance(1.1f);
  EXPECT_EQ(gage.child_count(), 1u) << "the first search's effect ends after its own two seconds";
  advance(1.0f);
  EXPECT_EQ(gage.child_count(), 0u);
}

}  // namespace
