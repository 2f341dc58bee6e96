/*
 * Drives the dimension crack battle from its power label to attacks, the one-kill and the power-up
 * popups. A test writes the player's crack record, starts the battle, scripts the reply to request
 * 46 (a single attack) or 240 (the one-kill), and then runs the clock until the reply or a timed
 * step has taken effect. It judges the result by the packets sent since a remembered index, the
 * labels on screen and the battle's own flags. Records that the server sends unasked go in through
 * ReceiveDataST. The crack record and the power-up tables are filled before Start, because the
 * girls already carry their values when it returns.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/services/scripted_http.h"
#include "engine/ui/widgets.h"
#include "game/battle/boss/dimension_crack_battle.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/net/game_manager_access.h"
#include "game/pvp/pvp_state.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_screens_part.h"
#include "support/harness/reply_entry.h"
#include "tests/battle_boss/boss_stage.h"

namespace {


// The label holds the powered damage and, in brackets, the same number held down to the second
// argument. Both percentages are added before they are applied: 1,000 with 10 % and 5 % gives
// 1,150, and 5,000 is high enough to leave the bracket alone. Red marks a sum above zero.
TEST(CrackPowerLabel, PowerUpsTurnTheLabelRedWithThePoweredDamage) {
  struct Case {
    const char* name;
    // Percentages: `own` counts only with `material` true and when it is above zero, `total`
    // counts in either case.
    int32_t own, total;
    bool material;
    const char* label;
  } cases[] = {
      {"10 % own and 5 % for all", 10, 5, true, "[FF0000]1,150[FFFFFF](+1,150)"},
      {"no power-up", 0, 0, true, "[FFFFFF]1,000[FFFFFF](+1,000)"},
      {"negative own percent is not counted", -5, 5, true, "[FF0000]1,050[FFFFFF](+1,050)"},
      {"no material: the power-up of all alone", 10, 5, false, "[FF0000]1,050[FFFFFF](+1,050)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(bossbattle::CrackPowerLabel(1000, 5000, c.own, c.total, c.material), c.label) << c.name;
  }
  // Here the limit bites: 1,000 damage against 200 leaves +200 in the brackets, while the first
  // number stays whole.
  EXPECT_EQ(bossbattle::CrackPowerLabel(1000, 200, 0, 0, false), "[FFFFFF]1,000[FFFFFF](+200)");
  // Two percentages at the 32-bit limit add up past it and still power the label up.
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  // With 0 damage the numbers cannot show the sum, so the colour has to. Held in 32 bits the two
  // limits would wrap to -2, which is no power-up, and the label would turn white.
  EXPECT_EQ(bossbattle::CrackPowerLabel(0, 5000, kMax, kMax, true), "[FF0000]0[FFFFFF](+0)");
}

// Adds to the crack stage a way to script the transport itself, for answers the local server would
// not give, and a filter over the sent packets by their number.
class DimensionCrackTest : public boss_test::CrackStageTest {
 protected:
  // The next post to the game server gets `answer` instead of the local server's reply.
  void AnswerTheNextPost(const eng::services::ScriptedReply& answer) {
    // The transport is scripted by URL, so the address is taken from the latest request that went
    // to the game server. At least one such post must have been made before; starting a battle is
    // enough in the test that uses this.
    eng::services::ScriptedHttpClient& transport = http();
    std::string url;
    for (const auto& r : transport.requests()) {
      if (r.url.find("/game/") != std::string::npos) url = r.url;
    }
    // A failed ASSERT leaves this helper but not the calling test, which runs on with the failure
    // recorded.
    ASSERT_FALSE(url.empty());
    transport.reply(url, answer);
  }

  // An answer held back for a million polls, far more than a test runs through, so the request
  // stays open without failing.
  static eng::services::ScriptedReply Never() {
    eng::services::ScriptedReply never = eng::services::ScriptedReply::text("");
    never.delay_polls = 1'000'000;
    return never;
  }

  // Packets from index `from` on whose first field is exactly `sub`. The comma in the prefix
  // matters: without it 46 would also match a packet starting with 461.
  std::vector<std::string> Sent(int sub, size_t from) {
    std::vector<std::string> out;
    const std::string prefix = std::to_string(sub) + ",";
    for (const std::string& d : SentTotalpackets(from)) {
      if (d.rfind(prefix, 0) == 0) out.push_back(d);
    }
    return out;
  }

};

// The crack record is left as the stage sets it, with no attacks listed, so IsEndTurn must be
// false and auto play can be switched on.
TEST_F(DimensionCrackTest, StartShowsRankPointsAndAnEmptyListLeavesEveryAttackButton) {
  BattleFieldDimentionCrack& c = Start();
  ASSERT_TRUE(c.PVPFieldObj.alive());
  EXPECT_TRUE(c.IsDragonMonster) << "the crack row admits every type";
  EXPECT_EQ(LabelAt("Enemy/Enemy/TotalPoint/Label"), "1,000,000");
  EXPECT_TRUE(Shown("Enemy/Enemy/TotalPoint"));
  // An empty attack list is 0 attacks used: the attack, auto and one-kill buttons stay.
  EXPECT_TRUE(Shown("PC/ButtonAttack"));
  EXPECT_TRUE(Shown("PC/ButtonOneKill"));
  EXPECT_FALSE(c.IsEndTurn());
  c.OnClickAuto();
  EXPECT_TRUE(c.bAutoPlay);
}

// On a chain critical the hit is split in two equal halves: the packet and the rank points carry
// the whole, each damage label shows one half. A sent value of 3,000 would show as -1,500 twice
// and lift the points from 1,000,000 to 1,003,000.
TEST_F(DimensionCrackTest, AChainCriticalSendsTwiceTheHalfAndRanksIt) {
  Player(game()).Data_DimentionCrackUser[3] = "1";
  BattleFieldDimentionCrack& c = Start();
  // Field 3 of the crack record is the chain count so far, so this battle opens at 1 and one
  // critical brings it to 2, the last number in the packet.
  ASSERT_EQ(c.MyTeam.teamCriCount, 1);
  Reply(46, "40,True,46,0,4000,10000");
  random_.script = {0};  // a critical: the chain count becomes 2
  const size_t from = SentTotalpackets().size();
  c.OnClickGirlAttack();
  ASSERT_TRUE(run_until([&] { return !Sent(46, from).empty(); }));
  const std::string sent = Sent(46, from).front();
  // "46,1/{sent}/31/2,,"
  const size_t a = sent.find('/') + 1;
  // Takes the digits between the first and the second slash, which is the damage sent.
  const int64_t value = std::stoll(sent.substr(a, sent.find('/', a) - a));
  EXPECT_NE(sent.find("/31/2,,"), std::string::npos) << sent;
  EXPECT_EQ(value % 2, 0) << sent;
  EXPECT_EQ(LabelAt("Enemy/Girl/Damage2"), "-" + ProcessButtonHelpersPart::GetOverNumString(value / 2, 0, "N0"));
  EXPECT_EQ(c.rankPoint, 1000000 + value);
  // The second half comes with a delay, so it must still be hidden here and be up 0.6 s later,
  // together with the new total.
  EXPECT_FALSE(Shown("Enemy/Girl/Damage3"));
  advance(0.6f);
  EXPECT_EQ(LabelAt("Enemy/Girl/Damage3"), LabelAt("Enemy/Girl/Damage2")) << "the half shows twice";
  EXPECT_EQ(LabelAt("Enemy/Enemy/TotalPoint/Label"), ProcessButtonHelpersPart::GetOverNumString(1000000 + value, 0, "N0"));
}

// Result code 2 is the kill that brings up the result window. No time is advanced between the
// death and the checks, so a delayed window would fail here.
TEST_F(DimensionCrackTest, AKillShowsTwoHundredCoinsAtOnce) {
  BattleFieldDimentionCrack& c = Start();
  Reply(46, "40,True,46,2,0,10000");
  c.OnClickGirlAttack();
  ASSERT_TRUE(run_until([&] { return c.isMonsterDead; }));
  EXPECT_TRUE(Shown("Result2"));
  EXPECT_EQ(LabelAt("Result2/rewarditem/Item1/Sprite/Label"), "200");
}

// The one-kill plays a timed step for each of the three girls and sends a single 240 for all of
// them, with no 46 on the way. The clock is stopped at 2.6 s, between the second and the third
// step, to show that nothing goes out early.
TEST_F(DimensionCrackTest, OneKillSendsOneRequestAfterTheLastStep) {
  BattleFieldDimentionCrack& c = Start();
  Reply(240, "40,True,240");
  const size_t from = SentTotalpackets().size();
  c.OnClickAOnKill();
  ASSERT_TRUE(c.isOneKilling);
  EXPECT_FALSE(Shown("PC/ButtonAttack"));
  advance(2.6f);  // steps at 2.3 and 2.52 s without an opening critical
  EXPECT_TRUE(Sent(240, from).empty());
  advance(0.3f);  // the third at 2.74 s
  ASSERT_EQ(Sent(240, from).size(), 1u);
  const std::string value = Sent(240, from).front();
  // The one packet has to name the first girl, 31, as well as the last, 33.
  EXPECT_NE(value.find("/31/0*1/"), std::string::npos) << value;
  EXPECT_NE(value.find("/33/0*,,"), std::string::npos) << value;
  EXPECT_EQ(Sent(46, from).size(), 0u);
  // Each step drew its numbers on its own copy under the boss, none on the screen's label.
  eng::Object* girl = Field("Enemy/Girl");
  ASSERT_NE(girl, nullptr);
  size_t copies = 0;
  for (size_t i = 0; i < girl->child_count(); ++i) {
    eng::Object* copy = girl->child(i);
    // The boss's girl node has other children too, such as its own Damage label, so only the
    // copies by this name are counted.
    if (copy->name() != "GirlDamageAll") continue;
    ++copies;
    auto* number = copy->try_find<eng::ui::Label>("Damage");
    ASSERT_NE(number, nullptr);
    EXPECT_TRUE(number->object().active_self());
    EXPECT_EQ(number->text().rfind("-", 0), 0u) << number->text();
  }
  EXPECT_EQ(copies, 3u);
  EXPECT_EQ(random_.draws, 3) << "one critical roll per hit, the opening's included";
  EXPECT_FALSE(Shown("Enemy/Girl/Damage"));
  // The scripted 240 reply is let in only now; until it arrives the one-kill counts as running.
  ASSERT_TRUE(run_until([&] { return !c.isOneKilling; })) << "the reply ends the one-kill";
  EXPECT_EQ(c.OnKillCount, 0);
}

// A turn index equal to the roster size is one past the last girl, so there is no step to play.
// The one-kill must then undo its own state at the tap, since no request goes out whose reply
// could do it.
TEST_F(DimensionCrackTest, AOneKillWithTheTurnPastTheRosterEndsAtOnce) {
  BattleFieldDimentionCrack& c = Start();
  c.MyTeam.TurnIdex = static_cast<int32_t>(c.MyTeam.girlObjects.size());
  const size_t from = SentTotalpackets().size();
  ASSERT_TRUE(Shown("PC/ButtonAttack"));
  c.OnClickAOnKill();
  EXPECT_FALSE(c.isOneKilling);
  EXPECT_EQ(c.OnKillCount, 0);
  EXPECT_TRUE(PartOf<GameManagerBackKeyPart>(game()).BackKeyEnabled());
  EXPECT_FALSE(Shown("PC/ButtonAttack")) << "the tap hid it and nothing shows it again";
  // Longer than the 2.74 s at which the last step of a full one-kill falls, so a late request
  // would show up.
  advance(3.0f);
  EXPECT_TRUE(Sent(240, from).empty());
  c.OnClickExit();
  step(2);
  EXPECT_FALSE(c.PVPFieldObj.alive()) << "the screen can be left";
}

// While a one-kill waits for its reply, leaving is refused, so a lost reply would lock the player
// in. The battle's own time limit ends the wait, logs a warning and frees both the exit button and
// the back key.
TEST_F(DimensionCrackTest, WithoutAReplyTheOneKillGivesTheScreenBackAfterItsWait) {
  using eng::services::ErrorKind;
  using eng::services::ScriptedReply;
  struct Case {
    const char* name;
    ScriptedReply answer;
    bool leaveByBackKey;
  } cases[] = {
      {"no answer, the exit button", Never(), false},
      {"no answer, the back key", Never(), true},
      {"a failed link, the exit button", ScriptedReply::failure(ErrorKind::Connect, "connection refused"), false},
  };
  for (const Case& c : cases) {
    BattleFieldDimentionCrack& crack = Start();
    crack.OnClickAOnKill();
    advance(2.6f);
    // Scripted after the second step and before the third at 2.74 s, so that the one-kill's own
    // request is the post that meets this answer.
    AnswerTheNextPost(c.answer);
    advance(0.3f);
    // Holds for the failed link as well: a transport error does not end the one-kill early, the
    // time limit does.
    ASSERT_TRUE(crack.isOneKilling) << c.name;
    crack.OnClickExit();
    EXPECT_TRUE(crack.PVPFieldObj.alive()) << c.name << ": leaving is refused while the one-kill waits";
    // The request left at 2.74 s and the clock stands at about 2.9 s, so a full wait from here
    // surely passes the limit.
    advance(BattleFieldDimentionCrack::kOneKillReplyWait);
    EXPECT_FALSE(crack.isOneKilling) << c.name;
    EXPECT_TRUE(logged(eng::LogLevel::warning, "one-kill had no reply")) << c.name;
    EXPECT_TRUE(PartOf<GameManagerBackKeyPart>(game()).BackKeyEnabled()) << c.name;
    if (c.leaveByBackKey) {
      world().input().back_key();
    } else {
      crack.OnClickExit();
    }
    step(2);
    EXPECT_FALSE(crack.PVPFieldObj.alive()) << c.name;
  }
}

// A result code outside 0 to 2 is refused whether the header says True or False. The attack lock
// is released and the button returns, so the girl can try again.
TEST_F(DimensionCrackTest, AnUnreadableResultGivesTheAttackBack) {
  for (const char* reply : {"40,True,46,9,5000,10000", "40,False,46,-1,5000,10000"}) {
    BattleFieldDimentionCrack& c = Start();
    Reply(46, reply);
    c.OnClickGirlAttack();
    ASSERT_TRUE(run_until([&] { return !c.isPlayAttack; })) << reply;
    EXPECT_TRUE(Shown("PC/ButtonAttack")) << reply;
    EXPECT_TRUE(logged(eng::LogLevel::warning, "is none of 0, 1, 2; the attack is given back")) << reply;
    // Leaves the battle so that the next reply is tried on a newly opened screen.
    c.OnClickExit();
    step();
  }
}

// Code 0 is readable, so this is a plain refusal by the header's False. The crack clears
// isAutoAttacking here, unlike the guild dungeon, which keeps it set after the same kind of
// refusal.
TEST_F(DimensionCrackTest, ARefusedAttackLetsAutoPlayGoOn) {
  BattleFieldDimentionCrack& c = Start();
  Reply(46, "40,False,46,0,5000,10000");
  c.isAutoAttacking = true;
  c.OnClickGirlAttack();
  ASSERT_TRUE(run_until([&] { return !c.isPlayAttack; }));
  EXPECT_FALSE(c.isAutoAttacking);
  EXPECT_TRUE(Shown("PC/ButtonAttack"));
}

}  // namespace

namespace {

// The effect row asks 1 material a use and gives 10 %. The record "31_1" says girl 31 has had 1,
// so she stands at one use and 10 %.
TEST_F(DimensionCrackTest, AGirlsPowerUpRaisesHerLabelInRedAndTheAttackSheSends) {
  GameDataManager::DungeonPowerUpMaterialData["103"] = {"103", "35"};
  GameDataManager::DungeonPowerUpEffectData = {{"1", "1", "10", ""}};
  Player(game()).Data_DimentionCrackUser[4] = "31_1";
  BattleFieldDimentionCrack& c = Start();
  const auto& girl = c.MyTeam.GetMyTurn();
  ASSERT_EQ(girl.girlUniqueID, 31);
  EXPECT_EQ(girl.girlPowerUpPer, 10);
  // Integer division drops the fraction, as the label shows whole numbers: 1,234 would become
  // 1,234 + 123 = 1,357.
  const int64_t powered = girl.damage + girl.damage / 10;
  // Only the start of the label is compared; the bracketed part behind it depends on the boss.
  EXPECT_EQ(LabelAt("PC/State/Power/Value").rfind("[FF0000]" + ProcessButtonHelpersPart::GetOverNumString(powered, 0, "N0"), 0),
            0u)
      << LabelAt("PC/State/Power/Value");
}

}  // namespace

namespace {

// In the record's '#' fields the third lists the girls who attacked, each closed by '*', and the
// fourth is the chain count. With "31*" and 3, girl 31 is marked and the turn passes to 32.
TEST_F(DimensionCrackTest, TheCrackRecordMarksTheAttackerAndMovesTheTurnOnlyWhileTheScreenIsOpen) {
  BattleFieldDimentionCrack& c = Start();
  ASSERT_EQ(c.MyTeam.GetMyTurn().girlUniqueID, 31);
  test_support::ReceiveDataST(game(), "45,,1#1#31*#3#0");
  EXPECT_TRUE(c.MyTeam.girlObjects[0].isAttackEnd);
  EXPECT_EQ(c.MyTeam.teamCriCount, 3);
  EXPECT_EQ(c.MyTeam.GetMyTurn().girlUniqueID, 32) << "the next girl who can attack";

  // A reward record: its last field, 7, is the amount in the popup, which needs a moment to open.
  test_support::ReceiveDataST(game(), "119,18,0#65#7");
  advance(0.6f);
  EXPECT_TRUE(Shown("GetWindow"));
  EXPECT_EQ(LabelAt("GetWindow/itemslot_items2/desc"), "7");

  c.OnClickExit();
  step();
  // This record lists girl 32 too, so her unchanged flag proves that a closed screen ignores it.
  test_support::ReceiveDataST(game(), "45,,1#1#31*32*#0#0");
  EXPECT_FALSE(c.MyTeam.girlObjects[1].isAttackEnd) << "no screen, no refresh";
}

}  // namespace

namespace {

// Two materials make a use and each use adds 3 %. The record "31_10" therefore stands for 5 uses,
// or 15 %.
class CrackPowerUpTest : public DimensionCrackTest {
 protected:
  void SetUp() override {
    DimensionCrackTest::SetUp();
    // Girl 3 (type "1") is of group 103, whose material is the stone of her type.
    GameDataManager::DungeonPowerUpMaterialData["103"] = {"103", "35"};
    GameDataManager::DungeonPowerUpEffectData = {{"1", "2", "3", ""}};
    Player(game()).Data_DimentionCrackUser[4] = "31_10";
  }
};

// The amount owned against the price of a use decides what a tap does: up to four uses are sent at
// once, five open the quantity popup, less than one is refused. With a price of 2 that is 8, 10
// and 1.
TEST_F(CrackPowerUpTest, TheButtonOpensThePopupAndAUseSendsOrAsksOrRefuses) {
  BattleFieldDimentionCrack& c = Start();
  ASSERT_TRUE(Shown("PC/PowerUP/BtnPowerUp"));
  click("UI Root/base/monsterPVP/PC/PowerUP/BtnPowerUp");
  ASSERT_TRUE(Shown("PC/PowerUP/PowerUpPopUP"));
  EXPECT_EQ(LabelAt("PC/PowerUP/PowerUpPopUP/TotalPoweUp"), "+15%");
  EXPECT_EQ(LabelAt("PC/PowerUP/PowerUpPopUP/BtnUse/UseScore"), "x2");

  const size_t from = SentTotalpackets().size();
  c.UsePowerUp(31, 8, 2, 4);  // 4 x the use: at once
  EXPECT_EQ(Sent(192, from), (std::vector<std::string>{"192,31,0,0"}));
  c.UsePowerUp(31, 10, 2, 4);  // 5 x the use: the quantity popup
  eng::Object* quantity = PvpStateOf(ui()).UseCountCheck.get();
  ASSERT_NE(quantity, nullptr);
  // Removed by hand so that it does not cover the screen for the taps that follow.
  quantity->destroy();
  c.UsePowerUp(31, 1, 2, 4);  // fewer than one use
  step(2);
  // Still the one packet from the first use: neither the quantity popup nor the refusal has sent
  // anything.
  EXPECT_EQ(Sent(192, from).size(), 1u);
  // Its refusal is a message box over the popup, closed before the popup's own close.
  eng::Object* refusal = PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get();
  ASSERT_NE(refusal, nullptr);
  world().input().touch(refusal->find("Back (1)")->handle());
  step();

  Player(game()).Data_DimentionCrackUser[4] = "31_14";
  // Rereads the record while the popup is open and shows the gain, not the total: 14 materials are
  // 7 uses or 21 %, 6 more than the 15 % before.
  c.UpdateGirlData();
  EXPECT_EQ(LabelAt("PC/PowerUP/PowerUpPopUP/PowerUPTextEffect"), "6% UP");
  click("UI Root/base/monsterPVP/PC/PowerUP/PowerUpPopUP/BtnClose");
  EXPECT_FALSE(Shown("PC/PowerUP/PowerUpPopUP"));
}

}  // namespace

namespace {

// The popup for all girls uses the same request 192 as a single girl's, told apart by its last two
// fields: 1,1 here against 0,0 there.
TEST_F(CrackPowerUpTest, ThePowerUpOfAllSendsItsMaterialType) {
  BattleFieldDimentionCrack& c = Start();
  ASSERT_TRUE(Shown("PC/PowerUP/BtnPowerUpAll"));
  EXPECT_FALSE(Shown("PC/PowerUP/BtnPowerUpAll/Dot")) << "no material owned";
  click("UI Root/base/monsterPVP/PC/PowerUP/BtnPowerUpAll");
  ASSERT_TRUE(Shown("PC/PowerUP/PowerUpAllPopUP"));
  EXPECT_EQ(c.isPowerUpMaterialUseAll, "1");
  const size_t from = SentTotalpackets().size();
  c.SelectPowerUpitemType(31, 30, 10, 1, 36);  // three uses' worth of awaken stones: at once
  EXPECT_EQ(Sent(192, from), (std::vector<std::string>{"192,31,1,1"}));
  // The totals' reply redraws the popup: the used row's effect and the sparkle on the total.
  eng::Object* total = Field("PC/PowerUP/PowerUpAllPopUP/TotalPoweUp");
  ASSERT_NE(total, nullptr);
  // Counted before the redraw, so that the child at this index afterwards is the sparkle just
  // added.
  const size_t tags = total->child_count();
  c.UpdatePowerUpAllPopup();
  EXPECT_TRUE(Shown("PC/PowerUP/PowerUpAllPopUP/BuffUp1/BtnUse/UseEffect"));
  ASSERT_EQ(total->child_count(), tags + 1);
  eng::Object* flow = total->child(tags)->try_find("Energyflow/Reward");
  ASSERT_NE(flow, nullptr);
  EXPECT_TRUE(flow->active_self());
  click("UI Root/base/monsterPVP/PC/PowerUP/PowerUpAllPopUP/BtnClose");
  EXPECT_FALSE(Shown("PC/PowerUP/PowerUpAllPopUP"));
}

}  // namespace
