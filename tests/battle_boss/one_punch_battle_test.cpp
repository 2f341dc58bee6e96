/*
 * Plays the one-punch boss battle from the selection list to the exit, against table data and
 * server replies the tests feed in. The fixture owns two girls and clears the records. A test then
 * has SetGirlList build the list before a start reply opens the battle field. Fight drives one
 * battle through its tap and hands back the damage that went out in record 247, which the tests
 * hold against rankPoint and the labels. The last test leaves the fight out and covers the
 * power-up popup and its record 248.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "game/battle/boss/one_punch_battle.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "support/harness/reply_entry.h"
#include "tests/battle_boss/boss_stage.h"
#include "tests/combat/table_writer.h"

namespace {

class OnePunchBattleTest : public boss_test::BossStageTest {
 protected:
  // The base SetUp comes first because the inventory and tables written here belong to the game it
  // prepares. ClearRecords comes last, so a test starts from records that hold nothing of this
  // setup.
  void SetUp() override {
    BossStageTest::SetUp();
    // Girl 7 of grade 7 and girl 8 of grade 6, owned at indexes 41 and 42.
    Player(game()).inventory_memory.clear();
    AddPunchGirl(tables_, 7, "7", "500");
    AddPunchGirl(tables_, 8, "6", "500");
    tables_.Apply();
    ClearRecords();
  }

  // Gives the base fixture the root of the running battle. It is null while no battle instance
  // exists, so a lookup before the first Ensure finds no screen.
  eng::Object* Screen() override {
    auto* b = BattleFieldOnePunch::Instance;
    return b != nullptr ? b->PVPFieldObj.get() : nullptr;
  }

  // One battle: start, the one tap, its hit; returns the damage sent. `beforeTap` sets
  // the battle up between the start and the tap.
  int64_t Fight(BattleFieldOnePunch& b, const std::function<void()>& beforeTap = {}) {
    test_support::ReceiveDataHeader(game(), "40,True,246,0,100000");
    EXPECT_TRUE(b.PVPFieldObj.alive());
    step(2);
    if (beforeTap) beforeTap();
    // The log keeps the packets of earlier battles too. Counting it before the tap keeps a second
    // Fight from reading the first battle's 247 record.
    const size_t from = SentTotalpackets().size();
    click("UI Root/base/OnePunchPvp/PC/ButtonAttack");
    std::string sent;  // "247,41,{s},"
    EXPECT_TRUE(run_until([&] {
      for (const std::string& d : SentTotalpackets(from)) {
        if (d.rfind("247,", 0) == 0) sent = d;
      }
      return !sent.empty();
    }));
    EXPECT_EQ(sent.rfind("247,41,", 0), 0u) << sent;
    if (sent.size() < 8) return 0;
    EXPECT_FALSE(Shown("PC/ButtonAttack")) << "one tap a battle";
    // The record leaves before the hit has finished playing. Waiting for isPlayAttack to drop lets
    // callers read rankPoint and the damage labels once the attack is over.
    EXPECT_TRUE(run_until([&] { return !b.isPlayAttack; }));
    step();
    // Cuts the seven characters of "247,41," and the closing comma: "247,41,500," has 11
    // characters, so substr(7, 3) gives "500".
    return std::stoll(sent.substr(7, sent.size() - 8));
  }

  combat_test::TableWriter tables_;
};

TEST_F(OnePunchBattleTest, TheSelectionListsGradeSevenAndPastItsEndReadsZero) {
  BattleFieldOnePunch* b = BattleFieldOnePunch::Ensure();
  ASSERT_NE(b, nullptr);
  const auto& list = b->SetGirlList();
  ASSERT_EQ(list.size(), 1u);
  // The three stats of 500 add up to 1500, stored with inventory index 41. Girl 8 is of grade 6
  // and stays out, so position 1 is already past the end.
  EXPECT_EQ(list[0], (std::pair<int64_t, int32_t>{1500, 41}));
  EXPECT_NE(b->GetGirlPower(0), "0");
  EXPECT_EQ(b->GetGirlPower(1), "0");
}

// Stat bases with a fraction count their whole part; myth stat-ups at the 64-bit limit end
// the placing walk at the largest key.
TEST_F(OnePunchBattleTest, TheSelectionTruncatesFractionsAndEndsAtTheLargestPower) {
  AddPunchGirl(tables_, 9, "7", "10.9");
  tables_.Apply();
  BattleFieldOnePunch* b = BattleFieldOnePunch::Ensure();
  ASSERT_NE(b, nullptr);
  // Each stat drops its fraction before the sum: 10 + 10 + 10 = 30, where summing 10.9 three times
  // first would give 32.
  EXPECT_EQ(b->SetGirlList(), (std::vector<std::pair<int64_t, int32_t>>{{1500, 41}, {30, 43}}));

  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  for (int32_t index : {41, 43}) Player(game()).inventory_memory[index].set(playerinfo::ST_Inventory_memory::mythStatup, std::to_string(kMax));
  // The stat-up on top of 1500 or 30 stops at the largest value instead of wrapping negative. No
  // higher key is free for the second girl, so both share it, 41 still ahead of 43.
  EXPECT_EQ(b->SetGirlList(), (std::vector<std::pair<int64_t, int32_t>>{{kMax, 41}, {kMax, 43}}));
}

TEST_F(OnePunchBattleTest, EachBattleSendsItsOneHitAndTheScoreRunsOn) {
  BattleFieldOnePunch& b = *BattleFieldOnePunch::Ensure();
  b.SetRandom(&random_);
  b.SetGirlList();
  const int64_t first = Fight(b);
  EXPECT_EQ(b.rankPoint, first);
  EXPECT_EQ(LabelAt("Enemy/Enemy/TotalPoint/Label"), ProcessButtonHelpersPart::GetOverNumString(first, 0, "N0"));
  click("UI Root/base/OnePunchPvp/PC/ButtonExit");
  step();
  ASSERT_FALSE(b.PVPFieldObj.alive());
  // Runs on the same battle object after the exit. The sum below shows that a new start keeps
  // rankPoint instead of clearing it.
  const int64_t second = Fight(b);
  EXPECT_EQ(b.rankPoint, first + second);
}

// A critical after a finish (count 1001) shows half the hit twice and sends both halves.
TEST_F(OnePunchBattleTest, ACriticalAfterAFinishShowsTheHalfTwiceAndSendsBoth) {
  BattleFieldOnePunch& b = *BattleFieldOnePunch::Ensure();
  b.SetRandom(&random_);
  b.SetGirlList();
  // The count has to be set after the start and before the tap, which is the moment Fight runs
  // this callback. The tap then takes it from 1000 to 1001.
  const int64_t sent = Fight(b, [&] {
    b.MyTeam.teamCriCount = 1000;
    random_.script = {0};
  });
  EXPECT_EQ(b.MyTeam.teamCriCount, 1001);
  ASSERT_GT(sent, 0);
  // Two equal halves make an even total. An odd one would mean that the sent damage was not twice
  // the half on the label.
  EXPECT_EQ(sent % 2, 0) << sent;
  const std::string half = "-" + ProcessButtonHelpersPart::GetOverNumString(sent / 2, 0, "N0");
  EXPECT_EQ(LabelAt("Enemy/Girl/Damage2"), half);
  // The second half appears later than the first, so the clock has to move on before Damage3 is
  // read.
  advance(0.6f);
  EXPECT_EQ(LabelAt("Enemy/Girl/Damage3"), half) << "the half shows twice";
  EXPECT_EQ(b.rankPoint, sent);
}

}  // namespace

namespace {

TEST_F(OnePunchBattleTest, ThePowerUpPopupOpensOnceSendsAUseAndGoesWithTheBattle) {
  GameDataManager::DungeonPowerUpMaterialData["107"] = {"107", "35"};
  GameDataManager::DungeonPowerUpEffectData = {{"1", "2", "3", ""}};
  BattleFieldOnePunch& b = *BattleFieldOnePunch::Ensure();
  b.SetRandom(&random_);
  b.SetGirlList();
  test_support::ReceiveDataHeader(game(), "40,True,246,0,100000");
  step(2);
  ASSERT_TRUE(Shown("PC/PowerUP/BtnPowerUp"));
  click("UI Root/base/OnePunchPvp/PC/PowerUP/BtnPowerUp");
  eng::Object* popup = b.powerUpPopUp.get();
  ASSERT_NE(popup, nullptr);
  click("UI Root/base/OnePunchPvp/PC/PowerUP/BtnPowerUp");
  EXPECT_EQ(b.powerUpPopUp.get(), popup) << "a second tap opens no second popup";

  const size_t from = SentTotalpackets().size();
  b.UsePowerUp(41, 8, 2, 63);
  std::vector<std::string> sent;
  for (const std::string& d : SentTotalpackets(from)) {
    if (d.rfind("248,", 0) == 0) sent.push_back(d);
  }
  // The log is read straight after UsePowerUp with no step between, so the record has to go out
  // within the call itself.
  EXPECT_EQ(sent, (std::vector<std::string>{"248,41,0,0"}));

  click("UI Root/base/OnePunchPvp/PC/ButtonExit");
  step();
  EXPECT_FALSE(b.powerUpPopUp.alive()) << "leaving the battle closes the popup";
}

}  // namespace
