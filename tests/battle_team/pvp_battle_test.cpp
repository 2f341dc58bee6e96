// The PvP battle on the live stage: start replies into the battle screen, the fight on the
// frame clock with its skip, and the result replies into their panels.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/battle/game_manager_battle_part.h"
#include "game/battle/team/battlefield_pvp.h"
#include "game/battle/team/pvp_battle_parts.h"
#include "game/battle/team/pvp_fight_clock.h"
#include "game/battle/team/pvp_instant_series.h"
#include "game/battle/team/team_battle_kernel.h"
#include "game/client/sound/sound_type.h"
#include "game/data/playerinfo.h"
#include "game/data/random_source.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/request_kinds.h"
#include "game/pvp/process_button_pvp_lists_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/ui_text.h"
#include "support/game_stage_fixture.h"
#include "support/harness/observers.h"
#include "support/harness/reply_entry.h"

namespace {

using S = teambattle::battlefieldstate;
using Strings = std::vector<std::string>;

// One player's part of a start reply, as text because it goes into the reply unchanged. An id of
// "0" marks an empty slot.
struct Side {
  std::string ids[3];
  std::string friendship[3];
  std::string hp, nickname, userId, points = "1200", rank = "4";
};

// A start reply's list of `fields` positions.
std::string List(const Side& s, size_t fields = 37) {
  // Positions that are not set below stay empty but still count towards the length. `fields` must
  // be at least 20, as index 19 is written without a check.
  std::vector<std::string> f(fields);
  for (size_t i = 0; i < 3; ++i) {
    f[i] = s.ids[i];
    f[3 + i] = "1";
    f[6 + i] = s.friendship[i];
  }
  f[15] = s.hp;
  f[16] = s.nickname;
  f[17] = s.userId;
  f[18] = s.points;
  f[19] = s.rank;
  std::string out;
  // The separator goes before every field but the first, so the number of '#' is one less than the
  // number of fields.
  for (size_t i = 0; i < f.size(); ++i) out += (i == 0 ? "" : "#") + f[i];
  return out;
}

// The two sides differ on purpose: mine has three girls, the rival two and an empty slot. The
// friendship values lie on both sides of the 3000 and 4000 steps, and the rival's name carries
// mark-up.
const Side kMine{{"1", "2", "3"}, {"1500", "3001", "0"}, "3000", "Tester", "user-1"};
const Side kRival{{"4", "5", "0"}, {"0", "4001", "2999"}, "2400", "[ff0000]Rival", "rival-1"};

class PvpBattleTest : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    SettleRequests();
  }

  // Hands the game a start reply as if it had come from the server. The tests use kind 37 for the
  // plain fight, 58 for the cross-server one and 53 for the series of five.
  void Start(int32_t kind, const Side& mine = kMine, const Side& enemy = kRival, size_t fields = 37) {
    test_support::ReceiveDataHeader(game(),
                                    std::to_string(kind) + ",True," + List(mine, fields) + "," + List(enemy, fields));
  }
  // The instance must exist: call this after a start reply has been accepted, or test the pointer
  // first.
  battlefieldPVP& Pvp() { return *battlefieldPVP::instance; }
  eng::Object* Screen() { return Pvp().PVPFieldObj.get(); }
  std::string LabelAt(const std::string& path) {
    eng::ui::Label* l = Screen()->find<eng::ui::Label>(path);
    return l == nullptr ? "<none>" : l->text();
  }
  // Reads the object's own flag and not its parents'. A path without an object counts as not
  // shown.
  bool Shown(const std::string& path) {
    eng::Object* o = Screen()->find(path);
    return o != nullptr && o->active_self();
  }
  // Clicks take a path from the UI root, while the other helpers take one from the fight's screen.
  std::string ScreenPath(const std::string& path) { return "UI Root/base/" + Screen()->name() + "/" + path; }
  // Frames until the fight is in `state`, at most a minute of play.
  bool RunToState(S state) {
    return run_until([&] { return Pvp().clock().battlestate == state; }, 3600);
  }
};

