/*
 * Plays the guild dungeon battle through its start header 43 and its attack request 53. Start
 * opens the screen from a header, Attack taps and waits for the packet, and a scripted reply then
 * decides whether the next girl comes up, the boss dies or the attack is given back. The battle
 * lives in one shared instance that outlasts its screen, so a test that starts several battles
 * leaves each before the next. The last test runs the same path on the local server's replies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/battle/boss/guild_dungeon_battle.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_access.h"
#include "game/net/network_manager.h"
#include "support/harness/reply_entry.h"
#include "tests/battle_boss/boss_stage.h"

namespace {

using Str = playerinfo::ST_characterdata_string;

// The number under which the recorded sound list holds the sound counted after a kill.
constexpr int32_t kVictory = 36;

class GuildDungeonTest : public boss_test::BossStageTest {
 protected:
  // The guild record has three '#' fields, the middle one listing the girls who attacked; "0##"
  // lists none, so the whole team can attack. Sounds are recorded from here on.
  void SetUp() override {
    BossStageTest::SetUp();
    Player(game()).Data_string[Str::GuildDungeonData] = "0##";
    ClearRecords();
    RecordSounds();
  }

  // Null until a battle instance exists and again once its screen is gone.
  eng::Object* Screen() override {
    battlefield* b = battlefield::instance;
    return b != nullptr ? b->PVPFieldObj.get() : nullptr;
  }

  // Hides the stage's own Reply and fixes the request to 53, the only one scripted here.
  void Reply(std::string header, std::vector<std::string> body = {}) {
    BossStageTest::Reply(53, std::move(header), std::move(body));
  }

  // The header gives the dungeon index, then the boss's current and full HP. The random source is
  // set after the battle exists and before any attack rolls.
  battlefield& Start(std::string header = "43,True,1,5000,10000") {
    test_support::ReceiveDataHeader(game(), header);
    battlefield* b = battlefield::instance;
    EXPECT_NE(b, nullptr);
    b->SetRandom(&random_);
    step(2);
    return *b;
  }

  // Taps attack and runs until the hit's request has gone out; `settle` lets its reply in.
  std::string Attack(battlefield& b, bool settle = true) {
    // The packet goes out some time after the tap, so the count from before the tap tells when it
    // has left.
    const size_t before = SentTotalpackets().size();
    b.OnClickGirlAttack();
    EXPECT_TRUE(run_until([&] { return SentTotalpackets().size() > before; }));
    const std::string sent = SentTotalpackets().back();
    // Without settling, the reply is still on its way, which lets a test look at the state in
    // between or leave the screen first.
    if (settle) SettleRequests();
    return sent;
  }

  int Count(int32_t sound) {
    int n = 0;
    for (int32_t s : Sounds()) n += s == sound ? 1 : 0;
    return n;
  }

};

// Girl 31 leads because the team is sorted by strength. 5,000 of 10,000 HP reads 50.00%.
TEST_F(GuildDungeonTest, StartShowsTheStrongestGirlTheBossHpAndIgnoresASecondStart) {
  battlefield& b = Start();
  ASSERT_TRUE(b.PVPFieldObj.alive());
  ASSERT_EQ(b.MyTeam.girlObjects.size(), 3u);
  EXPECT_EQ(b.MyTeam.girlObjects[0].girlID, 3) << "strongest first";
  EXPECT_EQ(b.MyTeam.GetMyTurn().girlUniqueID, 31);
  EXPECT_EQ(LabelAt("Enemy/Enemy/HP/Label"), "50.00%");
  EXPECT_TRUE(Shown("PC/ButtonAttack"));
  EXPECT_FALSE(Shown("PC/ButtonOneKill"));

  eng::Object* first = b.PVPFieldObj.get();
  // A start for dungeon 2 while the screen is open must leave both the screen object and the index
  // as they were.
  test_support::ReceiveDataHeader(game(), "43,True,2,1,1");
  EXPECT_EQ(b.PVPFieldObj.get(), first);
  EXPECT_EQ(b.currentDungeonIndex, 1);
}

// Covers the division's edge: with 0 of 0 HP the boss is dead and its bars are empty, yet the
// label reads 100.00%.
TEST_F(GuildDungeonTest, BossHpLabelAtFullAndAtZero) {
  struct Case {
    const char* header;
    const char* label;
    bool dead;
    float fill;
  } cases[] = {{"43,True,1,10000,10000", "100.00%", false, 1.0f},
               {"43,True,1,0,10000", "0.00%", true, 0.0f},
               {"43,True,1,0,0", "100.00%", true, 0.0f}};
  for (const Case& c : cases) {
    battlefield& b = Start(c.header);
    EXPECT_EQ(LabelAt("Enemy/Enemy/HP/Label"), c.label) << c.header;
    EXPECT_EQ(b.isMonsterDead, c.dead) << c.header;
    for (const char* bar : {"Enemy/Enemy/HP/Gage", "Enemy/Enemy/HP/Gage2"}) {
      eng::Object* o = Field(bar);
      auto* sprite = o != nullptr ? o->get<eng::ui::Sprite>() : nullptr;
      ASSERT_NE(sprite, nullptr) << bar;
      EXPECT_FLOAT_EQ(sprite->fill_amount(), c.fill) << c.header << " " << bar;
    }
    // A start is ignored while a screen is open, so each case has to leave before the next header
    // can take effect.
    b.OnClickExit();
    step();
  }
}

// The HP is no number, so the header is refused with a warning. The instance is there afterwards,
// but without a screen.
TEST_F(GuildDungeonTest, UnreadableStartOpensNothing) {
  test_support::ReceiveDataHeader(game(), "43,True,1,lots,10000");
  EXPECT_TRUE(logged(eng::LogLevel::warning, "the guild dungeon start refused"));
  ASSERT_NE(battlefield::instance, nullptr);
  EXPECT_FALSE(battlefield::instance->PVPFieldObj.alive());
}

// The reply is held back at first, to see the lock and the hidden button while the request is
// open. Result 0 then means the boss lives on with the HP from the reply.
TEST_F(GuildDungeonTest, ATapSendsTheHitAndASuccessBringsTheNextGirl) {
  battlefield& b = Start();
  Reply("40,True,53,0,4000,10000", {"49,,"});
  const std::string sent = Attack(b, false);
  EXPECT_EQ(sent.rfind("53,1/", 0), 0u) << sent;
  EXPECT_NE(sent.find("/31/0,,"), std::string::npos) << sent;
  EXPECT_TRUE(b.isPlayAttack);
  EXPECT_FALSE(Shown("PC/ButtonAttack"));

  // The server's record of the attack comes with the reply.
  Player(game()).Data_string[Str::GuildDungeonData] = "0#31*#";
  // The record has to be in place before the reply is let in, because the handling marks girl 31
  // from it and picks 32 as next.
  SettleRequests();
  EXPECT_TRUE(b.MyTeam.girlObjects[0].isAttackEnd);
  advance(0.6f);
  EXPECT_FALSE(b.isPlayAttack);
  EXPECT_TRUE(Shown("PC/ButtonAttack"));
  EXPECT_EQ(b.MyTeam.GetMyTurn().girlUniqueID, 32) << "the next girl who has not attacked";
  EXPECT_EQ(b.monster.CurHP, 4000);
}

// A kill shows the result window at once unless a reward popup is up; then it waits for the
// popup's Back. Both ways are tried by a tap and by auto play, where no second attack may follow
// the kill.
TEST_F(GuildDungeonTest, AKillShowsTheResultAtOnceOrAfterTheRewardPopup) {
  struct Case {
    const char* name;
    bool reward;
    bool autoPlay;
  } cases[] = {{"no reward popup", false, false},
               {"reward popup first", true, false},
               {"auto play, no reward popup", false, true},
               {"auto play, reward popup first", true, true}};
  for (const Case& c : cases) {
    battlefield& b = Start();
    Reply("40,True,53,2,0,10000", c.reward ? std::vector<std::string>{"119,19,0#42#30"} : std::vector<std::string>{});
    // Drops the sounds of the start and of earlier rounds, so the count below belongs to this
    // kill.
    ClearSounds();
    if (c.autoPlay) {
      const size_t from = RequestCount();
      // Counts attack packets alone, since other requests may go out in the same stretch.
      auto hits = [&] {
        size_t n = 0;
        for (const std::string& d : SentTotalpackets(from)) n += d.starts_with("53,") ? 1 : 0;
        return n;
      };
      b.OnClickAuto();
      ASSERT_TRUE(b.bAutoPlay) << c.name;
      ASSERT_TRUE(run_until([&] { return hits() > 0; })) << c.name;
      SettleRequests();
      step(2);
      EXPECT_EQ(hits(), 1u) << c.name << ": no attack after the kill";
    } else {
      Attack(b);
    }
    EXPECT_EQ(Count(kVictory), 2) << c.name << ": the reply and the kill each play it";
    EXPECT_EQ(Shown("Result2"), !c.reward) << c.name;
    if (c.reward) {
      advance(0.6f);
      ASSERT_TRUE(Shown("GetWindow")) << c.name << ": the popup stays until its Back";
      b.OnClickRewardBack();
      EXPECT_FALSE(Shown("GetWindow")) << c.name;
      EXPECT_TRUE(Shown("Result2")) << c.name;
    }
    EXPECT_EQ(LabelAt("Result2/rewarditem/Item1/Sprite/Label"), "50") << c.name;
    b.OnClickExit();
    step();
  }
}

// When auto play attacks again it closes the popup and must clear isGetWindow with it. If the flag
// stayed set, the later kill would wait for a Back on a popup no longer there, and the result
// would not appear.
TEST_F(GuildDungeonTest, AutoPlayHidingTheRewardPopupLetsALaterKillShowItsResult) {
  battlefield& b = Start();
  Reply("40,True,53,0,4000,10000", {"119,19,0#42#30"});
  b.OnClickAuto();
  ASSERT_TRUE(b.bAutoPlay);
  const size_t from = SentTotalpackets().size();
  ASSERT_TRUE(run_until([&] { return SentTotalpackets().size() == from + 1; }));
  ASSERT_TRUE(run_until([&] { return b.isGetWindow; })) << "the reward record opens the popup";
  // Scripted once the first reply has been handled; any earlier and the first attack might take
  // the killing reply.
  Reply("40,True,53,2,0,10000");
  ASSERT_TRUE(run_until([&] { return SentTotalpackets().size() == from + 2; })) << "auto play attacks again";
  EXPECT_FALSE(Shown("GetWindow"));
  EXPECT_FALSE(b.isGetWindow);
  ASSERT_TRUE(run_until([&] { return b.isMonsterDead; }));
  EXPECT_TRUE(Shown("Result2"));
}

// Result 1 means the boss is already dead: there is no result window and the attack stays locked.
// A refusal with False unlocks it instead.
TEST_F(GuildDungeonTest, DeadBossRefusesPicksAndAFailureReturnsTheButton) {
  battlefield& b = Start();
  Reply("40,True,53,1,0,10000");
  Attack(b);
  EXPECT_TRUE(b.isMonsterDead);
  EXPECT_TRUE(b.isPlayAttack) << "only leaving is left";
  EXPECT_FALSE(Shown("Result2"));
  b.OnClickExit();
  step();

  battlefield& again = Start();
  Reply("40,False,53,0,5000,10000");
  again.isAutoAttacking = true;
  Attack(again);
  EXPECT_FALSE(again.isPlayAttack);
  EXPECT_TRUE(again.isAutoAttacking) << "auto play waits for a manual tap";
  EXPECT_TRUE(Shown("PC/ButtonAttack"));
}

// A number out of range, a letter and an empty field are all refused alike, under True as under
// False.
TEST_F(GuildDungeonTest, AnUnreadableResultGivesTheAttackBack) {
  for (const char* reply : {"40,True,53,7,5000,10000", "40,False,53,x,5000,10000", "40,True,53,,5000,10000"}) {
    battlefield& b = Start();
    Reply(reply);
    Attack(b);
    EXPECT_FALSE(b.isPlayAttack) << reply;
    EXPECT_TRUE(Shown("PC/ButtonAttack")) << reply;
    EXPECT_TRUE(logged(eng::LogLevel::warning, "is none of 0, 1, 2; the attack is given back")) << reply;
    b.OnClickExit();
    step();
  }
}

// The screen is closed while the killing reply is still on its way, so the reply finds no battle
// to end and isMonsterDead stays false.
TEST_F(GuildDungeonTest, RepliesAfterLeavingChangeNothing) {
  battlefield& b = Start();
  Reply("40,True,53,2,0,10000");
  Attack(b, false);
  b.OnClickExit();
  SettleRequests();
  EXPECT_FALSE(b.isMonsterDead);
  EXPECT_FALSE(b.PVPFieldObj.alive());
  EXPECT_EQ(b.MyTeam.girlObjects.size(), 3u) << "the team outlives the battle";
}

TEST_F(GuildDungeonTest, OffScreenEndOfAttacksBuildsATeamOnceAndCountsThirty) {
  // Ensure provides the instance without opening a screen, which is how the end of attacks can be
  // asked from outside the battle.
  ASSERT_EQ(battlefield::Ensure(), battlefield::instance);
  battlefield& b = *battlefield::instance;
  std::string thirty = "0#";
  // Ids 900 to 929 belong to none of the team's girls, so it is the count of thirty that ends the
  // attacks, not a team that is used up.
  for (int i = 0; i < 30; ++i) thirty += std::to_string(900 + i) + "*";
  struct Case {
    const char* name;
    std::string record;
    bool end;
  } cases[] = {
      {"nothing listed", "0##", false},
      {"thirty listed", thirty + "#", true},
  };
  for (const Case& c : cases) {
    Player(game()).Data_string[Str::GuildDungeonData] = c.record;
    EXPECT_EQ(b.IsEndTurn(), c.end) << c.name;
  }
  EXPECT_EQ(b.MyTeam.girlObjects.size(), 3u);
  // With the inventory empty, a team built anew would have no girl left to attack; the answer
  // stays false because the first team is kept.
  Player(game()).inventory_memory.clear();
  Player(game()).Data_string[Str::GuildDungeonData] = "0##";
  EXPECT_FALSE(b.IsEndTurn()) << "the kept team answers, not the inventory";
}

}  // namespace

namespace {

// The start request as the guild's confirmation sends it, answered from the local server's
// fixtures: the start, a first attack that counts ("0"), the next girl's that kills with a
// guild-point reward.
TEST_F(GuildDungeonTest, TheLocalServerOpensTheBattleAndAKillEndsItAfterThePopup) {
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_startguilddungeon, 1);
  ASSERT_TRUE(run_until([] { return battlefield::instance != nullptr && battlefield::instance->PVPFieldObj.alive(); }));
  battlefield& b = *battlefield::instance;
  // The battle was opened by the reply and not by Start, so the random source is set here, before
  // the first attack.
  b.SetRandom(&random_);
  step(2);
  click("UI Root/base/monsterPVP/PC/ButtonAttack");
  // The tap hides the button, so seeing it again means the reply was handled and the turn has
  // moved on.
  ASSERT_TRUE(run_until([&] { return Shown("PC/ButtonAttack"); })) << "the hit counted: a girl is ready again";
  EXPECT_FALSE(b.isMonsterDead);
  EXPECT_EQ(b.monster.CurHP, 2500);
  EXPECT_FALSE(Shown("Result2"));
  click("UI Root/base/monsterPVP/PC/ButtonAttack");
  ASSERT_TRUE(run_until([&] { return Shown("GetWindow"); }));
  EXPECT_TRUE(b.isMonsterDead);
  EXPECT_FALSE(Shown("Result2")) << "the result waits for the popup";
  click("UI Root/base/monsterPVP/GetWindow/Back");
  ASSERT_TRUE(Shown("Result2"));
  // Leaves by the result window's own button rather than by calling OnClickExit.
  click("UI Root/base/monsterPVP/Result2/ToLobby");
  step();
  EXPECT_FALSE(b.PVPFieldObj.alive());
}

}  // namespace
