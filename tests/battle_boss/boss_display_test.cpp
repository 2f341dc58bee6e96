// What the boss battle screens decide to show: the boss, girl and portrait pictures, the
// attacker's motion by critical, and the crack's off-screen roster of an every-type crack.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/battle/boss/boss_pictures.h"
#include "game/battle/boss/dimension_crack_battle.h"
#include "game/client/widgets/girl_picture.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_access.h"
#include "tests/battle_boss/boss_stage.h"

namespace {

using GDM = GameDataManager;
using Crack = GDM::DimentionCrackTemplate_;
namespace pictures = bossbattle::pictures;

// The picture names come from the template tables alone, so cleared statics and a table writer are
// enough and no game stage is opened.
class BossPictureNames : public CleanStaticsFixture {
 protected:
  combat_test::TableWriter tables_;
};

TEST_F(BossPictureNames, EachBattleNamesItsBossAndEachGirlHerPicture) {
  // The guild boss picture is built from the monster id padded to two digits, so 7 becomes
  // "mop_07", while the crack's cell is already a complete name and is used unchanged. For a girl,
  // costume 0 means none is worn and her own profile picture is taken.
  tables_.Cell(GDM::guilddungeon, 3, GDM::guilddungeon_::monsterid, "7");
  tables_.Cell(GDM::dimentionCrackTemplate, 2, Crack::MonsterImage, "crack_boss_2");
  tables_.Cell(GDM::somegirlTemplate, 5, GDM::somegirlTemplate_::profile_src, "girl_5_s");
  tables_.Cell(GDM::GirlCostume, 4, GDM::GirlCostume_::full_src, "costume_4_f");
  tables_.Apply();
  EXPECT_EQ(pictures::GuildBossPicture(3), "mop_07");
  EXPECT_EQ(pictures::CrackBossPicture(2), "crack_boss_2");
  EXPECT_EQ(GirlPortraitFile(5, 0), "girl_5_s");
  EXPECT_EQ(GirlPortraitFile(5, 4), "Pcostume_4_f") << "a worn costume's full picture, marked P";
}

class BossDisplayTest : public boss_test::CrackStageTest {
 protected:
  // Reducing a team to its inventory indexes, in team order, lets one comparison check both who is
  // in the roster and how it is sorted.
  std::vector<int32_t> RosterIndexes(const bossbattle::Team& team) {
    std::vector<int32_t> out;
    for (const auto& g : team.girlObjects) out.push_back(g.girlUniqueID);
    return out;
  }
  combat_test::TableWriter tables_;
};

TEST_F(BossDisplayTest, TheGirlListShowsEachGirlInTheCostumeSheWears) {
  // Inventory index 32 (girl 2) wears costume 1.
  Player(game()).Data_string[playerinfo::ST_characterdata_string::CostumeData] = "1*32#";
  Start();
  eng::Object* list = Field("PC/ScrollView/WrapperGrid");
  ASSERT_NE(list, nullptr);
  std::vector<std::string> shown;
  for (size_t i = 0; i < list->child_count(); ++i) {
    auto* t = list->child(i)->find<eng::ui::Texture>("Girl");
    // Items whose texture has no name show no girl and are skipped, so spare pooled items do not
    // disturb the expected list.
    if (t != nullptr && !t->texture_name().empty()) shown.push_back(t->texture_name());
  }
  // The list's items are pooled: their order on screen is the scroll's business.
  std::sort(shown.begin(), shown.end());
  // "1*32#" reads as costume 1 on index 32, which holds girl 2. Only her file name changes: the
  // folder stays Girl_2, while the other two keep their own profile pictures.
  EXPECT_EQ(shown, (std::vector<std::string>{"Girl_1/girl_1_s", "Girl_2/Pcostume_1_f", "Girl_3/girl_3_s"}));
}

TEST_F(BossDisplayTest, TheAttackerMovesLaterOnACritical) {
  // A roll of 9999 misses the critical and 0 hits it. The critical puts both motions back by one
  // second, 0.5 to 1.5 and 1.0 to 2.0, and leaves the scale's duration at 1.2.
  struct Case {
    const char* what;
    std::vector<int32_t> rolls;
    float scaleDelay, positionDelay;
  };
  for (const Case& c : {Case{"a plain hit", {9999}, 0.5f, 1.0f}, Case{"a critical", {0}, 1.5f, 2.0f}}) {
    BattleFieldDimentionCrack& crack = Start();
    random_.script = {c.rolls.begin(), c.rolls.end()};
    crack.OnClickGirlAttack();
    step(2);
    eng::Object* picture = Field("PC/Girl/GirlBack/PcGirl");
    ASSERT_NE(picture, nullptr);
    auto* scale = eng::ui::find_tween<eng::ui::TweenScale>(*picture);
    auto* move = eng::ui::find_tween<eng::ui::TweenPosition>(*picture);
    ASSERT_TRUE(scale != nullptr && move != nullptr) << c.what;
    EXPECT_FLOAT_EQ(scale->delay(), c.scaleDelay) << c.what;
    EXPECT_FLOAT_EQ(scale->duration(), 1.2f) << c.what;
    EXPECT_FLOAT_EQ(move->delay(), c.positionDelay) << c.what;
    EXPECT_TRUE(scale->enabled()) << c.what;
    // The round does not wait for the attack to play out: the flag is cleared by hand before
    // leaving, so that the next Start() opens a battle with no attack running.
    crack.isPlayAttack = false;
    crack.OnClickExit();
    step(2);
  }
}

TEST_F(BossDisplayTest, AnEveryTypeCracksOffScreenRosterKeepsTheInventoryOrderNotTheStatOrder) {
  // All three girls are of type 1, so "2" admits none of them. That case comes after two that fill
  // the rosters, so an empty result also means nothing was carried over.
  struct Case {
    const char* walkThrough;
    std::vector<int32_t> roster;
  };
  // Girls 3, 2, 1 at 31, 32, 33, strongest first by stat sum; all of type 1.
  for (const Case& c : {Case{"0", {33, 32, 31}}, Case{"1", {31, 32, 33}}, Case{"2", {}}}) {
    // The running crack is read from the rotation, whichever day the test runs on.
    for (int32_t row = 1; row <= 7; ++row) {
      tables_.Cell(GDM::dimentionCrackTemplate, row, Crack::Index, std::to_string(row));
      tables_.Cell(GDM::dimentionCrackTemplate, row, Crack::DayOfWeek, std::to_string(row - 1));
      tables_.Cell(GDM::dimentionCrackTemplate, row, Crack::WalkThroutgh, c.walkThrough);
    }
    tables_.Apply();
    // Ensure() is used in place of Start(), so no battle screen is opened and the rosters are
    // built off screen.
    BattleFieldDimentionCrack* crack = BattleFieldDimentionCrack::Ensure();
    ASSERT_NE(crack, nullptr);
    // Clearing the flag on each pass keeps the team of the pass before from counting as present.
    // IsEndTurn() then fills MyTeam and IsEndTurnReddot() fills MyTempTeam, and both must agree.
    crack->hasTeam = false;
    crack->IsEndTurn();
    EXPECT_EQ(RosterIndexes(crack->MyTeam), c.roster) << "WalkThroutgh " << c.walkThrough;
    crack->IsEndTurnReddot();
    EXPECT_EQ(RosterIndexes(crack->MyTempTeam), c.roster) << "the red dot's roster, WalkThroutgh " << c.walkThrough;
  }
}

}  // namespace