// The rival fills two of three slots, so 2400 HP becomes 1600, while my full team keeps 3000. Grid
// and portrait names count from 1, so the empty third slot is Grid/3.
TEST_F(PvpBattleTest, StartReplyBuildsTheFightScreen) {
  Start(37);
  ASSERT_NE(battlefieldPVP::instance, nullptr);
  ASSERT_NE(Screen(), nullptr);
  EXPECT_EQ(Pvp().clock().battlestate, S::enter);
  const teambattle::TeamBattleKernel& k = Pvp().kernel();
  // Three girls keep their HP, two get two thirds; the ready panel shows the HP before that.
  EXPECT_EQ(k.MyTeam.MaxHP, 3000);
  EXPECT_EQ(k.EnemyTeam.MaxHP, 1600);
  EXPECT_EQ(k.EnemyTeam.CurHP2, 1600);
  EXPECT_EQ(LabelAt("ReadyPVP/Enemy/User/WarLV/Value"), "2400");
  EXPECT_EQ(k.EnemyTeam.userid, "rival-1");
  // The nickname reaches its labels without mark-up.
  EXPECT_NE(LabelAt("Enemy/Id"), "[ff0000]Rival");
  EXPECT_EQ(LabelAt("Enemy/Id"), LabelAt("ReadyPVP/Enemy/User/UserId"));
  EXPECT_TRUE(Shown("ReadyPVP/Enemy/Grid/2"));
  EXPECT_FALSE(Shown("ReadyPVP/Enemy/Grid/3"));
  // The border follows the highest friendship step reached: 4001 shows the 4000 border and 3001
  // the 3000 one, while 1500 shows neither of them.
  EXPECT_TRUE(Shown("Enemy/Portrait2/FriendlyBorder/Friendly4000"));
  EXPECT_TRUE(Shown("PC/Portrait2/FriendlyBorder/Friendly3000"));
  EXPECT_FALSE(Shown("PC/Portrait1/FriendlyBorder/Friendly3000"));
  EXPECT_EQ(PartOf<GameManagerBattlePart>(game()).MySlotGirlBorderInfo.at(1), "1800");
  EXPECT_EQ(PartOf<GameManagerBattlePart>(game()).EnemySlotGirlBorderInfo.at(3), "1800");
  EXPECT_EQ(LabelAt("PC/Turn/TurnText"), "X30");
  eng::ui::Texture* portrait = Screen()->find<eng::ui::Texture>("Enemy/Portrait1/Girl");
  ASSERT_NE(portrait, nullptr);
  EXPECT_EQ(portrait->texture_name(), "Girl_4/girl_4_s");
  // The current girls are shown: mine from slot 1, the opponent's likewise.
  EXPECT_NE(LabelAt("Enemy/State/Power/Value").find("(+"), std::string::npos);
  EXPECT_FALSE(Shown("Enemy/Girl/GirlBack/PcGirl/01"));
  // The button comes up later, when the clock reaches the start state.
  EXPECT_FALSE(Shown("Buttons/Skip"));
}

// Stamps arrive about one second apart, one per slot.
TEST_F(PvpBattleTest, ReadyPanelStampsTheOpponentsSlotsASecondApart) {
  Start(37);
  RecordSounds();
  // Sounds made while the screen was being built must not enter the count.
  ClearSounds();
  const int32_t stamp = static_cast<int32_t>(SoundType::SE_PVPResultStamp);
  // Counts again on each call, so it can be used before and after time moves on.
  const auto stamps = [&] { return std::count(Sounds().begin(), Sounds().end(), stamp); };
  advance(1.05f);
  EXPECT_TRUE(Shown("ReadyPVP/Enemy/Grid/1/P_Stamp_01"));
  EXPECT_FALSE(Shown("ReadyPVP/Enemy/Grid/2/P_Stamp_01"));
  EXPECT_EQ(stamps(), 1);
  // Brings the time to 3.05 s, just past the third stamp.
  advance(2.0f);
  EXPECT_TRUE(Shown("ReadyPVP/Enemy/Grid/3/P_Stamp_01"));
  // The empty third slot is stamped without a sound.
  EXPECT_EQ(stamps(), 2);
}

// The test changes the buffs directly, without a hit. One frame is enough for the screen to
// follow, so the marks are read from the kernel's state and not from hit events.
TEST_F(PvpBattleTest, StatusMarksFollowTheBuffsEveryFrame) {
  Start(37);
  ASSERT_TRUE(RunToState(S::myturn));
  teambattle::Team& enemy = Pvp().kernel().EnemyTeam;
  enemy.teambuff.poisondamage = 12345;
  enemy.teambuff.deadlypoisondamage = 1;
  enemy.GetMyTurn().girlBuff.bleeding_count = 2;
  step();
  EXPECT_TRUE(Shown("Enemy/Skill/DamageGreen2"));
  // Compared through the same number formatter, as the label shows a shortened form and not the
  // raw 12345.
  EXPECT_EQ(LabelAt("Enemy/Skill/DamageGreen2"), ProcessButtonHelpersPart::GetOverNumString(12345, 0, "N0"));
  EXPECT_TRUE(Shown("Enemy/HemorrhageSkill"));
  EXPECT_EQ(LabelAt("Enemy/HemorrhageSkill/SkillCount"), "2");
  EXPECT_TRUE(Shown("Enemy/DeadlyPoison"));
  // Clearing the values takes the poison and bleeding marks away on the next frame.
  enemy.teambuff.poisondamage = 0;
  enemy.teambuff.deadlypoisondamage = 0;
  enemy.GetMyTurn().girlBuff.bleeding_count = 0;
  step();
  EXPECT_FALSE(Shown("Enemy/Skill/DamageGreen2"));
  EXPECT_FALSE(Shown("Enemy/HemorrhageSkill"));
  // Deadly poison once shown stays.
  EXPECT_TRUE(Shown("Enemy/DeadlyPoison"));
}

