/*
 * Steps the top bar's animated count frame by frame and reads the labels. StartGoodsCountUp takes
 * a kind (1 money, 2 paper, 3 supply power), the old amount, the gain and, for supply power, the
 * number that changes. While it counts, bmainmoneyup is not 0 and the label runs from the old
 * amount; at the end the labels are refreshed from the player's slots. That is why tests put the
 * final amount into Slots themselves.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/click_list.h"
#include "game/net/game_manager.h"
#include "game/ui/process_button_access.h"
#include "game/ui/topbar/game_manager_topbar_part.h"
#include "topbar/topbar_fixture.h"

namespace {

class CountUp : public TopBarFixture {
 protected:
  // Drops the group commas, so "1,005,000" reads as 1005000. A count must have written the label
  // before: std::stoll throws on a text without digits, such as the initial "old".
  int64_t ShownMoney() {
    std::string digits;
    for (char c : Lobby("Goods/Currency/CurrencyCount"))
      if (c != ',') digits += c;
    return std::stoll(digits);
  }
  // One second of frames and at most two more, which must end the count-up.
  void FramesToTheEnd() {
    for (int i = 0; i < 62 && PartOf<GameManagerTopBarPart>(*m_game).bmainmoneyup != 0; ++i) Frames(1);
    EXPECT_EQ(PartOf<GameManagerTopBarPart>(*m_game).bmainmoneyup, 0);
    // The elapsed time has to go back to 0 together with the flag.
    EXPECT_EQ(PartOf<GameManagerTopBarPart>(*m_game).goodsTime, 0);
  }
};

TEST_F(CountUp, MoneyRunsFromTheOldAmountToTheNewOneInOneSecond) {
  Slots(Slot::money) = 1'005'000;
  PartOf<GameManagerTopBarPart>(*m_game).StartGoodsCountUp(1, 1'000'000, 5'000, std::nullopt);
  // The first frame shows the old amount unchanged; the gain begins to appear after it.
  Frames(1);
  EXPECT_EQ(Lobby("Goods/Currency/CurrencyCount"), "1,000,000");
  // Frame 30 of about 60, so the amount has to be strictly between the two ends.
  Frames(29);
  EXPECT_GT(ShownMoney(), 1'000'000);
  EXPECT_LT(ShownMoney(), 1'005'000);
  // Frame 59: one second is not over, so the count still runs and the end amount must not show
  // yet.
  Frames(29);
  EXPECT_EQ(PartOf<GameManagerTopBarPart>(*m_game).bmainmoneyup, 1);
  EXPECT_LT(ShownMoney(), 1'005'000);
  FramesToTheEnd();
  EXPECT_EQ(Lobby("Goods/Currency/CurrencyCount"), "1,005,000");
  // Idle: nothing more is written.
  m_main->find<eng::ui::Label>("Goods/Currency/CurrencyCount")->set_text("kept");
  Frames(5);
  EXPECT_EQ(Lobby("Goods/Currency/CurrencyCount"), "kept");
}

// A gain of 0 has nothing to animate and must not keep the count busy for a second.
TEST_F(CountUp, GainOfZeroEndsInItsFirstFrame) {
  Slots(Slot::money) = 1'000'000;
  PartOf<GameManagerTopBarPart>(*m_game).StartGoodsCountUp(1, 1'000'000, 0, std::nullopt);
  Frames(1);
  EXPECT_EQ(PartOf<GameManagerTopBarPart>(*m_game).bmainmoneyup, 0);
  EXPECT_EQ(Lobby("Goods/Currency/CurrencyCount"), "1,000,000");
}

TEST_F(CountUp, PaperCountsOnItsOwnLabel) {
  Slots(Slot::cash) = 2'500;
  PartOf<GameManagerTopBarPart>(*m_game).StartGoodsCountUp(2, 2'000, 500, std::nullopt);
  Frames(1);
  EXPECT_EQ(Lobby("Goods/Paper/IconPaperCount"), "2,000");
  // Untouched labels still hold the "old" they started with, which shows that the money label was
  // not written.
  EXPECT_EQ(Lobby("Goods/Currency/CurrencyCount"), "old");
  FramesToTheEnd();
  EXPECT_EQ(Lobby("Goods/Paper/IconPaperCount"), "2,500");
}

// A second gain while the first still counts carries on from what is shown, never jumping.
TEST_F(CountUp, SecondGainMidWayDoesNotJump) {
  PartOf<GameManagerTopBarPart>(*m_game).StartGoodsCountUp(1, 1'000'000, 5'000, std::nullopt);
  // After 30 frames nearly half of the 5,000 is shown, so roughly 1,002,400.
  Frames(30);
  const int64_t shown = ShownMoney();
  ASSERT_GT(shown, 1'000'000);
  // The old amount plus both gains: 1,000,000 + 5,000 + 5,000.
  Slots(Slot::money) = 1'010'000;
  // Names 1,005,000 as the old amount, which the screen has not reached. Starting there would jump
  // by more than 2,000 in one frame, far over the limit of 200 below.
  PartOf<GameManagerTopBarPart>(*m_game).StartGoodsCountUp(1, 1'005'000, 5'000, std::nullopt);
  int64_t last = shown;
  for (int frame = 0; frame < 60; ++frame) {
    Frames(1);
    if (frame == 0) {
      // The first frame of the second count repeats the amount on screen, just as a fresh count
      // begins with its old amount.
      EXPECT_EQ(ShownMoney(), shown);
    }
    EXPECT_GE(ShownMoney(), last) << "frame " << frame;
    EXPECT_LE(ShownMoney() - last, 200) << "frame " << frame;  // about 150 a frame
    last = ShownMoney();
    if (PartOf<GameManagerTopBarPart>(*m_game).bmainmoneyup == 0) break;
  }
  FramesToTheEnd();
  EXPECT_EQ(Lobby("Goods/Currency/CurrencyCount"), "1,010,000");
}

// Amounts past the precision of a float still end, on the exact amount.
TEST_F(CountUp, LargeAmountsEndExactly) {
  // Above 16,777,216 a float cannot hold every whole number. Near 30,000,000 it moves in steps of
  // 2, so 29,999,999 has no float of its own and a gain of 1 could get lost.
  Slots(Slot::cash) = 30'000'000;
  PartOf<GameManagerTopBarPart>(*m_game).StartGoodsCountUp(2, 29'999'999, 1, std::nullopt);
  FramesToTheEnd();
  EXPECT_EQ(Lobby("Goods/Paper/IconPaperCount"), "30,000,000");
}

TEST_F(CountUp, SupplyPowerCountsWithoutGroupSeparators) {
  eng::Object& supply = OpenSupply();
  Slots(Slot::stat_sexy) = 1'520;
  PartOf<GameManagerTopBarPart>(*m_game).StartGoodsCountUp(3, 1'500, 20, 2);
  Frames(1);
  // Supply number 2 counts on the Ganzi label, as plain digits; the commas come with the refresh
  // at the end.
  EXPECT_EQ(Text(supply, "Power/Ganzi/GanziCount"), "1500");
  EXPECT_EQ(Text(supply, "Power/Money/CurrencyCount"), "old");
  FramesToTheEnd();
  EXPECT_EQ(Text(supply, "Power/Ganzi/GanziCount"), "1,520");
  // The score is the sum of the three stats, and the other two are 0 here.
  EXPECT_EQ(Text(supply, "Power/Power/PowerScore"), "1,520");
}

TEST_F(CountUp, UnknownSupplyNumberShowsNothingUntilTheRefresh) {
  eng::Object& supply = OpenSupply();
  Slots(Slot::stat_rich) = 7;
  // No label belongs to supply number 5. The count still has to run its time and end, because the
  // refresh depends on it.
  PartOf<GameManagerTopBarPart>(*m_game).StartGoodsCountUp(3, 100, 50, 5);
  Frames(30);
  for (const char* path : {"Power/Money/CurrencyCount", "Power/Ticket/IconPaperCount", "Power/Ganzi/GanziCount"}) {
    EXPECT_EQ(Text(supply, path), "old") << path;
  }
  FramesToTheEnd();
  // 7 comes from the stat_rich slot, not from the 100 and 50 passed in.
  EXPECT_EQ(Text(supply, "Power/Money/CurrencyCount"), "7");
  // The closing refresh also writes the profile, with level 0 as the slot was not set.
  EXPECT_EQ(Lobby("Profile/Level"), "LV0");
}

// A gain for another number starts on its own, from its own amount.
TEST_F(CountUp, GainOfAnotherNumberStartsFromItsOwnAmount) {
  PartOf<GameManagerTopBarPart>(*m_game).StartGoodsCountUp(1, 1'000, 1'000, std::nullopt);
  Frames(30);
  // Money shows nearly 1,500 by now. Carrying on from what is shown applies to the same kind only,
  // so paper starts at its own 50.
  PartOf<GameManagerTopBarPart>(*m_game).StartGoodsCountUp(2, 50, 10, std::nullopt);
  Frames(1);
  EXPECT_EQ(Lobby("Goods/Paper/IconPaperCount"), "50");
  EXPECT_EQ(PartOf<GameManagerTopBarPart>(*m_game).maingoodsbefore, 50);
}

}  // namespace

namespace {

// The controller's frame runs the count-up after its periodic checks, on game time.
TEST_F(CountUp, RunsInTheControllersFrame) {
  // From here the world's step and advance drive the controller, where the other tests call
  // Frames.
  PartOf<GameManagerCorePart>(*m_game).isInit = true;
  Slots(Slot::money) = 1'005'000;
  PartOf<GameManagerTopBarPart>(*m_game).StartGoodsCountUp(1, 1'000'000, 5'000, std::nullopt);
  step(1);
  EXPECT_EQ(Lobby("Goods/Currency/CurrencyCount"), "1,000,000");
  // A little more than the one second of the count, so its last frame is surely included.
  advance(1.1f);
  EXPECT_EQ(PartOf<GameManagerTopBarPart>(*m_game).bmainmoneyup, 0);
  EXPECT_EQ(Lobby("Goods/Currency/CurrencyCount"), "1,005,000");
}

}  // namespace
