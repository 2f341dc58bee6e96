/*
 * Server text goes in through ReceiveDataST, clicks and virtual time move the fight on, and the
 * checks read the screen objects, the battle's public state and the packets sent. A start body of
 * 161 records builds the fight, an attack ends in one 149 packet, and 167 records bring the
 * outcome back. A scripted reply has to be queued before the attack that will trigger it, because
 * the report goes out by itself while time advances. The battle is reached through its static
 * Instance and outlives its window, so tests may still read it after closing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/services/scripted_http.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/data/player/device_time.h"
#include "game/net/game_manager_contents_on_off_part.h"
#include "game/battle/boss/battlefield_mystery_dungeon.h"
#include "game/battle/team/pvp_roster.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_platform.h"
#include "game/net/reply_text.h"
#include "game/net/file_manager.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/worldmap/process_button_mystery_map_dot_part.h"
#include "support/harness/reply_entry.h"
#include "tests/battle_boss/boss_stage.h"
#include "tests/combat/table_writer.h"

namespace {

// The fixture's monster 3 (hit 50, 1,000 points a full kill) under key 7001 on stage 1.
std::string MonsterRecord(int64_t cur, int64_t max = 1000000, const std::string& shields = "0") {
  // The maximum comes before the current HP in the text, the reverse of the argument order:
  // MonsterRecord(5) gives "7001#3#1000000#5#0#Finder#0##1#0". That is ten fields, with the killer
  // (eighth) empty and the shields last.
  return "7001#3#" + std::to_string(max) + "#" + std::to_string(cur) + "#0#Finder#0##1#" + shields;
}

// The fight against the fixture's monster 3 with the three owned girls (31, 32, 33).
class MysteryDungeonTest : public boss_test::BossStageTest {
 protected:
  // Shown, Field and LabelAt take paths relative to the dungeon window, so this must answer null
  // while no battle or window exists. The refused-start test relies on that null.
  eng::Object* Screen() override {
    auto* b = battlefieldMysteryDungeon::Instance;
    return b != nullptr ? b->DungeonObj.get() : nullptr;
  }

  // Feeds one body of three records joined by '$': 161,1 with monster and user parts split by '&',
  // 161,3, and 161,4 with the list of girls who already attacked ("0" for none). A test may call
  // it twice to begin a second fight; the packet mark then moves along, so reports of the first
  // fight are no longer counted.
  battlefieldMysteryDungeon& Start(int64_t cur = 1000000, int64_t max = 1000000, const std::string& attacked = "0") {
    ClearRecords();
    EXPECT_EQ(test_support::ReceiveDataST(game(), "161,1," + MonsterRecord(cur, max) + "&0#0$161,3,$161,4," + attacked),
              ReplyBodyResult::completed);
    battlefieldMysteryDungeon* b = battlefieldMysteryDungeon::Instance;
    EXPECT_NE(b, nullptr);
    // The scripted source has to be in place before the first attack, otherwise the tests that
    // count draws or force a critical would look at a source the battle does not use.
    b->SetRandom(&random_);
    step(2);
    from_ = RequestCount();
    return *b;
  }

  // Keeps just the attack reports, so unrelated packets sent during a fight cannot disturb the
  // counts.
  std::vector<std::string> Reports() {
    std::vector<std::string> out;
    for (const std::string& d : SentTotalpackets(from_)) {
      if (d.rfind("149,", 0) == 0) out.push_back(d);
    }
    return out;
  }
  bool Sent(const std::string& prefix) {
    for (const std::string& d : SentTotalpackets(from_)) {
      if (d.rfind(prefix, 0) == 0) return true;
    }
    return false;
  }

  // Index of the first packet that belongs to the test itself. Start() sets it after two frames,
  // which leaves out whatever was requested before or during the building of the fight.
  size_t from_ = 0;
};

TEST_F(MysteryDungeonTest, TheStartBuildsTheTeamStrongestFirstWithTheHpBonusAndTheAutoChoice) {
  battlefieldMysteryDungeon& b = Start();
  ASSERT_TRUE(b.DungeonObj.alive());
  ASSERT_EQ(b.MyTeam.girlObjects.size(), 3u);
  // The order matters beyond display: the choice of a girl works with indexes into this list, so
  // index 0 has to be the highest estimate.
  for (size_t i = 1; i < b.MyTeam.girlObjects.size(); ++i) {
    EXPECT_GE(b.MyTeam.girlObjects[i - 1].girlTotalDamage, b.MyTeam.girlObjects[i].girlTotalDamage);
  }
  EXPECT_EQ(b.MyTeam.girlObjects.front().girlID, 3) << "the fixture's strongest girl";
  EXPECT_EQ(b.MyTeam.BaseHP, battlefieldMysteryDungeon::CalcMyHP());
  EXPECT_EQ(b.MyTeam.MaxHP, b.MyTeam.BaseHP) << "no girl, item or private item gives HP here";
  EXPECT_EQ(b.MyTeam.CurHP, b.MyTeam.MaxHP);
  EXPECT_FALSE(b.IsPlayAttack);
  // No finisher against a full monster: the strongest girl who has not attacked.
  EXPECT_EQ(b.MyTeam.TurnIdex, 0);
  EXPECT_TRUE(Shown("EventImage/BtnAutoSelect/Check"));
  EXPECT_EQ(b.monster.AttackDamage, 50);
  EXPECT_EQ(b.monster.monsterSkill, "");
  EXPECT_FALSE(Shown("EventImage/MonsterDispel"));
  // The attack button appears with a delay after a refresh. This is why the other tests also let
  // 0.6 s pass before they attack.
  advance(0.6f);
  EXPECT_TRUE(Shown("EventImage/AttackButton"));
  advance(1.5f);
  EXPECT_TRUE(Shown("EventImage/Appear")) << "the appear talk 1.5 s after the first refresh";
}

TEST_F(MysteryDungeonTest, WithOneGirlTheAutoChoiceKeepsTheScrollBarAtZero) {
  playerinfo& p = Player(game());
  // The girls have to go before Start(), because the start record builds the team from the
  // inventory.
  p.inventory_memory.erase(32);
  p.inventory_memory.erase(33);
  battlefieldMysteryDungeon& b = Start();
  ASSERT_EQ(b.MyTeam.girlObjects.size(), 1u);
  auto* bar = Field("EventImage/ScrollView/ScrollBar")->get<eng::ui::ScrollBar>();
  ASSERT_NE(bar, nullptr);
  // A position computed as index over count minus one would be 0/0 with a single girl. The
  // comparison fails on NaN, so it rejects that result as well as a wrong position.
  EXPECT_FLOAT_EQ(bar->value(), 0.0f);
}

TEST_F(MysteryDungeonTest, ARoundTheMonsterSurvivesReportsBothHitsOnceAtTwoPointSixSeconds) {
  battlefieldMysteryDungeon& b = Start();
  advance(0.6f);
  // Taken before the attack, since the turn moves to another girl once a reply has been handled.
  const int32_t uid = b.MyTeam.GetMyTurn().girlUniqueID;
  b.OnClickAttack(1);
  EXPECT_TRUE(b.IsPlayAttack);
  EXPECT_FALSE(Shown("EventImage/AttackButton"));
  b.OnClickAttack(1);  // ignored during the round
  advance(0.75f);
  const std::string shown = LabelAt("EventImage/Damage");
  ASSERT_EQ(shown.rfind("-", 0), 0u) << shown;
  advance(1.8f);  // 2.55 s
  EXPECT_TRUE(Reports().empty()) << "the points still fall";
  // Set by hand because this monster starts with 0 shields. The value must come out as the last
  // field of the report, and it is set before the report is put together at 2.6 s.
  b.Boss_attack_Count = 2;  // as the formula leaves it after breaking two shields
  advance(0.2f);  // 2.75 s
  const std::vector<std::string> reports = Reports();
  ASSERT_EQ(reports.size(), 1u);
  // "149,{uid}#{hit}#0,3#7001#{monster hit}#2,"
  const std::string& r = reports.front();
  EXPECT_EQ(r.rfind("149," + std::to_string(uid) + "#", 0), 0u) << r;
  // The search starts at 4 to skip the comma of "149," and so finds the one between the girl's
  // part and the monster's part. The two characters before it are the girl's critical mark, the
  // seven after it the monster id and key.
  const size_t comma = r.find(',', 4);
  EXPECT_EQ(r.substr(comma - 2, 2), "#0") << "a girl's hit is never critical: " << r;
  EXPECT_EQ(r.substr(comma + 1, 7), "3#7001#") << r;
  EXPECT_EQ(r.substr(r.size() - 3), "#2,") << r;
  EXPECT_EQ(b.Boss_attack_Count, 0) << "reset once the report went";
  EXPECT_TRUE(Shown("EventImage/GirlState/Damage"));
  // Long enough for a whole second round: had the second click been accepted, its report would
  // have gone out by now.
  advance(3.0f);
  EXPECT_EQ(Reports().size(), 1u);
}

TEST_F(MysteryDungeonTest, AHitThatReachesTheRemainingHpKillsWithNoHitBackAndReportsASecondLater) {
  // The monster has 1 of 1,000,000 HP left, so whichever girl is chosen finishes it. The round
  // then skips the monster's part and reports at 1.7 s instead of 2.6 s.
  battlefieldMysteryDungeon& b = Start(1);
  advance(0.6f);
  const int32_t uid = b.MyTeam.GetMyTurn().girlUniqueID;
  RecordSounds();
  b.OnClickAttack(1);
  advance(1.6f);  // 1.6 s: the hit at 0.7 s, the report due at 1.7 s
  EXPECT_TRUE(Reports().empty());
  advance(0.2f);
  const std::vector<std::string> reports = Reports();
  ASSERT_EQ(reports.size(), 1u);
  // Both fields of the monster's part are 0 here: it dealt no damage and no shield was broken. The
  // girl's field holds what was really taken off, not her full damage.
  EXPECT_EQ(reports.front(), "149," + std::to_string(uid) + "#1#0,3#7001#0#0,") << "the hit is cut to the 1 HP left";
  EXPECT_EQ(LabelAt("EventImage/Damage"), "-1");
  EXPECT_FALSE(Shown("EventImage/GirlState/Damage")) << "no hit back";
  EXPECT_EQ(random_.draws, 0) << "no critical roll without a hit back";
}

TEST_F(MysteryDungeonTest, TheMonsterCriticalUsesTheBattlesDrawAtOnePointFourSeconds) {
  battlefieldMysteryDungeon& b = Start();
  advance(0.6f);
  // 1999 is the highest draw that is still critical without extra rates. It must be scripted
  // before the click, as the draw happens by itself between 1.3 s and 1.5 s.
  random_.script = {1999};
  b.OnClickAttack(1);
  advance(1.3f);
  EXPECT_EQ(random_.draws, 0);
  advance(0.2f);
  EXPECT_EQ(random_.draws, 1) << "one draw for the monster's hit";
}

TEST_F(MysteryDungeonTest, TheReplyEndsTheRoundOnceAndOffersTheNextGirl) {
  battlefieldMysteryDungeon& b = Start();
  advance(0.6f);
  const int32_t first = b.MyTeam.GetMyTurn().girlUniqueID;
  // Queued ahead of the click, since the report is sent while run_until advances time. The
  // header's True accepts the attack, and the 167 records then carry the monster, the attacked
  // list, the history and the reward.
  Reply(149, "40,True,149",
        {"167,0,0#0", "167,1," + MonsterRecord(900000), "167,2," + std::to_string(first),
         "167,4,1#Ann#100000#*2#Ben#5#", "167,5,0"});
  b.OnClickAttack(1);
  ASSERT_TRUE(run_until([&] { return !b.IsPlayAttack; }));
  // The HP is the one in the reply's record, whatever the girl's hit had taken off on the screen
  // before.
  EXPECT_EQ(b.monster.CurHP, 900000);
  EXPECT_EQ(b.GetAttackGirlData(), std::to_string(first));
  // History entries are separated by '*', so "1#Ann#100000#*2#Ben#5#" makes two rows.
  EXPECT_EQ(Field("HistoryScrollView/Grid")->child_count(), 2u);
  advance(0.6f);
  EXPECT_TRUE(Shown("EventImage/AttackButton"));
  EXPECT_NE(b.MyTeam.GetMyTurn().girlUniqueID, first) << "the girl who attacked has her check mark";
  EXPECT_TRUE(b.MyTeam.girlObjects[0].isAttackEnd);
  EXPECT_EQ(Reports().size(), 1u);
}

TEST_F(MysteryDungeonTest, AnAttackRewardHoldsTheNextAttackUntilItsWindowCloses) {
  battlefieldMysteryDungeon& b = Start();
  advance(0.6f);
  // The last record names reward 5 with amount 100. A "0" in its place means no reward, and then
  // the round ends without a window.
  Reply(149, "40,True,149", {"167,1," + MonsterRecord(900000), "167,2,31", "167,5,5*100"});
  b.OnClickAttack(1);
  ASSERT_TRUE(run_until([&] { return Shown("GetWindow"); }));
  EXPECT_TRUE(b.IsPlayAttack);
  const std::string desc = LabelAt("GetWindow/itemslot_items2/desc");
  EXPECT_NE(desc.find("\n100"), std::string::npos) << desc;
  // A full second is more than the 0.6 s that bring the button back after a reply without a
  // reward, so its absence here is due to the open window.
  advance(1.0f);
  EXPECT_FALSE(Shown("EventImage/AttackButton"));
  click("UI Root/base/PVPMysteryDungeon/GetWindow/Back");
  EXPECT_FALSE(Shown("GetWindow"));
  EXPECT_FALSE(b.IsPlayAttack);
  advance(0.6f);
  EXPECT_TRUE(Shown("EventImage/AttackButton"));
}

TEST_F(MysteryDungeonTest, ARefusedOrUnansweredReportGivesTheAttackButtonBack) {
  {
    battlefieldMysteryDungeon& b = Start();
    advance(0.6f);
    Reply(149, "40,False,149");
    b.OnClickAttack(1);
    ASSERT_TRUE(run_until([&] { return !b.IsPlayAttack; }));
    // No time is advanced first: after a refusal the button is back as soon as the round has
    // ended, without the usual refresh delay.
    EXPECT_TRUE(Shown("EventImage/AttackButton"));
    EXPECT_EQ(b.monster.CurHP, 1000000) << "nothing of the monster changed";
  }
  {
    battlefieldMysteryDungeon& b = Start();
    advance(0.6f);
    b.OnClickAttack(1);
    advance(2.5f);
    // Called at 2.5 s, just before the report leaves at 2.6 s, so that the report is the request
    // left without an answer. The round must then stay locked until kReplyWait has passed, and
    // unlock by itself afterwards.
    NeverAnswer();
    advance(0.5f);
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_TRUE(b.IsPlayAttack);
    advance(battlefieldMysteryDungeon::kReplyWait);
    EXPECT_FALSE(b.IsPlayAttack);
    EXPECT_TRUE(Shown("EventImage/AttackButton"));
  }
}

TEST_F(MysteryDungeonTest, LeavingMidRoundSendsNoReportAndTouchesNothingAfterwards) {
  battlefieldMysteryDungeon& b = Start();
  advance(0.6f);
  b.OnClickAttack(1);
  // At 1.0 s the girl's hit (0.7 s) has landed, while the monster's draw (1.4 s) and the report
  // (2.6 s) are still pending. Closing now has to cancel both.
  advance(1.0f);
  // Given a value other than 0 so that the reset on leaving can be seen.
  b.Boss_attack_Count = 1;
  click("UI Root/base/PVPMysteryDungeon/Close");
  EXPECT_FALSE(b.DungeonObj.alive());
  EXPECT_FALSE(b.IsPlayAttack);
  EXPECT_EQ(b.Boss_attack_Count, 0);
  advance(5.0f);
  EXPECT_TRUE(Reports().empty());
  EXPECT_TRUE(Sent("141,")) << "the support info is asked for";
}

TEST_F(MysteryDungeonTest, AKillShowsItsPanelOnceWithEveryRewardAndNoAttackButton) {
  battlefieldMysteryDungeon& b = Start(1);
  advance(0.6f);
  // Current HP 0 marks the monster as dead, and the 167,3 record names the killer and the rewards:
  // "Ann*5#100&3#2&" is Ann with two rewards, hence two slots in the grid.
  Reply(149, "40,True,149",
        {"167,1," + MonsterRecord(0), "167,2,31", "167,3,Ann*5#100&3#2&", "167,5,0"});
  b.OnClickAttack(1);
  ASSERT_TRUE(run_until([&] { return !b.IsPlayAttack; }));
  EXPECT_TRUE(Shown("EventImage/Die"));
  advance(2.1f);
  ASSERT_TRUE(Shown("EnemyKill"));
  EXPECT_FALSE(Shown("EventImage/Die"));
  EXPECT_FALSE(Shown("EventImage/AttackButton"));
  EXPECT_EQ(Field("EnemyKill/Get/RewardScrollView/Grid")->child_count(), 2u);
  const std::string killer = LabelAt("EnemyKill/Label");
  EXPECT_EQ(killer.substr(killer.size() - 3), "Ann");
  // A later refresh neither starts the panel again nor offers an attack.
  b.UpdateDungeonData();
  advance(3.0f);
  // Still two slots: a panel filled a second time would show four.
  EXPECT_EQ(Field("EnemyKill/Get/RewardScrollView/Grid")->child_count(), 2u);
  EXPECT_FALSE(Shown("EventImage/AttackButton"));
  click("UI Root/base/PVPMysteryDungeon/EnemyKill/ToLobby");
  step(2);
  EXPECT_FALSE(b.DungeonObj.alive());
  EXPECT_TRUE(Sent("139,"));
}

TEST_F(MysteryDungeonTest, AZeroMaximumHpShowsEmptyGaugesAndEarnsNoPoints) {
  // Current HP 5 with maximum 0 keeps the monster attackable while each share of the maximum would
  // divide by zero. Gauge and points must both come out as 0, and the hit must still be reported.
  battlefieldMysteryDungeon& b = Start(5, 0);
  advance(0.6f);
  auto* gage = Field("EventImage/HP/Gage")->get<eng::ui::ProgressBar>();
  ASSERT_NE(gage, nullptr);
  EXPECT_FLOAT_EQ(gage->value(), 0.0f);
  const int64_t before = Player(game()).Data_int[playerinfo::ST_characterdata_int::mysteryDungeonPoint];
  b.OnClickAttack(1);
  // Two seconds are enough because the hit kills, which moves the report to 1.7 s.
  advance(2.0f);
  EXPECT_EQ(b.getMysteryDungeonUserData().currentPoint, before);
  EXPECT_EQ(Reports().size(), 1u);
}

TEST_F(MysteryDungeonTest, TheAutoToggleStoresItsChoiceAndTheOwnOrderStartsWithoutVoice) {
  Start();
  advance(0.6f);
  click("UI Root/base/PVPMysteryDungeon/EventImage/BtnAutoSelect");
  EXPECT_FALSE(Shown("EventImage/BtnAutoSelect/Check"));
  // The choice is stored per server and account, as the text "0" for off. The second Start() below
  // reads it back.
  const std::string key = FileManager::ServerID + "_" + FileManager::id + "_MysteryDungeonSetNormal";
  ASSERT_NE(GamePlatform::settings, nullptr);
  EXPECT_EQ(GamePlatform::settings->get_text(key), "0");
  battlefieldMysteryDungeon& again = Start();
  EXPECT_FALSE(Shown("EventImage/BtnAutoSelect/Check"));
  auto* bar = Field("EventImage/ScrollView/ScrollBar")->get<eng::ui::ScrollBar>();
  EXPECT_FLOAT_EQ(bar->value(), 0.0f);
  EXPECT_EQ(again.MyTeam.girlVoiceplaying, mystery::kNoVoice) << "the own order plays no voice";
}

TEST_F(MysteryDungeonTest, TappingAGirlWhoAttackedAsksForAResetOnlyWithAResetItem) {
  battlefieldMysteryDungeon& b = Start(1000000, 1000000, "31");
  advance(0.6f);
  size_t attacked = 0;
  while (b.MyTeam.girlObjects[attacked].girlUniqueID != 31) ++attacked;
  ASSERT_TRUE(b.MyTeam.girlObjects[attacked].isAttackEnd);
  playerinfo& p = Player(game());
  p.Data_int[playerinfo::ST_characterdata_int::mysterydungeon_girlAttackReset] = 0;
  b.OnClickChangeGirl(static_cast<int32_t>(attacked));
  advance(0.3f);
  // With 0 reset items the tap must do nothing. The popup hangs under the UI base and not in the
  // dungeon window, so it is looked up by its full path.
  EXPECT_EQ(At("UI Root/base/MysteryYesNoPopup"), nullptr);
  p.Data_int[playerinfo::ST_characterdata_int::mysterydungeon_girlAttackReset] = 1;
  b.OnClickChangeGirl(static_cast<int32_t>(attacked));
  advance(0.3f);
  EXPECT_NE(At("UI Root/base/MysteryYesNoPopup"), nullptr);
}

TEST_F(MysteryDungeonTest, ARefreshChoosesTheNextGirlOnceWithOneVoice) {
  battlefieldMysteryDungeon& b = Start();
  advance(0.6f);
  Reply(149, "40,True,149", {"167,1," + MonsterRecord(900000), "167,2,31", "167,5,0"});
  b.OnClickAttack(1);
  ASSERT_TRUE(run_until([&] { return Reports().size() == 1; }));
  // Recording starts after the report went out, which keeps the sounds of the attack itself out of
  // the count. What remains is the choice of the next girl.
  RecordSounds();
  ASSERT_TRUE(run_until([&] { return !b.IsPlayAttack; }));
  advance(1.0f);
  int voices = 0;
  for (int32_t s : Sounds()) voices += s > mystery::kNoVoice && s < 2000 ? 1 : 0;
  EXPECT_EQ(voices, 1) << "one choice of the next girl, so one voice";
}

TEST_F(MysteryDungeonTest, PortraitsShowTheCheckMarkTheLevelAndTheTurn) {
  // Girl 31 alone gets a level here, so the level label has to be shown for her and hidden for the
  // others.
  Player(game()).inventory_memory[31].set(playerinfo::ST_Inventory_memory::level, "7");
  battlefieldMysteryDungeon& b = Start(1000000, 1000000, "31");
  advance(0.6f);
  eng::Object* item =
      PartOf<ProcessButtonCorePart>(ui()).GetPrefabsBase("MysteryDungeon/MysteryGirl_Item", b.DungeonObj.get(), false);
  ASSERT_NE(item, nullptr);
  for (int32_t i = 0; i < static_cast<int32_t>(b.MyTeam.girlObjects.size()); ++i) {
    const auto& g = b.MyTeam.girlObjects[static_cast<size_t>(i)];
    // One item object is reused for the whole team, as a scroll list would do. Each refresh
    // therefore has to switch marks off as well as on, or girl 31's check mark would stay on the
    // next girl.
    b.OnRefreshGirlPortrait(*item, i);
    const std::string who = "girl " + std::to_string(g.girlUniqueID);
    EXPECT_EQ(item->find("CheckMark")->active_self(), g.girlUniqueID == 31) << who;
    EXPECT_EQ(item->find("Level")->active_self(), g.girlUniqueID == 31) << who;
    EXPECT_EQ(item->find("Select")->active_self(), i == b.MyTeam.TurnIdex) << who;
  }
  // Here 31 is a list index and not a unique id. An index outside the team has to be ignored
  // instead of read.
  b.OnRefreshGirlPortrait(*item, 31);  // past the team: nothing
  EXPECT_NE(b.MyTeam.GetMyTurn().girlUniqueID, 31) << "the girl who attacked is not chosen";
}

TEST_F(MysteryDungeonTest, TheRankButtonStoresItsFirstTabAndAsksForThatRank) {
  Start();
  advance(0.6f);
  click("UI Root/base/PVPMysteryDungeon/RankButton");
  EXPECT_TRUE(Sent("148,1,"));
  EXPECT_EQ(GamePlatform::settings->get_int(FileManager::ServerID + "_MysteryDungeonRankOpen", 0), 1);
}

TEST_F(MysteryDungeonTest, MalformedStartRecordsAreRefusedAndBuildNoFight) {
  // Each body breaks a different step: splitting the monster from the user, finding the monster's
  // table row, and counting its fields. The refusal has to come before a window is built.
  struct Case {
    const char* name;
    std::string body;
  } cases[] = {
      {"no '&' between monster and user", "161,1," + MonsterRecord(5)},
      {"a monster id that is no table row", "161,1,7001#99#10#10#0#F#0##1#0&0#0"},
      {"a short monster record", "161,1,7001#3#10#10&0#0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(test_support::ReceiveDataST(game(), c.body), ReplyBodyResult::failed) << c.name;
    EXPECT_EQ(Screen(), nullptr) << c.name;
  }
}

TEST_F(MysteryDungeonTest, BackToTheDungeonClosesTheFightAndSwitchesToItsScreen) {
  battlefieldMysteryDungeon& b = Start();
  advance(0.6f);
  // Remembers the length of the log, so an earlier line with the same text cannot satisfy the
  // check.
  const size_t before = log_lines().size();
  test_support::ReceiveDataST(game(), "169,,");
  step(2);
  EXPECT_FALSE(b.DungeonObj.alive());
  EXPECT_FALSE(b.IsPlayAttack);
  // The dungeon's own screen is not built yet: the switch is asked for and logged.
  bool asked = false;
  for (size_t i = before; i < log_lines().size(); ++i) {
    asked = asked || log_lines()[i].text.find("ChangeUI(84") != std::string::npos;
  }
  EXPECT_TRUE(asked);
}

TEST_F(MysteryDungeonTest, TheRedDotRecordClearsTheDotOutsideTheDungeonsWindow) {
  auto& worldmap = PartOf<ProcessButtonMysteryMapDotPart>(ui());
  for (const char* data : {"0", "1"}) {
    // Set again for each value; otherwise the second pass would start with a cleared dot and prove
    // nothing.
    worldmap.mysteryDungeonWorldMapReddot = true;
    test_support::ReceiveDataST(game(), std::string("257,,") + data);
    // Without an on/off setting the window's switch is "0": no dot either way.
    EXPECT_FALSE(worldmap.mysteryDungeonWorldMapReddot) << data;
  }
}

TEST_F(MysteryDungeonTest, AnEveningWindowKeepsTheRedDotPastMidnight) {
  auto& worldmap = PartOf<ProcessButtonMysteryMapDotPart>(ui());
  // The dungeon from 20:00 for eight hours, switched on.
  PartOf<GameManagerContentsOnOffPart>(game()).admin_contentsOnOff = "0#0#0#0#0#0#20#28800#1";
  struct Case {
    int hour, minute;
    bool dot;
  } cases[] = {{19, 59, false}, {21, 0, true}, {1, 30, true}, {4, 0, false}, {12, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
    // The case is captured by copy, because the source stays installed after the loop variable is
    // gone.
    devicetime::SetSource([c] { return devicetime::FromCivil(2027, 2, 3, c.hour, c.minute); });
    // Starts from the opposite of the expected value, so the record really has to write the dot in
    // both directions.
    worldmap.mysteryDungeonWorldMapReddot = !c.dot;
    test_support::ReceiveDataST(game(), "257,,1");
    EXPECT_EQ(worldmap.mysteryDungeonWorldMapReddot, c.dot);
  }
  // Puts the default clock back; the source is global and would otherwise carry the fixed time
  // into later tests.
  devicetime::SetSource({});
}

TEST_F(MysteryDungeonTest, TheGirlsMaxHpSkillsRaiseTheTeamHpInSinglePrecision) {
  using C = GameDataManager::girlskilltemplate_;
  combat_test::TableWriter tables;
  auto& t = GameDataManager::girlskilltemplate;
  tables.Cell(t, 90, C::index, "90");
  tables.Cell(t, 90, C::conditiontype, std::to_string(Idx(combat::SkillKind::maxHP_add)));
  tables.Cell(t, 90, C::upgradevalue, "750");
  // The row has to be in the table before Start(), where the team's HP is worked out from the
  // girls' skills.
  tables.Apply();
  playerinfo& p = Player(game());
  // Two girls with 750 each: 1500 in all, 15 % of the HP.
  p.inventory_memory[31].set(playerinfo::ST_Inventory_memory::skilldatas, "90_0*");
  p.inventory_memory[32].set(playerinfo::ST_Inventory_memory::skilldatas, "90_0*");
  battlefieldMysteryDungeon& b = Start();
  const int64_t base = battlefieldMysteryDungeon::CalcMyHP();
  EXPECT_EQ(b.MyTeam.BaseHP, base);
  EXPECT_EQ(b.MyTeam.MaxHP, teambattle::HpWithBonus(base, 1500));
  // Rules out a match in which the bonus was lost on both sides.
  EXPECT_GT(b.MyTeam.MaxHP, base);
  EXPECT_EQ(b.MyTeam.CurHP, b.MyTeam.MaxHP);
}

TEST_F(MysteryDungeonTest, MonsterUpdatesMoveTheShieldBadgeAndKeepTheStartsSkills) {
  ClearRecords();
  // Sent directly instead of through Start(), which has no argument for the shields. This record
  // carries 2 of them and a maximum of 1000.
  ASSERT_EQ(test_support::ReceiveDataST(game(), "161,1," + MonsterRecord(500, 1000, "2") + "&0#0$161,4,0"),
            ReplyBodyResult::completed);
  battlefieldMysteryDungeon& b = *battlefieldMysteryDungeon::Instance;
  EXPECT_TRUE(Shown("EventImage/MonsterDispel"));
  EXPECT_EQ(LabelAt("EventImage/MonsterDispel/SkillCount"), "2");
  const std::string skills = b.monster.monsterSkill;
  // Monster 1 of the tables hits for 100; a nine-field record carries no shields.
  ASSERT_EQ(test_support::ReceiveDataST(game(), "167,1,7001#1#1000#400#0#Finder#0##1"), ReplyBodyResult::completed);
  EXPECT_FALSE(Shown("EventImage/MonsterDispel"));
  EXPECT_EQ(b.monster.monsterID, 1);
  EXPECT_EQ(b.monster.AttackDamage, 100);
  EXPECT_EQ(b.monster.CurHP, 400);
  EXPECT_EQ(b.monster.monsterSkill, skills) << "the skills stay the start's";
  EXPECT_EQ(test_support::ReceiveDataST(game(), "167,1,7001#1#1000"), ReplyBodyResult::failed);
  EXPECT_EQ(b.monster.CurHP, 400) << "a refused record changes nothing";
}

}  // namespace