// Each row calls one effect on a new fight and checks which objects it shows, and on which side.
// An empty label in a row means that there is no text to check.
TEST_F(PvpBattleTest, NamedHitEffectsShowTheirSide) {
  struct Case {
    const char* name;
    std::function<void(battlefieldPVP&)> run;
    std::vector<std::pair<std::string, bool>> shown;
    std::string label, text;
  };
  // The last argument of the talk calls picks the look: 0 shows the plain bubble and 2 the
  // critical one.
  const std::vector<Case> cases = {
      {"my line in the plain look", [](battlefieldPVP& b) { b.MyTalk("hello", 0.5f, 0); },
       {{"PCtalk", true}, {"PCtalk/Normal", true}, {"PCtalk/Cri", false}}, "PCtalk", "hello"},
      {"the enemy's line in the critical look", [](battlefieldPVP& b) { b.EnemyTalk("ouch", 0.5f, 2); },
       {{"Enemy/Enemytalk", true}, {"Enemy/Enemytalk/TalkEnemmy", false}, {"Enemy/Enemytalk/Cri", true}},
       "Enemy/Enemytalk", "ouch"},
      {"the enemy's bomb", [](battlefieldPVP& b) { b.ShowBombEffect(false); },
       {{"Enemy/Skill/1", true}, {"Enemy/Skill/DamageRed2", true}, {"PC/Skill/1", false}}, "", ""},
      {"my bleeding with its count",
       [](battlefieldPVP& b) {
         // The count has to be in the buff before the call, since the effect takes its number from
         // there.
         b.kernel().MyTeam.GetMyTurn().girlBuff.bleeding_count = 3;
         b.ShowBleedEffect(true);
       },
       {{"PC/Skill/Hemorrhage", true}, {"PC/HemorrhageSkill", true}}, "PC/HemorrhageSkill/SkillCount", "3"},
      {"the enemy's immunity instead of bleeding",
       [](battlefieldPVP& b) {
         // With this buff set, the effect shows the immunity mark in place of the bleeding one.
         b.kernel().EnemyTeam.GetMyTurn().girlBuff.bleedproof_getAttack = 1;
         b.ShowBleedEffect(false);
       },
       {{"Enemy/BloodImmunity", true}, {"Enemy/HemorrhageSkill", false}}, "", ""},
      {"my emergency shield",
       [](battlefieldPVP& b) {
         // The effect shows the count already held by the team and does not work it out itself.
         b.kernel().MyTeam.teambuff.damagePassCount = 4;
         b.OpenDamagePassCountMinusEffect(true);
       },
       {{"PC/SkillEffect", true}, {"PC/critical", true}}, "PC/SkillEffect/SkillCount", "4"},
      {"the enemy girl's own shields",
       [](battlefieldPVP& b) {
         b.kernel().EnemyTeam.GetMyTurn().girlBuff.damage_pass_count_private = 2;
         b.ShowDamagePassCountPrivateMinusEffect(false);
       },
       {}, "Enemy/State/Invalidation/SkillCount", "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new start reply per row gives a new screen, so marks from the row before can't satisfy
    // this one.
    Start(37);
    ASSERT_NE(Screen(), nullptr);
    c.run(Pvp());
    for (const auto& [path, shown] : c.shown) EXPECT_EQ(Shown(path), shown) << path;
    if (!c.label.empty()) {
      EXPECT_EQ(LabelAt(c.label), c.text);
    }
  }
  // The announcement's text is the key's, shown on the critical label.
  Pvp().OpenDamagePassCountMinusEffect(true);
  EXPECT_EQ(LabelAt("PC/critical"), ui::Text("PB_TEXT_ADDSHIELDON"));
}

// Two delays run side by side: the shield effect closes after 1.0 s and the clothes change after
// 0.7 s. The checks at 0.5, 0.8 and 1.1 s fall before, between and after them.
TEST_F(PvpBattleTest, DelayedHitEffectsActOnFightTime) {
  Start(37);
  ASSERT_NE(Screen(), nullptr);
  battlefieldPVP& b = Pvp();
  b.OpenDamagePassCountMinusEffect(true);
  b.DelayCloseDamagePassCountMinusEffect(1.0f, true);
  // The step must be set before the call, because the effect chooses the layers from it.
  b.kernel().EnemyTeam.GetMyTurn().NudeStep = 3;
  b.ClothEffect_enemy(false);
  advance(0.5f);
  EXPECT_TRUE(Shown("PC/SkillEffect"));
  EXPECT_FALSE(Shown("Enemy/Girl/GirlBack/PcGirl/02"));
  advance(0.3f);
  // 0.7 s on: the last step's layers and the torn girl's own line.
  EXPECT_TRUE(Shown("Enemy/Girl/GirlBack/PcGirl/01"));
  EXPECT_TRUE(Shown("Enemy/Girl/GirlBack/PcGirl/02"));
  EXPECT_TRUE(Shown("Enemy/Enemytalk/Cri"));
  // 1.1 s in all, past the 1.0 s given to the close call.
  advance(0.3f);
  EXPECT_FALSE(Shown("PC/SkillEffect"));
}

// None of these replies may leave a fight screen behind. They differ in what follows: an empty
// roster on either side sends one request for the PvP screen, while a malformed reply sends
// nothing.
TEST_F(PvpBattleTest, RefusedStartRepliesBuildNoScreen) {
  struct Case {
    const char* name;
    Side mine, enemy;
    size_t fields;
    bool asksForThePvpScreen;
  };
  // The rival's third slot is empty already, so clearing the first two leaves no girl at all.
  Side emptyRoster = kRival;
  emptyRoster.ids[0] = emptyRoster.ids[1] = "0";
  // The result request joins its values with commas, as in "1,rival-1". An id with a comma in it
  // would be read there as two values.
  Side badId = kRival;
  badId.userId = "rival,7";
  const Case cases[] = {
      {"my roster empty", emptyRoster, kRival, 37, true},
      {"the opponent's roster empty", kMine, emptyRoster, 37, true},
      {"a short list", kMine, kRival, 36, false},
      {"an opponent id with a separator", kMine, badId, 37, false},
  };
  for (const Case& c : cases) {
    // Taken before the reply, so requests from earlier rows are not counted.
    const size_t before = RequestCount();
    Start(37, c.mine, c.enemy, c.fields);
    // A refused reply may leave no instance at all or one without a screen; both are accepted.
    if (battlefieldPVP::instance != nullptr) {
      EXPECT_EQ(Screen(), nullptr) << c.name;
    }
    EXPECT_EQ(SentTotalpackets(before).size(), c.asksForThePvpScreen ? 1u : 0u) << c.name;
    step(2);
  }
}

// A refused cross-server start carries the wait until entry; without one nothing opens.
TEST_F(PvpBattleTest, RefusedCrossServerStartOpensTheWaitPopup) {
  const ProcessButtonPvpListsPart& wait = PartOf<ProcessButtonPvpListsPart>(ui());
  test_support::ReceiveDataHeader(game(), "58,False");
  EXPECT_TRUE(wait.PVPTotalRemainTime.empty());
  // The text after False is kept as it came, without being parsed. The shorter reply before it
  // left the field empty.
  test_support::ReceiveDataHeader(game(), "58,False,2026-12-28 10:00:00");
  EXPECT_EQ(wait.PVPTotalRemainTime, "2026-12-28 10:00:00");
  if (battlefieldPVP::instance != nullptr) {
    EXPECT_EQ(Screen(), nullptr);
  }
}

// Follows one fight from the skip to the lobby: the click, the end state, a single finish request,
// the server's answer, its panel and the way out.
TEST_F(PvpBattleTest, SkipSendsOneResultAndTheReplyOpensItsPanel) {
  // Starts watching before the fight, so the request count at the end covers the whole of it.
  test_support::RequestObserver seen;
  Start(37);
  // The Skip button is hidden through the intro, so the click has to wait for this state.
  ASSERT_TRUE(RunToState(S::start));
  EXPECT_TRUE(Shown("Buttons/Skip"));
  click(ScreenPath("Buttons/Skip"));
  EXPECT_FALSE(Shown("Buttons/Skip"));
  // The fight is decided by random draws, so either end is valid and the checks below follow the
  // one reached.
  ASSERT_TRUE(run_until([&] { return Pvp().clock().battlestate == S::win || Pvp().clock().battlestate == S::lose; }));
  // Must be read now, because the next state, none, no longer tells who won.
  const bool won = Pvp().clock().battlestate == S::win;
  ASSERT_TRUE(RunToState(S::none));
  EXPECT_EQ(seen.DataOf(PACKETTYPE::PT_FinishPVP), Strings{std::string(won ? "1" : "0") + ",rival-1"});
  // The local server answers by the reported result.
  ASSERT_TRUE(run_until([&] { return Shown("Result"); }));
  if (won) {
    EXPECT_TRUE(Shown("Result/Win"));
    // The server moves the 1200 points by 15 either way, and the panel shows the new total with
    // the signed change.
    EXPECT_EQ(LabelAt("Result/Value"), "1215(+15)");
  } else {
    EXPECT_TRUE(Shown("Result/Lose"));
    EXPECT_EQ(LabelAt("Result/Value"), "1185(-15)");
    // Checks just the beginning of the text, leaving open what follows the number.
    EXPECT_EQ(LabelAt("Result/Lose/LosePoint").rfind("-15", 0), 0u);
  }
  // The key stays off while the result panel is open and comes back after the click on ToLobby.
  EXPECT_FALSE(PartOf<GameManagerBackKeyPart>(game()).EnableBackKey);
  // No tier of the fixture's class table holds these points: no bare "ClassIcon/" is asked for.
  eng::ui::Sprite* icon = Screen()->find<eng::ui::Sprite>("Result/Class");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->sprite_name(), "");
  // A skip after the result never fights again.
  Pvp().SetSkip();
  // Long enough for a second result to be sent, if the late skip had started the fight again.
  advance(5);
  EXPECT_EQ(seen.DataOf(PACKETTYPE::PT_FinishPVP).size(), 1u);
  click(ScreenPath(won ? "Result/Win/ToLobby" : "Result/Lose/ToLobby"));
  // The click is followed by one frame before the handle is read as empty.
  step();
  EXPECT_EQ(Pvp().PVPFieldObj.get(), nullptr);
  EXPECT_TRUE(PartOf<GameManagerBackKeyPart>(game()).EnableBackKey);
}

