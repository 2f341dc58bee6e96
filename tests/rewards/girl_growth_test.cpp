/*
 * Checks how growth replies show on the girl screens: fly-in texts, stat-line scores, tweens,
 * effects and sounds. A test builds a small object tree holding just the paths the reply code
 * looks up, stores its handle in the UI part that stands for the open screen, applies a body and
 * inspects the tree. Until that handle is set the screen counts as closed, so the order of
 * building, registering and applying matters. One test skips the screens and checks the gain
 * arithmetic directly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/client/sound/sound_type.h"
#include "game/girls/girl_growth_reactions.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "rewards/rewards_fixture.h"

namespace {

using R = ReplyBodyResult;
using Lines = std::vector<std::string>;
using replies::GirlStatSnapshot;
using replies::GrowthGains;

class GirlGrowth : public RewardsFixture {
 protected:
  void SetUp() override {
    RewardsFixture::SetUp();
    Text("GM_SKILLPOINT", "Skill points");
    Text("GM_SKILLBOOK", "Skill books");
    Text("GM_INTIMACY", "Intimacy");
    Text("PB_TEXT_FRIENDSHIPBONUS", "Bonus {0}");
  }
  ProcessButtonScreensPart& screens() { return PartOf<ProcessButtonScreensPart>(ui()); }

  static void Sprite(eng::Object& obj, const std::string& name) { obj.add<eng::ui::Sprite>().set_sprite_name(name); }
  // Tweens are added disabled, so finding one enabled later proves that the reply started it.
  template <class T>
  static T& StoppedTween(eng::Object& obj) {
    T& tween = obj.add<T>();
    tween.set_enabled(false);
    return tween;
  }

  // The girl state screen with every stat line's score label and tweens.
  eng::Object& StateScreen() {
    // Screen() makes the parents on each path, so one long path per stat line supplies both nested
    // LevelUp objects as well as the score label's object. The same holds for the two nested
    // Defeat objects.
    std::vector<std::string> paths{"GirlProfile/girl", "GirlProfile/Defeat/Defeat", "CharacterFX"};
    for (const char* line : kLines) {
      paths.push_back(std::string("GirlProfile/girlinfo/") + line + "/LevelUp/LevelUp/LevelUpScore");
    }
    eng::Object& screen = Screen("GirlState", paths);
    // Hidden at the start so that the success case can show the reply turned it on.
    At(screen, "CharacterFX").set_active(false);
    StoppedTween<eng::ui::TweenScale>(At(screen, "GirlProfile/girl"));
    StoppedTween<eng::ui::TweenAlpha>(At(screen, "GirlProfile/Defeat"));
    StoppedTween<eng::ui::TweenPosition>(At(screen, "GirlProfile/Defeat"));
    StoppedTween<eng::ui::TweenAlpha>(At(screen, "GirlProfile/Defeat/Defeat"));
    for (const char* line : kLines) {
      const std::string at = std::string("GirlProfile/girlinfo/") + line + "/LevelUp";
      StoppedTween<eng::ui::TweenAlpha>(At(screen, at));
      StoppedTween<eng::ui::TweenPosition>(At(screen, at));
      StoppedTween<eng::ui::TweenAlpha>(At(screen, at + "/LevelUp"));
      At(screen, at + "/LevelUp/LevelUpScore").add<eng::ui::Label>();
    }
    // Registering the handle is what opens the screen for the reply code. A second call points it
    // at the newly built screen.
    screens().girlstateobj = screen.handle();
    return screen;
  }
  // Joins the scores in kLines order, one bracket pair per line. An untouched label gives "[]",
  // which keeps "not filled" apart from "[+0]".
  static std::string Scores(eng::Object& screen) {
    std::string out;
    for (const char* line : kLines) {
      const auto* label = screen.find<eng::ui::Label>(std::string("GirlProfile/girlinfo/") + line +
                                                      "/LevelUp/LevelUp/LevelUpScore");
      out += "[" + label->text() + "]";
    }
    return out;
  }
  // The path must exist and carry a T, since neither lookup is checked for null.
  template <class T>
  static bool Playing(eng::Object& screen, const std::string& path) {
    return screen.find(path)->get<T>()->enabled();
  }

  // The order fixes the position of each bracket in Scores(). LV comes first and takes the raise
  // itself; the other five take stat growth.
  static constexpr const char* kLines[] = {"LV", "Wealth", "sense", "ganji", "Defense", "Attack"};
};

// On the skill book popup the gained goods land on the rows showing their icon; skill
// points go to the girl state screen's counter, and nowhere while that screen is closed.
TEST_F(GirlGrowth, SkillBookGainsLandOnThePopupRows) {
  // Rows a and c share an icon on purpose: the gain has to land on both matching rows, not just on
  // the first, while b stays empty.
  eng::Object& popup = Screen("SkillBook", {"Scroll/Grid/a", "Scroll/Grid/b", "Scroll/Grid/c"});
  Sprite(At(popup, "Scroll/Grid/a"), "icon_ticket");
  Sprite(At(popup, "Scroll/Grid/b"), "icon_gold");
  Sprite(At(popup, "Scroll/Grid/c"), "icon_ticket");
  screens().girlstateskillbookobj = popup.handle();
  // The data reads as goods 3, amount 5; goods 3 has the icon icon_ticket, hence "icon_ticket +
  // 5".
  EXPECT_EQ(Apply("119,1,1#3#5"), R::completed);
  EXPECT_EQ(FlyIns(At(popup, "Scroll/Grid/a")), Lines{"icon_ticket + 5"});
  EXPECT_EQ(FlyIns(At(popup, "Scroll/Grid/b")), Lines{});
  EXPECT_EQ(FlyIns(At(popup, "Scroll/Grid/c")), Lines{"icon_ticket + 5"});

  // Goods 62 are the skill points. The open popup does not help them, because they only look for
  // the girl state screen.
  EXPECT_EQ(Apply("119,1,1#62#7"), R::endedEarly) << "skill points with the state screen closed";
  eng::Object& state = Screen("GirlState", {"Container/skillexp/Label/point"});
  screens().girlstateobj = state.handle();
  EXPECT_EQ(Apply("119,1,1#62#7"), R::completed);
  EXPECT_EQ(FlyIns(At(state, "Container/skillexp/Label/point")), Lines{"Skill points + 7"});
  // The single fly-in is the one left by the first body, so the skill points added nothing here.
  EXPECT_EQ(FlyIns(At(popup, "Scroll/Grid/a")).size(), 1u) << "no goods fly-in for skill points";

  // The girl state screen is still registered at this point, yet ordinary goods do not fall back
  // to it.
  screens().girlstateskillbookobj = {};
  EXPECT_EQ(Apply("119,1,1#3#5"), R::endedEarly) << "neither the popup nor the treasure window is open";
  // With every target window closed a bad number still fails the record, so here the goods number
  // is read before the windows are looked up.
  EXPECT_EQ(Apply("119,1,1#x#5"), R::failed);
}

// A raise of n on the state screen: LV shows +n, each stat its growth and never less than
// +0, and the stat lines' tweens run again; a failure plays the defeat instead.
TEST_F(GirlGrowth, FriendshipOnTheStateScreen) {
  eng::Object& screen = StateScreen();
  // After the leading 1 come the success flag 1 and the raise 2. The body changes no stats, so LV
  // shows +2 and the other lines show +0.
  EXPECT_EQ(Apply("119,4,1#1#2"), R::completed);
  EXPECT_EQ(Scores(screen), "[+2][+0][+0][+0][+0][+0]");
  EXPECT_TRUE(At(screen, "CharacterFX").active_self());
  EXPECT_TRUE(Playing<eng::ui::TweenScale>(screen, "GirlProfile/girl"));
  for (const char* line : kLines) {
    const std::string at = std::string("GirlProfile/girlinfo/") + line + "/LevelUp";
    EXPECT_TRUE(Playing<eng::ui::TweenAlpha>(screen, at)) << line;
    EXPECT_TRUE(Playing<eng::ui::TweenPosition>(screen, at)) << line;
    EXPECT_TRUE(Playing<eng::ui::TweenAlpha>(screen, at + "/LevelUp")) << line;
  }
  EXPECT_FALSE(Playing<eng::ui::TweenAlpha>(screen, "GirlProfile/Defeat"));

  // The played screen is removed and rebuilt with stopped tweens. Otherwise the tweens started by
  // the success would still be running and the checks on the failure would prove nothing.
  screen.destroy();
  eng::Object& again = StateScreen();
  EXPECT_EQ(Apply("119,4,1#0#2"), R::completed);
  EXPECT_EQ(Scores(again), "[][][][][][]") << "a failure fills no stat line";
  EXPECT_TRUE(Playing<eng::ui::TweenAlpha>(again, "GirlProfile/Defeat"));
  EXPECT_TRUE(Playing<eng::ui::TweenPosition>(again, "GirlProfile/Defeat"));
  EXPECT_TRUE(Playing<eng::ui::TweenAlpha>(again, "GirlProfile/Defeat/Defeat"));
  EXPECT_FALSE(Playing<eng::ui::TweenScale>(again, "GirlProfile/girl"));

  EXPECT_EQ(Apply("119,4,1#1#x"), R::failed);
  // Clearing the handle closes the screen even though its object still exists in the world. The
  // same bad number that failed just above is now never reached.
  screens().girlstateobj = {};
  EXPECT_EQ(Apply("119,4,1#1#x"), R::endedEarly) << "a closed screen skips before reading on";
}

// The gains the stat lines show: truncated towards zero, 0 for what did not grow, and the
// long sums wrapping as the formulas' do instead of overflowing.
TEST(GirlGrowthGains, TruncatedAndNeverNegative) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  struct Case {
    // In the first case 100.0 to 100.9 gives 0, 200.0 to 210.5 gives 10, and a drop from 300.0 to
    // 299.0 gives 0. In the second, 1e30 is held at the largest int64. In the third, kMax minus
    // -kMax wraps to -2, which then counts as no growth and gives 0.
    GirlStatSnapshot before, after;
    GrowthGains want;
  } cases[] = {
      {{100.0, 200.0, 300.0, 40, 500}, {100.9, 210.5, 299.0, 46, 520}, {3, 0, 10, 0, 6, 20}},
      {{0, 0, 0, 50, 50}, {-0.5, 1e30, 0, 10, 50}, {3, 0, kMax, 0, 0, 0}},
      {{0, 0, 0, -kMax, 0}, {0, 0, 0, kMax, 0}, {3, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const GrowthGains got = replies::GirlGrowthGains(3, c.before, c.after);
    // Comparing whole vectors makes a mismatch print all six gains together.
    EXPECT_EQ(std::vector<int64_t>({got.friendship, got.rich, got.manner, got.sexy, got.defence, got.totalDamage}),
              std::vector<int64_t>({c.want.friendship, c.want.rich, c.want.manner, c.want.sexy, c.want.defence,
                                    c.want.totalDamage}));
  }
}

// The lobby girl shows the intimacy text whatever the rest holds; the study room shows the
// bonus on the seat, with the jackpot mark for bonus types 4 and 6.
TEST_F(GirlGrowth, FriendshipOnTheLobbyGirlAndInTheStudyRoom) {
  eng::Object& lobby = Screen("Lobby", {"Girl"});
  auto& mainUI = PartOf<ProcessButtonCorePart>(ui()).MainUIObj;
  // The main screens live in an array indexed by eMainUI, so the lobby is registered in its slot
  // rather than in a field of its own.
  mainUI[static_cast<std::size_t>(ProcessButtonCorePart::eMainUI::lobby)] = lobby.handle();
  EXPECT_EQ(Apply("119,4,2#x#y"), R::completed);
  EXPECT_EQ(FlyIns(At(lobby, "Girl")), Lines{"Intimacy + 1"});
  // An inactive lobby counts as closed although its handle is still alive.
  lobby.set_active(false);
  EXPECT_EQ(Apply("119,4,2#x#y"), R::endedEarly);

  eng::Object& room = Screen("Study", {"GirlList/Grid/Study_item1/Texture/Bonus/Text",
                                       "GirlList/Grid/Study_item1/Texture/Bonus/Jackpot",
                                       "GirlList/Grid/Study_item2/Texture/Bonus/Text",
                                       "GirlList/Grid/Study_item2/Texture/Bonus/Jackpot"});
  for (const char* seat : {"1", "2"}) {
    const std::string bonus = std::string("GirlList/Grid/Study_item") + seat + "/Texture/Bonus";
    At(room, bonus + "/Text").add<eng::ui::Label>();
    // Bonus and jackpot mark both start hidden, so each has to be switched on by the reply for the
    // later checks to hold.
    At(room, bonus).set_active(false);
    At(room, bonus + "/Jackpot").set_active(false);
  }
  EXPECT_EQ(Apply("119,4,6#1#30"), R::endedEarly) << "the study room is closed";
  screens().StudyRoomObj = room.handle();
  // The fields are bonus type, seat and bonus: type 6 puts "Bonus 30" and the jackpot mark on seat
  // 1. The next body, type 3, shows a bonus on seat 2 without the mark.
  EXPECT_EQ(Apply("119,4,6#1#30"), R::completed);
  EXPECT_EQ(Apply("119,4,3#2#15"), R::completed);
  const auto shown = [&](const std::string& path) { return At(room, "GirlList/Grid/" + path).active_self(); };
  EXPECT_TRUE(shown("Study_item1/Texture/Bonus"));
  EXPECT_TRUE(shown("Study_item1/Texture/Bonus/Jackpot"));
  EXPECT_EQ(room.find<eng::ui::Label>("GirlList/Grid/Study_item1/Texture/Bonus/Text")->text(), "Bonus 30");
  EXPECT_TRUE(shown("Study_item2/Texture/Bonus"));
  EXPECT_FALSE(shown("Study_item2/Texture/Bonus/Jackpot"));
  EXPECT_EQ(Apply("119,4,3#x#15"), R::failed);
}

// A skill's level-up: the coin sound and the effects on its row, counted from 0; a row past
// the list fails the record, a closed screen skips it.
TEST_F(GirlGrowth, SkillLevelUpEffectOnItsRow) {
  // The grid has two rows, so indexes 0 and 1 are valid and 2 is the first one past the end. Both
  // effects are hidden below so that lighting the wrong row would be noticed.
  eng::Object& screen = Screen("GirlState", {"SkillTap/Scroll/Grid/a/SkillName/Label/LevelUpFx",
                                             "SkillTap/Scroll/Grid/a/SkillUpFx", "SkillTap/Scroll/Grid/b/SkillUpFx"});
  At(screen, "SkillTap/Scroll/Grid/a/SkillUpFx").set_active(false);
  At(screen, "SkillTap/Scroll/Grid/b/SkillUpFx").set_active(false);
  EXPECT_EQ(Apply("120,0,"), R::endedEarly);
  screens().girlstateobj = screen.handle();
  // Recording begins after the skipped record, and the list must then hold exactly one coin sound.
  RecordSounds();
  EXPECT_EQ(Apply("120,0,"), R::completed);
  EXPECT_EQ(Sounds(), std::vector<int32_t>{static_cast<int32_t>(SoundType::Coin1)});
  EXPECT_TRUE(At(screen, "SkillTap/Scroll/Grid/a/SkillUpFx").active_self());
  EXPECT_FALSE(At(screen, "SkillTap/Scroll/Grid/b/SkillUpFx").active_self());
  EXPECT_EQ(Apply("120,2,"), R::failed);
  EXPECT_EQ(Apply("120,x,"), R::failed);
}

}  // namespace
