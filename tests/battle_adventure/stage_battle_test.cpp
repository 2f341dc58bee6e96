// The adventure battle on the game stage: the start reply builds the battle screen, the
// skip ends the fight, the outcome goes to the local server and its reply fills the
// result panel.
#include <string>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/battle/adventure/battlefield_adventure.h"
#include "game/net/game_manager.h"
#include "tests/support/game_stage_fixture.h"

namespace {

class AdventureStageTest : public GameStageFixture {
 protected:
  std::string LabelAt(const std::string& path) {
    eng::Object* o = At(path);
    eng::ui::Label* l = o != nullptr ? o->get<eng::ui::Label>() : nullptr;
    return l != nullptr ? l->text() : "<none>";
  }
  static constexpr const char* kScreen = "UI Root/base/adventurePVP";
};

TEST_F(AdventureStageTest, AStartedStageFightsToItsResultPanel) {
  SettleRequests();
  const size_t before = RequestCount();
  game().ReceiveDataHeader("45,True,3");
  ASSERT_NE(At(kScreen), nullptr);
  ASSERT_NE(battlefieldadventure::instance, nullptr);
  EXPECT_EQ(LabelAt(std::string(kScreen) + "/Enemy/EnemmyCount"), "1 / 2");
  EXPECT_EQ(battlefieldadventure::instance->Enemies()[0].girlID, 1001);
  // The skip button comes two seconds into the fight.
  ASSERT_TRUE(run_until([&] { return At(std::string(kScreen) + "/Buttons/Skip")->active_self(); }, 1200));
  click(std::string(kScreen) + "/Buttons/Skip");
  ASSERT_TRUE(run_until([&] { return !SentData(46, before).empty(); }, 600));
  const std::string sent = SentData(46, before).front();
  EXPECT_TRUE(sent == "1,3" || sent == "0,3") << sent;
  ASSERT_TRUE(run_until([&] { return At(std::string(kScreen) + "/Result2")->active_self(); }, 600));
  if (sent == "1,3") {
    eng::Object* grid = At(std::string(kScreen) + "/Result2/Get/Grid");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->child_count(), 1u);
  }
  click(std::string(kScreen) + "/Result2/Exit");
  step(2);
  EXPECT_EQ(At(kScreen), nullptr);
}

TEST_F(AdventureStageTest, AFailedStartOrAStartDuringABattleBuildsNothingNew) {
  game().ReceiveDataHeader("45,False,3");
  EXPECT_EQ(At(kScreen), nullptr);
  game().ReceiveDataHeader("45,True,3");
  eng::Object* first = At(kScreen);
  ASSERT_NE(first, nullptr);
  game().ReceiveDataHeader("45,True,3");
  step();
  EXPECT_EQ(At(kScreen), first);
}

}  // namespace