// The back key waits while the fight's field is open, however the key is enabled, and
// nothing of it is a seam.
TEST_F(PvpBattleTest, TheBackKeyWaitsWhileTheFieldIsOpen) {
  // Watches from before the start reply, so building the screen is covered as well.
  test_support::SeamObserver seams;
  Start(37);
  ASSERT_NE(Screen(), nullptr);
  EXPECT_FALSE(BackKeyReachesANewButton());
  EXPECT_NE(Screen(), nullptr);
  // Removes the screen directly, without a result or its button, so the field's absence alone must
  // free the key.
  Screen()->destroy();
  step();
  EXPECT_TRUE(BackKeyReachesANewButton()) << "with the field gone the key reaches the registered button";
  for (const std::string& s : seams.seams()) {
    EXPECT_EQ(s.find("PVPFieldObj"), std::string::npos) << s;
    EXPECT_EQ(s.find("BackKey"), std::string::npos) << s;
  }
}

// Result replies are handed in directly, without fighting to the end. Each must fill the panel,
// play its sound and bring the tab's counter up to date.
TEST_F(PvpBattleTest, ResultRepliesFillThePanelTheSoundAndTheTabsCounter) {
  // The PvP tab has to be up before the fight, so that hiding it can be seen.
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(ProcessButtonCorePart::UI_STATE::pvplobby, "");
  eng::Object* tab = PartOf<ProcessButtonCorePart>(ui()).menuTapObj[static_cast<size_t>(ProcessButtonCorePart::eMenuTap::pvp)].get();
  ASSERT_NE(tab, nullptr);
  Start(37);
  EXPECT_FALSE(tab->active_self()) << "the tab goes while the fight is on";
  RecordSounds();
  struct Case {
    const char* header;
    int64_t fightsLeft;
    bool win;
    const char* value;
    size_t bonusItems;
    SoundType sound;
  };
  // The fifth value decides the winner and not the second: the first row says True and is still a
  // loss. The third and fourth are the points before and after, so 1200 and 1185 show as
  // 1185(-15). The last value is 0 without a bonus item, and 2 gives one.
  const Case cases[] = {
      {"38,True,1200,1185,0,,4,0", 0, false, "1185(-15)", 0, SoundType::SE_Lose},
      {"38,False,1200,1215,1,,4,2", 3, true, "1215(+15)", 1, SoundType::SE_Victory},
  };
  for (const Case& c : cases) {
    ClearSounds();
    // Set before the reply, as the counter is refreshed from this value when the result arrives.
    Player(game()).Data_int[playerinfo::ST_characterdata_int::pvpcount] = c.fightsLeft;
    test_support::ReceiveDataHeader(game(), c.header);
    EXPECT_EQ(Shown("Result/Win"), c.win) << c.header;
    EXPECT_EQ(LabelAt("Result/Value"), c.value) << c.header;
    // The second row follows on the same screen, so the grid must hold the items of the latest
    // reply.
    EXPECT_EQ(Screen()->find("Result/Grid")->child_count(), c.bonusItems) << c.header;
    EXPECT_NE(std::find(Sounds().begin(), Sounds().end(), static_cast<int32_t>(c.sound)), Sounds().end()) << c.header;
    eng::ui::Label* counter = tab->find<eng::ui::Label>("BtnReady/base/Fillter/Number");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->text(), std::to_string(c.fightsLeft) + " / 5") << c.header;
    // The dot marks that at least one fight is left.
    EXPECT_EQ(tab->find("BtnReady/base/Fillter/Dot")->active_self(), c.fightsLeft >= 1) << c.header;
  }
}

// A result that is no number draws no panel from a guess: the fight's screen goes and the
// tab comes back, so the player is never left on a finished fight without a way out.
TEST_F(PvpBattleTest, AnUnreadableResultLeavesTheFightForTheTab) {
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(ProcessButtonCorePart::UI_STATE::pvplobby, "");
  eng::Object* tab = PartOf<ProcessButtonCorePart>(ui()).menuTapObj[static_cast<size_t>(ProcessButtonCorePart::eMenuTap::pvp)].get();
  ASSERT_NE(tab, nullptr);
  Start(37);
  ASSERT_NE(Screen(), nullptr);
  // The word stands in the fifth place, where 0 or 1 is expected. Everything else is a valid
  // losing reply, so this one value causes the refusal.
  test_support::ReceiveDataHeader(game(), "38,True,1200,1185,win,,4,0");
  step();
  EXPECT_TRUE(logged(eng::LogLevel::warning, "the PvP result 'win' is not a number"));
  EXPECT_EQ(Screen(), nullptr);
  EXPECT_TRUE(tab->active_self());
  // With the screen gone no button is left to turn the key on again, so the refusal itself must do
  // it.
  EXPECT_TRUE(PartOf<GameManagerBackKeyPart>(game()).EnableBackKey);
}

// In a plain fight the Skip button is up by the start state. Here it must still be hidden 3 s into
// my half-turn, when the speed button is already shown.
TEST_F(PvpBattleTest, CrossServerFightHidesSkipAndShowsTheRankChange) {
  Start(58);
  ASSERT_TRUE(RunToState(S::myturn));
  advance(3);
  EXPECT_FALSE(Shown("Buttons/Skip"));
  EXPECT_TRUE(Shown("Buttons/SpeedUp"));
  struct Case {
    const char* header;
    const char* box;
    const char* shown;
    const char* value;
  };
  // The last two values are the rank before and after: 4 to 3 is up, 4 to 6 is down, and 0 to 0
  // shows no change. A gain is written here without a plus sign, unlike in the plain fight's
  // panel.
  const Case cases[] = {
      {"59,True,1200,1215,1,,4,3", "ResultServer/Win/Win/RankUP", "Up", "1215(15)"},
      {"59,True,1200,1185,0,,4,6", "ResultServer/Lose/RankUP", "Down", "1185(-15)"},
      {"59,False,1200,1200,0,,0,0", "ResultServer/Lose/RankUP", "RankupText/NoChange", "1200(0)"},
  };
  for (const Case& c : cases) {
    test_support::ReceiveDataHeader(game(), c.header);
    EXPECT_TRUE(Shown(c.box + std::string("/") + c.shown)) << c.header;
    EXPECT_EQ(LabelAt("ResultServer/Value"), c.value) << c.header;
    EXPECT_FALSE(Shown("ResultServer/ReTry")) << c.header;
  }
  // From rank 4 to 3 is one place up. The text is still there from the first row, as the later
  // rows fill the losing side.
  EXPECT_EQ(LabelAt("ResultServer/Win/Win/RankUP/RankupText/UPText").rfind("1", 0), 0u);
  EXPECT_EQ(LabelAt("ResultServer/Lose/RankUP/RankupText/RankNumb").rfind("1", 0), 0u);
  // The fight was still running when the replies came, so a result reply also stops the clock.
  EXPECT_EQ(Pvp().clock().battlestate, S::none);
}

// The checks fall inside each phase and not on its edge: 5.1 s is still enter, 5.4 s lies in init
// (5.2 to 5.8) and 6.1 s in start (5.8 to 7.3). A change to one duration moves the phases after it
// too.
TEST_F(PvpBattleTest, FrameTimeDrivesTheFightAndItsGauges) {
  Start(37);
  // The intro: enter for 5.2 s, init 0.6 s, start 1.5 s.
  advance(5.1f);
  EXPECT_EQ(Pvp().clock().battlestate, S::enter);
  advance(0.3f);
  EXPECT_EQ(Pvp().clock().battlestate, S::init);
  advance(0.7f);
  EXPECT_EQ(Pvp().clock().battlestate, S::start);
  ASSERT_TRUE(RunToState(S::myturn));
  // The first hit lands 2.3 s into my half-turn and the bars follow.
  advance(2.5f);
  const teambattle::Team& enemy = Pvp().kernel().EnemyTeam;
  EXPECT_LT(enemy.CurHP, enemy.MaxHP);
  eng::ui::ProgressBar* bar = Screen()->find<eng::ui::ProgressBar>("Enemy/Enemy/HP/Gage");
  ASSERT_NE(bar, nullptr);
  // Compared with the shared fill function, so the bar and the HP can't drift apart whatever
  // damage the random hit did.
  EXPECT_FLOAT_EQ(bar->value(), teambattle::HpFill(enemy.CurHP, enemy.MaxHP));
  const teambattle::Team& my = Pvp().kernel().MyTeam;
  // The coloured bar's height is worked out from the width of its frame, taken as a whole number,
  // and from CurHP2.
  const auto width = static_cast<int64_t>(Screen()->find<eng::ui::Sprite>("PC/HP/Metal")->width());
  EXPECT_FLOAT_EQ(Screen()->find<eng::ui::Sprite>("PC/HP/Gra")->height(),
                  static_cast<float>(teambattle::HpFillHeight(width, my.CurHP2, my.MaxHP)));
  // The attacker spoke at the hit's start, the defender after it; the number shows the hit.
  EXPECT_TRUE(Shown("PCtalk"));
  EXPECT_TRUE(Shown("Enemy/Enemytalk"));
  // The roll is random, so the test reads the outcome from the critical count and then expects the
  // matching bubble and damage label.
  const bool critical = Pvp().kernel().MyTeam.teamCriCount > 0;
  EXPECT_EQ(Shown("PCtalk/Cri"), critical);
  EXPECT_EQ(LabelAt(critical ? "Enemy/Girl/Damage2" : "Enemy/Girl/Damage").rfind("-", 0), 0u);
}

// The fight's speed is the engine's time scale until the fight ends, when both go back to 1.
TEST_F(PvpBattleTest, FightSpeedIsTheEnginesTimeScaleUntilTheEnd) {
  Start(37);
  ASSERT_TRUE(RunToState(S::myturn));
  Pvp().clock().timeScale = 2.0f;
  // The engine takes over the fight's speed on the next frame, not at the assignment.
  step();
  EXPECT_EQ(world().clock().time_scale(), 2.0);
  // Skipping reaches the end quickly, and it must restore the speed just as a fight played out
  // does.
  Pvp().SetSkip();
  ASSERT_TRUE(RunToState(S::none));
  EXPECT_EQ(world().clock().time_scale(), 1.0);
}

// Each line picker is one draw over its own count of lines.
TEST_F(PvpBattleTest, EachTalkLineIsOneDrawOverItsLines) {
  // Records how wide each requested range is and returns its lower end. The upper end is
  // exclusive, so the width equals the number of lines.
  struct Recorder final : RandomSource {
    std::vector<int32_t> ranges;
    int32_t Range(int32_t lo, int32_t hi) override {
      ranges.push_back(hi - lo);
      return lo;
    }
  } recorder;
  SetGameRandom(&recorder);
  struct Case {
    std::string (*pick)();
    int32_t lines;
  };
  const Case cases[] = {{teambattle::hitmentrandom, 10},
                        {teambattle::CriticalHitmentrandom, 9},
                        {teambattle::behitCriticalmentrandom, 9},
                        {teambattle::behitmentrandom, 5}};
  for (const Case& c : cases) {
    recorder.ranges.clear();
    c.pick();
    // Comparing with a list of one element checks both the number of draws and the width.
    EXPECT_EQ(recorder.ranges, std::vector<int32_t>{c.lines});
  }
  // The recorder is local to this test, so the global source must stop pointing at it before it
  // goes.
  SetGameRandom(nullptr);
}

// The test supplies the first start reply itself, and the series then requests the other four.
// That is why five finish requests stand against four start requests.
TEST_F(PvpBattleTest, SeriesRunsItsRequestChainToTheEnd) {
  test_support::RequestObserver seen;
  // Five start replies come from the local server as the series asks for them.
  Start(53);
  ASSERT_NE(battlefieldPVP::instance, nullptr);
  EXPECT_TRUE(Pvp().isPVP5);
  // The flag drops when the series has ended, so the counts below are final.
  ASSERT_TRUE(run_until([&] { return !Pvp().isPVP5; }, 1200));
  EXPECT_EQ(seen.DataOf(PACKETTYPE::PT_FinishPVP5).size(), 5u);
  EXPECT_EQ(seen.DataOf(PACKETTYPE::PT_StartPVP5).size(), 4u);
  EXPECT_EQ(Pvp().series().pvp5Count, 5);
  // The series keeps the full HP whatever the filled slots.
  EXPECT_EQ(Pvp().kernel().EnemyTeam.MaxHP, 2400);
  // The series shows no fight screen; its results go to the PvP tab instead.
  EXPECT_EQ(Screen(), nullptr);
}

// Feeds result replies of a series of ten straight to the tab and checks one row per reply, then
// the end of the series.
TEST_F(PvpBattleTest, SeriesRowsBannerAndCloseOnThePvpTab) {
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(ProcessButtonCorePart::UI_STATE::pvplobby, "");
  eng::Object* tab = PartOf<ProcessButtonCorePart>(ui()).menuTapObj[static_cast<size_t>(ProcessButtonCorePart::eMenuTap::pvp)].get();
  ASSERT_NE(tab, nullptr);
  // The same checks as the fixture's helpers, but looking below the tab, because the series draws
  // there.
  const auto shown = [&](const std::string& path) {
    eng::Object* o = tab->find(path);
    return o != nullptr && o->active_self();
  };
  const auto label = [&](const std::string& path) {
    eng::ui::Label* l = tab->find<eng::ui::Label>(path);
    return l == nullptr ? std::string("<none>") : l->text();
  };
  // A multiple of 3 colours the score and marks the row; the empty multiple stays grey.
  struct Case {
    const char* header;
    size_t row;
    const char* score;
    bool win, x10Win, x10Lose;
  };
  // The score is the difference of the two point values, so 1230 to 1200 gives -30. The winner
  // list holds three values per player, which makes "Two" the second name. The last value is the
  // multiple.
  const Case cases[] = {
      {"57,True,1200,1230,1,Ace#4#0#Two#5#0,,,[b]Rival,3", 0, "30", true, true, false},
      {"57,True,1230,1200,0,,,,Rival,3", 1, "-30", false, false, true},
      {"57,True,1200,1210,1,,,,Rival,", 2, "10", true, false, false},
  };
  for (const Case& c : cases) {
    test_support::ReceiveDataHeader(game(), c.header);
    const std::string row = "ResultPVP10/RankBack/List/ResultItemPVP10_" + std::to_string(c.row);
    EXPECT_TRUE(shown("ResultPVP10")) << c.header;
    EXPECT_TRUE(shown(row)) << c.header;
    EXPECT_EQ(label(row + "/Score/Label"), c.score) << c.header;
    EXPECT_EQ(shown(row + "/Score/Result/Win"), c.win) << c.header;
    EXPECT_EQ(shown(row + "/x10Win"), c.x10Win) << c.header;
    EXPECT_EQ(shown(row + "/x10Lose"), c.x10Lose) << c.header;
    // The row after the current one must still be hidden, so each reply adds exactly one.
    EXPECT_FALSE(shown("ResultPVP10/RankBack/List/ResultItemPVP10_" + std::to_string(c.row + 1))) << c.header;
  }
  EXPECT_NE(label("ResultPVP10/RankBack/List/ResultItemPVP10_0/nickname"), "[b]Rival");
  // The banner keeps the names from the first reply, as the later ones bring an empty list.
  EXPECT_NE(label("WinerBanner/Back/RankerImg/2st/ID").find("Two"), std::string::npos);
  // The tenth fight's result closes the series: no eleventh start, the Close button up.
  test_support::RequestObserver seen;
  // Setting the count and the flag by hand makes the next reply the last of the series, without
  // playing the other fights.
  Pvp().series().pvp10Count = teambattle::PvpInstantSeries::kPvp10Fights;
  Pvp().isPVP10 = true;
  test_support::ReceiveDataHeader(game(), "57,True,1200,1210,1,,,,Rival,3");
  // Longer than the short wait between two fights of a series, so a further start request would
  // have gone out by now.
  advance(0.5f);
  EXPECT_TRUE(seen.DataOf(PACKETTYPE::PT_StartPVP10).empty());
  EXPECT_FALSE(Pvp().isPVP10);
  EXPECT_TRUE(shown("ResultPVP10/Close"));
}

}  // namespace
